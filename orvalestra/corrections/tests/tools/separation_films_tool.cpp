// Separates a PDF page as the separations window does and lays its planes out on a Letter page as that window's Apply
// places them, one linked set of plane regions, then writes the page's job as Print does, for the tests that print
// the films. Reads one JSON request on standard input:
//   {"pdf": the page's file, "spots": the page's spot names, "turns": counter-clockwise quarter turns of the page,
//    "mesh": lines an inch, "filters": the converters' folder, "print_to": folder, "folder": where "job.txt" goes}
// Every plane is printed at the mesh's ruling, 22.5 degrees and round dots. Prints {"width", "height": a plane's
// pixels at 90 an inch as it lies, "planes": [{"name", "left", "top", "width", "height": its film's box in dots}]}.
// With "gray_profiles" (paths of gray printer profiles, the first also the page's gray source profile) and
// "dot_gain" (the description of one of them), the page is placed instead as the one grayscale film that "Convert to
// Grayscale" with that profile applies, and the answer adds "view": a file with the view's rendering of the page
// through that profile at the printer's resolution, one byte a pixel, and its "view_width" and "view_height".
#include "colour/model/icc_entity.h"
#include "corrections/core/separation_fetch.h"
#include "corrections/model/separations/separation_calls.h"
#include "corrections/model/separations/separations_thread.h"
#include "corrections/separations/records/dot_shapes.h"
#include "layout/tests/hosts/canvas_item_hosts.h"
#include "printing/model/job_regions.h"
#include "printing/model/job_writer.h"
#include "shell/records/global_settings.h"
#include "shell/records/program_context.h"
#include "shell/records/screen_info.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <cstdio>
#include <memory>

namespace ov::app {
namespace {

constexpr int kDpi = 360;
constexpr double kMargin = 0.117;

/// A new page's region takes the page's gray source profile from here, as from the print setup.
class GrayPageHost : public testing::CanvasRegionHost {
public:
    RegionColourDefaults ColourDefaults() const override { return defaults; }

