/*
 * Holds the steps that handlers share when files come in or go out: storing a received file,
 * opening one to send, and settling beforehand whether there is room. Too large a description or
 * too little room is thrown as RequestError, a missing file as std::system_error, for the caller
 * to put into words. The space check takes two calls, parse_space_wanted() and then
 * answer_space_wanted().
 */
#include "spool/server/file_transfer.h"

#include "formats/text.h"
#include "platform/paths.h"
#include "spool/server/failure.h"

#include <fmt/core.h>

namespace fs = std::filesystem;

namespace ov::print_server {
namespace {

std::int64_t free_kilobytes(const fs::path& folder)
{
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    if (!error)
        return static_cast<std::int64_t>(space.available / spool::kKilobyte);
    std::fputs("Couldn't get stats for file system\n", stderr);
    // With 0, only a client that wants 0 kilobytes gets through.
    return 0;
}

} // namespace

void receive_file(Request& request, const fs::path& path)
{
    ReplacementFile file(path);
    request.receive(file.fd());
    file.commit();
}

Fd open_regular_file(const fs::path& path)
{
    if (!fs::is_regular_file(path))
        throw_missing_file();
    return open_file(path);
}

std::string shown(const fs::path& path)
{
    const fs::path root = data_root();
    const fs::path relative = path.lexically_relative(root);
    // Below a root /srv/ov, /srv/ov/spool/tmp/f shows as spool/tmp/f; /etc/x would start with
    // "..", so it stays whole.
    return !relative.empty() && *relative.begin() != ".." ? relative.string() : path.string();
}

void refuse_large_description(const Request& request, std::uint64_t largest)
{
    if (request.bytes_due() > largest)
        throw RequestError(fmt::format("PrintServer: the job description has {} bytes, more than the {} allowed.",
                                       request.bytes_due(), largest));
}

SpaceWanted parse_space_wanted(std::string_view numbers)
{
    // Each call takes one number off the front: "3 2048" gives 3 files and 2048 kilobytes.
    const std::optional<std::int64_t> files = scan_number<std::int64_t>(numbers);
    const std::optional<std::int64_t> kilobytes = scan_number<std::int64_t>(numbers);
    if (!files || !kilobytes || *files < 0 || *kilobytes < 0)
        throw StreamError("the number or size of the files is missing");
    return {*files, *kilobytes};
}

void answer_space_wanted(Connection& connection, SpaceWanted wanted, const fs::path& folder)
{
    const std::int64_t free = free_kilobytes(folder);
    const bool too_little = free < wanted.kilobytes;
    // Clients read the figure as a 32-bit number.
    connection.write(fmt::format("C:{:d} {}\n", too_little, std::min<std::int64_t>(free, INT32_MAX)));
    connection.flush();
    // The line just sent, such as "C:1 200" when 500 were wanted, already tells why.
    if (too_little)
        throw RequestError("");
}

} // namespace ov::print_server
