// The corrections window on a display, driven with the X pointer and keys: a knot dragged in the tone graph, a cast
// slider dragged and released, a black point typed, toning and sharpening switched on, the probe and a pick in the
// after pane, and a scroll that the other pane follows. It saves screenshots of every mode and tool. It runs on a
// display (corrections_on_screen_test.py gives one); elsewhere it fails.
#include "colour/ui/sharpening_controls.h"
#include "colour/ui/tone_graph_frame.h"
#include "colour/ui/tones_gradation.h"
#include "colour/ui/wide_gamut_controls.h"
#include "corrections/model/corrections_modes.h"
#include "corrections/ui/cast_controls.h"
#include "corrections/ui/color_wheel.h"
#include "corrections/ui/common_controls.h"
#include "corrections/ui/corrections_controls.h"
#include "corrections/ui/corrections_scroll_area.h"
#include "corrections/ui/histogram_aggregate.h"
#include "corrections/ui/histograms_controls.h"
#include "corrections/ui/probe_widget.h"
#include "corrections_fixture.h"
#include "import/records/image_description.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSlider>

namespace ov::app {
namespace {

using namespace corrections_testing;

/// The whole screen, the Toolset included, as NAME.png when OV_SCREENSHOTS names a folder; at a scale other than 1
/// the name says it.
void ScreenShot(const QString& name)
{
    // Without the folder the tests run the same and write nothing. A scale of 2 turns
    // corrections_tone into corrections_tone_x2.png.
    const QString folder = qEnvironmentVariable("OV_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR");
    const QString suffix = scale.isEmpty() || scale == "1" ? QString() : "_x" + scale;
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "/" + name + suffix + ".png");
}

// Sends real X input through the xdotool program, so that events reach the widgets by way of the X
// server and not by direct calls. The positions given to the helpers are in the widget's own
// coordinates.
class CorrectionsOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the helpers can rely on
        // xcb and on a found xdotool_.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            FAIL() << "needs a display: corrections_on_screen_test.py or scripts/screenshots give one";
        xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xdotool_.isEmpty())
            FAIL() << "xdotool is not installed (scripts/bootstrap tests installs it)";
    }

    void Xdotool(const QStringList& arguments)
    {
        // One process for each action, waited for at most 10 seconds. The ASSERTs leave only this
        // helper: the calling test is marked as failed but goes on.
        QProcess process;
        process.start(xdotool_, arguments);
        ASSERT_TRUE(process.waitForFinished(10000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }

    /// Lets the program see what the X server did.
    static void Settle(int ms = 150)
    {
        // The condition is never true, so the event loop runs for the whole time. Without it the
        // widgets would not have handled the X events when the next check reads them.
        pump_until([] { return false; }, std::chrono::milliseconds(ms));
    }

    void MoveTo(const QWidget& widget, QPoint at)
    {
        const QPoint screen = widget.mapToGlobal(at);
        Xdotool({"mousemove", QString::number(screen.x()), QString::number(screen.y())});
        Settle();
    }
    void Click(const QWidget& widget, QPoint at)
    {
        MoveTo(widget, at);
        Xdotool({"click", "1"});
        Settle();
    }
    void Drag(const QWidget& widget, QPoint from, QPoint to)
    {
        // The pointer must stand on the start, and the program must have seen it there, before the
        // button goes down.
        MoveTo(widget, from);
        Xdotool({"mousedown", "1"});
        Settle();
        // Four moves with the button held give the widget a drag and not one jump. Multiplying
        // before dividing makes the last step land exactly on the end: a distance of 40 goes 10,
        // 20, 30, 40.
        for (int step = 1; step <= 4; ++step)
            MoveTo(widget, from + (to - from) * step / 4);
        Xdotool({"mouseup", "1"});
        Settle();
    }
    void Keys(const QStringList& keys)
    {
        // The keys go to whatever has the keyboard focus, so a test clicks the field first.
        Xdotool(QStringList{"key", "--delay", "30"} + keys);
        Settle();
    }

    QString xdotool_;
};

// The check box's centre in the group's coordinates, asked of the style because its place depends
// on style, font and title. The option is filled by hand, since QGroupBox keeps its own
// initStyleOption protected.
QPoint GroupCheckBox(const QGroupBox& group)
{
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.subControls = QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.features = QStyleOptionFrame::None;
    return group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, &group).center();
}

// The handle's centre at the slider's present position. It is out of date as soon as the slider
// moves, so ask again before each drag.
QPoint SliderHandle(const QSlider& slider)
{
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    return slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider).center();
}

