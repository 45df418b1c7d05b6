// This computer: its name, its user and its clock.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ov {

std::string host_name();
/// The account that runs this process; empty when the system knows no name for it.
std::string user_name();
/// Whether `host` is this computer's name, "localhost" or "127.0.0.1", in any letter case.
bool is_local_host(std::string_view host);

std::int64_t seconds_since_1970();
/// Local time in 24 characters, whatever the locale: "Thu Jan 08 12:00:00 2026".
std::string calendar_text(std::int64_t seconds);

} // namespace ov
