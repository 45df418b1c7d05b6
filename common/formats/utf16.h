// UTF-16 text of binary records, and its conversion to and from the UTF-8 that the rest of the system speaks.
#pragma once

#include <string>
#include <string_view>

namespace ov {

/// A byte sequence that is no UTF-8 becomes U+FFFD.
std::u16string utf16_from_utf8(std::string_view text);
/// A lone surrogate becomes U+FFFD.
std::string utf8_from_utf16(std::u16string_view text);

/// Up to the first NUL, if there is one.
std::u16string_view up_to_nul(std::u16string_view text);

} // namespace ov
