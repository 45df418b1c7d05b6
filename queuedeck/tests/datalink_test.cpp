// The barcode workflow against the shared stand-in cutter: a determined sheet starts its saved job's cut, and nothing
// else does.
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/stream.h"
#include "queuedeck/datalink/datalink_thread.h"
#include "queuedeck/tests/real_server.h"
#include "tests/support/support.h"

#include <QSignalSpy>
#include <gmock/gmock.h>

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace ov::queuedeck {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The stand-in runs in a Python child; it gives its address and, when its input ends, the commands it received.
class StandInCutter {
public:
    // The script is a Python expression that the child evaluates. The first output line is the
    // address. If the child ends before printing it, the address stays empty, which a test can
    // check before it starts the thread.
    explicit StandInCutter(const std::string& script)
        : child_(Command{.program = "/usr/bin/python3",
                         .arguments = {"-B", "-c", kProgram, script},
                         .input = Redirect::Piped,
                         .output = Redirect::Piped,
                         .environment = {"PYTHONPATH=" + (ov::test::source_dir() / "tests/support").string()}}),
          output_(child_.output.get(), {20s})
    {
        address_ = output_.read_line().value_or("");
    }
    ~StandInCutter()
    {
        // The input is still open only if the test did not ask for the commands. Ending the child
        // here keeps it from outliving a test that failed early.
        if (child_.input)
            commands();
    }

    const std::string& address() const { return address_; }
    /// Ends the stand-in.
    std::vector<std::string> commands()
    {
        // The child waits for the end of its input before it prints the commands, so the input
        // must be closed before reading. Reading first would leave both sides waiting for each
        // other.
        child_.input.close();
        std::vector<std::string> commands;
        while (std::optional<std::string> line = output_.read_line())
            commands.push_back(*line);
        // The output has been read to its end by now, so the child cannot hang on a full pipe
        // while it is waited for.
        child_.wait();
        return commands;
    }

private:
    // The address is flushed at once because Python buffers output to a pipe, and the constructor
    // waits for that line. Escape characters become the letters ESC, so that expected commands can
    // be written as plain text.
    static constexpr const char* kProgram = R"(
import sys
from stand_in_cutter import HANG_UP, StandInCutter, barcode_script
with StandInCutter(eval(sys.argv[1])) as cutter:
    print(cutter.address, flush=True)
    sys.stdin.read()
    print("\n".join(text.replace("\x1b", "ESC") for text in cutter.texts()), flush=True)
)";

    // Must stay before output_, which is built from this child's output descriptor.
    Child child_;
    InputStream output_;
    std::string address_;
};

class DataLink : public testing::Test {
protected:
    DataLink()
    {
        // The batch script of the printer notes how it was started.
        const fs::path script = GetPrinterFolder("Studio") / "ovbatch.bat";
        ensure_folder(script.parent_path());
        // Each start appends one line with its arguments, so a job cut twice shows up as two
        // lines. The mode makes the script executable, and its first line hands it to the shell
        // despite the .bat name.
        replace_file(script, "#!/bin/sh\necho \"$@\" >> \"$ZEDIDIRI/cut jobs\"\n", 0755);
    }

    std::unique_ptr<CDataLinkThread> start(const std::string& address)
    {
        auto thread = std::make_unique<CDataLinkThread>(
            DataLinkSettings{.usb = false,
                             .address = QString::fromStdString(address),
                             .printer = "Studio",
                             .timing = {.poll_interval = 20ms, .exchange_budget = 2s, .pause_between_tries = 20ms},
                             .pause_between_cycles = 50ms});
        // Connected before the thread starts, so the first status is not missed. The direct
        // connection runs the lambda in the thread that emits, so it needs no event loop.
        QObject::connect(
            thread.get(), &CDataLinkThread::reportStatus, thread.get(),
            [this](const QString& status) { statuses.push_back(status.toStdString()); }, Qt::DirectConnection);
        thread->start();
        return thread;
    }
    std::string cut_jobs() const
    {
        // The file appears with the first cut. Until then the answer is an empty string, which the
        // tests take to mean that nothing was cut.
        return fs::exists(root / "cut jobs") ? read_file(root / "cut jobs") : std::string();
    }

