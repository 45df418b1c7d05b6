/*
 * Asks the system for names and the time, with fixed results where a name or date lookup fails:
 * "localhost", an empty user name or 24 question marks.
 */
#include "platform/host.h"

#include <array>
#include <climits>
#include <ctime>
#include <pwd.h>
#include <strings.h>
#include <unistd.h>

namespace ov {

std::string host_name()
{
    // One byte is held back from gethostname(), so a name cut to fit still ends in a zero.
    std::array<char, HOST_NAME_MAX + 1> name{};
    return ::gethostname(name.data(), name.size() - 1) == 0 ? name.data() : "localhost";
}

std::string user_name()
{
    std::array<char, 4096> storage;
    passwd entry{};
    passwd* found = nullptr;
    ::getpwuid_r(::geteuid(), &entry, storage.data(), storage.size(), &found);
    return found ? found->pw_name : "";
}

bool is_local_host(std::string_view host)
{
    const auto is = [host](const std::string& name) {
        return host.size() == name.size() && ::strncasecmp(host.data(), name.c_str(), name.size()) == 0;
    };
    return is("localhost") || is("127.0.0.1") || is(host_name());
}

std::int64_t seconds_since_1970()
{
    return std::time(nullptr);
}

std::string calendar_text(std::int64_t seconds)
{
    constexpr std::size_t kLength = 24;
    constexpr std::size_t kDayColumn = 8;
    std::array<char, 64> text{};
    const std::time_t time = seconds;
    if (!::ctime_r(&time, text.data()))
        return std::string(kLength, '?');
    // ctime_r() pads the day with a space: "Jan  8" becomes "Jan 08". The 24 characters returned
    // leave out its newline.
    if (text[kDayColumn] == ' ')
        text[kDayColumn] = '0';
    return {text.data(), kLength};
}

} // namespace ov
