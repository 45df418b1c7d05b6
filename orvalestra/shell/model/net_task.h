// Network work for the windows: a blocking transfer runs on a worker thread, and its outcome comes back to the GUI
// thread as a value.
#pragma once

#include "net/worker.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

namespace ov::app {

/// How a transfer ended.
struct NetReply {
    enum Outcome { Done, Failed, Cancelled };
    Outcome outcome = Failed;
    /// The transfer's error for the user.
    QString error;
    /// A fetched document.
    QByteArray body;

    bool ok() const { return outcome == Done; }
};

/// Runs `job` on `worker` and calls `done` with its reply on `receiver`'s thread. The worker must be stopped before
/// `receiver` is destroyed: a member of the receiver that its destructor stops first does that. `job` turns a
/// NetError into its reply; other exceptions become failures with their text.
inline void RunNetTask(net::Worker& worker, QObject* receiver, std::function<QByteArray(const net::CancelFlag&)> job,
                       std::function<void(const NetReply&)> done)
{
    worker.start([receiver, job = std::move(job), done = std::move(done)](const net::CancelFlag& cancel) {
        NetReply reply;
        try {
            reply.body = job(cancel);
            reply.outcome = NetReply::Done;
        } catch (const net::NetError& error) {
            reply.outcome = error.kind == net::NetError::Cancelled ? NetReply::Cancelled : NetReply::Failed;
            reply.error = QString::fromStdString(error.what());
        } catch (const std::exception& error) {
            reply.error = QString::fromStdString(error.what());
        }
        QMetaObject::invokeMethod(
            receiver, [done, reply] { done(reply); }, Qt::QueuedConnection);
    });
}

/// Posts progress to `receiver`'s thread, at most once per percent.
inline net::Progress ProgressTo(QObject* receiver, std::function<void(qint64, qint64)> report)
{
    auto last = std::make_shared<int>(-1);
    return [receiver, report = std::move(report), last](std::uint64_t done, std::uint64_t total) {
        const int percent = total > 0 ? static_cast<int>(done * 100 / total) : -1;
        if (total > 0 && percent == *last)
            return;
        *last = percent;
        QMetaObject::invokeMethod(
            receiver, [report, done, total] { report(qint64(done), qint64(total)); }, Qt::QueuedConnection);
    };
}

} // namespace ov::app
