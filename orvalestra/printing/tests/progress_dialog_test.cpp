#include "platform/files.h"
#include "printing/ui/media_parser_progress_dlg.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>
#include <gmock/gmock.h>

namespace ov::app {
namespace {

using testing::ElementsAre;

/// A stand-in gateway that runs the poster, then answers with a description of a kind that has no reader.
std::filesystem::path stand_in(const test::TempDir& dir, const std::string& poster_arguments)
{
    const std::filesystem::path path = dir / "standin_gateway";
    replace_file(path,
                 "#!/bin/sh\n'" + (test::tools_dir() / "progress_poster").string() + "' " + poster_arguments +
                     "\nprintf '\\010\\000\\000\\000\\003\\000\\000\\000'\n",
                 0755);
    return path;
}

/// What the poster's --long posts.
QString long_text(int count)
{
    QString text;
    while (text.size() < count)
        text += QString("medium %1 ").arg(text.size());
    return text.left(count);
}

/// What the window showed, change by change, while the query ran, and the longest the event loop stood still.
struct Watched {
    QStringList texts;
    qint64 longest_gap_ms = 0;
    bool main_window_took_input = false;
    FetchedDescription result;
};

Watched run_watched(CMediaParserProgressDlg& dialog, const QWidget& main_window)
{
    Watched watched;
    QTimer watcher;
    QElapsedTimer since;
    since.start();
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        watched.longest_gap_ms = std::max(watched.longest_gap_ms, since.restart());
        if (watched.texts.isEmpty() || watched.texts.back() != dialog.LabelText()) {
            watched.texts.append(dialog.LabelText());
            if (dialog.isVisible())
                test::screenshot(dialog, QString("printer_query_progress_%1").arg(watched.texts.size()));
        }
        watched.main_window_took_input |= main_window.isEnabled() || !dialog.isEnabled();
    });
    watcher.start(20);
    watched.result = dialog.RunQuery();
    watched.texts.append(dialog.LabelText());
    watched.texts.removeDuplicates();
    return watched;
}

TEST(ProgressDialog, ShowsEachPostedTextInTurnAndThenTheResult)
{
    const test::TempDataRoot root;
    const test::TempDir dir;
    QWidget main_window;
    main_window.show();
    CMediaParserProgressDlg dialog({.gateway = stand_in(dir, "first --sleep 1000 second --sleep 1000 --long 1022 "
                                                             "--sleep 1500")},
                                   &main_window);
    // Escape hides the window and the query goes on.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QTimer::singleShot(3200, &dialog, [&] { QCoreApplication::sendEvent(&dialog, &escape); });
    const Watched watched = run_watched(dialog, main_window);
    EXPECT_THAT(watched.texts,
                ElementsAre("Downloading data from printer..", "first", "second", long_text(1022), "Done"));
    EXPECT_FALSE(watched.main_window_took_input);
    EXPECT_TRUE(main_window.isEnabled());
    EXPECT_FALSE(dialog.isVisible()) << "Escape hid it";
    // The query runs beside the event loop: a loop that waited for the gateway would stand still for at least one of
    // its waits, and a busy machine may hold the loop up for a few hundred milliseconds.
    EXPECT_LT(watched.longest_gap_ms, 1000);
}

TEST(ProgressDialog, ALockHeldAcrossAPollDelaysThatPollOnly)
{
    const test::TempDataRoot root;
    const test::TempDir dir;
    QWidget main_window;
    CMediaParserProgressDlg dialog({.gateway = stand_in(dir, "before --sleep 700 --hold 2000 after --sleep 700")},
                                   &main_window);
    const Watched watched = run_watched(dialog, main_window);
    EXPECT_THAT(watched.texts, ElementsAre("Downloading data from printer..", "before", "after", "Done"));
    EXPECT_LT(watched.longest_gap_ms, 1000) << "a poll waits 50 ms at most, not the 2000 ms of the hold";
}

TEST(ProgressDialog, AGatewayThatCannotStartEndsTheQueryWithItsText)
{
    const test::TempDataRoot root;
    const test::TempDir dir;
    CMediaParserProgressDlg dialog({.gateway = dir / "absent"}, nullptr);
    const FetchedDescription result = dialog.RunQuery();
    EXPECT_TRUE(result.result.startsWith("Error: couldn't contact printer driver, ")) << result.result.toStdString();
    EXPECT_EQ(dialog.LabelText(), result.result);
}

} // namespace
} // namespace ov::app
