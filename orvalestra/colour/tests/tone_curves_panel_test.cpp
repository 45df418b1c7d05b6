/*
 * Edits tone curves with real mouse events on a shown panel and checks knots, read-outs, signals
 * and drawn pixels. The selector decides which curve the graph edits, and a press on the graph
 * adds or takes hold of a knot there. Moving the mouse shifts the held knot, and its release
 * reports the change of tone. The fixture turns curve coordinates into pixels, so the panel has to
 * be laid out and exposed before any press.
 */
#include "colour/ui/tone_graph_frame.h"
#include "colour/ui/tones_gradation.h"
#include "tests/support/qt/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gmock/gmock.h>

namespace ov::app {
namespace {

using imaging::Knot;
using ::testing::ElementsAre;

QStringList Entries(const QComboBox& box)
{
    QStringList entries;
    for (int i = 0; i < box.count(); ++i)
        entries << box.itemText(i);
    return entries;
}

class TonePanel : public testing::Test {
protected:
    TonePanel()
    {
        panel_.SetChannels(3, imaging::CToneCurves());
        // The graph asks through this function, so a test can change `active_` later without
        // setting the source again.
        panel_.Graph().SetRegionActiveSource([this] { return active_; });
        panel_.resize(320, 360);
        panel_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&panel_));
    }

    /// The pixel of a point in curve units.
    QPoint At(double x, double y) const
    {
        // Curve values grow upward and pixel rows downward, so y is turned over: on a graph of 200
        // by 200 pixels the point 0.25, 0.7 is pixel 50, 60. Cutting off the fraction costs less
        // than a pixel, which is why dragged knots are compared with a tolerance.
        const CToneGraphFrame& graph = panel_.Graph();
        return {static_cast<int>(x * graph.width()), static_cast<int>((1 - y) * graph.height())};
    }
    void Press(double x, double y) { QTest::mousePress(&panel_.Graph(), Qt::LeftButton, {}, At(x, y)); }
    void Drag(double x, double y)
    {
        // A move names no button as its cause; the held left button goes into the argument after
        // it, which marks the move as a drag.
        QMouseEvent move(QEvent::MouseMove, At(x, y), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&panel_.Graph(), &move);
    }
    void Release(double x, double y) { QTest::mouseRelease(&panel_.Graph(), Qt::LeftButton, {}, At(x, y)); }
    const std::vector<Knot>& Knots(int curve) const { return panel_.Graph().Curves().curves[curve].knots; }

    bool active_ = true;
    CTonesGradation panel_;
};

TEST_F(TonePanel, AClickAddsAKnotAndOnlyADraggedOneChangesTheTone)
{
    QSignalSpy changed(&panel_, &CTonesGradation::ToneChanged);
    Press(0.25, 0.7);
    // The identity curve has three knots at 0, 0.5 and 1, and the new one at 0.25 takes index 1.
    EXPECT_EQ(Knots(0).size(), 4u);
    EXPECT_EQ(panel_.Graph().HeldKnot(), 1);
    Release(0.25, 0.7);
    EXPECT_EQ(changed.count(), 0);

    // This knot lies between 0.5 and 1, so it becomes index 3 of five once the earlier click is
    // counted.
    Press(0.75, 0.2);
    Drag(0.8, 0.3);
    EXPECT_EQ(panel_.InputLabel().text(), "In: 0.80");
    EXPECT_EQ(panel_.OutputLabel().text(), "Out: 0.30");
    Release(0.8, 0.3);
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(Knots(0).size(), 5u);
    EXPECT_NEAR(Knots(0)[3].x, 0.8, 0.01);
    EXPECT_NEAR(Knots(0)[3].y, 0.3, 0.01);

    // Beyond the frame the read-outs go past the graph's range, the knot does not.
    Press(0.5, 0.5);
    QMouseEvent away(QEvent::MouseMove, QPoint(panel_.Graph().width() * 2, panel_.Graph().height() * 2), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel_.Graph(), &away);
    // Twice the width reads as 2, and twice the height as 1 - 2 = -1. The held knot stays left of
    // its neighbour and its output stops at 0.
    EXPECT_EQ(panel_.InputLabel().text(), "In: 2.00");
    EXPECT_EQ(panel_.OutputLabel().text(), "Out: -1.00");
    EXPECT_LT(Knots(0)[2].x, Knots(0)[3].x);
    EXPECT_EQ(Knots(0)[2].y, 0);
    Release(0.5, 0.5);
}

