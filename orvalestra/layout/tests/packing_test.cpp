#include "layout/model/packing/packing.h"

#include <gtest/gtest.h>

#include <random>

#include <vector>

namespace ov::app {
namespace {

using packing::FreeList;
using packing::FreeRect;

const QRectF kPage(1000, 2000, 8000, 10000);

TEST(Packing, AnEmptyPagePlacesAtItsCorner)
{
    QPointF out;
    EXPECT_EQ(FindFreePlace(kPage, {}, QRectF(0, 0, 3000, 2000), out, true, {}), PlaceResult::Placed);
    EXPECT_EQ(out, kPage.topLeft());
}

TEST(Packing, NeighboursEndOneGutterApartInReadingOrder)
{
    const std::vector<QRectF> taken{QRectF(1000, 2000, 3000, 2000)};
    QPointF out;
    EXPECT_EQ(FindFreePlace(kPage, taken, QRectF(0, 0, 3000, 2000), out, true, {}), PlaceResult::Placed);
    EXPECT_EQ(out, QPointF(4250, 2000));
    // Too wide for the rest of the row: below, one gutter down.
    EXPECT_EQ(FindFreePlace(kPage, taken, QRectF(0, 0, 5000, 2000), out, true, {}), PlaceResult::Placed);
    EXPECT_EQ(out, QPointF(1000, 4250));
}

TEST(Packing, TooLargeHasTwentyUnitsOfSlackForTheFreeSearchOnly)
{
    const QRectF area(0, 0, 8000, 10000);
    struct Case {
        double width;
        bool exceeds;
        PlaceResult strict;
    };
    const Case cases[] = {
        {8000, false, PlaceResult::Placed},
        {8020.9, false, PlaceResult::TooLarge},
        {8021, true, PlaceResult::TooLarge},
    };
    for (const Case& c : cases) {
        const QRectF item(0, 0, c.width, 100);
        EXPECT_EQ(ImageExceedsPage(area, item), c.exceeds) << c.width;
        QPointF out(-1, -1);
        EXPECT_EQ(FindFreePlace(area, {}, item, out, true, {}), c.exceeds ? PlaceResult::TooLarge : PlaceResult::Placed)
            << c.width;
        QPointF strict_out;
        EXPECT_EQ(FindFreePlaceStrict(area, {}, item, strict_out, {}), c.strict) << c.width;
    }
    QPointF untouched(-1, -1);
    FindFreePlace(area, {}, QRectF(0, 0, 9000, 100), untouched, true, {});
    EXPECT_EQ(untouched, QPointF(-1, -1));
}

TEST(Packing, AFullPage)
{
    // Nine cells one gutter apart leave no room for a tenth.
    const QRectF area(0, 0, 4000, 4000);
    std::vector<QRectF> full;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            full.emplace_back(column * 1250, row * 1250, 1000, 1000);
    const PackingSettings flowing{.autoFlow = true};
    const PackingSettings staying{.autoFlow = false};
    QPointF out;
    EXPECT_EQ(FindFreePlace(area, full, QRectF(0, 0, 1000, 1000), out, true, {}), PlaceResult::NoRoom);
    EXPECT_EQ(FindFreePlace(area, full, QRectF(0, 0, 1000, 1000), out, false, {}), PlaceResult::Placed);
    EXPECT_EQ(out, QPointF(125, 125));
    EXPECT_EQ(FindFreePlaceStrict(area, full, QRectF(0, 0, 1000, 1000), out, flowing), PlaceResult::NoRoom);
    EXPECT_EQ(FindFreePlaceStrict(area, full, QRectF(0, 0, 1000, 1000), out, staying), PlaceResult::Placed);
    EXPECT_EQ(out, QPointF(0, 0));
}

TEST(Packing, AnItemMayOverhangAFreeRectangleByTheFitTolerance)
{
    // 14.4 units at 720 dpi; the page's free rectangle reaches 60 beyond the area, so use a page-wide neighbour
    // below to bound the room: the slot above it is exactly 2000 high with gutters.
    const QRectF area(0, 0, 8000, 10000);
    const std::vector<QRectF> below{QRectF(0, 2250, 8000, 1000)};
    for (const auto& [height, placed_at_top] : {std::pair{2000.0, true}, {2014.0, true}, {2015.0, false}}) {
        QPointF out;
        ASSERT_EQ(FindFreePlace(area, below, QRectF(0, 0, 1000, height), out, true, {}), PlaceResult::Placed);
        EXPECT_EQ(out.y() == 0, placed_at_top) << height;
    }
}

TEST(Packing, FreeListKeepsOrderAndDropsEqualRectangles)
{
    FreeList list;
    packing::InsertFreeRect(list, {10, 5, 20, 10});
    packing::InsertFreeRect(list, {0, 5, 20, 10});
    packing::InsertFreeRect(list, {0, 0, 5, 5});
    packing::InsertFreeRect(list, {0, 5, 20, 10});
    EXPECT_EQ(list, (FreeList{{0, 0, 5, 5}, {0, 5, 20, 10}, {10, 5, 20, 10}}));

    // Touching along an edge or a corner leaves a rectangle whole.
    FreeList touching{{0, 0, 10, 10}};
    packing::SplitFreeRects(touching, {10, 0, 20, 10});
    packing::SplitFreeRects(touching, {10, 10, 20, 20});
    EXPECT_EQ(touching, (FreeList{{0, 0, 10, 10}}));

    FreeList cut{{0, 0, 10, 10}};
    packing::SplitFreeRects(cut, {4, 4, 6, 6});
    EXPECT_EQ(cut, (FreeList{{0, 0, 4, 10}, {0, 0, 10, 4}, {6, 0, 10, 10}, {0, 6, 10, 10}}));
}

TEST(Packing, CuttingAllAtOnceGivesTheListOfOneCutAfterTheOther)
{
    // Whole units and edges a little apart, where equal rectangles are identical ones, and edges a hair apart, where
    // they are only fuzzily equal and the list is cut as it is.
    std::mt19937 random(40);
    for (const double hair : {0.0, 1e-7, 1e-13}) {
        for (int run = 0; run < 300; ++run) {
            std::uniform_int_distribution<int> at(-10, 150), side(1, 70), count(1, 12);
            const FreeRect whole{-5, -5, 160, 210};
            std::vector<FreeRect> occupied;
            for (int i = count(random); i > 0; --i) {
                const double x = at(random) + (i % 2 ? hair * 100 : 0), y = at(random);
                occupied.push_back({x, y, x + side(random), y + side(random) + (i % 3 ? 0 : hair * 200)});
            }
            FreeList one_by_one{whole};
            for (const FreeRect& p : occupied)
                packing::SplitFreeRects(one_by_one, p);
            ASSERT_EQ(packing::SplitAll(whole, occupied), one_by_one) << hair << " run " << run;
        }
    }
}

TEST(Packing, ARectangleWithinAnotherStaysAndMayComeFirstInItsRow)
{
    // The rows chain here (tops 50 and 52 one row, 52 and 55 another), so that which rectangles there are decides
    // the order: with the contained ones kept, the place at (42, 50) comes before the one at (32, 52).
    const QRectF area(0, 0, 100, 200);
    const std::vector<QRectF> taken{{76, 5, 13, 44}, {-2, 122, 34, 22}, {34, 11, 8, 41}, {58, 39, 45, 11}};
    const PackingSettings settings{.gutterLeftRight = 0, .gutterTopBottom = 0, .printerDpi = 50};
    QPointF out;
    ASSERT_EQ(FindFreePlace(area, taken, QRectF(0, 0, 78, 76), out, true, settings), PlaceResult::Placed);
    EXPECT_EQ(out, QPointF(42, 50));
}

TEST(Packing, RowsAreTwoUnitsTall)
{
    FreeList same_row{{50, 0, 100, 10}, {0, 2.9, 100, 10}};
    packing::SortFreeRects(same_row);
    EXPECT_EQ(same_row.front().left, 0);
    FreeList two_rows{{50, 0, 100, 10}, {0, 3, 100, 10}};
    packing::SortFreeRects(two_rows);
    EXPECT_EQ(two_rows.front().left, 50);
}

TEST(Packing, TheStrictSearchFillsCellsAndIgnoresLargerRegions)
{
    const QRectF area(0, 0, 8000, 10000);
    const QRectF cell(0, 0, 3000, 2000);
    QPointF out;
    // A narrow region stands centred in a whole cell, which reaches from -1000 to 2000 here: the next cell starts
    // one gutter after that.
    const std::vector<QRectF> small{QRectF(0, 0, 1000, 2000)};
    EXPECT_EQ(FindFreePlaceStrict(area, small, cell, out, {}), PlaceResult::Placed);
    EXPECT_EQ(out, QPointF(2250, 0));
    const std::vector<QRectF> large{QRectF(0, 0, 4000, 2000)};
    EXPECT_EQ(FindFreePlaceStrict(area, large, cell, out, {}), PlaceResult::Placed);
    EXPECT_EQ(out, QPointF(0, 0));
}

TEST(Packing, RoundsHalfAwayFromZeroOnEachValue)
{
    EXPECT_EQ(RoundedRect(QRectF(0.5, -0.5, 10.5, 2.4)), QRectF(1, -1, 11, 2));
}

} // namespace
} // namespace ov::app

