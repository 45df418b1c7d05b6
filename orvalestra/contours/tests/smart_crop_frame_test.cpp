// The crop frame's arithmetic: hit test, the drags of each handle with their limits, zooming, the rubber band, and
// the crop that a typed size asks for. Expected frames are worked out by hand from the frame rules.
#include "contours/model/smart_crop_frame.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

// x 40..139, y 20..69 in a window of 200 by 100: middles at x 89, y 44.
const QRect kFrame(40, 20, 100, 50);
const QSize kWindow(200, 100);

TEST(SmartCropFrame, HitTestTriesTheSquaresInOrderAndLeavesTheCornersToAFreeAspect)
{
    struct Case {
        QPoint at;
        bool free;
        bool control;
        CropHandle handle;
        Qt::CursorShape cursor;
    };
    const Case cases[] = {
        {{40, 20}, true, false, CropHandle::TopLeft, Qt::SizeFDiagCursor},
        {{45, 25}, true, false, CropHandle::TopLeft, Qt::SizeFDiagCursor},
        {{46, 20}, true, false, CropHandle::None, Qt::ArrowCursor},
        {{35, 44}, true, false, CropHandle::Left, Qt::SizeHorCursor},
        {{40, 69}, true, false, CropHandle::BottomLeft, Qt::SizeBDiagCursor},
        {{89, 74}, true, false, CropHandle::Bottom, Qt::SizeVerCursor},
        {{139, 69}, true, false, CropHandle::BottomRight, Qt::SizeFDiagCursor},
        {{144, 49}, true, false, CropHandle::Right, Qt::SizeHorCursor},
        {{139, 20}, true, false, CropHandle::TopRight, Qt::SizeBDiagCursor},
        {{89, 15}, true, false, CropHandle::Top, Qt::SizeVerCursor},
        // A locked aspect has no corners: the corner point is the inside, or nothing.
        {{40, 20}, false, false, CropHandle::None, Qt::ArrowCursor},
        {{139, 69}, false, true, CropHandle::None, Qt::SizeAllCursor},
        {{89, 20}, false, false, CropHandle::Top, Qt::SizeVerCursor},
        {{89, 44}, true, true, CropHandle::None, Qt::SizeAllCursor},
        {{89, 44}, true, false, CropHandle::None, Qt::ArrowCursor},
        {{180, 90}, true, true, CropHandle::None, Qt::ArrowCursor},
    };
    for (const Case& c : cases) {
        const CropHit hit = HitTestCropFrame(kFrame, c.at, c.free, c.control);
        EXPECT_EQ(hit.handle, c.handle) << c.at.x() << "," << c.at.y() << " free " << c.free;
        EXPECT_EQ(hit.cursor, c.cursor) << c.at.x() << "," << c.at.y() << " free " << c.free;
    }
    // Where squares overlap, the earlier one wins: the top-left corner, or with the corners gone the left edge.
    EXPECT_EQ(HitTestCropFrame(QRect(0, 0, 3, 3), {1, 1}, true, false).handle, CropHandle::TopLeft);
    EXPECT_EQ(HitTestCropFrame(QRect(0, 0, 3, 3), {1, 1}, false, false).handle, CropHandle::Left);
}

TEST(SmartCropFrame, HandlesResizeByTheTableStayInsideAndNeverShrinkBelowAPixel)
{
    struct Case {
        const char* name;
        QRect frame;
        CropHandle handle;
        QPoint delta;
        bool border;
        QRect expected;
    };
    const QRect tall(40, 20, 100, 70);
    const Case cases[] = {
        // Edges scale the other side along and keep the opposite corner.
        {"top up", kFrame, CropHandle::Top, {0, -10}, false, {20, 10, 120, 60}},
        {"top to the window", kFrame, CropHandle::Top, {0, -100}, false, {2, 1, 138, 69}},
        {"bottom down", kFrame, CropHandle::Bottom, {0, 10}, false, {40, 20, 120, 60}},
        {"right out", kFrame, CropHandle::Right, {100, 0}, false, {40, 20, 159, 80}},
        {"right held by the height", tall, CropHandle::Right, {40, 0}, false, {40, 20, 113, 79}},
        // Corners move their two edges alone.
        {"bottom-right", kFrame, CropHandle::BottomRight, {10, 5}, false, {40, 20, 110, 55}},
        {"top-left", kFrame, CropHandle::TopLeft, {5, -5}, false, {45, 15, 95, 55}},
        {"bottom-right past the window", kFrame, CropHandle::BottomRight, {200, 0}, false, {40, 20, 160, 50}},
        // Dragged over the opposite side, the frame stops at a pixel by its fixed corner.
        {"top past the bottom", kFrame, CropHandle::Top, {0, 60}, false, {138, 69, 2, 1}},
        {"left past the right", kFrame, CropHandle::Left, {200, 0}, false, {139, 69, 1, 1}},
        {"top-left past the other corner", kFrame, CropHandle::TopLeft, {150, 80}, false, {139, 69, 1, 1}},
        {"bottom-right past the other corner", kFrame, CropHandle::BottomRight, {-300, -300}, true, {40, 20, 1, 1}},
        // Under a border the picture may reach past the window.
        {"right out under a border", kFrame, CropHandle::Right, {100, 0}, true, {40, 20, 200, 100}},
        {"no handle", kFrame, CropHandle::None, {30, 30}, false, kFrame},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResizeCropFrame(c.frame, c.handle, c.delta, kWindow, c.border), c.expected) << c.name;

    // A frame held at a pixel grows again from there.
    const QRect pixel = ResizeCropFrame(kFrame, CropHandle::Bottom, {0, -80}, kWindow, false);
    EXPECT_EQ(pixel.height(), 1);
    EXPECT_GT(ResizeCropFrame(pixel, CropHandle::Bottom, {0, 20}, kWindow, false).height(), 1);
}

