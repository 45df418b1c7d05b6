// Times the online profile tab and the media index updater on the user-interface thread. Prints lines of
// "NAME VALUE", milliseconds:
//   stall_worst    the longest the thread went without handling its events, from the start until the updater has
//                  unpacked every archive and the tab has fetched every printer's index and filled its lists
//   fill_after     the current printer's index archive put in place until the tab's lists hold its brands, of which
//                  parsed_after is the catalogue's parse and lists_built the lists' filling
//   refill_worst   a brand chosen until the other lists are filled anew, worst of 20, over one index of many entries
//   hue_drag_p99   one paced step of a drag over a tint's hue field, the move and the repaint, over 300 steps
//
//   tints_online FOLDER BIG_FOLDER CURRENT_TYPE OTHER_TYPE...
// FOLDER holds the data root's "color", "pindices" and "mindices" and the network settings "network.ini" of a content
// server; BIG_FOLDER the same without a server and with the large index. Runs offscreen.
#include "colour/model/icc_entity.h"
#include "colour/model/media_indices_updater.h"
#include "colour/ui/choose_profile_by_name.h"
#include "colour/ui/color_picker.h"
#include "formats/printer_types.h"
#include "net/network_settings.h"
#include "shell/records/global_settings.h"
#include "shell/records/program_context.h"
#include "shell/records/screen_info.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace ov::app;

double Percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * values.size()))];
}

/// Handles events until `done`, for at most `limit_ms`; calls `tick` about every millisecond and keeps the longest
/// time between two calls, which is how long the thread went without handling its events.
bool Run(const std::function<bool()>& done, const std::function<void()>& tick, double& worst_gap_ms, int limit_ms)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.callOnTimeout([&] {
        const qint64 now = clock.nsecsElapsed();
        worst_gap_ms = std::max(worst_gap_ms, (now - last) / 1e6);
        last = now;
        tick();
    });
    timer.start(1);
    QEventLoop loop;
    QTimer check;
    check.callOnTimeout([&] {
        if (done() || clock.elapsed() > limit_ms)
            loop.quit();
    });
    check.start(5);
    loop.exec();
    return done();
}

const QElapsedTimer& Clock()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock;
}

/// A catalogue and a tab on one data root, as the program makes them.
struct Tab {
    Tab(const fs::path& root, int current, std::vector<int> others)
        : store({.current = QString::fromStdString((root / "store.ini").string())}), context{.settings = store,
                                                                                             .screens = screens}
    {
        ProfileFolders folders;
        folders.colour = root / "color";
        folders.profileIndices = root / "pindices";
        folders.mediaIndices = root / "mindices";
        folders.readDisplayProfile = [] { return std::optional<ov::Bytes>(); };
        for (const fs::path& folder : {folders.colour, folders.profileIndices, folders.mediaIndices})
            fs::create_directories(folder);
        mediaIndices = folders.mediaIndices;
        catalogue = std::make_unique<CICCEntity>(context, folders);
        catalogue->SetPrinterTypeSource([current] { return current; });
        context.profiles = catalogue.get();
        bool gathered = false;
        QObject::connect(catalogue.get(), &CICCEntity::SignalProfilesGathered, [&] { gathered = true; });
        catalogue->ScanProfiles();
        double ignored = 0;
        Run([&] { return gathered; }, [] {}, ignored, 30000);
        chooser = std::make_unique<CChooseProfileByName>(context);
        chooser->SetPrinterTypesSource([others] { return others; });
        QObject::connect(catalogue.get(), &CICCEntity::SignalProfilesIndexParsed, chooser.get(), [this] {
            QElapsedTimer clock;
            clock.start();
            parsedAt = Clock().nsecsElapsed();
            chooser->IndicesBuilt();
            filled = chooser->Brands().count() > 0;
            buildMs = clock.nsecsElapsed() / 1e6;
        });
    }

    CGlobalSettings store;
    CScreenInfo screens;
    ProgramContext context;
    fs::path mediaIndices;
    std::unique_ptr<CICCEntity> catalogue;
    std::unique_ptr<CChooseProfileByName> chooser;
    bool filled = false;
    qint64 parsedAt = -1;
    double buildMs = 0;
};

