#include "formats/spool_folder.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "queuedeck/datalink/datalink_thread.h"
#include "quick_timing.h"
#include "stand_in_cutter.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"

#include <QRegularExpression>
#include <QStringList>
#include <csignal>
#include <filesystem>
#include <gmock/gmock.h>

namespace ov::queuedeck {
namespace {

namespace fs = std::filesystem;
using test::barcode_script;
using test::StandInCutter;
using testing::Contains;
using testing::Not;

constexpr const char* kPrinter = "Cutter Printer";
/// Notes how the cut mode was started, and ends as `$EXIT` says.
constexpr const char* kRecordingScript =
    "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/cut arguments\"\n"
    "echo $$ > \"$(dirname \"$0\")/cut pid\"\n${SLEEP:+sleep $SLEEP}\nexit ${EXIT:-0}\n";

/// A printer whose saved job 42 is waiting to be cut.
struct CutterPrinter {
    CutterPrinter()
    {
        fs::create_directories(GetPrinterFolder(kPrinter));
        write_script(kRecordingScript);
        fs::create_directories(queue.jobs(JobPlace::Saved));
        replace_file(queue.description(JobPlace::Saved, 42), "HEADER\n");
    }
    ~CutterPrinter()
    {
        fs::remove_all(GetPrinterFolder(kPrinter));
        fs::remove_all(queue.path());
    }

    void write_script(const std::string& text) const
    {
        replace_file(script(), text);
        fs::permissions(script(), fs::perms::owner_all);
    }
    fs::path script() const { return GetPrinterFolder(kPrinter) / "ovbatch.bat"; }
    std::optional<std::string> arguments() const
    {
        const fs::path file = GetPrinterFolder(kPrinter) / "cut arguments";
        return fs::exists(file) ? std::optional(read_file(file)) : std::nullopt;
    }

    QueueFolder queue{kPrinter};
};

/// The wizard's scanning page without its widgets.
struct Scanning {
    explicit Scanning(const StandInCutter& cutter)
        : thread({.usb = false,
                  .address = QString::fromStdString(cutter.address()),
                  .printer = kPrinter,
                  .timing = test::kQuickTiming})
    {
        QObject::connect(&thread, &CDataLinkThread::reportStatus, &thread,
                         [this](const QString& status) { statuses << status; });
        QObject::connect(&thread, &CDataLinkThread::reportSheet, &thread, [this](const QString& outcome) {
            sheets << outcome;
            sheet_at = statuses.size();
        });
        thread.start();
    }

    /// Waits for a status after the sheet's outcome: scanning has gone on.
    bool scans_after_sheet()
    {
        return ov::test::process_until(
            [&] { return sheet_at >= 0 && statuses.indexOf("Status: Listening", sheet_at) >= 0; });
    }

    QStringList statuses;
    QStringList sheets;
    qsizetype sheet_at = -1;
    CDataLinkThread thread;
};

TEST(DataLinkThread, ASheetWithBarcodeD00000042GetsJob42Cut)
{
    for (const char* barcode : {"D00000042", "d00000042"}) {
        SCOPED_TRACE(barcode);
        const CutterPrinter printer;
        StandInCutter cutter(barcode_script(barcode));
        Scanning scanning(cutter);
        ASSERT_TRUE(scanning.scans_after_sheet());
        EXPECT_EQ(printer.arguments(), "-U\n-N\n" + printer.queue.description(JobPlace::Saved, 42).string() + "\n");
        EXPECT_EQ(scanning.sheets, QStringList{QString("The cut job of %1 has ended.").arg(barcode)});
        const qsizetype sending = scanning.statuses.indexOf(QString("Sending job to cutter. %1").arg(barcode));
        EXPECT_GE(sending, 0);
        EXPECT_EQ(scanning.statuses.indexOf("Back to scanning"), sending + 1);
    }
}

struct Failure {
    const char* name;
    const char* barcode;
    /// Else the recording one.
    std::optional<std::string> script;
    QString outcome;
};

TEST(DataLinkThread, ShowsWhyASheetIsNotCutAndScansOn)
{
    const Failure cases[] = {
        {"no job number", "D0000004X", {}, "The barcode D0000004X names no saved job, so nothing is cut."},
        {"another letter", "X00000042", {}, "The barcode X00000042 names no saved job, so nothing is cut."},
        {"no such saved job", "D00000043", {}, "Cutter Printer has no saved job 43, so nothing is cut."},
        {"a script that cannot start", "D00000042", "not a program\n", "The cut job of D00000042 could not be started"},
        {"a failing cut job", "D00000042", "#!/bin/sh\nexit 3\n", "The cut job of D00000042 failed with exit code 3."},
    };
    for (const Failure& failure : cases) {
        SCOPED_TRACE(failure.name);
        const CutterPrinter printer;
        if (failure.script) {
            printer.write_script(*failure.script);
            if (!failure.script->starts_with("#!"))
                fs::permissions(printer.script(), fs::perms::owner_read | fs::perms::owner_write);
        }
        StandInCutter cutter(barcode_script(failure.barcode));
        Scanning scanning(cutter);
        ASSERT_TRUE(scanning.scans_after_sheet());
        ASSERT_EQ(scanning.sheets.size(), 1);
        EXPECT_TRUE(scanning.sheets[0].startsWith(failure.outcome)) << scanning.sheets[0].toStdString();
        EXPECT_THAT(scanning.statuses, Contains(scanning.sheets[0]));
        EXPECT_THAT(scanning.statuses, Not(Contains("Back to scanning")));
        EXPECT_EQ(printer.arguments(), std::nullopt);
    }
}

TEST(DataLinkThread, CutsNothingForASheetWhoseJobTheCutterDidNotDetermine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"the operator takes the sheet out while the cutter offers the job list", "[0, 1, 2, 3, 0, 6, 5, 0]"},
        {"the cutter hangs up before it determines the job", R"([0, 1, 2, 3, "HANG_UP"])"},
    };
    for (const auto& [name, states] : cases) {
        SCOPED_TRACE(name);
        const CutterPrinter printer;
        StandInCutter cutter(barcode_script("D00000042", states));
        Scanning scanning(cutter);
        ASSERT_TRUE(ov::test::process_until([&] {
            return scanning.statuses.contains("Terminating scanning procedure: Barcode D00000042, x -1, y -1");
        }));
        // The next cycle has begun.
        ASSERT_TRUE(ov::test::process_until([&] {
            const qsizetype end =
                scanning.statuses.indexOf("Terminating scanning procedure: Barcode D00000042, x -1, y -1");
            return scanning.statuses.indexOf(QRegularExpression("Status: .*"), end) > end;
        }));
        EXPECT_TRUE(scanning.sheets.isEmpty());
        EXPECT_EQ(printer.arguments(), std::nullopt);
    }
}

TEST(DataLinkThread, StopsAtOnceAndKillsARunningCutJob)
{
    const CutterPrinter printer;
    const ov::test::ScopedEnv sleeping("SLEEP", "60");
    StandInCutter cutter(barcode_script("D00000042"));
    auto scanning = std::make_unique<Scanning>(cutter);
    const fs::path pid_file = GetPrinterFolder(kPrinter) / "cut pid";
    ASSERT_TRUE(ov::test::process_until([&] { return fs::exists(pid_file) && fs::file_size(pid_file) > 0; }));

    const auto start = std::chrono::steady_clock::now();
    scanning.reset();
    // Well short of the cut job's minute, with room for a busy machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_NE(::kill(std::stoi(read_file(pid_file)), 0), 0);
}

} // namespace
} // namespace ov::queuedeck
