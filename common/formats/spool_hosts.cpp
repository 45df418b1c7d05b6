/*
 * Reads and extends the host list kept in the spool folder. Adding works through a copy: the list
 * is saved beside itself, read back from there, and written anew with the host at its end if
 * missing.
 */
#include "formats/spool_hosts.h"

#include "formats/spool_folder.h"
#include "formats/text.h"
#include "platform/files.h"

namespace ov {

std::filesystem::path ov_hosts_path()
{
    return spool_folder() / "ov_hosts";
}

std::vector<std::string> read_ov_hosts()
{
    std::vector<std::string> hosts;
    const std::string text = read_file(ov_hosts_path());
    // A lone carriage return also parts names: "a\rb" gives "a" and "b". Empty pieces go, but an
    // empty line stays.
    for (const std::string_view line : split_lines(text))
        for (const std::string_view piece : split(line, '\r'))
            if (!piece.empty() || line.empty())
                hosts.emplace_back(piece);
    return hosts;
}

void add_to_ov_hosts(std::string_view host)
{
    if (host.find_first_of("\r\n") != host.npos)
        throw std::invalid_argument("a host name cannot hold a line end");
    const std::filesystem::path path = ov_hosts_path();
    const std::filesystem::path backup = path.string() + ".orig";
    // Tags a system error with its step; other exceptions pass through.
    const auto step = [](HostsListError::Step step, auto&& action) {
        try {
            return action();
        } catch (const std::system_error& error) {
            throw HostsListError(step, error);
        }
    };
    step(HostsListError::Backup, [&] {
        ensure_folder(path.parent_path());
        // With no list yet, the backup is written empty, so the next step has a file to read.
        replace_file(backup, std::filesystem::exists(path) ? read_file(path) : "");
    });
    const std::string before = step(HostsListError::ReadBackup, [&] { return read_file(backup); });

    std::string after;
    bool listed = false;
    for (const std::string_view line : split_lines(before)) {
        listed = listed || equals_ignoring_case(line, host);
        after.append(line) += '\n';
    }
    if (!listed)
        after.append(host) += '\n';
    step(HostsListError::Write, [&] { replace_file(path, after); });
}

} // namespace ov
