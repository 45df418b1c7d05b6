/*
 * Runs the converter away from the window's thread, once for the planes of a page and on request
 * for its gray rendering. CSeparationsThread does a single fetch and leaves the outcome behind a
 * mutex for its owner to take; CDotGainer answers each request by signal. Both pass their own
 * Interrupter down to the converter run, which is how Stop() reaches a run under way.
 */
#include "corrections/model/separations/separations_thread.h"

#include <QDebug>

namespace ov::app {

CSeparationsThread::CSeparationsThread(SeparationFetchRequest request, QObject* parent)
    : QThread(parent), request_(std::move(request))
{
    setObjectName(QStringLiteral("CSeparationsThread"));
}

CSeparationsThread::~CSeparationsThread()
{
    // The order matters: without the stop, wait() would last as long as the fetch, and a QThread
    // must not be destroyed while it runs.
    Stop();
    wait();
    // The run's last step is under the lock: taken here, its writes are seen as done before the members go.
    const std::lock_guard lock(mutex_);
}

void CSeparationsThread::Stop()
{
    stop_.raise();
}

SeparationFetchOutcome CSeparationsThread::TakeOutcome()
{
    const std::lock_guard lock(mutex_);
    // Moves the outcome out, so it can be taken once.
    return std::move(outcome_);
}

void CSeparationsThread::run()
{
    // Fetched without the lock, which is held just for the handover below; a failed outcome is
    // handed over too.
    SeparationFetchOutcome outcome = FetchSeparations(
        request_.call, {.named = true, .names = true, .byte_limit = request_.byteLimit}, Wait{.interrupter = &stop_});
    if (!outcome.failure.empty())
        qDebug().noquote() << QString::fromStdString(outcome.failure);
    const std::lock_guard lock(mutex_);
    outcome_ = std::move(outcome);
}

std::optional<DotGainRaster> RenderDotGain(const ConverterCall& call, std::string& failure, Wait wait)
{
    // Each line replaces the one before, so `failure` ends up with the last line logged.
    const DebugLog log = [&](const std::string& line) { failure = line; };
    std::optional<ConverterPicture> picture;
    try {
        picture = ReadTurnedPicture(call, 0, log, wait);
    } catch (const std::system_error& error) {
        // A stop breaks the read off; the converter has been ended then.
        failure = error.what();
        return std::nullopt;
    }
    // A stop may also come without an exception, so the flag is looked at again before the picture
    // is used.
    if (!picture || (wait.interrupter && wait.interrupter->raised()))
        return std::nullopt;
    if (picture->channels != 1 || picture->has_alpha) {
        failure = "Error: the dot gain profile turns the page into " + std::to_string(picture->channels) +
                  " channels, not gray.";
        return std::nullopt;
    }
    const std::size_t count = static_cast<std::size_t>(picture->columns) * picture->rows;
    const int bytes = picture->bytes_per_sample;
    // The loop below reads up to byte count * bytes - 1, so a shorter buffer has to be turned away
    // first.
    if (picture->pixels.size() < count * bytes) {
        failure = "Can't read plane in read_separ.";
        return std::nullopt;
    }
    DotGainRaster raster{QByteArray(static_cast<qsizetype>(count), '\0'), QSize(picture->columns, picture->rows)};
    char* out = raster.pixels.data();
    // 16-bit samples are little-endian: the high byte is the second.
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<char>(picture->pixels[i * bytes + bytes - 1]);
    return raster;
}

void CDotGainer::doDotGain(const QStringList& inArgs)
{
    // A request that was still queued when Stop() was called ends here, before a converter is
    // started.
    if (inArgs.isEmpty() || stop_.raised()) {
        emit dotGainFailed();
        return;
    }
    ConverterCall call{inArgs.front().toStdString(), {}};
    for (qsizetype i = 1; i < inArgs.size(); ++i)
        call.arguments.push_back(inArgs[i].toStdString());
    std::string failure;
    const std::optional<DotGainRaster> raster = RenderDotGain(call, failure, Wait{.interrupter = &stop_});
    if (!raster) {
        if (!failure.empty())
            qDebug().noquote() << QString::fromStdString(failure);
        emit dotGainFailed();
        return;
    }
    emit dotGainReady(raster->pixels, raster->size);
}

} // namespace ov::app
