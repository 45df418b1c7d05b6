// What may name a printer: its queue folder, its locks and its system queue are all made from the name.
#pragma once

#include <string_view>

namespace ov {

/// What the print server's request record has room for.
inline constexpr int kLongestPrinterName = 63;
/// ASCII letters, digits and "_~@#".
bool is_valid_printer_name(std::string_view name);

} // namespace ov
