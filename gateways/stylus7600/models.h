// The printers that this gateway drives.
#pragma once

#include "formats/printer_description.h"
#include "formats/query_reply.h"
#include "gateways/stylus7600/families.h"
#include "gateways/stylus7600/ink_sets.h"

#include <vector>

namespace ov::stylus7600 {

/// In 1/360 inch.
struct MarginSet {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    gateway::Margins inches() const;
};

/// Places in a model's margins.
enum MarginSetIndex { kSheet, kRoll, kBorderlessSheet, kBorderlessRoll };

inline constexpr float kMaxLengthIn = 1200;

struct Model {
    std::string_view key;
    const Family& family;
    std::uint32_t type_word;
    float max_width_in;
    const InkSetList& ink_sets;
    std::span<const MarginSet> margins;
    std::span<const WidthRange> borderless_widths;
    /// In the order of `-t`: the sheet feeder, then the slots that are fed by hand.
    std::span<const std::string_view> paper_sources = {};
    /// Looks for calibration files in the printer's folder.
    bool calibrated = false;
};

/// The sheets that every model lists, then, for a roll printer, a square page of its full width.
std::vector<PageSize> page_sizes(const Model& model);

/// The model whose key the name begins with, in any letter case; for any other name, a generic one of 24 inches.
const Model& find_model(std::string_view program_name);

} // namespace ov::stylus7600
