/*
 * Checks the warning dialog that has a tick box: which kinds offer Cancel, what exec() returns for
 * each button, and which flag of SAppPreferences a ticked answer sets. The answer() helper makes a
 * new dialog, runs it and presses a button in it, so two calls share nothing but the preferences
 * passed in. A remembered answer therefore has to travel through those flags. The screenshots test
 * shows its dialogs without running them.
 */
#include "shell/ui/warning_dialog.h"
#include "tests/support/qt/widgets.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace ov::app {
namespace {

bool has_cancel(const CWarningDoNotShowAgainDlg& dialog)
{
    // button() returns null for a standard button that the box does not hold. The kind decides the
    // buttons, so SetMessage has to come before this question.
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel) != nullptr;
}

/// Runs the dialog, ticks the box or not and presses `button`.
int answer(SAppPreferences& preferences, int kind, bool tick, const QString& button)
{
    CWarningDoNotShowAgainDlg dialog(nullptr, preferences);
    dialog.SetMessage("Delete the selected image?", kind);
    // Neither button gives -1, so a run that never stored its result fails the comparison with 0
    // or 1.
    int result = -1;
    // exec() blocks until the dialog ends, so the second callback works on the open dialog from
    // inside that call. It sets the box first, because the press ends the dialog.
    test::with_dialog([&] { result = dialog.exec(); },
                      [&](QWidget& shown) {
                          shown.findChild<QCheckBox*>()->setChecked(tick);
                          test::button(shown, button).click();
                      });
    return result;
}

TEST(WarningDialog, KindsHaveTheirButtonsAndRememberedAnswers)
{
    struct Case {
        int kind;
        // A pointer to member lets one loop body read a different preference for each kind.
        bool SAppPreferences::*flag;
        bool cancel;
        int remembered;
    };
    using P = SAppPreferences;
    // Kind 4 returns 1 for OK and 1 again once remembered, but kind 7 returns 1 for OK and 0 once
    // remembered: a silenced offer counts as declined.
    const Case cases[] = {
        {0, &P::DoNotShowProfileMismatch, false, 0}, {1, &P::DoNotShowProfileMakeSure, false, 0},
        {2, &P::DoNotShowProfileDownload, false, 0}, {3, &P::DoNotShowFTPConnect, false, 0},
        {4, &P::DoNotShowDeleteRegion, true, 1},     {5, &P::DoNotShowDeleteAllRegions, true, 1},
        {6, &P::DoNotShowExternalMargins, false, 0}, {7, &P::DoNotShowNoBordersContents, true, 0},
        {8, &P::DoNotShowNoShapesContents, true, 0}, {9, &P::DoNotShowRotateSeparations, true, 1},
    };
    for (const Case& c : cases) {
        // Fresh for each kind, so that a flag set by one cannot silence the next.
        SAppPreferences preferences;
        CWarningDoNotShowAgainDlg dialog(nullptr, preferences);
        dialog.SetMessage("text", c.kind);
        EXPECT_EQ(has_cancel(dialog), c.cancel) << c.kind;
        EXPECT_EQ(dialog.findChild<QLabel*>()->text(), "text");

        // Ticked and accepted: the warning is not shown again and gives its kind's answer.
        EXPECT_EQ(answer(preferences, c.kind, true, "OK"), 1) << c.kind;
        EXPECT_TRUE(preferences.*c.flag) << c.kind;
        CWarningDoNotShowAgainDlg again(nullptr, preferences);
        again.SetMessage("text", c.kind);
        // Nothing here presses a button, so exec() must return by itself; a dialog that did open
        // would block the test.
        EXPECT_EQ(again.exec(), c.remembered) << c.kind;
        EXPECT_FALSE(again.isVisible());
    }
}

TEST(WarningDialog, CancelRemembersOnlyTheContentOffers)
{
    for (int kind : {4, 5, 7, 8, 9}) {
        SAppPreferences preferences;
        EXPECT_EQ(answer(preferences, kind, true, "Cancel"), 0) << kind;
        const bool stored = preferences.DoNotShowNoBordersContents || preferences.DoNotShowNoShapesContents;
        EXPECT_EQ(stored, kind == 7 || kind == 8) << kind;
        // These flags make later runs return 1, so storing one on Cancel would let the next
        // deletion or rotation go ahead unasked.
        EXPECT_FALSE(preferences.DoNotShowDeleteRegion || preferences.DoNotShowDeleteAllRegions ||
                     preferences.DoNotShowRotateSeparations)
            << kind;
    }
    // A deletion cancelled with the box ticked asks again, and shows itself to do so.
    SAppPreferences preferences;
    EXPECT_EQ(answer(preferences, 4, true, "Cancel"), 0);
    EXPECT_EQ(answer(preferences, 4, false, "OK"), 1);
    EXPECT_FALSE(preferences.DoNotShowDeleteRegion);
}

TEST(WarningDialog, AnUnknownKindIsAPlainWarning)
{
    SAppPreferences preferences;
    CWarningDoNotShowAgainDlg dialog(nullptr, preferences);
    // The kinds of the table above end at 9, so 10 lies just past them, and -1 below lies before
    // them.
    dialog.SetMessage("text", 10);
    EXPECT_FALSE(has_cancel(dialog));
    EXPECT_EQ(answer(preferences, 10, true, "OK"), 1);
    EXPECT_EQ(answer(preferences, -1, true, "OK"), 1);
    EXPECT_EQ(answer(preferences, 10, true, "OK"), 1) << "never remembered";
}

TEST(WarningDialog, Screenshots)
{
    SAppPreferences preferences;
    struct Shot {
        int kind;
        const char* text;
        const char* name;
    };
    for (const Shot& shot : {Shot{4, "Are you sure you want to delete the selected image?", "warning_delete_region"},
                             Shot{7, "There are no sample borders yet.<br>Download them now?", "warning_no_borders"}}) {
        CWarningDoNotShowAgainDlg dialog(nullptr, preferences);
        dialog.setWindowTitle("Orvalestra 12.0");
        dialog.SetMessage(shot.text, shot.kind);
        dialog.show();
        test::process_until([&] { return dialog.isVisible(); });
        // A child widget counts as visible only while its window is shown, hence the check after
        // show().
        EXPECT_TRUE(test::button(dialog, "Cancel").isVisible());
        EXPECT_TRUE(dialog.findChild<QCheckBox*>()->isVisible());
        test::screenshot(dialog, shot.name);
    }
}

} // namespace
} // namespace ov::app
