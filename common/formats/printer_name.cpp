/*
 * Accepts a name when its length and then every character pass fixed ASCII tests, so the locale
 * plays no part.
 */
#include "formats/printer_name.h"

#include <algorithm>

namespace ov {

bool is_valid_printer_name(std::string_view name)
{
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view("_~@#").find(c) != std::string_view::npos;
    };
    // The test for an empty name is needed because all_of holds for no characters.
    return !name.empty() && name.size() <= kLongestPrinterName && std::ranges::all_of(name, allowed);
}

} // namespace ov