TEST_F(CorrectionsOnScreen, ThePointerAndKeysCorrectProbePickAndScroll)
{
    // Larger than the window set below, so that the panes have something to scroll at the end. The
    // zoom preference is set before the window opens.
    Fixture fixture(2400, 1600);
    fixture.store.Preferences.HiResInitialZoom = 3;
    const auto window = fixture.Open(ModeCorrections);
    window->setGeometry(0, 0, 1300, 900);
    ASSERT_TRUE(Ready(*window));
    CCorrectionsControls& toolset = window->Toolset();
    CCorrectionsHRRegion& after = *window->AfterView();
    // Call this before the input: it grabs the pane at once and keeps that image by value. The
    // function it returns waits for Ready and then compares, so a pane still being painted doesn't
    // count as a change.
    const auto afterChanges = [&]() -> std::function<bool()> {
        const QImage before = after.grab(after.ShownRect()).toImage();
        return [&, before] { return Ready(*window) && after.grab(after.ShownRect()).toImage() != before; };
    };

    // The master curve's middle knot, at (0.5, 0.6), dragged upward.
    window->SelectTool(0);
    // The panel needs its final size first, as the points below are worked out from the graph's
    // width and height.
    Settle(400);
    ScreenShot("corrections_tone");
    CToneGraphFrame& graph = toolset.TonePanel()->Graph();
    // Widget rows count downward, so the output 0.6 lies at 0.4 of the height. Going up by an
    // eighth adds about 0.125, to roughly 0.72, well clear of the limit of 0.62.
    const QPoint knot(graph.width() / 2, static_cast<int>(graph.height() * 0.4));
    std::function<bool()> changed = afterChanges();
    Drag(graph, knot, knot - QPoint(0, graph.height() / 8));
    EXPECT_GT(window->AfterSettings().corrections.corrections.tone.curves[imaging::kGradCurve].knots[1].y, 0.62f);
    EXPECT_TRUE(changed()) << "the after pane follows the curve";

    // The cast: the red hue's first slider dragged to the right and released.
    window->SelectTool(1);
    Settle(400);
    CCastControls& cast = *toolset.CastPanel();
    // Clicked near the left edge, where the radio button's indicator is, at half the height.
    Click(cast.HueButton(imaging::kRedSlot), {8, cast.HueButton(imaging::kRedSlot).height() / 2});
    EXPECT_TRUE(cast.HueButton(imaging::kRedSlot).isChecked());
    QSlider& slider = cast.CorrectionSlider(0);
    changed = afterChanges();
    // A quarter of the width is about a quarter of the range from -1 to 1, or 0.5; the limit of
    // 0.2 leaves room for the handle's width and rounding.
    Drag(slider, SliderHandle(slider), SliderHandle(slider) + QPoint(slider.width() / 4, 0));
    // Kept until the end, where the region must hold the same coefficient after the window has
    // closed.
    const float coefficient = window->AfterSettings().corrections.corrections.cast.ColorData[0][imaging::kRedSlot];
    EXPECT_GT(coefficient, 0.2f);
    EXPECT_EQ(cast.CorrectionField(0).text(), QString::number(slider.value() / 100.0, 'f', 2));
    EXPECT_TRUE(changed());
    ScreenShot("corrections_cast");
    // Each click on the wheel switches between the two tables. The second one below goes back to
    // the table for all colours before the next tool.
    Click(cast.Wheel(), {48, 48});
    EXPECT_TRUE(cast.Model().pastel);
    ScreenShot("corrections_cast_pastel");
    Click(cast.Wheel(), {48, 48});

    // A black point typed into the master curve's field.
    window->SelectTool(2);
    Settle(400);
    QLineEdit& black = toolset.HistogramsPanel()->Group(0)->BlackField();
    changed = afterChanges();
    Click(black, {10, black.height() / 2});
    // Ctrl+A makes the typing replace the old value, and Return finishes the edit. The field
    // counts from 0 to 4, so 0.4 puts the knot at 0.4 / 4 = 0.1.
    Keys({"ctrl+a", "0", "period", "4", "Return"});
    EXPECT_NEAR(window->AfterSettings().corrections.corrections.tone.curves[imaging::kGradCurve].knots[0].x, 0.1, 1e-6);
    EXPECT_TRUE(changed());
    ScreenShot("corrections_histograms_rgb");

    // Toning and sharpening switched on by their group boxes' check boxes.
    window->SelectTool(3);
    Settle(400);
    QGroupBox& toning = toolset.WideGamutPanel()->GlobalGroup();
    // A warm tint, which the switch then brings to the after pane.
    const float warm[6] = {70, 12, 25, 70, 12, 25};
    // Set before the pane is grabbed, so that the difference found afterwards comes from the click
    // on the check box.
    toolset.WideGamutPanel()->SetTintParams(warm, 50, false, false);
    changed = afterChanges();
    Click(toning, GroupCheckBox(toning));
    EXPECT_TRUE(window->AfterSettings().corrections.globalToningOn);
    EXPECT_TRUE(changed());
    ScreenShot("corrections_wide_gamut");
    window->SelectTool(4);
    Settle(400);
    QGroupBox& sharpening = toolset.SharpeningPanel()->Group();
    Click(sharpening, GroupCheckBox(sharpening));
    EXPECT_TRUE(window->AfterSettings().corrections.sharpenOn);
    ASSERT_TRUE(Ready(*window));
    ScreenShot("corrections_sharpening");

    // The probe, and a pick: the radio that the cast helpers choose for the colour.
    window->SelectTool(1);
    Settle(400);
    // Hovering alone must fill the probe, before any click. The texts are padded with spaces,
    // hence the trimming.
    MoveTo(after, {200, 150});
    CProbeWidget& probe = window->CommonControls().Probe();
    EXPECT_FALSE(probe.RawLabel(0).text().trimmed().isEmpty());
    EXPECT_FALSE(probe.BeforeLabel(0).text().trimmed().isEmpty());
    EXPECT_FALSE(probe.AfterLabel(0).text().trimmed().isEmpty());
    Click(after, {200, 150});
    // The expected hue is worked out from the colour that the panel really took, so the test
    // doesn't depend on which pixel lies under the pointer.
    const std::array<float, 3> picked = cast.Model().pick;
    const imaging::CastClass expected = imaging::ClassifyColorCast(
        imaging::ColorCastParams::FromCastControls(cast.Set()), {picked[0], picked[1], picked[2]});
    EXPECT_TRUE(cast.HueButton(expected.slot).isChecked());
    EXPECT_NE(picked, (std::array<float, 3>{127, 127, 127}));

    // The wheel scrolls the source pane; the after pane follows.
    MoveTo(*window->SourceView(), {300, 300});
    // Button 5 is one notch of the wheel downward in X. It goes to the widget under the pointer,
    // so the pointer is moved over the source pane first.
    for (int i = 0; i < 3; ++i)
        Xdotool({"click", "5"});
    Settle(300);
    const int scrolled = window->SourceArea().verticalScrollBar()->value();
    EXPECT_GT(scrolled, 0);
    EXPECT_EQ(window->AfterArea()->verticalScrollBar()->value(), scrolled);
    ASSERT_TRUE(Ready(*window));
    ScreenShot("corrections_scrolled");

    // Closing has to leave the window's settings in the region. The wait lets the region's
    // preparation end before its state is read.
    window->close();
    fixture.region->Tasks().Wait(RegionTasks::Slot::Preparation);
    const RegionCorrections& taken = fixture.region->State().corrections;
    EXPECT_FLOAT_EQ(taken.corrections.cast.ColorData[0][imaging::kRedSlot], coefficient);
    EXPECT_TRUE(taken.globalToningOn);
    EXPECT_TRUE(taken.sharpenOn);
}

