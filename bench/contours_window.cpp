// Times the contouring of a picture in the layout program's own window, offscreen, started as the program starts it
// on the data root of its environment with the picture that the first argument names: its region's "Contouring"
// entry opens the corrections window, and the panel's Detail is set to Extreme and its Threshold to 50 %. Then, each
// from the moment its pass starts (the changes having stopped for 300 ms) until the pane has painted its contours,
// in milliseconds:
//   threshold_median / threshold_worst   a Threshold change, over 5
//   offset_median / offset_worst         the same with an offset of 1/8 inch and a notch of 0.03 inch, over 5
//   detail_median / detail_worst         Detail from Normal to Extreme, over 3
//   stall_worst                          the longest the GUI thread went without handling its events meanwhile
//   contours                             the outlines shown at Extreme
// Ends with 1, and says why on the error stream, when the window does not start or a step does not happen. With
// CONTOURS_WINDOW_TRACE set, each stall over 16 ms (or over the milliseconds that it gives) goes to the error stream
// with the step and its phase, how long the GUI thread ran and waited for a processor in it, and its longest event.
#include "canvas/ui/regions_scene.h"
#include "contours/ui/contouring_controls.h"
#include "contours/ui/contouring_window_mode.h"
#include "corrections/ui/corrections_window.h"
#include "layout/model/region/cv10_region.h"
#include "printing/records/printer_table.h"
#include "samples.h"
#include "shell/model/layout_stores.h"
#include "shell/records/global_settings.h"
#include "shell/records/screen_info.h"
#include "shell/ui/layout_program.h"
#include "shell/ui/main_window.h"
#include "shell/ui/panel/roll_of_settings.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ov::app {
namespace {

/// Once told to, times each event that the loop hands out (not those that a handler sends on), and keeps the longest
/// since it was last asked.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;

    void TimeEvents() { timing_ = true; }

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!timing_ || depth_ > 0) {
            ++depth_;
            const bool handled = QApplication::notify(receiver, event);
            --depth_;
            return handled;
        }
        const char* name = receiver->metaObject()->className();
        const QObject* owner = receiver->parent();
        const char* owner_name = owner ? owner->metaObject()->className() : "";
        const int type = event->type();
        QElapsedTimer took;
        took.start();
        ++depth_;
        const bool handled = QApplication::notify(receiver, event);
        --depth_;
        const qint64 spent = took.nsecsElapsed();
        inside_ += spent;
        if (spent > longest_) {
            longest_ = spent;
            longest_name_ = name;
            longest_owner_ = owner_name;
            longest_type_ = type;
        }
        return handled;
    }

    /// The longest event since the last call, and the time spent in events altogether.
    std::string TakeLongest()
    {
        std::string said = fmt::format("longest event {:.1f} ms ({} of {} type {}), {:.1f} ms in events",
                                       static_cast<double>(longest_) / 1e6, longest_name_, longest_owner_,
                                       longest_type_, static_cast<double>(inside_) / 1e6);
        longest_ = inside_ = 0;
        return said;
    }

private:
    bool timing_ = false;
    int depth_ = 0;
    qint64 longest_ = 0;
    qint64 inside_ = 0;
    const char* longest_name_ = "";
    const char* longest_owner_ = "";
    int longest_type_ = 0;
};

