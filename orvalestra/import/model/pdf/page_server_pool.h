// What the two PDF page renderers share: a pool of page servers started as the pages asked for need them, the
// renderer's own thread, the shared segments through which the pixels come, and the end of servers and of the renderer.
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

    /// The most servers the renderer starts.
    int poolSize() const { return poolSize_; }
    /// Servers that have been started and have not ended.
    int runningServers() const;

public slots:
    virtual void requestPageSlot(int page, qreal zoom, int rotation) = 0;
    virtual void process() = 0;
    virtual void processPageServerMessage(int sharedIndex, QByteArray baMessage) = 0;
    void stopJobs();
    void abortRender();
    void stopServers();
    /// Ends the servers that have no work now, and the others as they answer, until a page is asked for again: a
    /// renderer whose pages nobody sees keeps no server.
    void endIdleServers();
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
    /// Starts servers until `count` are free, or the pool is full; on the renderer's thread, with the mutex held.
    void startFreeServers(int count);
    /// A server that has answered goes back to the free list, or ends while the renderer's pages are out of sight.
    void freeServer(int index);
    /// Ends a server that has no work; with the mutex held.
    void endServer(int index);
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
    /// Set by `endIdleServers`, cleared by the next request.
    bool endWhenIdle_ = false;

private:
    int poolSize_;
    std::vector<std::string> arguments_;
    /// A slot is empty until its server is started, and again once it has ended.
    std::vector<QPdfProcess*> servers_;
    /// The renderer is ending: no server starts, and the thread quits with the last one.
    bool ending_ = false;
    QThread* thread_;
    std::optional<PageChannel> channel_;
    bool cleanedUp_ = false;
};

} // namespace ov::app
