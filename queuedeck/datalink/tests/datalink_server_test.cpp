#include "platform/socket.h"
#include "platform/usb.h"
#include "queuedeck/datalink/datalink_server.h"
#include "quick_timing.h"
#include "stand_in_cutter.h"
#include "tests/support/support.h"

#include <QStringList>
#include <algorithm>
#include <gmock/gmock.h>

namespace ov::queuedeck {
namespace {

using test::barcode_script;
using test::kQuickTiming;
using test::StandInCutter;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

struct Cycle {
    DataLinkCycle found;
    QStringList statuses;
};

Cycle run_cycle(cutter::CutterLink link)
{
    Interrupter stop;
    CDataLinkServer server(std::move(link), stop, kQuickTiming);
    Cycle cycle;
    QObject::connect(&server, &CDataLinkServer::reportStatus, [&](const QString& status) { cycle.statuses << status; });
    cycle.found = server.MainLoop();
    return cycle;
}

Cycle run_cycle(const StandInCutter& cutter)
{
    return run_cycle(cutter::CutterLink::open_tcp_link(cutter.address()));
}

std::vector<std::string> questions_besides_state(const StandInCutter::Record& record)
{
    std::vector<std::string> texts;
    std::copy_if(record.texts.begin(), record.texts.end(), std::back_inserter(texts),
                 [](const std::string& text) { return text != "ESC.d1:"; });
    return texts;
}

TEST(DataLinkServer, AnswersASheetsQuestionsOneConnectionEachAndEndsWhenTheCutterListensAgain)
{
    StandInCutter cutter(R"({"ESC.d1": [0, 1, 2, 3, 4, 5, 0], "ESC.d2": ["D00000042"], "G": [[120, -35, 0]]})");
    const Cycle cycle = run_cycle(cutter);
    const StandInCutter::Record record = cutter.finish();

    EXPECT_EQ(cycle.found.barcode, "D00000042");
    EXPECT_TRUE(cycle.found.job_determined);
    EXPECT_EQ(cycle.found.x, 120);
    EXPECT_EQ(cycle.found.y, -35);
    EXPECT_THAT(questions_besides_state(record), ElementsAre("ESC.d2:", "ESC.d3\x02OVCutJob1",
                                                             "ESC.d4:", "ESC.d5;0;60;-70;0;0:", "ESC.d6;0:", "G", "H"));
    // Seven states: the cycle stops at the "Listening" after "Cutting" and asks nothing more.
    EXPECT_EQ(std::count(record.texts.begin(), record.texts.end(), "ESC.d1:"), 7);
    EXPECT_EQ(record.connections, static_cast<int>(record.texts.size()));
    EXPECT_THAT(cycle.statuses,
                IsSupersetOf({"Status: Listening", "Status: Scanning Barcode", "Bar code identified as D00000042",
                              "Status: Job Determined", "Status: Cutting"}));
    EXPECT_EQ(cycle.statuses.last(), "Terminating scanning procedure: Barcode D00000042, x 120, y -35");
    EXPECT_THAT(cycle.statuses, Not(Contains("Inconsistent state transition. Going into stand by mode.")));
}

TEST(DataLinkServer, AnswersACutterOnUsb)
{
    const ov::test::TempDir root;
    const ov::test::ScopedEnv devices(kDeviceRootVariable, root.path());
    StandInCutter cutter(barcode_script("D00000042"), root.path());
    const Cycle cycle = run_cycle(cutter::CutterLink::open_usb_link());
    EXPECT_EQ(cycle.found.barcode, "D00000042");
    EXPECT_TRUE(cycle.found.job_determined);
    EXPECT_THAT(questions_besides_state(cutter.finish()), ElementsAre("ESC.d2:", "ESC.d3\x02OVCutJob1", "ESC.d4:",
                                                                      "ESC.d5;0;60;-70;0;0:", "ESC.d6;0:", "G", "H"));
}

struct UncutSheet {
    const char* name;
    std::string script;
    /// Asked of the cutter, besides its state.
    std::vector<std::string> questions;
    const char* status;
};

TEST(DataLinkServer, DeterminesNoJobWhenTheCutterStrays)
{
    const UncutSheet cases[] = {
        {"straight from scanning to cutting",
         barcode_script("D00000042", "[0, 1, 5, 2, 3, 4, 5, 0]"),
         {},
         "Inconsistent state transition. Going into stand by mode."},
        {"the cutter chooses no job",
         R"({"ESC.d1": [0, 1, 2, 3, 4, 5, 0], "ESC.d2": ["D00000042"], "ESC.d4": [-1]})",
         {"ESC.d2:", "ESC.d3\x02OVCutJob1", "ESC.d4:"},
         "Status: Cutting"},
        {"the cutter falls silent before it determines the job",
         R"({"ESC.d1": [0, 1, 2, 3, "SILENCE"], "ESC.d2": ["D00000042"]})",
         {"ESC.d2:", "ESC.d3\x02OVCutJob1"},
         "Recovering after communication error. Reestablishing connection."},
    };
    for (const UncutSheet& sheet : cases) {
        SCOPED_TRACE(sheet.name);
        StandInCutter cutter(sheet.script);
        const Cycle cycle = run_cycle(cutter);
        EXPECT_FALSE(cycle.found.job_determined);
        EXPECT_THAT(questions_besides_state(cutter.finish()), testing::ElementsAreArray(sheet.questions));
        EXPECT_THAT(cycle.statuses, Contains(sheet.status));
    }
}

TEST(DataLinkServer, EndsTheCycleWhenTheCutterCannotBeReached)
{
    // Bound but not listening, so that connecting is refused and no other test's server comes to the port.
    const ov::test::ReservedPort port;
    const auto start = std::chrono::steady_clock::now();
    const Cycle cycle = run_cycle(cutter::CutterLink::open_tcp_link("127.0.0.1", port.number()));
    EXPECT_LT(std::chrono::steady_clock::now() - start, kQuickTiming.exchange_budget * 3);
    EXPECT_THAT(cycle.statuses,
                IsSupersetOf({"Could not establish network communication.", "Status: Communication error",
                              "Recovering after communication error. Reestablishing connection."}));
    EXPECT_TRUE(cycle.found.barcode.isEmpty());
}

TEST(DataLinkServer, TakesTheJobNumberFromEitherLetterAndNothingElse)
{
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"D00000042", 42},           {"d00000042", 42},           {"D0", 0},
        {"D", std::nullopt},         {"X00000042", std::nullopt}, {"D0000004X", std::nullopt},
        {"D-0000042", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [barcode, job] : cases)
        EXPECT_EQ(job_of_barcode(barcode), job) << barcode;
}

TEST(DataLinkStates, OnlyTheCuttersOwnStepsFollowEachOther)
{
    EXPECT_TRUE(is_allowed_transition(kCommunicationError, kCutting)) << "the first state is taken as it is";
    EXPECT_TRUE(is_allowed_transition(kRequestingJobsList, kJobDetermined));
    EXPECT_FALSE(is_allowed_transition(kScanningBarcode, kCutting));
    EXPECT_FALSE(is_allowed_transition(kCutting, 9));
    EXPECT_TRUE(is_allowed_transition(kListening, 9));
    EXPECT_EQ(state_name(9), "Unknown");
}

} // namespace
} // namespace ov::queuedeck
