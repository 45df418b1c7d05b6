// The downhill simplex of Nelder and Mead: a minimum of a function of several variables, without derivatives.
#pragma once

#include <functional>
#include <span>
#include <vector>

namespace ov::numerics {

using Vertex = std::vector<double>;
using Objective = std::function<double(std::span<const double>)>;

struct SimplexResult {
    /// The lowest vertex (the first of equal ones), or the first vertex when the search did not converge.
    Vertex point;
    double value;
    bool converged;
};

/// Starts from n + 1 `vertices` of n coordinates. `cost` is never negative. The search has converged when the highest
/// cost is below the square of `tolerance`, or the costs differ by less than that fraction; it gives up after 500
/// evaluations beyond those of the first vertices.
SimplexResult simplex_minimize(const Objective& cost, std::vector<Vertex> vertices, double tolerance);

} // namespace ov::numerics
