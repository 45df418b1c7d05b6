// What a printer profile's private data say about the inks.
#pragma once

#include "formats/ink_data.h"
#include "gateways/ink/curves/table.h"

#include <filesystem>
#include <optional>

namespace ov::ink {

/// For the basic inks, in the order of Ink.
using CurveSet = std::array<Curve, kBasicInks>;

struct SplitCurves {
    Curve light_cyan;
    Curve dark_cyan;
    Curve light_magenta;
    Curve dark_magenta;
};

/// Both are indexed by what cyan, magenta and yellow have in common.
struct BlackCurves {
    Curve remaining; ///< of each of the three
    Curve black;
};

/// The inks that make each amount of gray.
struct GrayCurves {
    Curve black;
    Curve light_cyan;
    Curve light_magenta;
    Curve yellow;
};

/// What the three colours are reduced to where they meet.
struct HueLevels {
    float secondary = 0.9f;    ///< each of two
    float full_corner = 0.85f; ///< each of all three
};

struct ProfileInks {
    CurveSet curves;
    std::optional<SplitCurves> splits;
    std::optional<BlackCurves> black;
    std::optional<HueLevels> hue_levels;
    std::optional<GrayCurves> gray;
    /// The paper's darkest density, the third of the factors that hold the hue levels.
    std::optional<float> max_density;
    /// Inks at the points of a cube of RGB, for the printers whose colour goes through one.
    std::optional<QmdtGrid> grid;
};

/// The private data of a profile. Throws QmdtError when it does not load or has none.
QmdtTable load_qmdt_tag(const std::filesystem::path& path);

/// Nothing unless the six ink curves are there. Other items are left out where they are missing or damaged.
std::optional<ProfileInks> read_profile_inks(const QmdtTable& items);
/// Nothing for an empty path, and for a profile that does not load or has no private data.
std::optional<ProfileInks> read_profile_inks(const std::filesystem::path& profile);

} // namespace ov::ink
