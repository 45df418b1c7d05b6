/*
 * Checks the arithmetic behind dragging a region: resizing in proportion, committing a resize or
 * move, and finding the picture pixel under a point, with the places of label and crop marks
 * besides. Drag rectangles are in thousandths of an inch, whereas a RegionShape's placement is in
 * inches. A commit leaves the shape it is given unchanged and returns a new one.
 */
#include "layout/records/region/region_decorations.h"
#include "layout/records/region/region_drag.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

// The tiled size is derived from the fields above it, so it is updated last. Two copies of 2
// inches with 0.5 between them make 4.5 inches.
RegionShape picture(double width, double height, double steps = 1, double spacing = 0)
{
    RegionShape shape;
    shape.placement.naturalWidth = width;
    shape.placement.naturalHeight = height;
    shape.placement.steps = steps;
    shape.placement.spacingX = spacing;
    update_tiled_size(shape);
    return shape;
}

TEST(RegionDrag, ProportionalResizeKeepsTheCopiesShapeAndTheOppositeEdge)
{
    // Two copies of 2 by 1 inches, half an inch apart, at (1, 1) inches.
    const RegionShape shape = picture(2, 1, 2, 0.5);
    const QRectF rect(1000, 1000, 4500, 1000);
    const RegionPlacement& p = shape.placement;
    struct Case {
        Handle handle;
        double dx, dy;
        QRectF expected;
    };
    // Spacing stays fixed while the copies scale. Right by 1000: 5500 - 500 leaves 2500 a copy,
    // hence 1250 high. Left by 1000: 3500 - 500 leaves 1500 a copy, 750 high, with the right edge
    // still at 5500. Right and bottom results start at (0, 0); left and top ones carry the moved
    // corner.
    const Case cases[] = {
        {Handle::Right, 1000, 0, {0, 0, 2 * 2500 + 500, 1250}},
        {Handle::Bottom, 0, 500, {0, 0, 3000 * 2 + 500, 1500}},
        {Handle::Left, 1000, 0, {1000 + 4500 - 3500, 1000, 3500, 750}},
        {Handle::Top, 0, -1000, {1000, 1000 + 1000 - 2000, 4000 * 2 + 500, 2000}},
        // So far that the copy would be narrower than 0.1 inch.
        {Handle::Left, 10000, 0, {1000 + 4500 - 700, 1000, 700, 50}},
        {Handle::TopLeft, 10, 10, rect},
    };
    for (const Case& c : cases) {
        const QRectF result = proportional_resize_rect(rect, c.handle, c.dx, c.dy, p, false);
        EXPECT_EQ(result, c.expected) << static_cast<int>(c.handle) << " by " << c.dx;
    }
    // With the last argument true the rectangle comes back as it was.
    EXPECT_EQ(proportional_resize_rect(rect, Handle::Right, 1000, 0, p, true), rect);
}

TEST(RegionDrag, AResizeByATopOrLeftHandleMovesTheCorner)
{
    const RegionShape shape = picture(2, 1);
    const auto bottom_right = commit_resize(shape, QRectF(0, 0, 4000, 3000), Handle::BottomRight, false);
    ASSERT_TRUE(bottom_right);
    EXPECT_DOUBLE_EQ(bottom_right->placement.scaleX, 2);
    EXPECT_DOUBLE_EQ(bottom_right->placement.scaleY, 3);
    EXPECT_EQ(bottom_right->placement.positionX, 0);
    // The corner becomes the position, -1000 being -1 inch, and 3000 over the natural 2000 gives
    // the scale of 1.5.
    const auto top_left = commit_resize(shape, QRectF(-1000, 500, 3000, 500), Handle::TopLeft, false);
    ASSERT_TRUE(top_left);
    EXPECT_DOUBLE_EQ(top_left->placement.positionX, -1);
    EXPECT_DOUBLE_EQ(top_left->placement.positionY, 0.5);
    EXPECT_DOUBLE_EQ(top_left->placement.scaleX, 1.5);
    // No handle means no resize, so the result is empty.
    EXPECT_FALSE(commit_resize(shape, QRectF(0, 0, 1, 1), Handle::None, false));

    // A tiling drag keeps the copy and changes their count.
    const auto tiles = commit_resize(picture(2, 1, 1, 0.5), QRectF(0, 0, 6000, 1000), Handle::Right, true);
    ASSERT_TRUE(tiles);
    // Two and a half copies of 2 inches plus two gaps of 0.5 fill the 6 inches.
    EXPECT_DOUBLE_EQ(tiles->placement.steps, 2.5);
    EXPECT_DOUBLE_EQ(tiles->placement.scaleX, 1);
}

