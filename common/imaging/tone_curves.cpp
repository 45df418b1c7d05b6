/*
 * Keeps each curve's knots in step with the polyline drawn from them. Drawing works on the result
 * of effective_knots, so knots that were turned round or have collapsed still give a usable curve.
 * In Model mode ModelParams must be set before draw reads them: UpdatePolylines fits the weights
 * afresh, while UpdateCurvePolyline adjusts the previous ones after a move.
 */
#include "imaging/tone_curves.h"

#include <algorithm>

namespace ov::imaging {

namespace {

void draw(ToneCurve& curve, std::span<const Knot> knots, CurveMode mode)
{
    const numerics::Spline spline = spline_through(knots);
    const ModelCurve model(knots, ToneCurve::kPolylinePoints);
    for (int i = 0; i < ToneCurve::kPolylinePoints; ++i) {
        const double x = input_at(knots, i / (ToneCurve::kPolylinePoints - 1.0));
        // The model takes the point number, because it was made for kPolylinePoints samples; the
        // spline takes the input itself. A y of 1.25 becomes -0.25 below and is clamped to 0, the
        // top of the frame.
        const float y = mode == CurveMode::Model ? model.value(i, curve.ModelParams) : spline(x);
        curve.Polyline[i] = {static_cast<float>(x), std::clamp(1 - y, 0.0f, 1.0f)};
    }
}

void space_inner_knots(std::vector<Knot>& knots)
{
    // Written as i + 1 < size because size - 1 would wrap round for an empty list. Of five knots,
    // the inner three go to the fractions 0.25, 0.5 and 0.75.
    for (std::size_t i = 1; i + 1 < knots.size(); ++i)
        knots[i].x = static_cast<float>(input_at(knots, i / (knots.size() - 1.0)));
}

} // namespace

std::vector<Knot> ToneCurve::effective_knots() const
{
    if (falls_in_input())
        return {knots.rbegin(), knots.rend()};
    if (!knots.empty() && knots.front().x < knots.back().x)
        return knots;
    return {{0, 0}, {1, 1}};
}

CToneCurves::CToneCurves()
{
    UpdatePolylines();
}

void CToneCurves::Reset()
{
    for (ToneCurve& curve : curves) {
        curve.knots = ToneCurve().knots;
        // Reversed outlives the reset, so the knots become (0, 1), (0.5, 0.5), (1, 0). Their
        // inputs still rise, so UpdatePolylines turns nothing round and Changed stays false.
        if (curve.Reversed)
            std::swap(curve.knots.front().y, curve.knots.back().y);
    }
    Mode = CurveMode::Spline;
    CurrentCurve = kGradCurve;
    ExtensionSlope = 1;
    Changed = false;
    UpdatePolylines();
}

void CToneCurves::InsertKnot(Knot knot, int curve, int index)
{
    std::vector<Knot>& knots = curves[curve].knots;
    knots.insert(knots.begin() + index, knot);
}

void CToneCurves::RemoveKnot(int curve, int index)
{
    std::vector<Knot>& knots = curves[curve].knots;
    knots.erase(knots.begin() + index);
}

void CToneCurves::MoveKnot(int index, Knot knot)
{
    curves[CurrentCurve].knots[index] = knot;
    UpdateCurvePolyline(index);
    Changed = true;
}

// The computed curve keeps its shape, since effective_knots gives rising inputs for either order.
void CToneCurves::ReverseKnots(int curve)
{
    std::reverse(curves[curve].knots.begin(), curves[curve].knots.end());
    curves[curve].Reversed = !curves[curve].Reversed;
    Changed = true;
}

// A value of 0.25 puts the knot at 0.75. If that passes the last knot the inputs fall, and the
// next update turns the curve round.
void CToneCurves::SetStartKnotInput(int curve, float value)
{
    std::vector<Knot>& knots = curves[curve].knots;
    if (!knots.empty())
        knots.front().x = 1 - value;
    space_inner_knots(knots);
}

void CToneCurves::SetEndKnotInput(int curve, float value)
{
    std::vector<Knot>& knots = curves[curve].knots;
    if (!knots.empty())
        knots.back().x = 1 - value;
    space_inner_knots(knots);
}

void CToneCurves::UpdatePolylines()
{
    for (int index = 0; index < kToneCurveCount; ++index) {
        ToneCurve& curve = curves[index];
        if (curve.falls_in_input())
            ReverseKnots(index);
        const std::vector<Knot> knots = curve.effective_knots();
        if (Mode == CurveMode::Model)
            curve.ModelParams = ModelCurve(knots, ToneCurve::kPolylinePoints).FitBasisCoefficients();
        draw(curve, knots, Mode);
    }
}

void CToneCurves::UpdateCurvePolyline(int moved_knot)
{
    ToneCurve& curve = curves[CurrentCurve];
    if (curve.falls_in_input())
        ReverseKnots(CurrentCurve);
    const std::vector<Knot> knots = curve.effective_knots();
    if (Mode == CurveMode::Model) {
        const ModelCurve model(knots, ToneCurve::kPolylinePoints);
        // Once the identity has replaced the curve's own knots, moved_knot does not refer to them,
        // so the weights start again from ModelWeights{}.
        curve.ModelParams = knots == curve.knots ? model.adjusted_to(moved_knot, curve.ModelParams) : ModelWeights{};
    }
    draw(curve, knots, Mode);
}

float CToneCurves::white_level() const
{
    return curves[kGradCurve].effective_knots().back().y * 65535;
}

} // namespace ov::imaging
