/*
 * Carries hot folder events from the watcher's thread to the thread of this object and turns them
 * into work for the opening thread. A new file becomes one or more open requests that place
 * themselves; an elapsed time asks the job source for page 0 and queues what it yields. The
 * members that the callbacks use are set before the watcher is started.
 */
#include "import/model/listen_thread.h"

#include "shell/core/text_helpers.h"

#include <QDebug>

namespace ov::app {

void QueueHotFolderFile(OpeningQueue& queue, const QString& path, const SOpenFileRequest& base)
{
    if (FileKindFromSuffix(path.toStdString()) != kFilePdf) {
        SOpenFileRequest request = base;
        request.path = path;
        request.autoPlace = true;
        request.fromHotFolder = true;
        queue.QueueOpen(std::move(request));
        return;
    }
    // A count of 0, for a PDF that cannot be loaded, queues nothing.
    const int pages = queue.PdfPageCount(path);
    for (int page = 0; page < pages; ++page) {
        // PdfPageRequest starts from a fresh request, so the preferences in `base` must be copied
        // over one by one; a preference added to the request later needs a line here too.
        SOpenFileRequest request = queue.PdfPageRequest(path, page, true);
        request.useAlpha = base.useAlpha;
        request.previewBitmapSize = base.previewBitmapSize;
        request.autoPlace = true;
        request.firstPage = base.firstPage;
        request.fromHotFolder = true;
        queue.QueueOpen(std::move(request));
    }
}

CListenThread::CListenThread(HotFolderSettings settings, COpeningThread& opening, ListenJobSource listen_job,
                             SOpenFileRequest base, HotFolderTimes times, QObject* parent)
    : QObject(parent), opening_(opening), listenJob_(std::move(listen_job)), base_(std::move(base))
{
    // The watcher's thread hands every result to this object's thread, where the opening thread and the scene are.
    HotFolderWatcher::Callbacks callbacks{
        .place =
            [this](const std::filesystem::path& file) {
                // With `this` as context, Qt drops the call if the object is destroyed before it
                // runs. The path is captured by value because the watcher's reference ends with
                // the callback.
                QMetaObject::invokeMethod(
                    this,
                    [this, path = QString::fromStdString(file.string())] { QueueHotFolderFile(opening_, path, base_); },
                    Qt::QueuedConnection);
            },
        .timeElapsed =
            [this] {
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (!listenJob_)
                            return;
                        // No job means that the page yields nothing to print, and the elapsed time
                        // passes without effect.
                        if (std::optional<SSubmitJobRequest> job = listenJob_(0)) {
                            job->listenJob = true;
                            opening_.QueueOperation(std::move(*job));
                        }
                    },
                    Qt::QueuedConnection);
            },
        .log = [](const std::string& line) { qDebug().noquote() << QString::fromStdString(line); }};
    watcher_.emplace(std::move(settings), std::move(callbacks), times);
    watcher_->Start();
}

CListenThread::~CListenThread()
{
    Stop();
}

void CListenThread::Stop()
{
    watcher_->Stop();
}

} // namespace ov::app
