#include "shell/ui/queued_job_notices.h"

#include "printing/model/queued_job.h"
#include "qt/utf8.h"

#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>

#include <chrono>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace ov::app {

namespace {

/// How often the window looks whether a print to a file has printed, and how much older than its queuing a file may
/// look, where the file system keeps coarser times.
constexpr int kPrintedPollMs = 500;
constexpr std::chrono::seconds kPrintedFileSlack{2};

} // namespace

QueuedJobNotices::QueuedJobNotices(QMainWindow& window, QProgressBar& progress) : window_(window), progress_(progress)
{
}

void QueuedJobNotices::Follow(const std::string& printer, int job, const fs::path& folder)
{
    std::optional<QueueFolder> queue;
    try {
        queue.emplace(printer);
    } catch (const std::system_error&) {
        return;
    }
    const fs::file_time_type queued = fs::file_time_type::clock::now();
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [this, poll, queue = *queue, job, folder, queued] {
        const QueuedJobState state = queued_job_state(queue, job);
        if (state.kind == QueuedJobState::Kind::Waiting) {
            // The server took the job at once; the printing itself, often far longer, shows in the status bar too.
            if (state.percent)
                progress_.setValue(*state.percent);
            return;
        }
        poll->deleteLater();
        progress_.reset();
        if (state.kind == QueuedJobState::Kind::Stopped) {
            // The server took the job whole, so no dialog of the print is left to say that the printer did not.
            const QString text =
                tr("Job %1 has not printed on %2: %3")
                    .arg(QString::fromStdString(request_file_name(job)), QString::fromStdString(queue.printer()),
                         QString::fromStdString(state.reason));
            window_.statusBar()->showMessage(text);
            ShowBox(QMessageBox::Warning, tr("Print failed"), text);
            return;
        }
        if (state.kind != QueuedJobState::Kind::Printed || folder.empty())
            return;
        // The newest file that came into the folder since the job was queued is the print.
        std::error_code error;
        fs::path newest;
        fs::file_time_type newest_time = queued - kPrintedFileSlack;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
            if (entry.is_regular_file(error) && entry.last_write_time(error) > newest_time) {
                newest = entry.path();
                newest_time = entry.last_write_time(error);
            }
        const QString text = newest.empty() ? tr("The job has printed to a file in %1.").arg(qt::to_qt(folder))
                                            : tr("The job has printed to %1.").arg(qt::to_qt(newest));
        window_.statusBar()->showMessage(text);
        ShowBox(QMessageBox::Information, tr("Printed"), text);
    });
    poll->start(kPrintedPollMs);
}

void QueuedJobNotices::ShowBox(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, &window_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

} // namespace ov::app
