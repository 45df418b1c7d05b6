// The contouring of one picture while its window is open, apart from the widgets: the working and post-processed
// contours, the parameters, what the user drew, and the detection passes, restarted once changes stop for 300 ms and
// run on the pool in a task slot of their own. A change while a pass runs stops that pass and kills its tracer.
#pragma once

#include "contours/core/contour_pass.h"
#include "contours/core/contouring_rules.h"
#include "layout/model/region/region_tasks.h"

#include <QImage>
#include <QObject>
#include <QTimer>

#include <functional>

class QThreadPool;

namespace ov::app {

class ContouringSession : public QObject {
    Q_OBJECT

public:
    /// The clock that the debounce reads; the steady clock unless a test sets its own.
    using Clock = std::function<ContouringDebounce::Clock::time_point()>;

    ContouringSession(QThreadPool& pool, ContourPicture picture, TracerCall tracer = {}, QObject* parent = nullptr);
    ~ContouringSession() override;

    /// Opens on a layout region's contours and parameters; no pass runs until a parameter changes.
    void Load(const CContourSet& stored, const SContouringParams& params);
    /// The panel's parameters: all but the bitmap's size and the content margin. A pass follows once changes stop.
    void RestartContouring(const SContouringParams& panel);
    /// Starts at once a pass that waits for changes to stop. True while one is running, after which `StopBars` comes.
    bool RunPendingNow();
    bool Busy() const;

    ContouringSets& Sets() { return sets_; }
    const ContouringSets& Sets() const { return sets_; }
    const SContouringParams& Params() const { return params_; }
    /// What a closed window hands back to the layout region.
    CContourSet Kept() const { return ContoursToKeep(sets_, params_); }

    /// Transparent where nothing was drawn, of the bitmap's size; null before the size is known. It is made when it is
    /// first asked for, so that a picture nobody draws on costs no picture's worth of transparent pixels.
    QImage& Overlay();
    /// The size of the bitmap that the running or next pass traces, which the overlay has; ahead of `Params()` while
    /// a pass at a new resolution runs, or after it failed.
    QSize OverlaySize() const { return overlay_size_; }
    /// Painting on the overlay says so here, and the next pass traces it as ink.
    void OverlayDrawn() { overlay_drawn_ = true; }
    /// Whether anything was drawn since the overlay was last made.
    bool IsOverlayDrawn() const { return overlay_drawn_; }
    /// Reads `clock` for the debounce from now on.
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    /// Forgets what was drawn.
    void ClearOverlay();

signals:
    void StartBars();
    void StopBars();
    /// A pass gave new contours.
    void ContoursChanged();
    /// The tracer could not trace, or could not smooth the offset outlines: said once until a pass works again. The
    /// contours stay as they were, or stand unsmoothed.
    void TracerFailed(const QString& message);
    /// A pass worked after a failure was told.
    void TracerWorks();

private:
    void ResizeOverlay(std::int32_t width, std::int32_t height);
    /// The timer woke: a pass starts if the debounce says it is due, else the timer waits for the rest.
    void Wake();
    /// Sets the timer to wake when the debounce is due.
    void ArmTimer();
    void StartPass();
    void Apply(ContourPassResult pass);
    /// Tells a pass's failure, unless it was told since the last pass that worked; empty for a pass that worked.
    void Tell(const std::string& failure);

    ContourPicture picture_;
    TracerCall tracer_;
    ContouringSets sets_;
    SContouringParams params_;
    std::shared_ptr<const TraceBitmapCache> cache_;
    QImage overlay_;
    QSize overlay_size_;
    bool overlay_drawn_ = false;
    std::int32_t overlay_dpi_ = 0;
    /// The failure told, until a pass works.
    QString told_failure_;
    Clock clock_ = [] { return ContouringDebounce::Clock::now(); };
    ContouringDebounce debounce_;
    /// Only wakes the session; the debounce decides.
    QTimer timer_;
    RegionTasks tasks_;
};

} // namespace ov::app
