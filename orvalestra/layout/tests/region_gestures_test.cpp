/*
 * Checks the decisions behind a mouse gesture as free functions over rectangles, points and flags,
 * without a scene or events. They follow the course of a drag: the press finds a handle and a
 * gesture, the movement gives a new size and an offset, and the release applies guides, whole copy
 * counts and the command's name. Ctrl-clicks are a separate decision from a state to a result.
 * Rectangles and offsets are in scene units, tiled sizes in inches.
 */
#include "layout/model/interaction/region_gestures.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

RegionFlags Flags(std::initializer_list<RegionFlag> kinds)
{
    RegionFlags flags;
    for (RegionFlag f : kinds)
        flags.set(f);
    return flags;
}

TEST(RegionGestures, HandlesAndTheirCursors)
{
    const QRectF b(0, 0, 2000, 1000); // handles 50 deep
    struct Case {
        QPointF point;
        HandleHit hit;
    };
    // The point 10, 10 lies in both the left and the top band, and the corner wins over either
    // side. Points in the middle or outside the rectangle give the arrow and no handle.
    const Case cases[] = {
        {{10, 10}, {Qt::SizeFDiagCursor, Handle::TopLeft}},
        {{1990, 10}, {Qt::SizeBDiagCursor, Handle::TopRight}},
        {{1990, 990}, {Qt::SizeFDiagCursor, Handle::BottomRight}},
        {{10, 990}, {Qt::SizeBDiagCursor, Handle::BottomLeft}},
        {{1980, 500}, {Qt::SizeHorCursor, Handle::Right}},
        {{1000, 980}, {Qt::SizeVerCursor, Handle::Bottom}},
        {{20, 500}, {Qt::SizeHorCursor, Handle::Left}},
        {{1000, 20}, {Qt::SizeVerCursor, Handle::Top}},
        {{1000, 500}, {Qt::ArrowCursor, std::nullopt}},
        {{3000, 500}, {Qt::ArrowCursor, std::nullopt}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HandleAt(b, c.point, RegionFlags{}), c.hit) << c.point.x() << "," << c.point.y();
    EXPECT_EQ(HandleAt(QRectF(0, 0, 200, 200), {10, 10}, RegionFlags{}).handle, Handle::TopLeft);
    EXPECT_EQ(HandleAt(b, {10, 10}, Flags({RegionFlag::Text})), HandleHit{});
    EXPECT_EQ(HandleAt(b, {10, 10}, Flags({RegionFlag::Background})), HandleHit{});
}

TEST(RegionGestures, TheResizeBandAndWhatAPressStarts)
{
    // The band is a twentieth of the shorter side, 3000 / 20 = 150, but at least 50: a side of 100
    // would otherwise give only 5.
    EXPECT_EQ(HandleSize(QRectF(0, 0, 4000, 3000)), 150);
    EXPECT_EQ(HandleSize(QRectF(0, 0, 200, 100)), 50);
    const QRectF b(0, 0, 4000, 3000);
    const RegionFlags image;
    EXPECT_EQ(GestureAtPress(b, {100, 1500}, image, false), Gesture::Resize);
    EXPECT_EQ(GestureAtPress(b, {100, 1500}, image, true), Gesture::TileResize);
    EXPECT_EQ(GestureAtPress(b, {2000, 1500}, image, false), Gesture::Move);
    EXPECT_EQ(GestureAtPress(b, {2000, 1500}, image, true), Gesture::TileSpacing);
    // The flags can override the band: text moves even when pressed at its edge, and a boundary
    // moves even when the last argument asks for tiling. A separation plane is not resized at its
    // edge but can still have its spacing changed.
    EXPECT_EQ(GestureAtPress(b, {100, 1500}, Flags({RegionFlag::Text}), false), Gesture::Move);
    EXPECT_EQ(GestureAtPress(b, {2000, 1500}, Flags({RegionFlag::Boundary}), true), Gesture::Move);
    EXPECT_EQ(GestureAtPress(b, {100, 1500}, Flags({RegionFlag::SeparationPlane}), true), Gesture::TileSpacing);

    EXPECT_TRUE(MoveRecordsScenePosition(Flags({RegionFlag::TemplateBackground}), false));
    EXPECT_TRUE(MoveRecordsScenePosition(Flags({RegionFlag::Boundary}), false));
    EXPECT_FALSE(MoveRecordsScenePosition(Flags({RegionFlag::Boundary}), true));
    EXPECT_FALSE(MoveRecordsScenePosition(Flags({RegionFlag::Text}), false));
}

TEST(RegionGestures, CornerHandlesStopAtTheSmallestSize)
{
    const QRectF item(1000, 1000, 2000, 1000);
    const RegionPlacement p;
    struct Case {
        Handle handle;
        QPointF d;
        QSizeF size;
        QPointF moveBy;
    };
    const Case cases[] = {
        {Handle::BottomRight, {-5000, -5000}, {36, 36}, {0, 0}},
        {Handle::BottomRight, {100, 50}, {2100, 1050}, {0, 0}},
        {Handle::TopLeft, {5000, 5000}, {36, 36}, {1964, 964}},
        {Handle::TopRight, {-5000, 100}, {36, 900}, {0, 100}},
        {Handle::BottomLeft, {-100, 5000}, {2100, 6000}, {-100, 0}},
    };
    // Corners change width and height independently, each stopping at 36 units. When the left or
    // top edge moves, moveBy keeps the opposite edge in place after the limit is applied: the
    // top-left case shrinks 2000 to 36, so it shifts by 1964 and not by the 5000 dragged.
    for (const Case& c : cases) {
        const auto step = ResizeByHandle(c.handle, item, c.d, false, {}, p, false);
        ASSERT_TRUE(step);
        EXPECT_EQ(step->size, c.size) << static_cast<int>(c.handle);
        EXPECT_EQ(step->moveBy, c.moveBy) << static_cast<int>(c.handle);
        EXPECT_FALSE(step->tiled);
    }
    EXPECT_FALSE(ResizeByHandle(Handle::None, item, {1, 1}, false, {}, p, false));
}

// A side handle sets one dimension and the other follows: 2000 to 3000 is a factor of 1.5, so the
// height becomes 1500. Dragging the left edge also shifts the region, so that the right edge stays
// put.
TEST(RegionGestures, SideHandlesKeepTheProportions)
{
    RegionPlacement p;
    const QRectF item(1000, 1000, 2000, 1000);
    const auto right = ResizeByHandle(Handle::Right, item, {1000, 0}, false, {}, p, false);
    EXPECT_EQ(right->size, QSizeF(3000, 1500));
    EXPECT_EQ(right->moveBy, QPointF(0, 0));
    const auto left = ResizeByHandle(Handle::Left, item, {1000, 0}, false, {}, p, false);
    EXPECT_EQ(left->size, QSizeF(1000, 500));
    EXPECT_EQ(left->moveBy, QPointF(1000, 0));
}

TEST(RegionGestures, ATileDragChangesTheTiledSize)
{
    const QRectF item(0, 0, 2000, 1000);
    const SizeIn tiled{2, 1};
    const RegionPlacement p;
    // A tile drag leaves size empty and fills tiled instead. 500 units add 0.5 inch to the 2, and
    // the height follows by 2.5 / 2 to 1.25; with a corner handle, below, the two stay
    // independent.
    const auto right = ResizeByHandle(Handle::Right, item, {500, 0}, true, tiled, p, false);
    EXPECT_FALSE(right->size);
    EXPECT_DOUBLE_EQ(right->tiled->width, 2.5);
    EXPECT_DOUBLE_EQ(right->tiled->height, 1.25);
    const auto top = ResizeByHandle(Handle::Top, item, {0, -500}, true, tiled, p, false);
    EXPECT_DOUBLE_EQ(top->tiled->width, 3);
    EXPECT_DOUBLE_EQ(top->tiled->height, 1.5);
    EXPECT_EQ(top->moveBy, QPointF(0, -500));
    const auto corner = ResizeByHandle(Handle::TopLeft, item, {100, 200}, true, tiled, p, false);
    EXPECT_DOUBLE_EQ(corner->tiled->width, 1.9);
    EXPECT_DOUBLE_EQ(corner->tiled->height, 0.8);
    EXPECT_EQ(corner->moveBy, QPointF(100, 200));
}

TEST(RegionGestures, ReleaseOnTheGuidesAndWholeCounts)
{
    const std::vector<CaughtGuide> guides{{true, 5000, 0x4}, {false, 300, 0x10}};
    // Mask 0x4 puts the right edge on the line: 5000 - 800 = 4200. The y stays at 100, where the
    // middle of the 400-high region already lies on the line at 300.
    EXPECT_EQ(SnappedPosition({4000, 100}, {800, 400}, guides), QPointF(4200, 100));
    const std::vector<CaughtGuide> left{{true, 5000, 0x1 | 0x4}};
    // When one guide has caught both edges, the left one wins and x becomes the line's own
    // position.
    EXPECT_EQ(SnappedPosition({4000, 100}, {800, 400}, left), QPointF(5000, 100));

    // Dragging a side in a tile resize ends on whole copies in any case, while a corner or a
    // spacing drag does so only when the last argument is true. A plain resize does not round the
    // counts, even with it set.
    EXPECT_TRUE(WholeCountsAfter(Gesture::TileResize, Handle::Right, false));
    EXPECT_FALSE(WholeCountsAfter(Gesture::TileResize, Handle::BottomRight, false));
    EXPECT_TRUE(WholeCountsAfter(Gesture::TileResize, Handle::BottomRight, true));
    EXPECT_FALSE(WholeCountsAfter(Gesture::TileSpacing, Handle::None, false));
    EXPECT_TRUE(WholeCountsAfter(Gesture::TileSpacing, Handle::None, true));
    EXPECT_FALSE(WholeCountsAfter(Gesture::TileSpacing, Handle::Right, false));
    EXPECT_FALSE(WholeCountsAfter(Gesture::Resize, Handle::Right, true));
    EXPECT_EQ(WholeCount(2.4), 2);
    EXPECT_EQ(WholeCount(2.5), 3);
    // The count does not drop below one copy, so 0.3 gives 1 and not 0.
    EXPECT_EQ(WholeCount(0.3), 1);

    EXPECT_EQ(CommandText(CommandOf(Gesture::Resize)), "Scale");
    EXPECT_EQ(CommandText(CommandOf(Gesture::TileResize)), "Tile Geometry");
    EXPECT_EQ(CommandText(CommandOf(Gesture::TileSpacing)), "Tile Spacing");
    EXPECT_EQ(CommandText(CommandOf(Gesture::Move)), "Move");
}

TEST(RegionGestures, CtrlClicks)
{
    struct Case {
        const char* name;
        CtrlClickState state;
        CtrlClickResult result;
    };
    // The fields left out keep their defaults. The rows with a selectedCount of 1 and of 3 show
    // that a Ctrl-click takes a selected region out only while others remain. An active boundary
    // is not brought into the selection, and when the current region leaves, another must take
    // over.
    const Case cases[] = {
        {"first pick brings the active one along", {.otherActive = true}, {.select = true, .selectOtherActive = true}},
        {"first pick, active boundary stays out",
         {.otherActive = true, .otherActiveIsBoundary = true},
         {.select = true}},
        {"a boundary is never selected", {.boundary = true}, {.select = false}},
        {"the one selected stays", {.selected = true, .selectedCount = 1}, {}},
        {"another joins", {.selectedCount = 1}, {.select = true}},
        {"joining past an active boundary makes it current",
         {.selectedCount = 1, .otherActive = true, .otherActiveIsBoundary = true},
         {.select = true, .deselectOtherActive = true, .makeActive = true}},
        {"the current leaves",
         {.selected = true, .active = true, .selectedCount = 3},
         {.select = false, .makeAnotherCurrent = true}},
        {"one leaves", {.selected = true, .selectedCount = 3}, {.select = false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CtrlClick(c.state), c.result) << c.name;
}

} // namespace
} // namespace ov::app
