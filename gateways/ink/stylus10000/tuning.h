// What is tuned for each model, ink set and resolution of the six-ink Stylus printers.
#pragma once

#include "gateways/ink/colour/black_removal.h"
#include "gateways/ink/curves/balance.h"
#include "gateways/ink/screen/design.h"
#include "gateways/ink/stylus10000.h"

namespace ov::ink::stylus10000 {

using Model = Stylus10000Inks::Model;
using InkSet = Stylus10000Inks::InkSet;
using Build = Stylus10000Inks::Build;

/// The 10000 and the 10600, which have several ink sets.
inline bool is_wide(Model model)
{
    return model == Model::Stylus10000 || model == Model::Stylus10600;
}

/// How 16-bit RGB is separated.
enum class RgbPath {
    Neutral, ///< the same removal for every hue
    Hue,     ///< removal by hue and saturation
    Density, ///< that, on densities, and the split by hue too
    Matte,   ///< as Density, with one split for all saturated colours
};

RgbPath rgb_path(const Stylus10000Inks& inks);

/// The density that the density paths carry to a full amount of colour.
double max_density(const Stylus10000Inks& inks);

struct Tuning {
    CurveSet curves;
    HueLevels hue_levels;
    BlackGeneration black;
    /// Black generation by lightness_black_curves.
    bool true_grays = false;
    RemovalChains chains;
    /// Whether there are splits of their own for saturated colours.
    bool has_hue_splits = false;
    /// How long the splits that are worked out put off the dark ink (see balanced_split).
    double light_use = 1;
    /// Where the splits are not worked out from the curves.
    std::optional<SplitCurves> splits;
};

Tuning tuning_for(const Stylus10000Inks& inks, Resolution print, const ScreenDesign& screen);

Curve monochrome_curve();

} // namespace ov::ink::stylus10000
