// The second way to draw a tone curve: the line between its end knots plus three weighted bumps, for the shadows,
// the midtones and the highlights.
#pragma once

#include "imaging/knot.h"

#include <array>

namespace ov::imaging {

using ModelWeights = std::array<float, 3>;

/// The model of a curve with two or more knots, at `samples` (two or more) even steps from its first knot to its last.
/// The knots must outlive it.
class ModelCurve {
public:
    ModelCurve(std::span<const Knot> knots, int samples) : knots_(knots), last_(samples - 1) {}

    /// The weights with which the model meets the spline through the knots at the three quarter points.
    ModelWeights FitBasisCoefficients() const;
    /// Changes the one weight that belongs to an inner knot, so that the model passes through that knot.
    /// The knots are taken to be evenly spaced.
    ModelWeights adjusted_to(int knot, ModelWeights weights) const;

    float value(int sample, const ModelWeights& weights) const;

private:
    double line(int sample) const;
    double basis(int bump, int sample) const;

    std::span<const Knot> knots_;
    int last_;
};

} // namespace ov::imaging
