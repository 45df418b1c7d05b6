// The queue viewer's one network worker: it runs the window's operations in order, one at a time, through the print
// server's client, and between them watches the current printer with a heartbeat every second.
#pragma once

#include "queuedeck/job_row.h"
#include "queuedeck/worker_operation.h"
#include "spool/client/client.h"

#include <QImage>
#include <QStringList>
#include <QThread>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace ov::queuedeck {

enum class JobListKind { Active = 0, Saved = 1 };

struct WorkerSettings {
    /// Chosen at the start when they are still there; otherwise the first of each.
    QString last_host;
    QString last_printer;
    /// Raised timeouts for tests; a silent host is given up after `reply_wait`.
    Duration connect_wait = std::chrono::seconds(10);
    Duration reply_wait = std::chrono::seconds(30);
    Duration heartbeat = std::chrono::seconds(1);
};

/// Its signals carry copies, so it shares nothing with the window and never waits for it; the window may close at
/// any time, which breaks off the request in progress.
class CQueuedeckThread : public QThread {
    Q_OBJECT

public:
    explicit CQueuedeckThread(WorkerSettings settings);
    /// Breaks off what is in progress and waits for the thread.
    ~CQueuedeckThread() override;

    void QueueOperation(WorkerOperation operation);
    bool has_pending_operations();

signals:
    void SignalToUpdateHostsMenu(const QStringList& hosts, int current);
    /// The host could not be reached; the menu marks this one again.
    void SignalToRevertHost(const QString& oldHost);
    /// A new list for the menu, with the entry to check; -1 for none.
    void SignalToUpdatePrintersMenu(const QStringList& printers, int current);
    /// From here on the lists, logs and previews are of this printer; what the window keeps of another is stale.
    void SignalToChangePrinter(const QString& host, const QString& printer);
    void SignalToStoreHost(const QString& host);
    void SignalToDisplayError(const QString& outStr);
    void SignalToUpdateLog(const QString& log);
    void SignalToUpdateStatusText(const QString& outStr);
    void SignalToUpdatePercentage(int outPercent);
    void SignalToUpdateWindowHeader(const QString& outStr);
    void SignalToUpdateList(const QString& host, const QString& printer, int whichList, const QVector<JobRow>& rows);
    void SignalToStorePreview(const QString& host, const QString& printer, int job, const QImage& preview);

protected:
    void run() override;

private:
    std::optional<WorkerOperation> next_operation();
    void perform(const op::Start&);
    void perform(const op::SelectHost& select);
    void perform(const op::SelectPrinter& select);
    void perform(const op::MoveJobs& move);
    void perform(const op::Resubmit& resubmit);
    void perform(const op::RemoveToSaved& remove);
    void perform(const op::DeleteSaved& remove);
    void perform(const op::DisableQueue&);
    void perform(const op::EnableQueue&);
    void perform(const op::FetchPreview& fetch);
    void perform(const op::NotifyChange& notify);
    void perform(const op::KillJobs& kill);
    void perform(const op::Quit&);
    void perform(const op::CutJobs& cut);
    void perform(const op::SaveCutJob& save);

    /// Opens the printer that was last used, when the host has one of that name, else its first.
    void select_host(int index);
    void start_watching();
    void poll();
    bool reconnect();
    void connect_to(const std::string& host);
    void disconnect();
    bool refresh(JobListKind list);
    void update_status();
    void update_log();
    bool cuts(const JobRow& row);
    /// Runs a request and reports its failure; false when it failed.
    bool report_failure_of(const std::function<void()>& request);
    void report(const QString& text);
    bool stopping() const { return stop_.raised(); }

    WorkerSettings settings_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<WorkerOperation> operations_;
    Interrupter stop_;

    std::optional<spool::Client> client_;
    QStringList hosts_;
    std::vector<std::string> printers_;
    std::string host_;
    std::string printer_;
    bool connected_ = false;
    bool quitting_ = false;
    int heartbeat_failures_ = 0;
    /// Of every saved job of the current printer that has been looked at.
    std::map<int, bool> cut_flags_;
};

} // namespace ov::queuedeck
