// The five tone curves of a picture, as they are edited and drawn. They map ink amounts: 0 is paper, also in RGB.
#pragma once

#include "imaging/model_curve.h"

#include <vector>

namespace ov::imaging {

/// The master curve acts on all channels, after their own. In CMYK the others are cyan, magenta, yellow and black.
enum ToneCurveIndex : int { kGradCurve, kRedCurve, kGreenCurve, kBlueCurve, kBlackCurve, kToneCurveCount };

enum class CurveMode { Spline = 0, Model = 1 };

struct ToneCurve {
    static constexpr int kMaxKnots = 17;
    static constexpr int kPolylinePoints = 105;

    /// Fewer than two, or a first and a last with the same input, count as the identity.
    std::vector<Knot> knots{{0, 0}, {0.5, 0.5}, {1, 1}};
    /// The knots were turned round an odd number of times, so a reset gives the falling diagonal.
    bool Reversed = false;
    ModelWeights ModelParams{};
    /// For drawing: y grows downward.
    std::array<Knot, kPolylinePoints> Polyline{};

    bool falls_in_input() const { return !knots.empty() && knots.back().x < knots.front().x; }
    /// The knots from which the curve is computed: their inputs rise, and there are at least two.
    std::vector<Knot> effective_knots() const;
};

/// A plain value. Whoever changes knots other than through MoveKnot calls UpdatePolylines before drawing;
/// tables need only the knots, the mode and the slope.
struct CToneCurves {
    std::array<ToneCurve, kToneCurveCount> curves;
    CurveMode Mode = CurveMode::Spline;
    int CurrentCurve = kGradCurve;
    /// Output steps for each input step outside the knots.
    float ExtensionSlope = 1;
    /// A knot was moved or a curve turned round since this was last cleared.
    bool Changed = false;

    CToneCurves();
    void Reset();

    void InsertKnot(Knot knot, int curve, int index);
    void RemoveKnot(int curve, int index);
    /// Moves a knot of the current curve and redraws that curve.
    void MoveKnot(int index, Knot knot);
    void ReverseKnots(int curve);
    /// Put the first or the last knot at input 1 - `value` and space the inner knots evenly. Outputs stay.
    void SetStartKnotInput(int curve, float value);
    void SetEndKnotInput(int curve, float value);

    /// Both first turn round a curve whose inputs fall.
    void UpdatePolylines();
    void UpdateCurvePolyline(int moved_knot);

    /// Where the master curve ends, on the scale of 16-bit samples.
    float white_level() const;
};

} // namespace ov::imaging
