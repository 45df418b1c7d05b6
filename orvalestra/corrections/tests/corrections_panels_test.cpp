// The corrections window's panels driven through their widgets, offscreen.
#include "corrections/ui/cast_controls.h"
#include "corrections/ui/clr_strip.h"
#include "corrections/ui/color_wheel.h"
#include "corrections/ui/corrections_controls.h"
#include "corrections/ui/histogram_aggregate.h"
#include "corrections/ui/histogram_slider.h"
#include "corrections/ui/histograms_controls.h"
#include "corrections/ui/probe_widget.h"
#include "import/records/image_description.h"
#include "shell/records/program_context.h"
#include "tests/support/support.h"

#include "corrections/ui/histogram_pane.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace ov::app {
namespace {

// Ends a move as a drag does. setValue alone emits no sliderReleased, so the signal is sent by
// hand.
void Release(QSlider& slider, int position)
{
    slider.setValue(position);
    emit slider.sliderReleased();
}

TEST(CastControls, ReleasedSlidersStoreTheirPositionAndFieldsShowIt)
{
    // Position 37 stands for the coefficient 0.37. The slider's number picks the row of ColorData
    // and the checked hue its column.
    CCastControls panel;
    QSignalSpy changed(&panel, &CCastControls::ColorChanged);
    panel.HueButton(imaging::kRedSlot).click();
    Release(panel.CorrectionSlider(1), 37);
    EXPECT_FLOAT_EQ(panel.Set().cast.ColorData[1][imaging::kRedSlot], 0.37f);
    EXPECT_EQ(panel.CorrectionField(1).text(), "0.37");
    // The untouched sliders keep their coefficients exactly.
    panel.Set().cast.ColorData[0][imaging::kRedSlot] = 0.5f;
    // Writing into Set() doesn't touch the widgets; Refresh brings the sliders and fields up to
    // date.
    panel.Refresh();
    Release(panel.CorrectionSlider(1), 37);
    EXPECT_FLOAT_EQ(panel.Set().cast.ColorData[0][imaging::kRedSlot], 0.5f);
    // The second release counts too, although the slider already stood at 37.
    EXPECT_EQ(changed.count(), 2);
    panel.Set().cast.ColorData[2][imaging::kRedSlot] = 0.5f;
    panel.Refresh();
    EXPECT_EQ(panel.CorrectionField(2).text(), "0.5");
    EXPECT_EQ(panel.CorrectionField(1).text(), "0.37");
    EXPECT_EQ(panel.CorrectionSlider(2).value(), 50);
}

TEST(CastControls, TypedSaturationSetsEachStepAndAnEmptyFieldSetsNone)
{
    // The list takes the saturation at each signal, so it shows every step and not just the last.
    // The field is in per cent: "1", "15" and "150" give 0.01, 0.15 and 1.5.
    CCastControls panel;
    QSignalSpy changed(&panel, &CCastControls::ColorChanged);
    std::vector<float> saturations;
    QObject::connect(&panel, &CCastControls::ColorChanged, [&] { saturations.push_back(panel.Set().cast.Saturation); });
    panel.SaturationField().clear();
    QTest::keyClicks(&panel.SaturationField(), "150");
    EXPECT_EQ(saturations, (std::vector<float>{0.01f, 0.15f, 1.5f}));
    EXPECT_EQ(panel.SaturationSlider().value(), 150);
    // A text that leaves the slider where it is says nothing.
    emit panel.SaturationField().textEdited("150");
    EXPECT_EQ(changed.count(), 3);
    // Removing the digits passes 15 and 1 and ends with an empty field, which counts as 0: three
    // more signals, six in all.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&panel.SaturationField(), Qt::Key_Backspace);
    EXPECT_EQ(saturations.back(), 0);
    EXPECT_EQ(changed.count(), 6);
}

TEST(CastControls, TheWheelAndAPickChooseTheTableAndResetKeepsThem)
{
    // The value goes into the pastel table only. The slider therefore shows 0 while the table for
    // all colours is chosen, and -25 once the wheel has switched.
    CCastControls panel;
    panel.Set().cast.PastelData[2][imaging::kCyanSlot] = -0.25f;
    panel.HueButton(imaging::kCyanSlot).click();
    panel.Refresh();
    EXPECT_EQ(panel.CorrectionSlider(2).value(), 0);
    // The panel is never shown, so grab makes the wheel take its size and paint before the click,
    // which lands on its centre.
    panel.Wheel().grab();
    QTest::mouseClick(&panel.Wheel(), Qt::LeftButton);
    EXPECT_TRUE(panel.Model().pastel);
    EXPECT_EQ(panel.Hint().text(), "Click on the circle for all colors");
    EXPECT_EQ(panel.CorrectionSlider(2).value(), -25);

    // Created after the clicks above, so that it counts only what the picks and the reset send.
    QSignalSpy changed(&panel, &CCastControls::ColorChanged);
    // Strongest ink above half the white level: the table for all colours; cyan's own hue.
    panel.SetPickColor({40000, 10000, 10000});
    EXPECT_TRUE(panel.HueButton(imaging::kCyanSlot).isChecked());
    EXPECT_FALSE(panel.Model().pastel);
    EXPECT_EQ(panel.Hint().text(), "Click on the circle for pastel colors");
    // A neutral light colour: the lowest slot, blue, in the pastel table.
    panel.SetPickColor({5000, 5000, 5000});
    EXPECT_TRUE(panel.HueButton(imaging::kBlueSlot).isChecked());
    EXPECT_TRUE(panel.Model().pastel);
    EXPECT_EQ(changed.count(), 0) << "a pick changes no coefficient";
    // Fills the labels that show the pick; the second value belongs to label 1.
    panel.ShowPickValues({12, 34, 255});
    EXPECT_EQ(panel.PickLabel(1).text(), "34");

    // Reset clears the coefficients, those of the pastel table included, but leaves the chosen hue
    // and table alone. It sends one signal for the whole reset.
    panel.ResetButton().click();
    EXPECT_EQ(panel.Set().cast.PastelData[2][imaging::kCyanSlot], 0);
    EXPECT_TRUE(panel.HueButton(imaging::kBlueSlot).isChecked());
    EXPECT_TRUE(panel.Model().pastel);
    EXPECT_EQ(changed.count(), 1);
}

TEST(CastControls, StripsShowThePickedColourSweptFromMinusOneToOne)
{
    CCastControls panel;
    panel.HueButton(imaging::kCyanSlot).click();
    panel.SetPickColor({40000, 10000, 10000});
    // Row 0 sweeps the cyan ink of cyan colours: the left end has less of it, so shows more red.
    const QImage& strip = panel.Strip(0).Strip();
    // One column for each of 256 steps, so columns 0 and 255 are the two ends of the sweep.
    ASSERT_EQ(strip.width(), 256);
    EXPECT_GT(qRed(strip.pixel(0, 0)), qRed(strip.pixel(255, 0)));
    // Only the cyan ink changes along this row. Green, which belongs to the magenta ink, has to be
    // the same at both ends.
    EXPECT_EQ(qGreen(strip.pixel(0, 0)), qGreen(strip.pixel(255, 0)));
}

TEST(ColorWheel, ShowsHuesAroundAWhiteCentre)
{
    CColorWheel wheel;
    // A fixed size makes the points certain: (48, 48) is the centre and (95, 48) the last pixel to
    // the right, where the hue is red.
    wheel.setFixedSize(96, 96);
    const QImage shown = wheel.grab().toImage();
    EXPECT_EQ(shown.pixelColor(48, 48), QColor(Qt::white));
    const QColor rim = shown.pixelColor(95, 48);
    EXPECT_EQ(rim.red(), 255);
    EXPECT_LT(rim.green(), 10);
    EXPECT_LT(rim.blue(), 10);
    wheel.SetPastel(true);
    const QColor pastel = wheel.grab().toImage().pixelColor(95, 48);
    EXPECT_EQ(pastel.red(), 255);
    // Red at a saturation of 0.49 has a green of 255 * 0.51, about 130.
    EXPECT_NEAR(pastel.green(), 130, 3) << "about half saturation at the rim";
}

TEST(HistogramsControls, FieldsShowLevelsOfTheCurvesAndTypedPointsMoveTheKnots)
{
    // The fields count from 0 to 4 over the input range, so the default knots at 0 and 1 read 0.00
    // and 4.00. Group 0 stands for all channels and groups 1 to 3 for one each.
    CHistogramsControls panel;
    CImageDescription picture;
    picture.previewColumns = 10;
    picture.previewRows = 10;
    picture.channels = 3;
    picture.bytesPerSample = 1;
    picture.previewPixels = QByteArray(300, char(200));
    panel.SetImage(3, imaging::CToneCurves(), picture);
    ASSERT_NE(panel.Group(3), nullptr);
    EXPECT_EQ(panel.Group(4), nullptr);
    EXPECT_EQ(panel.Group(0)->title(), "All");
    EXPECT_EQ(panel.Group(2)->title(), "Green");
    EXPECT_EQ(panel.Group(0)->BlackField().text(), "0.00");
    EXPECT_EQ(panel.Group(0)->MidField().text(), "2.00");
    EXPECT_EQ(panel.Group(0)->WhiteField().text(), "4.00");

    QSignalSpy changed(&panel, &CHistogramsControls::SignalHistogramsChange);
    QLineEdit& black = panel.Group(1)->BlackField();
    // setText emits no editingFinished, so the end of the edit is signalled by hand. 1 / 4 puts
    // the black knot at 0.25, and the middle one moves halfway to white: (0.25 + 1) / 2 = 0.625.
    black.setText("1");
    emit black.editingFinished();
    const std::vector<imaging::Knot>& knots = panel.Curves().curves[1].knots;
    ASSERT_EQ(knots.size(), 3u);
    EXPECT_FLOAT_EQ(knots[0].x, 0.25f);
    EXPECT_FLOAT_EQ(knots[1].x, 0.625f);
    EXPECT_EQ(black.text(), "1.00");
    // The middle field is relative to the range between black and white. The knot has moved to
    // 0.625, but it is still halfway, so the text stays at 2.00.
    EXPECT_EQ(panel.Group(1)->MidField().text(), "2.00");
    EXPECT_EQ(changed.count(), 1);

    // A white point typed onto the black point would leave no input range: the old value stays.
    QLineEdit& white = panel.Group(1)->WhiteField();
    white.setText("1");
    emit white.editingFinished();
    EXPECT_EQ(white.text(), "4.00");
    EXPECT_FLOAT_EQ(panel.Curves().curves[1].knots.back().x, 1);

    // The tone panel's curves come in without a signal.
    panel.LoadCurves(imaging::CToneCurves());
    EXPECT_EQ(black.text(), "0.00");
    EXPECT_EQ(changed.count(), 2);
}

TEST(HistogramsControls, DraggingTheGrayMarkerSetsTheGamma)
{
    CHistogramsControls panel;
    CImageDescription picture;
    // The picture has no pixels; the group is built from the channel count alone. With one channel
    // there is no group for all of them, and group 0 is the channel itself.
    panel.SetImage(1, imaging::CToneCurves(), picture);
    ASSERT_NE(panel.Group(0), nullptr);
    EXPECT_EQ(panel.Group(0)->title(), "Black");
    EXPECT_EQ(panel.Group(1), nullptr);
    // Shown first, so that the slider has its real width when the marker's place and the quarter
    // point are read.
    panel.show();
    CHistogramSlider& slider = panel.Group(0)->Slider();
    const QPoint gray = slider.MarkerRect(imaging::LevelsMarker::Mid).center();
    QTest::mousePress(&slider, Qt::LeftButton, {}, gray);
    const QPoint quarter(slider.width() / 4, gray.y());
    // A move event names no button of its own; the left button has to be among those held for the
    // slider to see a drag.
    QMouseEvent move(QEvent::MouseMove, quarter, slider.mapToGlobal(quarter), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&slider, &move);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, {slider.width() / 4, gray.y()});
    // gamma log 0.5 / log 0.25 = 0.5: the inner knot's output is 0.5^0.5.
    const imaging::Knot inner = panel.Curves().curves[0].knots[1];
    EXPECT_NEAR(inner.y, std::sqrt(0.5), 1e-6);
    // The marker stands at a quarter of the range, and 0.25 * 4 is 1.00.
    EXPECT_EQ(panel.Group(0)->MidField().text(), "1.00");
}

