#include "queuedeck/datalink/datalink_thread.h"

#include "formats/spool_folder.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "qt/utf8.h"

#include <QCoreApplication>

namespace ov::queuedeck {
namespace {

constexpr Duration kWaitSlice = std::chrono::seconds(30);

} // namespace

CDataLinkThread::CDataLinkThread(DataLinkSettings settings, QObject* parent)
    : QThread(parent), settings_(std::move(settings))
{
}

CDataLinkThread::~CDataLinkThread()
{
    stop();
    wait();
}

void CDataLinkThread::stop()
{
    stop_.raise();
}

void CDataLinkThread::run()
{
    while (!stop_.raised()) {
        DataLinkCycle cycle;
        {
            cutter::CutterLink link = settings_.usb
                                          ? cutter::CutterLink::open_usb_link()
                                          : cutter::CutterLink::open_tcp_link(settings_.address.toStdString());
            if (settings_.usb && !link.link_is_connected())
                emit reportStatus(tr("No cutter on USB: %1").arg(qt::to_qt(link.failure())));
            CDataLinkServer server(
                std::move(link), stop_, [this](const QString& status) { emit reportStatus(status); }, settings_.timing);
            cycle = server.MainLoop();
        }
        // Only a sheet whose job the cutter has determined is cut; a cycle broken off earlier cuts nothing.
        if (cycle.job_determined && !cycle.barcode.isEmpty() && !stop_.raised()) {
            qDebug("Barcode: %s", qPrintable(cycle.barcode));
            send_job(cycle.barcode);
        }
        wait_readable(stop_.fd(), {settings_.pause_between_cycles});
    }
}

void CDataLinkThread::send_job(const QString& barcode)
{
    emit reportStatus(tr("Sending job to cutter. %1").arg(barcode));
    const std::optional<int> job = job_of_barcode(barcode);
    if (!job) {
        emit reportStatus(tr("The barcode %1 names no job. Back to scanning").arg(barcode));
        return;
    }
    std::optional<Child> cut;
    try {
        const std::string printer = settings_.printer.toStdString();
        cut.emplace(Command{.program = GetPrinterFolder(printer) / "ovbatch.bat",
                            .arguments = {"-U", "-N", QueueFolder(printer).description(JobPlace::Saved, *job).string()},
                            .group = Command::OwnGroup});
    } catch (const std::system_error& error) {
        emit reportStatus(tr("Couldn't start the cut job of %1: %2").arg(barcode, qt::to_qt(error.what())));
        wait_readable(stop_.fd(), {settings_.pause_between_cycles});
        emit reportStatus(tr("Back to scanning"));
        return;
    }
    // Its end, not its exit code, tells that the sheet has been dealt with; the cut mode logs its own failures.
    const int ends[] = {cut->end_fd(), stop_.fd()};
    for (;;) {
        const std::vector<bool> ready = wait_any_readable(ends, kWaitSlice);
        if (!ready.empty() && ready[0]) {
            cut->wait();
            break;
        }
        if (stop_.raised())
            return; // the child is killed with its group
    }
    emit reportStatus(tr("Back to scanning"));
}

} // namespace ov::queuedeck
