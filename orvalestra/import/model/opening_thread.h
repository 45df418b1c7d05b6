// The one worker of the layout program that opens pictures and PDF pages as new regions, reads borders, finds where
// pasted regions go and submits print jobs. It never touches the scene: it reads the layout from snapshots that the
// user-interface thread takes, and every result goes up through the ImportHost, on the user-interface thread.
#pragma once

#include "import/core/converter_runs.h"
#include "import/model/import_host.h"
#include "import/model/opening_operations.h"

#include <QObject>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace ov::app {

class COpeningThread : public QObject, public OpeningQueue, private spool::Reporter {
    Q_OBJECT

public:
    /// How long a caller tries for the queue before it drops its operation.
    static constexpr std::chrono::milliseconds kQueueWait{1000};

    /// `host` must outlive the thread, which is made on the user-interface thread.
    COpeningThread(ImportHost& host, ConverterList converters, QObject* parent = nullptr);
    /// Stops the thread.
    ~COpeningThread() override;

    /// The converters of the printer configuration, which the program reads while its window is built; before Start.
    void SetConverters(ConverterList converters) { converters_ = std::move(converters); }
    void Start();
    /// Before the scene goes: drops what is queued, breaks off a converter run, and serves the deliveries that the
    /// thread still waits for until it has ended. Called on the user-interface thread.
    void Stop();

    /// False when the queue could not be taken in time: the operation is then dropped.
    bool QueueOperation(OpeningOperation operation);
    /// Drops every queued operation without running it.
    void DiscardQueuedOperations();
    /// While the hot folder listens, the window stays disabled and printing reports no finished jobs.
    void SetListening(bool listening);

    // OpeningQueue
    bool QueueOpen(SOpenFileRequest request) override;
    bool QueuePastePosition(QSizeF size_in, int first_page) override;
    bool QueueSubmitJob(SSubmitJobRequest job) override { return QueueOperation(std::move(job)); }
    bool QueueSeparations(SSpawnSeparationsRequest request) override { return QueueOperation(std::move(request)); }
    bool QueueBorder(SBorderRequest request) override { return QueueOperation(std::move(request)); }
    bool QueueBackground(ThreadData_AddBackground request) override { return QueueOperation(std::move(request)); }
    bool QueueDeployTemplates(SDeployTemplatesRequest request) override { return QueueOperation(std::move(request)); }
    SOpenFileRequest PdfPageRequest(const QString& path, int page, bool preview_size) const override;
    int PdfPageCount(const QString& path) override;
    MultiPageAnswer AskMultiPage(const QString& base_name, bool show_for_all) override;

private:
    void run();
    void execute(SOpenFileRequest& request);
    void execute(SBorderRequest& request);
    void execute(SPastePositionRequest& request);
    void execute(SSubmitJobRequest& request);
    /// Queues the jobs of the pages that the hot folder's thresholds find ready.
    void queue_completed_pages();
    void execute(ThreadData_AddBackground& request);
    void execute(SDeployTemplatesRequest& request);
    void execute(SSpawnSeparationsRequest& request);

    /// How one page answers: placed, settled, or not on this page.
    using PageRule = int (*)(CImageDescription&, const PlacementSnapshot&, int);
    /// Tries the pages from `first_page` on; when none takes it, adds a page with auto flow (always with
    /// `always_add_page`) and places it there.
    void place(CImageDescription& image, int first_page, PageRule rule, bool always_add_page);

    /// Runs `call` on the user-interface thread and waits for it. False when the thread is stopping.
    bool deliver(std::function<void()> call);
    /// Runs `call` on the user-interface thread later.
    void post(std::function<void()> call);
    void serve_deliveries();
    PlacementSnapshot snapshot();
    bool stopping() const;

    void ReportPrintingProgress(int percent) override;
    void ReportPrintingMessage(const spool::Message& message) override;
    void ReportError(const spool::Message& message) override;

    ImportHost& host_;
    ConverterList converters_;

    std::mutex queueMutex_;
    std::condition_variable queueChanged_;
    std::deque<OpeningOperation> queue_;
    bool stop_ = false;
    bool listening_ = false;
    /// Every job since the last report of finished jobs was complete.
    bool jobsComplete_ = true;
    int currentJob_ = 0;

    struct Delivery {
        std::function<void()> call;
        bool done = false;
    };
    std::mutex deliveryMutex_;
    std::condition_variable deliveryDone_;
    std::deque<std::shared_ptr<Delivery>> deliveries_;
    /// Stop no longer lets the thread wait for its deliveries.
    bool abandon_ = false;
    bool ended_ = false;
    /// Set on the user-interface thread by Stop: what the thread posted after it is dropped.
    bool stopped_ = false;

    /// Breaks off a converter's stream when the thread stops.
    Interrupter interrupter_;
    std::thread thread_;
};

/// The preview pixels of `image`, in the channels of `d`: RGB as it is, gray weighted, CMYK as the toolkit computes it.
void ImageToPreviewPixels(const QImage& image, CImageDescription& d);
/// A description of what a converter delivered.
CImageDescription DescriptionOfPicture(const ConverterPicture& picture, int source_kind, const QString& path);
/// The size of an SVG drawing or a contour document, with the small white preview that stands for its picture.
/// Invalid when the file is none.
CImageDescription DescribeSvg(const QString& path);
CImageDescription DescribeContourDocument(const QString& path);

} // namespace ov::app
