/*
 * Repeats scanning cycles on a worker thread and runs the cut job of each determined sheet. Each
 * round of run opens a link, gives it to a new CDataLinkServer and passes a usable barcode to
 * send_job, which starts the batch script on the saved job's description. The cutter is not polled
 * while the script runs. One stop_ is shared by the server, the pauses and the wait for the child.
 */
#include "queuedeck/datalink/datalink_thread.h"

#include "formats/spool_folder.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "qt/utf8.h"
#include "queuedeck/datalink/datalink_server.h"

namespace ov::queuedeck {
namespace {

/// A stop is also noticed within a slice, at once.
constexpr Duration kCutJobWaitSlice = std::chrono::seconds(30);
constexpr const char* kBatchScript = "ovbatch.bat";

cutter::CutterLink open_link(const DataLinkSettings& settings)
{
    return settings.usb ? cutter::CutterLink::open_usb_link()
                        : cutter::CutterLink::open_tcp_link(settings.address.toStdString());
}

} // namespace

CDataLinkThread::CDataLinkThread(DataLinkSettings settings, QObject* parent)
    : QThread(parent), settings_(std::move(settings))
{
}

CDataLinkThread::~CDataLinkThread()
{
    // The stop must come before the wait, since run loops until it is raised. The wait must end
    // before stop_ and settings_ are destroyed, because run uses both.
    stop();
    wait();
}

void CDataLinkThread::stop()
{
    requestInterruption();
    stop_.raise();
}

void CDataLinkThread::run()
{
    while (!stop_.raised()) {
        // A new link for each cycle lets a USB cutter that is plugged in later be found in the
        // next round.
        cutter::CutterLink link = open_link(settings_);
        if (settings_.usb && !link.link_is_connected())
            emit reportStatus(tr("No cutter on USB: %1").arg(qt::to_qt(link.failure())));
        CDataLinkServer server(std::move(link), stop_, settings_.timing);
        // The server lives on this worker thread and the CDataLinkThread object on the one that
        // created it. The direct connection passes the report on at once instead of queueing it to
        // the creator's thread.
        connect(&server, &CDataLinkServer::reportStatus, this, &CDataLinkThread::reportStatus, Qt::DirectConnection);
        const DataLinkCycle cycle = server.MainLoop();
        // A cycle that ended through a failure or a stop before the cutter chose the job leaves its sheet uncut.
        if (cycle.job_determined && !cycle.barcode.isEmpty() && !stop_.raised())
            send_job(cycle.barcode);
        wait_readable(stop_.fd(), {settings_.timing.pause_between_cycles});
    }
}

void CDataLinkThread::report_failure(const QString& text)
{
    emit reportStatus(text);
    emit reportSheet(text);
}

void CDataLinkThread::send_job(const QString& barcode)
{
    const std::optional<int> job = job_of_barcode(barcode);
    if (!job) {
        report_failure(tr("The barcode %1 names no saved job, so nothing is cut.").arg(barcode));
        return;
    }
    qDebug("Barcode: %s", qPrintable(barcode));
    emit reportStatus(tr("Sending job to cutter. %1").arg(barcode));

    std::filesystem::path description;
    std::filesystem::path script;
    try {
        const std::string printer = settings_.printer.toStdString();
        description = QueueFolder(printer).description(JobPlace::Saved, *job);
        script = GetPrinterFolder(printer) / kBatchScript;
    } catch (const std::system_error&) {
        // A printer name that would lead out of the data root has no saved jobs.
    }
    std::error_code error;
    // The overload with an error code returns false instead of throwing, so a path that cannot be
    // examined counts as a missing job.
    if (description.empty() || !std::filesystem::is_regular_file(description, error)) {
        report_failure(tr("%1 has no saved job %2, so nothing is cut.").arg(settings_.printer).arg(*job));
        return;
    }

    // Starting the child may throw, yet it must outlive that try block for the wait below; the
    // optional allows both.
    std::optional<Child> cut;
    try {
        cut.emplace(
            Command{.program = script, .arguments = {"-U", "-N", description.string()}, .group = Command::OwnGroup});
    } catch (const std::system_error& failure) {
        report_failure(tr("The cut job of %1 could not be started: %2").arg(barcode, qt::to_qt(failure.what())));
        return;
    }
    std::optional<int> exit_code;
    try {
        // A slice that runs out yields no exit code and the loop goes on, so a cut longer than 30
        // seconds is not broken off.
        do
            exit_code = cut->wait_for({kCutJobWaitSlice, &stop_});
        while (!exit_code);
    } catch (const std::system_error&) {
        return; // stopped: the child and its children are killed with it
    }
    if (*exit_code != 0) {
        report_failure(tr("The cut job of %1 failed with exit code %2.").arg(barcode).arg(*exit_code));
        return;
    }
    emit reportStatus(tr("Back to scanning"));
    emit reportSheet(tr("The cut job of %1 has ended.").arg(barcode));
}

} // namespace ov::queuedeck
