/*
 * Checks the geometry of printing a picture across pages, of tiling it and of turning it inside a
 * rectangle. Each page split cuts the picture into bands, and the later bands are shifted to make
 * room for what the page edge hides or prints twice. The expected rectangles are worked by hand
 * from round sizes in which ten target units make one source unit.
 */
#include "layout/model/painting/split_pieces.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

TEST(SplitPieces, OnePieceWithoutSplits)
{
    const QRectF target(0, 0, 1000, 3000);
    const QRectF source(0, 0, 100, 300);
    EXPECT_EQ(SplitPieces(target, source, {1000, 3000}, {}, {}),
              (std::vector<SplitPiece>{{target, target, target, source}}));
}

TEST(SplitPieces, ThePictureSkipsTheUnprintedBandAndRepeatsTheOverlap)
{
    // A page edge 2000 down: 500 units do not print, 100 are printed on both pages.
    const std::vector<PageSplit> rows{{.position = 2000, .gap = 500, .page = 0, .overlap = 100}};
    const auto pieces = SplitPieces(QRectF(0, 0, 1000, 3000), QRectF(0, 0, 100, 300), {1000, 3000}, rows, {});
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].band, QRectF(0, 0, 1000, 2000));
    EXPECT_EQ(pieces[0].covered, QRectF(0, 0, 1000, 2000));
    EXPECT_EQ(pieces[0].source, QRectF(0, 0, 100, 200));
    // The second band starts after the gap, at 2000 + 500, and is 1100 high: the 1000 units left
    // over plus the 100 repeated.
    EXPECT_EQ(pieces[1].band, QRectF(0, 2500, 1000, 1100));
    // The whole target moves down by gap plus overlap, 500 + 100. The band's top at 2500 then
    // shows picture position 2500 - 600 = 1900, which is 100 before the cut and gives source row
    // 190.
    EXPECT_EQ(pieces[1].target, QRectF(0, 600, 1000, 3000));
    EXPECT_EQ(pieces[1].covered, QRectF(0, 2500, 1000, 1100));
    EXPECT_EQ(pieces[1].source, QRectF(0, 190, 100, 110));
}

TEST(SplitPieces, RowsAndColumnsShiftEachOwnWayAndOverlapsAddUp)
{
    // The second position already includes the first split's shift of 200 + 50: the edge at 2200
    // cuts the picture at 2200 - 250 = 1950.
    const std::vector<PageSplit> columns{{.position = 1000, .gap = 200, .page = 0, .overlap = 50},
                                         {.position = 2200, .gap = 200, .page = 1, .overlap = 0}};
    const std::vector<PageSplit> rows{{.position = 500, .gap = 100, .page = 0}};
    const auto pieces = SplitPieces(QRectF(0, 0, 2500, 1000), QRectF(0, 0, 250, 100), {2500, 1000}, rows, columns);
    // Three column bands by two row bands, listed row by row: index 2 is the last column of the
    // first row and index 3 opens the second row.
    ASSERT_EQ(pieces.size(), 6u);
    // The third column band starts after both gaps and the first overlap.
    EXPECT_EQ(pieces[2].band.left(), 2400);
    // The shifts add up to 200 + 50 + 200 + 0 = 450, which also moves the picture's right edge
    // from 2500 to 2950.
    EXPECT_EQ(pieces[2].target.topLeft(), QPointF(450, 0));
    EXPECT_EQ(pieces[2].source.left(), (2400 - 450) / 10.0);
    EXPECT_EQ(pieces[2].covered.right(), 2950);
    // Second row: pushed down by its gap.
    EXPECT_EQ(pieces[3].target.topLeft(), QPointF(0, 100));
    // The second row's band starts at 500 + 100 = 600, so its source starts at (600 - 100) / 10 =
    // 50.
    EXPECT_EQ(pieces[3].source, QRectF(0, 50, 100, 50));
}

TEST(SplitPieces, CopiesOfEachTileMode)
{
    const QSizeF copy(100, 200);
    struct Case {
        const char* name;
        double steps;
        double repeats;
        int mode;
        std::vector<QRectF> copies;
    };
    // Fractional counts round up: 1.5 steps give two copies and 2.5 give three. Mode 1 lifts odd
    // columns by half a copy's height, 100, and adds a row to fill the space left below. Mode 2
    // moves odd rows left by half a copy's width, 50, and adds a column. With a single column or
    // row nothing shifts, so nothing is added.
    const Case cases[] = {
        {"tile, fractional", 1.5, 1, 0, {{0, 0, 100, 200}, {110, 0, 100, 200}}},
        {"slide, 2.5 x 1", 2.5, 1, 2, {{0, 0, 100, 200}, {110, 0, 100, 200}, {220, 0, 100, 200}}},
        {"half drop, 1 x 1.2", 1, 1.2, 1, {{0, 0, 100, 200}, {0, 220, 100, 200}}},
        {"half drop lifts odd columns",
         2,
         1,
         1,
         {{0, 0, 100, 200}, {110, -100, 100, 200}, {0, 220, 100, 200}, {110, 120, 100, 200}}},
        {"slide moves odd rows",
         1,
         2,
         2,
         {{0, 0, 100, 200}, {110, 0, 100, 200}, {-50, 220, 100, 200}, {60, 220, 100, 200}}},
    };
    // The last two arguments are the spaces between copies, so copies repeat every 100 + 10 across
    // and 200 + 20 down.
    for (const Case& c : cases)
        EXPECT_EQ(CopyRects(c.steps, c.repeats, c.mode, copy, 10, 20), c.copies) << c.name;
}

} // namespace
} // namespace ov::app

namespace ov::app {
namespace {

// Rounds to millionths, so that the residue of a rotation does not spoil the comparison with an
// exact corner.
QPointF Rounded(QPointF p)
{
    return {std::round(p.x() * 1e6) / 1e6, std::round(p.y() * 1e6) / 1e6};
}

TEST(SplitPieces, ATurnedPictureFillsItsTargetWithItsCornersTurned)
{
    const QRectF target(100, 200, 400, 300);
    // Where the picture's own top-left corner lands: each counter-clockwise quarter turn takes it one corner
    // further round, counter-clockwise.
    const QPointF corners[] = {target.topLeft(), target.bottomLeft(), target.bottomRight(), target.topRight()};
    for (int q = 0; q < 4; ++q) {
        const TurnedDrawing drawing = TurnedInto(target, q);
        // The bounding rectangle is the same for a picture turned the wrong way round; only the
        // corner check below tells the four turns apart.
        EXPECT_EQ(drawing.transform.mapRect(drawing.render), target) << q;
        EXPECT_EQ(Rounded(drawing.transform.map(drawing.render.topLeft())), corners[q]) << q;
    }
    // Five quarter turns are one full turn and one quarter, so the count must wrap at four.
    EXPECT_EQ(TurnedInto(target, 5).render, TurnedInto(target, 1).render);
}

} // namespace
} // namespace ov::app
