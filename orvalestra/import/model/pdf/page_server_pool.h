// What the two PDF page renderers share: a pool of page servers started with the renderer, the renderer's own
// thread, the shared segments through which the pixels come, and the end of servers and of the renderer.
#pragma once

#include "formats/page_server.h"

#include <QImage>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>

#include <filesystem>
#include <vector>

class QThread;

namespace ov::app {

class QPdfProcess;

class PageServerPool : public QObject {
    Q_OBJECT
public:
    ~PageServerPool() override;

    /// The page server beside the running program.
    static std::filesystem::path serverProgram();

    /// Called directly by the owner; used by the next "file:" command.
    virtual void setDocumentPath(QString path);
    /// Ends the renderer; called on the owner's thread.
    void cleanup();

    int poolSize() const { return poolSize_; }
    /// Servers that have not ended.
    int runningServers() const;

public slots:
    virtual void requestPageSlot(int page, qreal zoom, int rotation) = 0;
    virtual void process() = 0;
    virtual void processPageServerMessage(int sharedIndex, QByteArray baMessage) = 0;
    void stopJobs();
    void abortRender();
    void stopServers();
    virtual void releaseProcess(int which);

signals:
    void pageReady(int page, qreal zoom, QImage image);
    void threadProcess();
    void finished();

protected:
    explicit PageServerPool(int poolSize);

    /// Makes the connections of the pool, moves the renderer to its thread and starts it.
    void startThread();

    /// The document's path as a command, with its run. A path with a line break cannot be named on one line, so its
    /// pages are asked for under no path, which fails them.
    QByteArray fileCommand() const;
    void send(int index, const QByteArray& command);
    /// Takes the pixels that follow `reply` into `destination`. False when the server ended or stalled; the
    /// segments are then made usable again.
    bool transfer(int index, const PageServerReply& reply, ByteSpan destination);

    /// The servers that the renderer has sent work and that have not answered; by the derived class's own key.
    virtual QList<int> busyServers() const = 0;
    /// Forgets the queue, without cancelling its pages.
    virtual void clearQueue() = 0;
    /// `which` ended while busy.
    virtual void serverEnded(int which) = 0;

    QPdfProcess* server(int index) const { return servers_[static_cast<std::size_t>(index)]; }

    mutable QRecursiveMutex mutex_;
    QList<int> freeList_;
    QString documentPath_;

private:
    int poolSize_;
    std::vector<QPdfProcess*> servers_;
    int endedServers_ = 0;
    QThread* thread_;
    std::optional<PageChannel> channel_;
    bool cleanedUp_ = false;
};

} // namespace ov::app
