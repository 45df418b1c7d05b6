// A point that a tone curve passes through.
#pragma once

#include "numerics/spline.h"

namespace ov::imaging {

/// Input and output, each from 0 to 1.
struct Knot {
    float x = 0;
    float y = 0;

    bool operator==(const Knot&) const = default;
};

inline numerics::Spline spline_through(std::span<const Knot> knots)
{
    std::vector<float> x;
    std::vector<float> y;
    for (const Knot& knot : knots) {
        x.push_back(knot.x);
        y.push_back(knot.y);
    }
    return {x, y};
}

/// The input that lies `fraction` of the way from the first knot to the last.
inline double input_at(std::span<const Knot> knots, double fraction)
{
    return knots.front().x + fraction * (double{knots.back().x} - knots.front().x);
}

} // namespace ov::imaging