    RegionColourDefaults defaults;
};

int Run()
{
    QFile input;
    input.open(stdin, QIODevice::ReadOnly);
    const QJsonObject request = QJsonDocument::fromJson(input.readAll()).object();
    const QDir folder(request["folder"].toString());
    GrayPageHost host;
    host.SetPages(1, 8.5, 11, kMargin);

    // The catalogue that the separations panel lists its gray printer profiles from, and the job names them by.
    CGlobalSettings store{SettingsFiles{.current = folder.filePath(QStringLiteral("store.ini"))}};
    CScreenInfo screens;
    ProgramContext program{.settings = store, .screens = screens};
    CICCEntity catalogue{program, ProfileFolders{}};
    QStringList gray_profiles;
    for (const QJsonValue path : request["gray_profiles"].toArray())
        gray_profiles << path.toString();
    const QString dot_gain = request["dot_gain"].toString();
    if (!gray_profiles.isEmpty()) {
        catalogue.AddProfileFiles(gray_profiles);
        host.defaults.pdfGray = catalogue.FindProfileByPath(gray_profiles.front());
    }
    host.preferences.PrintAnnotation = false;

    QStringList spots;
    for (const QJsonValue spot : request["spots"].toArray())
        spots << spot.toString();
    // The page's size comes from its own planes, at the window's 90 pixels an inch.
    CImageDescription page;
    page.valid = 1;
    page.filePath = request["pdf"].toString();
    page.sourceKind = kPdfPageSourceKind;
    page.channels = 3;
    page.bytesPerSample = 1;
    page.spotNames = spots;
    const SeparationRunSettings run{.filtersFolder = request["filters"].toString().toStdString()};
    {
        Cv10Region probe(host, page);
        const SeparationFetchOutcome measured =
            FetchSeparations(SeparationFetchCall(probe.State(), spots, {}, run), {});
        if (!measured.planes) {
            std::fprintf(stderr, "%s\n", measured.failure.c_str());
            return 1;
        }
        page.pixelColumns = page.previewColumns = measured.planes->columns;
        page.pixelRows = page.previewRows = measured.planes->rows;
        probe.Tasks().Stop();
    }
    page.widthInches = page.pixelColumns / double(kSeparationScreenDpi);
    page.heightInches = page.pixelRows / double(kSeparationScreenDpi);
    page.previewPixels = QByteArray(page.pixelColumns * page.pixelRows * 3, '\x7f');

    Cv10Region source(host, page);
    for (int turn = 0; turn < request["turns"].toInt(); ++turn)
        source.RotateQuarter(true);
    const int turns = source.State().placement.rotation;
    SeparationFetchOutcome fetched = FetchSeparations(SeparationFetchCall(source.State(), spots, {}, run), {});
    if (!fetched.planes) {
        std::fprintf(stderr, "%s\n", fetched.failure.c_str());
        return 1;
    }
    SeparationPlaneSet set;
    StoreSeparationFetch(set, std::move(*fetched.planes), true, turns, false);

    // The grayscale view, as the window renders it through the chosen profile: at 90 an inch it is the plane that
    // Apply hands on, at the printer's resolution what the view shows with "Render preview at printer dpi".
    QJsonObject view;
    if (!dot_gain.isEmpty()) {
        const std::string profile = catalogue.FindProfileByName(dot_gain).path;
        std::string failure;
        SeparationRunSettings printer_run = run;
        printer_run.resolution = kDpi;
        const std::optional<DotGainRaster> screen = RenderDotGain(DotGainCall(source.State(), profile, run), failure);
        const std::optional<DotGainRaster> shown =
            RenderDotGain(DotGainCall(source.State(), profile, printer_run), failure);
        if (!screen || !shown) {
            std::fprintf(stderr, "%s\n", failure.c_str());
            return 1;
        }
        QFile raster(folder.filePath(QStringLiteral("view.gray")));
        if (!raster.open(QIODevice::WriteOnly) || raster.write(shown->pixels) != shown->pixels.size())
            return 1;
        view = {
            {"view", raster.fileName()}, {"view_width", shown->size.width()}, {"view_height", shown->size.height()}};
        set.screen = {Bytes(screen->pixels.begin(), screen->pixels.end())};
        set.names = {"Grayscale"};
    }

    // Side by side, three to a row, as the page lies.
    const double across = set.screenSize.width / double(kSeparationScreenDpi) + 0.25;
    const double down = set.screenSize.height / double(kSeparationScreenDpi) + 0.25;
    const QUuid group = QUuid::createUuid();
    std::vector<std::unique_ptr<Cv10Region>> planes;
    std::vector<const Cv10Region*> regions;
    for (std::size_t i = 0; i < set.screen.size(); ++i) {
        Cv10Region::SeparationPlane plane;
        plane.index = static_cast<int>(i);
        plane.name = QString::fromStdString(set.names[i]);
        plane.pixels = QByteArray(reinterpret_cast<const char*>(set.screen[i].data()),
                                  static_cast<qsizetype>(set.screen[i].size()));
        plane.params.name = plane.name;
        plane.params.frequency = request["mesh"].toDouble(46);
        plane.params.angle = 22.5;
        plane.params.dotShape = CDotShapes::Instance().DefaultCode();
        plane.params.width = set.beforeRotation.width;
        plane.params.height = set.beforeRotation.height;
        plane.params.grayscale = !dot_gain.isEmpty();
        plane.params.dotGainProfile = dot_gain;
        CImageDescription placed = page;
        placed.posX = kMargin + 0.25 + static_cast<double>(i % 3) * across;
        placed.posY = kMargin + 0.25 + static_cast<double>(i / 3) * down;
        planes.push_back(std::make_unique<Cv10Region>(host, source, placed, plane));
        planes.back()->SetSeparationGroup(group);
        planes.back()->SetPages({0});
        host.scene.addItem(planes.back().get());
        regions.push_back(planes.back().get());
    }

    PrintContext context;
    context.jobName = "films";
    context.hostName = "127.0.0.1";
    context.dpi = kDpi;
    context.mediaMargins = {static_cast<float>(kMargin), static_cast<float>(kMargin), static_cast<float>(kMargin),
                            static_cast<float>(kMargin)};
    context.sheetPaper = true;
    context.paperSizeSelected = 1;
    context.pageWidth = context.mediaWidth = 8.5;
    context.pageHeight = context.mediaHeight = 11;
    context.printToFolder = request["print_to"].toString().toStdString();
    ApplyProfileCatalogue(catalogue, context);
    const std::vector<JobRegionSource> sources = PageRegionSources(regions, host.frames[0], false, FillDrawnContent);
    const PageJob job = WritePageJob(sources, context);
    if (!job.failure.empty()) {
        std::fprintf(stderr, "%s\n", job.failure.c_str());
        return 1;
    }
    QFile text(folder.filePath(QStringLiteral("job.txt")));
    if (!text.open(QIODevice::WriteOnly) || text.write(job.text.data(), job.text.size()) < 0)
        return 1;
    text.close();

    QJsonArray films;
    for (const JobRegionRecord& block : job.description.regions)
        for (const JobSeparation& film : block.separations) {
            const JobBox& box = film.placement.position;
            films.append(QJsonObject{{"name", QString::fromStdString(film.name)},
                                     {"left", box.left},
                                     {"top", box.top},
                                     {"width", box.width},
                                     {"height", box.height}});
        }
    QJsonObject answer{{"width", set.screenSize.width}, {"height", set.screenSize.height}, {"planes", films}};
    for (auto field = view.begin(); field != view.end(); ++field)
        answer.insert(field.key(), field.value());
    std::printf("%s\n", QJsonDocument(answer).toJson(QJsonDocument::Compact).constData());
    for (const auto& plane : planes)
        plane->Tasks().Stop();
    source.Tasks().Stop();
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
