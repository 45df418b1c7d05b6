/*
 * Drives the wide-gamut toning panel through its own widgets and checks three things after each
 * step: the tints and blend it gives back, what its child widgets show, and how often it reports a
 * change. User actions must be reported, while values set by the program must not. The fixture
 * supplies a shown panel, a temporary data folder and a spy on the change signal; tests clear the
 * spy before a step whose reports they count. Loading and saving run through real file dialogs and
 * documents. The last test checks the value bar and the colour shower by themselves, without the
 * panel.
 */
#include "colour/core/wide_rgb.h"
#include "colour/records/global_toning.h"
#include "colour/ui/color_luminance_picker.h"
#include "colour/ui/color_picker.h"
#include "colour/ui/color_shower.h"
#include "colour/ui/wide_gamut_controls.h"
#include "tests/support/qt/files.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <gmock/gmock.h>

#include <random>

namespace ov::app {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Two Lab triples, the shadow's at 0 to 2 and the highlight's at 3 to 5, with the blend from 0 to
// 100. An std::array lets tests compare all six components with one ==.
struct Toning {
    std::array<float, 6> tints{};
    int blend = 0;
};

// GetTintParams writes six floats through the pointer, which the array has room for.
Toning Read(const CWideGamutControls& panel)
{
    Toning toning;
    panel.GetTintParams(toning.tints.data(), &toning.blend);
    return toning;
}

/// Runs `press`, which opens a file dialog, and chooses `path` there.
void ChooseFile(const std::function<void()>& press, const QString& path)
{
    // The dialog is filled in from the second function while `press` has it open. The reference
    // cast throws if some other widget appears. accept() is protected in QFileDialog, so it is
    // invoked by name as a slot, after the file has been selected.
    test::with_dialog(
        press,
        [&](QWidget& shown) {
            auto& dialog = dynamic_cast<QFileDialog&>(shown);
            dialog.selectFile(path);
            QMetaObject::invokeMethod(&dialog, "accept");
        },
        QFileDialog::staticMetaObject);
}

class WideGamut : public testing::Test {
protected:
    // Children of a window that is not shown count as invisible, so the isVisible() checks need
    // the panel on the screen.
    WideGamut() { panel_.show(); }

