// The background work of one region: a preparation slot (preview pixels, turns) and a contour slot. A change that a
// running task reads first waits for it and applies its result, so that each task starts from the last one's; results
// are applied on the GUI thread, and a region that goes away stops its tasks, dropping their results, first.
#pragma once

#include "platform/fd.h"

#include <QFuture>
#include <QObject>

class QThreadPool;

#include <functional>
#include <memory>
#include <mutex>

namespace ov::app {

class RegionTasks : public QObject {
    Q_OBJECT

public:
    enum class Slot { Preparation, Contour };
    /// Applies a task's result; runs on the GUI thread.
    using Completion = std::function<void()>;
    /// Runs on the pool on a snapshot of what it needs, and hands back what applies the result.
    using Body = std::function<Completion()>;
    /// Likewise, for work that waits on others (a child program): `stop` is raised when the task is abandoned, and the
    /// body then ends as soon as it can.
    using StoppableBody = std::function<Completion(const Interrupter& stop)>;

    /// The tasks run on `pool`, which outlives them.
    explicit RegionTasks(QThreadPool& pool, QObject* parent = nullptr);
    ~RegionTasks() override;

    /// Waits for the slot's running task and applies its result, makes `change` and starts `body`.
    void Restart(Slot slot, const std::function<void()>& change, Body body);
    void RestartStoppable(Slot slot, const std::function<void()>& change, StoppableBody body);
    /// Waits for the slot's running task and applies its result, and so on for a task that its completion starts.
    void Wait(Slot slot);
    /// Stops the slot's running task, waits for it and drops its result.
    void Abandon(Slot slot);
    /// Waits for both slots and drops their results.
    void Stop();
    /// From the start of the slot's task until its completion is applied, or the task is stopped.
    bool IsRunning(Slot slot) const;
    /// Carries out `then` once the slot's running task is applied, or now when none runs. Later, it runs from the
    /// event loop, never inside a wait that another change started; not at all once `context` is gone.
    void AfterApplied(Slot slot, QObject* context, std::function<void()> then);

signals:
    /// After a task's completion was applied.
    void Finished(ov::app::RegionTasks::Slot slot);

private:
    /// What a task hands back, under a lock of its own rather than through the future, so that the hand-over is
    /// ordered for every checker as it is for the program.
    struct Outcome {
        std::mutex mutex;
        Completion completion;
        bool ended = false;
        Interrupter stop;
    };
    /// A task that runs, or whose completion was not applied yet. The task tells its end itself, by an event posted
    /// with no lock held: a watcher of the future is told from inside the future's lock, and the GUI thread, woken,
    /// would wait for that lock behind a worker below its priority.
    struct Running {
        QFuture<void> future;
        std::shared_ptr<Outcome> outcome;
    };
    Running& running(Slot slot);
    const Running& running(Slot slot) const;
    void OnFinished(Slot slot);
    /// Applies the completions of the tasks that have ended.
    Q_INVOKABLE void ApplyEnded();

    QThreadPool& pool_;
    Running preparation_;
    Running contour_;
};

} // namespace ov::app
