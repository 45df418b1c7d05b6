#include "colour/core/tone_knot_editor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace ov::app {

namespace {

/// The nearest knot by input alone; the first of equal distances wins. -1 for a curve without knots.
int NearestInInput(const std::vector<imaging::Knot>& knots, double x)
{
    // Farther than any two points of the graph.
    double best = 4.0;
    int nearest = -1;
    for (std::size_t k = 0; k < knots.size(); ++k)
        if (const double distance = std::abs(x - knots[k].x); distance < best) {
            best = distance;
            nearest = static_cast<int>(k);
        }
    return nearest;
}

bool Near(const imaging::Knot& knot, double x, double y)
{
    return std::abs(x - knot.x) <= ToneKnotEditor::kReach && std::abs(y - knot.y) <= ToneKnotEditor::kReach;
}

float Unit(double value)
{
    return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

} // namespace

bool ToneKnotEditor::ValidCurve() const
{
    return curves_.CurrentCurve >= 0 && curves_.CurrentCurve < imaging::kToneCurveCount;
}

std::vector<imaging::Knot>& ToneKnotEditor::Knots()
{
    return curves_.curves[curves_.CurrentCurve].knots;
}

bool ToneKnotEditor::Press(double x, double y)
{
    moved_ = false;
    held_ = -1;
    if (!ValidCurve())
        return false;
    std::vector<imaging::Knot>& knots = Knots();
    const int count = static_cast<int>(knots.size());
    const int nearest = NearestInInput(knots, x);
    if (std::any_of(knots.begin(), knots.end(), [&](const imaging::Knot& knot) { return Near(knot, x, y); })) {
        // The ends of a curve stay where they are.
        held_ = nearest == 0 || nearest == count - 1 ? -1 : nearest;
        return false;
    }
    if (count >= imaging::ToneCurve::kMaxKnots)
        return false;
    const imaging::Knot added{Unit(x), Unit(y)};
    // A curve without knots takes its first at index 0.
    const int index = nearest < 0 || added.x <= knots[nearest].x ? std::max(nearest, 0) : nearest + 1;
    // The spline needs inputs that strictly rise.
    if ((index > 0 && !(knots[index - 1].x < added.x)) || (index < count && !(added.x < knots[index].x)))
        return false;
    curves_.InsertKnot(added, curves_.CurrentCurve, index);
    held_ = index;
    curves_.UpdateCurvePolyline(index);
    return true;
}

bool ToneKnotEditor::Move(double x, double y)
{
    if (held_ < 0 || !ValidCurve())
        return false;
    moved_ = true;
    const int curve = curves_.CurrentCurve;
    std::vector<imaging::Knot>& knots = Knots();
    int held = held_;
    // Only interior neighbours merge into the held knot; the ends stay.
    if (held >= 2 && held < static_cast<int>(knots.size()) - 1 && Near(knots[held - 1], x, y)) {
        curves_.RemoveKnot(curve, held - 1);
        --held;
    }
    if (held >= 1 && held + 1 < static_cast<int>(knots.size()) - 1 && Near(knots[held + 1], x, y))
        curves_.RemoveKnot(curve, held + 1);
    held_ = held;

    const int count = static_cast<int>(knots.size());
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const float lowest = held > 0 ? std::max(std::nextafter(knots[held - 1].x, kInfinity), 0.0f) : 0.0f;
    const float highest = held < count - 1 ? std::min(std::nextafter(knots[held + 1].x, -kInfinity), 1.0f) : 1.0f;
    const float input = lowest <= highest ? std::clamp(static_cast<float>(x), lowest, highest) : knots[held].x;
    curves_.MoveKnot(held, {input, Unit(y)});
    return true;
}

bool ToneKnotEditor::Release()
{
    held_ = -1;
    return std::exchange(moved_, false);
}

} // namespace ov::app
