/*
 * Draws the pages of a small PDF through page server processes and checks what comes back. Whole
 * pages are compared with the output of pdftoppm, and pages built up in bands are compared with
 * whole ones byte for byte. Other tests follow the life of the servers: how many a request starts,
 * when they end, and what happens if they are killed during a transfer. A renderer needs its
 * document path before a request, and the band renderer is also given an opened document. Results
 * arrive by signal, so the tests run the event loop while they wait.
 */
#include "formats/page_server.h"
#include "import/model/pdf/page_renderer.h"
#include "import/model/pdf/pdf_document.h"
#include "import/model/pdf/qpdf_process.h"
#include "import/model/pdf/single_page_band_renderer.h"
#include "platform/process.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <map>

using namespace std::chrono_literals;

namespace ov::app {
namespace {

/// Pages of 300 × 200 points with gradients, thin lines and a line of text, which show any fault of placement or
/// colour. Glyph edges are where two renderers of one library differ most, so the text stays small.
QString write_pages(const QString& path, int count)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QSizeF(300, 200), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // At 72 dots an inch one painter unit is one point, so the coordinates below are those of the
    // 300 by 200 page.
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int page = 0; page < count; ++page) {
        if (page > 0)
            writer.newPage();
        QLinearGradient gradient(0, 0, 300, 200);
        // The red part grows with the page number, as the text does, so a page delivered in place
        // of another does not match.
        gradient.setColorAt(0, QColor(20 * page, 120, 230));
        gradient.setColorAt(1, QColor(250, 200, 10));
        painter.fillRect(QRectF(0, 0, 300, 200), gradient);
        painter.setPen(QPen(Qt::black, 0.7));
        for (int x = 5; x < 300; x += 13)
            painter.drawLine(QPointF(x, 0), QPointF(300 - x, 200));
        painter.setFont(QFont("DejaVu Sans", 11));
        painter.drawText(QRectF(10, 60, 280, 80), Qt::AlignCenter, QString("Page %1 Äquator").arg(page + 1));
    }
    // The PDF is complete once the painter has ended; a reader must not get the path before that.
    painter.end();
    return path;
}

/// The page as pdftoppm draws it.
QImage reference(const QString& pdf, int page, double scale, const QString& folder)
{
    const QString stem = folder + QString("/ref%1").arg(page);
    // pdftoppm counts pages from 1, hence page + 1 for both first and last. With -singlefile it
    // adds no number to the name, so the result is the stem plus ".ppm". A scale of 1.5 asks for
    // 108 dots an inch.
    const int code = QProcess::execute("pdftoppm", {"-r", QString::number(72 * scale), "-f", QString::number(page + 1),
                                                    "-l", QString::number(page + 1), "-singlefile", pdf, stem});
    EXPECT_EQ(code, 0);
    return QImage(stem + ".ppm").convertToFormat(QImage::Format_ARGB32);
}

/// The share of pixels whose channels all lie within `levels` of the other picture's.
double share_within(const QImage& actual, const QImage& expected, int levels)
{
    // Pictures of different size share nothing, which also keeps the loop from reading past the
    // smaller one.
    if (actual.size() != expected.size())
        return 0;
    qint64 close = 0;
    for (int y = 0; y < actual.height(); ++y) {
        // Rows are read as 32-bit pixels, so both images need such a format. The reference is
        // converted for that.
        const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        const auto* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < actual.width(); ++x)
            close += std::abs(qRed(a[x]) - qRed(e[x])) <= levels && std::abs(qGreen(a[x]) - qGreen(e[x])) <= levels &&
                     std::abs(qBlue(a[x]) - qBlue(e[x])) <= levels && qAlpha(a[x]) == 255;
    }
    return double(close) / (qint64(actual.width()) * actual.height());
}

class AllVisible : public PageVisibility {
public:
    bool isPageVisible(int) const override { return true; }
};

/// What reached a receiver: the last image of each page, and the cancelled pages.
struct Received {
    // A page drawn in bands arrives several times. The image is replaced each time, while the
    // arrivals are counted, so a test can wait for the last band.
    std::map<int, QImage> images;
    std::map<int, int> arrivals;
    std::vector<int> cancelled;

