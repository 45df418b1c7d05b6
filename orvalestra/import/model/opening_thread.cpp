/*
 * Works off a queue of operations on one worker thread, while everything that touches the host
 * runs on the thread of this object. `run` takes one operation at a time and dispatches it by type
 * to an `execute` overload, which reads files through converters and looks for room in fresh
 * snapshots of the layout. Results go back through `deliver`, which waits for the host, or `post`,
 * which does not. One mutex guards the queue and its flags, another the deliveries, and neither is
 * held while an operation or a host call runs. `Stop` breaks both kinds of waiting before it joins
 * the thread.
 */
#include "import/model/opening_thread.h"

#include "contours/core/contour_set.h"
#include "contours/records/contour_files.h"
#include "formats/job_description.h"
#include "formats/job_text.h"
#include "import/model/placement.h"
#include "layout/model/packing/packing.h"
#include "platform/host.h"
#include "shell/core/text_helpers.h"
#include "svg_outlines/svg_outlines.h"

#include <QColor>
#include <QDebug>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace ov::app {
namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kMilsPerInch = 1000.0;
/// The small picture that stands for a drawing or a contour document: white, with a faint uniform alpha.
constexpr int kStandInSide = 8;
constexpr char kStandInAlpha = 0x0F;
constexpr std::chrono::milliseconds kStopServingSlice{5};

void log_line(const std::string& line)
{
    qDebug().noquote() << QString::fromStdString(line);
}

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

QByteArray byte_array(const Bytes& bytes)
{
    // This constructor copies the bytes, so a description outlives the converter picture it was
    // made from.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
}

/// A description of a drawing `width_in` by `height_in`, for files that are sized without a converter.
CImageDescription stand_in(const QString& path, int source_kind, double width_in, double height_in)
{
    CImageDescription d;
    d.filePath = path;
    // Written as a negated comparison so that a NaN is refused along with zero and negative sizes.
    // The result then has its path but stays invalid.
    if (!(width_in > 0) || !(height_in > 0))
        return d;
    d.valid = 1;
    d.sourceKind = source_kind;
    d.widthInches = d.placedWidthInches = width_in;
    d.heightInches = d.placedHeightInches = height_in;
    // Without a raster, thousandths of an inch serve as the pixel size: 8.5 inches become 8500
    // columns.
    d.pixelColumns = static_cast<std::int32_t>(width_in * kMilsPerInch);
    d.pixelRows = static_cast<std::int32_t>(height_in * kMilsPerInch);
    d.previewColumns = d.previewRows = kStandInSide;
    d.channels = 3;
    d.bytesPerSample = 1;
    d.previewPixels = QByteArray(kStandInSide * kStandInSide * 3, static_cast<char>(0xFF));
    d.hasAlpha = 1;
    d.previewAlpha = QByteArray(kStandInSide * kStandInSide, kStandInAlpha);
    return d;
}

// Undoes what PdfPageRequest packs: the first string is the program, the rest its arguments. An
// empty list gives a call without a program.
ConverterCall call_of(const QStringList& command)
{
    ConverterCall call;
    if (command.isEmpty())
        return call;
    call.program = command.front().toStdString();
    for (int i = 1; i < command.size(); ++i)
        call.arguments.push_back(utf8(command[i]));
    return call;
}

} // namespace

// Two sizes are kept apart here: the header's columns and rows describe the whole picture, while
// `picture.columns` and `picture.rows` count the pixels actually held, which a preview limit may
// have reduced.
CImageDescription DescriptionOfPicture(const ConverterPicture& picture, int source_kind, const QString& path)
{
    CImageDescription d;
    d.valid = 1;
    d.sourceKind = source_kind;
    d.filePath = path;
    d.sourceColumns = d.pixelColumns = picture.header.columns;
    d.sourceRows = d.pixelRows = picture.header.rows;
    d.widthInches = d.placedWidthInches = picture.width_in;
    d.heightInches = d.placedHeightInches = picture.height_in;
    d.previewColumns = picture.columns;
    d.previewRows = picture.rows;
    d.channels = picture.channels;
    d.bytesPerSample = picture.bytes_per_sample;
    d.alphaWord = picture.header.alpha ? 1 : 0;
    d.rasterFlags = static_cast<std::int32_t>(picture.header.flags);
    d.hasAlpha = picture.has_alpha ? 1 : 0;
    d.embeddedProfile = byte_array(picture.profile);
    d.previewPixels = byte_array(picture.pixels);
    d.previewAlpha = byte_array(picture.alpha);
    for (const std::string& name : picture.spot_names)
        d.spotNames << QString::fromStdString(name);
    return d;
}