TEST(SmartCropFrame, MovesStopAtTheWindowEdgeExceptUnderABorder)
{
    EXPECT_EQ(MoveCropFrame(kFrame, {-100, -100}, kWindow, false), QRect(0, 0, 100, 50));
    EXPECT_EQ(MoveCropFrame(kFrame, {500, 500}, kWindow, false), QRect(100, 50, 100, 50));
    EXPECT_EQ(MoveCropFrame(kFrame, {7, -3}, kWindow, false), QRect(47, 17, 100, 50));
    EXPECT_EQ(MoveCropFrame(kFrame, {500, 500}, kWindow, true), QRect(540, 520, 100, 50));
}

TEST(SmartCropFrame, ZoomGrowsAboutThePressPointAndStopsAtAPixel)
{
    const CropZoomAnchor anchor{kFrame, 0.5, 0.5, 400};
    EXPECT_EQ(ZoomCropFrame(anchor, 400), kFrame);
    EXPECT_EQ(ZoomCropFrame(anchor, 200), QRect(-10, -5, 200, 100));
    EXPECT_EQ(ZoomCropFrame(anchor, 40000), QRect(89, 44, 1, 1));
    // The top row of the screen counts as the second, so that the factor stays finite.
    EXPECT_EQ(ZoomCropFrame(anchor, 0), ZoomCropFrame(anchor, 1));
}

TEST(SmartCropFrame, ARubberBandIsTakenInsideTheWindowAndAClickUncrops)
{
    EXPECT_EQ(FrameOfRubberBand(QRect(QPoint(-5, 10), QPoint(50, 120)), kWindow), QRect(QPoint(0, 10), QPoint(50, 99)));
    EXPECT_EQ(FrameOfRubberBand(QRect(QPoint(60, 30), QPoint(20, 10)), kWindow), QRect(QPoint(20, 10), QPoint(60, 30)));
    EXPECT_EQ(FrameOfRubberBand(QRect(QPoint(30, 30), QSize(0, 0)), kWindow), QRect(0, 0, 200, 100));
    EXPECT_EQ(FrameOfRubberBand(QRect(QPoint(250, 30), QPoint(260, 40)), kWindow), QRect(0, 0, 200, 100));
}

TEST(SmartCropFrame, ATypedSizeGivesTheLargestCentredCropOfItsProportions)
{
    struct Case {
        double natural_w, natural_h, w, h;
        imaging::CropFractions expected;
    };
    const Case cases[] = {
        // 8 by 10 on a 15 by 10 picture: full height, 8/15 of the width, centred.
        {15, 10, 8, 10, {3.5 / 15, 0, 8.0 / 15, 1}},
        {10, 15, 10, 8, {0, 3.5 / 15, 1, 8.0 / 15}},
        {15, 10, 20, 10, {0, 0.125, 1, 0.75}},
        {15, 10, 1.5, 1, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        const imaging::CropFractions crop = CentredCropForSize(c.natural_w, c.natural_h, c.w, c.h);
        EXPECT_NEAR(crop.left, c.expected.left, 1e-12);
        EXPECT_NEAR(crop.top, c.expected.top, 1e-12);
        EXPECT_NEAR(crop.width, c.expected.width, 1e-12);
        EXPECT_NEAR(crop.height, c.expected.height, 1e-12);
    }
    EXPECT_EQ(FrameOfCrop(CentredCropForSize(15, 10, 8, 10), QSize(300, 200)), QRect(70, 0, 160, 200));
    const QRect frame(20, 20, 100, 50);
    const imaging::CropFractions crop = CropOfFrame(frame, kWindow);
    EXPECT_EQ(crop, (imaging::CropFractions{0.1, 0.2, 0.5, 0.5}));
    EXPECT_EQ(FrameOfCrop(crop, kWindow), frame);
    EXPECT_EQ(FrameOfPlacement(0.1, 0.2, 0.5, 0.5, kWindow), frame);
}

TEST(SmartCropFrame, APreviewIsHalvedUntilItFitsNineTenthsOfTheScreen)
{
    QSize shown;
    EXPECT_EQ(CropDisplayScale({4000, 1000}, {1920, 1080}, shown), 0.25);
    EXPECT_EQ(shown, QSize(1000, 250));
    EXPECT_EQ(CropDisplayScale({1728, 972}, {1920, 1080}, shown), 1);
    EXPECT_EQ(CropDisplayScale({1729, 972}, {1920, 1080}, shown), 0.5);
    EXPECT_EQ(shown, QSize(864, 486));
}

} // namespace
} // namespace ov::app