TEST(HistogramsControls, CmykShowsFiveGroupsAndTheLogScaleLiftsEmptyBins)
{
    CHistogramsControls panel;
    CImageDescription picture;
    picture.previewColumns = 4;
    picture.previewRows = 1;
    picture.channels = 4;
    picture.bytesPerSample = 1;
    // Four pixels of four channels, all 0, so each channel has its whole count in bin 0 and
    // nothing in bin 100.
    picture.previewPixels = QByteArray(16, char(0));
    panel.SetImage(4, imaging::CToneCurves(), picture);
    ASSERT_NE(panel.Group(4), nullptr);
    EXPECT_EQ(panel.Group(1)->title(), "Cyan");
    EXPECT_EQ(panel.Group(4)->title(), "Black");
    const QImage linear = panel.Group(1)->Pane().Bars();
    // Counts the opaque pixels of one column, which is the height of the bar there.
    const auto barHeight = [](const QImage& bars, int x) {
        int height = 0;
        for (int y = 0; y < bars.height(); ++y)
            height += qAlpha(bars.pixel(x, y)) == 255;
        return height;
    };
    EXPECT_EQ(barHeight(linear, 0), 62);
    EXPECT_EQ(barHeight(linear, 100), 0);
    // The bars are fetched again after the click, as the image taken earlier keeps the linear
    // scale.
    panel.LogScaleBox().click();
    EXPECT_EQ(barHeight(panel.Group(1)->Pane().Bars(), 100), 3);
}