int Main(const fs::path& folder, const fs::path& big, int current, const std::vector<int>& others)
{
    qputenv(ov::net::kNetworkSettingsVariable, QByteArray::fromStdString((folder / "network.ini").string()));
    const fs::path archive = folder / "pindices" / (std::string(ov::PrinterModelName(current)) + ".zip");
    double stall = 0;
    double fill = -1;
    {
        Tab tab(folder, current, others);
        const QElapsedTimer& clock = Clock();
        qint64 arrived = -1;
        qint64 filled_at = -1;
        QPointer<CMediaIndicesUpdater> updater =
            new CMediaIndicesUpdater(tab.mediaIndices, ov::net::NetworkSettings::load().media_update);
        tab.chooser->RestoreSettingsForPrinter();
        const auto unpacked = [&] {
            return std::all_of(CMediaIndicesUpdater::kArchives.begin(), CMediaIndicesUpdater::kArchives.end(),
                               [&](std::string_view name) {
                                   return fs::exists(tab.mediaIndices / fs::path(name).replace_extension(".xml"));
                               });
        };
        const bool done =
            Run([&] { return updater.isNull() && unpacked() && !tab.chooser->Synchronising() && tab.filled; },
                [&] {
                    if (arrived < 0 && fs::exists(archive))
                        arrived = clock.nsecsElapsed();
                    if (filled_at < 0 && tab.filled)
                        filled_at = clock.nsecsElapsed();
                },
                stall, 120000);
        if (!done) {
            fmt::print(stderr, "the fetches did not end: updater {}, unpacked {}, lists {}\n",
                       updater.isNull() ? "done" : "running", unpacked(), tab.filled);
            return 1;
        }
        fill = (filled_at - arrived) / 1e6;
        // Where the time goes: the catalogue's parse on its worker, then the lists built on this thread.
        fmt::print("parsed_after {:.3f}\nlists_built {:.3f}\n", (tab.parsedAt - arrived) / 1e6, tab.buildMs);
    }

    qputenv(ov::net::kNetworkSettingsVariable, QByteArray::fromStdString((big / "network.ini").string()));
    std::vector<double> refills;
    {
        Tab tab(big, current, {});
        tab.chooser->RestoreSettingsForPrinter();
        double ignored = 0;
        if (!Run([&] { return tab.filled; }, [] {}, ignored, 60000)) {
            fmt::print(stderr, "the large index was not read\n");
            return 1;
        }
        QComboBox& brands = tab.chooser->Brands();
        for (int i = 0; i < 20; ++i) {
            QElapsedTimer clock;
            clock.start();
            brands.setCurrentIndex((brands.currentIndex() + 1) % brands.count());
            refills.push_back(clock.nsecsElapsed() / 1e6);
        }
    }

    QColorPicker picker;
    picker.resize(360, 256);
    picker.show();
    QPixmap canvas(picker.size());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(180, 128), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&picker, &press);
    std::vector<double> drag;
    for (int step = 0; step < 300; ++step) {
        const QPointF at(20 + (step * 3) % 320, 10 + (step * 7) % 236);
        QElapsedTimer clock;
        clock.start();
        QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&picker, &move);
        canvas = picker.grab();
        drag.push_back(clock.nsecsElapsed() / 1e6);
    }

    fmt::print("stall_worst {:.3f}\nfill_after {:.3f}\n", stall, fill);
    fmt::print("refill_worst {:.3f}\nhue_drag_p99 {:.3f}\n", Percentile(refills, 1), Percentile(drag, 0.99));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 4) {
        fmt::print(stderr, "usage: tints_online FOLDER BIG_FOLDER CURRENT_TYPE OTHER_TYPE...\n");
        return 2;
    }
    std::vector<int> others;
    for (int i = 4; i < argc; ++i)
        others.push_back(std::atoi(argv[i]));
    return Main(argv[1], argv[2], std::atoi(argv[3]), others);
}
