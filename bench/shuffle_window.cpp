// Times the page menu's Shuffle in the layout program's own window, offscreen, started as the program starts it on the
// data root of its environment, whose printer "Roll" takes a 44 x 120 inch page, with the pictures named on the
// command line opened through the opening thread and the converters, crop marks and labels on, the view at 1600 x 1000
// fitted to the roll's width at the start; a shuffle that adds pages fits the whole layout into the view, as the
// program does unless its preferences lock the zoom, and the frames after it show every picture. Each algorithm in the
// dialog's order (3 Cut, 5 Tight, 4 Easy Cut) is chosen in the dialog and OK pressed, then the step is undone and
// redone by the Edit menu's actions. Prints lines of "NAME VALUE", for each algorithm CODE and each STEP of shuffle,
// undo and redo, times in milliseconds:
//   STEP_CODE           from OK (or the action) until the undo step is pushed (undone, redone) and the view repainted
//   STEP_CODE_previews  from OK (or the action) until every picture shows its turned preview and the view repainted
//   STEP_CODE_stall     the longest the GUI thread went without handling its events from the step's repaint until
//                       the previews were painted
//   turned_CODE         the pictures that the shuffle left turned
//   pages_CODE          the pages the layout then has
// and "pictures N" and "megabytes N", the pictures laid out and the program's resident memory at the end, with
// "pixels_megabytes N", the pictures' own pixels, and "previews_megabytes N", their previews' pages in memory. Ends
// with 1, and says why on the error stream, when the window does not start or a step does not happen.
//
// For a profiler: SHUFFLE_WINDOW_PAUSE=N waits N seconds before the first shuffle and tells on the error stream when
// each step ran and each stall over 30 ms ("gap START MS"); SHUFFLE_WINDOW_TRACE tells each event that the GUI thread
// handled for over 0.2 ms ("event START MS TYPE CLASS"). Times are seconds on the monotonic clock.
#include "canvas/ui/canvas_page_actions.h"
#include "canvas/ui/canvas_painting.h"
#include "canvas/ui/canvas_shuffle.h"
#include "canvas/ui/regions_scene.h"
#include "canvas/ui/regions_view.h"
#include "earlier_run.h"
#include "layout/model/region/cv10_region.h"
#include "layout/ui/picture_pages.h"
#include "layout/ui/region_painting.h"
#include "printing/records/printer_table.h"
#include "shell/model/layout_stores.h"
#include "shell/records/global_settings.h"
#include "shell/records/screen_info.h"
#include "shell/ui/layout_program.h"
#include "shell/ui/main_window.h"
#include "shell/ui/panel/roll_of_settings.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <QUndoStack>
#include <QUndoView>

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace ov::app {
namespace {

constexpr double kPageWidth = 44;
constexpr double kPageHeight = 120;
constexpr int kOpenMs = 600000;
constexpr int kStepMs = 60000;
constexpr int kViewWidth = 1600;
constexpr int kViewHeight = 1000;

/// Handles events until `condition` holds, asked at most every 2 ms. The thread sleeps while no event comes, as the
/// program's does: a loop that only polled would keep one of the cores that the workers turn the pictures on.
bool WaitFor(const std::function<bool()>& condition, int milliseconds)
{
    QElapsedTimer waited;
    waited.start();
    QTimer wake;
    wake.start(2);
    while (!condition()) {
        if (waited.elapsed() > milliseconds)
            return false;
        const qint64 asked = waited.nsecsElapsed();
        do
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        while (waited.nsecsElapsed() - asked < 2'000'000);
    }
    return true;
}

int Fail(const std::string& why)
{
    fmt::print(stderr, "{}\n", why);
    return 1;
}

double Ms(const QElapsedTimer& clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

/// The moment `elapsed` nanoseconds after `clock` started, in seconds on the monotonic clock.
double MonotonicSeconds(const QElapsedTimer& clock, qint64 elapsed)
{
    return static_cast<double>(clock.msecsSinceReference()) / 1e3 + static_cast<double>(elapsed) / 1e9;
}

/// Stalls and events longer than these are told on the error stream when asked for.
constexpr qint64 kToldStallNs = 30'000'000;
constexpr qint64 kToldEventNs = 200'000;

/// With SHUFFLE_WINDOW_TRACE set, tells each event that the GUI thread handled for longer than `kToldEventNs`, and
/// the text of every message box shown: what a stall was spent on. Tells a watcher when each frame of its widget ends.
class TracingApplication : public QApplication {
public:
    using QApplication::QApplication;

    struct FrameWatch {
        const QWidget* widget = nullptr;
        std::function<void()> ended;
    };
    void WatchFrames(FrameWatch watch) { frames_ = std::move(watch); }

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        if (frames_.widget && receiver == frames_.widget && event->type() == QEvent::Paint) {
            const bool handled = Traced(receiver, event);
            frames_.ended();
            return handled;
        }
        return Traced(receiver, event);
    }

private:
    bool Traced(QObject* receiver, QEvent* event)
    {
        static const bool on = qEnvironmentVariableIsSet("SHUFFLE_WINDOW_TRACE");
        if (!on)
            return QApplication::notify(receiver, event);
        static const QElapsedTimer clock = [] {
            QElapsedTimer started;
            started.start();
            return started;
        }();
        const int type = event->type();
        // Taken first: the event may delete its receiver.
        const char* name = receiver->metaObject()->className();
        if (auto* box = qobject_cast<QMessageBox*>(receiver); box && type == QEvent::Show)
            fmt::print(stderr, "message {}\n", box->text().toStdString());
        const qint64 begun = clock.nsecsElapsed();
        const bool handled = QApplication::notify(receiver, event);
        if (const qint64 took = clock.nsecsElapsed() - begun; took > kToldEventNs)
            fmt::print(stderr, "event {:.4f} {:.2f} {} {}\n", MonotonicSeconds(clock, begun),
                       static_cast<double>(took) / 1e6, type, name);
        return handled;
    }

    FrameWatch frames_;
};

/// The longest gap between two ticks a millisecond apart: how long the GUI thread handled nothing else.
class StallWatch {
public:
    StallWatch()
    {
        tick_.setTimerType(Qt::PreciseTimer);
        tick_.callOnTimeout([this] {
            const qint64 now = clock_.nsecsElapsed();
            longest_ = std::max(longest_, static_cast<double>(now - last_) / 1e6);
            static const bool told = qEnvironmentVariableIsSet("SHUFFLE_WINDOW_PAUSE");
            if (told && now - last_ > kToldStallNs)
                fmt::print(stderr, "gap {:.4f} {:.1f}\n", MonotonicSeconds(clock_, last_),
                           static_cast<double>(now - last_) / 1e6);
            last_ = now;
            ++ticks_;
        });
        clock_.start();
        tick_.start(1);
    }
    double Longest() const { return longest_; }
    /// How many times the thread came to its timers.
    std::uint64_t Ticks() const { return ticks_; }

private:
    QTimer tick_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    double longest_ = 0;
    std::uint64_t ticks_ = 0;
};

/// Whether every picture has its preview made, turned as it stands.
bool PreviewsIn(Cv10RegionsScene& scene)
{
    return std::all_of(scene.Regions().begin(), scene.Regions().end(), [](Cv10Region* region) {
        return !region->Tasks().IsRunning(RegionTasks::Slot::Preparation) && !region->Pictures().preview.isNull();
    });
}

long ResidentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong() / 1024;
    return -1;
}

/// The megabytes of the pictures' own pixels, and of their previews' pages in memory.
std::pair<qint64, qint64> PictureMegabytes(Cv10RegionsScene& scene)
{
    qint64 own = 0;
    for (const Cv10Region* region : scene.Regions())
        own += region->State().source.description.previewPixels.size();
    return {own >> 20, scene.Painting().CanvasPainter().Levels().Pages().ResidentBytes() >> 20};
}

/// Sizes the window so that its view shows `shown` pixels, fitted to the roll's width at its top. The start sizes the
/// window by the screen, whose offscreen one is small; the docks take their share of what the window gains, and the
/// view's scroll bars come and go with the scale, so the window grows by what the view gained of the last growth
/// until the size holds.
bool ShowViewAt(Cv10Window& window, QSize shown)
{
    Cv10RegionsView& view = window.View();
    QSizeF share(1, 1);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QSize before = view.viewport()->size();
        const QSize short_by = shown - before;
        const QSize grown(static_cast<int>(std::lround(short_by.width() / share.width())),
                          static_cast<int>(std::lround(short_by.height() / share.height())));
        window.resize(window.size() + grown);
        WaitFor([] { return false; }, 200);
        const QSize gained = view.viewport()->size() - before;
        if (grown.width() != 0 && gained.width() * grown.width() > 0)
            share.setWidth(static_cast<double>(gained.width()) / grown.width());
        if (grown.height() != 0 && gained.height() * grown.height() > 0)
            share.setHeight(static_cast<double>(gained.height()) / grown.height());
        view.resetTransform();
        view.ScaleBy(view.viewport()->width() / (kPageWidth * 1000 + 200));
        view.centerOn(kPageWidth * 500, 0);
        WaitFor([] { return false; }, 200);
        if (view.viewport()->size() == shown)
            return true;
    }
    return false;
}

