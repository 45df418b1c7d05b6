/*
 * Drives the narrow gamut tint panel through its own widgets and checks that its views of the same
 * tint agree. A change made in an edit, a picker, a range button or a range handle must show in
 * the other widgets, in GetQuadTintParams or the print setup, and in the count of
 * SignalTintChanged. Values set by program must not raise that signal. The fixture shows a fresh
 * panel for each test over temporary settings, so no test sees another's tints.
 */
#include "colour/ui/narrow_gamut_controls.h"
#include "colour/ui/round_gray_tint.h"
#include "colour/ui/tint_pickers_view.h"
#include "corrections/records/tints.h"
#include "shell/records/program_context.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"

#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <gmock/gmock.h>

namespace ov::app {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Runs `press`, which must open a file dialog, and answers that dialog with `path`. The cast is to
// a reference, so a dialog of another class throws instead of being ignored.
void ChooseFile(const std::function<void()>& press, const QString& path)
{
    test::with_dialog(
        press,
        [&](QWidget& shown) {
            auto& dialog = dynamic_cast<QFileDialog&>(shown);
            dialog.selectFile(path);
            // QFileDialog::accept is protected, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(&dialog, "accept");
        },
        QFileDialog::staticMetaObject);
}

// Sends one left click straight to the widget, at a point in its own coordinates. The release
// names the left button as its cause but lists no button as held, since by then it is up.
void Press(QWidget& widget, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

class NarrowGamut : public testing::Test {
protected:
    NarrowGamut()
    {
        panel_.resize(420, 720);
        panel_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&panel_));
    }

    // Returns all eight knots whatever the range count, so a check over them also covers knots
    // that have no row at the moment.
    std::vector<int> KnotValues()
    {
        unsigned short knots[8] = {};
        int count = 0;
        float limits[2] = {};
        panel_.GetQuadTintParams(knots, &count, limits);
        return {knots, knots + 8};
    }

    // Members are built in this order and destroyed in reverse. The panel keeps to the context,
    // which is made from the settings and the screens, so those must come first; the spy must
    // follow the panel it listens to.
    test::TempDataRoot root_;
    test::TempDir dir_;
    CGlobalSettings settings_{{.current = QString::fromStdString((dir_ / "store.ini").string())}};
    CScreenInfo screens_;
    ProgramContext context_{settings_, screens_};
    CNarrowGamutControls panel_{context_};
    QSignalSpy changes_{&panel_, &CNarrowGamutControls::SignalTintChanged};
};

TEST_F(NarrowGamut, TheRangeButtonsMakeTheKnotRowsAndHandlesOfTheirCount)
{
    EXPECT_EQ(panel_.RangeCount(), 3);
    EXPECT_TRUE(panel_.RangeButton(3).isChecked());
    struct Case {
        int count;
        int rows;
        int handles;
        int height;
    };
    // A count of n gives n + 1 rows and a handle between ranges from the second range on. The
    // heights grow by 99 for each row past the second: 195, 294, 393. One row still has the height
    // of two.
    for (const Case c : {Case{0, 1, 0, 195}, Case{1, 2, 0, 195}, Case{2, 3, 1, 294}, Case{3, 4, 2, 393}}) {
        panel_.RangeButton(c.count).click();
        int rows = 0;
        for (int knot = 0; knot < 4; ++knot)
            rows += panel_.Picker(knot) != nullptr;
        EXPECT_EQ(rows, c.rows) << c.count;
        // Each row has two edits, so three rows have edits 0 to 5: edit 5 must exist and edit 6
        // must be null. With four rows the next index would be 8, which is not asked for.
        EXPECT_EQ(panel_.KnotEdit(2 * c.rows - 1) != nullptr, true) << c.count;
        EXPECT_EQ(c.rows < 4 ? panel_.KnotEdit(2 * c.rows) : nullptr, nullptr) << c.count;
        CTintPickersView& view = panel_.PickersView();
        EXPECT_EQ((view.FirstHandle() != nullptr) + (view.SecondHandle() != nullptr), c.handles) << c.count;
        EXPECT_EQ(view.height(), c.height) << c.count;
    }
    // The panel starts at three ranges and the loop goes 0, 1, 2, 3, so each click is a real
    // change and gives one signal.
    EXPECT_EQ(changes_.count(), 4);
    EXPECT_DOUBLE_EQ(panel_.PickersView().FirstHandle()->Value(), 0.33);
    EXPECT_DOUBLE_EQ(panel_.PickersView().SecondHandle()->Value(), 0.66);

    // Rows made again start neutral; the values typed there before are gone.
    test::type_into(*panel_.KnotEdit(6), "80");
    panel_.RangeButton(1).click();
    panel_.RangeButton(3).click();
    EXPECT_EQ(panel_.KnotEdit(6)->text(), "50");

    panel_.RangeButton(0).click();
    test::type_into(*panel_.KnotEdit(0), "70");
    // The count starts at -1 so that the 0 read below is known to have been written by the call.
    unsigned short knots[8] = {};
    int count = -1;
    float limits[2] = {};
    panel_.GetQuadTintParams(knots, &count, limits);
    EXPECT_EQ(count, 0);
    EXPECT_FLOAT_EQ(limits[0], 0.33f);
    EXPECT_FLOAT_EQ(limits[1], 0.66f);
    // Only the typed knot differs. The others hold 32768, the value of an untouched knot, which an
    // edit shows as 50.
    EXPECT_THAT(knots, ElementsAre(PercentToTintHandle(70, TintScale::Narrow), 32768, 32768, 32768, 32768, 32768, 32768,
                                   32768));
    EXPECT_EQ(panel_.Picker(0)->a, 70);
}