TEST(RegionDrag, ABorderedRegionMovesWithItsBorder)
{
    RegionShape shape = picture(2, 1);
    shape.placement.positionX = 1.5;
    shape.border = RegionBorderGeometry{.positionX = 1, .positionY = 1, .naturalWidth = 3, .naturalHeight = 2};
    // The target is the border's corner; the picture keeps its 0.5 inch offset from it, so 4
    // becomes 4.5.
    const RegionShape moved = commit_move(shape, {4, 5});
    EXPECT_DOUBLE_EQ(moved.border->positionX, 4);
    EXPECT_DOUBLE_EQ(moved.placement.positionX, 4.5);
}

TEST(RegionDrag, MapsAPointToThePixelOfTheCroppedPicture)
{
    RegionShape shape = picture(4, 2);
    shape.placement.cropped = true;
    shape.placement.set_crop({0.5, 0, 0.5, 1});
    // The crop was set after `picture` had derived the sizes, so they must be derived again.
    update_tiled_size(shape);
    const PixelUnderPoint corner = map_to_image_pixel({-5, -5}, shape, {400, 200}, {});
    EXPECT_FALSE(corner.elsewhere);
    EXPECT_EQ(corner.image, QPoint(200, 0));
    // The crop shows columns 200 to 399. Points beyond the item are held to its first or last
    // visible pixel, here (399, 199).
    EXPECT_EQ(map_to_image_pixel({2000, 2000}, shape, {400, 200}, {}).image, QPoint(399, 199));

    shape.border = RegionBorderGeometry{.naturalWidth = 4, .naturalHeight = 4};
    shape.border->window = {0.25f, 0.25f, 0.5f, 0.5f, 0};
    const PixelUnderPoint framed =
        map_to_image_pixel({0.5 * shape.placement.itemWidth, 0}, shape, {400, 200}, {80, 80});
    EXPECT_TRUE(framed.elsewhere);
    EXPECT_FALSE(framed.inside);
    EXPECT_EQ(framed.border, QPoint(40, 0));
}

TEST(RegionDecorations, TheAnnotationStandsBelowTheLowerCropMarks)
{
    const QRectF item(1000, 2000, 3000, 1000);
    EXPECT_EQ(annotation_place(item, true, 250), QPointF(1000, 3250));
    EXPECT_EQ(annotation_place(item, false, 250), QPointF(1000, 3000));
    // In the order top, bottom, sides, as the expected places below show.
    const CropDistances d{100, 200, 50};
    const QSizeF mark(20, 30);
    EXPECT_EQ(crop_mark_place(0, item, mark, d), QPointF(4000 - 20 + 50, 2000 - 30 - 100));
    EXPECT_EQ(crop_mark_place(1, item, mark, d), QPointF(1000 - 20 - 50, 2000 - 30 - 100));
    EXPECT_EQ(crop_mark_place(2, item, mark, d), QPointF(1000 - 20 - 50, 3000 - 30 + 200));
    EXPECT_EQ(crop_mark_place(3, item, mark, d), QPointF(4000 - 20 + 50, 3000 - 30 + 200));
    // Corners run from 0 to 3; a higher number has no place.
    EXPECT_FALSE(crop_mark_place(4, item, mark, d));
}

} // namespace
} // namespace ov::app
