#include "layout/model/region/region_tasks.h"

#include "platform/parallel.h"

#include <QFutureInterface>
#include <QRunnable>
#include <QThreadPool>
#include <QtDebug>

#include <exception>

namespace ov::app {
namespace {

/// Orders a task's start for every checker as it is ordered for the program. The pool hands a task to its thread
/// through locks that a checker of this program cannot see, so the task also passes this one, which it can.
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
    const auto& current = running(slot).watcher;
    return current && !current->isFinished();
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
    while (const auto& current = running(slot).watcher) {
        current->waitForFinished();
        // Applied now rather than when the watcher's signal arrives, so that what comes next starts from its result.
        OnFinished(slot);
    }
}

void RegionTasks::Abandon(Slot slot)
{
    Running& current = running(slot);
    if (!current.watcher)
        return;
    current.watcher->disconnect(this);
    current.outcome->stop.raise();
    current.watcher->waitForFinished();
    current.watcher.reset();
    current.outcome.reset();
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
    current.watcher = std::make_unique<Watcher>();
    current.outcome = std::make_shared<Outcome>();
    connect(current.watcher.get(), &Watcher::finished, this, [this, slot] { OnFinished(slot); });
    current.watcher->setFuture(Task::Start(pool_, [body = std::move(body), outcome = current.outcome]() mutable {
        Completion completion = body(outcome->stop);
        // The body's snapshot goes before the hand-over, so that its release is ordered before anything the
        // completion releases.
        body = nullptr;
        const std::lock_guard lock(outcome->mutex);
        outcome->completion = std::move(completion);
    }));
}

void RegionTasks::OnFinished(Slot slot)
{
    Running& current = running(slot);
    if (!current.watcher)
        return;
    Completion completion;
    {
        const std::lock_guard lock(current.outcome->mutex);
        completion = std::move(current.outcome->completion);
    }
    current.outcome.reset();
    // A completion may restart the slot; the finished watcher must not outlive this call's use of it.
    std::unique_ptr<Watcher> finished = std::move(current.watcher);
    finished->disconnect(this);
    finished.release()->deleteLater();
    if (completion)
        completion();
    emit Finished(slot);
}

} // namespace ov::app
