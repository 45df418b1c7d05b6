/*
 * Models a tone curve as a straight line plus three weighted bumps. value() sums line() and
 * basis(), and both ways of choosing weights rest on that sum: one solves for all three against
 * the spline through the knots, the other corrects one weight until the sum meets a single knot.
 * Weights are passed in and handed back, so the curve object itself never changes.
 */
#include "imaging/model_curve.h"

#include "numerics/matrix.h"

#include <algorithm>
#include <cmath>

namespace ov::imaging {

namespace {

constexpr int kBumps = std::tuple_size_v<ModelWeights>;

const numerics::Spline& bump_shape(int bump)
{
    using Values = std::array<float, 9>;
    static constexpr Values kInputs{0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1};
    // The tables peak at inputs 0.25, 0.5 and 0.75 and end in zeros, so the weights leave the
    // curve's end points to the line.
    static const numerics::Spline kShapes[kBumps] = {
        {kInputs, Values{0, 0.186f, 0.25f, 0.219f, 0.1752f, 0.1314f, 0.0876f, 0.0438f, 0}},
        {kInputs, Values{0, 0.085f, 0.168f, 0.23f, 0.25f, 0.23f, 0.168f, 0.085f, 0}},
        {kInputs, Values{0, 0.0438f, 0.0876f, 0.1314f, 0.1752f, 0.219f, 0.25f, 0.186f, 0}},
    };
    return kShapes[bump];
}

} // namespace

double ModelCurve::line(int sample) const
{
    return knots_.front().y + (double{knots_.back().y} - knots_.front().y) * sample / last_;
}

double ModelCurve::basis(int bump, int sample) const
{
    return std::clamp(bump_shape(bump)(static_cast<double>(sample) / last_), 0.0f, 1.0f);
}

float ModelCurve::value(int sample, const ModelWeights& weights) const
{
    double sum = line(sample);
    for (int bump = 0; bump < kBumps; ++bump)
        sum += weights[bump] * basis(bump, sample);
    return static_cast<float>(sum);
}

ModelWeights ModelCurve::FitBasisCoefficients() const
{
    const numerics::Spline spline = spline_through(knots_);
    // Rows stand for quarter points and columns for bumps, so the inverse times the departures
    // from the line gives the weights.
    numerics::Matrix3x3 bumps_at_quarters;
    std::array<double, kBumps> departures;
    for (int quarter = 0; quarter < kBumps; ++quarter) {
        const double fraction = (quarter + 1) / 4.0;
        for (int bump = 0; bump < kBumps; ++bump)
            bumps_at_quarters[quarter * kBumps + bump] =
                static_cast<float>(basis(bump, static_cast<int>(last_ * fraction)));
        departures[quarter] = spline(input_at(knots_, fraction)) - line(static_cast<int>(last_ * fraction + 0.5));
    }

    // With too few samples to tell the quarters apart, the model is the line.
    ModelWeights weights{};
    if (const auto inverse = numerics::Invert3x3(bumps_at_quarters))
        for (int bump = 0; bump < kBumps; ++bump)
            for (int quarter = 0; quarter < kBumps; ++quarter)
                weights[bump] += static_cast<float>((*inverse)[bump * kBumps + quarter] * departures[quarter]);
    return weights;
}

ModelWeights ModelCurve::adjusted_to(int knot, ModelWeights weights) const
{
    const int last_knot = static_cast<int>(knots_.size()) - 1;
    if (knot < 1 || knot >= last_knot)
        return weights;
    // With nine knots, knots 1 to 3 change the first bump, 4 and 5 the second, 6 and 7 the third.
    const int bump = std::clamp(knot / 2 - 1, 0, kBumps - 1);
    const int sample = static_cast<int>(static_cast<double>(knot) * last_ / last_knot + 0.5);
    // The sum is linear in each weight, so the missing height divided by the bump's height gives
    // the change. Where the bump has no height it can't reach the knot, and the weight stays.
    if (const double height = basis(bump, sample); height > 0)
        weights[bump] += static_cast<float>((knots_[knot].y - value(sample, weights)) / height);
    return weights;
}

} // namespace ov::imaging
