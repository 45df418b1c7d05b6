// The two workers of the separations view: one fetch of a page's planes on a thread of its own, and the dot gainer,
// which renders the page in gray through a gray printer profile on the view's worker thread. Both run the converter
// and end it when asked to stop, so that the window closes at once even while a page is still being rendered.
#pragma once

#include "corrections/core/separation_fetch.h"

#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QThread>

#include <mutex>

namespace ov::app {

/// What one fetch asks for, and how its planes are stored when it has ended.
struct SeparationFetchRequest {
    ConverterCall call;
    /// At 90 pixels an inch; else at the printer's resolution.
    bool screen = true;
    int quarterTurns = 0;
    bool whiteUnderlay = false;
    /// The planes may take at most this many bytes together.
    std::uint64_t byteLimit = UINT64_MAX;
};

class CSeparationsThread : public QThread {
    Q_OBJECT

public:
    CSeparationsThread(SeparationFetchRequest request, QObject* parent = nullptr);
    /// Stops the fetch and waits for it.
    ~CSeparationsThread() override;

    const SeparationFetchRequest& Request() const { return request_; }
    /// Ends the converter; the run then ends without planes.
    void Stop();
    /// Once the thread has ended.
    SeparationFetchOutcome TakeOutcome();

protected:
    void run() override;

private:
    const SeparationFetchRequest request_;
    Interrupter stop_;
    /// The end is told through the toolkit's own locks, which the thread checker does not see.
    std::mutex mutex_;
    SeparationFetchOutcome outcome_;
};

/// The page in gray, one byte a pixel, rows top first; nothing when the run failed or was stopped.
struct DotGainRaster {
    QByteArray pixels;
    QSize size;
};
/// Runs `call` and reads its single gray channel; a 16-bit sample gives its high byte.
std::optional<DotGainRaster> RenderDotGain(const ConverterCall& call, std::string& failure, Wait wait = {});

class CDotGainer : public QObject {
    Q_OBJECT

public:
    CDotGainer() = default;

    /// From any thread: ends the render that runs and every one asked for after it.
    void Stop() { stop_.raise(); }

public slots:
    /// The program, then its arguments. Answers with dotGainReady, or with dotGainFailed.
    void doDotGain(const QStringList& inArgs);

signals:
    void dotGainReady(const QByteArray& dotGainRaster, const QSize& rasterSize);
    /// The render failed or was stopped.
    void dotGainFailed();

private:
    Interrupter stop_;
};

} // namespace ov::app
