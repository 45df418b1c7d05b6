// The SureColor models that print through the print-engine kit: one row each.
#pragma once

#include "formats/printer_description.h"
#include "gateways/kit_osdriver/kit/tables.h"

#include <array>

namespace ov::kit {

/// Left, right, top and bottom of the cut sheet, the roll, the borderless cut sheet and the borderless roll.
using MarginTable = std::array<float, 16>;

enum class Description { Binary664, ListP10000, ListP7500 };

struct KitModel {
    std::string_view key;
    std::string_view label;
    /// Under HTM of the data root.
    std::string_view folder;
    float max_width_in;
    PageTable pages;
    int table_group;
    const MarginTable* margins;
    std::span<const WidthRange> borderless_widths;
    bool wide;
    std::uint8_t type_byte;
    Description description;

    /// The SC-P10000 class prints at 300 and 600 dots per inch.
    bool is_p10000_class() const { return description != Description::Binary664; }
    /// The models whose feed adjustment reaches -100 to 150.
    bool has_wide_feed_adjustment() const { return table_group == 4; }
};

inline constexpr float kMaxLengthIn = 1200.0f;

/// The first row whose key begins the program's file name, in any letter case.
const KitModel* find_kit_model(std::string_view program_name);

/// The width class of the query reply and the description: 1, 5, 2, 3 or 8 by the widest paper.
std::uint32_t width_class(float max_width_in);

} // namespace ov::kit
