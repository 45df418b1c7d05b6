/*
 * Turns a tone curve into black, mid and white levels and writes changed levels back. The end
 * knots supply black and white; the mid level comes from a gamma estimated on knots normalised to
 * the unit square. Reading and editing both go through that normalisation, and edits made through
 * the curve set refresh the polylines once the knots have changed. The dragged slider keeps its
 * own state and touches no curve, and the last two functions turn histogram counts into bar
 * heights.
 */
#include "imaging/levels.h"

#include <algorithm>
#include <cmath>

namespace ov::imaging {

namespace {

/// The knots in the unit square between the end knots, with what it takes to put them back.
struct Normalised {
    double x0 = 0;
    double x_range = 1;
    double y_low = 0;
    double y_range = 1;
    bool turned = false;
    std::vector<double> X;
    std::vector<double> Y;
};

// Needs at least one knot. End knots that share an input or an output make a range of 0 and thus
// non-finite coordinates, so callers must test the ranges or skip such values.
Normalised Normalise(const ToneCurve& curve)
{
    const std::vector<Knot>& knots = curve.knots;
    Normalised n;
    const Knot first = knots.front();
    const Knot last = knots.back();
    n.x0 = first.x;
    n.x_range = std::abs(double{last.x} - first.x);
    n.y_low = std::min(first.y, last.y);
    n.y_range = std::abs(double{last.y} - first.y);
    // Turned when input and output run in opposite directions between the end knots, as from (0,
    // 1) to (1, 0). Y is then mirrored so that the curve can be treated as a rising power.
    n.turned = (last.x - first.x > 0) != (last.y - first.y > 0);
    for (const Knot& knot : knots) {
        n.X.push_back((knot.x - n.x0) / n.x_range);
        const double Y = (knot.y - n.y_low) / n.y_range;
        n.Y.push_back(n.turned ? 1 - Y : Y);
    }
    return n;
}

// An inner knot at X = 0.5, Y = 0.25 counts as gamma 2. The end knots are left out because their
// logarithms are infinite or zero.
double MeanGamma(const Normalised& n)
{
    double sum = 0;
    int count = 0;
    for (std::size_t i = 1; i + 1 < n.X.size(); ++i) {
        const double quotient = std::log(n.Y[i]) / std::log(n.X[i]);
        if (std::isfinite(quotient)) {
            sum += quotient;
            ++count;
        }
    }
    return count ? sum / count : 1;
}

double Position(double typed)
{
    return std::clamp(typed, 0.0, kLevelsScale) / kLevelsScale;
}

/// Puts one end knot's input at `position` unless it would meet the other end.
bool MoveEnd(CToneCurves& curves, int curve, bool first, double position)
{
    const std::vector<Knot>& knots = curves.curves[curve].knots;
    // Knots store floats, so the position is narrowed before the comparison; a double such as 0.1
    // would not equal the same value held in a knot.
    const float input = static_cast<float>(position);
    const float other = first ? knots.back().x : knots.front().x;
    if (input == other)
        return false;
    if (first)
        curves.SetStartKnotInput(curve, 1 - input);
    else
        curves.SetEndKnotInput(curve, 1 - input);
    curves.UpdatePolylines();
    return true;
}

} // namespace

double EstimateGamma(const ToneCurve& curve)
{
    if (curve.knots.size() < 3)
        return 1;
    return MeanGamma(Normalise(curve));
}

void SetChannelGamma(ToneCurve& curve, double gamma)
{
    if (curve.knots.size() < 3)
        return;
    const Normalised n = Normalise(curve);
    // End knots of one input or one output leave nothing to scale the inner knots within.
    if (n.x_range == 0 || n.y_range == 0)
        return;
    // Raising Y to a power multiplies log Y by it, so each quotient, and with them the mean,
    // scales by the same factor. A knot at X = 0.5, Y = 0.25 has gamma 2; asking for gamma 1 gives
    // power 0.5 and moves Y to 0.5.
    const double power = gamma / MeanGamma(n);
    for (std::size_t i = 1; i + 1 < curve.knots.size(); ++i) {
        double Y = std::pow(n.Y[i], power);
        if (n.turned)
            Y = 1 - Y;
        curve.knots[i].x = static_cast<float>(n.X[i] * n.x_range + n.x0);
        curve.knots[i].y = static_cast<float>(Y * n.y_range + n.y_low);
    }
}

// Solves mid^gamma = 0.5: a mid of 0.5 gives 1 and 0.25 gives 0.5. The clamp avoids a logarithm of
// 0 and a division by 0 at mid 1, and bounds the result to about 0.23 to 13.5.
double GammaOfMidPoint(double mid)
{
    return std::log10(0.5) / std::log10(std::clamp(mid, 0.05, 0.95));
}

double MidPointOfGamma(double gamma)
{
    return std::clamp(std::pow(0.5, 1 / gamma), 0.0, 1.0);
}

// Needs at least one knot. The mid values are fractions of the way between the end knots, not
// inputs of the curve, unlike the black and white ones.
LevelsReading ReadLevels(const ToneCurve& curve)
{
    const Knot first = curve.knots.front();
    const Knot last = curve.knots.back();
    LevelsReading reading;
    reading.falling = first.y > last.y;
    const double mid = MidPointOfGamma(EstimateGamma(curve));
    reading.blackField = first.x * kLevelsScale;
    reading.whiteField = last.x * kLevelsScale;
    reading.midField = mid * kLevelsScale;
    reading.sliderMid = reading.falling ? 1 - mid : mid;
    reading.sliderBlack = reading.falling ? last.x : first.x;
    reading.sliderWhite = reading.falling ? first.x : last.x;
    return reading;
}

bool TypeLevel(CToneCurves& curves, int curve, LevelsMarker marker, double typed)
{
    const double position = Position(typed);
    if (marker == LevelsMarker::Mid) {
        const LevelsReading reading = ReadLevels(curves.curves[curve]);
        const double mid = reading.sliderWhite > reading.sliderBlack ? position : 1 - position;
        SetChannelGamma(curves.curves[curve], GammaOfMidPoint(mid));
        curves.UpdatePolylines();
        return true;
    }
    return MoveLevelsMarker(curves, curve, marker, position);
}

bool MoveLevelsMarker(CToneCurves& curves, int curve, LevelsMarker marker, double position)
{
    const LevelsReading reading = ReadLevels(curves.curves[curve]);
    const bool rising = reading.sliderWhite > reading.sliderBlack;
    switch (marker) {
    case LevelsMarker::Black:
        // The black marker stands on the first knot of a rising curve and on the last of a falling one.
        return MoveEnd(curves, curve, rising, position);
    case LevelsMarker::White:
        return MoveEnd(curves, curve, !rising, position);
    case LevelsMarker::Mid:
        // On a falling curve the slider shows 1 - mid, so the position is mirrored back first.
        // Position 0.3 means mid 0.7 and gamma of about 1.94, which ReadLevels shows at 0.3 again.
        SetChannelGamma(curves.curves[curve], GammaOfMidPoint(rising ? position : 1 - position));
        curves.UpdatePolylines();
        return true;
    }
    // Reached only by a marker value outside the three enumerators.
    return false;
}

void LevelsSlider::DragTo(LevelsMarker marker, double position)
{
    switch (marker) {
    case LevelsMarker::Black:
        // With white at 0.5, a drag to 0.45 stops at 0.4. The gap also keeps the divisor of the
        // mid case above zero.
        black = std::max(0.0, std::min(position, white - 0.1));
        break;
    case LevelsMarker::White:
        white = std::max(std::min(position, 1.0), black + 0.1);
        break;
    case LevelsMarker::Mid: {
        double relative = (position - black) / (white - black);
        // The limits are the markers' own places on the slider.
        if (relative > white)
            relative = white;
        if (relative <= black)
            relative = black;
        mid = relative;
        break;
    }
    }
}

int LevelsSlider::MarkerLeft(LevelsMarker marker, int width) const
{
    // Leaves out the marker's own width, so positions map to its left edge. At width 215 the room
    // is 200: black at 0.25 starts at pixel 50 and white at 1 starts at 199.
    const double room = width - 15;
    switch (marker) {
    case LevelsMarker::Black:
        return static_cast<int>(room * black + 0.5);
    case LevelsMarker::Mid:
        return static_cast<int>(room * (black + (white - black) * mid) + 0.5);
    case LevelsMarker::White:
        return static_cast<int>(room * white - 0.5);
    }
    return 0;
}

std::vector<double> NormalizeHistogram(const Histogram& bins)
{
    const double largest = *std::max_element(bins.begin(), bins.end());
    double sum = 0;
    for (const std::uint32_t bin : bins)
        sum += bin;
    const double mean = sum / bins.size();
    // One dominant bin would flatten the rest. With one bin of 10000 and 255 bins of 10 the mean
    // is about 49, so the divisor is 1000: the peak is cut at 1 and the others show 0.01 instead
    // of 0.001.
    const double divisor = largest * 0.05 > mean ? largest * 0.1 : largest;
    std::vector<double> bars(bins.size());
    // A histogram without counts has a divisor of 0 and gives bars of 0 instead of dividing.
    for (std::size_t i = 0; i < bins.size(); ++i)
        bars[i] = divisor > 0 ? std::min(1.0, bins[i] / divisor) : 0;
    return bars;
}

std::vector<int> HistogramBarHeights(const std::vector<double>& normalized, int height, bool log_scale)
{
    std::vector<int> heights;
    for (double value : normalized) {
        // Maps 0 to about 0.05 and 1 to about 0.97, so a pane 102 pixels high draws bars from 5 to
        // 97 pixels. The 0.12 keeps the logarithm finite for an empty bin.
        if (log_scale)
            value = std::log10(value + 0.12) * 0.95 + 0.925;
        heights.push_back(std::max(0, static_cast<int>((height - 2) * value)));
    }
    return heights;
}

} // namespace ov::imaging