    // The order of members matters: the data folder exists before the panel is built and outlasts
    // it, and the spy attaches last, so signals sent during the panel's construction are not
    // counted.
    test::TempDataRoot root_;
    CWideGamutControls panel_;
    QSignalSpy changes_{&panel_, &CWideGamutControls::GlobalToningChanged};
};

TEST_F(WideGamut, StartsOffSplitAndNeutralAndEveryUserChangeIsReported)
{
    EXPECT_FALSE(panel_.GlobalGroup().isChecked());
    EXPECT_FALSE(panel_.BlendSlider().isEnabled());
    EXPECT_TRUE(panel_.SplitBox().isChecked());
    EXPECT_EQ(changes_.count(), 0);
    const Toning start = Read(panel_);
    // Indices 0 and 3 are the L of shadow and highlight; 75.8293 is the L of the gray 127, 127,
    // 127.
    for (const float component : {start.tints[0], start.tints[3]})
        EXPECT_NEAR(component, 75.8293f, 1e-3);
    EXPECT_EQ(start.blend, 50);

    panel_.GlobalGroup().setChecked(true);
    panel_.GlobalGroup().setChecked(false);
    panel_.GlobalGroup().setChecked(true);
    // An ASSERT, because the next lines index the recorded signals. Each carries whether the
    // toning is now on.
    ASSERT_EQ(changes_.count(), 3);
    EXPECT_EQ(changes_[0], QVariantList{true});
    EXPECT_EQ(changes_[1], QVariantList{false});
    changes_.clear();

    // The blend is the slider turned upside down.
    panel_.BlendSlider().setValue(100);
    EXPECT_EQ(Read(panel_).blend, 0);
    panel_.BlendSlider().setValue(0);
    EXPECT_EQ(Read(panel_).blend, 100);
    EXPECT_EQ(changes_.count(), 2);

    // A colour typed into the highlight's red box reaches its picker and value bar.
    test::type_into(panel_.HighlightShower().RedBox(), "200");
    // Green and blue stay at the 127 they started with. The value is the largest channel, 200, and
    // the saturation 255 * (200 - 127) / 200, about 93.
    EXPECT_EQ(panel_.HighlightShower().CurrentColor(), qRgb(200, 127, 127));
    EXPECT_EQ(panel_.HighlightPicker().Saturation(), QColor(qRgb(200, 127, 127)).hsvSaturation());
    EXPECT_EQ(panel_.HighlightValueBar().Value(), 200);
    EXPECT_GT(Read(panel_).tints[4], 10) << "a reddish highlight has a positive a*";
    // Three matches the digits typed; further reports on the way are allowed.
    EXPECT_GE(changes_.count(), 3);

    // A click in the shadow's field gives its hue and saturation with the bar's value.
    changes_.clear();
    QColorPicker& picker = panel_.ShadowPicker();
    QMouseEvent press(QEvent::MouseButtonPress, picker.contentsRect().topLeft(), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers the press before it returns, so the results can be checked at once
    // without running the event loop.
    QApplication::sendEvent(&picker, &press);
    EXPECT_EQ(picker.Hue(), 359) << "the left edge is hue 360, kept as 359";
    EXPECT_EQ(picker.Saturation(), 255);
    EXPECT_EQ(panel_.ShadowShower().Hue(), 359);
    EXPECT_EQ(panel_.ShadowShower().Value(), 127);
    // One click updates the picker, the bar and the shower, yet must be reported once; a second
    // report would mean that one of them echoed the change.
    EXPECT_EQ(changes_.count(), 1);
    EXPECT_EQ(changes_[0], QVariantList{true});

    // Reset brings both tints back to gray and keeps the blend and split tones.
    panel_.ResetButton().click();
    EXPECT_NEAR(Read(panel_).tints[0], 75.8293f, 1e-3);
    EXPECT_NEAR(Read(panel_).tints[1], 0, 1e-3);
    // The slider was left at 0 above, which is a blend of 100.
    EXPECT_EQ(Read(panel_).blend, 100);
    EXPECT_TRUE(panel_.SplitBox().isChecked());
}

TEST_F(WideGamut, WithoutSplitTonesTheShadowTintServesTwiceAtAnEvenBlend)
{
    // Makes the highlight differ from the shadow, so that the equality checked below cannot hold
    // by chance.
    test::type_into(panel_.HighlightShower().BlueBox(), "220");
    panel_.BlendSlider().setValue(80);
    panel_.GlobalGroup().setChecked(true);
    panel_.SplitBox().setChecked(false);
    EXPECT_FALSE(panel_.HighlightGroup().isVisible());
    EXPECT_FALSE(panel_.BlendSlider().isVisible());
    EXPECT_EQ(panel_.ShadowGroup().title(), "Tint:");
    const Toning single = Read(panel_);
    // The hidden slider still stands at 80, but without split tones the panel gives 50. Turning
    // them on again brings back 100 - 80 = 20, as checked at the end.
    EXPECT_EQ(single.blend, 50);
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // macro arguments.
    EXPECT_THAT((std::array{single.tints[3], single.tints[4], single.tints[5]}),
                ElementsAre(single.tints[0], single.tints[1], single.tints[2]));

    panel_.SplitBox().setChecked(true);
    EXPECT_TRUE(panel_.HighlightGroup().isVisible());
    EXPECT_EQ(panel_.ShadowGroup().title(), "Shadow tint:");
    EXPECT_EQ(Read(panel_).blend, 20);
}

TEST_F(WideGamut, SetTintParamsTellsNobodyAndTintsSurviveEveryOpening)
{
    // The panel gives back the L of the colour it holds, not the number put in: 75.83 returns as
    // 75.8293 and 100 as 99.8493.
    const float neutral[6] = {75.83f, 0, 0, 100, 0, 0};
    panel_.SetTintParams(neutral, 30, true, true);
    EXPECT_EQ(changes_.count(), 0);
    EXPECT_TRUE(panel_.GlobalGroup().isChecked());
    EXPECT_EQ(panel_.ShadowShower().CurrentColor(), qRgb(127, 127, 127)) << "not 127, 127, 126";
    const Toning read = Read(panel_);
    EXPECT_NEAR(read.tints[0], 75.8293f, 1e-3);
    EXPECT_NEAR(read.tints[3], 99.8493f, 1e-3);
    EXPECT_EQ(read.blend, 30);

    panel_.SetTintParams(neutral, 30, false, false);
    EXPECT_EQ(changes_.count(), 0);
    EXPECT_EQ(panel_.ShadowGroup().title(), "Tint:");
    // The 30 passed in gives way to the even blend, and the highlight's L of 100 to the shadow's,
    // because split tones are off.
    EXPECT_EQ(Read(panel_).blend, 50);
    EXPECT_EQ(Read(panel_).tints[3], Read(panel_).tints[0]);

    // What the corrections window reads at closing and puts in at the next opening stays as it was.
    std::mt19937 random(20261229);
    std::uniform_int_distribution<int> channel(0, 255);
    int shifted = 0;
    // A thousand random pairs of colours, from a fixed seed so that a failure can be repeated.
    // Each pair goes through ten openings, so that even a small drift per opening would add up.
    for (int i = 0; i < 1000; ++i) {
        panel_.SetShadowColor(qRgb(channel(random), channel(random), channel(random)));
        panel_.SetHighlightColor(qRgb(channel(random), channel(random), channel(random)));
        const Toning first = Read(panel_);
        const QRgb shadow = panel_.ShadowShower().CurrentColor();
        for (int opening = 0; opening < 10; ++opening) {
            // Read anew each time, so each opening starts from the result of the one before it, as
            // in real use.
            const Toning before = Read(panel_);
            panel_.SetTintParams(before.tints.data(), before.blend, true, true);
        }
        // Compares the floats exactly, since the values must not move at all. Counting the
        // failures gives one message instead of up to a thousand.
        shifted += Read(panel_).tints != first.tints || panel_.ShadowShower().CurrentColor() != shadow;
    }
    EXPECT_EQ(shifted, 0);
}

TEST_F(WideGamut, LoadAndSaveGoThroughGlobalToningDocumentsAndSayWhatFailed)
{
    SGlobalToning toning;
    // The six components all differ, so fields swapped in the document or the panel would show.
    toning.first_l = 60;
    toning.first_a = 5;
    toning.first_b = -8;
    toning.second_l = 85;
    toning.second_a = -3;
    toning.second_b = 12;
    toning.blend = 35;
    toning.split_tones = true;
    const QString document = QString::fromStdString((root_ / "toning").string());
    ASSERT_TRUE(WriteTintsDocument(toning, document));
    // The buttons work only while the toning is on.
    EXPECT_FALSE(panel_.LoadButton().isEnabled());
    panel_.GlobalGroup().setChecked(true);
    // Turning the group on is itself reported, so the count starts afresh for the load.
    changes_.clear();

    ChooseFile([&] { panel_.LoadButton().click(); }, document);
    EXPECT_EQ(changes_.count(), 1);
    EXPECT_TRUE(panel_.GlobalGroup().isChecked());
    const Toning loaded = Read(panel_);
    // The tolerance allows for the panel turning the tint into a colour of whole channel steps.
    EXPECT_NEAR(loaded.tints[0], 60, 0.5);
    EXPECT_NEAR(loaded.tints[5], 12, 0.5);
    EXPECT_EQ(loaded.blend, 35);

    // Saved and read again, the tints are those the panel shows.
    const QString saved = QString::fromStdString((root_ / "globaltoning" / "saved").string());
    ChooseFile([&] { panel_.SaveButton().click(); }, saved);
    SGlobalToning back;
    ASSERT_TRUE(ReadTintsDocument(back, saved));
    // Compared exactly with what the panel gave after loading, not with the 60 of the first
    // document, which the panel may hold slightly changed.
    EXPECT_EQ(back.first_l, loaded.tints[0]);
    EXPECT_EQ(back.second_b, loaded.tints[5]);
    EXPECT_EQ(back.blend, 35);
    EXPECT_TRUE(back.split_tones);

    // Collects the texts of message boxes from here on; each take() below expects just the message
    // of the step before it.
    test::MessageBoxes boxes;
    // A readable document, but with a key of the narrow-gamut tints, so the load must fail on its
    // content and not on its syntax.
    const QString narrow = QString::fromStdString(root_
                                                      .write("narrow", "<plist><dict><key>AB_0</key>"
                                                                       "<integer>50</integer></dict></plist>")
                                                      .string());
    changes_.clear();
    ChooseFile([&] { panel_.LoadButton().click(); }, narrow);
    EXPECT_THAT(boxes.take(), ElementsAre("Error: Selected file contains no wide gamut data."));
    // A failed load must leave the panel as it was and report nothing.
    EXPECT_EQ(changes_.count(), 0);
    EXPECT_EQ(Read(panel_).tints, loaded.tints);

    const QString unwritable = QString::fromStdString((root_ / "globaltoning").string());
    // The folders on this path do not exist, so the file cannot be created and the user must be
    // told.
    ChooseFile([&] { panel_.SaveButton().click(); }, unwritable + "/no/such/folder/file");
    EXPECT_THAT(boxes.take(), ElementsAre(HasSubstr("could not be saved")));
}

TEST(ColourPickers, TheValueBarAndTheShowerKeepTheirLimits)
{
    QColorLuminancePicker bar;
    // A fixed size gives the press below a known place on the bar; y = 0 lies above the inset
    // where the scale begins.
    bar.resize(20, 200);
    QSignalSpy reported(&bar, &QColorLuminancePicker::newHsv);
    bar.setCol(30, 200, 100);
    EXPECT_EQ(reported.count(), 0);
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(5, 0), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &press);
    EXPECT_EQ(bar.Value(), 255) << "above the inset is above 255, kept as 255";
    ASSERT_EQ(reported.count(), 1);
    EXPECT_EQ(reported[0], (QVariantList{30, 200, 255}));
    // With two arguments setCol does report, unlike the three-argument call above, which set the
    // value without a signal.
    bar.setCol(40, 100);
    EXPECT_EQ(reported.count(), 2);

    QColorShower shower;
    QSignalSpy typed(&shower, &QColorShower::newCol);
    // Hue -1 is how QColor marks a gray without hue, so it is accepted. Hue -2 and saturation 256
    // are out of range and ignored; had either been taken, the value 0 would have turned the
    // colour black.
    shower.SetFromHsv(-1, 0, 128);
    EXPECT_EQ(shower.CurrentColor(), qRgb(128, 128, 128));
    shower.SetFromHsv(-2, 0, 0);
    shower.SetFromHsv(0, 256, 0);
    EXPECT_EQ(shower.CurrentColor(), qRgb(128, 128, 128));
    shower.setRgb(qRgb(255, 0, 0));
    // The channels are read as wide-gamut RGB, which is why red's a* reaches 138.99; in sRGB it
    // would be about 80.
    EXPECT_NEAR(shower.L(), 60.51f, 0.01);
    EXPECT_NEAR(shower.A(), 138.99f, 0.01);
    EXPECT_NEAR(shower.B(), 104.33f, 0.01);
    EXPECT_EQ(typed.count(), 0) << "only the user's edits and drops are reported";
}

} // namespace
} // namespace ov::app
