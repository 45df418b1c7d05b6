/*
 * Drives the sharpening panel as a user and as the program would, and checks its labels, its
 * parameters and the signal it sends. A toggle of the group or the release of a slider reports the
 * values; SetParams changes the same controls silently. The magnitude slider counts hundredths, so
 * GetParams returns its position divided by 100.
 */
#include "colour/ui/sharpening_controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <gmock/gmock.h>

namespace ov::app {
namespace {

/// A user's drag of the slider's handle to `value`, let go there.
void Drag(QSlider& slider, int value)
{
    slider.setSliderDown(true);
    slider.setValue(value);
    slider.setSliderDown(false);
}

TEST(SharpeningControls, OnlyTheUsersTogglesAndReleasesReportAndAnEvenRadiusBecomesOdd)
{
    CSharpeningControls panel;
    EXPECT_EQ(panel.RadiusLabel().text(), "5");
    EXPECT_EQ(panel.MagnitudeLabel().text(), "1.0");
    EXPECT_EQ(panel.GetParams(), (SharpeningParams{false, 5, 1.0f}));
    QSignalSpy changed(&panel, &CSharpeningControls::SignalParamsChanged);

    panel.Group().setChecked(true);
    ASSERT_EQ(changed.count(), 1);
    // Taking the signal out of the spy also empties it, so later counts start from zero.
    EXPECT_EQ(changed.takeFirst(), (QVariantList{true, 5, 1.0f}));
    EXPECT_EQ(panel.MagnitudeLabel().text(), "1.00");

    // The even radius 6 goes up to 7 on release, in the slider and the label as well as in the
    // signal.
    Drag(panel.RadiusSlider(), 6);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst(), (QVariantList{true, 7, 1.0f}));
    EXPECT_EQ(panel.RadiusSlider().value(), 7);
    EXPECT_EQ(panel.RadiusLabel().text(), "7");

    // The keyboard moves a slider without a word until the next release or toggle.
    panel.MagnitudeSlider().setFocus();
    QTest::keyClick(&panel.MagnitudeSlider(), Qt::Key_Left);
    EXPECT_EQ(panel.MagnitudeSlider().value(), 99);
    EXPECT_EQ(changed.count(), 0);
    // The slider already stands at 99, but the label waits for a release.
    EXPECT_EQ(panel.MagnitudeLabel().text(), "1.00");
    Drag(panel.MagnitudeSlider(), 42);
    EXPECT_EQ(changed.takeFirst(), (QVariantList{true, 7, 0.42f}));
    EXPECT_EQ(panel.MagnitudeLabel().text(), "0.42");

    panel.Group().setChecked(false);
    EXPECT_EQ(changed.takeFirst(), (QVariantList{false, 7, 0.42f}));
    EXPECT_FALSE(panel.RadiusSlider().isEnabled()) << "the group's controls go with it";
}

TEST(SharpeningControls, SetParamsShowsTheValuesToTheHundredthAndTellsNobody)
{
    CSharpeningControls panel;
    QSignalSpy changed(&panel, &CSharpeningControls::SignalParamsChanged);
    struct Case {
        float magnitude;
        int slider;
        const char* shown;
    };
    // 0.297 is rounded to 30, where cutting off would give 29. At 2.5 the slider stops at its end
    // of 100 while the label still shows the value passed in.
    for (const Case c : {Case{0.297f, 30, "0.30"}, Case{0.53f, 53, "0.53"}, Case{0.59f, 59, "0.59"},
                         Case{0.29f, 29, "0.29"}, Case{0, 0, "0.00"}, Case{1, 100, "1.00"}, Case{2.5f, 100, "2.50"}}) {
        panel.SetParams(true, 4, c.magnitude);
        EXPECT_EQ(panel.MagnitudeSlider().value(), c.slider) << c.magnitude;
        EXPECT_EQ(panel.MagnitudeLabel().text(), c.shown) << c.magnitude;
        // An even radius set by the program stays even; only the user's drag makes it odd.
        EXPECT_EQ(panel.RadiusLabel().text(), "4");
        // The magnitude is read back from the slider, so 2.5 returns as 1.
        EXPECT_EQ(panel.GetParams(), (SharpeningParams{true, 4, c.slider / 100.0f})) << c.magnitude;
    }
    // Every hundredth comes back as it went in.
    for (int step = 0; step <= 100; ++step) {
        panel.SetParams(false, 5, step / 100.0f);
        EXPECT_EQ(panel.GetParams().magnitude, step / 100.0f) << step;
    }
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(panel.Group().isChecked());
}

} // namespace
} // namespace ov::app
