// The hot folder as the main window holds it while it listens: the watcher's new pictures are queued on the opening
// thread, a PDF with all its pages, and the time threshold prints the first page through the listen job.
#pragma once

#include "import/core/hot_folder.h"
#include "import/model/opening_thread.h"

#include <QObject>

#include <optional>

namespace ov::app {

/// What the scene gives the hot folder when its time is up: the listen job of a page, if the page yields one.
using ListenJobSource = std::function<std::optional<SSubmitJobRequest>(int page)>;

/// Queues one new file of the hot folder: a PDF as one request for each of its pages. `base` carries the preferences
/// that every request takes.
void QueueHotFolderFile(OpeningQueue& queue, const QString& path, const SOpenFileRequest& base);

class CListenThread : public QObject {
    Q_OBJECT

public:
    /// Starts following the folder at once; throws std::system_error when it cannot. `opening` outlives this.
    CListenThread(HotFolderSettings settings, COpeningThread& opening, ListenJobSource listen_job,
                  SOpenFileRequest base, HotFolderTimes times = {}, QObject* parent = nullptr);
    /// Stops the watcher.
    ~CListenThread() override;

    /// Escape: the folder is no longer followed and the timer stops.
    void Stop();
    const HotFolderSettings& settings() const { return watcher_->settings(); }

private:
    COpeningThread& opening_;
    ListenJobSource listenJob_;
    SOpenFileRequest base_;
    std::optional<HotFolderWatcher> watcher_;
};

} // namespace ov::app
