/*
 * Computes the geometry for drawing a picture in pieces across splits, turned by quarter turns, or
 * repeated as tiles. SplitPieces cuts each axis into bands with BandsOf, shifts the target by what
 * SplitShift sums up before each band, and maps the part that shows there back to the source.
 * TurnedInto and CopyRects stand on their own. The functions keep no state between calls.
 */
#include "layout/model/painting/split_pieces.h"

#include <cmath>

namespace ov::app {
namespace {

struct Band {
    double from = 0;
    double to = 0;
    double shift = 0;
};

// Splits must come in ascending order, with positions on the lengthened axis. A split at 400 with
// gap 50 and overlap 20 on a length of 1070 gives the bands 0 to 400 unshifted and 450 to 1070
// shifted by 70, so the second starts again 20 before the cut.
std::vector<Band> BandsOf(std::span<const PageSplit> splits, double length)
{
    std::vector<Band> bands;
    double from = 0;
    for (std::size_t k = 0; k <= splits.size(); ++k) {
        const double to = k < splits.size() ? splits[k].position : length;
        bands.push_back({from, to, SplitShift(splits, k)});
        if (k < splits.size())
            from = splits[k].position + splits[k].gap;
    }
    return bands;
}

constexpr int kHalfDrop = 1;
constexpr int kSlide = 2;

} // namespace

double SplitShift(std::span<const PageSplit> splits, std::size_t count)
{
    double shift = 0;
    for (std::size_t k = 0; k < count && k < splits.size(); ++k)
        shift += splits[k].gap + splits[k].overlap;
    return shift;
}

std::vector<SplitPiece> SplitPieces(const QRectF& target, const QRectF& source, const QSizeF& item,
                                    std::span<const PageSplit> row_splits, std::span<const PageSplit> column_splits)
{
    if (row_splits.empty() && column_splits.empty())
        return {{target, target, target, source}};
    const double item_width = item.width() + SplitShift(column_splits, column_splits.size());
    const double item_height = item.height() + SplitShift(row_splits, row_splits.size());
    const double sx = target.width() != 0 ? source.width() / target.width() : 0;
    const double sy = target.height() != 0 ? source.height() / target.height() : 0;
    std::vector<SplitPiece> pieces;
    for (const Band& row : BandsOf(row_splits, item_height)) {
        for (const Band& column : BandsOf(column_splits, item_width)) {
            const QRectF band(QPointF(column.from, row.from), QPointF(column.to, row.to));
            const QRectF shifted = target.translated(column.shift, row.shift);
            const QRectF covered = shifted.intersected(band);
            if (covered.isEmpty())
                continue;
            // With a target 1000 wide at 0, a source 2000 wide and a band from 450 shifted by 70,
            // the offset of 380 maps to 760 in the source.
            const QRectF part(source.x() + (covered.x() - shifted.x()) * sx,
                              source.y() + (covered.y() - shifted.y()) * sy, covered.width() * sx,
                              covered.height() * sy);
            pieces.push_back({band, shifted, covered, part});
        }
    }
    return pieces;
}

TurnedDrawing TurnedInto(const QRectF& t, int quarter_turns)
{
    // The second modulo brings negative turns into range: -1 becomes 3.
    const int q = ((quarter_turns % 4) + 4) % 4;
    TurnedDrawing drawing;
    drawing.render = q % 2 == 1 ? QRectF(0, 0, t.height(), t.width()) : QRectF(0, 0, t.width(), t.height());
    switch (q) {
    case 0:
        drawing.transform.translate(t.x(), t.y());
        break;
    case 1:
        // QTransform applies the later call to points first, so the translation takes effect
        // before the rotation; here the drawing's origin lands on the target's bottom-left corner.
        drawing.transform.rotate(-90);
        drawing.transform.translate(-t.y() - t.height(), t.x());
        break;
    case 2:
        drawing.transform.rotate(-180);
        drawing.transform.translate(-t.x() - t.width(), -t.y() - t.height());
        break;
    default:
        drawing.transform.rotate(-270);
        drawing.transform.translate(t.y(), -t.x() - t.width());
        break;
    }
    return drawing;
}

std::vector<QRectF> CopyRects(double steps, double repeats, int tile_mode, const QSizeF& copy, double spacing_x,
                              double spacing_y)
{
    const auto count = [](double copies) { return copies > 0 ? static_cast<int>(std::ceil(copies)) : 0; };
    // Odd rows move left by half a copy, so half a step is added to cover the right end: 3 steps
    // give 4 columns.
    const int columns = count(tile_mode == kSlide ? steps + 0.5 : steps);
    const int rows = count(tile_mode == kHalfDrop ? repeats + 0.5 : repeats);
    std::vector<QRectF> copies;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            QRectF rect(c * (copy.width() + spacing_x), r * (copy.height() + spacing_y), copy.width(), copy.height());
            if (tile_mode == kHalfDrop && c % 2 == 1)
                rect.translate(0, -copy.height() / 2);
            if (tile_mode == kSlide && r % 2 == 1)
                rect.translate(-copy.width() / 2, 0);
            copies.push_back(rect);
        }
    }
    return copies;
}

} // namespace ov::app
