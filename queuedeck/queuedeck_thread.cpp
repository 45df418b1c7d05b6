#include "queuedeck/queuedeck_thread.h"

#include "formats/spool_hosts.h"
#include "platform/files.h"
#include "qt/utf8.h"

#include <QCoreApplication>
#include <cstdio>
#include <fmt/core.h>

namespace ov::queuedeck {
CQueuedeckThread::CQueuedeckThread(WorkerSettings settings) : settings_(std::move(settings))
{
    // Signals with these arguments cross threads; the name is the one that the signals spell.
    qRegisterMetaType<QVector<JobRow>>("QVector<JobRow>");
}

CQueuedeckThread::~CQueuedeckThread()
{
    {
        const std::lock_guard lock(mutex_);
        stop_.raise();
        operations_.clear();
    }
    wake_.notify_all();
    wait();
}

void CQueuedeckThread::QueueOperation(WorkerOperation operation)
{
    {
        const std::lock_guard lock(mutex_);
        operations_.push_back(std::move(operation));
    }
    wake_.notify_all();
}

bool CQueuedeckThread::has_pending_operations()
{
    const std::lock_guard lock(mutex_);
    return !operations_.empty();
}

std::optional<WorkerOperation> CQueuedeckThread::next_operation()
{
    std::unique_lock lock(mutex_);
    if (operations_.empty())
        return std::nullopt;
    WorkerOperation operation = std::move(operations_.front());
    operations_.pop_front();
    return operation;
}

void CQueuedeckThread::run()
{
    while (!stopping()) {
        if (std::optional<WorkerOperation> operation = next_operation()) {
            std::visit([&](const auto& what) { perform(what); }, *operation);
            const std::lock_guard lock(mutex_);
            if (operations_.empty())
                wake_.notify_all(); // for a window that waits for the list to drain
            continue;
        }
        if (connected_ && !quitting_)
            poll();
        std::unique_lock lock(mutex_);
        wake_.wait_for(lock, settings_.heartbeat, [&] { return stopping() || !operations_.empty(); });
    }
    disconnect();
}

void CQueuedeckThread::report(const QString& text)
{
    if (!stopping())
        emit SignalToDisplayError(text);
}

bool CQueuedeckThread::report_failure_of(const std::function<void()>& request)
{
    if (!client_) {
        report(tr("Error: %1").arg(tr("Not connected to a print server.")));
        return false;
    }
    try {
        request();
        return true;
    } catch (const spool::ClientError& error) {
        if (error.kind() != spool::ClientError::Interrupted)
            report(tr("Error: %1").arg(qt::to_qt(error.what())));
        if (!client_->is_connected())
            client_.reset();
    } catch (const std::exception& error) {
        report(tr("Error: %1").arg(qt::to_qt(error.what())));
    }
    return false;
}

void CQueuedeckThread::connect_to(const std::string& host)
{
    disconnect();
    try {
        client_.emplace(spool::Client::connect_to_server(host, {.role = spool::Role::Viewer,
                                                                .connect_wait = settings_.connect_wait,
                                                                .reply_wait = settings_.reply_wait,
                                                                .interrupter = &stop_}));
    } catch (const spool::ClientError& error) {
        if (error.kind() == spool::ClientError::NotListening && is_local_host(qt::to_qt(host)))
            throw spool::ClientError(
                error.kind(),
                std::string(error.what()) + "\n" +
                    tr("The print server's listener is not running on this computer. Start it with OVSetup, or "
                       "run spool/mux/tcpgate of the product folder.")
                        .toStdString());
        throw;
    }
}

void CQueuedeckThread::disconnect()
{
    connected_ = false;
    client_.reset();
}

void CQueuedeckThread::perform(const op::Start&)
{
    hosts_ = QStringList{QString(kLocalHost)};
    try {
        for (const std::string& host : read_ov_hosts())
            if (!host.empty())
                hosts_.push_back(qt::to_qt(host));
    } catch (const std::system_error& error) {
        // Without a hosts file only this computer is offered.
        std::fputs(fmt::format("Couldn't open ov_hosts.: {}\n", error.code().message()).c_str(), stderr);
    }
    const int index = std::max(0, static_cast<int>(hosts_.indexOf(settings_.last_host)));
    emit SignalToUpdateHostsMenu(hosts_, index);
    select_host(index);
}

void CQueuedeckThread::perform(const op::SelectHost& select)
{
    select_host(select.index);
}

void CQueuedeckThread::select_host(int index)
{
    if (index < 0 || index >= hosts_.size())
        return;
    const QString previous_printer = qt::to_qt(printer_);
    const std::string wanted = hosts_[index].toStdString();
    const std::string previous = host_;
    disconnect();
    try {
        connect_to(wanted);
        host_ = wanted;
        emit SignalToStoreHost(qt::to_qt(host_));
    } catch (const spool::ClientError& error) {
        if (error.kind() == spool::ClientError::Interrupted)
            return;
        report(tr("Error: %1").arg(qt::to_qt(error.what())));
        emit SignalToRevertHost(qt::to_qt(previous));
        if (previous.empty() && wanted == kLocalHost)
            return;
        try {
            connect_to(previous);
        } catch (const spool::ClientError&) {
            report(tr("Error: %1").arg(tr("Can't reestablish connection to current host.")));
            return;
        }
        // Back on the old host, the old printer is chosen again.
        settings_.last_printer = previous_printer;
    }

    std::vector<std::string> printers;
    if (!report_failure_of([&] { printers = client_->get_printers(); }))
        return;
    printers_ = std::move(printers);
    printer_.clear();
    cut_flags_.clear();
    QStringList names;
    for (const std::string& printer : printers_)
        names.push_back(qt::to_qt(printer));
    const int current = names.isEmpty() ? -1 : std::max(0, static_cast<int>(names.indexOf(settings_.last_printer)));
    emit SignalToUpdatePrintersMenu(names, current);
    emit SignalToChangePrinter(qt::to_qt(host_), {});
    if (names.isEmpty()) {
        report(tr("No printers found"));
        return;
    }
    connected_ = true;
    {
        const std::lock_guard lock(mutex_);
        std::erase_if(operations_, [](const WorkerOperation& operation) {
            return std::holds_alternative<op::SelectPrinter>(operation);
        });
    }
    perform(op::SelectPrinter{current});
}

void CQueuedeckThread::perform(const op::SelectPrinter& select)
{
    if (!connected_ || select.index < 0 || select.index >= static_cast<int>(printers_.size()))
        return;
    if (!printer_.empty())
        report_failure_of([&] { client_->do_watch(printer_, spool::WatchCommand::Stop); });
    if (!client_)
        return;
    printer_ = printers_[select.index];
    settings_.last_printer = qt::to_qt(printer_);
    cut_flags_.clear();
    emit SignalToChangePrinter(qt::to_qt(host_), qt::to_qt(printer_));
    start_watching();
}

void CQueuedeckThread::start_watching()
{
    report_failure_of([&] { client_->do_watch(printer_, spool::WatchCommand::Start); });
    if (client_)
        report_failure_of([&] { client_->send_sched_cmd(printer_, spool::SchedCommand::Start); });
    emit SignalToUpdateWindowHeader(QStringLiteral("%1 @ %2").arg(qt::to_qt(printer_), qt::to_qt(host_)));
    refresh(JobListKind::Active);
    refresh(JobListKind::Saved);
    update_status();
    update_log();
}

void CQueuedeckThread::poll()
{
    unsigned changes = 0;
    bool alive = false;
    if (client_) {
        try {
            changes = client_->do_heartbeat();
            alive = true;
        } catch (const spool::ClientError& error) {
            if (error.kind() == spool::ClientError::Interrupted)
                return;
            if (!client_->is_connected())
                client_.reset();
        }
    }
    if (!alive) {
        ++heartbeat_failures_;
        if (!reconnect()) {
            report(tr("Couldn't reconnect after bad heartbeat.\nAttempt %1").arg(heartbeat_failures_));
            return;
        }
        heartbeat_failures_ = 0;
        return;
    }
    if (changes & spool::kQueueChanged)
        refresh(JobListKind::Active);
    if (changes & spool::kSavedJobsChanged)
        refresh(JobListKind::Saved);
    if (changes & spool::kStatusChanged)
        update_status();
    if (changes & spool::kLogChanged)
        update_log();
}

bool CQueuedeckThread::reconnect()
{
    if (client_ && !printer_.empty()) {
        try {
            client_->do_watch(printer_, spool::WatchCommand::Stop);
        } catch (const spool::ClientError&) {
            // The connection is being replaced anyway.
        }
    }
    disconnect();
    if (printer_.empty() || stopping())
        return false;
    try {
        connect_to(host_);
    } catch (const spool::ClientError& error) {
        if (error.kind() != spool::ClientError::Interrupted)
            report(tr("Error: %1").arg(qt::to_qt(error.what())));
        return false;
    }
    connected_ = true;
    start_watching();
    return true;
}

bool CQueuedeckThread::cuts(const JobRow& row)
{
    if (const auto known = cut_flags_.find(row.job); known != cut_flags_.end())
        return known->second;
    if (row.name.endsWith(kCutJobSuffix.data()))
        return cut_flags_[row.job] = true;
    // A remote host's jobs are not in this computer's spool folder.
    if (!is_local_host(qt::to_qt(host_)))
        return cut_flags_[row.job] = false;
    try {
        const std::string text = read_file(QueueFolder(printer_).description(JobPlace::Saved, row.job));
        return cut_flags_[row.job] = text.find(kCutParametersKeyword) != std::string::npos;
    } catch (const std::system_error&) {
        return false; // looked at again at the next refresh
    }
}

bool CQueuedeckThread::refresh(JobListKind list)
{
    if (!connected_ || printer_.empty())
        return false;
    std::vector<spool::QueueListEntry> entries;
    if (!report_failure_of([&] {
            entries = client_->get_que_list(printer_, list == JobListKind::Active ? spool::JobList::Queue
                                                                                  : spool::JobList::Saved);
        }))
        return false;
    QVector<JobRow> rows = rows_of(entries);
    if (list == JobListKind::Saved)
        for (JobRow& row : rows)
            row.cuts = cuts(row);
    emit SignalToUpdateList(qt::to_qt(host_), qt::to_qt(printer_), static_cast<int>(list), rows);
    return true;
}

void CQueuedeckThread::update_status()
{
    if (!client_ || printer_.empty())
        return;
    try {
        const spool::StatusText status = spool::get_status_text(client_->get_status(printer_));
        emit SignalToUpdateStatusText(qt::to_qt(status.line));
        emit SignalToUpdatePercentage(status.percent);
    } catch (const spool::ClientError& error) {
        if (!client_->is_connected())
            client_.reset();
    }
}

void CQueuedeckThread::update_log()
{
    if (!client_ || printer_.empty())
        return;
    std::string log;
    const bool fetched = report_failure_of([&] { log = client_->get_que_log(printer_); });
    if (!stopping())
        emit SignalToUpdateLog(fetched ? QString::fromUtf8(log.data(), static_cast<int>(log.size())) : QString());
}

void CQueuedeckThread::perform(const op::MoveJobs& move)
{
    if (!connected_ || move.moves.empty())
        return;
    for (const JobMove& step : move.moves)
        if (!report_failure_of([&] { client_->do_que_job_move(printer_, step.job, step.position); }))
            break;
    refresh(JobListKind::Active);
}

void CQueuedeckThread::perform(const op::Resubmit& resubmit)
{
    if (!connected_ || resubmit.jobs.empty())
        return;
    if (!report_failure_of([&] { client_->do_que_jobs_resubmit(printer_, resubmit.jobs, resubmit.start); }))
        return;
    if (refresh(JobListKind::Active) && refresh(JobListKind::Saved))
        report_failure_of([&] { client_->send_sched_cmd(printer_, spool::SchedCommand::Start); });
}

void CQueuedeckThread::perform(const op::RemoveToSaved& remove)
{
    if (!connected_ || remove.jobs.empty())
        return;
    report_failure_of([&] { client_->do_que_jobs_remove(printer_, remove.jobs); });
    refresh(JobListKind::Active);
    refresh(JobListKind::Saved);
}

void CQueuedeckThread::perform(const op::DeleteSaved& remove)
{
    if (!connected_ || remove.jobs.empty())
        return;
    report_failure_of([&] { client_->do_que_remove_saved_jobs(printer_, remove.jobs); });
    refresh(JobListKind::Saved);
}

void CQueuedeckThread::perform(const op::DisableQueue&)
{
    if (connected_)
        report_failure_of([&] { client_->send_sched_cmd(printer_, spool::SchedCommand::Disable); });
}

void CQueuedeckThread::perform(const op::EnableQueue&)
{
    if (connected_ && report_failure_of([&] { client_->send_sched_cmd(printer_, spool::SchedCommand::Enable); }))
        report_failure_of([&] { client_->send_sched_cmd(printer_, spool::SchedCommand::Start); });
}

void CQueuedeckThread::perform(const op::FetchPreview& fetch)
{
    if (!connected_ || !client_)
        return;
    try {
        const Bytes bytes = client_->do_get_preview(printer_, fetch.job);
        QImage preview;
        if (preview.loadFromData(bytes.data(), static_cast<int>(bytes.size())))
            emit SignalToStorePreview(qt::to_qt(host_), qt::to_qt(printer_), fetch.job, preview);
    } catch (const spool::ClientError& error) {
        // A job without a preview is refused; that is no failure to show.
        if (!client_->is_connected())
            client_.reset();
    }
}

void CQueuedeckThread::perform(const op::NotifyChange& notify)
{
    if (connected_)
        report_failure_of([&] { client_->set_queue_flag(printer_, static_cast<spool::Change>(notify.change)); });
}

void CQueuedeckThread::perform(const op::KillJobs& kill)
{
    if (!connected_)
        return;
    // The printer needs a reset afterwards. Stopped only after the kill, the scheduler could start the next job the
    // moment the killed one ends.
    report_failure_of([&] { client_->send_sched_cmd(printer_, spool::SchedCommand::Disable); });
    if (!kill.jobs.empty() && client_) {
        report_failure_of([&] { client_->do_que_jobs_kill(printer_, kill.jobs); });
        refresh(JobListKind::Active);
    }
}

void CQueuedeckThread::perform(const op::Quit&)
{
    quitting_ = true;
    if (connected_ && client_ && !printer_.empty()) {
        try {
            client_->do_watch(printer_, spool::WatchCommand::Stop);
        } catch (const spool::ClientError&) {
            // The window is closing; nobody would see the message.
        }
    }
}

void CQueuedeckThread::perform(const op::CutJobs& cut)
{
    if (!connected_)
        return;
    for (const int job : cut.jobs)
        if (!report_failure_of([&] { client_->send_cut_job(printer_, job); }))
            break;
}

void CQueuedeckThread::perform(const op::SaveCutJob& save)
{
    if (connected_)
        report_failure_of([&] { client_->send_save_cut_job(printer_, save.job, save.target.toStdString()); });
}

} // namespace ov::queuedeck
