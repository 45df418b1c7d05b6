// The rules of the contouring view, apart from its widgets: which contours it shows and in what colour, where a point
// of the view lies on the trace bitmap, what a click or a band selects, rejecting and reverting, when a pass is due
// after changes, and what a finished pass and a closed window hand on.
#pragma once

#include "contours/core/contour_set.h"

#include <chrono>
#include <optional>

namespace ov::app {

/// The two sets of a contouring view: the loaded and traced contours, and the post-processed ones of the last pass.
struct ContouringSets {
    CContourSet working;
    CContourSet result;

    /// The post-processed contours when there are any, else the working ones: what is shown, selected and kept.
    CContourSet& Shown() { return result.count() > 0 ? result : working; }
    const CContourSet& Shown() const { return result.count() > 0 ? result : working; }
};

/// The sets with which a view opens on a layout region's contours and parameters, at a bitmap of `width` × `height`:
/// contours made with an offset or a notch are shown as the result and kept as the working set too.
ContouringSets LoadContouringSets(const CContourSet& stored, const SContouringParams& params, std::int32_t width,
                                  std::int32_t height);

struct BitmapPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const BitmapPoint&) const = default;
};

/// A point of a view of `view_width` × `view_height` (y down) on a bitmap of `width` × `height` (y down too), inside
/// it.
BitmapPoint MapToContourPixels(double x, double y, double view_width, double view_height, std::int32_t width,
                               std::int32_t height);
/// The same on the trace bitmap of `params`.
BitmapPoint MapToContourPixels(double x, double y, double view_width, double view_height,
                               const SContouringParams& params);

struct NearestContour {
    std::int32_t entry = -1;
    std::int32_t segment = -1;
    bool operator==(const NearestContour&) const = default;
};

/// The segment (arcs taken as their chords) nearest to a point of the bitmap (y up), among those whose end points'
/// box, widened by 5 pixels, holds it and on which it projects; the first of equals.
NearestContour FindNearestContour(float x, float y, const CContourSet& set);

/// A click at `point` (bitmap, y down): without `toggle` only the nearest contour stays selected (none far from every
/// contour); with it that contour's selection flips.
void SelectAtPoint(CContourSet& set, BitmapPoint point, std::int32_t bitmap_height, bool toggle);
/// A band from `top_left` of `size` (bitmap, y down) selects every contour with a segment whose end points' box
/// meets it, and nothing else.
void SelectInBand(CContourSet& set, BitmapPoint top_left, BitmapPoint size, std::int32_t bitmap_height);

void RejectSelected(CContourSet& set);
void RevertSelected(CContourSet& set);

struct RejectRevert {
    bool reject = false;
    bool revert = false;
    bool operator==(const RejectRevert&) const = default;
};
/// Reject is offered for a selection with an accepted contour, revert for one with a rejected contour.
RejectRevert RejectRevertState(const CContourSet& set);

/// How the view draws a contour.
enum class ContourLook {
    Hidden,
    /// Loaded from a file: orange.
    Loaded,
    /// Traced: violet.
    Traced,
    /// Selected: red.
    Selected,
    /// Selected and rejected: azure. Unselected, a rejected contour is hidden.
    SelectedRejected,
};
ContourLook LookOf(const CContourEntry& entry, const SContouringParams& params);

/// Waits for changes to stop for 300 ms before a pass runs, on whatever clock the caller reads.
class ContouringDebounce {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kQuiet{300};

    /// A parameter changed; the wait begins again.
    void Changed(Clock::time_point now) { due_ = now + kQuiet; }
    bool Pending() const { return due_.has_value(); }
    /// True once, when the wait is over; then no pass is pending.
    bool Take(Clock::time_point now);
    /// A pass is due now, without waiting (the window closes with a change pending).
    bool TakeNow();
    std::optional<Clock::time_point> Due() const { return due_; }

private:
    std::optional<Clock::time_point> due_;
};

/// What a finished pass sets in parameters that may have changed while it ran: the bitmap's size and resolution and
/// the content margin it found, and nothing the user chose.
void AdoptPassParameters(SContouringParams& current, const SContouringParams& pass);

/// The set that a closed view hands to its layout region, and that the save dialog saves: the shown contours, with the
/// view's parameters and the bitmap's size as reference size.
CContourSet ContoursToKeep(const ContouringSets& sets, const SContouringParams& params);

} // namespace ov::app