TEST(ProbeWidget, RightJustifiesToFiveAndIgnoresChannelsPastTheFourth)
{
    // "12" gets three spaces in front, " 99.0" already has five characters, and a longer text is
    // kept whole. The loop at the end makes sure that channel 4 lands in no other row.
    CProbeWidget probe;
    probe.SetInput(0, "12");
    probe.SetOutput(1, "1234567");
    probe.SetCorrOutput(3, " 99.0");
    probe.SetInput(4, "ignored");
    EXPECT_EQ(probe.RawLabel(0).text(), "   12");
    EXPECT_EQ(probe.BeforeLabel(1).text(), "1234567");
    EXPECT_EQ(probe.AfterLabel(3).text(), " 99.0");
    for (int row = 0; row < CProbeWidget::kRows; ++row)
        EXPECT_NE(probe.RawLabel(row).text(), "ignored");
}

// The order of the members matters: the folder comes before the settings files that name it, and
// the store and screens before the context that refers to them. They are destroyed in reverse, so
// the folder goes last.
struct ToolsetFixture {
    test::TempDir dir;
    SettingsFiles files{.current = QString::fromStdString((dir / "store.ini").string())};
    CGlobalSettings store{files};
    CScreenInfo screens;
    ProgramContext context{.settings = store, .screens = screens};
};

