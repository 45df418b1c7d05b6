/*
 * Checks the geometry of the crop frame in whole pixels: finding the handle under the pointer,
 * fitting the preview, moving, resizing and zooming the frame, and converting between frames and
 * fractions of the picture. The functions under test take a frame and return a new one, so the
 * tests share nothing but a constant frame. A frame's right and bottom are its last pixels, x +
 * width - 1 and y + height - 1, and most expected values rest on that.
 */
#include "contours/core/smart_crop.h"

#include <gmock/gmock.h>

namespace ov::app {
namespace {

const CropFrame kFrame{100, 50, 201, 101}; // right 300, bottom 150

// A handle takes in points up to 5 pixels away on each axis: (95, 45) hits the top left corner at
// (100, 50), and x 94 misses it. Edge handles sit at the middle of their edges, such as (100, 100)
// on the left. Corners answer only when the free flag is set. With the control flag a point inside
// the frame moves it, but a handle under the pointer still goes first.
TEST(SmartCrop, HandlesAreFoundAroundTheFrame)
{
    const struct {
        int x, y;
        bool free, control;
        CropHit expected;
    } cases[] = {
        {95, 45, true, false, {CropHandle::TopLeft, CropCursor::SizeFDiag}},
        {95, 45, false, false, {}},
        {94, 50, true, false, {}},
        {105, 100, false, false, {CropHandle::Left, CropCursor::SizeHor}},
        {100, 150, true, false, {CropHandle::BottomLeft, CropCursor::SizeBDiag}},
        {200, 155, false, false, {CropHandle::Bottom, CropCursor::SizeVer}},
        {305, 155, true, false, {CropHandle::BottomRight, CropCursor::SizeFDiag}},
        {300, 100, false, false, {CropHandle::Right, CropCursor::SizeHor}},
        {300, 50, true, false, {CropHandle::TopRight, CropCursor::SizeBDiag}},
        {200, 46, false, true, {CropHandle::Top, CropCursor::SizeVer}},
        {150, 120, false, true, {CropHandle::None, CropCursor::SizeAll}},
        {150, 120, false, false, {}},
        {20, 20, true, true, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HitTestFrame(kFrame, c.x, c.y, c.free, c.control), c.expected) << c.x << ", " << c.y;
}

TEST(SmartCrop, PreviewsHalveUntilTheyFitTheScreen)
{
    // The limit is 90 % of the screen, here 1728 by 972. 2000 by 1500 is still too large, so the
    // scale halves twice to 0.25; 1700 by 900 fits as it is.
    EXPECT_EQ(FitToScreen(4000, 3000, 1920, 1080), (DisplayFit{0.25f, 1000, 750}));
    EXPECT_EQ(FitToScreen(1700, 900, 1920, 1080), (DisplayFit{1, 1700, 900}));
}

TEST(SmartCrop, APanelThatLeavesLessRoomHalvesThePreviewFurther)
{
    // 1080 high less a panel of 100: 900 rows fit 90 % of the screen but not the room.
    EXPECT_EQ(FitInRoom(FitToScreen(1700, 900, 1920, 1080), 1920, 980), (DisplayFit{1, 1700, 900}));
    // The room is used in full, with no 90 % margin, but 900 rows exceed 880 and the scale halves
    // once more.
    EXPECT_EQ(FitInRoom(FitToScreen(1700, 900, 1920, 1080), 1920, 880), (DisplayFit{0.5f, 850, 450}));
    EXPECT_EQ(FitInRoom(FitToScreen(4000, 3000, 1920, 1080), 1920, 700), (DisplayFit{0.125f, 500, 375}));
}

TEST(SmartCrop, MovesStayInsideTheWindowOutsideBorderMode)
{
    EXPECT_EQ(MoveFrame(kFrame, -500, 20, 400, 300, false), (CropFrame{0, 70, 201, 101}));
    // The largest origin that keeps the frame inside is 400 - 201 = 199 across and 300 - 101 = 199
    // down.
    EXPECT_EQ(MoveFrame(kFrame, 500, 500, 400, 300, false), (CropFrame{199, 199, 201, 101}));
    EXPECT_EQ(MoveFrame(kFrame, -500, 20, 400, 300, true), (CropFrame{-400, 70, 201, 101}));
    // A frame wider than the window has no position that fits, so x is held at 0 while y still
    // moves.
    EXPECT_EQ(MoveFrame({0, 0, 500, 100}, 30, 30, 400, 300, false), (CropFrame{0, 30, 500, 100}));
}

TEST(SmartCrop, EdgesKeepProportionsAndCornersMoveTwoEdges)
{
    const CropFrame f{100, 50, 100, 50}; // right 199, bottom 99
    EXPECT_EQ(ResizeFrame(f, CropHandle::Right, 20, 0, 400, 300, false), (CropFrame{100, 50, 120, 60}));
    // A height of 60 at the 2:1 proportion gives a width of 120. The right edge stays at 199, so x
    // becomes 199 - 120 + 1 = 80.
    EXPECT_EQ(ResizeFrame(f, CropHandle::Top, 0, -10, 400, 300, false), (CropFrame{80, 40, 120, 60}));
    EXPECT_EQ(ResizeFrame(f, CropHandle::Bottom, 5, 25, 400, 300, false), (CropFrame{100, 50, 150, 75}));
    // The window's right edge stops a right drag; the height follows.
    EXPECT_EQ(ResizeFrame(f, CropHandle::Right, 1000, 0, 400, 300, false), (CropFrame{100, 50, 299, 150}));
    // Corners change width and height independently, so the proportion is not kept: 100 + 30 by 50
    // - 10. The opposite corner stays where it is.
    EXPECT_EQ(ResizeFrame(f, CropHandle::BottomRight, 30, -10, 400, 300, false), (CropFrame{100, 50, 130, 40}));
    EXPECT_EQ(ResizeFrame(f, CropHandle::TopLeft, 10, 5, 400, 300, false), (CropFrame{110, 55, 90, 45}));
    EXPECT_EQ(ResizeFrame(f, CropHandle::BottomLeft, -10, 5, 400, 300, false), (CropFrame{90, 50, 110, 55}));
    EXPECT_EQ(ResizeFrame(f, CropHandle::TopRight, 10, 5, 400, 300, false), (CropFrame{100, 55, 110, 45}));
    EXPECT_EQ(ResizeFrame(f, CropHandle::None, 10, 5, 400, 300, false), f);
}

TEST(SmartCrop, FramesNeverShrinkBelowAPixel)
{
    const CropFrame f{100, 50, 100, 50};
    for (const CropHandle handle :
         {CropHandle::Top, CropHandle::Bottom, CropHandle::Left, CropHandle::Right, CropHandle::TopLeft,
          CropHandle::TopRight, CropHandle::BottomLeft, CropHandle::BottomRight})
        for (const bool border : {false, true}) {
            // The drag aims far past the opposite side, so its sign depends on the handle.
            // TopRight and BottomLeft get -1000 on both axes, which collapses one dimension and
            // stretches the other, so they also test the window limits.
            const int away =
                handle == CropHandle::Top || handle == CropHandle::Left || handle == CropHandle::TopLeft ? 1000 : -1000;
            const CropFrame out = ResizeFrame(f, handle, away, away, 400, 300, border);
            EXPECT_GE(out.width, 1) << static_cast<int>(handle);
            EXPECT_GE(out.height, 1) << static_cast<int>(handle);
            // Border mode lets the frame leave the window, so the horizontal limits hold only
            // without it.
            if (!border) {
                EXPECT_GE(out.x, 0);
                EXPECT_LE(out.right(), 399);
            }
        }
}

TEST(SmartCrop, OverlappingSquaresGoInOrderAndAnOvershootEndsAtTheFixedCorner)
{
    // On a tiny frame every square holds the point: the first in order wins, the left edge once corners are off.
    EXPECT_EQ(HitTestFrame({0, 0, 3, 3}, 1, 1, true, false).handle, CropHandle::TopLeft);
    EXPECT_EQ(HitTestFrame({0, 0, 3, 3}, 1, 1, false, false).handle, CropHandle::Left);
    const CropFrame f{40, 20, 100, 50}; // right 139, bottom 69
    // The top edge would land on row 80, past the bottom at 69, so the height stops at 1. The
    // proportion gives a width of 2, and the fixed right edge at 139 puts x at 138.
    EXPECT_EQ(ResizeFrame(f, CropHandle::Top, 0, 60, 200, 100, false), (CropFrame{138, 69, 2, 1}));
    // Dragging the left edge holds the bottom right corner, so the smallest frame ends up on pixel
    // (139, 69).
    EXPECT_EQ(ResizeFrame(f, CropHandle::Left, 200, 0, 200, 100, false), (CropFrame{139, 69, 1, 1}));
    EXPECT_EQ(ResizeFrame(f, CropHandle::TopLeft, 150, 80, 200, 100, false), (CropFrame{139, 69, 1, 1}));
    EXPECT_EQ(ResizeFrame(f, CropHandle::BottomRight, -300, -300, 200, 100, true), (CropFrame{40, 20, 1, 1}));
}

TEST(SmartCrop, ZoomGrowsAboutThePressPointAsThePointerRises)
{
    const CropFrame at_press{100, 100, 200, 100};
    // Pressed a quarter across and half down; the pointer from row 400 to 200 doubles the frame.
    EXPECT_EQ(ZoomFrame(at_press, 0.25f, 0.5f, 400, 200), (CropFrame{50, 50, 400, 200}));
    EXPECT_EQ(ZoomFrame(at_press, 0.25f, 0.5f, 400, 400), at_press);
    // The scale divides by the pointer's row, so row 0 counts as row 1.
    EXPECT_EQ(ZoomFrame(at_press, 0.25f, 0.5f, 400, 0), ZoomFrame(at_press, 0.25f, 0.5f, 400, 1));
}

TEST(SmartCrop, BandsAndClicks)
{
    // The band spans -20 to 80 and -5 to 45; clipping drops the part outside the window instead of
    // shifting the band inside.
    EXPECT_EQ(FrameOfBand({-20, -5, 100, 50}, 400, 300), (CropFrame{0, 0, 80, 45}));
    EXPECT_EQ(FrameOfBand({120, 80, 0, 0}, 400, 300), (CropFrame{0, 0, 400, 300})) << "a click uncrops";
    EXPECT_EQ(FractionsOfFrame({100, 75, 200, 150}, 400, 300), (CropFractions{0.25, 0.25, 0.5, 0.5}));
    EXPECT_EQ(FrameOfFractions({0.25, 0.25, 0.5, 0.5}, 400, 300), (CropFrame{100, 75, 200, 150}));
}

TEST(SmartCrop, RequestedSizesGiveTheLargestCentredCrop)
{
    // 8 × 10 inches on a landscape picture of 10 × 8: full height, 0.8 × 8 / 10 of the width.
    const std::optional<CropFractions> landscape = CentredCrop(10, 8, 8, 10);
    ASSERT_TRUE(landscape);
    EXPECT_DOUBLE_EQ(landscape->width, 0.64);
    // The width left over is shared equally between both sides: (1 - 0.64) / 2 = 0.18.
    EXPECT_DOUBLE_EQ(landscape->left, 0.18);
    EXPECT_EQ(landscape->top, 0);
    EXPECT_EQ(landscape->height, 1);
    const std::optional<CropFractions> portrait = CentredCrop(8, 10, 10, 8);
    ASSERT_TRUE(portrait);
    EXPECT_DOUBLE_EQ(portrait->height, 0.64);
    EXPECT_DOUBLE_EQ(portrait->top, 0.18);
    EXPECT_EQ(portrait->width, 1);
    // A requested side this small gives no crop at all, so callers must test the optional before
    // using it.
    EXPECT_FALSE(CentredCrop(10, 8, 0.05f, 10));
}

} // namespace
} // namespace ov::app
