// Print of a page with one 24-megapixel picture through the real print server of this computer: the time from the
// print action to the server's answer that took the job, how long the print action held the user-interface thread,
// and the longest pause of that thread from the action to the answer. Runs in the data root that ZEDIDIRI names,
// whose printer "P" is paused. Prints "name value" lines, times in milliseconds.
#include "canvas/tests/scene_fixture.h"
#include "canvas/ui/print_action.h"
#include "import/model/opening_thread.h"
#include "layout/model/clipboard/layout_clipboard.h"
#include "layout/model/templates/layout_templates.h"
#include "samples.h"
#include "shell/model/layout_stores.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <fmt/core.h>

#include <algorithm>
#include <vector>

namespace ov::app {
namespace {

/// Notes when each job's submission ended.
struct BenchHost : ImportHost {
    PlacementSnapshot TakePlacementSnapshot() override { return {}; }
    void AddRegion(const CImageDescription&) override {}
    void AddPage() override {}
    void AssignBorder(Cv10Region*, const CImageDescription&, bool) override {}
    void PasteRegionAt(QPointF) override {}
    void RegionAcceptBackground(const ThreadData_AddBackground&, const CImageDescription&) override {}
    void AddTemplateWndBackground(const CImageDescription&) override {}
    void DeployTemplate(CTemplateData*, const CImageDescription&, bool, bool) override {}
    void DetachRegion(Cv10Region*) override {}
    void SpawnSeparation(Cv10Region*, const CImageDescription&, int, const QString&, const QByteArray&,
                         const SSeparationParams&, const SWhiteUCParams&) override
    {
    }
    void FinishSeparations(Cv10Region*, bool) override {}
    void DisableUI(bool) override {}
    void ReportProgress(int) override {}
    void ReportError(const QString& text) override { errors << text; }
    void ReportPrintingProgress(int, int) override {}
    void ReportPrintingMessage(int, const QString&) override {}
    void PrintJobEnded(int) override { ended = timer ? timer->elapsed() : 0; }
    void JobsSubmitted() override {}
    void OpenFile(const QString&) override {}
    void AddRecentFile(const QString&) override {}
    PdfRasterSettings PdfSettings() const override { return {}; }
    int PdfPageCount(const QString&) override { return 0; }
    MultiPageAnswer AskMultiPage(const QString&, bool) override { return {}; }

    QElapsedTimer* timer = nullptr;
    qint64 ended = -1;
    QStringList errors;
};

int Run()
{
    QTemporaryDir dir;
    CGlobalSettings settings({dir.filePath("store.ini"), dir.filePath("old.ini")});
    settings.Preferences.DoCropToPage = false;
    testing::PinnedScreens screens;
    LayoutStores stores;
    ProgramContext context{.settings = settings, .screens = screens, .layout_stores = &stores};
    testing::TestShellHost shell;
    BenchHost host;
    COpeningThread opening(host, ConverterList{});
    opening.Start();
    LayoutPages pages(context);
    Cv10RegionsScene scene(context, pages, shell, opening);
    scene.Printing().SetPrintSettingsSource([] {
        PrintJobSettings print;
        print.printer = "P";
        print.jobName = "harbour";
        return print;
    });

    // 6000 x 4000 pixels at 600 dots an inch, shown through a preview of 1536 pixels across.
    CImageDescription picture;
    picture.valid = 1;
    picture.filePath = dir.filePath("harbour.tif");
    picture.sourceKind = 1;
    picture.pixelColumns = 6000;
    picture.pixelRows = 4000;
    picture.previewColumns = 1536;
    picture.previewRows = 1024;
    picture.channels = 3;
    picture.bytesPerSample = 1;
    picture.previewPixels = QByteArray(1536 * 1024 * 3, char(120));
    picture.widthInches = 10;
    picture.heightInches = 6.6667;
    picture.posX = 0.5;
    picture.posY = 0.5;
    scene.AddRegion(picture);

    const auto run = [&](std::vector<double>& total, std::vector<double>& action, std::vector<double>& gaps) {
        QElapsedTimer timer;
        host.timer = &timer;
        host.ended = -1;
        qint64 last = 0;
        qint64 gap = 0;
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            gap = std::max(gap, timer.elapsed() - last);
            last = timer.elapsed();
        });
        timer.start();
        tick.start();
        scene.Printing().SubmitPrintJob();
        const qint64 built = timer.elapsed();
        gap = std::max(gap, built);
        last = built;
        while (host.ended < 0 && timer.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        tick.stop();
        total.push_back(static_cast<double>(host.ended));
        action.push_back(static_cast<double>(built));
        gaps.push_back(static_cast<double>(gap));
    };
    std::vector<double> total;
    std::vector<double> action;
    std::vector<double> gaps;
    // The first run starts the server; the rest find it as a print finds it once the program has printed.
    for (int round = 0; round < 11; ++round)
        run(total, action, gaps);
    opening.Stop();
    if (!host.errors.isEmpty()) {
        fmt::print(stderr, "{}\n", host.errors.join('\n').toStdString());
        return 1;
    }
    fmt::print("first_total {:.1f}\n", total.front());
    fmt::print("total_median {:.1f}\n", ov::bench::percentile({total.begin() + 1, total.end()}, 0.5));
    fmt::print("total_worst {:.1f}\n", *std::max_element(total.begin(), total.end()));
    fmt::print("action_worst {:.1f}\n", *std::max_element(action.begin(), action.end()));
    fmt::print("gap_worst {:.1f}\n", *std::max_element(gaps.begin(), gaps.end()));
    return 0;
}

} // namespace
} // namespace ov::app

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return ov::app::Run();
}
