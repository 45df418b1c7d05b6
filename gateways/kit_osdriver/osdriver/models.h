// The printers that print through a system printer's driver, one row each, and the paper tables they share.
#pragma once

#include "formats/printer_description.h"

#include <array>
#include <optional>
#include <span>

namespace ov::osdriver {

enum class Family {
    Canon,     ///< the PRO-1000
    Stylus,    ///< the Stylus Pro 7890 and 9890
    SureColor, ///< the SureColor P6000 to P9000
    Vok,       ///< any system printer, as the job's printer context names it
};

/// The last part of the printer type word: the widest paper class.
enum class WidthClass : std::uint32_t { Inch24 = 2, Inch44 = 3, Canon = 5, Desktop = 6, Large = 7 };

struct Model {
    std::string_view prefix;
    Family family;
    std::uint16_t letter_code;
    WidthClass width_class;
    /// How many of the family's borderless width ranges the model takes.
    std::size_t borderless_ranges;
    float max_width_in;
};

/// The Vok models: the large one by its name, the desktop one by any other.
const Model& find_vok_model(std::string_view program_name);

/// The first row whose prefix begins the program's file name, in any letter case.
const Model* find_model(std::string_view program_name);
std::span<const Model> all_models();

/// Sets of left, right, top and bottom, in inches.
struct MarginSet {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// What a family offers. The margin sets are for sheet, roll, borderless sheet and borderless roll.
struct FamilyTables {
    std::span<const PageSize> page_sizes;
    std::span<const std::string_view> ink_sets;
    std::span<const int> resolutions;
    int default_resolution;
    std::span<const WidthRange> borderless_widths;
    std::array<MarginSet, 4> margins;
    float max_length_in;
    /// The three qualities of the query reply.
    std::span<const std::string_view> reply_qualities;
};

const FamilyTables& tables_of(const Model& model);

/// The six qualities that the Epson descriptions list; `-d` counts in them.
extern const std::array<std::string_view, 6> kEpsonQualities;

} // namespace ov::osdriver