// Replaces the preview of `d` by `image`. The caller must have set `channels` and `hasAlpha`
// first, since they choose the layout: 1 writes grey, 4 CMYK, any other count RGB. The samples are
// interleaved, one byte each, with no padding between rows; alpha goes to a plane of its own.
void ImageToPreviewPixels(const QImage& image, CImageDescription& d)
{
    // ARGB32 is not premultiplied, so the colours read below are the full ones even where a pixel
    // is partly transparent.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int channels = d.channels == 1 || d.channels == 4 ? d.channels : 3;
    d.previewColumns = argb.width();
    d.previewRows = argb.height();
    d.bytesPerSample = 1;
    d.previewPixels = QByteArray(argb.width() * argb.height() * channels, 0);
    if (d.hasAlpha)
        d.previewAlpha = QByteArray(argb.width() * argb.height(), 0);
    char* out = d.previewPixels.data();
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = row[x];
            if (d.hasAlpha)
                d.previewAlpha[y * argb.width() + x] = static_cast<char>(qAlpha(pixel));
            // The grey weights 11, 16 and 5 add up to 32, so white stays 255 after the division,
            // while pure red gives 11 * 255 / 32 = 87.
            if (channels == 3) {
                *out++ = static_cast<char>(qRed(pixel));
                *out++ = static_cast<char>(qGreen(pixel));
                *out++ = static_cast<char>(qBlue(pixel));
            } else if (channels == 1) {
                *out++ = static_cast<char>((11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) / 32);
            } else {
                // The four values count ink from 0 to 255: pure red becomes 0, 255, 255, 0.
                const QColor cmyk = QColor(pixel).toCmyk();
                *out++ = static_cast<char>(cmyk.cyan());
                *out++ = static_cast<char>(cmyk.magenta());
                *out++ = static_cast<char>(cmyk.yellow());
                *out++ = static_cast<char>(cmyk.black());
            }
        }
    }
}

/// A drawing at its own size, its preview the drawing itself at up to `limit` pixels a side. One that cannot be
/// drawn is invalid and says why.
CImageDescription DescribeSvg(const QString& path, int limit)
{
    const svg::SvgOutlines outlines = svg::read_svg_outlines(path.toStdString());
    CImageDescription d;
    d.filePath = path;
    if (!outlines.failure.empty()) {
        d.failure = QString::fromStdString(outlines.failure);
    } else if (!(outlines.widthInches > 0) || !(outlines.heightInches > 0)) {
        d.failure = QStringLiteral("the drawing has no size");
    } else {
        // This gives a complete, valid description with a plain preview. The rest of the function
        // only replaces that preview, so a file that cannot be opened again below still has one.
        d = stand_in(path, kFileSvg, outlines.widthInches, outlines.heightInches);
    }
    if (!d.valid) {
        log_line("Error: couldn't read the SVG drawing " + utf8(path) + ": " + utf8(d.failure));
        return d;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return d;
    QSvgRenderer renderer(file.readAll());
    const double side = std::max(1, limit);
    // The longer side gets `limit` pixels: a drawing of 4 x 2 inches at a limit of 1536 has a
    // scale of 384 and a preview of 1536 x 768. The rounded sides are kept at 1 or more, because a
    // very thin drawing would otherwise give an empty image.
    const double scale = side / std::max(outlines.widthInches, outlines.heightInches);
    QImage preview(std::max(1, static_cast<int>(std::lround(outlines.widthInches * scale))),
                   std::max(1, static_cast<int>(std::lround(outlines.heightInches * scale))), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and whatever the drawing leaves uncovered must read as
    // alpha 0 below.
    preview.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&preview);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(preview.size())));
    }
    // Transparent pixels are white beneath, as the paper shows them.
    d.previewAlpha.clear();
    ImageToPreviewPixels(preview, d);
    QImage unpremultiplied = preview.convertToFormat(QImage::Format_ARGB32);
    char* out = d.previewPixels.data();
    for (int y = 0; y < unpremultiplied.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(unpremultiplied.constScanLine(y));
        for (int x = 0; x < unpremultiplied.width(); ++x, out += 3)
            if (qAlpha(row[x]) == 0)
                out[0] = out[1] = out[2] = static_cast<char>(0xFF);
    }
    return d;
}