TEST_F(NarrowGamut, APickerAndTheEditsAgreeAndResetKeepsLimitsAndContrast)
{
    CRoundGrayTint& picker = *panel_.Picker(1);
    Press(picker, QPoint(picker.width() / 2, picker.height() / 2));
    // The edit showed 50 before the press too, so it is the signal count below that proves the
    // press was taken.
    EXPECT_EQ(panel_.KnotEdit(2)->text(), "50");
    EXPECT_EQ(changes_.count(), 1);
    // The top left corner gives 0 for the first value and 100 for the second: the first grows to
    // the right and the second grows upwards.
    Press(picker, QPoint(0, 0));
    EXPECT_EQ(panel_.KnotEdit(2)->text(), "0");
    EXPECT_EQ(panel_.KnotEdit(3)->text(), "100");
    EXPECT_EQ(picker.toolTip(), "0, 100");

    test::type_into(*panel_.KnotEdit(5), "7");
    EXPECT_EQ(panel_.Picker(2)->b, 7);
    // An edit takes what a picker of this printer can pick; the picker holds it within the printer's range.
    test::type_into(*panel_.KnotEdit(4), "0");
    EXPECT_EQ(panel_.KnotEdit(4)->text(), "0");
    EXPECT_EQ(panel_.Picker(2)->a, 0);
    // The edit refuses the fourth character, leaving 120, and the picker then holds its own value
    // at 100. Text and picker may therefore differ.
    test::type_into(*panel_.KnotEdit(4), "1200");
    EXPECT_EQ(panel_.KnotEdit(4)->text(), "120");
    EXPECT_EQ(panel_.Picker(2)->a, 100);
    test::type_into(*panel_.KnotEdit(4), "-5");
    EXPECT_EQ(panel_.KnotEdit(4)->text(), "5") << "no minus on a printer of the 0 to 100 range";
    panel_.SetContrast(true, 0.25f);
    // Read before the reset, so that the handle can be compared with its own earlier value
    // exactly.
    const double limit = panel_.PickersView().FirstHandle()->Value();
    changes_.clear();
    panel_.ResetButton().click();
    EXPECT_EQ(changes_.count(), 1);
    EXPECT_THAT(KnotValues(), ::testing::Each(32768));
    EXPECT_EQ(panel_.PickersView().FirstHandle()->Value(), limit);
    EXPECT_FLOAT_EQ(panel_.GetContrast(), 0.25f);
}

TEST_F(NarrowGamut, TypedContrastGoesToThePrintSetupAndReadsBackAsTyped)
{
    struct Case {
        const char* typed;
        int slider;
        float stored;
    };
    // The slider works in hundredths and rounds halves away from zero: 0.255 gives 25.5 and then
    // 26, -0.005 gives -0.5 and then -1. The stored value keeps the typed precision but stops at
    // 1, and text that is no number counts as 0.
    for (const Case c : {Case{"2", 100, 1}, Case{"0.255", 26, 0.255f}, Case{"-0.3", -30, -0.3f}, Case{"x", 0, 0},
                         Case{"-0.005", -1, -0.005f}}) {
        test::type_into(panel_.ContrastEdit(), c.typed);
        EXPECT_EQ(panel_.ContrastSlider().value(), c.slider) << c.typed;
        EXPECT_FLOAT_EQ(settings_.PrintSetup.Contrast, c.stored) << c.typed;
        EXPECT_EQ(panel_.ContrastEdit().text(), c.typed);
    }
    test::type_into(panel_.ContrastEdit(), "-0.3");
    EXPECT_FLOAT_EQ(panel_.GetContrast(), -0.3f);
    // Each opening shows what the last one left.
    for (int opening = 0; opening < 10; ++opening)
        panel_.SetContrast(true, panel_.GetContrast());
    EXPECT_FLOAT_EQ(panel_.GetContrast(), -0.3f);
    // Typed text stays as typed, but a contrast set by program is written out again with two
    // decimals.
    EXPECT_EQ(panel_.ContrastEdit().text(), "-0.30");

    panel_.ContrastGroup().setChecked(false);
    EXPECT_FALSE(settings_.PrintSetup.DoUseContrast);
    changes_.clear();
    panel_.SetContrast(true, 0.5f);
    // 30208 and 35328 lie 2560 below and above the neutral 32768. As 32768 reads 50 and 35328
    // reads 100, they are the two ends of this printer's range.
    const unsigned short knots[8] = {30208, 35328, 32768, 32768, 32768, 32768, 32768, 32768};
    const float limits[2] = {0.2f, 0.7f};
    panel_.SetQuadTintParams(knots, 2, limits);
    EXPECT_EQ(changes_.count(), 0);
    EXPECT_EQ(panel_.RangeCount(), 2);
    // The expected value is a float widened to double, not 0.2 itself, so the handle must hold the
    // limit it was given without rounding it again.
    EXPECT_DOUBLE_EQ(panel_.PickersView().FirstHandle()->Value(), 0.2f);
    EXPECT_EQ(panel_.KnotEdit(1)->text(), "100");
    panel_.SetQuadTintParams(knots, 4, limits);
    EXPECT_EQ(panel_.RangeCount(), 2) << "a count outside 0 to 3 changes nothing";
}

