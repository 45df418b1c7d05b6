/*
 * Turns page requests into text commands for page servers and passes their answers on as images. A
 * request waits in the queue until a server is free; process then sends the page if it is still in
 * view, or reports it with jobKilled. The page stays in the busy table while its server works, and
 * the reply leads through returnResourcesSlot back to the free list. The pool's mutex guards the
 * queue, the busy table and the free list where requests, sending and returns touch them.
 */
#include "import/model/pdf/page_renderer.h"

#include "import/model/pdf/qpdf_process.h"

namespace ov::app {

PageRenderer::PageRenderer(const PageVisibility* receiver, int poolSize) : PageServerPool(poolSize), receiver_(receiver)
{
    // Queued, so the slot runs from the event loop after the reply handler has returned, not
    // inside the emit.
    connect(this, &PageRenderer::returnResourcesSignal, this, &PageRenderer::returnResourcesSlot, Qt::QueuedConnection);
    startThread();
}

bool PageRenderer::isQueued(int page) const
{
    for (const Request& request : queue_)
        if (request.page == page)
            return true;
    return false;
}

void PageRenderer::requestPageSlot(int page, qreal zoom, int rotation)
{
    int stopped = -1;
    {
        const QMutexLocker lock(&mutex_);
        endWhenIdle_ = false;
        // The waiting entry keeps its old zoom and rotation; the new ones are dropped.
        if (isQueued(page))
            return;
        // A page whose server is already stopping may be queued again, since that run was told to
        // break off.
        if (const auto busy = busy_.constFind(page); busy != busy_.constEnd() && !server(*busy)->stopping)
            return;
        // At most one server is stopped per request. When all busy pages are in view, none is, and
        // the request just waits.
        if (busy_.size() >= poolSize()) {
            // Every server is at work: one whose page has scrolled away makes room for this one.
            for (auto entry = busy_.constBegin(); entry != busy_.constEnd(); ++entry) {
                QPdfProcess* process = server(entry.value());
                if (process && !process->stopping && !receiver_->isPageVisible(entry.key())) {
                    process->stopping = true;
                    stopped = entry.key();
                    send(entry.value(), "stop\n");
                    break;
                }
            }
        }
        queue_.append({page, zoom, rotation});
    }
    if (stopped >= 0)
        emit jobKilled(stopped);
    emit threadProcess();
}

void PageRenderer::process()
{
    for (;;) {
        Request head;
        {
            const QMutexLocker lock(&mutex_);
            // A page waits while every server the pool may have is at work.
            if (queue_.isEmpty() || (freeList_.isEmpty() && runningServers() >= poolSize()))
                return;
            // Only copied here: the entry stays queued until it is sent or refused, so a repeated
            // request still finds it.
            head = queue_.front();
        }
        const bool visible = receiver_->isPageVisible(head.page);
        if (visible)
            SendRenderCommand(head.page, head.zoom, head.rotation);
        {
            const QMutexLocker lock(&mutex_);
            // The lock was released in between, so the front is checked again before it is
            // removed.
            if (!queue_.isEmpty() && queue_.front().page == head.page)
                queue_.removeFirst();
        }
        if (!visible)
            emit jobKilled(head.page);
    }
}

void PageRenderer::SendRenderCommand(int page, qreal zoom, int rotation)
{
    int index;
    {
        const QMutexLocker lock(&mutex_);
        startFreeServers(1);
        if (freeList_.isEmpty()) {
            emit jobKilled(page);
            return;
        }
        index = freeList_.takeLast();
        busy_.insert(page, index);
    }
    // Page 3 at zoom 1.5, turned by 90, sends scale:1.500000, flags:0, page:3, rotation:90 and
    // run, each on its own line.
    send(index,
         fileCommand() +
             QString::asprintf("scale:%f\nflags:%d\npage:%d\nrotation:%d\nrun\n", zoom, 0, page, rotation).toLatin1());
}

void PageRenderer::processPageServerMessage(int sharedIndex, QByteArray baMessage)
{
    const auto reply = parse_page_reply(baMessage.toStdString());
    if (!reply)
        return;
    int page = reply->page;
    if (reply->has_pixels()) {
        QImage image;
        // ARGB32 takes four bytes a pixel, so a stride of 2480 gives a width of 620.
        if (reply->stride > 0 && reply->height > 0)
            image = QImage(reply->stride / 4, reply->height, QImage::Format_ARGB32);
        const ByteSpan destination =
            image.isNull() ? ByteSpan() : ByteSpan(image.bits(), static_cast<std::size_t>(image.sizeInBytes()));
        if (transfer(sharedIndex, *reply, destination) && !image.isNull())
            emit pageReady(page, reply->scale, image);
        else
            emit jobKilled(page);
    } else {
        page = -page - 1;
    }
    emit returnResourcesSignal(page, sharedIndex);
    emit threadProcess();
}

void PageRenderer::returnResourcesSlot(int page, int processIndex)
{
    const QMutexLocker lock(&mutex_);
    QPdfProcess* process = server(processIndex);
    if (!process)
        return;
    // A page number that doesn't match this server falls back to a lookup by server, so the entry
    // goes either way.
    if (busy_.value(page, -1) == processIndex)
        busy_.remove(page);
    else
        busy_.remove(busy_.key(processIndex, -1));
    freeServer(processIndex);
}

void PageRenderer::serverEnded(int which)
{
    const int page = busy_.key(which, -1);
    busy_.remove(page);
    emit jobKilled(page);
}

} // namespace ov::app
