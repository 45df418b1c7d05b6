/*
 * Drives the listen dialog as a user would, by filling its fields and clicking Start, then checks
 * the message or the settings that result. Widgets are looked up by the titles of their group
 * boxes, so the visible titles are part of what is tested. Start refuses a folder that does not
 * exist and keeps the dialog open; otherwise it accepts and the settings can be read.
 */
#include "import/ui/listen_dialog.h"

#include "tests/support/qt/widgets.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace ov;
using namespace ov::app;

namespace {

// Throws when no group has the title, so a renamed group ends the test with its name in the
// message.
QGroupBox& group(const QWidget& dialog, const QString& title)
{
    for (QGroupBox* box : dialog.findChildren<QGroupBox*>())
        if (box->title() == title)
            return *box;
    throw std::runtime_error("no group " + title.toStdString());
}

// The number tells apart several boxes in one group: under the elapsed time, 0 is the hours and 1
// the minutes.
QSpinBox& spin(const QWidget& dialog, const QString& title, int n = 0)
{
    return *group(dialog, title).findChildren<QSpinBox*>().at(n);
}

} // namespace

TEST(ListenDialog, KeepsItsDefaultsAndStaysOpenWithoutAnExistingFolder)
{
    CListenDialog dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Listen");
    EXPECT_EQ(spin(dialog, "Page coverage").value(), 70);
    EXPECT_EQ(spin(dialog, "Number of images").value(), 5);
    EXPECT_EQ(spin(dialog, "Time elapsed:", 0).value(), 0);
    EXPECT_EQ(spin(dialog, "Time elapsed:", 1).value(), 5);
    EXPECT_EQ(spin(dialog, "Time elapsed:", 0).maximum(), 1024);
    EXPECT_EQ(spin(dialog, "Time elapsed:", 1).maximum(), 60);
    test::screenshot(dialog, "listen-dialog");

    test::MessageBoxes boxes;
    // An empty path and a missing folder are treated alike, with one warning for each click.
    for (const QString& folder : {QString(), QStringLiteral("/no/such/folder")}) {
        test::visible<QLineEdit>(dialog).setText(folder);
        test::click(dialog, "Start");
        EXPECT_THAT(boxes.await(), testing::ElementsAre("Warning: Please select folder to listen to"));
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST(ListenDialog, GivesTheCheckedThresholdsAndNoTimeForZeroMinutes)
{
    QTemporaryDir folder;
    struct Case {
        bool coverage, images, time;
        int hours, minutes;
        HotFolderSettings expected;
    };
    const std::string path = folder.path().toStdString();
    // Minutes may go up to 60, so 1 hour and 60 minutes make 120. In the second case the time is
    // checked but adds up to 0, which switches the threshold off. A threshold that is off gives 0
    // for its value, as in the third case, where the 2 hours are unchecked.
    const Case cases[] = {
        {true, true, true, 1, 60, {path, true, 5, true, 70, true, 120}},
        {false, true, true, 0, 0, {path, true, 5, false, 0, false, 0}},
        {true, false, false, 2, 0, {path, false, 0, true, 70, false, 0}},
    };
    for (const Case& c : cases) {
        // The distance from the start of the array names the failing case.
        SCOPED_TRACE(&c - cases);
        // Each case needs a new dialog, since Start closes the one before and its fields would
        // keep their values.
        CListenDialog dialog;
        dialog.show();
        test::visible<QLineEdit>(dialog).setText(folder.path());
        group(dialog, "Page coverage").setChecked(c.coverage);
        group(dialog, "Number of images").setChecked(c.images);
        group(dialog, "Time elapsed:").setChecked(c.time);
        spin(dialog, "Time elapsed:", 0).setValue(c.hours);
        spin(dialog, "Time elapsed:", 1).setValue(c.minutes);
        test::click(dialog, "Start");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // The reference points into the dialog, which lives until the end of this round.
        const HotFolderSettings& s = dialog.Settings();
        EXPECT_EQ(s.folder, c.expected.folder);
        EXPECT_EQ(s.imagesThresholdOn, c.expected.imagesThresholdOn);
        EXPECT_EQ(s.images, c.expected.images);
        EXPECT_EQ(s.coverageThresholdOn, c.expected.coverageThresholdOn);
        EXPECT_EQ(s.coverage, c.expected.coverage);
        EXPECT_EQ(s.timeThresholdOn, c.expected.timeThresholdOn);
        EXPECT_EQ(s.minutes, c.expected.minutes);
    }
}
