/*
 * Drives the rebuild dialog with mouse clicks over a fixture layout, after jobs have been saved
 * through a spooler on a private port. The dialog lists jobs and rebuilds them after the call that
 * starts the work has returned, so the tests wait for IsListed or the finished signal before they
 * judge the table, the result or the scene. Jobs are saved before the dialog opens, and a signal
 * spy is set before the click that it watches.
 */
#include "printing/ui/rebuild_dialog.h"

#include "real_spool.h"
#include "rebuild_fixture.h"
#include "tests/support/qt/held_pool.h"
#include "tests/support/qt/widgets.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace ov::app::testing {
namespace {

/// A layout with the real spooler behind it, and the rebuild dialog opened over it.
class RebuildDialogTest : public ::testing::Test {
protected:
    std::unique_ptr<CRebuildDlg> Open(const QString& host = "localhost")
    {
        auto dialog = std::make_unique<CRebuildDlg>(f.context, kRebuildPrinter, host, f.target);
        dialog->show();
        // A listing that misses the limit fails the test but still returns the dialog: an ASSERT
        // cannot be used in a function that returns a value.
        EXPECT_TRUE(wait_for([&] { return dialog->IsListed(); }, 30000));
        return dialog;
    }

    static QStringList Row(const QTableWidget& table, int row)
    {
        QStringList cells;
        // QTableWidget gives a null item for a cell that was never filled, so this reads only rows
        // that have an item in every column.
        for (int column = 0; column < table.columnCount(); ++column)
            cells << table.item(row, column)->text();
        return cells;
    }

    static void Select(CRebuildDlg& dialog, int row)
    {
        QTableWidget& table = dialog.Table();
        // visualRect is in the viewport's coordinates, so the click goes to the viewport and not
        // to the table. The row has to be scrolled into view, or the point falls outside it.
        const QRect cell = table.visualRect(table.model()->index(row, 1));
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
    }

    // The order of declaration matters: the fixture, with its private data root, is made before
    // the port and the spooler and destroyed after them.
    RebuildFixture f;
    const PrivatePort port;
    RealSpool spool;
};

TEST_F(RebuildDialogTest, SavedJobsListAsOneTenTwoWithNamesTimesAndPreviews)
{
    // Only job 10 gets the cyan preview, so a picture from the wrong row shows by its colour.
    for (int job = 1; job <= 10; ++job)
        spool.Save("job " + std::to_string(job), "localhost", "IMAGES:0\n", {}, {},
                   job == 10 ? Qt::darkCyan : Qt::darkMagenta);
    auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), "Studio @ localhost");
    QTableWidget& table = dialog->Table();
    ASSERT_EQ(table.rowCount(), 10);
    const QStringList headers{"Job", "Name", "Time posted", "Transferred"};
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(table.horizontalHeaderItem(column)->text(), headers[column]);
        // A fresh installation shows every column whole, its title and its texts, and at least 50 pixels wide.
        EXPECT_GE(table.columnWidth(column), 50);
        // The cast is needed because sizeHintForColumn is public in QAbstractItemView but
        // protected in QTableView.
        EXPECT_GE(table.columnWidth(column), static_cast<const QAbstractItemView&>(table).sizeHintForColumn(column))
            << headers[column].toStdString();
        EXPECT_GE(table.columnWidth(column), table.horizontalHeader()->sectionSizeHint(column));
    }
    const int first_width = table.columnWidth(0);
    // The time of posting depends on when the test runs, so the expected text is taken from the
    // dialog's own row and only its length is fixed.
    const QString posted = QString::fromStdString(dialog->Rows()[1].posted);
    EXPECT_EQ(Row(table, 0).first(), "1");
    // Rows are ordered by the job number as text, 1, 10, 2, so job 10 stands in row 1.
    EXPECT_EQ(Row(table, 1), (QStringList{"10", "job 10", posted, "No"}));
    EXPECT_EQ(Row(table, 2).first(), "2");
    // A time such as "Jan 15 12:00:00 2026" has 20 characters.
    EXPECT_EQ(posted.size(), 20);
    table.setColumnWidth(1, 120);
    table.setColumnWidth(2, 180);

    // The clicked job's preview, as the server kept it.
    Select(*dialog, 1);
    const QPixmap preview = dialog->Preview().pixmap(Qt::ReturnByValue);
    ASSERT_FALSE(preview.isNull());
    EXPECT_EQ(preview.size(), QSize(120, 80));
    // The point 60, 40 is the middle of the 120 x 80 preview.
    EXPECT_EQ(preview.toImage().pixelColor(60, 40), QColor(Qt::darkCyan));
    test::screenshot(*dialog, "rebuild-dialog");
    Select(*dialog, 0);
    EXPECT_EQ(dialog->Preview().pixmap(Qt::ReturnByValue).toImage().pixelColor(60, 40), QColor(Qt::darkMagenta));

    // A job that is not a picture job rebuilds nothing, and the dialog closes.
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    test::click(*dialog, "OK");
    ASSERT_TRUE(wait_for([&] { return finished.count() == 1; }, 30000));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    dialog->close();

    // The widths the user set come back at the next opening.
    dialog.reset();
    // The first dialog is destroyed by now, so these widths come from what was stored. Column 0
    // was not resized by the test and must return at its measured width.
    const auto again = Open();
    EXPECT_EQ(again->Table().columnWidth(0), first_width);
    EXPECT_EQ(again->Table().columnWidth(1), 120);
    EXPECT_EQ(again->Table().columnWidth(2), 180);
}