struct Step {
    double done = 0;
    double previews = 0;
    double stall = 0;
};

class Bench {
public:
    Bench(TracingApplication& application, Cv10Window& window, QUndoStack& undo)
        : application_(application), window_(window), scene_(window.Scene()), undo_(undo)
    {
    }

    /// Runs `start` with a clock that `start` starts itself, as close to the user's press as it can; then checks that
    /// the step is `done` and waits for the previews.
    std::optional<Step> Measure(const std::function<void(QElapsedTimer&)>& start, const std::function<bool()>& done)
    {
        QElapsedTimer clock;
        start(clock);
        if (!clock.isValid() || !done())
            return std::nullopt;
        window_.View().viewport()->repaint();
        Step step;
        step.done = Ms(clock);
        {
            StallWatch stalls;
            // Repainted once the thread has come to its timers since the view's last frame, as the view spaces its
            // own: straight after one, the two would stall the thread as the program itself never does.
            std::uint64_t ticks_at_frame = 0;
            application_.WatchFrames(
                {.widget = window_.View().viewport(), .ended = [&] { ticks_at_frame = stalls.Ticks(); }});
            bool shown = WaitFor([this] { return PreviewsIn(scene_); }, kStepMs);
            if (shown) {
                bool repainted = false;
                QTimer spaced;
                spaced.setSingleShot(true);
                spaced.callOnTimeout([&] {
                    if (stalls.Ticks() == ticks_at_frame) {
                        spaced.start(0);
                        return;
                    }
                    window_.View().viewport()->repaint();
                    step.previews = Ms(clock);
                    repainted = true;
                });
                spaced.start(0);
                shown = WaitFor([&] { return repainted; }, kStepMs);
            }
            // The paints that the last previews asked for, in the event loop's own time.
            if (shown)
                WaitFor([] { return false; }, 100);
            application_.WatchFrames({});
            if (!shown)
                return std::nullopt;
            step.stall = stalls.Longest();
        }
        if (qEnvironmentVariableIsSet("SHUFFLE_WINDOW_PAUSE")) {
            // On the monotonic clock, which a profiler's samples can be recorded by.
            const double begun = static_cast<double>(clock.msecsSinceReference()) / 1e3;
            fmt::print(stderr, "step from {:.3f} to {:.3f}, previews to {:.3f}\n", begun, begun + step.done / 1e3,
                       begun + step.previews / 1e3);
        }
        return step;
    }

