// The client against the real listener, server and scheduler.
#include "formats/option_file.h"
#include "formats/spool_names.h"
#include "formats/tcpgate_conf.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/socket.h"
#include "spool/client/client.h"
#include "spool/client/submit.h"
#include "tests/support/support.h"

#include <gmock/gmock.h>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace ov::spool {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// Another name for this computer, which the client takes for a remote host.
const std::string kRemoteHost = "127.0.0.2";

// The result holds the characters alone, with no zero byte at the end.
Bytes bytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

struct Reports : Reporter {
    std::vector<int> percents;
    std::vector<std::string> messages, errors;

    void ReportPrintingProgress(int percent) override { percents.push_back(percent); }
    void ReportPrintingMessage(const Message& message) override { messages.push_back(message.str()); }
    void ReportError(const Message& message) override { errors.push_back(message.str()); }
};

/// A paused printer, so that jobs stay where the client put them.
struct RealServer : testing::Test {
    test::TempDataRoot root;
    // Port 0 lets the system pick a free port. The socket that finds it is a temporary and is gone
    // after this line, so nothing listens there until start_listener runs; the first case of
    // EveryOtherFailureIsReportedOnceWithItsCause counts on being refused.
    test::ScopedEnv port{kTcpmuxPortVariable, std::to_string(local_endpoint(tcp_listen(kRemoteHost, 0).get()).port)};
    QueueFolder queue{"P"};
    std::optional<Child> listener;
    Reports reports;
    PrintJobRequest request{
        .job_name = "harbour", .printer = "P", .printer_host = "LOCALHOST", .description = "IMAGES:0\n"};

    RealServer() { root.write("spool/printers/P/que", ""); }
    // Runs before the members are destroyed, so the data root still exists while this waits for
    // the printer's scheduler lock to come free. A try does not wait for the lock; eventually
    // repeats it.
    ~RealServer() override
    {
        EXPECT_TRUE(test::eventually([&] { return NamedLock::acquire(sched_lock_name("P"), 0ms).has_value(); }));
    }

    void start_listener()
    {
        root.write("spool/mux/tcpgate.conf", with_print_server_service("", test::product_dir()));
        store_tcpmux_address(kRemoteHost);
        listener.emplace(Command{.program = test::product_dir() / "spool/mux/tcpgate"});
        // The new process need not be listening yet, so a ClientError here means try again. A
        // failed ASSERT leaves this function alone, not the test that called it.
        ASSERT_TRUE(test::eventually([] {
            try {
                return Client::connect_to_server(kRemoteHost).is_connected();
            } catch (const ClientError&) {
                return false;
            }
        }));
    }

    void add_side_files()
    {
        request.preview = bytes("preview");
        request.texts = {bytes("text 0"), bytes("text 1")};
        request.profile_name = "paper.icc";
        request.profile_data = bytes("profile");
    }

    std::vector<std::string> options_of(int job)
    {
        return get_print_options(read_file(queue.option_file(JobPlace::Queued, job)));
    }
};

TEST_F(RealServer, LocalJobNeedsNoListenerAndLeavesItsImagesWhereTheyAre)
{
    // A line break in the name could begin a line of its own in what is sent or stored. The
    // options checked at the end show that no "-r" came of it.
    request.job_name = std::string(2500, 'n') + "\nO -r";
    // No such file exists. A transfer would have to open it and fail, so a complete job shows that
    // it was left alone.
    request.images = {root / "not looked at"};
    request.options = {"-n 2"};
    const Submitted result = submit_job(request, reports);
    EXPECT_THAT(reports.errors, IsEmpty());
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.job, 1);
    EXPECT_EQ(read_file(queue.description(JobPlace::Queued, 1)), request.description);
    EXPECT_THAT(options_of(1), ElementsAre("-n", "2", "-N"));
}

