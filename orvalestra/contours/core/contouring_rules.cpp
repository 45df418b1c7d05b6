/*
 * Turns positions in the view into changes of the flags on contour entries, and reads those flags
 * back to choose how each contour is drawn. A view position first passes through
 * MapToContourPixels, which gives a bitmap pixel with y down; the selecting functions then flip
 * it, because segments count y upward. Rejecting, reverting and LookOf all work from the
 * `selected` and `active` flags, so a selection has to be made before the first two have any
 * effect. No contour is removed on the way.
 */
#include "contours/core/contouring_rules.h"

#include <algorithm>
#include <cmath>

namespace ov::app {
namespace {

constexpr float kNegligible = 0.00001f;
/// How far from a segment's box a click still finds it, in bitmap pixels.
constexpr float kReach = 5;

} // namespace

ContouringSets LoadContouringSets(const CContourSet& stored, const SContouringParams& params, std::int32_t width,
                                  std::int32_t height)
{
    ContouringSets sets;
    sets.working = stored;
    // Taken before the scaling below, so the result keeps the stored coordinates. With offset and
    // notch both near zero it stays empty and Shown() falls back to the working set; fabs lets
    // negative values count too.
    if (stored.count() > 0 && (std::fabs(params.Offset) > kNegligible || std::fabs(params.Notch) > kNegligible))
        sets.result = stored;
    if (sets.working.count() > 0)
        sets.working.ScaleTo(width, height);
    return sets;
}

BitmapPoint MapToContourPixels(double x, double y, double view_width, double view_height,
                               const SContouringParams& params)
{
    return MapToContourPixels(x, y, view_width, view_height, params.ContourWidth, params.ContourHeight);
}

BitmapPoint MapToContourPixels(double x, double y, double view_width, double view_height, std::int32_t width,
                               std::int32_t height)
{
    const auto map = [](double at, double extent, std::int32_t pixels) {
        // Written as a negation so that a NaN extent also ends here. Without pixels the upper
        // bound below would be -1, under the lower one, which std::clamp does not allow.
        if (!(extent > 0) || pixels < 1)
            return 0;
        // Rounds to the nearest pixel: on 100 pixels for an extent of 200, position 51 gives 26.
        // Position 200 gives 100.5, which the clamp brings back to 99, the last pixel.
        const float scaled =
            static_cast<float>(pixels) * static_cast<float>(std::max(at, 0.0)) / static_cast<float>(extent) + 0.5f;
        return static_cast<std::int32_t>(std::clamp(std::trunc(scaled), 0.0f, static_cast<float>(pixels - 1)));
    };
    return {map(x, view_width, width), map(y, view_height, height)};
}

NearestContour FindNearestContour(float x, float y, const CContourSet& set)
{
    NearestContour nearest;
    float best = 1e37f;
    for (std::int32_t i = 0; i < set.count(); ++i) {
        const std::vector<CContourSegment>& segments = set.entries[static_cast<std::size_t>(i)].segments;
        for (std::size_t k = 0; k < segments.size(); ++k) {
            const CContourSegment& s = segments[k];
            // The margin matters most for level and upright segments, whose box has no thickness.
            // It also skips distant segments before the projection.
            if (x < std::min(s.x1, s.x2) - kReach || x > std::max(s.x1, s.x2) + kReach ||
                y < std::min(s.y1, s.y2) - kReach || y > std::max(s.y1, s.y2) + kReach)
                continue;
            // t is the fraction of the way along the chord, so m_uvect must hold the direction
            // divided by the squared length. From (0,0) to (10,0) it is (0.1, 0), and the point
            // (5,3) gives t = 0.5 and a squared distance of 9.
            const float t = (x - s.x1) * s.m_uvect[0] + (y - s.y1) * s.m_uvect[1];
            if (t < 0 || t > 1)
                continue;
            const float dx = x - (s.x1 + t * s.m_dx);
            const float dy = y - (s.y1 + t * s.m_dy);
            const float squared = dx * dx + dy * dy;
            if (squared < best) {
                best = squared;
                nearest = {i, static_cast<std::int32_t>(k)};
            }
        }
    }
    return nearest;
}

void SelectAtPoint(CContourSet& set, BitmapPoint point, std::int32_t bitmap_height, bool toggle)
{
    // Flips y: in a bitmap 100 high, row 0 becomes 99.
    const NearestContour found =
        FindNearestContour(static_cast<float>(point.x), static_cast<float>(bitmap_height - point.y - 1), set);
    if (!toggle)
        set.ClearSelection();
    // Comes after the clearing, so a plain click on empty ground deselects everything, while a
    // toggling one leaves the selection as it was.
    if (found.entry < 0)
        return;
    std::int32_t& selected = set.entries[static_cast<std::size_t>(found.entry)].selected;
    selected = toggle ? !selected : 1;
}

void SelectInBand(CContourSet& set, BitmapPoint top_left, BitmapPoint size, std::int32_t bitmap_height)
{
    const float left = static_cast<float>(top_left.x);
    const float right = static_cast<float>(top_left.x + size.x - 1);
    const std::int32_t bottom = top_left.y + size.y - 1;
    // The band's bottom row becomes its lowest y: top 10 and height 5 in a bitmap of 100 give
    // bottom 14 and low 85.
    const float low = static_cast<float>(bitmap_height - bottom - 1);
    const float high = low + static_cast<float>(size.y);
    set.ClearSelection();
    for (CContourEntry& entry : set.entries)
        for (const CContourSegment& s : entry.segments)
            if (std::max(s.x1, s.x2) >= left && std::min(s.x1, s.x2) <= right && std::max(s.y1, s.y2) >= low &&
                std::min(s.y1, s.y2) <= high) {
                entry.selected = 1;
                // One matching segment selects the whole contour.
                break;
            }
}

void RejectSelected(CContourSet& set)
{
    // Rejecting only clears a flag and leaves the selection alone, so RevertSelected can undo it
    // at once.
    for (CContourEntry& entry : set.entries)
        if (entry.selected)
            entry.active = 0;
}

void RevertSelected(CContourSet& set)
{
    for (CContourEntry& entry : set.entries)
        if (entry.selected)
            entry.active = 1;
}

RejectRevert RejectRevertState(const CContourSet& set)
{
    return {set.CountSelectedActive() > 0, set.CountSelectedRejected() > 0};
}

ContourLook LookOf(const CContourEntry& entry, const SContouringParams& params)
{
    // The order decides: a Hidden cut wins even over a selection, but a selected contour that is
    // merely Uncut still shows. Unselected, it disappears.
    const ContourCut cut = CutOf(entry, params);
    if (cut == ContourCut::Hidden)
        return ContourLook::Hidden;
    if (entry.selected)
        return entry.active ? ContourLook::Selected : ContourLook::SelectedRejected;
    if (cut == ContourCut::Uncut)
        return ContourLook::Hidden;
    return entry.marked ? ContourLook::Loaded : ContourLook::Traced;
}

bool ContouringDebounce::Take(Clock::time_point now)
{
    // The due moment itself counts as over. Changes at 0 and 200 ms make the pass due at 500 ms,
    // since each one replaces the earlier due time.
    if (!due_ || now < *due_)
        return false;
    due_.reset();
    return true;
}

bool ContouringDebounce::TakeNow()
{
    const bool pending = due_.has_value();
    due_.reset();
    return pending;
}

void AdoptPassParameters(SContouringParams& current, const SContouringParams& pass)
{
    current.ContourWidth = pass.ContourWidth;
    current.ContourHeight = pass.ContourHeight;
    current.AppliedOffset = pass.AppliedOffset;
    current.TracedPixelsPerInch = pass.TracedPixelsPerInch;
}

CContourSet ContoursToKeep(const ContouringSets& sets, const SContouringParams& params)
{
    // A copy, so the parameters and size written below do not reach the view's own sets. The
    // coordinates are not rescaled here.
    CContourSet kept = sets.Shown();
    kept.contouringData = params;
    kept.RefWidth = params.ContourWidth;
    kept.RefHeight = params.ContourHeight;
    return kept;
}

} // namespace ov::app