    std::optional<Step> Shuffle(const QString& choice)
    {
        auto* shuffle = scene_.findChild<CanvasShuffle*>();
        Cv10Page* page = scene_.PageItem(0);
        if (!shuffle || !page)
            return std::nullopt;
        // The history holds the last step alone: a push clears it first.
        bool pushed = false;
        const QMetaObject::Connection push =
            QObject::connect(&undo_, &QUndoStack::indexChanged, [&](int index) { pushed = pushed || index == 1; });
        std::optional<Step> step = Measure(
            [&](QElapsedTimer& clock) {
                const QMetaObject::Connection opened =
                    QObject::connect(shuffle, &CanvasShuffle::DialogOpened, [&](QWidget* dialog) {
                        // Once the dialog runs its own loop, the choice and OK, as the user gives them.
                        QTimer::singleShot(0, dialog, [&, dialog] {
                            for (QRadioButton* radio : dialog->findChildren<QRadioButton*>())
                                if (radio->text().remove(u'&') == choice)
                                    radio->click();
                            auto* buttons = dialog->findChild<QDialogButtonBox*>();
                            QAbstractButton* ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
                            if (!ok) {
                                dialog->close();
                                return;
                            }
                            clock.start();
                            ok->click();
                        });
                    });
                scene_.PageActions().Shuffle(*page);
                QObject::disconnect(opened);
                QObject::disconnect(push);
            },
            [&] { return pushed && undo_.index() == 1 && undo_.command(0)->text() == QLatin1String("Shuffle"); });
        return step;
    }

    std::optional<Step> Trigger(const QString& action_name, int index)
    {
        QAction* action = window_.Action(action_name);
        if (!action || !action->isEnabled())
            return std::nullopt;
        return Measure(
            [action](QElapsedTimer& clock) {
                clock.start();
                action->trigger();
            },
            [this, index] { return undo_.index() == index; });
    }

private:
    TracingApplication& application_;
    Cv10Window& window_;
    Cv10RegionsScene& scene_;
    QUndoStack& undo_;
};