TEST_F(TonePanel, TheSelectorPicksTheEditedCurveAndResetBringsBackEveryIdentity)
{
    EXPECT_EQ(Entries(panel_.CurveSelector()), (QStringList{"Gradation", "Red", "Green", "Blue"}));
    // Index 2 is Green, so the click below must leave curve 0 at its three knots.
    panel_.CurveSelector().setCurrentIndex(2);
    Press(0.3, 0.8);
    Release(0.3, 0.8);
    EXPECT_EQ(Knots(2).size(), 4u);
    EXPECT_EQ(Knots(0).size(), 3u);

    // Loaded curves are edited in the curve the selector shows, whatever curve they were copied with.
    imaging::CToneCurves loaded;
    loaded.CurrentCurve = imaging::kBlueCurve;
    loaded.curves[imaging::kRedCurve].knots = {{0, 0.1f}, {1, 0.9f}};
    panel_.SetToneData(loaded);
    EXPECT_EQ(panel_.Graph().Curves().CurrentCurve, 2);
    EXPECT_EQ(Knots(imaging::kRedCurve).size(), 2u);
    // Back to three knots: loading replaced the curve that was edited above.
    EXPECT_EQ(Knots(2).size(), 3u);

    QSignalSpy changed(&panel_, &CTonesGradation::ToneChanged);
    panel_.ResetButton().click();
    // One signal stands for the reset of all the curves together.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(panel_.CurveSelector().currentIndex(), 0);
    for (int c = 0; c < imaging::kToneCurveCount; ++c)
        EXPECT_THAT(Knots(c), ElementsAre(Knot{0, 0}, Knot{0.5f, 0.5f}, Knot{1, 1})) << c;

    loaded.CurrentCurve = imaging::kBlackCurve;
    panel_.SetChannels(4, loaded);
    EXPECT_EQ(Entries(panel_.CurveSelector()), (QStringList{"Gradation", "Cyan", "Magenta", "Yellow", "Black"}));
    EXPECT_EQ(panel_.Graph().Curves().CurrentCurve, 0);
    panel_.SetChannels(1, loaded);
    EXPECT_EQ(Entries(panel_.CurveSelector()), QStringList{"Gradation"});
    EXPECT_EQ(panel_.Graph().Curves().CurrentCurve, 0) << "clearing the selector leaves no curve -1";
}

TEST_F(TonePanel, WithoutAPictureTheGraphShowsOnlyItsGridAndStillEdits)
{
    imaging::CToneCurves curves;
    // A flat curve is the same height in every column, so its line can be looked for at a known
    // row.
    curves.curves[imaging::kGreenCurve].knots = {{0, 0.2f}, {1, 0.2f}};
    panel_.SetChannels(3, curves);
    // Grabbing renders the graph anew, and the opaque format lets a pixel be compared directly
    // with a qRgb value.
    const auto grab = [&] { return panel_.Graph().grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const auto has = [](const QImage& image, QRgb colour) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == colour)
                    return true;
        return false;
    };
    active_ = false;
    const QImage idle = grab();
    EXPECT_FALSE(has(idle, qRgb(0, 255, 0)));
    Press(0.4, 0.9);
    Release(0.4, 0.9);
    EXPECT_EQ(Knots(0).size(), 4u);

    active_ = true;
    const QImage shown = grab();
    EXPECT_TRUE(has(shown, qRgb(0, 255, 0))) << "the green curve";
    // The green curve is flat at 0.2: its line lies at 80 % of the height.
    const int y = static_cast<int>(0.8 * shown.height() + 0.5);
    const QRgb green = qRgb(0, 255, 0);
    EXPECT_TRUE(shown.pixel(shown.width() / 3, y) == green || shown.pixel(shown.width() / 3, y - 1) == green);
    test::screenshot(panel_, "tone_curves_panel");
}

} // namespace
} // namespace ov::app
