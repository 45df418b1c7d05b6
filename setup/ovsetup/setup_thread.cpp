/*
 * Runs queued tasks one after another on its own thread and reports through signals. QueueTask and
 * Stop are called from outside and meet run() at mutex_ and wake_. next_task blocks until there is
 * work or a stop, and std::visit picks the perform overload for the task. Adding, deleting and
 * switching end with a reload, so that the window learns the actual state even after a failure.
 */
#include "setup/ovsetup/setup_thread.h"

#include "qt/utf8.h"
#include "setup/install/data_root.h"
#include "setup/install/query.h"
#include "setup/relay/relay_printer.h"

#include <QDebug>

namespace ov::setup {
namespace {

using qt::to_qt;

/// A gateway may search the network for its printer before it answers.
constexpr Duration kQueryLimit = std::chrono::seconds(60);
constexpr int kFailedQueryCode = 255;

QString missing_gateway_text(const std::string& printer, const std::string& gateway)
{
    return COVSetupThread::tr("The printer %1 cannot be used yet: its gateway program \"%2\" is not installed.")
        .arg(to_qt(printer), to_qt(gateway));
}

} // namespace

COVSetupThread::COVSetupThread()
{
    // Signals to another thread are queued with copies of their arguments, which requires these
    // types to be registered.
    qRegisterMetaType<PrinterTable>();
    qRegisterMetaType<PrinterEntry>();
    qRegisterMetaType<QVector<bool>>();
}

COVSetupThread::~COVSetupThread()
{
    // The stop has to come first: an idle run() sleeps in next_task, and wait() alone would block
    // for good.
    Stop();
    wait();
}

void COVSetupThread::QueueTask(Task task)
{
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    wake_.notify_one();
}

void COVSetupThread::Stop()
{
    const std::lock_guard lock(mutex_);
    // Raised under the lock, so the thread cannot test the flag, miss it and then sleep through
    // the notification. Gateway queries and relay work get the same stop_.
    stop_.raise();
    wake_.notify_one();
}

void COVSetupThread::run()
{
    while (const std::optional<Task> task = next_task()) {
        emit SignalToStartChasingBars();
        std::visit([this](const auto& kind) { perform(kind); }, *task);
    }
}

std::optional<Task> COVSetupThread::next_task()
{
    std::unique_lock lock(mutex_);
    // Sent only when the queue has run dry, so the bars keep moving from one task to the next.
    if (tasks_.empty())
        emit SignalToStopChasingBars();
    wake_.wait(lock, [this] { return stop_.raised() || !tasks_.empty(); });
    if (stop_.raised())
        return std::nullopt;
    // The task is taken out and the lock released on return, so QueueTask is not held up while the
    // task runs.
    Task task = std::move(tasks_.front());
    tasks_.pop_front();
    return task;
}

void COVSetupThread::perform(const task::PrepareDataRoot&)
{
    report_failure_of(PrepareDataRoot);
}

void COVSetupThread::perform(const task::Reload&)
{
    report_failure_of([this] {
        const Config config = get_conf();
        // The list goes out before the throw, so the printers that were read are shown even if an
        // entry is improper.
        emit SignalToUpdatePrintersList(config.printers);
        if (config.improper_entry)
            throw ConfigError("Improper configuration file entry");
    });
}

void COVSetupThread::perform(const task::Query& query)
{
    const PrinterEntry& printer = query.printer;
    // This code stays if the query throws, so a failed printer is still recorded, together with
    // its problem.
    int model_code = kFailedQueryCode;
    QString problem;
    try {
        model_code = query_printer_status(printer.name, printer.gateway, {kQueryLimit, &stop_}).model_code();
    } catch (const SetupError& error) {
        problem =
            is_gateway_installed(printer.gateway) ? error.what() : missing_gateway_text(printer.name, printer.gateway);
    }
    emit SignalToRecordPrinterType(to_qt(printer.name), model_code, problem);
}

void COVSetupThread::perform(const task::Add& add)
{
    change_and_reload([&] {
        // If this throws, the gateway check is skipped. A missing gateway is only reported; the
        // printer stays added.
        add_printer(add.request, Listener::Start);
        if (!is_gateway_installed(add.request.gateway))
            emit SignalToDisplayError(missing_gateway_text(add.request.name, add.request.gateway));
    });
}

void COVSetupThread::perform(const task::Delete& deletion)
{
    change_and_reload([&] { delete_printer(deletion.printer); });
}

void COVSetupThread::perform(const task::SwitchHost& change)
{
    change_and_reload([&] { switch_host(change.printer, change.host); });
}

void COVSetupThread::perform(const task::SwitchConnection& change)
{
    change_and_reload([&] { switch_connection(change.printer, change.device); });
}

void COVSetupThread::perform(const task::CheckRelay& check)
{
    // Without a scheduler no printer has a relay queue.
    std::vector<bool> flags(check.printers.size(), false);
    try {
        flags = relay_flags(check.printers);
    } catch (const std::exception& error) {
        qDebug() << "The relay queues could not be listed:" << error.what();
    }
    // The table travels with its flags, because the model may hold a newer one when they arrive.
    emit SignalToRecordRelayFlags(check.printers, QVector<bool>(flags.begin(), flags.end()));
}

void COVSetupThread::perform(const task::AddRelay& add)
{
    try {
        AddRelayPrinter(add.printer, {kQueryLimit, &stop_});
        // Reached only if nothing was thrown, so a failed attempt leaves no relay mark.
        emit SignalToRecordRelayPrinter(add.printer);
    } catch (const RelayBackendMissing&) {
        emit SignalToDisplayWarning(tr("Orvalestra Relay port driver is not installed. Install it to continue."));
    } catch (const std::exception& error) {
        emit SignalToDisplayError(tr("Error: %1").arg(QString::fromStdString(error.what())));
    }
}

void COVSetupThread::report_failure_of(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        emit SignalToDisplayError(error.what());
    }
}

void COVSetupThread::change_and_reload(const std::function<void()>& change)
{
    // Failures are caught in here, so the reload follows in either case. It is called directly
    // rather than queued and thus runs before tasks that are already waiting.
    report_failure_of(change);
    perform(task::Reload{});
}

} // namespace ov::setup
