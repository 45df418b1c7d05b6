/*
 * Drives the crop marks panel as a user would and checks its preview against a second drawing of
 * the same rule. Edits in the panel land in the shared preferences and call a rebuild callback,
 * which the fixture counts. In the other direction, values written to the preferences show up
 * after LoadFromSettings. The preview is compared pixel by pixel by a Python script, run as a
 * separate process with numpy and Pillow.
 */
#include "canvas/model/crop_marks_preview.h"
#include "canvas/ui/crop_marks_chooser.h"
#include "canvas/ui/crop_marks_preview_frame.h"
#include "shell/records/app_preferences.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gmock/gmock.h>

namespace ov::app {
namespace {

/// Draws the preview's eight lines from the panel's rule with numpy, two pixels wide with square caps, and compares
/// them with the black pixels of the grabbed frame. Prints what differs.
constexpr const char* kPreviewCheck = R"(
import json, sys
import numpy as np
from PIL import Image

path, v = sys.argv[1], json.loads(sys.argv[2])
grab = np.asarray(Image.open(path).convert("RGB")).astype(int)
h, w = grab.shape[:2]
q = w // 4
D = max(v["top"], v["bottom"], v["side"])
k = (v["length"] + D - v["cut"]) / (q - 4) if D >= v["cut"] else v["length"] / (q - 4)
expected = np.zeros((h, w), bool)
if k > 0:
    Lp, tp, dp, sp, Cp = (int(v[n] / k) for n in ("length", "top", "bottom", "side", "cut"))
    xl, xr, yt, yb = q - sp, int(sp + 0.75 * w), h // 4 - tp, int(dp + 0.75 * h)
    lines = [(xl, yt - Lp + Cp, xl, yt + Cp), (xl - Lp + Cp, yt, xl + Cp, yt),
             (xr, yt - Lp + Cp, xr, yt + Cp), (xr - Cp, yt, xr - Cp + Lp, yt),
             (xl, yb - Cp, xl, yb - Cp + Lp), (xl - Lp + Cp, yb, xl + Cp, yb),
             (xr, yb - Cp, xr, yb - Cp + Lp), (xr - Cp, yb, xr - Cp + Lp, yb)]
    for x1, y1, x2, y2 in lines:
        x1, x2, y1, y2 = min(x1, x2), max(x1, x2), min(y1, y2), max(y1, y2)
        expected[max(y1 - 1, 0):y2 + 1, max(x1 - 1, 0):x2 + 1] = True
black = (grab == 0).all(axis=2)
red = (grab == [255, 0, 0]).all(axis=2)
problems = []
if not red[h // 4 - 1:3 * h // 4 + 1, w // 4 - 1:3 * w // 4 + 1].any():
    problems.append("no red outline of the picture")
if (black != expected).any():
    ys, xs = np.nonzero(black != expected)
    problems.append(f"{len(ys)} pixels differ, first at {xs[0]},{ys[0]}: black {black[ys[0], xs[0]]}")
print("\n".join(problems))
sys.exit(1 if problems else 0)
)";

TEST(CropMarksPreview, MarksOfNoExtentLeaveThePictureAlone)
{
    const CropMarksPreview none = CropMarksPreviewLines({}, QSize(96, 96));
    // A quarter of the frame stays free on each side: 96 / 4 = 24 leaves a picture of 48.
    EXPECT_EQ(none.image, QRect(24, 24, 48, 48));
    EXPECT_TRUE(none.lines.empty());
    // No length, and the cut as far as the distance: nothing to scale either.
    EXPECT_TRUE(CropMarksPreviewLines({.top = 0.1, .cut = 0.1}, QSize(96, 96)).lines.empty());
    EXPECT_EQ(CropMarksPreviewLines({.length = 0.25}, QSize(96, 96)).lines.size(), 8U);
}

class CropMarksPanel : public testing::Test {
protected:
    CropMarksPanel() { panel_.show(); }

    // Finds a field by its position among the panel's line edits, so adding or reordering one
    // there shifts the numbers used below.
    QLineEdit& Field(int n) { return *panel_.findChildren<QLineEdit*>().at(n); }
    QLineEdit& Thickness() { return Field(0); }
    QLineEdit& Length() { return Field(1); }
    QLineEdit& Cut() { return Field(2); }
    QLineEdit& Top() { return Field(3); }
    QLineEdit& Bottom() { return Field(4); }
    QLineEdit& Side() { return Field(5); }
    QGroupBox& Group() { return *panel_.findChild<QGroupBox*>(); }
    QToolButton& Shape(const char* tip)
    {
        // Buttons are told apart by tooltip. The throw puts the missing one's name in the test
        // report.
        for (QToolButton* button : panel_.findChildren<QToolButton*>())
            if (button->toolTip() == tip)
                return *button;
        throw std::runtime_error(tip);
    }
    void Type(QLineEdit& field, const QString& text)
    {
        // Return ends the input: typing alone does not make a line edit emit editingFinished.
        test::type_into(field, text);
        QTest::keyClick(&field, Qt::Key_Return);
    }

