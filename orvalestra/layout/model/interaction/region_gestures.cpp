/*
 * Turns pointer positions, region flags and drag distances into decisions about a region, without
 * keeping state between calls. Hovering finds a handle and a press picks a gesture, both measured
 * with the same edge margin; each move of a resize then yields a step for the caller to apply. On
 * release the remaining functions give the snapped position, whether copy counts are rounded, and
 * the undo command with its text. Ctrl-click selection is worked out separately from a snapshot of
 * the selection.
 */
#include "layout/model/interaction/region_gestures.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace ov::app {
namespace {

constexpr double kHandleFraction = 0.05;
constexpr double kSmallestHandleMils = 50;
constexpr double kMilsPerInch = 1000;

bool Any(RegionFlags flags, std::initializer_list<RegionFlag> kinds)
{
    return std::any_of(kinds.begin(), kinds.end(), [&](RegionFlag f) { return flags.has(f); });
}

QRectF Truncated(double x, double y, double w, double h)
{
    // Truncation goes towards zero and affects the side bands alone. With a margin of 62.5 the
    // left band of a region at x = 0 is 62 wide, so a point at x = 62.3 beside it hits no handle.
    return {std::trunc(x), std::trunc(y), std::trunc(w), std::trunc(h)};
}

bool IsSideHandle(Handle handle)
{
    return handle == Handle::Top || handle == Handle::Right || handle == Handle::Bottom || handle == Handle::Left;
}

} // namespace

double HandleSize(const QRectF& bounds)
{
    // A region of 3000 by 2000 gets a margin of 100; one of 2000 by 800 would get 40 and is raised
    // to 50.
    return std::max(std::min(bounds.width(), bounds.height()) * kHandleFraction, kSmallestHandleMils);
}

HandleHit HandleAt(const QRectF& b, QPointF point, RegionFlags flags)
{
    using enum RegionFlag;
    if (Any(flags, {InTemplateFrame, Background, Text, Boundary, TemplateBackground}))
        return {};
    const double s = HandleSize(b);
    // Points inside the margin end the search early. The inner edge itself counts as inside, since
    // contains includes the border.
    if (b.adjusted(s, s, -s, -s).contains(point))
        return {};
    const struct {
        QRectF zone;
        Handle handle;
        Qt::CursorShape cursor;
    } zones[] = {
        {QRectF(b.left(), b.top(), s, s), Handle::TopLeft, Qt::SizeFDiagCursor},
        {QRectF(b.right() - s, b.top(), s, s), Handle::TopRight, Qt::SizeBDiagCursor},
        {QRectF(b.right() - s, b.bottom() - s, s, s), Handle::BottomRight, Qt::SizeFDiagCursor},
        {QRectF(b.left(), b.bottom() - s, s, s), Handle::BottomLeft, Qt::SizeBDiagCursor},
        {Truncated(b.right() - s, b.top() + s, s, b.height() - 2 * s), Handle::Right, Qt::SizeHorCursor},
        {Truncated(b.left() + s, b.bottom() - s, b.width() - 2 * s, s), Handle::Bottom, Qt::SizeVerCursor},
        {Truncated(b.left(), b.top() + s, s, b.height() - 2 * s), Handle::Left, Qt::SizeHorCursor},
        {Truncated(b.left() + s, b.top(), b.width() - 2 * s, s), Handle::Top, Qt::SizeVerCursor},
    };
    // The first zone that holds the point wins. Corners are listed before sides, so a point on a
    // shared edge goes to the corner.
    for (const auto& z : zones)
        if (z.zone.contains(point))
            return {z.cursor, z.handle};
    return {};
}

Gesture GestureAtPress(const QRectF& bounds, QPointF point, RegionFlags flags, bool shift)
{
    using enum RegionFlag;
    const double m = HandleSize(bounds);
    // A region that may not be resized falls through to the checks below even at its edge: Shift
    // on the edge of a text gives tile spacing, a plain press a move.
    const bool resizable = !Any(flags, {Text, Background, Boundary, InTemplateFrame, ExchangeImage, SeparationPlane});
    if (!bounds.adjusted(m, m, -m, -m).contains(point) && resizable)
        return shift ? Gesture::TileResize : Gesture::Resize;
    if (shift && !Any(flags, {Boundary, InTemplateFrame, ExchangeImage}))
        return Gesture::TileSpacing;
    return Gesture::Move;
}

