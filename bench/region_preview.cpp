// Times a region's preview after a correction changes. Prints lines of "NAME VALUE":
//   change_median / change_worst   milliseconds from a master-curve change until its preview is applied, over 50
//                                  changes one after the other
//   burst                          milliseconds from the last of 20 changes made 10 ms apart until its preview is
//                                  applied
//   gap_changes / gap_burst        the longest pause of the GUI thread, in milliseconds, during the 50 changes and
//                                  during the burst
//   gap_idle                       the same over 300 ms of doing nothing: the timer's own lateness
//   threads                        the threads the preview may use
// The picture is 1732 x 1155 (2 megapixels) of 16-bit RGB on a table printer, toned and sharpened. The folder of the
// build's test profiles is the one argument.

#include "layout/model/region/cv10_region.h"
#include "layout/tests/hosts/quiet_region_host.h"
#include "platform/parallel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QUndoCommand>

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace ov::app;

constexpr int kWidth = 1732;
constexpr int kHeight = 1155;

class BenchHost : public ov::app::testing::QuietRegionHost {
public:
    /// A preview that fails would never arrive.
    void ShowMessage(RegionMessage, const QString& text) override
    {
        fmt::print(stderr, "{}\n", text.toStdString());
        std::exit(1);
    }
    std::shared_ptr<ov::jobcolour::ChainCache> ColourChains() const override { return chains_; }

private:
    std::shared_ptr<ov::jobcolour::ChainCache> chains_ = std::make_shared<ov::jobcolour::ChainCache>();
};

CImageDescription photograph()
{
    CImageDescription d;
    d.valid = 1;
    d.previewColumns = d.pixelColumns = kWidth;
    d.previewRows = d.pixelRows = kHeight;
    d.widthInches = kWidth / 300.0;
    d.heightInches = kHeight / 300.0;
    d.channels = 3;
    d.bytesPerSample = 2;
    d.previewPixels.resize(static_cast<qsizetype>(kWidth) * kHeight * 3 * 2);
    char* data = d.previewPixels.data();
    for (qsizetype i = 0; i < d.previewPixels.size(); ++i)
        data[i] = static_cast<char>((i * 2654435761u) >> 24);
    return d;
}

/// A master curve that lifts the middle a little more each time.
ov::imaging::CCorrectionParams curve(int step)
{
    ov::imaging::CCorrectionParams set;
    set.tone.curves[ov::imaging::kGradCurve].knots = {{0, 0}, {0.5f, 0.5f + 0.002f * (step % 100)}, {1, 1}};
    return set;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        fmt::print(stderr, "usage: region_preview TEST_PROFILES\n");
        return 2;
    }
    const std::filesystem::path profiles = std::filesystem::absolute(argv[1]);
    BenchHost host;
    Cv10Region region(host, photograph());

    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 longest = 0;
    const auto beat = [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    };
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, beat);
    const auto wait_for_preview = [&](std::uint64_t generation) {
        while (region.Pictures().generation == generation || region.Tasks().IsRunning(RegionTasks::Slot::Preparation))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };

    CProfileInfo printer;
    printer.valid = true;
    printer.path = (profiles / "cmyk_printer.icm").string();
    region.SetAssignedProfile({});
    region.RefreshProfilesAndPrepare({.printer = printer});
    region.SetSharpening(true, 3, 1.0f);
    region.SetGlobalToning({75.8f, 4, -3, 75.8f, -2, 5}, 50);
    wait_for_preview(0);

    tick.start();
    QCoreApplication::processEvents();
    last = clock.nsecsElapsed();
    // The timer's own lateness, for comparison.
    qint64 idle_gap = 0;
    {
        QElapsedTimer idle;
        idle.start();
        while (idle.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        idle_gap = longest;
        longest = 0;
    }
    std::vector<double> times;
    for (int step = 0; step < 50; ++step) {
        const std::uint64_t generation = region.Pictures().generation;
        const qint64 start = clock.nsecsElapsed();
        region.SetCorrections(curve(step));
        beat();
        wait_for_preview(generation);
        times.push_back((clock.nsecsElapsed() - start) / 1e6);
    }
    std::sort(times.begin(), times.end());
    const qint64 sequential_gap = longest;
    longest = 0;

    int made = 0;
    qint64 last_change = 0;
    QTimer burst;
    burst.setInterval(10);
    std::uint64_t before_last = 0;
    QObject::connect(&burst, &QTimer::timeout, [&] {
        if (made == 19)
            before_last = region.Pictures().generation;
        region.SetCorrections(curve(100 + made));
        beat();
        last_change = clock.nsecsElapsed();
        if (++made == 20)
            burst.stop();
    });
    burst.start();
    while (made < 20)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    wait_for_preview(before_last);
    const double burst_ms = (clock.nsecsElapsed() - last_change) / 1e6;

    fmt::print("threads {}\n", ov::thread_count());
    fmt::print("change_median {:.2f}\n", times[times.size() / 2]);
    fmt::print("change_worst {:.2f}\n", times.back());
    fmt::print("burst {:.2f}\n", burst_ms);
    fmt::print("gap_burst {:.2f}\n", longest / 1e6);
    fmt::print("gap_changes {:.2f}\n", sequential_gap / 1e6);
    fmt::print("gap_idle {:.2f}\n", idle_gap / 1e6);
    return 0;
}
