/*
 * Runs up to poolSize_ page servers, one slot each, on a thread of its own. A derived class takes
 * indexes from the free list, sends commands and fetches pixels with transfer, while messages and
 * ends of servers come back as queued signals. The mutex guards the slots, the free list, the path
 * and the flags; it is recursive because methods that hold it call others that take it. Shutdown
 * starts in cleanup and normally ends when the last released server quits the thread.
 */
#include "import/model/pdf/page_server_pool.h"

#include "import/model/pdf/qpdf_process.h"
#include "platform/process.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

namespace ov::app {
namespace {

/// A chunk is looked for this often, so that a server that ended is noticed soon.
constexpr Duration kChunkSlice = 100ms;
/// A chunk that has not come by then never will.
constexpr Duration kChunkLimit = 10s;
/// A server that waits for a chunk to be taken gives up as soon; the pair is free after that.
constexpr Duration kPairWait = 12s;

} // namespace

PageServerPool::PageServerPool(int poolSize)
    : poolSize_(std::max(1, poolSize)), arguments_{std::to_string(current_pid()), std::to_string(kPagePairBytes)},
      servers_(static_cast<std::size_t>(poolSize_), nullptr), thread_(new QThread)
{
    // pageReady carries a QImage, which a queued delivery to another thread can only copy if the
    // type is registered.
    qRegisterMetaType<QImage>();
    channel_.emplace(page_server_key_base(current_pid()));
}

PageServerPool::~PageServerPool()
{
    // A derived destructor has to call cleanup first, while its overrides still exist, since
    // releaseProcess on the other thread calls the pure busyServers and serverEnded; this call
    // then returns at once.
    cleanup();
    if (thread_->isRunning()) {
        thread_->quit();
        thread_->wait();
    }
    delete thread_;
}

std::filesystem::path PageServerPool::serverProgram()
{
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "Console";
}

void PageServerPool::startThread()
{
    connect(this, &PageServerPool::threadProcess, this, &PageServerPool::process, Qt::QueuedConnection);
    // stopServers runs on the renderer's thread although cleanup emits finished on the owner's:
    // the connection type is chosen at each emit, after the move below.
    connect(this, &PageServerPool::finished, this, &PageServerPool::stopServers);
    connect(thread_, &QThread::started, this, &PageServerPool::process);
    moveToThread(thread_);
    thread_->start();
}

void PageServerPool::setDocumentPath(QString path)
{
    const QMutexLocker lock(&mutex_);
    documentPath_ = std::move(path);
}

int PageServerPool::runningServers() const
{
    const QMutexLocker lock(&mutex_);
    return static_cast<int>(std::ranges::count_if(servers_, [](const QPdfProcess* process) { return process; }));
}

QByteArray PageServerPool::fileCommand() const
{
    const QMutexLocker lock(&mutex_);
    if (documentPath_.contains('\n') || documentPath_.contains('\r'))
        return "file:\n";
    return "file:" + documentPath_.toUtf8() + '\n';
}

void PageServerPool::startFreeServers(int count)
{
    // With slots 0 and 1 busy, no free server and a count of 2, this starts servers 2 and 3.
    for (int index = 0; index < poolSize_ && freeList_.size() < count && !ending_; ++index) {
        QPdfProcess*& slot = servers_[static_cast<std::size_t>(index)];
        if (slot)
            continue;
        // The renderer lives on its own thread, and so do the servers it starts.
        slot = new QPdfProcess(this, index, serverProgram(), arguments_);
        connect(slot, &QPdfProcess::releaseMe, this, &PageServerPool::releaseProcess, Qt::QueuedConnection);
        connect(slot, &QPdfProcess::processServerMessage, this, &PageServerPool::processPageServerMessage,
                Qt::QueuedConnection);
        freeList_.append(index);
    }
}

// The slot can be empty already, because the server may end while its release is still queued. An
// index must not be listed twice, or two pieces of work would go to one server.
void PageServerPool::freeServer(int index)
{
    QPdfProcess* process = server(index);
    if (!process)
        return;
    process->stopping = false;
    if (endWhenIdle_)
        endServer(index);
    else if (!freeList_.contains(index))
        freeList_.append(index);
}

// The slot stays filled until releaseProcess, so runningServers still counts a server that has
// left the free list here.
void PageServerPool::endServer(int index)
{
    freeList_.removeAll(index);
    if (QPdfProcess* process = server(index); process && !process->ending) {
        process->ending = true;
        process->write("quit\n");
    }
}

void PageServerPool::send(int index, const QByteArray& command)
{
    if (QPdfProcess* process = server(index))
        process->write(command);
}

bool PageServerPool::transfer(int index, const PageServerReply& reply, ByteSpan destination)
{
    QPdfProcess* process = server(index);
    const auto alive = [process] { return process && process->isRunning(); };
    if (channel_->receive(reply.image_bytes(), destination, alive, kChunkSlice, kChunkLimit) ==
        PageChannel::Outcome::Complete)
        return true;
    // The pair stays held by this variable until the reset is done.
    if (const auto pair = channel_->take_pair(kPairWait))
        channel_->reset();
    return false;
}

void PageServerPool::stopJobs()
{
    QList<int> busy;
    {
        const QMutexLocker lock(&mutex_);
        clearQueue();
        busy = busyServers();
        // The flag goes up before "stop" is sent, so pixels that still arrive are taken but not
        // shown.
        for (const int index : busy)
            if (QPdfProcess* process = server(index))
                process->stopping = true;
    }
    for (const int index : busy)
        send(index, "stop\n");
}

void PageServerPool::abortRender()
{
    stopJobs();
}

void PageServerPool::stopServers()
{
    {
        const QMutexLocker lock(&mutex_);
        ending_ = true;
        // A server that was told to quit already (one left idle by a hidden strip) is not told again.
        for (QPdfProcess* process : servers_)
            if (process && !process->ending) {
                process->ending = true;
                process->write("quit\n");
            }
    }
    // With no server left there is no releaseProcess to come that would quit the thread.
    if (runningServers() == 0)
        thread_->quit();
}

void PageServerPool::endIdleServers()
{
    const QMutexLocker lock(&mutex_);
    endWhenIdle_ = true;
    // Loops over a copy, since endServer removes from freeList_.
    for (const int index : QList<int>(freeList_))
        endServer(index);
}

void PageServerPool::releaseProcess(int which)
{
    bool last = false;
    {
        const QMutexLocker lock(&mutex_);
        QPdfProcess*& slot = servers_[static_cast<std::size_t>(which)];
        if (!slot)
            return;
        freeList_.removeAll(which);
        // Asked before the slot is emptied and reported after it, so serverEnded finds no server
        // under this index.
        const bool wasBusy = busyServers().contains(which);
        slot->deleteLater();
        slot = nullptr;
        last = ending_ && runningServers() == 0;
        if (wasBusy)
            serverEnded(which);
    }
    if (last)
        thread_->quit();
    else
        emit threadProcess();
}

void PageServerPool::cleanup()
{
    if (cleanedUp_)
        return;
    cleanedUp_ = true;
    if (!thread_->isRunning())
        return;
    emit finished();
    if (!thread_->wait(5000)) {
        // Servers that did not end on "quit" end with our pipes.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Deleted on this thread because the socket notifiers of a server belong to it.
                for (QPdfProcess*& process : servers_) {
                    delete process;
                    process = nullptr;
                }
                thread_->quit();
            },
            Qt::QueuedConnection);
        thread_->wait(5000);
    }
}

} // namespace ov::app