bool MoveRecordsScenePosition(RegionFlags flags, bool has_enclosing_boundary)
{
    return flags.has(RegionFlag::InTemplateFrame) || flags.has(RegionFlag::TemplateBackground) ||
           (flags.has(RegionFlag::Boundary) && !has_enclosing_boundary);
}

std::optional<ResizeStep> ResizeByHandle(Handle handle, const QRectF& item, QPointF d, bool tile_drag, const SizeIn& t,
                                         const RegionPlacement& placement, bool size_locked)
{
    const double w = item.width();
    const double h = item.height();
    const double lo = kSmallestItemMils;
    // The corners change width and height on their own, each kept to the smallest size.
    const double grow_right = std::max(d.x(), lo - w);
    // Left and top travel is negative when the region grows, so it is subtracted from the size and
    // also used as the corner's shift. With a width of 100 and 80 of travel to the right, it is
    // held at 64: the width becomes 36 and the corner moves by 64, so the right edge stays put.
    const double grow_left = std::min(d.x(), w - lo);
    const double grow_down = std::max(d.y(), lo - h);
    const double grow_up = std::min(d.y(), h - lo);
    const auto in = [](double mils) { return mils / kMilsPerInch; };
    ResizeStep step;
    switch (handle) {
    case Handle::Top:
    case Handle::Right:
    case Handle::Bottom:
    case Handle::Left: {
        if (tile_drag) {
            const bool vertical = handle == Handle::Top || handle == Handle::Bottom;
            // Dragging the top or left side outwards gives negative travel; the sign makes outward
            // count as growth for all four sides.
            const double sign = handle == Handle::Top || handle == Handle::Left ? -1 : 1;
            if (vertical) {
                // The dragged direction gains the travel in inches and the other scales with the
                // item. An item 2000 wide and 1000 high, tiled at 2 by 1 inches and dragged 100
                // down at the bottom, becomes 2.2 by 1.1 inches.
                const double nh = std::max(h + sign * d.y(), lo);
                step.tiled = SizeIn{t.width * nh / h, t.height + sign * in(d.y())};
                if (handle == Handle::Top)
                    step.moveBy = {0, h - nh};
            } else {
                const double nw = std::max(w + sign * d.x(), lo);
                step.tiled = SizeIn{t.width + sign * in(d.x()), t.height * nw / w};
                if (handle == Handle::Left)
                    step.moveBy = {d.x(), 0};
            }
            return step;
        }
        const QRectF r = proportional_resize_rect(item, handle, d.x(), d.y(), placement, size_locked);
        step.size = r.size();
        // The right and bottom handles leave moveBy at zero, whatever corner the computed
        // rectangle has.
        if (handle == Handle::Top || handle == Handle::Left)
            step.moveBy = r.topLeft() - item.topLeft();
        return step;
    }
    case Handle::TopRight:
        step.size = QSizeF(w + grow_right, h - grow_up);
        step.moveBy = {0, grow_up};
        if (tile_drag)
            step.tiled = SizeIn{t.width + in(grow_right), t.height - in(grow_up)};
        break;
    case Handle::BottomRight:
        step.size = QSizeF(w + grow_right, h + grow_down);
        if (tile_drag)
            step.tiled = SizeIn{t.width + in(grow_right), t.height + in(grow_down)};
        break;
    case Handle::BottomLeft:
        step.size = QSizeF(w - grow_left, h + grow_down);
        step.moveBy = {grow_left, 0};
        if (tile_drag)
            step.tiled = SizeIn{t.width - in(grow_left), t.height + in(grow_down)};
        break;
    case Handle::TopLeft:
        step.size = QSizeF(w - grow_left, h - grow_up);
        step.moveBy = {grow_left, grow_up};
        if (tile_drag)
            step.tiled = SizeIn{t.width - in(grow_left), t.height - in(grow_up)};
        break;
    case Handle::None:
        return std::nullopt;
    }
    // The corner cases fill in an item size in either mode. A tile drag drops it here, so that the
    // step carries the tiled size and the corner's shift.
    if (tile_drag)
        step.size.reset();
    return step;
}