// Takes pictures for the eye: apart from the panes becoming ready, nothing about the looks is
// checked.
TEST_F(CorrectionsOnScreen, LooksOfTheModesCropFrameAndHistograms)
{
    Fixture fixture(2400, 1600);
    {
        // The braces destroy each window before the next one opens, so that it doesn't stand in
        // the following screenshot.
        const auto window = fixture.Open(ModeHighResolution);
        window->setGeometry(0, 0, 1300, 900);
        ASSERT_TRUE(Ready(*window));
        window->SourceView()->SetCrop({0.1, 0.15, 0.6, 0.5});
        Settle(300);
        ScreenShot("corrections_zoom_only_crop");
    }
    {
        const auto window = fixture.Open(ModeCorrectionsDriver);
        window->setGeometry(0, 0, 1300, 900);
        ASSERT_TRUE(Ready(*window));
        window->SelectTool(3);
        Settle(300);
        ScreenShot("corrections_driver_mode");
    }
    // Gray and CMYK histograms, on a gradient of each channel.
    for (const int channels : {1, 4}) {
        // Channel c rises c + 1 times as fast and wraps at 256, so the histograms differ: at x =
        // 100 the first channel is 100 and the third is 300 - 256 = 44.
        CImageDescription picture;
        picture.previewColumns = 256;
        picture.previewRows = 16;
        picture.channels = channels;
        picture.bytesPerSample = 1;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 256; ++x)
                for (int c = 0; c < channels; ++c)
                    picture.previewPixels.append(char((x * (c + 1)) % 256));
        // The panel stands alone here, without a corrections window; the channel count given to
        // SetImage matches the picture's.
        CHistogramsControls panel;
        panel.SetImage(channels, imaging::CToneCurves(), picture);
        panel.setWindowTitle(QStringLiteral("Histograms"));
        panel.move(0, 0);
        panel.show();
        Settle(300);
        ScreenShot(channels == 1 ? "corrections_histograms_gray" : "corrections_histograms_cmyk");
    }
}

} // namespace
} // namespace ov::app
