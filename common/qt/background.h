// One-off work that must not hold up the window.
#pragma once

#include <QFutureWatcher>
#include <QtConcurrentRun>

namespace ov::qt {

/// Runs `work` on a pool thread, and then `done` with its result on `receiver`'s thread, unless `receiver` is gone by
/// then. `work` may outlive `receiver`, so it owns all that it uses; it must not throw.
template <class Work, class Done>
void run_in_background(QObject* receiver, Work work, Done done)
{
    auto* watcher = new QFutureWatcher<decltype(work())>(receiver);
    QObject::connect(watcher, &QFutureWatcherBase::finished, receiver, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

} // namespace ov::qt
