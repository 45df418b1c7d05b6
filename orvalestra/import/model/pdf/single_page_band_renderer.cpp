/*
 * Renders queued pages one after another, each cut into bands that several servers draw at once.
 * process takes the head of the queue, SendRenderCommand hands out the bands, and
 * processPageServerMessage gathers them in pageImage_ and shows the page after each one.
 * bandAnswered counts answers against bandsSent_ and asks for the next page after the last. The
 * mutex guards what the owner's thread also touches, such as queue_ and pageSizes_.
 */
#include "import/model/pdf/single_page_band_renderer.h"

#include "import/core/band_layout.h"
#include "import/model/pdf/pdf_document.h"
#include "import/model/pdf/qpdf_process.h"

#include <QThread>

#include <cmath>

namespace ov::app {

SinglePageBandRenderer::SinglePageBandRenderer(int poolSize)
    : PageServerPool(poolSize > 0 ? poolSize : QThread::idealThreadCount())
{
    connect(this, &SinglePageBandRenderer::returnResourcesSignal, this,
            &SinglePageBandRenderer::returnResourcesBandSlot, Qt::QueuedConnection);
    // Comes last, because slots can run on the other thread as soon as it starts.
    startThread();
}

void SinglePageBandRenderer::setDocument(CPDFDocument* document)
{
    const auto copySizes = [this, document] {
        const QMutexLocker lock(&mutex_);
        pageSizes_ = document->state() == CPDFDocument::StateOpen ? document->pageSizes() : QList<QSizeF>();
    };
    copySizes();
    // On the document's thread, where its sizes change; the connection ends with either side.
    connect(document, &CPDFDocument::StateChanged, this, copySizes, Qt::DirectConnection);
}

void SinglePageBandRenderer::setDocumentPath(QString path)
{
    const QMutexLocker lock(&mutex_);
    PageServerPool::setDocumentPath(std::move(path));
    for (int index = 0; index < poolSize(); ++index)
        if (QPdfProcess* process = server(index)) {
            process->time = 1;
            process->rows = 1;
        }
}

void SinglePageBandRenderer::requestPageSlot(int page, qreal zoom, int rotation)
{
    {
        const QMutexLocker lock(&mutex_);
        // Servers that answer from now on go back to the free list instead of ending.
        endWhenIdle_ = false;
        for (const Request& request : queue_)
            if (request.page == page)
                return;
        queue_.append({page, zoom, rotation});
    }
    emit threadProcess();
}

void SinglePageBandRenderer::process()
{
    for (;;) {
        Request head;
        {
            const QMutexLocker lock(&mutex_);
            // The next page waits until every band of the last has answered and the servers that were told to end
            // have gone.
            if (queue_.isEmpty() || !busy_.isEmpty() || freeList_.size() != runningServers() || bandsSent_ > 0)
                return;
            head = queue_.front();
        }
        // The mutex is not held here, so stopJobs may empty the queue meanwhile; the head is
        // therefore checked again before it is removed.
        const bool sent = SendRenderCommand(head.page, head.zoom, head.rotation);
        {
            const QMutexLocker lock(&mutex_);
            if (!queue_.isEmpty() && queue_.front().page == head.page)
                queue_.removeFirst();
        }
        if (sent)
            return;
    }
}

bool SinglePageBandRenderer::SendRenderCommand(int page, qreal zoom, int rotation)
{
    QList<QPair<int, QByteArray>> commands;
    {
        const QMutexLocker lock(&mutex_);
        if (page < 0 || page >= pageSizes_.size())
            return false;
        // A page 792 points high at zoom 1.5 has 1188 rows. There are never more bands than rows,
        // and a page of no rows is refused below.
        const int height = static_cast<int>(std::lround(pageSizes_[page].height() * zoom));
        startFreeServers(std::min(poolSize(), height));
        const int count = std::min<int>(freeList_.size(), height);
        if (count <= 0)
            return false;
        // A page of fewer rows than servers leaves the rest nothing to do.
        while (freeList_.size() > count)
            endServer(freeList_.last());

        std::vector<double> shares(static_cast<std::size_t>(count), 1.0);
        // Measured costs only count for the same page with the same number of bands; if one of
        // those servers has gone, costs comes out too short and the shares stay equal.
        if (page == lastBandedPage_ && lastBands_.size() == count) {
            std::vector<BandCost> costs;
            for (const int index : lastBands_)
                if (const QPdfProcess* process = server(index))
                    costs.push_back({process->rows, process->time});
            if (costs.size() == static_cast<std::size_t>(count))
                shares = balanced_shares(costs);
        }
        lastBandedPage_ = page;
        lastBands_.clear();
        const QByteArray file = fileCommand();
        // cut_bands has to return one band per share, as bandsSent_ is set to count and each band
        // takes one of the count free servers.
        for (const BandRows& band : cut_bands(height, shares)) {
            const int index = freeList_.takeFirst();
            busy_.insert(index, index);
            server(index)->rows = band.rows();
            lastBands_.append(index);
            commands.append(
                {index, file + QString::asprintf("scale:%f\nflags:%d\npage:%d\nrange:%d:%d\nrotation:%d\nrun\n", zoom,
                                                 0, page, band.first, band.last, rotation)
                                   .toLatin1()});
        }
        bandsSent_ = count;
        bandsReceived_ = 0;
    }
    for (const auto& [index, command] : commands)
        send(index, command);
    return true;
}

void SinglePageBandRenderer::processPageServerMessage(int sharedIndex, QByteArray message)
{
    const auto reply = parse_page_reply(message.toStdString());
    QPdfProcess* process = server(sharedIndex);
    if (!reply || !process || !busy_.contains(sharedIndex))
        return;
    process->time = reply->time;
    int page = reply->page;
    if (reply->has_pixels()) {
        // Four bytes to a pixel: a stride of 2400 is 600 pixels.
        const int width = reply->stride / 4;
        if (pageImage_.isNull() || pageImage_.width() != width || pageImage_.height() != reply->height) {
            pageImage_ =
                width > 0 && reply->height > 0 ? QImage(width, reply->height, QImage::Format_ARGB32) : QImage();
            pageImage_.fill(Qt::transparent);
        }
        ByteSpan destination;
        // The span runs from the band's first row to the end of the image: with height 1188 and
        // first 594 it covers 594 rows.
        if (!pageImage_.isNull() && reply->first >= 0 && reply->first < pageImage_.height())
            destination = ByteSpan(pageImage_.scanLine(reply->first),
                                   static_cast<std::size_t>(pageImage_.height() - reply->first) *
                                       static_cast<std::size_t>(pageImage_.bytesPerLine()));
        const bool complete = transfer(sharedIndex, *reply, destination);
        // The copy keeps the receiver's image apart from the one that later bands are written
        // into.
        if (complete && !process->stopping && !pageImage_.isNull())
            emit pageReady(page, reply->scale, pageImage_.copy());
    } else {
        // Page 4 becomes -5 and page 0 becomes -1, so an answer without pixels cannot be taken for
        // a real page.
        page = -page - 1;
    }
    // Both signals are queued, so the server is freed before process looks. In the other order
    // process could find it busy and return with no later call to wake it.
    emit returnResourcesSignal(page, sharedIndex);
    bandAnswered();
}

void SinglePageBandRenderer::bandAnswered()
{
    if (++bandsReceived_ < bandsSent_)
        return;
    bandsSent_ = 0;
    bandsReceived_ = 0;
    pageImage_ = QImage();
    emit threadProcess();
}

void SinglePageBandRenderer::returnResourcesBandSlot(int, int processIndex)
{
    const QMutexLocker lock(&mutex_);
    busy_.remove(processIndex);
    freeServer(processIndex);
}

// Runs under the mutex held by releaseProcess. The lost band counts as answered, or the page would
// never finish.
void SinglePageBandRenderer::serverEnded(int which)
{
    busy_.remove(which);
    bandAnswered();
}

} // namespace ov::app
