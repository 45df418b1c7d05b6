/*
 * Keeps a picture's contours consistent while they are merged, selected, mirrored, turned and
 * rescaled, and decides which of them are cut. The transforms go through one helper that moves the
 * points of a segment and then derives its other values again, so a change to a bulge has to come
 * before the move. The indexed getters share one bounds check, and the cutting queries share one
 * rule, the free function at the end.
 */
#include "contours/core/contour_set.h"

#include "contours/core/contour_geometry.h"

#include <algorithm>
#include <cmath>

namespace ov::app {

bool CContourSegment::is_arc() const
{
    return std::fabs(bulge) > kStraightBulge;
}

// The unmarked entries go first, so the marked ones end up in front of the new ones. This set
// keeps its own reference size and parameters and rescales nothing, so both sets must already use
// the same coordinates.
void CContourSet::Merge(const CContourSet& other)
{
    std::erase_if(entries, [](const CContourEntry& entry) { return !entry.marked; });
    entries.insert(entries.end(), other.entries.begin(), other.entries.end());
    type = other.type;
}

void CContourSet::ClearSelection()
{
    for (CContourEntry& entry : entries)
        entry.selected = 0;
}

void CContourSet::MarkAll(bool flag)
{
    for (CContourEntry& entry : entries)
        entry.marked = flag;
}

bool CContourSet::AnyMarked() const
{
    return std::ranges::any_of(entries, &CContourEntry::marked);
}

std::int32_t CContourSet::CountSelected() const
{
    return static_cast<std::int32_t>(std::ranges::count_if(entries, [](const auto& e) { return e.selected != 0; }));
}

std::int32_t CContourSet::CountSelectedActive() const
{
    return static_cast<std::int32_t>(
        std::ranges::count_if(entries, [](const auto& e) { return e.selected != 0 && e.active != 0; }));
}

std::int32_t CContourSet::CountSelectedRejected() const
{
    return static_cast<std::int32_t>(
        std::ranges::count_if(entries, [](const auto& e) { return e.selected != 0 && e.active == 0; }));
}

bool CContourSet::IsCuttable(const CContourEntry& entry) const
{
    return CutOf(entry, contouringData) == ContourCut::Cut;
}

std::int32_t CContourSet::CountCuttable() const
{
    return static_cast<std::int32_t>(
        std::ranges::count_if(entries, [this](const CContourEntry& entry) { return IsCuttable(entry); }));
}

// The pointer leads into `entries` and holds only until that vector changes. A negative index is
// turned away before the cast, which would make a huge number of it.
const CContourEntry* CContourSet::entry(std::int32_t i) const
{
    return i >= 0 && i < count() ? &entries[static_cast<std::size_t>(i)] : nullptr;
}

float CContourSet::Area(std::int32_t i) const
{
    return entry(i) ? entry(i)->area : 0.0f;
}

std::int32_t CContourSet::Interior(std::int32_t i) const
{
    return entry(i) ? entry(i)->interior : 0;
}

std::int32_t CContourSet::SegmentCount(std::int32_t i) const
{
    return entry(i) ? entry(i)->segmentCount() : 0;
}

const CContourSegment* CContourSet::Segments(std::int32_t i) const
{
    return entry(i) && !entry(i)->segments.empty() ? entry(i)->segments.data() : nullptr;
}

std::int32_t CContourSet::Selected(std::int32_t i) const
{
    return entry(i) ? entry(i)->selected : 0;
}

// Radius, angles and chord follow from the moved end points and the bulge: moving them along would draw a mirrored arc
// the wrong way round and a rescaled one with the old radius.
template <class Move>
void CContourSet::move_points(Move move, bool marked_only)
{
    for (CContourEntry& entry : entries) {
        if (marked_only && !entry.marked)
            continue;
        for (CContourSegment& s : entry.segments) {
            move(s.x1, s.y1);
            move(s.x2, s.y2);
            move(s.x3, s.y3);
            move(s.cx, s.cy);
            DeriveSegment(s);
        }
    }
}

void CContourSet::Flip(std::int32_t width, std::int32_t height, bool horizontal)
{
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // A mirrored arc turns the other way, so the bulge changes sign before `move_points` derives
    // the rest from it.
    for (CContourEntry& entry : entries)
        for (CContourSegment& s : entry.segments)
            s.bulge = -s.bulge;
    if (horizontal)
        move_points([w](float& x, float&) { x = w - x; });
    else
        move_points([h](float&, float& y) { y = h - y; });
}

void CContourSet::Rotate90(std::int32_t width, std::int32_t height, bool counterclockwise)
{
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // On a 200 × 100 picture the lower-right corner (200, 0) goes to (100 - 0, 200), the
    // upper-right corner of the turned 100 × 200 picture; the clockwise branch sends (0, 0) to (0,
    // 200). A turn keeps the direction of arcs, so bulges stay.
    if (counterclockwise)
        move_points([h](float& x, float& y) {
            const float old_x = x;
            x = h - y;
            y = old_x;
        });
    else
        move_points([w](float& x, float& y) {
            const float old_x = x;
            x = y;
            y = w - old_x;
        });
    std::swap(RefWidth, RefHeight);
}

void CContourSet::ScaleTo(std::int32_t width, std::int32_t height)
{
    if (RefWidth <= 0 || RefHeight <= 0 || (RefWidth == width && RefHeight == height))
        return;
    const float sx = static_cast<float>(width) / static_cast<float>(RefWidth);
    const float sy = static_cast<float>(height) / static_cast<float>(RefHeight);
    // Unmarked entries stay where they were; `Merge` drops those.
    move_points(
        [sx, sy](float& x, float& y) {
            x *= sx;
            y *= sy;
        },
        true);
    RefWidth = width;
    RefHeight = height;
}

ContourCut CutOf(const CContourEntry& entry, const SContouringData& data)
{
    const float smallest = data.MinimalContourArea();
    // With a smallest area of 50, a closed contour of 30 or -30 is hidden, one of -80 uncut and
    // one of 80 cut. Open contours skip the area tests. This test comes first, so a rejected
    // contour that is too small is hidden, not uncut.
    if (entry.segments.empty() || (data.ExcludeInteriors && entry.interior != 0) ||
        (entry.isClosed != 0 && std::fabs(entry.area) < smallest))
        return ContourCut::Hidden;
    // The negated comparison also catches an area that is not a number.
    if (entry.active == 0 || (entry.isClosed != 0 && !(entry.area >= smallest)))
        return ContourCut::Uncut;
    return ContourCut::Cut;
}

} // namespace ov::app