/// Handles events as the program's own loop does, sleeping between them, so that waiting takes no processor from the
/// passes: a timer looks at the condition every few milliseconds.
bool WaitFor(const std::function<bool()>& condition, int milliseconds)
{
    QElapsedTimer waited;
    waited.start();
    QTimer look;
    look.start(5);
    while (!condition()) {
        if (waited.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

int Fail(const char* why)
{
    fmt::print(stderr, "{}\n", why);
    return 1;
}

/// The GUI thread's time on a processor and waiting for one, in nanoseconds, as the kernel counts them.
std::pair<std::int64_t, std::int64_t> ThreadTimes()
{
    std::FILE* file = std::fopen("/proc/thread-self/schedstat", "r");
    long long running = 0, waiting = 0;
    if (file) {
        if (std::fscanf(file, "%lld %lld", &running, &waiting) != 2)
            running = waiting = 0;
        std::fclose(file);
    }
    return {running, waiting};
}

int Run(const QString& picture)
{
    RegisterShellTypes();
    CScreenInfo screens;
    CGlobalSettings settings;
    PrinterTable printers;
    LayoutStores stores;
    ProgramContext context{.settings = settings, .screens = screens, .layout_stores = &stores};
    Cv10Window window(context, printers, Cv10Window::Options{.splash = false});
    if (!window.StartUp({QStringLiteral("Orvalestra"), picture}))
        return Fail("the window did not start");
    if (!WaitFor([&] { return window.Panel().isEnabled(); }, 30000))
        return Fail("the panel did not restore its settings");
    window.resize(1920, 1080);
    Cv10RegionsScene& scene = window.Scene();
    const auto opened = [&] {
        return scene.Regions().size() == 1 &&
               !scene.Regions().front()->Tasks().IsRunning(RegionTasks::Slot::Preparation) &&
               !scene.Regions().front()->Pictures().preview.isNull();
    };
    if (!WaitFor(opened, 120000))
        return Fail("the picture was not laid out");
    Cv10Region& region = *scene.Regions().front();
    if (!scene.OffersAction(region, RegionAction::Contouring))
        return Fail("the region's menu does not offer contouring");
    scene.CarryOutAction(region, RegionAction::Contouring);
    auto* corrections = window.findChild<CCorrectionsHR*>();
    if (!corrections || !corrections->Contouring())
        return Fail("no contouring window opened");
    ContouringWindowMode& mode = *corrections->Contouring();
    if (!WaitFor([&] { return mode.View() && mode.View()->Session() && mode.Controls().isEnabled(); }, 120000))
        return Fail("the contouring window did not gather its picture");
    CContouringHRRegion& view = *mode.View();
    ContouringSession& session = *view.Session();
    CContouringControls& panel = mode.Controls();
    auto* normal = panel.findChild<QRadioButton*>(QStringLiteral("Normal"));
    auto* extreme = panel.findChild<QRadioButton*>(QStringLiteral("Extreme"));
    auto* threshold = panel.findChild<QSpinBox*>(QStringLiteral("threshold"));
    auto* offset = panel.findChild<QDoubleSpinBox*>(QStringLiteral("offset"));
    auto* notch = panel.findChild<QDoubleSpinBox*>(QStringLiteral("notch"));
    if (!normal || !extreme || !threshold || !offset || !notch)
        return Fail("the contouring panel lacks its fields");

    QElapsedTimer clock;
    clock.start();
    qint64 started = -1;
    QObject::connect(&session, &ContouringSession::StartBars, [&] { started = clock.nsecsElapsed(); });
    // A timer of a millisecond notes the longest wait between its calls.
    double stall = 0;
    qint64 last = clock.nsecsElapsed();
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    const char* phase = "start";
    int step = 0;
    const bool trace = qEnvironmentVariableIsSet("CONTOURS_WINDOW_TRACE");
    const int traced_over = qEnvironmentVariableIntValue("CONTOURS_WINDOW_TRACE");
    const double told = traced_over > 0 ? traced_over : 16;
    auto& timed = static_cast<TimedApplication&>(*qApp);
    std::pair<std::int64_t, std::int64_t> last_times;
    tick.callOnTimeout([&] {
        const qint64 now = clock.nsecsElapsed();
        const double gap = static_cast<double>(now - last) / 1e6;
        if (trace) {
            // Time on a processor, time waiting for one, and the rest asleep: where the stall went.
            const std::pair<std::int64_t, std::int64_t> times = ThreadTimes();
            const std::string longest = timed.TakeLongest();
            if (gap > told)
                fmt::print(stderr,
                           "stall {:.1f} ms at {:.1f} ms in {} {}: ran {:.1f} ms, waited for a core {:.1f} ms; {}\n",
                           gap, static_cast<double>(now) / 1e6, phase, step,
                           static_cast<double>(times.first - last_times.first) / 1e6,
                           static_cast<double>(times.second - last_times.second) / 1e6, longest);
            last_times = times;
        }
        stall = std::max(stall, gap);
        last = now;
    });
    // One change, from its pass's start until the pane painted what it gave.
    const auto pass = [&](const std::function<void()>& change) -> std::optional<double> {
        started = -1;
        ++step;
        phase = "change";
        change();
        phase = "pass";
        if (!WaitFor([&] { return started >= 0 && !session.Busy(); }, 120000))
            return std::nullopt;
        phase = "repaint";
        view.repaint();
        phase = "between";
        return static_cast<double>(clock.nsecsElapsed() - started) / 1e6;
    };

    threshold->setValue(50);
    if (!pass([&] { extreme->click(); }))
        return Fail("the first pass did not end");
    if (trace) {
        timed.TimeEvents();
        timed.TakeLongest();
        last_times = ThreadTimes();
    }
    last = clock.nsecsElapsed();
    tick.start(1);
    std::vector<double> thresholds, offsets, details;
    for (int i = 0; i < 5; ++i) {
        const std::optional<double> took = pass([&] { threshold->setValue(threshold->value() == 50 ? 49 : 50); });
        if (!took)
            return Fail("a threshold's pass did not end");
        thresholds.push_back(*took);
    }
    const int contours = session.Sets().Shown().count();
    if (!pass([&] {
            offset->setValue(0.125);
            notch->setValue(0.03);
        }))
        return Fail("the offset's pass did not end");
    for (int i = 0; i < 5; ++i) {
        const std::optional<double> took = pass([&] { threshold->setValue(threshold->value() == 50 ? 49 : 50); });
        if (!took)
            return Fail("a threshold's pass with offset did not end");
        offsets.push_back(*took);
    }
    if (!pass([&] {
            offset->setValue(0);
            notch->setValue(0);
        }))
        return Fail("the pass without offset did not end");
    for (int i = 0; i < 3; ++i) {
        if (!pass([&] { normal->click(); }))
            return Fail("a pass at Normal did not end");
        const std::optional<double> took = pass([&] { extreme->click(); });
        if (!took)
            return Fail("a pass at Extreme did not end");
        details.push_back(*took);
    }
    tick.stop();
    fmt::print("threshold_median {:.2f}\nthreshold_worst {:.2f}\n", ov::bench::percentile(thresholds, 0.5),
               *std::max_element(thresholds.begin(), thresholds.end()));
    fmt::print("offset_median {:.2f}\noffset_worst {:.2f}\n", ov::bench::percentile(offsets, 0.5),
               *std::max_element(offsets.begin(), offsets.end()));
    fmt::print("detail_median {:.2f}\ndetail_worst {:.2f}\n", ov::bench::percentile(details, 0.5),
               *std::max_element(details.begin(), details.end()));
    fmt::print("stall_worst {:.2f}\ncontours {}\n", stall, contours);
    corrections->reject();
    return 0;
}

} // namespace
} // namespace ov::app

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    ov::app::TimedApplication app(argc, argv);
    if (argc < 2) {
        fmt::print(stderr, "usage: contours_window PICTURE\n");
        return 2;
    }
    return ov::app::Run(QString::fromLocal8Bit(argv[1]));
}