QPointF SnappedPosition(QPointF pos, const QSizeF& size, std::span<const CaughtGuide> guides)
{
    // Within one guide the first matching bit decides, and a later guide of the same direction
    // overrides an earlier one. A vertical guide at 500 that caught the middle (0x2) of a region
    // 200 wide puts its x at 400.
    for (const CaughtGuide& g : guides) {
        if (g.vertical) {
            if (g.edges & 0x1)
                pos.setX(g.line);
            else if (g.edges & 0x2)
                pos.setX(g.line - size.width() / 2);
            else if (g.edges & 0x4)
                pos.setX(g.line - size.width());
        } else {
            if (g.edges & 0x8)
                pos.setY(g.line);
            else if (g.edges & 0x10)
                pos.setY(g.line - size.height() / 2);
            else if (g.edges & 0x20)
                pos.setY(g.line - size.height());
        }
    }
    return pos;
}

bool WholeCountsAfter(Gesture gesture, Handle handle, bool engage_cutter)
{
    // Moves and plain resizes never round. A tile resize by a corner may leave fractional counts
    // while the cutter is off.
    if (gesture != Gesture::TileSpacing && gesture != Gesture::TileResize)
        return false;
    // A spacing drag has no handle: the one given is what the last hover left behind.
    return engage_cutter || (gesture == Gesture::TileResize && IsSideHandle(handle));
}

double WholeCount(double count)
{
    // 2.5 becomes 3 and 2.4 becomes 2; 0.2 truncates to 0 and is raised to 1.
    return std::max(1.0, std::trunc(count + 0.5));
}

GestureCommand CommandOf(Gesture gesture)
{
    switch (gesture) {
    case Gesture::Resize:
        return GestureCommand::Scale;
    case Gesture::TileResize:
        return GestureCommand::TileGeometry;
    case Gesture::TileSpacing:
        return GestureCommand::TileSpacing;
    // Move leaves the switch and shares the final return, which is also the answer for a value not
    // listed.
    case Gesture::Move:
        break;
    }
    return GestureCommand::Move;
}

QString CommandText(GestureCommand command)
{
    switch (command) {
    case GestureCommand::Scale:
        // The context string is part of the translation lookup key. Without a matching
        // translation, Qt returns the English text.
        return QCoreApplication::translate("Cv10Region", "Scale");
    case GestureCommand::TileGeometry:
        return QCoreApplication::translate("Cv10Region", "Tile Geometry");
    case GestureCommand::TileSpacing:
        return QCoreApplication::translate("Cv10Region", "Tile Spacing");
    case GestureCommand::Move:
        break;
    }
    return QCoreApplication::translate("Cv10Region", "Move");
}

CtrlClickResult CtrlClick(const CtrlClickState& s)
{
    CtrlClickResult result;
    // A boundary is never selected by this. If another region that is a boundary is active, it
    // gives way and the clicked region becomes active.
    const auto toggle = [&] {
        result.select = !s.boundary && !s.selected;
        if (s.otherActive && s.otherActiveIsBoundary) {
            result.deselectOtherActive = true;
            result.makeActive = true;
        }
    };
    if (s.selectedCount == 0) {
        if (s.selected || s.active) {
            toggle();
        } else {
            // This is the first region picked, so an active region that is not a boundary joins
            // it, which makes a selection of two.
            result.select = !s.boundary;
            result.selectOtherActive = s.otherActive && !s.otherActiveIsBoundary;
        }
    } else if (s.selectedCount == 1) {
        // Clicking the sole selected region returns an empty result, so Ctrl-click cannot clear
        // the last selection.
        if (!s.selected)
            toggle();
    } else if (s.selected) {
        // With two or more selected, the clicked region can leave; if it was the active one,
        // another has to take over as current.
        result.select = false;
        result.makeAnotherCurrent = s.active;
    } else {
        toggle();
    }
    return result;
}

} // namespace ov::app
