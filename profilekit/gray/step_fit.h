// Finding the two drives at which one step of a gray chart prints a wanted tint.
#pragma once

#include "numerics/spline.h"
#include "profilekit/gray/chart.h"
#include "profilekit/gray/toning.h"

#include <array>

namespace ov::profilekit {

/// A place on a step's square: `u` along its rows, `v` across them.
struct FitPoint {
    double u;
    double v;
};

/// The colour between a step's patches: cubic for the lightness along a row, otherwise linear.
class StepSurface {
public:
    StepSurface(const GrayStep& step, const std::vector<float>& nodes);
    Patch at(FitPoint point) const;

private:
    struct Row {
        numerics::Spline l, a, b;
    };

    std::vector<float> nodes_;
    std::vector<Row> rows_;
};

/// What a fit weighs against missing the tint.
struct FitCost {
    Tint target;
    /// The step before: drives should change gently, and no step may be lighter than it.
    FitPoint previous;
    std::optional<float> l_ceiling;
    float smoothness;
    /// Given for a graded chart, where gray and drives together must not put down too much ink.
    const GrayStep* ink_limited = nullptr;

    double operator()(const StepSurface& surface, FitPoint point) const;
};

/// The cheapest point that a downhill simplex finds from a starting triangle.
FitPoint minimise(const StepSurface& surface, const FitCost& cost, const std::array<FitPoint, 3>& triangle);

} // namespace ov::profilekit