    ov::test::TempDataRoot root;
    std::vector<std::string> statuses;
};

TEST_F(DataLink, ASheetWithBarcodeD00000042GetsJob42Cut)
{
    StandInCutter cutter("barcode_script('D00000042')");
    ASSERT_FALSE(cutter.address().empty());
    const auto thread = start(cutter.address());
    ASSERT_TRUE(ov::test::eventually([&] { return !cut_jobs().empty(); }, 20s));
    // The thread is stopped and waited for before the statuses and the cut list are compared, so
    // neither changes meanwhile.
    thread->stop();
    thread->wait();
    const fs::path description = QueueFolder("Studio").description(JobPlace::Saved, 42);
    // The barcode's leading zeros drop out: D00000042 leads to the description of job 42.
    // Comparing the whole text also proves that the job was started once.
    EXPECT_EQ(cut_jobs(), "-U -N " + description.string() + "\n");
    EXPECT_THAT(statuses, Contains("Bar code identified as D00000042"));
    EXPECT_THAT(statuses, Contains("Back to scanning"));
    const std::vector<std::string> commands = cutter.commands();
    EXPECT_THAT(commands, Contains("ESC.d3\x02OVCutJob1"));
    EXPECT_THAT(commands, Contains("ESC.d5;0;60;-70;0;0:"));
}

TEST_F(DataLink, ACycleBrokenOffBeforeTheJobIsDeterminedCutsNothing)
{
    // The cutter scans a sheet and asks for the jobs, then goes silent.
    StandInCutter cutter("{'ESC.d1': [0, 1, 2, 3, HANG_UP], 'ESC.d2': ['D00000042']}");
    const auto thread = start(cutter.address());
    // Two errors show that the thread began another cycle after the first failure and failed
    // again, still without a cut.
    ASSERT_TRUE(ov::test::eventually(
        [&] { return std::count(statuses.begin(), statuses.end(), "Status: Communication error") >= 2; }, 20s));
    thread->stop();
    thread->wait();
    EXPECT_EQ(cut_jobs(), "");
    // The barcode was read, so the missing cut comes from the broken cycle and not from a sheet
    // that went unseen.
    EXPECT_THAT(statuses, Contains("Bar code identified as D00000042"));
}

TEST(Barcode, NamesAJobOnlyWithItsLetterAndANumber)
{
    struct Case {
        const char* barcode;
        std::optional<int> job;
    };
    // The letter may be in either case, but everything after it must be a number: D000-42 is
    // refused as a whole, not read as far as the hyphen.
    const Case cases[] = {
        {"D00000042", 42},           {"d00000042", 42},          {"D", std::nullopt},       {"Dabc", std::nullopt},
        {"X00000042", std::nullopt}, {"00000042", std::nullopt}, {"D000-42", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(job_of_barcode(c.barcode), c.job) << c.barcode;
}

TEST(DataLinkStates, OnlyTheCuttersOwnStepsFollowEachOther)
{
    EXPECT_TRUE(is_allowed_transition(kCommunicationError, kCutting)) << "the first state is taken as it is";
    EXPECT_TRUE(is_allowed_transition(kRequestingJobsList, kJobDetermined));
    EXPECT_FALSE(is_allowed_transition(kScanningBarcode, kCutting));
    // State 9 is refused after cutting but accepted after listening, so the state before it
    // decides.
    EXPECT_FALSE(is_allowed_transition(kCutting, 9));
    EXPECT_TRUE(is_allowed_transition(kListening, 9));
}

} // namespace
} // namespace ov::queuedeck