TEST_F(RebuildDialogTest, TheJobsAreListedOnThePoolThatTheContextHandsDown)
{
    spool.Save("job 1", "localhost", "IMAGES:0\n", {}, {}, Qt::darkCyan);
    // The context's pool runs one task at a time, and this one holds it.
    QThreadPool& pool = *f.context.workers;
    ov::test::HeldPool held(pool);
    // Built directly rather than by Open, which expects the listing to arrive and would fail while
    // the pool is held.
    CRebuildDlg dialog(f.context, kRebuildPrinter, "localhost", f.target);
    dialog.show();
    // A listing run on some other pool would be done within this wait, so staying unlisted shows
    // that the task is queued behind the held one.
    EXPECT_FALSE(wait_for([&] { return dialog.IsListed(); }, 1000)) << "listed on another pool";
    held.Release();
    ASSERT_TRUE(wait_for([&] { return dialog.IsListed(); }, 30000));
    EXPECT_EQ(dialog.Table().rowCount(), 1);
}

TEST_F(RebuildDialogTest, OkRebuildsTheChosenJobWithTheBarAdvancingAndClosesWhenItIsOnTheLayout)
{
    const fs::path picture = WritePicture(f.dir.filePath("p.png").toStdString(), 300, 200, Qt::blue);
    spool.Save("harbour", "localhost", write_job(Job({ImageBlock(0, picture, {360, 360, 720, 480})})));
    // This region is on the layout before the rebuild. The single region found at the end has the
    // job's picture, so the rebuild replaces what was there.
    f.Add(4, 4, 1, 1);
    const auto dialog = Open();
    ASSERT_EQ(dialog->Table().rowCount(), 1);
    std::vector<int> values;
    // Connected before OK is clicked, so that no step is lost. valueChanged comes only when the
    // value differs from the last one.
    QObject::connect(&dialog->ProgressBar(), &QProgressBar::valueChanged, [&](int value) { values.push_back(value); });
    Select(*dialog, 0);
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    test::click(*dialog, "OK");
    // Escape while the pictures are read leaves the dialog open until the layout is whole.
    dialog->reject();
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_TRUE(wait_for([&] { return finished.count() == 1; }, 30000));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(values, (std::vector<int>{50, 100}));
    ASSERT_EQ(f.scene->Regions().size(), 1);
    EXPECT_EQ(f.scene->Regions()[0]->State().source.description.filePath.toStdString(), picture.string());
}

TEST_F(RebuildDialogTest, WithoutAChosenJobOkClosesTheDialogAsCancelled)
{
    // This computer, however its name is written.
    const auto empty = Open("LOCALHOST");
    EXPECT_TRUE(empty->IsLocal());
    EXPECT_EQ(empty->windowTitle(), "Studio @ localhost");
    EXPECT_EQ(empty->Table().rowCount(), 0);
    // There is no wait here: with no row chosen the dialog has closed by the time the click
    // returns.
    test::click(*empty, "OK");
    EXPECT_EQ(empty->result(), QDialog::Rejected);
    EXPECT_FALSE(empty->isVisible());
    // Cancel is the default button, and neither button takes Return on its own.
    EXPECT_TRUE(empty->Buttons().button(QDialogButtonBox::Cancel)->isDefault());
    EXPECT_FALSE(empty->Buttons().button(QDialogButtonBox::Ok)->autoDefault());
}

TEST_F(RebuildDialogTest, AnotherComputersJobsAreListedAsTransferredAndOkRebuildsNothing)
{
    // The listener has to run before a job is sent to the other address, which the server takes
    // over the network.
    spool.StartListener();
    spool.Save("sent over", RealSpool::kRemote);
    f.Add(1, 1, 2, 2);
    const auto dialog = Open(RealSpool::kRemote);
    EXPECT_FALSE(dialog->IsLocal());
    EXPECT_EQ(dialog->windowTitle(), "Studio @ 127.0.0.2");
    ASSERT_EQ(dialog->Table().rowCount(), 1);
    EXPECT_EQ(Row(dialog->Table(), 0).mid(1, 1), QStringList{"sent over"});
    EXPECT_EQ(Row(dialog->Table(), 0).last(), "Yes");
    Select(*dialog, 0);
    // A job on another computer shows no preview, even when its row is chosen.
    EXPECT_TRUE(dialog->Preview().pixmap(Qt::ReturnByValue).isNull());
    test::screenshot(*dialog, "rebuild-dialog-remote");
    test::click(*dialog, "OK");
    // The result is Accepted although nothing was rebuilt, so the region count below is what shows
    // that the layout kept its one region.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(f.scene->Regions().size(), 1);
}

} // namespace
} // namespace ov::app::testing
