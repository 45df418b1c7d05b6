// The real spooler of a private data root for the tests of saved jobs: one installed printer with a paused queue,
// its print server, and the listener on 127.0.0.2, which stands for another computer.
#pragma once

#include "formats/option_file.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "platform/socket.h"
#include "spool/client/client.h"
#include "spool/client/submit.h"
#include "tests/support/support.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <fstream>

namespace ov::app::testing {

namespace fs = std::filesystem;

inline constexpr const char* kSpoolPrinter = "Studio";

// Draws a small picture in one colour and returns it as PNG bytes, so that previews of different
// jobs can be told apart by colour.
inline Bytes PngOf(QColor colour)
{
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage writes through the device, which has to be open for writing first.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

// Drops progress and messages, but turns a reported error into a test failure without stopping the
// test.
struct Quiet : spool::Reporter {
    void ReportPrintingProgress(int) override {}
    void ReportPrintingMessage(const spool::Message&) override {}
    void ReportError(const spool::Message& message) override { ADD_FAILURE() << message.str(); }
};

// Needs a private data root that is set up before it and outlives it, since it installs into that
// root and at its end stops the processes found there.
class RealSpool {
public:
    static constexpr const char* kRemote = "127.0.0.2";

    RealSpool()
    {
        const Captured installed = run_captured({.program = ov::test::tools_dir() / "install_printer",
                                                 .arguments = {kSpoolPrinter, "epson3880", "127.0.0.1/9"}});
        EXPECT_EQ(installed.exit_code, 0) << installed.output;
        // Disabling the printer keeps submitted jobs in the queue, where Save can still move them;
        // an enabled one could start on them.
        spool::Client::start_local_server().send_sched_cmd(kSpoolPrinter, spool::SchedCommand::Disable);
    }
    ~RealSpool()
    {
        // The listener is ended first, through its own handle, and then whatever else still runs
        // in the data root.
        listener.reset();
        ov::test::end_processes_in(ov::data_root());
    }

    // Returns nothing because ASSERT_TRUE can only be used in a void function.
    void StartListener()
    {
        // Appends, so settings already in the file stay. The temporary stream closes at the end of
        // the statement, which puts the address on disk before the listener starts.
        std::ofstream(ov::data_root() / "settings.ini", std::ios::app)
            << "[Spooler]\nTcpmuxAddress=" << kRemote << "\n";
        listener.emplace(Command{.program = ov::test::product_dir() / "spool/mux/tcpgate"});
        // The new process needs time before it accepts connections, so a refused attempt means
        // "not yet" and is tried again.
        ASSERT_TRUE(ov::test::eventually([] {
            try {
                return spool::Client::connect_to_server(kRemote).is_connected();
            } catch (const spool::ClientError&) {
                return false;
            }
        }));
    }

    /// Queues a job, from this computer or through the listener with its pictures, and moves it to "saved".
    int Save(const std::string& name, const std::string& host = "localhost", std::string description = "IMAGES:0\n",
             std::vector<fs::path> images = {}, std::vector<Bytes> texts = {}, QColor preview = Qt::darkMagenta)
    {
        Quiet quiet;
        const spool::Submitted submitted = spool::submit_job({.job_name = name,
                                                              .printer = kSpoolPrinter,
                                                              .printer_host = host,
                                                              .description = std::move(description),
                                                              .preview = PngOf(preview),
                                                              .texts = std::move(texts),
                                                              .images = std::move(images)},
                                                             quiet);
        EXPECT_TRUE(submitted.complete);
        // Without a job number this becomes -1, which is also what the caller gets back, after the
        // failed expectation above.
        const std::vector<int> jobs{submitted.job.value_or(-1)};
        spool::Client::start_local_server({.role = spool::Role::Viewer}).do_que_jobs_remove(kSpoolPrinter, jobs);
        return jobs.front();
    }

    // Empty until StartListener runs; tests that only save local jobs need no listener.
    std::optional<Child> listener;
};

/// A listener port of this process's own while it lives.
struct PrivatePort {
    // Must come before the variable, which takes its text from it. Destruction runs the other way,
    // so the variable is restored while the port is still reserved.
    ov::test::ReservedPort reserved;
    ov::test::ScopedEnv variable{kTcpmuxPortVariable, reserved.text()};
};

} // namespace ov::app::testing