namespace ov::app {
namespace {

TEST(PackingOnPages, TheFirstPageWithRoomFromTheFirstPageOn)
{
    const std::vector<PackingPage> pages{
        {0, QRectF(0, 0, 8000, 10000), {}},
        {1, QRectF(9000, 0, 8000, 10000), {QRectF(9000, 0, 8000, 10000)}},
        {2, QRectF(18000, 0, 8000, 10000), {}},
    };
    int added = 0;
    const auto add = [&]() -> std::optional<PackingPage> {
        ++added;
        return PackingPage{3 + added, QRectF(27000, 0, 8000, 10000), {}};
    };
    EXPECT_EQ(FindFreePlaceOnPages({2, 3}, 0, pages, add, {}), QPointF(0, 0));
    EXPECT_EQ(FindFreePlaceOnPages({2, 3}, 1, pages, add, {}), QPointF(18, 0));
    EXPECT_EQ(added, 0);
    // A full last page: a page is added and takes the picture.
    EXPECT_EQ(FindFreePlaceOnPages({2, 3}, 1, std::span(pages).first(2), add, {}), QPointF(27, 0));
    EXPECT_EQ(added, 1);
    // Larger than a page: no page is added.
    EXPECT_EQ(FindFreePlaceOnPages({20, 3}, 0, pages, add, {}), std::nullopt);
    EXPECT_EQ(added, 1);
}

} // namespace
} // namespace ov::app