TEST_F(RealServer, RemoteJobTravelsWithAllItsFilesAndTheProfileOnlyOnce)
{
    start_listener();
    add_side_files();
    request.printer_host = kRemoteHost;
    request.images = {root.write("a.tif", std::string(600'000, 'a')), root.write("b.tif", "b")};
    EXPECT_TRUE(submit_job(request, reports).complete);
    EXPECT_THAT(reports.messages,
                ElementsAre("Printing..", "Transferring b.tif", "Transferring a.tif", "Transferring preview data.",
                            "Transferring meta files.", "Inquiring about printer profile..",
                            "Transferring printer profile (7 bytes).."));
    EXPECT_THAT(reports.percents, testing::IsSupersetOf({40, 85, 100}));
    EXPECT_THAT(options_of(1), ElementsAre("-t", "-N"));
    EXPECT_EQ(read_file(queue.image(1, 0)), "b");
    EXPECT_EQ(fs::file_size(queue.image(1, 1)), 600'000u);
    EXPECT_EQ(read_file(queue.preview(1)), "preview");
    EXPECT_EQ(read_file(queue.text(1, 1)), "text 1");

    // The same profile name with other content: the server already has paper.icc, so the second
    // job must leave the first content in place.
    request.profile_data = bytes("another");
    EXPECT_EQ(submit_job(request, reports).job, 2);
    EXPECT_EQ(read_file(root / "color/paper.icc"), "profile");
}

TEST_F(RealServer, FailedPreviewIsReportedAndTheRestStillSent)
{
    add_side_files();
    // A plain file where the folder should go makes creating it fail, and the preview with it.
    // What is sent after the preview must still arrive, though the job no longer counts as
    // complete.
    root.write("spool/printers/P/previews", "a file in the folder's place");
    EXPECT_FALSE(submit_job(request, reports).complete);
    EXPECT_THAT(reports.errors, ElementsAre(HasSubstr("Could not create folder")));
    EXPECT_EQ(read_file(queue.text(1, 0)), "text 0");
    EXPECT_EQ(read_file(root / "color/paper.icc"), "profile");
}

TEST_F(RealServer, EveryOtherFailureIsReportedOnceWithItsCause)
{
    // It takes no room itself, and is named often enough to outgrow any disk.
    const fs::path huge = root.write("huge.tif", "");
    // The size is 2^40 bytes, so 10,000 of them come to about 1.1 x 10^16, far below the 1.8 x
    // 10^19 where an unsigned 64-bit sum would wrap.
    fs::resize_file(huge, 1ull << 40);
    add_side_files();
    request.always_transfer = true;
    // The first five cases change a copy of the request. The last one puts a file in the place of
    // the server's texts folder, which lasts for the rest of the test, so it has to stay last.
    const std::pair<std::function<void(PrintJobRequest&)>, std::string> cases[] = {
        {[](auto& job) { job.printer_host = kRemoteHost; }, "remote print server.\nPrintClient: connect socket error"},
        {[](auto& job) { job.printer = "Gone"; }, "Gone/seqfile for writing in get_seq. No such file"},
        {[](auto& job) { job.images = {"/no/such.tif"}; }, "Couldn't open /no/such.tif in do_que_add()."},
        {[&](auto& job) { job.images.assign(10'000, huge); }, "Insufficient space: needed: "},
        {[](auto& job) { job.profile_name = "../paper.icc"; }, "in do_add_profile(). No such file"},
        {[&](auto&) { fs::remove_all(queue.texts()), root.write(queue.texts(), ""); }, "in do_save_text_file()."},
    };
    for (const auto& [spoil, cause] : cases) {
        PrintJobRequest spoiled = request;
        spoil(spoiled);
        Reports told;
        EXPECT_FALSE(submit_job(spoiled, told).complete);
        EXPECT_THAT(told.errors, ElementsAre(HasSubstr(cause)));
    }
    // The first four failures come before the job is queued. The profile and the texts are sent
    // afterwards, so those two cases each leave a job behind.
    EXPECT_EQ(get_que(queue).size(), 2u);
}

TEST_F(RealServer, ViewerListsReordersAndDeletesJobs)
{
    start_listener();
    add_side_files();
    for (int job = 1; job <= 3; ++job)
        submit_job(request, reports);
    Client viewer = Client::connect_to_server(kRemoteHost, {.role = Role::Viewer});
    EXPECT_THAT(viewer.get_printers(), ElementsAre("P"));
    EXPECT_EQ(viewer.get_que_list("P", JobList::Queue).at(2).job_name, "harbour");
    EXPECT_EQ(viewer.do_get_preview("P", 2), bytes("preview"));

    viewer.do_watch("P", WatchCommand::Start);
    // From 1, 2, 3 the move to place 0 makes 3, 1, 2. Removing 1 and 2 leaves 3 and puts the
    // others among the saved jobs; resubmitting 1 gives 3, 1, and deleting the saved 2 empties
    // that list. The empty list given to do_que_jobs_kill changes nothing.
    viewer.do_que_job_move("P", 3, 0);
    viewer.do_que_jobs_remove("P", std::vector{1, 2});
    EXPECT_TRUE(viewer.do_heartbeat() & kSavedJobsChanged);
    viewer.do_que_jobs_resubmit("P", std::vector{1}, 128);
    viewer.do_que_remove_saved_jobs("P", std::vector{2});
    viewer.do_que_jobs_kill("P", {});
    EXPECT_THAT(get_que(queue), ElementsAre(3, 1));
    EXPECT_THAT(viewer.get_que_list("P", JobList::Saved), IsEmpty());

    EXPECT_THAT([&] { viewer.send_save_cut_job("P", 1, root.path()); },
                testing::ThrowsMessage<ClientError>(HasSubstr("is not a removable volume")));
    viewer.send_sched_cmd("P", SchedCommand::Disable);
    EXPECT_EQ(get_status_text(viewer.get_status("P")).line, "Status: Queue is paused: Idle");
    root.write("spool/log", "a line\n");
    EXPECT_EQ(viewer.get_que_log("P"), "a line\n");
}

TEST(StatusText, NamesTheReasonAndTheWorkInHand)
{
    EXPECT_EQ(get_status_text({.enabled = true, .state = 770, .job_number = 17, .percent = 40}).line,
              "Status: Queue is ready: Processing r-17-3; 40 %");
    // With enabled left out the queue shows as paused. The reason stands between the queue's state
    // and the work in hand.
    EXPECT_EQ(get_status_text({.state = 1, .job_number = 2, .percent = 5, .reason = "jam"}).line,
              "Status: Queue is paused:  -- jam: Printing r-2; 5 %");
    EXPECT_EQ(
        get_status_text({.enabled = true, .state = 1, .job_number = 3, .percent = 13, .reason = "Error: stuck"}).line,
        "Status: Queue is ready:  -- Error: stuck: Printing r-3; 13 %");
}

/// Sends its script to the first client, whatever that asks, and then stays silent.
class ScriptedServer {
public:
    // The thread waits in tcp_accept, so a test that never connects would hang when the server is
    // destroyed and the thread joined.
    explicit ScriptedServer(std::string script)
        : thread_([this, script] { write_all((client_ = tcp_accept(listener_.get())).get(), script); })
    {
    }

private:
    Fd listener_ = tcp_listen("127.0.0.1", 0);
    test::ScopedEnv port_{kTcpmuxPortVariable, std::to_string(local_endpoint(listener_.get()).port)};
    // A member, so that the connection stays open after the script: the client then meets silence,
    // not an end of data.
    Fd client_;
    // Declared last, so it starts once the sockets exist and is joined before they are destroyed.
    std::jthread thread_;
};

// The test text is 10 characters and a zero byte, the 11 that "t: 0 11" announces. The zero is
// added on its own because a literal turned into a string would stop at it.
const std::string kWelcome = std::string("Welcome\r\n+Go\r\nt: 0 11\nI'm Alive!") + '\0';

// After a reply of the wrong shape the client cannot tell where the next one begins, so the
// connection must close as well. In the heartbeat case five stray lines use up the tries, and the
// valid H:0 after them comes too late.
TEST(FaultyServer, MisfitsFailTheRequestAndCloseTheConnection)
{
    using Ask = std::function<void(Client&)>;
    const Ask printers = [](Client& client) { client.get_printers(); };
    const Ask jobs = [](Client& client) { client.get_que_list("P", JobList::Queue); };
    const Ask status = [](Client& client) { client.get_status("P"); };
    const Ask log = [](Client& client) { client.get_que_log("P"); };
    const Ask heartbeat = [](Client& client) { client.do_heartbeat(); };
    const std::tuple<Ask, std::string, std::string> cases[] = {
        {printers, "L:336 9\n" + std::string(336, '\0'), "Couldn't read data in get_printers."},
        {printers, "L:336 1\n" + std::string(336, 'x'), "Couldn't read data in get_printers."},
        {printers, "L:-336 -1\n", "Couldn't read data in get_printers."},
        {jobs, "Q:405 1\n" + std::string(405, '\0'), "Couldn't read data in get_que_list."},
        {jobs, "W:0 0 0\n", "get_que_list: W:0 0 0"},
        {status, "P0 8\n12345678", "Couldn't read data in get_status_resp."},
        {status, "P0 36\n" + std::string(36, '\x7f'), "Couldn't read data in get_status_resp."},
        {log, "l:0 3\nabc", "Couldn't get text in get_que_job()."},
        {log, "Z:1 99999999 2\n", "Improper response value"},
        {heartbeat, "1\n2\n3\n4\n5\nH:0\n", "retried do_heartbeat 5 times."},
    };
    for (const auto& [ask, reply, text] : cases) {
        const ScriptedServer server(kWelcome + reply);
        Client client = Client::connect_to_server("", {.role = Role::Viewer});
        EXPECT_THAT([&] { ask(client); }, testing::ThrowsMessage<ClientError>(StartsWith(text))) << reply;
        EXPECT_FALSE(client.is_connected());
    }
}

TEST(FaultyServer, PromptsAndRefusalsLeaveTheConnectionInStep)
{
    // The second number of a reply's head counts the lines of text after it: 1 for the prompt, 2
    // for the refusal, 0 for the last. The stray "late" must not keep the heartbeat from finding
    // H:17.
    const ScriptedServer server(kWelcome + "Y:0 1 9\nsure?\nZ:1 2 9\nno\nway\nZ:0 0 0\nlate\nH:17\n");
    Client client = Client::connect_to_server("");
    EXPECT_THAT([&] { client.send_cut_job("P", 1); }, testing::ThrowsMessage<ClientError>("no\nway"));
    EXPECT_THAT(client.get_printers(), IsEmpty());
    EXPECT_EQ(client.do_heartbeat(), 17u);
}

TEST(FaultyServer, ConnectingFailsOnARefusalAWrongTestAndSilence)
{
    for (const auto& [script, text] : {std::pair{"-Busy\r\n", "Got NAK: Busy"},
                                       {"+Go\r\nt: 0 9\nI'm Alive", "do_test: improper response I'm Alive"},
                                       {"", "PrintClient: No data from server."}}) {
        const ScriptedServer server(script);
        // The empty script fails once the whole wait has passed, so that wait is short; the others
        // get a long one, so that a slow machine does not fail them.
        const ClientSettings settings{.connect_wait = *script ? 60s : 1s};
        EXPECT_THAT([&] { Client::connect_to_server("", settings); },
                    testing::ThrowsMessage<ClientError>(StartsWith(text)));
    }
}

TEST(FaultyServer, WaitingEndsWithTheTimeOutOrTheInterrupter)
{
    Interrupter closing;
    for (const ClientError::Kind kind : {ClientError::Broken, ClientError::Interrupted}) {
        // Nine bytes are announced and five arrive, so the client is left waiting inside the
        // preview.
        const ScriptedServer server(kWelcome + "v:0 1 21\nPreview is 9 bytes\nshort");
        const bool interrupt = kind == ClientError::Interrupted;
        Client client =
            Client::connect_to_server("", {.reply_wait = interrupt ? kForever : 50ms, .interrupter = &closing});
        // The raise may come before the client starts to wait or while it does; both must end the
        // request. The round that times out goes first, before the shared interrupter has been
        // raised.
        const std::jthread window([&] { interrupt ? closing.raise() : void(); });
        EXPECT_THAT([&] { client.do_get_preview("P", 1); },
                    testing::Throws<ClientError>(testing::Property(&ClientError::kind, kind)));
    }
}

} // namespace
} // namespace ov::spool
