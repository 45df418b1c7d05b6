#include "contours/model/contouring_session.h"

#include <QDebug>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <exception>

namespace ov::app {

ContouringSession::ContouringSession(QThreadPool& pool, ContourPicture picture, TracerCall tracer, QObject* parent)
    : QObject(parent), picture_(std::move(picture)), tracer_(std::move(tracer)), tasks_(pool)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &ContouringSession::Wake);
    connect(&tasks_, &RegionTasks::Finished, this, [this] { emit StopBars(); });
}

ContouringSession::~ContouringSession()
{
    timer_.stop();
    tasks_.Stop();
}

void ContouringSession::Load(const CContourSet& stored, const SContouringParams& params)
{
    params_ = params;
    const TraceSize size = TraceBitmapSize(picture_, params.Dpi);
    params_.ContourWidth = size.width;
    params_.ContourHeight = size.height;
    AdoptTracedResolution(params_, picture_.natural_width_in, picture_.natural_height_in);
    sets_ = LoadContouringSets(stored, params_, size.width, size.height);
    ResizeOverlay(size.width, size.height);
}

void ContouringSession::RestartContouring(const SContouringParams& panel)
{
    debounce_.Changed(clock_());
    params_.CopyParameters(panel);
    ArmTimer();
}

void ContouringSession::ArmTimer()
{
    const std::optional<ContouringDebounce::Clock::time_point> due = debounce_.Due();
    if (!due)
        return;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*due - clock_());
    timer_.start(std::max(wait, std::chrono::milliseconds{0}));
}

void ContouringSession::Wake()
{
    if (debounce_.Take(clock_()))
        StartPass();
    else
        ArmTimer();
}

bool ContouringSession::RunPendingNow()
{
    timer_.stop();
    if (debounce_.TakeNow())
        StartPass();
    return tasks_.IsRunning(RegionTasks::Slot::Contour);
}

bool ContouringSession::Busy() const
{
    return debounce_.Pending() || tasks_.IsRunning(RegionTasks::Slot::Contour);
}

void ContouringSession::ClearOverlay()
{
    // Made again, transparent, at the size it has, when it is next asked for.
    overlay_ = QImage();
    overlay_drawn_ = false;
}

void ContouringSession::ResizeOverlay(std::int32_t width, std::int32_t height)
{
    overlay_drawn_ = false;
    overlay_ = QImage();
    overlay_size_ = QSize();
    if (width < 1 || height < 1)
        return;
    overlay_size_ = QSize(width, height);
    overlay_dpi_ = static_cast<std::int32_t>(std::trunc(params_.Dpi));
}

QImage& ContouringSession::Overlay()
{
    if (overlay_.isNull() && !overlay_size_.isEmpty()) {
        overlay_ = QImage(overlay_size_, QImage::Format_ARGB32);
        overlay_.fill(Qt::transparent);
    }
    return overlay_;
}

void ContouringSession::StartPass()
{
    // The running pass goes first, its tracer with it.
    tasks_.Abandon(RegionTasks::Slot::Contour);
    if (static_cast<std::int32_t>(std::trunc(params_.Dpi)) != overlay_dpi_) {
        // A new resolution makes a new bitmap, on which nothing was drawn.
        const TraceSize size = TraceBitmapSize(picture_, params_.Dpi);
        ResizeOverlay(size.width, size.height);
    }
    ContourPassRequest request{
        .picture = picture_, .cache = cache_, .params = params_, .working = sets_.working, .tracer = tracer_};
    if (cache_ && cache_->dpi != static_cast<std::int32_t>(std::trunc(params_.Dpi))) {
        // A bitmap of another resolution is of no more use, and freeing tens of megabytes stalls the window for
        // longer than a frame: the pass lets it go, on its own thread.
        cache_.reset();
    }
    if (overlay_drawn_ && !overlay_.isNull()) {
        std::vector<std::uint32_t> words(static_cast<std::size_t>(overlay_.width()) * overlay_.height());
        for (int y = 0; y < overlay_.height(); ++y)
            std::memcpy(words.data() + static_cast<std::size_t>(y) * overlay_.width(), overlay_.constScanLine(y),
                        static_cast<std::size_t>(overlay_.width()) * 4);
        request.overlay = std::move(words);
    }
    tasks_.RestartStoppable(
        RegionTasks::Slot::Contour, {}, [this, request = std::move(request)](const Interrupter& stop) mutable {
            request.tracer.cancel = &stop;
            if (!request.tracer.debug_log)
                request.tracer.debug_log = [](const std::string& line) {
                    qDebug().noquote() << QString::fromStdString(line);
                };
            ContourPassResult pass;
            try {
                pass = DetectContours(std::move(request));
            } catch (const std::exception& error) {
                // The picture's work file failed: the pass ends as a tracer that could not run does, with the sets
                // as they were.
                pass = {.finished = true,
                        .tracing = {.outcome = TracerOutcome::Failed,
                                    .message = std::string("the picture's pixels could not be read: ") + error.what()}};
            }
            return RegionTasks::Completion([this, pass = std::move(pass)]() mutable { Apply(std::move(pass)); });
        });
    emit StartBars();
}

void ContouringSession::Apply(ContourPassResult pass)
{
    if (!pass.finished)
        return;
    if (pass.tracing.outcome != TracerOutcome::Traced) {
        // What was shown stays.
        Tell(pass.tracing.message.empty() ? "the tracer gave nothing" : pass.tracing.message);
        return;
    }
    cache_ = std::move(pass.cache);
    sets_.working = std::move(pass.working);
    sets_.result = std::move(pass.result);
    AdoptPassParameters(params_, pass.params);
    emit ContoursChanged();
    Tell(pass.smoothing_failure);
}

void ContouringSession::Tell(const std::string& failure)
{
    // Once, not at every change; a pass that works forgets it, so that a tracer that fails again is told again.
    const QString message = QString::fromStdString(failure);
    if (message == told_failure_)
        return;
    told_failure_ = message;
    if (message.isEmpty())
        emit TracerWorks();
    else
        emit TracerFailed(message);
}

} // namespace ov::app
