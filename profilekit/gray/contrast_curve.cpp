/*
 * Evaluates a tone curve made of a lower toe, a straight middle and an upper toe. The constructors
 * work out all coefficients, so a call only picks the piece that t falls in. The upper toe is
 * built like the lower one and used with both t and the result counted from 1.
 */
#include "profilekit/gray/contrast_curve.h"

#include <algorithm>
#include <cmath>

namespace ov::profilekit {
namespace {

constexpr int kMaxNewtonSteps = 25;
constexpr double kNewtonTolerance = 1e-6;

double steepness(double contrast)
{
    return contrast >= 0 ? 1 + contrast / 4 : 1 / (1 - contrast / 4);
}

} // namespace

ContrastCurve::Toe::Toe(double middle, double slope) : inverse_(middle >= slope / 2)
{
    if (inverse_) {
        slope = 1 / slope;
        middle = (0.5 - middle) * slope + 0.5;
    }
    // Three quarters of the way from 0.5 to 1.5 * (0.5 - middle / slope), the reach at which the
    // cubic would leave the origin with slope 0.
    reach_ = (0.25 - 1.5 * middle / slope) * 0.75 + 0.5;
    const double height = (reach_ - 0.5) * slope + middle;
    linear_ = 1.5 * height / reach_ - slope / 2;
    cubic_ = (slope - linear_) / (3 * reach_ * reach_);
    end_ = inverse_ ? height : reach_;
}

double ContrastCurve::Toe::operator()(double t) const
{
    const auto cubic = [&](double x) { return (cubic_ * x * x + linear_) * x; };
    if (!inverse_)
        return cubic(t);
    double y = reach_ / 2;
    for (int step = 0; step < kMaxNewtonSteps; ++step) {
        const double before = y;
        y = std::max(0.0, std::min(y - (cubic(y) - t) / (3 * cubic_ * y * y + linear_), reach_));
        if (std::abs(y - before) < kNewtonTolerance)
            break;
    }
    return y;
}

// The toes are built from middle_ and slope_, which must stay declared before them. Black 0.1 at
// contrast 0 gives slope 1.111 and middle 0.444, so 0.55 maps to 0.5.
ContrastCurve::ContrastCurve(double black, double contrast)
    : middle_(1 - 0.5 / (1 - black)), slope_(steepness(contrast) / (1 - black)), low_(middle_, slope_),
      high_(1 - middle_, slope_)
{
}

double ContrastCurve::operator()(double t) const
{
    if (t < low_.end())
        return low_(t);
    if (t < 1 - high_.end())
        return (t - 0.5) * slope_ + middle_;
    return 1 - high_(1 - t);
}

} // namespace ov::profilekit