    void connect(PageServerPool& renderer, QObject& context)
    {
        // The lambda writes into this object, so it has to stay in place as long as signals may
        // come. The context decides in which thread the lambda runs.
        QObject::connect(&renderer, &PageServerPool::pageReady, &context, [this](int page, qreal, QImage image) {
            images[page] = image;
            ++arrivals[page];
        });
    }
};

class PageRenderers : public testing::Test {
protected:
    PageRenderers() { pdf_ = write_pages(folder_.filePath("pages.pdf"), 3); }

    test::TempDataRoot root_;
    QTemporaryDir folder_;
    QString pdf_;
    QObject context_;
    AllVisible visible_;
};

TEST_F(PageRenderers, WholePagesLookAsThePopplerToolDrawsThemAndBadPagesFailAlone)
{
    PageRenderer renderer(&visible_);
    Received received;
    received.connect(renderer, context_);
    QObject::connect(&renderer, &PageRenderer::jobKilled, &context_,
                     [&](int page) { received.cancelled.push_back(page); });
    renderer.setDocumentPath(pdf_);
    // Page 7 does not exist: its reply is negative and frees the server for the pages after it.
    for (const auto& [page, scale] : {std::pair{7, 1.0}, {0, 1.5}, {2, 1.0}})
        QMetaObject::invokeMethod(
            &renderer, [&renderer, page = page, scale = scale] { renderer.requestPageSlot(page, scale, 0); });
    ASSERT_TRUE(test::process_until([&] { return received.images.size() == 2; }));
    // The bad page was asked for first, so the two images that did arrive show that it did not
    // hold up the requests after it.
    EXPECT_FALSE(received.images.count(7));
    for (const auto& [page, scale] : {std::pair{0, 1.5}, {2, 1.0}}) {
        const QImage& image = received.images[page];
        EXPECT_EQ(image.size(), QSize(300 * scale, 200 * scale));
        // Two renderings may differ slightly at the edges of glyphs and lines, so 99 of 100 pixels
        // have to agree within 2 levels, not all of them exactly.
        EXPECT_GE(share_within(image, reference(pdf_, page, scale, folder_.path()), 2), 0.99) << page;
    }
}

TEST_F(PageRenderers, PathsGoWholeInUtf8AndALineBreakMakesThePageUnrenderable)
{
    // The name holds a space, quotes, a semicolon, "$(...)" and letters outside ASCII, which would
    // be cut or changed if it passed through a shell, a split at spaces or a narrower encoding.
    const QString named = folder_.filePath("Ölkarte; \"$(x)\" 東京.pdf");
    QFile::copy(pdf_, named);
    const QString broken = folder_.filePath("two\nlines.pdf");
    QFile::copy(pdf_, broken);
    PageRenderer renderer(&visible_);
    Received received;
    received.connect(renderer, context_);
    // The page of the broken path is over, answered or given up, before the path changes.
    std::vector<int> over;
    QObject::connect(&renderer, &PageRenderer::returnResourcesSignal, &context_,
                     [&](int page, int) { over.push_back(page); });
    QObject::connect(&renderer, &PageRenderer::jobKilled, &context_, [&](int page) { over.push_back(page); });
    renderer.setDocumentPath(broken);
    QMetaObject::invokeMethod(&renderer, [&] { renderer.requestPageSlot(1, 1.0, 0); });
    // Waiting here keeps a late answer for the broken path from being taken for a page of the next
    // one. Either signal will do, since both record the page.
    ASSERT_TRUE(test::process_until([&] { return std::ranges::count(over, 1) > 0; }));
    renderer.setDocumentPath(named);
    QMetaObject::invokeMethod(&renderer, [&] { renderer.requestPageSlot(0, 1.0, 0); });
    ASSERT_TRUE(test::process_until([&] { return received.images.count(0) == 1; }));
    EXPECT_FALSE(received.images.count(1));
}

