// The one thread on which OVSetup changes files and waits for gateways, a task at a time and in the order queued.
#pragma once

#include "platform/fd.h"
#include "setup/install/printers.h"

#include <QThread>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <variant>

namespace ov::setup {

namespace task {

struct PrepareDataRoot {};
struct Reload {};
struct Query {
    PrinterEntry printer;
};
struct Add {
    AddPrinterRequest request;
};
struct Delete {
    PrinterId printer;
};
struct SwitchHost {
    PrinterId printer;
    std::string host;
};
struct SwitchConnection {
    PrinterId printer;
    std::string device;
};
/// Finds which printers have their relay queue.
struct CheckRelay {
    PrinterTable printers;
};
struct AddRelay {
    PrinterEntry printer;
};

} // namespace task

using Task = std::variant<task::PrepareDataRoot, task::Reload, task::Query, task::Add, task::Delete, task::SwitchHost,
                          task::SwitchConnection, task::CheckRelay, task::AddRelay>;

/// Its signals carry copies, so it shares nothing with the window and never waits for it.
class COVSetupThread : public QThread {
    Q_OBJECT

public:
    COVSetupThread();
    /// Stops the thread and waits for it.
    ~COVSetupThread() override;

    void QueueTask(Task task);
    /// A change that has begun is finished, a query is broken off, and the tasks still queued are dropped.
    void Stop();

signals:
    void SignalToDisplayError(const QString& outStr);
    /// Ends every task that may have changed ov_config, a failed one too.
    void SignalToUpdatePrintersList(const ov::PrinterTable& printers);
    /// `problem` is empty when the gateway answered.
    void SignalToRecordPrinterType(const QString& printer, int model_code, const QString& problem);
    /// The printers of the table, in its order, that have their relay queue.
    void SignalToRecordRelayFlags(const ov::PrinterTable& printers, const QVector<bool>& flags);
    void SignalToRecordRelayPrinter(const ov::PrinterEntry& printer);
    void SignalToDisplayWarning(const QString& outStr);
    void SignalToStartChasingBars();
    void SignalToStopChasingBars();

protected:
    void run() override;

private:
    std::optional<Task> next_task();
    void perform(const task::PrepareDataRoot&);
    void perform(const task::Reload&);
    void perform(const task::Query& query);
    void perform(const task::Add& add);
    void perform(const task::Delete& deletion);
    void perform(const task::SwitchHost& change);
    void perform(const task::SwitchConnection& change);
    void perform(const task::CheckRelay& check);
    void perform(const task::AddRelay& add);
    void report_failure_of(const std::function<void()>& work);
    void change_and_reload(const std::function<void()>& change);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Task> tasks_;
    Interrupter stop_;
};

} // namespace ov::setup

Q_DECLARE_METATYPE(ov::PrinterTable)
Q_DECLARE_METATYPE(ov::PrinterEntry)
