// What the mouse does to a region, as functions of its records: which handle lies under the pointer, which gesture a
// press starts, the rectangle and tiled size that a handle drag gives, where the guides that caught the region put
// it on release, the whole copy counts a tile drag leaves, the undo step it records, and the selection that a
// Ctrl-click leaves. Scene units, except the tiled sizes in inches.
#pragma once

#include "layout/records/region/region_drag.h"
#include "layout/records/region/region_flags.h"
#include "layout/records/region/region_tiling.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <Qt>

#include <optional>
#include <span>

namespace ov::app {

/// A resized region stays this large at least.
inline constexpr double kSmallestItemMils = 36;

/// The handles' reach inside the item's edges: 5 % of its shorter side, and 50 units (0.05 inch) at least.
double HandleSize(const QRectF& bounds);

struct HandleHit {
    Qt::CursorShape cursor = Qt::ArrowCursor;
    /// Set when a handle's square or band holds the point; otherwise the active handle keeps its value.
    std::optional<Handle> handle;

    bool operator==(const HandleHit&) const = default;
};

/// The handle at `point` (item coordinates) of a region with `bounds`. Framed pictures, backgrounds, texts,
/// boundaries and template backgrounds have none.
HandleHit HandleAt(const QRectF& bounds, QPointF point, RegionFlags flags);

enum class Gesture { Move, TileSpacing, Resize, TileResize };

/// The gesture of a press at `point` (item coordinates): near the edge of a region that may be resized, a resize;
/// elsewhere a move. Shift makes a resize change the tiled size and a move the spacing of the copies, where the
/// region's copies may change.
Gesture GestureAtPress(const QRectF& bounds, QPointF point, RegionFlags flags, bool shift);

/// A move records the scene position for framed pictures, template backgrounds and outermost boundaries, and for
/// every other region (text among them) its page and page-relative position.
bool MoveRecordsScenePosition(RegionFlags flags, bool has_enclosing_boundary);

/// One handled move of a resize.
struct ResizeStep {
    /// The item's new size; none where only the tiled size changes.
    std::optional<QSizeF> size;
    /// How far the item's corner moves.
    QPointF moveBy;
    /// The new tiled size, inches, for a tile drag.
    std::optional<SizeIn> tiled;
};

/// `item` is the item's rectangle in the scene, `d` the pointer's travel since the last move, `tiled` the current
/// tiled size. The side handles keep the copies' proportions; none for a handle that resizes nothing.
std::optional<ResizeStep> ResizeByHandle(Handle handle, const QRectF& item, QPointF d, bool tile_drag,
                                         const SizeIn& tiled, const RegionPlacement& placement, bool size_locked);

/// A guide that caught the region, with the edges it caught (the snap kinds of the scene).
struct CaughtGuide {
    bool vertical = false;
    /// The guide's line: its band's position plus half its thickness.
    double line = 0;
    unsigned edges = 0;
};

/// The item position after the release puts the caught edges exactly on the guides' lines.
QPointF SnappedPosition(QPointF pos, const QSizeF& size, std::span<const CaughtGuide> guides);

/// After a tile drag the copy counts become whole with the cutter on or after a side handle's resize.
bool WholeCountsAfter(Gesture gesture, Handle handle, bool engage_cutter);
/// Half up, one at least.
double WholeCount(double count);

/// The undo step of a gesture.
enum class GestureCommand { Scale, TileGeometry, TileSpacing, Move };
GestureCommand CommandOf(Gesture gesture);
/// "Scale", "Tile Geometry", "Tile Spacing", "Move", translated.
QString CommandText(GestureCommand command);

/// What a Ctrl-click on a region finds.
struct CtrlClickState {
    bool selected = false;
    bool active = false;
    bool boundary = false;
    int selectedCount = 0;
    /// Another region is active, and whether it is a boundary.
    bool otherActive = false;
    bool otherActiveIsBoundary = false;
};

/// And what it does.
struct CtrlClickResult {
    /// The region's selection afterwards; none leaves it.
    std::optional<bool> select;
    bool selectOtherActive = false;
    bool deselectOtherActive = false;
    bool makeActive = false;
    /// The region leaves the selection while current: another selected region becomes current.
    bool makeAnotherCurrent = false;

    bool operator==(const CtrlClickResult&) const = default;
};

CtrlClickResult CtrlClick(const CtrlClickState& state);

} // namespace ov::app
