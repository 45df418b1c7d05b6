// The smart crop window on a region of the canvas: one window at a time, the palette's photo size, drags that crop,
// a click that uncrops, and the window going with its region.
#include "canvas/ui/canvas_smart_crop.h"
#include "canvas/ui/regions_scene.h"
#include "contours/ui/smart_crop_window.h"
#include "scene_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace ov::app::testing {
namespace {

constexpr int kPreviewWidth = 48;
constexpr int kPreviewHeight = 32;

class SmartCropOnCanvas : public ::testing::Test {
protected:
    /// A landscape picture of 3 by 2 inches whose preview is ready.
    Cv10Region& Picture(double x)
    {
        CImageDescription description;
        description.valid = 1;
        description.filePath = QStringLiteral("/pictures/field%1.tif").arg(x);
        description.posX = x;
        description.posY = 1;
        description.widthInches = 3;
        description.heightInches = 2;
        description.pixelColumns = description.previewColumns = kPreviewWidth;
        description.pixelRows = description.previewRows = kPreviewHeight;
        description.channels = 3;
        description.bytesPerSample = 1;
        description.previewPixels.fill('\x60', kPreviewWidth * kPreviewHeight * 3);
        Cv10Region* region = f.scene->AddRegion(description);
        region->MakeCurrent(0);
        EXPECT_TRUE(wait_for([&] { return !region->Pictures().preview.isNull(); }));
        return *region;
    }