TEST_F(PageRenderers, BandsAssembleToTheWholePageWhileBothRenderersRun)
{
    CPDFDocument document;
    document.Open(pdf_);
    ASSERT_TRUE(test::process_until([&] { return document.state() == CPDFDocument::StateOpen; }));
    PageRenderer pages(&visible_);
    SinglePageBandRenderer bands(3);
    bands.setDocument(&document);
    Received whole, banded;
    whole.connect(pages, context_);
    banded.connect(bands, context_);
    pages.setDocumentPath(pdf_);
    bands.setDocumentPath(pdf_);
    for (int page = 0; page < 3; ++page) {
        QMetaObject::invokeMethod(&pages, [&, page] { pages.requestPageSlot(page, 2.0, 0); });
        QMetaObject::invokeMethod(&bands, [&, page] { bands.requestPageSlot(page, 2.0, 0); });
    }
    // Each band shows the page as it grows; the last shows it whole.
    ASSERT_TRUE(test::process_until(
        [&] { return whole.images.size() == 3 && banded.arrivals.size() == 3 && banded.arrivals[2] == 3; }));
    for (int page = 0; page < 3; ++page) {
        // Three bands give three arrivals for each page. The wait above tests the size of the map
        // first, because looking up page 2 with [] would itself add an entry.
        EXPECT_EQ(banded.arrivals[page], 3) << page;
        const QImage& a = banded.images[page];
        const QImage& b = whole.images[page];
        // The scale of 2 makes 600 by 400 pixels. Checking the size first ensures that the byte
        // comparison covers the same picture area.
        ASSERT_EQ(a.size(), QSize(600, 400));
        // fromRawData wraps the pixels without copying them, so both images must stay alive and
        // unchanged during the comparison.
        EXPECT_EQ(QByteArray::fromRawData(reinterpret_cast<const char*>(a.constBits()), a.sizeInBytes()),
                  QByteArray::fromRawData(reinterpret_cast<const char*>(b.constBits()), b.sizeInBytes()))
            << page;
    }
}

/// The page servers of a renderer that are still running.
std::vector<int> live_servers(const PageServerPool& renderer)
{
    std::vector<int> pids;
    // Signal 0 delivers nothing and just tells whether the process exists. The check for a pid
    // above 0 has to come first, because kill with pid 0 addresses the caller's own process group.
    for (const QPdfProcess* server : renderer.findChildren<QPdfProcess*>())
        if (server->pid() > 0 && ::kill(server->pid(), 0) == 0)
            pids.push_back(server->pid());
    return pids;
}