CImageDescription DescribeContourDocument(const QString& path)
{
    const QByteArray bytes = LoadDataStreamBytes(path);
    CContourSet set;
    // The second reading mode is tried only when the first fails. A document that reads but has no
    // positive reference size counts as unreadable too.
    if (bytes.isEmpty() || !(ReadContourDocument(set, bytes, true) || ReadContourDocument(set, bytes, false)) ||
        set.RefWidth <= 0 || set.RefHeight <= 0) {
        log_line("Error: couldn't read the contour document " + utf8(path));
        // The zero size makes `stand_in` return an invalid description that still names the file.
        return stand_in(path, kFileContour, 0, 0);
    }
    // The reference size is in points: a width of 144 becomes 2 inches.
    return stand_in(path, kFileContour, set.RefWidth / kPointsPerInch, set.RefHeight / kPointsPerInch);
}

COpeningThread::COpeningThread(ImportHost& host, ConverterList converters, QObject* parent)
    : QObject(parent), host_(host), converters_(std::move(converters))
{
}

COpeningThread::~COpeningThread()
{
    Stop();
}

// A second call while the thread exists does nothing. Operations queued before the start are kept
// and worked off once it runs.
void COpeningThread::Start()
{
    if (!thread_.joinable())
        thread_ = std::thread([this] { run(); });
}

// Must be called on the thread of this object, because it serves deliveries itself. The order
// matters: posted calls are silenced first, then the queue is closed, the running converter
// interrupted and a waiting `deliver` released; only then can the thread reach its end and be
// joined.
void COpeningThread::Stop()
{
    stopped_ = true;
    if (!thread_.joinable())
        return;
    {
        const std::lock_guard lock(queueMutex_);
        // Set under the queue's mutex, so the worker cannot miss it between testing its wait
        // condition and going to sleep.
        stop_ = true;
        for (std::size_t i = 0; i < queue_.size(); ++i)
            qDebug() << "Opening thread still has some operations queued";
        queue_.clear();
    }
    queueChanged_.notify_all();
    // Raised after `stop_`, so an operation broken off by it returns to a loop that already sees
    // the stop.
    interrupter_.raise();
    {
        const std::lock_guard lock(deliveryMutex_);
        abandon_ = true;
    }
    deliveryDone_.notify_all();
    // The event loop does not turn while this function blocks, so deliveries already handed over
    // are served here. The loop ends when `run` has set `ended_`, its last act but for the
    // notification.
    for (;;) {
        serve_deliveries();
        std::unique_lock lock(deliveryMutex_);
        if (ended_)
            break;
        deliveryDone_.wait_for(lock, kStopServingSlice, [this] { return ended_ || !deliveries_.empty(); });
        if (ended_)
            break;
    }
    thread_.join();
}

// Asks the interrupter rather than `stop_`, so an operation can test it between steps without
// taking the queue's mutex.
bool COpeningThread::stopping() const
{
    return interrupter_.raised();
}

