#include "layout/model/region/region_tasks.h"

#include <QThreadPool>
#include <QtConcurrent>

namespace ov::app {

RegionTasks::RegionTasks(QObject* parent) : QObject(parent) {}

RegionTasks::~RegionTasks()
{
    Stop();
}

std::unique_ptr<RegionTasks::Watcher>& RegionTasks::watcher(Slot slot)
{
    return slot == Slot::Preparation ? preparation_ : contour_;
}

const std::unique_ptr<RegionTasks::Watcher>& RegionTasks::watcher(Slot slot) const
{
    return slot == Slot::Preparation ? preparation_ : contour_;
}

bool RegionTasks::IsRunning(Slot slot) const
{
    const auto& current = watcher(slot);
    return current && !current->isFinished();
}

void RegionTasks::Wait(Slot slot)
{
    auto& current = watcher(slot);
    if (!current)
        return;
    current->waitForFinished();
    // Applied now rather than when the watcher's signal arrives, so that what comes next starts from its result.
    OnFinished(slot);
}

void RegionTasks::Abandon(Slot slot)
{
    auto& current = watcher(slot);
    if (!current)
        return;
    current->disconnect(this);
    current->waitForFinished();
    current.reset();
}

void RegionTasks::Stop()
{
    Abandon(Slot::Preparation);
    Abandon(Slot::Contour);
}

void RegionTasks::Restart(Slot slot, const std::function<void()>& change, Body body)
{
    Wait(slot);
    if (change)
        change();
    auto& current = watcher(slot);
    current = std::make_unique<Watcher>();
    connect(current.get(), &Watcher::finished, this, [this, slot] { OnFinished(slot); });
    current->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), std::move(body)));
}

void RegionTasks::OnFinished(Slot slot)
{
    auto& current = watcher(slot);
    if (!current)
        return;
    const Completion completion = current->result();
    // A completion may restart the slot; the finished watcher must not outlive this call's use of it.
    std::unique_ptr<Watcher> finished = std::move(current);
    finished->disconnect(this);
    finished.release()->deleteLater();
    if (completion)
        completion();
    emit Finished(slot);
}

} // namespace ov::app
