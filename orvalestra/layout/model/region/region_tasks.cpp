#include "layout/model/region/region_tasks.h"

#include "platform/parallel.h"

#include <QFutureInterface>
#include <QRunnable>
#include <QThreadPool>
#include <QtDebug>

#include <exception>

namespace ov::app {
namespace {

/// Orders a task's start, and the freeing of its future, for every checker as they are ordered for the program. The
/// pool hands a task to its thread through locks that a checker of this program cannot see, so the task also passes
/// this one, which it can.
std::mutex& start_lock()
{
    static std::mutex lock;
    return lock;
}

/// One task on the pool, finishing its future when done.
class Task final : public QRunnable {
public:
    explicit Task(std::function<void()> work) : work_(std::move(work))
    {
        setAutoDelete(true);
        future_.reportStarted();
    }

    QFuture<void> future() { return future_.future(); }

    /// Puts the task on the pool, which owns it from then on.
    static QFuture<void> Start(QThreadPool& pool, std::function<void()> work)
    {
        auto* task = new Task(std::move(work));
        // A wait for a task that no pool thread has taken yet runs it on the waiting thread instead.
        task->future_.setThreadPool(&pool);
        task->future_.setRunnable(task);
        QFuture<void> future = task->future();
        {
            const std::lock_guard lock(start_lock());
        }
        pool.start(task);
        return future;
    }

    void run() override
    {
        {
            const std::lock_guard lock(start_lock());
        }
        // A shuffle hands the pool hundreds of turns at once: the GUI thread keeps its core meanwhile.
        yield_to_interactive_threads();
        try {
            work_();
        } catch (const std::exception& error) {
            // The result is lost, not the program: the region keeps what it had.
            qWarning() << "region task failed:" << error.what();
        } catch (...) {
            qWarning() << "region task failed";
        }
        work_ = nullptr;
        future_.reportFinished();
        LetGo(future_);
    }

    /// The future's state is freed by the last thread to let go of it, worker or GUI thread, which both do so here,
    /// under a lock that every checker sees: the future's own locks and counts it does not.
    static void LetGo(QFutureInterface<void>& future)
    {
        const std::lock_guard lock(start_lock());
        future = QFutureInterface<void>();
    }

    static void LetGo(QFuture<void>& future)
    {
        const std::lock_guard lock(start_lock());
        future = QFuture<void>();
    }

private:
    std::function<void()> work_;
    QFutureInterface<void> future_;
};

} // namespace

RegionTasks::RegionTasks(QThreadPool& pool, QObject* parent) : QObject(parent), pool_(pool) {}

RegionTasks::~RegionTasks()
{
    Stop();
}

RegionTasks::Running& RegionTasks::running(Slot slot)
{
    return slot == Slot::Preparation ? preparation_ : contour_;
}

const RegionTasks::Running& RegionTasks::running(Slot slot) const
{
    return slot == Slot::Preparation ? preparation_ : contour_;
}

bool RegionTasks::IsRunning(Slot slot) const
{
    // Until its completion is applied, as a watcher of its future would say.
    return running(slot).outcome != nullptr;
}

void RegionTasks::AfterApplied(Slot slot, QObject* context, std::function<void()> then)
{
    if (!IsRunning(slot)) {
        then();
        return;
    }
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &RegionTasks::Finished, context,
                          [slot, context, connection, then = std::move(then)](Slot finished) mutable {
                              if (finished != slot)
                                  return;
                              disconnect(*connection);
                              // Queued, so that it runs from the event loop and never inside a wait that another
                              // change started.
                              QMetaObject::invokeMethod(context, std::move(then), Qt::QueuedConnection);
                          });
}

void RegionTasks::Wait(Slot slot)
{
    // A completion may start the slot again; that task too is waited for and applied.
    while (running(slot).outcome) {
        running(slot).future.waitForFinished();
        // Applied now rather than when the task's event arrives, so that what comes next starts from its result.
        OnFinished(slot);
    }
}

void RegionTasks::Abandon(Slot slot)
{
    Running& current = running(slot);
    if (!current.outcome)
        return;
    // Its event, should it come, finds another task or none.
    current.outcome->stop.raise();
    current.future.waitForFinished();
    Task::LetGo(current.future);
    current = {};
}

void RegionTasks::Stop()
{
    Abandon(Slot::Preparation);
    Abandon(Slot::Contour);
}

void RegionTasks::Restart(Slot slot, const std::function<void()>& change, Body body)
{
    RestartStoppable(slot, change, [body = std::move(body)](const Interrupter&) { return body(); });
}

void RegionTasks::RestartStoppable(Slot slot, const std::function<void()>& change, StoppableBody body)
{
    Wait(slot);
    if (change)
        change();
    Running& current = running(slot);
    current.outcome = std::make_shared<Outcome>();
    current.future = Task::Start(pool_, [this, body = std::move(body), outcome = current.outcome]() mutable {
        Completion completion;
        try {
            completion = body(outcome->stop);
        } catch (const std::exception& error) {
            // The result is lost, not the slot: the task ends as one without a result does, and is told so.
            qWarning() << "region task failed:" << error.what();
        } catch (...) {
            qWarning() << "region task failed";
        }
        // The body's snapshot goes before the hand-over, so that its release is ordered before anything the
        // completion releases.
        body = nullptr;
        {
            const std::lock_guard lock(outcome->mutex);
            outcome->completion = std::move(completion);
            outcome->ended = true;
        }
        // Told with no lock held, and before the future reports the end that a stop waits for, so `this` is still
        // here. The event carries nothing: the ended task is found by its outcome.
        QMetaObject::invokeMethod(this, "ApplyEnded", Qt::QueuedConnection);
    });
}

void RegionTasks::ApplyEnded()
{
    for (const Slot slot : {Slot::Preparation, Slot::Contour}) {
        const std::shared_ptr<Outcome> outcome = running(slot).outcome;
        if (!outcome)
            continue;
        bool ended = false;
        {
            const std::lock_guard lock(outcome->mutex);
            ended = outcome->ended;
        }
        // A completion may have restarted the other slot, or stopped it.
        if (ended && running(slot).outcome == outcome)
            OnFinished(slot);
    }
}

void RegionTasks::OnFinished(Slot slot)
{
    Running& current = running(slot);
    if (!current.outcome)
        return;
    Completion completion;
    {
        const std::lock_guard lock(current.outcome->mutex);
        completion = std::move(current.outcome->completion);
    }
    // A completion may restart the slot, so the slot is free before it runs.
    Task::LetGo(current.future);
    current = {};
    if (completion)
        completion();
    emit Finished(slot);
}

} // namespace ov::app