bool COpeningThread::QueueOperation(OpeningOperation operation)
{
    // A caller never waits long for the queue: the thread holds it only for moments, so a queue that stays taken
    // means something is wrong, and the operation is dropped.
    std::unique_lock lock(queueMutex_, std::try_to_lock);
    const auto give_up = std::chrono::steady_clock::now() + kQueueWait;
    while (!lock.owns_lock()) {
        // Reached only after a failed attempt, so a free queue never meets the time limit.
        if (std::chrono::steady_clock::now() >= give_up) {
            qDebug() << "Attempt to queue thread operation..";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        lock.try_lock();
    }
    // After a stop the queue has been cleared and nobody will read it, so the caller learns that
    // the operation was refused.
    if (stop_)
        return false;
    queue_.push_back(std::move(operation));
    // Released before the notification, so the woken worker does not run straight into a held
    // mutex.
    lock.unlock();
    queueChanged_.notify_all();
    return true;
}

// Drops what is waiting; the operation under way has already left the queue and goes on. The host
// is called directly, so this belongs on the user-interface thread.
void COpeningThread::DiscardQueuedOperations()
{
    std::deque<OpeningOperation> dropped;
    {
        const std::lock_guard lock(queueMutex_);
        // Swapped out so that the host is told without the lock held; it may then queue new work
        // from inside the call.
        dropped.swap(queue_);
    }
    for (const OpeningOperation& operation : dropped)
        if (const auto* job = std::get_if<SSubmitJobRequest>(&operation); job && job->progressId != 0)
            host_.PrintJobEnded(job->progressId);
}

void COpeningThread::SetListening(bool listening)
{
    const std::lock_guard lock(queueMutex_);
    listening_ = listening;
}

bool COpeningThread::QueueOpen(SOpenFileRequest request)
{
    return QueueOperation(std::move(request));
}

bool COpeningThread::QueuePastePosition(QSizeF size_in, int first_page)
{
    return QueueOperation(SPastePositionRequest{size_in, first_page});
}

// Asks the host directly, so it must be called on the user-interface thread. Settings and colours
// are fixed here in the command line, and the worker later needs nothing but the strings.
SOpenFileRequest COpeningThread::PdfPageRequest(const QString& path, int page, bool preview_size) const
{
    CPDFRasterRequest raster(utf8(path), page, host_.PdfSettings(), host_.PdfPageColours());
    raster.SetPreviewMode(preview_size);
    const ConverterCall call = raster.MakeCommandLine();
    SOpenFileRequest request;
    request.path = path;
    request.isPdfPage = true;
    request.pageNumber = page;
    // The program must come first, as `call_of` expects.
    request.converterCommand << QString::fromStdString(call.program.string());
    for (const std::string& argument : call.arguments)
        request.converterCommand << QString::fromStdString(argument);
    return request;
}

int COpeningThread::PdfPageCount(const QString& path)
{
    return host_.PdfPageCount(path);
}

MultiPageAnswer COpeningThread::AskMultiPage(const QString& base_name, bool show_for_all)
{
    return host_.AskMultiPage(base_name, show_for_all);
}

// The outer loop sleeps until there is work; the inner one empties the queue as one batch, so the
// window is disabled once per batch and not once per operation. Work that arrives after the inner
// loop has ended is caught by the wait condition, which tests the queue before sleeping.
void COpeningThread::run()
{
    for (;;) {
        {
            std::unique_lock lock(queueMutex_);
            queueChanged_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (stop_)
                break;
        }
        post([this] { host_.DisableUI(true); });
        for (;;) {
            std::optional<OpeningOperation> operation;
            {
                const std::lock_guard lock(queueMutex_);
                if (stop_ || queue_.empty())
                    break;
                // Moved out under the lock and executed without it, so the window can queue more
                // while a long read runs.
                operation = std::move(queue_.front());
                queue_.pop_front();
            }
            try {
                std::visit([this](auto& request) { execute(request); }, *operation);
            } catch (const std::exception& error) {
                // A run broken off by Stop lands here too; nothing that an operation does ends the thread.
                if (!stopping())
                    log_line(std::string("Error: an opening operation failed: ") + error.what());
            }
        }
        bool listening = false;
        {
            // The stop is tested again in the same lock that reads `listening_`; on a stop the
            // window is not enabled again.
            const std::lock_guard lock(queueMutex_);
            if (stop_)
                break;
            listening = listening_;
        }
        // While the hot folder listens, the window stays as listening left it: disabled.
        if (!listening)
            post([this] { host_.DisableUI(false); });
    }
    {
        const std::lock_guard lock(deliveryMutex_);
        // Set under the mutex that `Stop` waits with. From here on the thread makes no more host
        // calls.
        ended_ = true;
    }
    deliveryDone_.notify_all();
}

// Runs `call` on the thread of this object and waits for it. False means that a stop came in
// between, and the call may still run later, so it must hold its data by value or by shared
// pointer, never by reference to the caller's locals. Calling this on the object's own thread
// would wait for itself.
bool COpeningThread::deliver(std::function<void()> call)
{
    if (stopping())
        return false;
    // The call owns what it uses: a thread that stops leaves without waiting for it.
    const auto delivery = std::make_shared<Delivery>(Delivery{std::move(call)});
    {
        const std::lock_guard lock(deliveryMutex_);
        deliveries_.push_back(delivery);
    }
    // Wakes `Stop`, which may be waiting for deliveries while the event loop stands still. The
    // queued call below serves the normal case; whichever comes first takes the delivery.
    deliveryDone_.notify_all();
    QMetaObject::invokeMethod(
        this, [this] { serve_deliveries(); }, Qt::QueuedConnection);
    std::unique_lock lock(deliveryMutex_);
    deliveryDone_.wait(lock, [&] { return delivery->done || abandon_; });
    return !abandon_;
}

// Hands `call` over and returns at once. Qt runs queued calls in the order posted, so progress and
// results reach the host in sequence.
void COpeningThread::post(std::function<void()> call)
{
    QMetaObject::invokeMethod(
        this,
        [this, call = std::move(call)] {
            // After Stop the host may be going: late calls are dropped.
            if (!stopped_)
                call();
        },
        Qt::QueuedConnection);
}

// Takes all waiting deliveries at once; queued calls that come after it find the list empty and do
// nothing.
void COpeningThread::serve_deliveries()
{
    std::deque<std::shared_ptr<Delivery>> taken;
    {
        const std::lock_guard lock(deliveryMutex_);
        // Once the thread has ended, its host may be gone.
        if (ended_ && stopped_)
            deliveries_.clear();
        // Swapped out so that the calls run without the mutex, which the worker needs to add or
        // await deliveries.
        taken.swap(deliveries_);
    }
    for (const std::shared_ptr<Delivery>& delivery : taken) {
        try {
            delivery->call();
        } catch (const std::exception& error) {
            log_line(std::string("Error: ") + error.what());
        }
        // Reached after an exception as well. Otherwise the worker would wait for a failed
        // delivery until the next stop.
        const std::lock_guard lock(deliveryMutex_);
        delivery->done = true;
    }
    if (!taken.empty())
        deliveryDone_.notify_all();
}

// The layout as it is at this moment, copied on the host's side. A stop gives an empty one, which
// looks like a layout without pages, so callers test `stopping` before they draw conclusions from
// it.
PlacementSnapshot COpeningThread::snapshot()
{
    // Shared, because a delivery that was given up may still write its result after this function
    // has returned.
    const auto layout = std::make_shared<PlacementSnapshot>();
    if (!deliver([this, layout] { *layout = host_.TakePlacementSnapshot(); }))
        return {};
    return *layout;
}

// Tries the pages from `first_page` on and adds one if none takes the picture; the place found
// travels in `image`. With three pages and a first page of 1, pages 1 and 2 are tried; at index 3
// a page is added, and the picture goes on that one. A negative first page counts as 0.
void COpeningThread::place(CImageDescription& image, int first_page, PageRule rule, bool always_add_page)
{
    for (int index = std::max(first_page, 0);; ++index) {
        const PlacementSnapshot layout = snapshot();
        if (stopping())
            return;
        if (index >= static_cast<int>(layout.pages.size())) {
            // Without automatic flow, `image` keeps the place it came with.
            if (!always_add_page && !layout.preferences.doAutoFlow)
                return;
            break;
        }
        if (rule(image, layout, index) != kNotOnThisPage)
            return;
    }
    if (!deliver([this] { host_.AddPage(); }))
        return;
    // The delivery above has returned, so this snapshot contains the new page. The ordinary rule
    // is used on it, whatever rule searched the others.
    const PlacementSnapshot layout = snapshot();
    if (!layout.pages.empty())
        PlaceOnPage(image, layout, static_cast<int>(layout.pages.size()) - 1);
}

// Reads the file by the way its kind needs, finds a place if asked and hands the description to
// the host. A PDF page brings its own command line; drawings and contour documents are sized
// without a converter; the rest goes through the converter list.
void COpeningThread::execute(SOpenFileRequest& request)
{
    const PlacementSnapshot layout = snapshot();
    if (stopping())
        return;
    // There is no time limit, since a large picture may take long; only the interrupter ends the
    // wait.
    const Wait wait{kForever, &interrupter_};
    const auto progress = [this](int percent) { post([this, percent] { host_.ReportProgress(percent); }); };
    PreviewOptions options{.limit = request.previewBitmapSize, .printer_dpi = static_cast<int>(layout.printerDpi)};
    const bool has_preview = !request.preview.isNull();

    CImageDescription d;
    d.filePath = request.path;
    if (request.isPdfPage) {
        const ConverterCall call = call_of(request.converterCommand);
        const auto read = ReadPdfPage(call, options, progress, log_line, wait);
        if (read) {
            d = DescriptionOfPicture(read->picture, read->source_kind, request.path);
            // The region renders the page anew only in colours other than these.
            for (const std::string& argument : PdfColourArguments(call))
                d.pdfColourArguments << QString::fromStdString(argument);
        }
        // Set for a failed read too, so the host can tell which page it was.
        d.pageNumber = request.pageNumber;
    } else {
        switch (FileKindFromSuffix(utf8(request.path))) {
        case kFileSvg:
            d = DescribeSvg(request.path, request.previewBitmapSize);
            break;
        case kFileContour:
            d = DescribeContourDocument(request.path);
            break;
        default:
            // With a preview supplied in the request only the header is read. It gives the sizes
            // and channels, and ImageToPreviewPixels fills in the pixels.
            options.header_only = has_preview;
            std::string failure;
            if (const auto read = ReadThroughConverters(converters_, utf8(request.path), request.useAlpha, options,
                                                        progress, log_line, wait, failure)) {
                d = DescriptionOfPicture(read->picture, read->source_kind, request.path);
                if (has_preview)
                    ImageToPreviewPixels(request.preview, d);
            } else {
                d.failure = QString::fromStdString(failure);
            }
            break;
        }
    }
    if (stopping())
        return;
    if (!d.valid) {
        // The window tells the user and the layout stays as it is, so nothing here waits for the answer: the hot
        // folder goes on placing and printing while the message waits for someone to read it.
        log_line("Error: no converter could read " + utf8(request.path) + "; it is not placed.");
        post([this, d] { host_.AddRegion(d); });
        return;
    }
    if (request.autoPlace)
        place(d, request.firstPage, PlaceOnPage, false);
    deliver([this, d] { host_.AddRegion(d); });
    // Asked after the region exists, so the thresholds count the picture just placed.
    if (request.fromHotFolder)
        queue_completed_pages();
}

void COpeningThread::queue_completed_pages()
{
    const auto jobs = std::make_shared<std::vector<SSubmitJobRequest>>();
    if (!deliver([this, jobs] { *jobs = host_.CompletedPageJobs(); }))
        return;
    // Pushed straight in and without a notification: this runs on the worker, whose inner loop
    // looks at the queue again as soon as the operation returns.
    const std::lock_guard lock(queueMutex_);
    for (SSubmitJobRequest& job : *jobs) {
        job.listenJob = true;
        queue_.push_back(std::move(job));
    }
}

void COpeningThread::execute(SBorderRequest& request)
{
    const PlacementSnapshot layout = snapshot();
    const auto read =
        ReadBorder(converters_.folder, utf8(request.path),
                   {.limit = request.previewBitmapSize, .printer_dpi = static_cast<int>(layout.printerDpi)}, {},
                   log_line, {kForever, &interrupter_});
    // The host is not called at all here, which is what leaves the region untouched.
    if (!read) {
        log_line("Error: couldn't read the border " + utf8(request.path) + "; the region keeps its own.");
        return;
    }
    const CImageDescription border = DescriptionOfPicture(read->picture, read->source_kind, request.path);
    post([this, region = request.region, border, keep = request.doNotPropagate] {
        host_.AssignBorder(region, border, keep);
    });
}

void COpeningThread::execute(SPastePositionRequest& request)
{
    // The search works in thousandths of an inch: 2 x 3 inches become 2000 x 3000.
    const QRectF item(0, 0, request.sizeInches.width() * kMilsPerInch, request.sizeInches.height() * kMilsPerInch);
    const auto search = [&](const PlacementSnapshot& layout, int index, QPointF& position) {
        const PlacementPage& page = layout.pages[static_cast<std::size_t>(index)];
        const PackingSettings packing{.gutterLeftRight = layout.preferences.gutterLeftRight,
                                      .gutterTopBottom = layout.preferences.gutterTopBottom,
                                      .autoFlow = layout.preferences.doAutoFlow,
                                      .printerDpi = layout.printerDpi};
        return FindFreePlace(page.printable, page.footprints, item, position, true, packing) != PlaceResult::NoRoom;
    };
    QPointF position;
    bool found = false;
    for (int index = std::max(request.firstPage, 0); !found; ++index) {
        // Taken anew for each page, so the search sees the layout as it now is. The stop must be
        // tested before the page count, or an empty snapshot would lead to adding a page.
        const PlacementSnapshot layout = snapshot();
        if (stopping())
            return;
        if (index >= static_cast<int>(layout.pages.size()))
            break;
        found = search(layout, index, position);
    }
    // A page is added here whether or not automatic flow is on, unlike for opened files.
    if (!found) {
        if (!deliver([this] { host_.AddPage(); }))
            return;
        const PlacementSnapshot layout = snapshot();
        if (!layout.pages.empty())
            search(layout, static_cast<int>(layout.pages.size()) - 1, position);
    }
    // Back to the host's unit: 2500 becomes 2.5 inches.
    const QPointF inches = position / kMilsPerInch;
    post([this, inches] { host_.PasteRegionAt(inches); });
}

void COpeningThread::execute(SSubmitJobRequest& request)
{
    // Profile data already in the job wins over the path. The file is read here, on the worker, so
    // the window does not wait for it.
    if (!request.profilePath.isEmpty() && request.job.profile_data.empty()) {
        QFile profile(request.profilePath);
        if (profile.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = profile.readAll();
            request.job.profile_data.assign(bytes.begin(), bytes.end());
        } else {
            log_line("Can't open the printer profile " + utf8(request.profilePath) + ", error " +
                     std::to_string(static_cast<int>(profile.error())) + "; the job goes without it.");
        }
    }
    // The reports that `submit_job` makes through this object carry no job number; they take it
    // from here. It is therefore set before the call and reset to 0 after it.
    currentJob_ = request.progressId;
    const spool::Submitted submitted = spool::submit_job(request.job, *this);
    currentJob_ = 0;
    if (request.progressId != 0)
        post([this, job = request.progressId] { host_.PrintJobEnded(job); });
    // A job on this computer: the window follows it in its queue, to say where a print to a file went once it is
    // printed, and why a job has stopped.
    if (submitted.complete && submitted.job && is_local_host(request.job.printer_host)) {
        const JobHeaderRecord header = parse_job_header(JobText(request.job.description));
        post([this, printer = request.job.printer, job = *submitted.job,
              folder = std::filesystem::path(header.print_to_file.value_or(std::string()))] {
            host_.JobQueued(printer, job, folder);
        });
    }
    bool report = false;
    {
        const std::lock_guard lock(queueMutex_);
        // Pages are cleared after printing only when every job reached the server whole, and never for the hot
        // folder, whose pages go on filling.
        jobsComplete_ = jobsComplete_ && submitted.complete && !request.listenJob;
        // Jobs anywhere in the queue count, so a file to open between two jobs does not split the
        // series.
        const bool more = std::ranges::any_of(queue_, [](const OpeningOperation& operation) {
            return std::holds_alternative<SSubmitJobRequest>(operation);
        });
        if (!more) {
            // The flag gathers the whole series: if the second of three jobs fails, it stays false
            // through the third and nothing is reported. It is then set back to true for the next
            // series.
            report = jobsComplete_ && !listening_;
            jobsComplete_ = true;
        }
    }
    if (report)
        post([this] { host_.JobsSubmitted(); });
}

void COpeningThread::ReportPrintingProgress(int percent)
{
    // The job number is captured now, since `currentJob_` may have moved on by the time the host
    // is called.
    post([this, job = currentJob_, percent] { host_.ReportPrintingProgress(job, percent); });
}

void COpeningThread::ReportPrintingMessage(const spool::Message& message)
{
    post([this, job = currentJob_, text = QString::fromStdString(message.str())] {
        host_.ReportPrintingMessage(job, text);
    });
}

void COpeningThread::ReportError(const spool::Message& message)
{
    // With 0, for a job that shows no progress, the failure goes to the general report instead.
    if (currentJob_ != 0)
        post([this, job = currentJob_, text = QString::fromStdString(message.str())] {
            host_.ReportPrintingError(job, text);
        });
    else
        post([this, text = QString::fromStdString(message.str())] { host_.ReportError(text); });
}

void COpeningThread::execute(ThreadData_AddBackground& request)
{
    const PlacementSnapshot layout = snapshot();
    if (stopping())
        return;
    const auto read =
        ReadThroughConverters(converters_, utf8(request.path), false,
                              {.limit = request.previewBitmapSize, .printer_dpi = static_cast<int>(layout.printerDpi)},
                              {}, log_line, {kForever, &interrupter_});
    CImageDescription image;
    image.filePath = request.path;
    if (read)
        image = DescriptionOfPicture(read->picture, read->source_kind, request.path);
    else
        log_line("Error: couldn't read the background " + utf8(request.path));
    if (request.forTemplatesWindow) {
        // The editor hears of a picture that could not be read too: the user chose it.
        post([this, image] { host_.AddTemplateWndBackground(image); });
    } else if (request.region) {
        // The whole request is captured by value, so its settings return with the picture. An
        // unreadable picture is delivered as an invalid description.
        deliver([this, request, image] { host_.RegionAcceptBackground(request, image); });
    }
}

void COpeningThread::execute(SDeployTemplatesRequest& request)
{
    bool first = true;
    for (const SDeployTemplate& deployed : request.templates) {
        CImageDescription d;
        d.placedWidthInches = d.widthInches = deployed.widthInches;
        d.placedHeightInches = d.heightInches = deployed.heightInches;
        d.filePath = deployed.name;
        // Background types from Image upwards need a picture; for the others the template's own
        // size and name are enough.
        const bool image_background =
            deployed.hasBackground && deployed.background.type >= static_cast<std::int32_t>(BackgroundType::Image);
        if (image_background) {
            const PlacementSnapshot layout = snapshot();
            if (stopping())
                return;
            const auto read = ReadThroughConverters(
                converters_, utf8(deployed.background.imagePath), false,
                {.limit = request.previewBitmapSize, .printer_dpi = static_cast<int>(layout.printerDpi)}, {}, log_line,
                {kForever, &interrupter_});
            // The sizes are divisors below, so a picture without a positive size is treated as
            // unreadable. The template is still deployed then, at its own size and without the
            // picture.
            if (read && read->picture.width_in > 0 && read->picture.height_in > 0) {
                d = DescriptionOfPicture(read->picture, read->source_kind, deployed.background.imagePath);
                // The picture fills the template: scaled by the larger factor and cropped about its centre.
                const double wr = deployed.widthInches / d.placedWidthInches;
                const double hr = deployed.heightInches / d.placedHeightInches;
                // A 5 x 5 picture in a 10 x 8 template has factors 2 and 1.6. It is scaled by 2,
                // and of its height 8 / (5 * 2) = 0.8 is kept, starting at 0.1. Crops are
                // fractions of the picture.
                if (hr <= wr) {
                    d.scaleX = d.scaleY = wr;
                    d.cropHeight = deployed.heightInches / (d.placedHeightInches * wr);
                    d.cropY = (1 - d.cropHeight) / 2;
                } else {
                    d.scaleX = d.scaleY = hr;
                    d.cropWidth = deployed.widthInches / (d.placedWidthInches * hr);
                    d.cropX = (1 - d.cropWidth) / 2;
                }
            } else {
                log_line("Error: couldn't read the template background " + utf8(deployed.background.imagePath));
            }
        }
        // The search starts at the first page, and the true adds a page even when automatic flow
        // is off.
        place(d, 0, PlaceOnPage, true);
        if (stopping())
            return;
        const bool visible = std::exchange(first, false);
        // The shared pointer in the capture keeps the template alive until the host has used it.
        deliver([this, d, visible, pageTemplate = deployed.pageTemplate, reset = !deployed.hasBackground] {
            host_.DeployTemplate(pageTemplate.get(), d, reset, visible);
        });
    }
}

void COpeningThread::execute(SSpawnSeparationsRequest& request)
{
    const bool has_planes = !request.planes.empty();
    // Waited for, so the snapshots taken for the planes no longer contain the reference region and
    // its room is free for them.
    if (has_planes && !deliver([this, reference = request.reference] { host_.DetachRegion(reference); }))
        return;
    for (std::size_t i = 0; i < request.planes.size(); ++i) {
        const SSpawnSeparationsRequest::Plane& plane = request.planes[i];
        // Each plane starts from a fresh copy, so the place found for one does not carry over to
        // the next.
        CImageDescription d = request.image;
        place(d, 0, PlaceSeparationPlane, false);
        if (stopping())
            return;
        // Bytes are looked up by the plane's index, parameters by its position in the list: if the
        // first plane has index 2, it takes `planeBytes[2]` and `params[0]`. A negative index
        // becomes a huge unsigned one and, like any other out of range, gives empty bytes.
        const auto index = static_cast<std::size_t>(plane.index);
        const QByteArray bytes = index < request.planeBytes.size() ? request.planeBytes[index] : QByteArray();
        const SSeparationParams params = i < request.params.size() ? request.params[i] : SSeparationParams();
        deliver([this, reference = request.reference, d, plane, bytes, params, white = request.whiteUC] {
            host_.SpawnSeparation(reference, d, plane.index, plane.name, bytes, params, white);
        });
    }
    // Comes last, when the planes have been delivered, and also when there were none; the flag
    // tells the host which case it is.
    deliver([this, reference = request.reference, has_planes] { host_.FinishSeparations(reference, has_planes); });
}

} // namespace ov::app
