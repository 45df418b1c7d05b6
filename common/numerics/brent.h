// Brent's searches along one axis: for a root, and for a minimum.
#pragma once

#include <functional>
#include <optional>

namespace ov::numerics {

using Function = std::function<double(double)>;

/// Where `f` is zero between `low` and `high`: the search stops once half its bracket is within `tolerance` plus the
/// rounding of a float. An end where |f| is below 1e-6 is a root. If no change of sign is met, the result is the end
/// where |f| is smaller. Nothing after 100 steps without convergence.
std::optional<double> find_root(const Function& f, double low, double high, double tolerance);

struct Minimum {
    double position;
    double value;
};

/// The lowest point found between `low` and `high`, starting from `middle`, in at most 100 steps.
/// `tolerance` is a fraction of the position.
Minimum find_minimum(const Function& f, double low, double middle, double high, double tolerance);

} // namespace ov::numerics
