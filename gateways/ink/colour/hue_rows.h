// The colour paths of 16-bit RGB and CMYK: black generation, the hue model, and the split into dark and light inks.
#pragma once

#include "gateways/ink/colour/hue_batch.h"
#include "gateways/ink/colour/separation.h"

namespace ov::ink {

/// Saturated colours need less light ink than grays: cyan and magenta are split between the base split and two others.
struct HueSplits {
    enum Set { Base, X, Y };

    /// The split at the sector's primary, and at its secondary.
    struct Pair {
        Set primary;
        Set secondary;
    };

    Splits x;
    Splits y;
    std::array<Pair, SectorCount> pairs;
};

struct HuePath {
    HueModel model;
    HueBorders borders = HueBorders::Ascending;
    Splits splits;
    /// Only for the basic inks.
    std::optional<HueSplits> hue_splits;
};

Separation cmyk_16_bit(HuePath path, const InkTables& output);

/// `transfer` gives the amount of colour for an RGB sample.
Separation rgb_16_bit(Table transfer, BlackRemoval removal, HuePath path, const InkTables& output);

} // namespace ov::ink