    CSmartCropWnd& Open(Cv10Region& region)
    {
        f.scene->SmartCrop().Open(region, nullptr);
        CSmartCropWnd* window = f.scene->SmartCrop().Window();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    /// A pointer event at a window point, with the buttons held during it.
    static void Mouse(CSmartCropWnd& window, QEvent::Type type, QPoint at, Qt::MouseButtons held,
                      Qt::MouseButton button = Qt::NoButton)
    {
        QMouseEvent event(type, at, at, window.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
    }

    static void Drag(CSmartCropWnd& window, QPoint from, QPoint to)
    {
        Mouse(window, QEvent::MouseMove, from, Qt::NoButton);
        Mouse(window, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Mouse(window, QEvent::MouseMove, to, Qt::LeftButton);
        Mouse(window, QEvent::MouseButtonRelease, to, Qt::NoButton, Qt::LeftButton);
    }

    static imaging::CropFractions CropOf(const Cv10Region& region)
    {
        imaging::CropFractions crop;
        region.GetCrop(crop.left, crop.top, crop.width, crop.height);
        return crop;
    }

    static bool WindowGone(SceneFixture& fixture)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return fixture.scene->SmartCrop().Window() == nullptr;
    }

    SceneFixture f;
};

TEST_F(SmartCropOnCanvas, OneWindowAtATimeThatAPhotoSizeCropsAndThatGoesWithItsRegion)
{
    Cv10Region& field = Picture(1);
    Cv10Region& other = Picture(5);
    CSmartCropWnd& window = Open(field);
    EXPECT_EQ(window.size(), QSize(kPreviewWidth, kPreviewHeight));
    EXPECT_EQ(window.Frame(), QRect(0, 0, kPreviewWidth, kPreviewHeight));
    f.scene->SmartCrop().Open(other, nullptr);
    EXPECT_EQ(f.scene->SmartCrop().Window(), &window);
    EXPECT_EQ(window.Region(), &field);

    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible()) << "Escape leaves the window open";

    // 8 by 10 on 3 by 2: the full height and 2/10 * 8 of the 3 inches, centred; the region becomes 8 by 10.
    ASSERT_NE(window.Palette(), nullptr);
    QMenu* sizes = window.Palette()->PhotoSizesButton().menu();
    ASSERT_NE(sizes, nullptr);
    sizes->actions().front()->trigger();
    const double width = 2.0 / 10 * 8 / 3;
    const imaging::CropFractions crop = CropOf(field);
    EXPECT_NEAR(crop.left, (1 - width) / 2, 1e-9);
    EXPECT_NEAR(crop.top, 0, 1e-9);
    EXPECT_NEAR(crop.width, width, 1e-9);
    EXPECT_NEAR(crop.height, 1, 1e-9);
    EXPECT_NEAR(field.CroppedWidth(), 8, 1e-6);
    EXPECT_NEAR(field.CroppedHeight(), 10, 1e-6);
    EXPECT_TRUE(window.Palette()->KeepAspect().isChecked());
    EXPECT_EQ(window.Frame(), QRect(11, 0, 26, 32));

    // The proportions are locked: a corner drags nothing, and a press beside the frame draws no band.
    const QRect locked = window.Frame();
    Drag(window, locked.bottomRight() + QPoint(4, 0), locked.bottomRight() + QPoint(-8, -8));
    EXPECT_EQ(window.Frame(), locked);
    Drag(window, {2, 2}, {8, 20});
    EXPECT_EQ(window.Frame(), locked);
    EXPECT_NEAR(field.CroppedWidth(), 8, 1e-6);

    // Deleted, as the Delete key does with its undo step, the region takes its window along.
    f.scene->SetActiveRegion(&field);
    f.scene->DeleteCurrentRegion(true);
    EXPECT_TRUE(WindowGone(f));
    // With no window open, a region gets one again.
    CSmartCropWnd& next = Open(other);
    EXPECT_EQ(next.Region(), &other);
}

TEST_F(SmartCropOnCanvas, ThePaletteShowsEveryTextWhole)
{
    CSmartCropWnd& window = Open(Picture(1));
    ASSERT_NE(window.Palette(), nullptr);
    CSmartCropPalette& palette = *window.Palette();
    ASSERT_TRUE(palette.isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // "Photo sizes", "Width:", "Height:", "Keep size/aspect ratio" and "Reset".
    int texts = 0;
    for (const QWidget* text : palette.findChildren<QWidget*>()) {
        if (!qobject_cast<const QLabel*>(text) && !qobject_cast<const QAbstractButton*>(text))
            continue;
        ++texts;
        const std::string what = text->property("text").toString().toStdString();
        EXPECT_GE(text->width(), text->sizeHint().width()) << what;
        EXPECT_TRUE(palette.rect().contains(text->geometry())) << what;
    }
    EXPECT_EQ(texts, 5);
}

TEST_F(SmartCropOnCanvas, DragsCropTheRegionAndAClickBesideTheFrameUncropsIt)
{
    Cv10Region& field = Picture(1);
    CSmartCropWnd& window = Open(field);

    // The bottom-right corner, drawn up and left: the region keeps the top-left 25 by 17 pixels.
    Drag(window, {kPreviewWidth - 1, kPreviewHeight - 1}, {24, 16});
    EXPECT_EQ(window.Frame(), QRect(0, 0, 25, 17));
    imaging::CropFractions crop = CropOf(field);
    EXPECT_NEAR(crop.width, 25.0 / kPreviewWidth, 1e-9);
    EXPECT_NEAR(crop.height, 17.0 / kPreviewHeight, 1e-9);
    EXPECT_TRUE(field.State().flags.has(RegionFlag::Cropped));

    // The left edge dragged far past the right one stops at a pixel, and the next drag still has a frame to scale.
    Drag(window, {0, 8}, {kPreviewWidth - 1, 8});
    EXPECT_EQ(window.Frame().width(), 1);
    EXPECT_GE(window.Frame().height(), 1);
    EXPECT_GT(CropOf(field).width, 0);

    // A band drawn beside the frame becomes the frame.
    Drag(window, {30, 20}, {44, 28});
    EXPECT_EQ(window.Frame(), QRect(QPoint(30, 20), QPoint(44, 28)));
    crop = CropOf(field);
    EXPECT_NEAR(crop.left, 30.0 / kPreviewWidth, 1e-9);
    EXPECT_NEAR(crop.top, 20.0 / kPreviewHeight, 1e-9);

    // A click beside it that draws nothing uncrops and fills the window.
    Mouse(window, QEvent::MouseMove, {4, 4}, Qt::NoButton);
    Mouse(window, QEvent::MouseButtonPress, {4, 4}, Qt::LeftButton, Qt::LeftButton);
    Mouse(window, QEvent::MouseButtonRelease, {4, 4}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(window.Frame(), QRect(0, 0, kPreviewWidth, kPreviewHeight));
    EXPECT_FALSE(field.State().flags.has(RegionFlag::Cropped));
    EXPECT_EQ(CropOf(field), imaging::CropFractions{});

    window.close();
    EXPECT_TRUE(WindowGone(f));
}

TEST_F(SmartCropOnCanvas, LeavingTheWindowOverAHandleShowsTheArrowAgain)
{
    CSmartCropWnd& window = Open(Picture(1));
    const QPoint corner{kPreviewWidth - 1, kPreviewHeight - 1};
    Mouse(window, QEvent::MouseMove, corner, Qt::NoButton);
    ASSERT_EQ(window.cursor().shape(), Qt::SizeFDiagCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&window, &leave);
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    // Back inside, away from every handle: the arrow, and a press there moves the frame.
    Mouse(window, QEvent::MouseMove, {kPreviewWidth / 2, kPreviewHeight / 2}, Qt::NoButton);
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

} // namespace
} // namespace ov::app::testing
