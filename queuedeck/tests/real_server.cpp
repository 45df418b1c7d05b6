/*
 * Gives the window tests a spool to work against: the constructor installs a printer, pauses its
 * queue, starts the listener and returns once a client can connect. Tests then queue or save jobs
 * through the client library, each call making its own client, and read the queue folder directly
 * to see what really happened. The polling helper keeps the Qt event loop running while it waits,
 * which the window needs in order to show anything. Teardown ends the listener before the
 * processes left in the data root.
 */
#include "queuedeck/tests/real_server.h"

#include "formats/spool_names.h"
#include "platform/settings.h"
#include "platform/socket.h"
#include "spool/client/submit.h"
#include "tests/support/qt/widgets.h"

#include <QBuffer>
#include <QCoreApplication>
#include <csignal>
#include <fstream>

namespace fs = std::filesystem;

namespace ov::queuedeck::test {
namespace {

Bytes png_of(QColor colour)
{
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

// Progress and messages are dropped, but an error reported during a submission fails the running
// test without stopping it.
struct Quiet : spool::Reporter {
    void ReportPrintingProgress(int) override {}
    void ReportPrintingMessage(const spool::Message&) override {}
    void ReportError(const spool::Message& message) override { ADD_FAILURE() << message.str(); }
};

} // namespace

// The condition is tested before the clock, so one that already holds succeeds at once, even with
// a limit of zero. It is called again on each round and should therefore have no side effects that
// matter.
bool soon(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        ov::test::process_until([] { return true; });
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The port variable is set from the reserved port, so the header must declare that port first:
// members are initialised in order of declaration. Failures are checked with EXPECT because the
// fatal ASSERT macros can't be used in a constructor.
RealServer::RealServer() : port(kTcpmuxPortVariable, reserved.text())
{
    const Captured installed = run_captured(
        {.program = ov::test::tools_dir() / "install_printer", .arguments = {kPrinter, "epson3880", "127.0.0.1/9"}});
    EXPECT_EQ(installed.exit_code, 0);
    client().send_sched_cmd(kPrinter, spool::SchedCommand::Disable);
    listener.emplace(Command{.program = ov::test::product_dir() / "spool/mux/tcpgate"});
    EXPECT_TRUE(ov::test::eventually([] {
        // Until the listener accepts connections the attempt throws. That counts as "not yet", so
        // the polling goes on instead of ending the test.
        try {
            return spool::Client::connect_to_server("localhost").is_connected();
        } catch (const spool::ClientError&) {
            return false;
        }
    }));
}

RealServer::~RealServer()
{
    // With the listener still up, a client that reconnects could be given a new server after the
    // old ones were ended. The data root is a member, so it still exists while this body runs.
    listener.reset();
    ov::test::end_processes_in(root.path());
}

spool::Client RealServer::client() const
{
    return spool::Client::start_local_server({.role = spool::Role::Viewer});
}

int RealServer::submit(const std::string& name, QColor preview, const std::string& description,
                       const std::string& printer)
{
    Quiet quiet;
    const spool::Submitted submitted = spool::submit_job({.job_name = name,
                                                          .printer = printer,
                                                          .printer_host = "localhost",
                                                          .description = description,
                                                          .preview = png_of(preview)},
                                                         quiet);
    EXPECT_TRUE(submitted.complete);
    // A submission that yields no job number gives -1, and the expectation above has its own say
    // on whether it was complete.
    return submitted.job.value_or(-1);
}

int RealServer::save(const std::string& name, const std::string& description)
{
    // Saved jobs get a magenta preview, unlike the default cyan of queued ones, so a test can tell
    // by colour whose preview is shown.
    const int job = submit(name, Qt::darkMagenta, description);
    const std::vector<int> jobs{job};
    client().do_que_jobs_remove(kPrinter, jobs);
    return job;
}

void RealServer::kill_print_servers() const
{
    const std::string mark = "ZEDIDIRI=" + root.path().string();
    for (const auto& process : fs::directory_iterator("/proc")) {
        const int pid = std::atoi(process.path().filename().c_str());
        std::ifstream name(process.path() / "comm");
        std::string comm;
        // Entries of /proc that aren't processes give 0 from atoi, and a process that ended
        // meanwhile has no readable name. The name compared is 15 characters long, which is all
        // that Linux keeps in comm.
        if (pid <= 0 || !std::getline(name, comm) || comm != "ov_print_server")
            continue;
        std::ifstream environment(process.path() / "environ");
        // Entries in environ are separated by NUL bytes, not newlines. Comparing whole entries
        // spares the servers of other data roots, such as those of tests running in parallel.
        for (std::string entry; std::getline(environment, entry, '\0');)
            if (entry == mark)
                ::kill(pid, SIGKILL);
    }
}

} // namespace ov::queuedeck::test
