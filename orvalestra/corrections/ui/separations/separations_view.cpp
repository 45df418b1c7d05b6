/*
 * Fetches a page's ink planes and gray renderings in the background and paints the chosen one
 * scaled to the widget. A plane fetch runs on a thread made for it, one at a time, and ends in
 * OnSeparationsThreadFinished, which stores the planes and announces their names. Gray renderings
 * queue on one lasting worker and come back through HandleDotGain or OnDotGainFailed. The gray
 * flag, the resolution flag and the selected index together decide what DisplaySize and
 * ShownRaster report, so painting follows from these alone.
 */
#include "corrections/ui/separations/separations_view.h"

#include "colour/model/icc_entity.h"
#include "corrections/model/separations/separations_thread.h"
#include "platform/memory.h"

#include <QDebug>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressDialog>

#include <exception>

namespace ov::app {

namespace {

QByteArray ByteArrayOf(const Bytes& bytes)
{
    // This constructor copies the bytes, so the result stays valid after the planes are moved
    // away.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

/// Planes past this are refused: allocation does not fail where memory is overcommitted, the system would swap.
std::uint64_t HalfTheFreeMemory()
{
    const std::optional<std::uint64_t> free = available_memory();
    // Where the free memory is unknown, the largest number leaves the caller's own limit in force.
    // With 8 GiB free the answer is 4 GiB.
    return free ? *free / 2 : UINT64_MAX;
}

} // namespace

// The profile name is read from sources_, not from the parameter, which has been moved from by
// then; sources_ must therefore stay declared before dotGainProfile_.
CSeparationsHRRegion::CSeparationsHRRegion(QThreadPool& pool, const HiResDataRecord& picture,
                                           SeparationViewSources sources, QWidget* parent)
    : CCorrectionsHRRegion(pool, picture, QImage(), parent), sources_(std::move(sources)),
      dotGainProfile_(sources_.dotGainProfile)
{
    setObjectName(QStringLiteral("SeparationsHRRegion"));
    setFocusPolicy(Qt::StrongFocus);
    dotGainWorker_.setObjectName(QStringLiteral("Dot Gain Worker"));
    // It gets no parent, because Qt does not move an object that has one to another thread; the
    // destructor deletes it.
    dotGainer_ = new CDotGainer;
    dotGainer_->moveToThread(&dotGainWorker_);
    // The queued connection makes the rendering run on the worker's thread and keeps the requests
    // in order. The answers cross back the same way, so their slots run on the view's thread.
    connect(this, &CSeparationsHRRegion::startDotGain, dotGainer_, &CDotGainer::doDotGain, Qt::QueuedConnection);
    connect(dotGainer_, &CDotGainer::dotGainReady, this, &CSeparationsHRRegion::HandleDotGain);
    connect(dotGainer_, &CDotGainer::dotGainFailed, this, &CSeparationsHRRegion::OnDotGainFailed);
    dotGainWorker_.start();
}

CSeparationsHRRegion::~CSeparationsHRRegion()
{
    // Both converters are ended first, so that neither wait lasts longer than their end.
    if (thread_) {
        // The finished slot must not run on a view that is being torn down.
        disconnect(thread_.get(), nullptr, this, nullptr);
        thread_->Stop();
    }
    // Called directly, since a queued call would wait behind the very rendering it is to end.
    dotGainer_->Stop();
    thread_.reset();
    dotGainWorker_.quit();
    dotGainWorker_.wait();
    // Deleted only after its thread has ended, when no slot of it can still be running.
    delete dotGainer_;
    delete progress_.data();
}

void CSeparationsHRRegion::PrepareRendering()
{
    StartSeparationsThread(true);
}

ViewSize CSeparationsHRRegion::DisplaySize() const
{
    // The gray raster has its own size, which need not equal that of the planes.
    if (grayscaleShown_)
        return {dotGainSize_.width(), dotGainSize_.height()};
    return printerResolution_ ? planes_.printerSize : planes_.screenSize;
}

QStringList CSeparationsHRRegion::PlaneNames() const
{
    QStringList names;
    for (const std::string& name : planes_.names)
        names << QString::fromStdString(name);
    return names;
}

void CSeparationsHRRegion::StartSeparationsThread(bool screenMode)
{
    if (thread_)
        return;
    // Only this copy gets the resolution; the stored settings stay as the window gave them.
    SeparationRunSettings run = sources_.run;
    run.resolution = screenMode ? kSeparationScreenDpi : sources_.printerDpi;
    SeparationFetchRequest request{.screen = screenMode,
                                   .quarterTurns = sources_.region.placement.rotation % 4,
                                   .whiteUnderlay = !white_.names.isEmpty(),
                                   .byteLimit = std::min(sources_.byteLimit, HalfTheFreeMemory())};
    try {
        request.call = SeparationFetchCall(sources_.region, sources_.region.source.description.spotNames, white_, run);
    } catch (const std::exception& error) {
        // The fetch fails as a converter that cannot start would: the view keeps what it has.
        qDebug().noquote() << "Error: couldn't establish connection with pdfraster in read_separs()," << error.what();
        request.call = {};
    }
    thread_ = std::make_unique<CSeparationsThread>(std::move(request));
    // The dialog has no cancel button and neither closes nor resets itself, so it stays until the
    // finished slot removes it.
    progress_ =
        new QProgressDialog(screenMode ? tr("Analyzing separations..") : tr("Rendering high\nresolution separations.."),
                            QString(), 0, 100, this, Qt::Dialog | Qt::WindowStaysOnTopHint);
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setCancelButton(nullptr);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->show();
    // Connected before the start, so that even a fetch that fails at once is noticed.
    connect(thread_.get(), &QThread::finished, this, &CSeparationsHRRegion::OnSeparationsThreadFinished);
    thread_->start();
}

void CSeparationsHRRegion::OnSeparationsThreadFinished()
{
    if (!thread_)
        return;
    // The signal comes shortly before the thread has really ended, and it must have ended before
    // the object is destroyed.
    thread_->wait();
    SeparationFetchOutcome outcome = thread_->TakeOutcome();
    // Copied before the thread object goes. It tells which resolution and turn these planes were
    // fetched with.
    const SeparationFetchRequest request = thread_->Request();
    disconnect(thread_.get(), nullptr, this, nullptr);
    // Released before the signals below, so that a slot answering them finds no fetch running and
    // can start another.
    thread_.reset();
    if (progress_) {
        progress_->hide();
        progress_->deleteLater();
    }
    progress_ = nullptr;

    if (outcome.planes) {
        SeparationStream& fetched = *outcome.planes;
        // Both lists are copied out first, because the store call below moves the fetched data
        // away.
        const QByteArray inks = ByteArrayOf(fetched.ink_list);
        const QByteArray labs = ByteArrayOf(fetched.ink_colours);
        StoreSeparationFetch(planes_, std::move(fetched), request.screen, request.quarterTurns, request.whiteUnderlay);
        // An empty report leaves the ink values of an earlier fetch in place; the colours below
        // are treated alike.
        if (!inks.isEmpty())
            inkValues_ = ParseInks(inks);
        if (!labs.isEmpty())
            inkColours_ = ParseLabs(labs);
    } else if (outcome.tooLarge) {
        SayTooLarge();
    }
    // This part also runs after a failed fetch: the planes held before stay, the first one is
    // selected and their names are sent again, so listeners hear of every finished fetch.
    selected_ = 0;
    Recompose();
    emit planesNamesAcquired(PlaneNames());
    emit FitRequested();
}

void CSeparationsHRRegion::SayTooLarge()
{
    QMessageBox::warning(window(), window()->windowTitle(),
                         tr("The separations of %1 need more memory than is free: they are not shown.")
                             .arg(sources_.region.source.description.filePath));
}

void CSeparationsHRRegion::SeparationActivated(int inSep)
{
    // The index is not checked here; ShownRaster answers null for one outside the planes.
    selected_ = inSep;
    Recompose();
}

void CSeparationsHRRegion::ConvertToGrayscale(QString dotGainName)
{
    dotGainProfile_ = dotGainName;
    // An empty name means back to the ink planes. They are fetched anew at the present resolution,
    // while those already held are shown.
    if (dotGainName.isEmpty()) {
        grayscaleShown_ = false;
        StartSeparationsThread(!printerResolution_);
        Recompose();
        return;
    }
    const CProfileInfo profile = sources_.profiles ? sources_.profiles->FindProfileByName(dotGainName) : CProfileInfo();
    SeparationRunSettings run = sources_.run;
    run.resolution = printerResolution_ ? sources_.printerDpi : kSeparationScreenDpi;
    QStringList args;
    try {
        const ConverterCall call = DotGainCall(sources_.region, profile.path, run);
        // Filled only once the call has been built, so an exception from DotGainCall leaves the
        // list empty.
        args << QString::fromStdString(call.program.string());
        for (const std::string& argument : call.arguments)
            args << QString::fromStdString(argument);
    } catch (const std::exception& error) {
        qDebug().noquote() << "Error: couldn't establish connection with pdfraster in read_dot_gain()," << error.what();
    }
    // An empty request fails on the worker, in its turn, so that the requests settle in the order they were made.
    ++dotGainPending_;
    emit startDotGain(args);
}

void CSeparationsHRRegion::HandleDotGain(QByteArray inDotGainRaster, QSize inRasterSize)
{
    // Lowered before any signal, so that listeners already see the new count. The slot is public
    // and may be called without a request, hence the floor at zero.
    dotGainPending_ = std::max(dotGainPending_ - 1, 0);
    // A rendering that an empty name overtook is no longer wanted.
    if (dotGainProfile_.isEmpty()) {
        emit DotGainSettled(false);
        return;
    }
    // Compared before the members change, while DisplaySize still describes the old picture. A
    // raster of equal size keeps the user's zoom; another size asks for a new fit.
    const bool resized = inRasterSize != QSize(DisplaySize().width, DisplaySize().height);
    dotGain_ = inDotGainRaster;
    dotGainSize_ = inRasterSize;
    grayscaleShown_ = true;
    Recompose();
    if (resized)
        emit FitRequested();
    emit DotGainSettled(true);
}

void CSeparationsHRRegion::OnDotGainFailed()
{
    // What was shown before stays, gray or plane; only the waiting ends.
    dotGainPending_ = std::max(dotGainPending_ - 1, 0);
    emit DotGainSettled(false);
}

void CSeparationsHRRegion::UsePrinterResolution(bool doUse)
{
    printerResolution_ = doUse;
    if (grayscaleShown_) {
        // The old gray raster stays on screen until the one at the new resolution arrives.
        ConvertToGrayscale(dotGainProfile_);
    } else if (doUse) {
        StartSeparationsThread(false);
    } else {
        // The screen planes stayed: no fetch.
        Recompose();
        emit FitRequested();
    }
}

void CSeparationsHRRegion::StartRenderingWhiteUC(bool doUseWhiteUC, QStringList sepsInWhite, int whiteSel,
                                                 double theSpread, QList<int> whiteModes)
{
    // Kept for later fetches as well, so a change of resolution brings the same white. Without
    // white the names are empty, which also turns off the request's underlay flag.
    white_ = doUseWhiteUC ? SWhiteUCParams{sepsInWhite, whiteSel, theSpread, whiteModes} : SWhiteUCParams{};
    StartSeparationsThread(!printerResolution_);
}

void CSeparationsHRRegion::Recompose()
{
    // The widget takes the shown raster's size at the present zoom.
    SetZoom(Zoom());
    update();
}

const char* CSeparationsHRRegion::ShownRaster(qsizetype& bytes) const
{
    // The pointer leads into the view's own data and holds only until the next fetch or rendering
    // replaces it, so callers use it at once and do not keep it.
    bytes = 0;
    if (grayscaleShown_) {
        bytes = dotGain_.size();
        return dotGain_.constData();
    }
    // Before the first fetch has ended the index is -1 and there is nothing to show.
    if (selected_ < 0)
        return nullptr;
    const std::vector<Bytes>& list = printerResolution_ ? planes_.printer : planes_.screen;
    if (static_cast<std::size_t>(selected_) >= list.size())
        return nullptr;
    const Bytes& plane = list[static_cast<std::size_t>(selected_)];
    bytes = static_cast<qsizetype>(plane.size());
    return reinterpret_cast<const char*>(plane.data());
}

void CSeparationsHRRegion::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Past the plane, the pane's own background.
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    qsizetype bytes = 0;
    const char* raster = ShownRaster(bytes);
    const ViewSize shown = DisplaySize();
    // Zero sizes must leave here, as they are divisors below.
    if (!raster || shown.width <= 0 || shown.height <= 0 || width() <= 0 || height() <= 0)
        return;
    // Widget pixels for each raster pixel: a raster 300 wide in a widget 600 wide gives 2.
    const double sx = static_cast<double>(width()) / shown.width;
    const double sy = static_cast<double>(height()) / shown.height;
    // The raster's own rows; rows it lacks show paper.
    const int rows = static_cast<int>(std::min<qsizetype>(bytes / shown.width, shown.height));
    if (rows < shown.height)
        painter.fillRect(QRectF(0, rows * sy, width(), (shown.height - rows) * sy).intersected(event->rect()),
                         Qt::white);
    if (rows <= 0)
        return;
    // The image wraps the bytes without copying them. The row length is given because the rows are
    // packed, while QImage would otherwise expect each to start on a 4-byte boundary.
    const QImage plane(reinterpret_cast<const uchar*>(raster), shown.width, rows, shown.width,
                       QImage::Format_Grayscale8);
    // Only the exposed part is drawn, each screen pixel from its nearest plane pixel.
    const QRectF exposed = QRectF(event->rect()).intersected(QRectF(0, 0, shown.width * sx, rows * sy));
    if (exposed.isEmpty())
        return;
    // The exposed part goes back to raster pixels: at a scale of 2, x = 100 in the widget is
    // column 50.
    const QRectF source(exposed.x() / sx, exposed.y() / sy, exposed.width() / sx, exposed.height() / sy);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(exposed, plane, source);
}

} // namespace ov::app
