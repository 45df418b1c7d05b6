// Times the quarter turn of a region's picture. Prints lines of "NAME VALUE":
//   turn_8 / turn_16    the best wall time, in seconds, of turning a 6000 x 4000 RGB picture of 8 / 16 bits a sample
//   gap_8 / gap_16      the longest pause of the GUI thread, in milliseconds, while a region turns such a picture in
//                       the background, from the start of the turn until its completion has been applied
//   threads             the threads the turn may use
//   copies_200_mb       how much the resident memory grows, in megabytes, when 200 copies of a region with an 8-bit
//                       24-megapixel picture are made

#include "layout/model/region/cv10_region.h"
#include "layout/tests/hosts/quiet_region_host.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QUndoCommand>

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace ov::app;

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

/// Nothing else that a turn asks for.
using BenchHost = ov::app::testing::QuietRegionHost;

CImageDescription photograph(int bytes_per_sample)
{
    CImageDescription d;
    d.previewColumns = d.pixelColumns = kWidth;
    d.previewRows = d.pixelRows = kHeight;
    d.widthInches = kWidth / 300.0;
    d.heightInches = kHeight / 300.0;
    d.channels = 3;
    d.bytesPerSample = bytes_per_sample;
    d.previewPixels.resize(static_cast<qsizetype>(kWidth) * kHeight * 3 * bytes_per_sample);
    char* data = d.previewPixels.data();
    for (qsizetype i = 0; i < d.previewPixels.size(); ++i)
        data[i] = static_cast<char>((i * 2654435761u) >> 24);
    return d;
}

double best_turn(const CImageDescription& picture)
{
    const std::size_t size = static_cast<std::size_t>(picture.previewPixels.size());
    const auto source = std::as_bytes(std::span(picture.previewPixels.constData(), size));
    std::vector<std::byte> target(size);
    const int pixel_bytes = picture.channels * picture.bytesPerSample;
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        turn_pixels_into(source, target, kWidth, kHeight, pixel_bytes,
                         i % 2 ? Turn::Clockwise : Turn::CounterClockwise);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

/// The longest time between two turns of the GUI thread's event loop while a region turns in the background.
double longest_gap(BenchHost& host, const CImageDescription& picture)
{
    Cv10Region region(host, picture);
    bool applied = false;
    QObject::connect(&region, &Cv10Region::TurnApplied, [&] { applied = true; });
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start();
    QCoreApplication::processEvents();
    last = clock.nsecsElapsed();
    region.Rotate(true);
    // Counted from the call: the snapshot and the start of the task are the GUI thread's too.
    longest = std::max(longest, clock.nsecsElapsed() - last);
    last = clock.nsecsElapsed();
    while (!applied)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    longest = std::max(longest, clock.nsecsElapsed() - last);
    return longest / 1e6;
}

/// The process's resident memory, in megabytes.
double resident_megabytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// What 200 copies of one region add to the resident memory.
double copies_growth(BenchHost& host, const CImageDescription& picture)
{
    Cv10Region source(host, picture);
    std::vector<std::unique_ptr<Cv10Region>> copies;
    copies.reserve(200);
    const double before = resident_megabytes();
    for (int i = 0; i < 200; ++i)
        copies.push_back(std::make_unique<Cv10Region>(host, source));
    return resident_megabytes() - before;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BenchHost host;
    fmt::print("threads {}\n", turn_threads(std::size_t{kWidth} * kHeight * 3));
    for (const int bytes : {1, 2}) {
        const CImageDescription picture = photograph(bytes);
        fmt::print("turn_{} {:.4f}\n", bytes * 8, best_turn(picture));
        double gap = 0;
        for (int i = 0; i < 3; ++i)
            gap = std::max(gap, longest_gap(host, picture));
        fmt::print("gap_{} {:.2f}\n", bytes * 8, gap);
        if (bytes == 1)
            fmt::print("copies_200_mb {:.2f}\n", copies_growth(host, picture));
    }
    return 0;
}