void Print(const char* step, int code, const Step& figures)
{
    fmt::print("{0}_{1} {2:.1f}\n{0}_{1}_previews {3:.1f}\n{0}_{1}_stall {4:.1f}\n", step, code, figures.done,
               figures.previews, figures.stall);
}

int Run(TracingApplication& application, const QStringList& pictures)
{
    // What the user chose in an earlier run: the roll at 44 x 120 inches, crop marks and labels on.
    SaveEarlierRollRun(kPageWidth, kPageHeight, [](SAppPreferences& prefs) {
        prefs.PrintAnnotation = true;
        prefs.PrintAnnotationName = true;
    });

    RegisterShellTypes();
    CScreenInfo screens;
    CGlobalSettings settings;
    PrinterTable printers;
    LayoutStores stores;
    ProgramContext context{.settings = settings, .screens = screens, .layout_stores = &stores};
    Cv10Window window(context, printers, Cv10Window::Options{.splash = false});
    if (!window.StartUp(QStringList{QStringLiteral("Orvalestra")} + pictures))
        return Fail("the window did not start");
    CRollOfSettings& panel = window.Panel();
    if (!WaitFor([&] { return panel.isEnabled(); }, kOpenMs))
        return Fail("the panel did not restore its settings");
    Cv10RegionsScene& scene = window.Scene();
    const LayoutPageSize page = scene.PageLayout().PageSize();
    if (std::abs(page.page.width - kPageWidth) > 0.01 || std::abs(page.page.length - kPageHeight) > 0.01)
        return Fail(fmt::format("the page is {} x {} inches, not 44 x 120", page.page.width, page.page.length));
    const auto opened = [&] { return scene.Regions().size() == pictures.size() && PreviewsIn(scene); };
    if (!WaitFor(opened, kOpenMs))
        return Fail(fmt::format("{} of {} pictures were opened", scene.Regions().size(), pictures.size()));
    auto* undo_view = window.UndoDock().findChild<QUndoView*>();
    if (!undo_view || !undo_view->stack())
        return Fail("the undo history was not found");
    QUndoStack& undo = *undo_view->stack();

    Cv10RegionsView& view = window.View();
    if (!ShowViewAt(window, QSize(kViewWidth, kViewHeight)))
        return Fail(fmt::format("the view shows {} x {} pixels, not {} x {}", view.viewport()->width(),
                                view.viewport()->height(), kViewWidth, kViewHeight));

    // For a profiler to attach: SHUFFLE_WINDOW_PAUSE seconds between the pictures' opening and the first shuffle.
    if (const int pause = qEnvironmentVariableIntValue("SHUFFLE_WINDOW_PAUSE"); pause > 0) {
        fmt::print(stderr, "opened, pausing {} s, process {}\n", pause, QCoreApplication::applicationPid());
        WaitFor([] { return false; }, pause * 1000);
    }

    Bench bench(application, window, undo);
    for (const auto& [code, choice] : {std::pair{3, QStringLiteral("Cut")}, std::pair{5, QStringLiteral("Tight")},
                                       std::pair{4, QStringLiteral("Easy Cut")}}) {
        const std::optional<Step> shuffled = bench.Shuffle(choice);
        if (!shuffled)
            return Fail(fmt::format("{} did not shuffle", choice.toStdString()));
        int turned = 0;
        for (const Cv10Region* region : scene.Regions())
            turned += region->State().placement.rotation != 0 ? 1 : 0;
        const int pages = scene.PageLayout().PageCount();
        const std::optional<Step> undone = bench.Trigger(QStringLiteral("actionUndo"), 0);
        if (!undone)
            return Fail(fmt::format("{} was not undone", choice.toStdString()));
        const std::optional<Step> redone = bench.Trigger(QStringLiteral("actionRedo"), 1);
        if (!redone)
            return Fail(fmt::format("{} was not redone", choice.toStdString()));
        Print("shuffle", code, *shuffled);
        Print("undo", code, *undone);
        Print("redo", code, *redone);
        fmt::print("turned_{0} {1}\npages_{0} {2}\n", code, turned, pages);
    }
    const auto [pixels, previews] = PictureMegabytes(scene);
    fmt::print("pictures {}\nmegabytes {}\npixels_megabytes {}\npreviews_megabytes {}\n", scene.Regions().size(),
               ResidentMegabytes(), pixels, previews);
    return 0;
}

} // namespace
} // namespace ov::app

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    ov::app::TracingApplication app(argc, argv);
    return ov::app::Run(app, QApplication::arguments().mid(1));
}
