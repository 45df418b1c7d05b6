// What a press, a drag and a release of the mouse do to the knots of the current tone curve: add a knot, hold one,
// move it and merge it with a neighbour it comes near. The graph widget passes points in curve units (0 to 1, y
// upward) and paints what this leaves.
#pragma once

#include "imaging/tone_curves.h"

namespace ov::app {

class ToneKnotEditor {
public:
    /// Within this distance in both x and y a point is on a knot.
    static constexpr double kReach = 0.05;

    /// The editor works on `curves`, which must outlive it.
    explicit ToneKnotEditor(imaging::CToneCurves& curves) : curves_(curves) {}

    /// Holds the interior knot at the point, or adds a knot there and holds it. True when a knot was added. The first
    /// and the last knot are never held; a knot is never added at another's input, past 17 knots, or to a curve index
    /// outside the set.
    bool Press(double x, double y);
    /// Moves the held knot to the point, first merging it with an interior neighbour within reach. The knot stays
    /// strictly between its neighbours' inputs and within 0 to 1 on both axes. True when a knot moved.
    bool Move(double x, double y);
    /// Lets go; true when the held knot was moved since the press.
    bool Release();

    int HeldKnot() const { return held_; }

private:
    bool ValidCurve() const;
    std::vector<imaging::Knot>& Knots();

    imaging::CToneCurves& curves_;
    int held_ = -1;
    bool moved_ = false;
};

} // namespace ov::app
