/*
 * Drives the shuffle dialog through its own widgets and watches the callback given to its
 * constructor. A radio button is found by its label and checked, or none is, and the dialog is
 * then ended by a click on OK or by a key. What the callback received and the dialog's result are
 * compared with the expected values.
 */
#include "layout/ui/shuffle/shuffle_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace ov::app {
namespace {

// Compares the whole label, so "Cut" does not find "Easy Cut". Callers use the result without a
// null check, so the label must exist.
QRadioButton* choice(QDialog& dialog, const char* text)
{
    for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
        if (button->text() == QString::fromLatin1(text))
            return button;
    return nullptr;
}

TEST(ShuffleDialog, OkShufflesWithTheChosenAlgorithmOnly)
{
    struct Case {
        const char* chosen;
        std::optional<int> code;
        int result;
    };
    const Case cases[] = {
        {"Tight", 5, QDialog::Accepted},
        {"Easy Cut", 4, QDialog::Accepted},
        {"Cut", 3, QDialog::Accepted},
        {nullptr, std::nullopt, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        // Empty until the callback runs, which tells "never called" from a call with any code; the
        // last case needs that difference.
        std::optional<int> shuffled;
        CShuffleSimpleDlg dialog({QRectF(0, 0, 10, 20)}, [&](int code) { shuffled = code; });
        ASSERT_EQ(dialog.findChildren<QRadioButton*>().size(), 3);
        for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
            EXPECT_FALSE(button->isChecked());
        if (c.chosen)
            choice(dialog, c.chosen)->setChecked(true);
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        EXPECT_EQ(shuffled, c.code) << (c.chosen ? c.chosen : "none");
        EXPECT_EQ(dialog.result(), c.result);
    }
}

TEST(ShuffleDialog, ReturnCancelsAndALayoutWithoutFootprintsShufflesNothing)
{
    bool shuffled = false;
    CShuffleSimpleDlg dialog({QRectF(0, 0, 10, 20)}, [&](int) { shuffled = true; });
    dialog.show();
    choice(dialog, "Tight")->setChecked(true);
    // The key goes to the dialog itself while a valid choice is checked, so a default OK button
    // would shuffle here.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_FALSE(shuffled);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    // The flag is still false from the first half, so it can serve again. OK accepts an empty
    // list, but the callback must not run.
    CShuffleSimpleDlg empty({}, [&](int) { shuffled = true; });
    choice(empty, "Tight")->setChecked(true);
    empty.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_FALSE(shuffled);
    EXPECT_EQ(empty.result(), QDialog::Accepted);
}

TEST(ShuffleDialog, OffersTightCutAndEasyCutTopToBottom)
{
    CShuffleSimpleDlg dialog({}, {});
    // Showing the dialog activates its layout; the positions compared below are not settled before
    // that.
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Shuffle"));
    // A button's own position is relative to its parent widget, so all three are mapped to the
    // dialog to be comparable.
    const int tight = choice(dialog, "Tight")->mapTo(&dialog, QPoint()).y();
    const int cut = choice(dialog, "Cut")->mapTo(&dialog, QPoint()).y();
    const int easy = choice(dialog, "Easy Cut")->mapTo(&dialog, QPoint()).y();
    EXPECT_LT(tight, cut);
    EXPECT_LT(cut, easy);
}

} // namespace
} // namespace ov::app
