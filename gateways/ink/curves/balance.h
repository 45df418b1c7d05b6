// The built-in curves, splits and black generation, worked out from one model of the print: density is proportional
// to the ink laid down, a light ink has kLightInkStrength, and equal amounts of cyan, magenta and yellow make gray.
// Being derived from the curves and the screen in use, they hand over from ink to ink without a step in tone.
#pragma once

#include "gateways/ink/curves/splits.h"
#include "gateways/ink/screen/dot_rule.h"

namespace ov::ink {

/// The share of an ink's limit that the middle of its curve lays down.
inline constexpr double kLinearInLightness = 0.324;
inline constexpr double kLinearInDensity = 0.5;

/// A curve that ends at `limit` and makes up for the uneven steps of the dot rule.
Curve tone_curve(int limit, double middle, const DotRule& rule);

/// The ink that reaches the paper for each input of a curve. It never falls.
class InkResponse {
public:
    InkResponse(const Curve& curve, const DotRule& rule);
    /// The ink is the input.
    static InkResponse linear();

    /// Inputs run from 0 to 1.
    double operator()(double input) const;
    double input_for(double ink) const;
    double full() const { return ink_.back(); }

private:
    /// Several samples between two points of the curve, which need not be straight there.
    static constexpr int kLastSample = 5 * (kCurvePoints - 1);

    std::vector<double> ink_;
};

/// Light ink alone, then both, then dark ink alone, together in step with `yellow` so that grays stay gray.
/// `light_use`, up to 1, is how long the dark ink is put off.
InkSplit balanced_split(const InkResponse& dark, const InkResponse& light, const InkResponse& yellow,
                        double light_use = 1);

/// The same for black and one or two light blacks, which all have one curve.
InkSplit balanced_black_split(const InkResponse& black, int light_blacks);

struct BlackGeneration {
    double start;     ///< the amount of gray, 0 to 1, at which black begins
    double remainder; ///< the colour left under full black
    /// Even in lightness only: from `start` on, the colour left is a share of the gray that falls to `remainder`, so
    /// that colour is taken away, and black may come in, from there, and not only once the gray passes `remainder`.
    bool shares_from_start = false;
};

/// Black makes up for the colour that is taken from under it. `full_corner` is that of the hue model.
BlackCurves balanced_black_curves(const BlackGeneration& generation, const InkResponse& black,
                                  const InkResponse& yellow, double full_corner);

/// Where the colour is read as lightness, not density: each gray prints as light as it is, from white to the darkest
/// that black and the colour left under it make, even in lightness. Colour is taken away where it alone would print
/// too dark, and black comes in past `generation.start`. `solid` is the ink of a solid cyan, which lays down
/// `solid_density`.
BlackCurves lightness_black_curves(const BlackGeneration& generation, const InkResponse& black,
                                   const InkResponse& yellow, double full_corner, double solid, double solid_density);

} // namespace ov::ink
