/*
 * Drives the fit-to-margins dialog as a user would: it opens with the least margins for a page,
 * takes typed values in the display unit and hands them back in inches. Minimums works in inches
 * and rounds up to hundredths; the fields then show those values converted and rounded up again.
 * OK closes the dialog only when the typed margins reach the minimum. Otherwise a warning names
 * the minimums and the dialog stays open.
 */
#include "shell/ui/fit_to_margins_dialog.h"
#include "tests/support/qt/widgets.h"

#include <QLineEdit>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ov::app {
namespace {

using ::testing::HasSubstr;

TEST(FitToMarginsDialog, ProposesThePagesMarginsRoundedUp)
{
    struct Case {
        PageMargins page;
        double horizontal;
        double vertical;
    };
    const Case cases[] = {
        {{0.123, 0.2, 0, 0.5}, 0.13, 0.5}, // the larger of top and bottom, rounded up
        {{0, 0, 0, 0.5}, 0, 0},            // no top margin: the bottom one counts for nothing
        {{-0.2, 0.3, 0, 0.1}, 0, 0.3},     // a negative margin counts as none
    };
    for (const Case& c : cases) {
        // Static and free of any widget, so the rounding can be checked without opening a dialog.
        const auto [horizontal, vertical] = CFitToMarginsDlg::Minimums(c.page);
        EXPECT_NEAR(horizontal, c.horizontal, 1e-9) << c.page.left;
        EXPECT_NEAR(vertical, c.vertical, 1e-9) << c.page.top;
    }
}

TEST(FitToMarginsDialog, ShowsAndReadsTheUsersUnit)
{
    CFitToMarginsDlg dialog({0.5, 0.25, 0, 0}, DisplayUnit::Centimetres);
    EXPECT_EQ(dialog.windowTitle(), "Fit to Margins");
    // 0.5 and 0.25 inches are 1.27 and 0.635 centimetres.
    EXPECT_EQ(dialog.HorizontalField().text(), "1.27");
    // 0.635 is rounded up, since a field showing 0.63 would propose less than the minimum.
    EXPECT_EQ(dialog.VerticalField().text(), "0.64");

    // Neither Accepted nor Rejected has this value, so a dialog that never finished cannot pass
    // for either.
    int result = -1;
    // exec blocks until the dialog closes, so the typing and the click have to happen in the
    // second callback while it runs.
    test::with_dialog([&] { result = dialog.exec(); },
                      [&](QWidget& shown) {
                          dialog.HorizontalField().setText("2.54");
                          dialog.VerticalField().setText("5.08");
                          test::click(shown, "OK");
                      });
    ASSERT_EQ(result, QDialog::Accepted);
    double horizontal = 0;
    double vertical = 0;
    // The typed centimetres come back as inches: 2.54 gives 1 and 5.08 gives 2.
    dialog.GetMargins(horizontal, vertical);
    EXPECT_NEAR(horizontal, 1.0, 1e-9);
    EXPECT_NEAR(vertical, 2.0, 1e-9);
}

TEST(FitToMarginsDialog, RefusesLessThanTheMinimumAndShowsItAgain)
{
    CFitToMarginsDlg dialog({0.25, 0.5, 0, 0}, DisplayUnit::Inches);
    test::MessageBoxes boxes;
    int result = -1;
    test::with_dialog([&] { result = dialog.exec(); },
                      [&](QWidget& shown) {
                          test::screenshot(shown, "fit_to_margins");
                          dialog.HorizontalField().setText("0.1");
                          test::click(shown, "OK");
                          const std::vector<std::string> warned = boxes.await();
                          // A failed ASSERT returns from this callback only, not from the whole
                          // test.
                          ASSERT_EQ(warned.size(), 1u);
                          EXPECT_THAT(warned[0], HasSubstr("Invalid margins"));
                          EXPECT_THAT(warned[0], HasSubstr("Minimum horizontal margin is  0.25"));
                          // The numbers are padded to one width, hence one more space before 0.5
                          // than before 0.25.
                          EXPECT_THAT(warned[0], HasSubstr("vertical is   0.5"));
                          // Still open, with the least values back in the fields.
                          EXPECT_TRUE(shown.isVisible());
                          EXPECT_EQ(dialog.HorizontalField().text(), "0.25");
                          test::click(shown, "Cancel");
                      });
    EXPECT_EQ(result, QDialog::Rejected);

    // Unread fields leave what the caller put in.
    dialog.HorizontalField().setText("x");
    double horizontal = -1;
    double vertical = -1;
    dialog.GetMargins(horizontal, vertical);
    EXPECT_EQ(horizontal, -1);
    EXPECT_EQ(vertical, -1);
}

TEST(FitToMarginsDialog, ShowsItsMinimumsRoundedUpInTheUnitAndRefusesLessUnrounded)
{
    struct Case {
        PageMargins page;
        DisplayUnit unit;
        const char* shown;
        const char* refused; // the minimum cut to two significant digits
        // The typed value is measured against the minimum before its last rounding: for 0.12 inch
        // that is 0.3048 centimetre, so 0.3 is refused and 0.31 taken.
        const char* taken;
    };
    const Case cases[] = {
        {{1.24, 0, 0, 0}, DisplayUnit::Inches, "1.24", "1.2", "1.24"},
        // 1.234 inches go up to 1.24, which is 3.1496 centimetres, shown as 3.15.
        {{1.234, 0, 0, 0}, DisplayUnit::Inches, "1.24", "1.2", "1.24"},
        {{1.234, 0, 0, 0}, DisplayUnit::Centimetres, "3.15", "3.1", "3.15"},
        // 0.12 inch is 0.3048 centimetre.
        {{0.12, 0, 0, 0}, DisplayUnit::Centimetres, "0.31", "0.3", "0.31"},
        {{0.5, 0, 0, 0}, DisplayUnit::Centimetres, "1.27", "1.2", "1.28"},
    };
    for (const Case& c : cases) {
        CFitToMarginsDlg dialog(c.page, c.unit);
        EXPECT_EQ(dialog.HorizontalField().text(), c.shown) << c.page.left;
        // Both texts go through the same dialog object, so the second round also shows that a
        // refused and cancelled run does not stop a later one from being accepted.
        for (const auto& [typed, accepted] : {std::pair{c.refused, false}, std::pair{c.taken, true}}) {
            test::MessageBoxes boxes;
            int result = -1;
            test::with_dialog([&] { result = dialog.exec(); },
                              [&](QWidget& shown) {
                                  dialog.HorizontalField().setText(typed);
                                  // The pages here have no top or bottom margin, so 0 meets the
                                  // vertical minimum and the horizontal field alone decides.
                                  dialog.VerticalField().setText("0");
                                  test::click(shown, "OK");
                                  // An accepted OK closes the dialog by itself; after a refusal it
                                  // is still open, and exec would not return without Cancel.
                                  if (!accepted) {
                                      const std::vector<std::string> warned = boxes.await();
                                      ASSERT_EQ(warned.size(), 1u);
                                      EXPECT_THAT(warned[0], HasSubstr(std::string("is  ") + c.shown));
                                      test::click(shown, "Cancel");
                                  }
                              });
            EXPECT_EQ(result, accepted ? QDialog::Accepted : QDialog::Rejected) << typed;
        }
    }
}

} // namespace
} // namespace ov::app
