// Plays a print server that answers with the input, after a proper greeting, to a viewer's requests or to a submission.
//
//     python3 make_seeds.py CORPUS && TMPDIR=/dev/shm reply_fuzzer CORPUS
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/socket.h"
#include "spool/client/client.h"
#include "spool/client/submit.h"
#include "tests/support/support.h"

#include <csignal>
#include <sys/socket.h>
#include <thread>

using namespace std::chrono_literals;

namespace {

using namespace ov;
using namespace ov::spool;

// Not this computer by name, so that a submission goes through the listener's port too.
constexpr const char* kServerAddress = "127.0.0.2";
// The second line announces 11 bytes: the ten characters of the text and its closing NUL. With a
// smaller count the leftover bytes would be read as the start of the first reply.
constexpr char kWelcomeText[] = "+Go\r\nt: 0 11\nI'm Alive!";
/// With the NUL that ends the test text.
constexpr std::string_view kWelcome{kWelcomeText, sizeof kWelcomeText};

// Drops the reports but still builds their text, so that marker replacement in Message::str() also
// runs on words taken from the replies.
class SilentReporter final : public Reporter {
public:
    void ReportPrintingProgress(int) override {}
    void ReportPrintingMessage(const Message& message) override { (void)message.str(); }
    void ReportError(const Message& message) override { (void)message.str(); }
};

// A refusal leaves the connection open, so the next request reads on in the same script. After a
// failure that closed it, the remaining requests are skipped. Exceptions other than ClientError
// pass through.
template <class Action>
void attempt(Client& client, Action action)
{
    if (!client.is_connected())
        return;
    try {
        action();
    } catch (const ClientError&) {
    }
}

// All requests share one connection and one script, each reading where the last one stopped.
// Changing their order or number therefore changes what an existing corpus input exercises.
void view()
{
    Client client = Client::connect_to_server(kServerAddress, {.role = Role::Viewer});
    const int jobs[] = {1, 2};
    attempt(client, [&] { client.get_printers(); });
    attempt(client, [&] { client.get_que_list("P", JobList::Queue); });
    attempt(client, [&] { client.get_que_list("P", JobList::Saved); });
    attempt(client, [&] { (void)get_status_text(client.get_status("P")); });
    attempt(client, [&] { client.get_que_log("P"); });
    attempt(client, [&] { client.do_get_preview("P", 1); });
    attempt(client, [&] { client.do_watch("P", WatchCommand::Start); });
    attempt(client, [&] { client.do_heartbeat(); });
    attempt(client, [&] { client.set_queue_flag("P", kQueueChanged); });
    attempt(client, [&] { client.do_que_jobs_remove("P", jobs); });
    attempt(client, [&] { client.do_que_jobs_resubmit("P", jobs, -1); });
    attempt(client, [&] { client.do_que_job_move("P", 2, 0); });
    attempt(client, [&] { client.send_sched_cmd("P", SchedCommand::Start); });
    attempt(client, [&] { client.send_cut_job("P", 1); });
    attempt(client, [&] { client.send_save_cut_job("P", 1, "/"); });
}

// Preview, texts, images and profile are all filled in, so that no stage is skipped for want of
// data. How far the submission gets depends on the replies.
void submit(const std::filesystem::path& folder)
{
    const PrintJobRequest request{.job_name = "job",
                                  .printer = "P",
                                  .printer_host = kServerAddress,
                                  .description = "IMAGES:2\n",
                                  .preview = Bytes(3, 1),
                                  .texts = {Bytes(2, 2), Bytes(1, 3)},
                                  .images = {folder / "a", folder / "b"},
                                  .options = {"-n 2"},
                                  .profile_name = "p.icc",
                                  .profile_data = Bytes(5, 4)};
    SilentReporter reporter;
    submit_job(request, reporter);
}

} // namespace

// The static objects are set up on the first call and serve all later ones. Port 0 lets the system
// choose a free port, which the environment variable then passes on to the client.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const test::TempDataRoot root;
    static const bool images_written = (root.write("a", "first"), root.write("b", std::string(5000, 'b')), true);
    // Writing to a peer that has hung up would otherwise raise SIGPIPE and end the process, where
    // an error return is wanted.
    static const bool pipes_ignored = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
    static const Fd listener = tcp_listen(kServerAddress, 0);
    static const test::ScopedEnv port(kTcpmuxPortVariable, std::to_string(local_endpoint(listener.get()).port));
    (void)images_written;
    (void)pipes_ignored;
    if (size == 0)
        return 0;

    // The first byte chooses the client; the server hangs up after the rest, and hears the client out.
    const ByteView script(data + 1, size - 1);
    // The jthread joins when the function returns, so no server runs on into the next input. The
    // limit on accepting lets it end even if no client connects.
    std::jthread server([&] {
        try {
            const Fd connection = tcp_accept(listener.get(), {10s});
            write_all(connection.get(), kWelcome);
            write_all(connection.get(), script);
            ::shutdown(connection.get(), SHUT_WR);
            // Closing a socket with unread input can reset the connection and lose replies still
            // under way, so the requests are read until the client hangs up.
            std::uint8_t ignored[4096];
            while (read_some(connection.get(), ignored) > 0) {
            }
        } catch (const std::system_error&) {
            // The client hung up first.
        }
    });
    if (data[0] % 2)
        submit(root.path());
    else
        view();
    return 0;
}