TEST_F(NarrowGamut, SavedTintsLoadAgainAndFailuresAreShown)
{
    // One range gives edits 0 to 3, so the two typed below are the first and the last there are.
    panel_.RangeButton(1).click();
    test::type_into(*panel_.KnotEdit(0), "20");
    test::type_into(*panel_.KnotEdit(3), "90");
    const QString saved = QString::fromStdString((root_ / "tints" / "one").string());
    ChooseFile([&] { panel_.SaveButton().click(); }, saved);
    STints read;
    // The file is read without the panel, so a mistake shared by the panel's saving and loading
    // could not hide here.
    ASSERT_TRUE(ReadNarrowGamutTints(read, saved, TintScale::Narrow));
    EXPECT_EQ(read.RangeCount, 1);
    EXPECT_EQ(read.AB[0], PercentToTintHandle(20, TintScale::Narrow));
    EXPECT_EQ(read.AB[3], PercentToTintHandle(90, TintScale::Narrow));

    // Leaves a state unlike the saved one, so that the load has rows to take away and values to
    // replace.
    panel_.RangeButton(3).click();
    changes_.clear();
    ChooseFile([&] { panel_.LoadButton().click(); }, saved);
    EXPECT_EQ(changes_.count(), 1);
    EXPECT_EQ(panel_.RangeCount(), 1);
    EXPECT_EQ(panel_.KnotEdit(0)->text(), "20");
    EXPECT_EQ(panel_.Picker(1)->b, 90);

    test::MessageBoxes boxes;
    // A well-formed property list with a tint key of another kind: it can be parsed, but holds
    // nothing this panel can load.
    const QString toning = QString::fromStdString(
        root_.write("toning", "<plist><dict><key>Global_Tint_Lab_0</key><real>1</real></dict></plist>").string());
    ChooseFile([&] { panel_.LoadButton().click(); }, toning);
    EXPECT_THAT(boxes.take(), ElementsAre("Error: Selected file contains no narrow gamut data."));
    EXPECT_EQ(panel_.RangeCount(), 1);
    ChooseFile([&] { panel_.SaveButton().click(); }, QString::fromStdString((root_ / "no/such/file").string()));
    EXPECT_THAT(boxes.take(), ElementsAre(HasSubstr("could not be saved")));
}

TEST_F(NarrowGamut, DraggedHandlesKeepTheirDistanceAndReportOnRelease)
{
    CTintPickersView& view = panel_.PickersView();
    // Presses on a handle and moves the pointer to height `to`, keeping the column. The button
    // stays down, so the caller can look at the state in mid-drag and must release it afterwards.
    const auto drag = [&](CRangeHandle& handle, int to) {
        const QPoint from = view.mapFromScene(handle.pos());
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPoint(from.x(), to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
    };
    // A y of 10 lies above the first handle. The second stops 17 below the first instead of
    // passing it.
    drag(*view.SecondHandle(), 10);
    EXPECT_EQ(changes_.count(), 0) << "nothing until the release";
    EXPECT_NEAR(view.SecondHandle()->y(), view.FirstHandle()->y() + 17, 1e-9);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(17, 10));
    EXPECT_EQ(changes_.count(), 1);
    // The value is the share of the view's height: in a view 393 high, a y of 196.5 reads as 0.5.
    EXPECT_NEAR(view.SecondHandle()->Value(), view.SecondHandle()->y() / view.height(), 1e-9);

    // The target lies above the view, so the handle has to stop at 0.
    drag(*view.FirstHandle(), -40);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(17, 0));
    EXPECT_EQ(view.FirstHandle()->y(), 0) << "the first reaches the top";
    test::screenshot(panel_, "narrow_gamut_controls");
}

} // namespace
} // namespace ov::app
