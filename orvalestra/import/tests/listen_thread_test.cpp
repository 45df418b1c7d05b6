/*
 * Checks two steps of the hot folder: how one file turns into open requests, and how a listener on
 * a real temporary folder hands a new picture to an opening thread and asks for a job. The first
 * step runs against a queue that just records. The second needs the opening thread started before
 * the listener is built, and it pumps until the host has recorded a region.
 */
#include "import/model/listen_thread.h"
#include "recording_import_host.h"

#include <QImage>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace ov;
using namespace ov::app;
using namespace ov::app::import_testing;
using namespace std::chrono_literals;

namespace {

// With a minute of 50 ms, the ten-minute threshold in the listener test is up after about 500 ms.
constexpr HotFolderTimes kShortTimes{
    .afterClose = 200ms, .unchanged = 1000ms, .look = 20ms, .relist = 400ms, .minute = 50ms};

/// Counts what is queued, and gives a PDF three pages.
struct CountingQueue : OpeningQueue {
    std::vector<SOpenFileRequest> queued;
    bool QueueOpen(SOpenFileRequest request) override
    {
        queued.push_back(std::move(request));
        return true;
    }
    bool QueuePastePosition(QSizeF, int) override { return false; }
    SOpenFileRequest PdfPageRequest(const QString& path, int page, bool) const override
    {
        SOpenFileRequest request;
        request.path = path;
        request.isPdfPage = true;
        request.pageNumber = page;
        return request;
    }
    int PdfPageCount(const QString&) override { return 3; }
    MultiPageAnswer AskMultiPage(const QString&, bool) override { return {}; }
};

} // namespace

TEST(HotFolderFiles, APdfComesWithAllItsPagesAndAPictureAlone)
{
    CountingQueue queue;
    SOpenFileRequest base;
    base.previewBitmapSize = 700;
    base.useAlpha = true;
    QueueHotFolderFile(queue, "/in/doc.PDF", base);
    QueueHotFolderFile(queue, "/in/photo.jpg", base);
    // Three PDF pages plus one picture make four requests. The upper-case "PDF" shows that the
    // case of the extension does not matter.
    ASSERT_EQ(queue.queued.size(), 4u);
    for (int page = 0; page < 3; ++page) {
        EXPECT_TRUE(queue.queued[page].isPdfPage);
        EXPECT_EQ(queue.queued[page].pageNumber, page);
        EXPECT_EQ(queue.queued[page].previewBitmapSize, 700);
    }
    EXPECT_EQ(queue.queued[3].path, "/in/photo.jpg");
    EXPECT_TRUE(queue.queued[3].useAlpha);
}

TEST(ListenThread, PlacesANewPictureOnceAndPrintsTheFirstPageWhenTheTimeIsUp)
{
    QTemporaryDir folder;
    RecordingHost host;
    COpeningThread opening(host, product_converters());
    opening.Start();
    int listen_jobs = 0;
    CListenThread listening(
        {.folder = folder.path().toStdString(), .timeThresholdOn = true, .minutes = 10}, opening,
        [&](int page) -> std::optional<SSubmitJobRequest> {
            ++listen_jobs;
            // Returning no job leaves the opening thread nothing to print, so the count alone
            // shows that the threshold was reached.
            EXPECT_EQ(page, 0);
            return std::nullopt;
        },
        {}, kShortTimes);
    QImage image(40, 20, QImage::Format_RGB888);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(folder.filePath(".incoming"), "PNG"));
    // The rename makes the finished picture appear under its name in one step, so no half-written
    // "new.png" can be seen.
    ASSERT_TRUE(QFile::rename(folder.filePath(".incoming"), folder.filePath("new.png")));
    ASSERT_TRUE(pump_until([&] { return host.regions.size() == 1 && listen_jobs == 1; }, 10s));
    EXPECT_EQ(host.regions[0].valid, 1);
    EXPECT_EQ(host.regions[0].filePath, folder.filePath("new.png"));
    // These 500 ms span ten more shortened minutes, time enough for a second placement or a second
    // job to show.
    pump_until([] { return false; }, 500ms);
    EXPECT_EQ(host.regions.size(), 1u);
    EXPECT_EQ(listen_jobs, 1);

    // After Escape nothing more is placed.
    listening.Stop();
    ASSERT_TRUE(image.save(folder.filePath("later.png"), "PNG"));
    pump_until([] { return false; }, 600ms);
    EXPECT_EQ(host.regions.size(), 1u);
}
