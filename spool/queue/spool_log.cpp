#include "spool/queue/spool_log.h"

#include "formats/spool_folder.h"
#include "formats/spool_names.h"
#include "platform/files.h"
#include "platform/host.h"

#include <fmt/core.h>

namespace fs = std::filesystem;

namespace ov::spool {
namespace {

constexpr std::size_t kLogLimit = 96 * 1024;
constexpr std::size_t kLogEndSize = 12 * 1024;

NamedLock lock_log()
{
    std::optional<NamedLock> lock = NamedLock::acquire(kLogLockName, kLogLockWait);
    if (!lock)
        throw std::system_error(std::make_error_code(std::errc::timed_out));
    return std::move(*lock);
}

std::string last_bytes(std::size_t count)
{
    const Fd log = open_file(spool_log_path());
    const std::uint64_t size = size_of_file(log.get());
    std::string text(std::min<std::uint64_t>(size, count), '\0');
    text.resize(read_at(log.get(), size - text.size(), writable_bytes_of(text)));
    return text;
}

} // namespace

void ensure_log()
{
    ensure_folder(spool_folder());
    open_file(spool_log_path(), Open::Append);
}

void append_to_log(std::string_view printer, std::string_view message)
{
    // Without weekday, seconds and year.
    const std::string time = calendar_text(seconds_since_1970()).substr(3, 13);
    const std::string line = fmt::format("{}: {}: {}{}", time, printer, message, message.ends_with('\n') ? "" : "\n");
    const NamedLock lock = lock_log();
    write_all(open_file(spool_log_path(), Open::Append).get(), line);
}

std::string read_log_end()
{
    const NamedLock lock = lock_log();
    if (!fs::exists(spool_log_path()))
        write_all(open_file(spool_log_path(), Open::Append).get(), "ov_print_server: Log created...\n");
    const std::string text = last_bytes(kLogEndSize);
    if (fs::file_size(spool_log_path()) <= kLogEndSize)
        return text;
    // The search for the end of the torn first line gives up just short of the end.
    return text.substr(std::min(text.find('\n'), text.size() - 3) + 1);
}

void trunc_log()
{
    const auto too_long = [] { return fs::file_size(spool_log_path()) > kLogLimit; };
    ensure_log();
    if (!too_long())
        return;
    const NamedLock lock = lock_log();
    if (!too_long()) // another server was quicker
        return;
    const std::string text = last_bytes(kLogLimit);
    replace_file(spool_log_path() += ".old", text.substr(0, kLogLimit - kLogEndSize));
    replace_file(spool_log_path(), text.substr(kLogLimit - kLogEndSize));
}

} // namespace ov::spool