TEST_F(PageRenderers, ServersStartAsTheShownPagesNeedThemAndEndWhenNoPageIsShown)
{
    CPDFDocument document;
    document.Open(pdf_);
    ASSERT_TRUE(test::process_until([&] { return document.state() == CPDFDocument::StateOpen; }));
    SinglePageBandRenderer bands(4);
    PageRenderer strip(&visible_, 2);
    bands.setDocument(&document);
    bands.setDocumentPath(pdf_);
    strip.setDocumentPath(pdf_);
    Received banded, whole;
    banded.connect(bands, context_);
    whole.connect(strip, context_);
    // Gives a server started too early the time to show up in the count.
    QTest::qWait(300);
    EXPECT_EQ(bands.runningServers() + strip.runningServers(), 0) << "nothing was asked for yet";

    // A page of two rows at this scale has work for two bands.
    QMetaObject::invokeMethod(&bands, [&] { bands.requestPageSlot(0, 0.01, 0); });
    ASSERT_TRUE(test::process_until([&] { return banded.arrivals[0] == 2; }));
    EXPECT_EQ(bands.runningServers(), 2);
    QMetaObject::invokeMethod(&bands, [&] { bands.requestPageSlot(1, 1.0, 0); });
    ASSERT_TRUE(test::process_until([&] { return banded.arrivals[1] == 4; }));
    EXPECT_EQ(bands.runningServers(), 4);
    QMetaObject::invokeMethod(&bands, [&] { bands.requestPageSlot(2, 0.01, 0); });
    ASSERT_TRUE(test::process_until([&] { return banded.arrivals[2] == 2; }));
    EXPECT_TRUE(test::process_until([&] { return bands.runningServers() == 2; })) << "a smaller page ends the rest";

    QMetaObject::invokeMethod(&strip, [&] { strip.requestPageSlot(0, 1.0, 0); });
    ASSERT_TRUE(test::process_until([&] { return whole.images.count(0) == 1; }));
    EXPECT_EQ(strip.runningServers(), 1) << "one page needs one server";

    // The pids are noted while the servers still run, since they are needed after the renderer has
    // let go of them.
    const std::vector<int> started = live_servers(bands);
    ASSERT_EQ(started.size(), 2u);
    QMetaObject::invokeMethod(&bands, &PageServerPool::endIdleServers);
    QMetaObject::invokeMethod(&strip, &PageServerPool::endIdleServers);
    ASSERT_TRUE(test::process_until([&] { return bands.runningServers() + strip.runningServers() == 0; }));
    // A count of 0 in the renderer does not prove that the processes are gone. The kill call fails
    // once a process has ended and has been collected by its parent.
    for (const int pid : started)
        EXPECT_TRUE(test::eventually([pid] { return ::kill(pid, 0) != 0; })) << pid << " has not ended";

    // A page asked for again starts what it needs.
    banded.arrivals.clear();
    QMetaObject::invokeMethod(&bands, [&] { bands.requestPageSlot(0, 2.0, 0); });
    ASSERT_TRUE(test::process_until([&] { return banded.arrivals[0] == 4; }));
    EXPECT_EQ(banded.images[0].size(), QSize(600, 400));
}

TEST_F(PageRenderers, AServerKilledInTheMiddleOfATransferHangsNothing)
{
    CPDFDocument document;
    document.Open(pdf_);
    ASSERT_TRUE(test::process_until([&] { return document.state() == CPDFDocument::StateOpen; }));
    SinglePageBandRenderer bands(2);
    bands.setDocument(&document);
    Received received;
    received.connect(bands, context_);
    bands.setDocumentPath(pdf_);

    // Holding the first segment keeps a server that has replied waiting for it.
    const std::string base = page_server_key_base(current_pid());
    PageChannel channel(base);
    NamedSemaphore first_segment(base + "w_0", 1);
    ASSERT_TRUE(first_segment.acquire(1s));
    QMetaObject::invokeMethod(&bands, [&] { bands.requestPageSlot(0, 2.0, 0); });
    // Asks without waiting until no pair can be had. The 200 ms after it leave the servers time to
    // reach the held segment.
    ASSERT_TRUE(test::eventually([&] { return !channel.take_pair(0ms); }));
    QThread::msleep(200);
    for (QPdfProcess* server : bands.findChildren<QPdfProcess*>())
        ::kill(server->pid(), SIGKILL);

    // The renderer gives the transfer up, leaves the segments as new, and a renderer after it draws pages again.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(test::process_until([&] { return bands.runningServers() == 0; }));
    // The test took this semaphore and has not released it, so a count of 1 shows that the
    // renderer has set the segment back to its starting state.
    EXPECT_TRUE(test::eventually([&] { return NamedSemaphore(base + "w_0", 1).count() == 1; }));
    // The limit covers both waits above: the end of the servers and the reset of the segments.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_EQ(NamedSemaphore(base + "r_0", 0).count(), 0u);
    // The next renderer runs in the same process and so under the same key base, which is why the
    // first one is cleaned up before it.
    bands.cleanup();

    SinglePageBandRenderer next(2);
    next.setDocument(&document);
    next.setDocumentPath(pdf_);
    Received again;
    again.connect(next, context_);
    QMetaObject::invokeMethod(&next, [&] { next.requestPageSlot(1, 1.0, 0); });
    // Two bands for the page give two arrivals, the proof that transfers work again after the
    // broken one.
    EXPECT_TRUE(test::process_until([&] { return again.arrivals[1] == 2; }));
}

} // namespace
} // namespace ov::app