TEST(CorrectionsControls, HoldsTheModesToolsAndComesBackWhereItWasClosed)
{
    ToolsetFixture fixture;
    // The driver mode has just two pages, wide gamut and sharpening, and the panels it lacks are
    // null. Code that asks for a panel must allow for that.
    CCorrectionsControls driver(1, false, fixture.context);
    ASSERT_NE(driver.Stack(), nullptr);
    EXPECT_EQ(driver.Stack()->count(), 2);
    EXPECT_EQ(driver.TonePanel(), nullptr);
    EXPECT_NE(driver.WideGamutPanel(), nullptr);
    EXPECT_NE(driver.SharpeningPanel(), nullptr);

    CCorrectionsControls toolset(0, true, fixture.context);
    EXPECT_EQ(toolset.Stack()->count(), 5);
    EXPECT_NE(toolset.NarrowGamutPanel(), nullptr);
    EXPECT_EQ(toolset.WideGamutPanel(), nullptr);
    const int screen = QGuiApplication::primaryScreen()->geometry().width();
    // The width includes the window's frame, so the frame and not the content ends 30 pixels from
    // the screen's edge.
    EXPECT_EQ(toolset.pos(), QPoint(screen - 30 - toolset.frameGeometry().width(), 50));

    // The place is remembered at closing. The move to (0, 0) comes after that, so the toolset must
    // come back at (120, 140).
    toolset.move(120, 140);
    toolset.close();
    toolset.move(0, 0);
    toolset.ActivateTab(1);
    EXPECT_TRUE(toolset.isVisible());
    EXPECT_EQ(toolset.pos(), QPoint(120, 140));
    EXPECT_EQ(toolset.Stack()->currentWidget(), toolset.CastPanel());
    // There is no page 9, so the page chosen before stays.
    toolset.ActivateTab(9);
    EXPECT_EQ(toolset.Stack()->currentIndex(), 1);
}

} // namespace
} // namespace ov::app
