// Black generation and under-colour removal for 16-bit RGB.
#pragma once

#include "gateways/ink/curves/profile_inks.h"

namespace ov::ink {

/// What happens to a fully saturated colour; a pixel is treated between this and the neutral by its saturation.
struct SaturatedRemoval {
    Table from_largest;
    Table from_smallest;
    Table black;
};

/// Every table is indexed by the smallest of cyan, magenta and yellow.
struct BlackRemoval {
    /// What the middle colour's loss starts from as it approaches the largest's.
    enum class Middle { FromSmallest, FromNeutral };

    Table removal;
    Table black;
    std::optional<SaturatedRemoval> saturated;
    Middle middle = Middle::FromSmallest;
};

enum class BlackStart {
    WithRemoval, ///< there is no black until colour is removed
    AsGiven,
};

/// The same for every hue.
BlackRemoval neutral_removal(const BlackCurves& curves, BlackStart start = BlackStart::WithRemoval);

/// A corner of a broken line. `light` is 0 for a full amount of gray and 1 for none; `level` has 8 bits.
struct ChainPoint {
    float light;
    float level;
};
using Chain = std::span<const ChainPoint>;

/// What is kept of the largest and of the smallest colour, and the black. Without the last two, those are neutral.
struct RemovalChains {
    Chain largest;
    Chain smallest;
    Chain black;
    bool whole_levels = true; ///< rounds to 8 bits before widening
};

SaturatedRemoval make_hue_ucr_tables(const RemovalChains& chains, const BlackRemoval& neutral);

/// RGB samples to amounts of colour: each is the other's complement.
Table make_plain_transfer();
/// RGB that is even in lightness to amounts of colour that are even in density, up to `max_density`.
Table make_density_transfer(double max_density);

} // namespace ov::ink
