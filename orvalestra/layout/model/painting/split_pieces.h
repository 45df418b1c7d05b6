// A region that crosses page edges is drawn in pieces, so that the canvas shows what each page prints: the part of
// the picture after a split is pushed past the band that does not print, and the overlap before the split shows
// again at the start of the next band. These are the pieces and the step-and-repeat copies that are drawn in them.
#pragma once

#include "layout/records/region/region_pages.h"

#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include <span>
#include <vector>

namespace ov::app {

/// One piece, item coordinates. Drawing the whole picture into `target` under a clip to `band` draws the piece; a
/// turned or vector picture is drawn so, from the turned picture. `covered` is the part of the band the picture
/// covers, and `source` the part of the picture's source rectangle that shows there.
struct SplitPiece {
    QRectF band;
    QRectF target;
    QRectF covered;
    QRectF source;

    bool operator==(const SplitPiece&) const = default;
};

/// The pieces of a picture drawn into `target` from `source` on a region of `item` size (its rectangle without the
/// split bands). Without splits, one piece without a clip of its own: the band is the target. Bands that the picture
/// does not reach give no piece.
std::vector<SplitPiece> SplitPieces(const QRectF& target, const QRectF& source, const QSizeF& item,
                                    std::span<const PageSplit> row_splits, std::span<const PageSplit> column_splits);

/// How a picture turned by `quarter_turns` counter-clockwise quarter turns is drawn into `target`: render it upright
/// into `render` under `transform`. Whole or in pieces, the turned picture is drawn so, each piece under its clip.
struct TurnedDrawing {
    QTransform transform;
    QRectF render;
};
TurnedDrawing TurnedInto(const QRectF& target, int quarter_turns);

/// How far the picture is pushed in the band after `count` splits: the gaps and overlaps of the splits before it.
double SplitShift(std::span<const PageSplit> splits, std::size_t count);

/// The rectangles of a region's copies, row by row, in item coordinates. "Half drop" (mode 1) lifts every odd
/// column by half a copy and draws a row more; "Slide" (mode 2) moves every odd row left by half a copy and draws a
/// column more. Sizes and spacing in scene units.
std::vector<QRectF> CopyRects(double steps, double repeats, int tile_mode, const QSizeF& copy, double spacing_x,
                              double spacing_y);

} // namespace ov::app