    // The panel is declared last because it is built from preferences_ and its callback increments
    // rebuilds_; both must exist before it and outlive it.
    test::TempDir dir_;
    SAppPreferences preferences_;
    int rebuilds_ = 0;
    CCropMarksChooser panel_{preferences_, [this] { ++rebuilds_; }};
};

TEST_F(CropMarksPanel, ThePreviewDrawsTheEightLinesOfEachShape)
{
    struct Case {
        const char* shape;
        double length, cut, top, bottom, side;
    };
    // The shapes take different branches of the script's scale. Outside: the largest distance,
    // 0.2, is beyond the cut, so 0.25 + 0.2 - 0 is fitted into the margin. Crossing: the cut of
    // 0.1 exceeds 0.05, so the length of 0.3 alone is fitted. Nothing: the scale is zero and no
    // black pixel may appear.
    const Case cases[] = {
        {"outside", 0.25, 0, 0.1, 0.2, 0.05},
        {"crossing", 0.3, 0.1, 0.05, 0.05, 0.05},
        {"inside", 0.2, 0.2, 0, 0, 0},
        {"nothing", 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        preferences_.CropLength = c.length;
        preferences_.CropCut = c.cut;
        preferences_.CropDistance = c.top;
        preferences_.CropDistanceBottom = c.bottom;
        preferences_.CropDistanceLeftRight = c.side;
        // The values went straight into the preferences, so the panel has to reload them before
        // the grab.
        panel_.LoadFromSettings();
        const QString path = QString::fromStdString((dir_ / (std::string(c.shape) + ".png")).string());
        ASSERT_TRUE(panel_.Preview().grab().toImage().save(path));
        // The keys are the names the script looks up. Each arg() fills the lowest marker left, so
        // the values must come in the order of %1 to %5.
        const QString values = QStringLiteral(R"({"length": %1, "cut": %2, "top": %3, "bottom": %4, "side": %5})")
                                   .arg(c.length)
                                   .arg(c.cut)
                                   .arg(c.top)
                                   .arg(c.bottom)
                                   .arg(c.side);
        QProcess check;
        // After -c the script sees path as argv[1] and values as argv[2]. It exits with 1 on a
        // mismatch, and so does an uncaught Python exception, with its trace on standard error;
        // hence both streams go into the message.
        check.start("/usr/bin/python3", {"-c", kPreviewCheck, path, values});
        ASSERT_TRUE(check.waitForFinished(30000));
        EXPECT_EQ(check.exitCode(), 0) << c.shape << ": " << check.readAllStandardOutput().toStdString()
                                       << check.readAllStandardError().toStdString();
    }
}

TEST_F(CropMarksPanel, EditsReachThePreferencesAndTheMarksAreRebuiltWhileTheyPrint)
{
    EXPECT_FALSE(Length().isEnabled()) << "the settings wait while no marks print";
    QSignalSpy states(&panel_, &CCropMarksChooser::SignalCropMarksChanged);
    Group().setChecked(true);
    EXPECT_TRUE(preferences_.DoPrintCropMarks);
    // takeFirst removes the signal it reads, so the later call sees the one sent by switching off.
    EXPECT_EQ(states.takeFirst().at(0).toString(), "On");
    Group().setChecked(false);
    EXPECT_EQ(rebuilds_, 2) << "switching off rebuilds too, which removes the marks";
    EXPECT_EQ(states.takeFirst().at(0).toString(), "Off");

    Group().setChecked(true);
    Type(Length(), "0.25");
    EXPECT_DOUBLE_EQ(preferences_.CropLength, 0.25);
    struct Case {
        const char* shape;
        double cut;
        const char* text;
    };
    // The cut follows from the length of 0.25 typed above: all of it inside, half of it crossing,
    // none of it outside.
    for (const Case& c : {Case{"Inside", 0.25, "0.25"}, Case{"Crossing", 0.125, "0.125"}, Case{"Outside", 0, "0"}}) {
        const int before = rebuilds_;
        QTest::mouseClick(&Shape(c.shape), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(preferences_.CropCut, c.cut) << c.shape;
        EXPECT_EQ(Cut().text(), c.text) << c.shape;
        EXPECT_GT(rebuilds_, before) << c.shape;
    }

    // A refused value leaves the preference at 0.02, and the next valid one is still accepted.
    Type(Thickness(), "0");
    EXPECT_DOUBLE_EQ(preferences_.CropThickness, 0.02) << "a thickness of 0 is refused";
    Type(Thickness(), "0.01");
    EXPECT_DOUBLE_EQ(preferences_.CropThickness, 0.01);
}

TEST_F(CropMarksPanel, SymmetricalDistancesFollowTheTopOne)
{
    Group().setChecked(true);
    // Gives the bottom its own distance first, so that its fall to the top's 0 can be seen.
    Type(Bottom(), "0.3");
    dynamic_cast<QCheckBox&>(test::button(panel_, "Symmetrical")).setChecked(true);
    EXPECT_FALSE(Bottom().isEnabled());
    EXPECT_FALSE(Side().isEnabled());
    EXPECT_EQ(preferences_.CropDistanceBottom, 0) << "the bottom takes the top distance";
    // With the other two fields disabled, the top one writes all three distances and the side
    // field's text follows.
    Type(Top(), "0.125");
    EXPECT_DOUBLE_EQ(preferences_.CropDistance, 0.125);
    EXPECT_DOUBLE_EQ(preferences_.CropDistanceBottom, 0.125);
    EXPECT_DOUBLE_EQ(preferences_.CropDistanceLeftRight, 0.125);
    EXPECT_EQ(Side().text(), "0.125");
    test::screenshot(panel_, "crop_marks");
}

} // namespace
} // namespace ov::app
