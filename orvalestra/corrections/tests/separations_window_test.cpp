// The separations mode of the corrections window on a PDF page of process patches and spots, split into planes by the
// product's PDF converter, offscreen.
#include "colour/model/icc_entity.h"
#include "corrections/model/corrections_modes.h"
#include "corrections/model/separations/separation_calls.h"
#include "corrections/separations/records/dot_shapes.h"
#include "corrections/ui/separations/separations_controls.h"
#include "corrections/ui/separations/separations_table_model.h"
#include "corrections/ui/separations/separations_view.h"
#include "corrections_fixture.h"
#include "import/model/opening_operations.h"
#include "import/model/opening_queue.h"
#include "platform/paths.h"
#include "printing/records/print_setup.h"
#include "tests/support/qt/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>

#include <gmock/gmock.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <cstdio>
#include <fstream>

namespace ov::app {
namespace {

using namespace corrections_testing;

const QString kAccented = QString::fromUtf8("\xC3\x89mail \"$(x)");
constexpr char kGrayProfile[] = "Test Gray Printer By Lightness";

/// Two rows of 24-point patches on a page of 144 x 72 points: cyan, magenta, yellow and black above; below, the spot
/// "Gold" at 25, 50 and 100 % and a spot named with an accent, a quote and a shell's substitution at 100 %.
std::string PatchPage()
{
    const auto separation = [](const std::string& name, const char* tint) {
        return "[/Separation /" + name + " /DeviceCMYK << /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [" + tint +
               "] /N 1 >>]";
    };
    const std::string content = "1 0 0 0 k 0 36 24 36 re f 0 1 0 0 k 24 36 24 36 re f "
                                "0 0 1 0 k 48 36 24 36 re f 0 0 0 1 k 72 36 24 36 re f "
                                "/A cs 0.25 scn 0 0 24 36 re f 0.5 scn 24 0 24 36 re f 1 scn 48 0 24 36 re f "
                                "/B cs 1 scn 72 0 24 36 re f";
    const std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Count 1 /Kids [3 0 R] >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 144 72] /Contents 4 0 R /Resources << /ColorSpace << /A " +
            separation("Gold", "0 0.2 0.9 0") + " /B " + separation("#C3#89mail#20#22$#28x#29", "0.5 0 0.5 0") +
            " >> >> >>",
        "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream",
    };
    std::string pdf = "%PDF-1.6\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t table = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        const std::string number = std::to_string(offset);
        pdf += std::string(10 - number.size(), '0') + number + " 00000 n \n";
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(table) + "\n%%EOF\n";
    return pdf;
}

/// At 90 pixels an inch the page is 180 x 90 pixels and a patch 30 x 45.
constexpr int kPageWidth = 180;
constexpr int kPageHeight = 90;

struct Patch {
    int x;
    int y;
    /// Tint of each plane in the order Cyan, Magenta, Yellow, Black, Gold, the accented spot.
    std::array<double, 6> tints;
};
constexpr Patch kPatches[] = {
    {15, 22, {1, 0, 0, 0, 0, 0}},  {45, 22, {0, 1, 0, 0, 0, 0}},    {75, 22, {0, 0, 1, 0, 0, 0}},
    {105, 22, {0, 0, 0, 1, 0, 0}}, {15, 67, {0, 0, 0, 0, 0.25, 0}}, {45, 67, {0, 0, 0, 0, 0.5, 0}},
    {75, 67, {0, 0, 0, 0, 1, 0}},  {105, 67, {0, 0, 0, 0, 0, 1}},   {150, 45, {0, 0, 0, 0, 0, 0}},
};

class RecordingQueue : public OpeningQueue {
public:
    bool QueueOpen(SOpenFileRequest) override { return false; }
    bool QueuePastePosition(QSizeF, int) override { return false; }
    SOpenFileRequest PdfPageRequest(const QString&, int, bool) const override { return {}; }
    int PdfPageCount(const QString&) override { return 0; }
    MultiPageAnswer AskMultiPage(const QString&, bool) override { return {}; }
    bool QueueSeparations(SSpawnSeparationsRequest request) override
    {
        requests.push_back(std::move(request));
        return true;
    }

    std::vector<SSpawnSeparationsRequest> requests;
};

/// A region of the page, and windows opened on it with a gray printer profile in the catalogue.
struct PageFixture {
    test::TempDir dir;
    SettingsFiles files{.current = QString::fromStdString((dir / "store.ini").string())};
    CGlobalSettings store{files};
    CScreenInfo screens;
    ProgramContext context{.settings = store, .screens = screens};
    CICCEntity catalogue{context, ProfileFolders{}};
    ColourHost host;
    RecordingQueue queue;
    std::filesystem::path filters = test::product_dir() / "filters";
    std::filesystem::path page_path = dir / "pages/patches page.pdf";
    std::unique_ptr<Cv10Region> region;

    PageFixture()
    {
        const std::filesystem::path& path = page_path;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << PatchPage();
        CImageDescription page;
        page.valid = 1;
        page.filePath = QString::fromStdString(path.string());
        page.sourceKind = kPdfPageSourceKind;
        page.widthInches = 2;
        page.heightInches = 1;
        page.pixelColumns = page.previewColumns = kPageWidth;
        page.pixelRows = page.previewRows = kPageHeight;
        page.channels = 3;
        page.bytesPerSample = 1;
        page.previewPixels = QByteArray(kPageWidth * kPageHeight * 3, '\x7f');
        page.spotNames = QStringList{QStringLiteral("Gold"), kAccented};
        region = std::make_unique<Cv10Region>(host, page);

        catalogue.AddProfileFiles(
            {QString::fromStdString((test::build_dir() / "test_profiles/gray_lab_printer.icm").string())});
        context.profiles = &catalogue;
        store.PrintSetup.SeparationsDotGainProfile = kGrayProfile;
    }
    ~PageFixture() { region->Tasks().Stop(); }

    std::unique_ptr<CCorrectionsHR> Open(int printer_dpi = 180)
    {
        PdfRasterSettings pdf;
        pdf.filters_folder = filters;
        pdf.printer_dpi = printer_dpi;
        auto window = std::make_unique<CCorrectionsHR>(
            ModeSeparations, CorrectionsWindowSources{context, product_converters(), pdf, dir / "Tmp",
                                                      dir / "Separation settings", &queue});
        window->resize(1200, 700);
        window->show();
        window->SetRegion(region.get());
        return window;
    }
};

/// Ghostscript's own separation of the page at 90 pixels an inch: one gray plane for each name, read back through the
/// product's TIFF converter. Nothing where Ghostscript is not installed.
std::optional<std::vector<Bytes>> GhostscriptPlanes(const std::filesystem::path& page, const test::TempDir& folder,
                                                    const QStringList& names)
{
    if (QStandardPaths::findExecutable(QStringLiteral("gs")).isEmpty())
        return std::nullopt;
    const std::filesystem::path composite = folder / "gs" / "p.tif";
    std::filesystem::create_directories(composite.parent_path());
    const int done = QProcess::execute(QStringLiteral("gs"), {"-q", "-dNOPAUSE", "-dBATCH", "-sDEVICE=tiffsep", "-r90",
                                                              "-o", QString::fromStdString(composite.string()),
                                                              QString::fromStdString(page.string())});
    EXPECT_EQ(done, 0);
    const ConverterList converters = product_converters();
    const auto tiff = std::ranges::find(converters.names, "tifraster") - converters.names.begin();
    std::vector<Bytes> planes;
    for (const QString& name : names) {
        // Ghostscript writes a byte past ASCII in a file name as %XX.
        std::string file = "p(";
        for (const char c : name.toStdString())
            file += static_cast<unsigned char>(c) < 0x80 ? std::string(1, c)
                                                         : fmt::format("%{:02X}", static_cast<unsigned char>(c));
        file += ").tif";
        const ConverterCall call = ImageConverterCall(converters, static_cast<std::size_t>(tiff),
                                                      (composite.parent_path() / file).string(), false, false);
        const std::optional<ConverterPicture> read = ReadTurnedPicture(call, 0, {});
        EXPECT_TRUE(read && read->channels == 1) << file;
        planes.push_back(read ? read->pixels : Bytes());
    }
    return planes;
}

/// Until the view holds no running fetch and no gray rendering is pending.
bool Settled(CCorrectionsHR& window)
{
    return pump_until([&] {
        const CSeparationsHRRegion* view = window.SeparationsView();
        return window.Gathered() && view && !view->Fetching() && !view->DotGainPending();
    });
}

QStringList Rows(const CSeparationsControls& panel)
{
    QStringList rows;
    for (int row = 0; row < panel.Model().rowCount(); ++row)
        rows << panel.Model().index(row, 0).data().toString();
    return rows;
}

/// The pixel of an unturned page at (x, y) where the page lies turned by the region's quarter turns, which the
/// converter makes clockwise ones the other way round.
QPoint Turned(int x, int y, int quarter_turns)
{
    switch (quarter_turns % 4) {
    case 1:
        return {y, kPageWidth - 1 - x};
    case 2:
        return {kPageWidth - 1 - x, kPageHeight - 1 - y};
    case 3:
        return {kPageHeight - 1 - y, x};
    default:
        return {x, y};
    }
}

TEST(SeparationsWindow, ThePagesInksArePlanesOfTheirPatchesAndApplyHandsThemOnWithTheMeshsScreen)
{
    for (const int turns : {0, 1}) {
        SCOPED_TRACE(turns ? "turned" : "plain");
        PageFixture fixture;
        if (turns)
            fixture.region->RotateQuarter(true);
        ASSERT_EQ(fixture.region->State().placement.rotation, turns);
        const auto window = fixture.Open();
        ASSERT_TRUE(Settled(*window));
        CSeparationsControls& panel = *window->SeparationsControls();
        const CSeparationsHRRegion& view = *window->SeparationsView();

        EXPECT_EQ(Rows(panel), QStringList({"Cyan", "Magenta", "Yellow", "Black", "Gold", kAccented}));
        EXPECT_TRUE(panel.ExcludeCMYKBox().isEnabled()) << "spots are there to keep";
        const SeparationPlaneSet& planes = view.Planes();
        EXPECT_EQ(planes.beforeRotation, (ViewSize{kPageWidth, kPageHeight}));
        const ViewSize lying = turns ? ViewSize{kPageHeight, kPageWidth} : ViewSize{kPageWidth, kPageHeight};
        ASSERT_EQ(planes.screenSize, lying) << "each list keeps the size its planes have";
        EXPECT_EQ(view.DisplaySize(), lying);
        ASSERT_EQ(planes.screen.size(), 6u);
        // 255 is no ink: a patch of tint t reads 255 - round(255 t), unsmoothed to its edges.
        for (const Patch& patch : kPatches)
            for (std::size_t plane = 0; plane < 6; ++plane) {
                const QPoint at = Turned(patch.x, patch.y, turns);
                const int expected = 255 - static_cast<int>(std::lround(255 * patch.tints[plane]));
                EXPECT_NEAR(planes.screen[plane][static_cast<std::size_t>(at.y() * lying.width + at.x())], expected, 1)
                    << Rows(panel).value(static_cast<int>(plane)).toStdString() << " at " << patch.x << "," << patch.y;
            }

        // Ghostscript separates the page alike, but for a level of rounding; its edges may fall a pixel apart.
        if (turns == 0) {
            const std::optional<std::vector<Bytes>> gs = GhostscriptPlanes(fixture.page_path, fixture.dir, Rows(panel));
            if (!gs)
                ADD_FAILURE() << "gs is not installed";
            for (std::size_t plane = 0; gs && plane < gs->size(); ++plane) {
                ASSERT_EQ((*gs)[plane].size(), planes.screen[plane].size());
                int differing = 0;
                for (int y = 0; y < kPageHeight; ++y)
                    for (int x = 0; x < kPageWidth; ++x) {
                        const bool edge = x % 30 == 0 || x % 30 == 29 || y == 44 || y == 45;
                        const std::size_t at = static_cast<std::size_t>(y * kPageWidth + x);
                        differing += !edge && std::abs((*gs)[plane][at] - planes.screen[plane][at]) > 1;
                    }
                EXPECT_EQ(differing, 0) << Rows(panel)[static_cast<int>(plane)].toStdString();
            }
        }

        // The view shows the chosen plane as it is.
        panel.Table().selectRow(4);
        EXPECT_EQ(view.SelectedPlane(), 4);
        const QPoint gold = Turned(15, 67, turns);
        const QImage shown = window->SeparationsView()->grab().toImage();
        // In device pixels, which a display's scale may make more than one to a widget pixel.
        const double zoom = view.Zoom() * shown.devicePixelRatio();
        EXPECT_NEAR(
            qGray(shown.pixel(static_cast<int>((gold.x() + 0.5) * zoom), static_cast<int>((gold.y() + 0.5) * zoom))),
            191, 1);

        pump_until([] { return false; }, std::chrono::milliseconds(200));
        test::screenshot(*window, turns ? "separations_table_turned" : "separations_table");

        // "230 mesh": every plane at 46 lines an inch, 22.5 degrees, round dots; so is the print setup.
        panel.RecommendedGroup().setChecked(true);
        panel.MeshCombo().setCurrentText(QStringLiteral("230 mesh: 46 lpi and 22.5°"));
        EXPECT_EQ(fixture.store.PrintSetup.SeparationsFrequency, 46);
        EXPECT_EQ(fixture.store.PrintSetup.SeparationsAngle, 22.5);
        EXPECT_EQ(fixture.store.PrintSetup.SeparationsDotShape, 2);
        panel.ApplyButton().click();
        ASSERT_EQ(fixture.queue.requests.size(), 1u);
        const SSpawnSeparationsRequest& applied = fixture.queue.requests.front();
        EXPECT_EQ(applied.reference, fixture.region.get());
        ASSERT_EQ(applied.planes.size(), 6u);
        ASSERT_EQ(applied.params.size(), 6u);
        ASSERT_EQ(applied.planeBytes.size(), 6u);
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(applied.planes[i].index, static_cast<int>(i));
            EXPECT_EQ(applied.planes[i].name, Rows(panel)[static_cast<int>(i)]);
            const SSeparationParams& params = applied.params[i];
            EXPECT_EQ(params.name, applied.planes[i].name);
            EXPECT_EQ(params.frequency, 46);
            EXPECT_EQ(params.angle, 22.5);
            EXPECT_EQ(params.dotShape, CDotShapes::Instance().DefaultCode());
            EXPECT_FALSE(params.grayscale);
            // As the page lies before the region's turns, which the plane region lays again.
            EXPECT_EQ(params.width, kPageWidth);
            EXPECT_EQ(params.height, kPageHeight);
            EXPECT_EQ(applied.planeBytes[i].size(), kPageWidth * kPageHeight);
        }
        EXPECT_FALSE(window->isVisible()) << "Apply closes the window";
    }
}

TEST(SeparationsWindow, ApplyHandsOnTheGrayRenderingOnceItHasComeWithTheSizeOfWhatItHandsOn)
{
    PageFixture fixture;
    const auto window = fixture.Open();
    ASSERT_TRUE(Settled(*window));
    CSeparationsControls& panel = *window->SeparationsControls();
    CSeparationsHRRegion& view = *window->SeparationsView();
    ASSERT_EQ(panel.DotGainCombo().currentText(), kGrayProfile);

    // The gray rendering at the printer's resolution, then back to the planes, which come at that resolution too.
    panel.PrinterDpiBox().click();
    ASSERT_TRUE(Settled(*window));
    EXPECT_EQ(view.DisplaySize(), (ViewSize{2 * kPageWidth, 2 * kPageHeight}));
    panel.GrayscaleGroup().setChecked(true);
    emit panel.GrayscaleGroup().clicked(true);
    EXPECT_EQ(Rows(panel), QStringList{"Grayscale"});
    ASSERT_TRUE(Settled(*window));
    ASSERT_TRUE(view.GrayscaleShown());
    EXPECT_EQ(view.DotGainSize(), QSize(2 * kPageWidth, 2 * kPageHeight));
    pump_until([] { return false; }, std::chrono::milliseconds(200));
    test::screenshot(*window, "separations_grayscale");
    panel.GrayscaleGroup().setChecked(false);
    emit panel.GrayscaleGroup().clicked(false);
    ASSERT_TRUE(Settled(*window));
    EXPECT_FALSE(view.GrayscaleShown());
    EXPECT_EQ(Rows(panel).size(), 6);

    // The 90 dpi planes go with their own size, not the last rendering's.
    panel.ApplyButton().click();
    ASSERT_EQ(fixture.queue.requests.size(), 1u);
    for (const SSeparationParams& params : fixture.queue.requests.front().params)
        EXPECT_EQ(QSize(params.width, params.height), QSize(kPageWidth, kPageHeight));
    fixture.queue.requests.clear();

    // Apply pressed before the gray rendering has come waits for it and hands on that one raster.
    const auto again = fixture.Open();
    ASSERT_TRUE(Settled(*again));
    CSeparationsControls& second = *again->SeparationsControls();
    second.GrayscaleGroup().setChecked(true);
    emit second.GrayscaleGroup().clicked(true);
    ASSERT_TRUE(again->SeparationsView()->DotGainPending());
    second.ApplyButton().click();
    EXPECT_TRUE(fixture.queue.requests.empty());
    EXPECT_TRUE(second.ApplyWaiting());
    ASSERT_TRUE(pump_until([&] { return !fixture.queue.requests.empty(); }));
    const SSpawnSeparationsRequest& gray = fixture.queue.requests.front();
    ASSERT_EQ(gray.planes.size(), 1u);
    EXPECT_EQ(gray.planes[0].name, "Grayscale");
    ASSERT_EQ(gray.params.size(), 1u);
    EXPECT_TRUE(gray.params[0].grayscale);
    EXPECT_EQ(gray.params[0].dotGainProfile, kGrayProfile);
    EXPECT_EQ(QSize(gray.params[0].width, gray.params[0].height), QSize(kPageWidth, kPageHeight));
    ASSERT_EQ(gray.planeBytes.size(), 1u);
    EXPECT_EQ(gray.planeBytes[0], again->SeparationsView()->DotGainRaster());
    EXPECT_EQ(gray.planeBytes[0].size(), kPageWidth * kPageHeight);
    // Paper stays white, and the black patch prints darker than the quarter of Gold.
    const QByteArray& raster = gray.planeBytes[0];
    const auto at = [&](int x, int y) { return static_cast<unsigned char>(raster[y * kPageWidth + x]); };
    EXPECT_GE(at(150, 45), 250);
    EXPECT_LT(at(105, 22), at(15, 67));
}

/// The value of an option in a converter call; empty when the call lacks it.
std::string OptionOf(const ConverterCall& call, std::string_view option)
{
    const auto found = std::ranges::find(call.arguments, option);
    return found != call.arguments.end() && found + 1 != call.arguments.end() ? *(found + 1) : std::string();
}

/// littleCMS's own answer for each line of `values` through the profiles, as numbers.
std::vector<std::vector<double>> Transicc(const std::string& from, const std::string& to, const std::string& intent,
                                          const std::vector<std::string>& values, const test::TempDir& dir)
{
    const std::filesystem::path input = dir.write("transicc input", fmt::format("{}\n", fmt::join(values, "\n")));
    QProcess run;
    run.setStandardInputFile(QString::fromStdString(input.string()));
    run.start(QStringLiteral("transicc"), {"-n", QString::fromStdString("-t" + intent),
                                           QString::fromStdString("-i" + from), QString::fromStdString("-o" + to)});
    EXPECT_TRUE(run.waitForFinished(30000));
    std::vector<std::vector<double>> answers;
    for (const QByteArray& line : run.readAllStandardOutput().split('\n')) {
        std::vector<double> numbers;
        for (const QByteArray& word : line.simplified().split(' ')) {
            bool number = false;
            const double value = word.toDouble(&number);
            if (number)
                numbers.push_back(value);
        }
        // Only the answers: the banner holds words as well as numbers.
        if (!numbers.empty() && static_cast<qsizetype>(numbers.size()) == line.simplified().count(' ') + 1)
            answers.push_back(std::move(numbers));
    }
    EXPECT_EQ(answers.size(), values.size()) << "transicc answered " << run.readAllStandardError().toStdString();
    return answers;
}

TEST(SeparationsWindow, TheGrayRenderingIsThePageThroughTheGrayProfileAsLittleCmsConvertsIt)
{
    if (const std::optional<std::string> why = test::why_not_installed("transicc", "tests", "liblcms2-utils"))
        FAIL() << *why;
    // The product's blend profile in the data root, where an installation has it, for this test alone.
    const std::filesystem::path blend = data_root() / "color" / "DefCmykBlend.icm";
    ASSERT_FALSE(std::filesystem::exists(blend));
    std::filesystem::create_directories(blend.parent_path());
    std::filesystem::copy_file(test::product_dir() / "tmpl/color/DefCmykBlend.icm", blend);
    struct Removed {
        const std::filesystem::path& file;
        ~Removed()
        {
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
        }
    } removed{blend};
    PageFixture fixture;
    const auto window = fixture.Open();
    ASSERT_TRUE(Settled(*window));
    CSeparationsControls& panel = *window->SeparationsControls();
    panel.GrayscaleGroup().setChecked(true);
    emit panel.GrayscaleGroup().clicked(true);
    ASSERT_TRUE(Settled(*window));
    const CSeparationsHRRegion& view = *window->SeparationsView();
    ASSERT_TRUE(view.GrayscaleShown());
    ASSERT_EQ(view.DotGainSize(), QSize(kPageWidth, kPageHeight));
    const QByteArray& raster = view.DotGainRaster();

    // The page's DeviceCMYK goes through the block's CMYK profile, or without one through the converter's blend
    // profile, by the CMYK intent, into the gray printer profile.
    const std::string gray = (test::build_dir() / "test_profiles/gray_lab_printer.icm").string();
    const ConverterCall call =
        DotGainCall(fixture.region->State(), gray, SeparationRunSettings{.filtersFolder = fixture.filters});
    ASSERT_EQ(OptionOf(call, "-pp"), gray);
    std::string cmyk = OptionOf(call, "-bcp");
    if (cmyk.empty())
        cmyk = blend.string();
    const std::string intent = OptionOf(call, "-bci").empty() ? "0" : OptionOf(call, "-bci");

    // Each patch's CMYK in percent: the process inks, then Gold's and the accented spot's alternates at their tints.
    const std::vector<std::array<double, 4>> inks = {
        {100, 0, 0, 0}, {0, 100, 0, 0}, {0, 0, 100, 0}, {0, 0, 0, 100}, {0, 5, 22.5, 0},
        {0, 10, 45, 0}, {0, 20, 90, 0}, {50, 0, 50, 0}, {0, 0, 0, 0},
    };
    std::vector<std::string> lines;
    for (const auto& ink : inks)
        lines.push_back(fmt::format("{} {} {} {}", ink[0], ink[1], ink[2], ink[3]));
    const std::vector<std::vector<double>> expected_gray = Transicc(cmyk, gray, intent, lines, fixture.dir);
    ASSERT_EQ(expected_gray.size(), std::size(kPatches));

    // Compared as lightness through the gray profile: the rendering's level, and littleCMS's unrounded one with, under
    // the perceptual intent, the gray curve's ends stretched over the whole range of lightness (its black is L* 0),
    // which littleCMS does not do.
    std::vector<std::string> levels = {"0", "255"};
    for (std::size_t i = 0; i < std::size(kPatches); ++i) {
        const Patch& patch = kPatches[i];
        levels.push_back(std::to_string(static_cast<unsigned char>(raster[patch.y * kPageWidth + patch.x])));
        levels.push_back(fmt::format("{}", expected_gray[i].at(0)));
    }
    const std::vector<std::vector<double>> lightness = Transicc(gray, "*Lab", "1", levels, fixture.dir);
    ASSERT_EQ(lightness.size(), levels.size());
    const double black = lightness[0].at(0);
    const double paper = lightness[1].at(0);
    double sum = 0;
    double worst = 0;
    for (std::size_t i = 0; i < std::size(kPatches); ++i) {
        const double rendered = lightness[2 + 2 * i].at(0);
        double expected = lightness[3 + 2 * i].at(0);
        if (intent == "0")
            expected = black + expected * (paper - black) / 100;
        const double delta = std::abs(rendered - expected);
        EXPECT_LE(delta, 2.5) << "patch at " << kPatches[i].x << "," << kPatches[i].y << ": level " << levels[2 + 2 * i]
                              << " is L* " << rendered << ", littleCMS's " << expected;
        sum += delta;
        worst = std::max(worst, delta);
    }
    std::printf("gray rendering: mean ΔL* %.3f, worst %.3f over %zu patches\n", sum / std::size(kPatches), worst,
                std::size(kPatches));
    EXPECT_LE(sum / std::size(kPatches), 0.5) << "worst " << worst;
}

TEST(SeparationsWindow, ClosingWhileTheConverterRendersEndsItAtOnce)
{
    for (const bool gray : {false, true}) {
        SCOPED_TRACE(gray ? "gray rendering" : "printer resolution");
        PageFixture fixture;
        // A converter that renders the 90 dpi planes and then, asked for anything else, says nothing.
        const std::filesystem::path filters =
            fixture.dir
                .write("filters/pdfraster",
                       "#!/bin/sh\ncase \" $* \" in *\" -dpi 90 \"*) case \" $* \" in *\" -separ \"*) exec '" +
                           (fixture.filters / "pdfraster").string() + "' \"$@\";; esac;; esac\nexec sleep 60\n")
                .parent_path();
        std::filesystem::permissions(filters / "pdfraster", std::filesystem::perms::owner_all);
        fixture.filters = filters;
        auto window = fixture.Open();
        ASSERT_TRUE(Settled(*window));
        CSeparationsControls& panel = *window->SeparationsControls();
        if (gray) {
            panel.GrayscaleGroup().setChecked(true);
            emit panel.GrayscaleGroup().clicked(true);
            ASSERT_TRUE(window->SeparationsView()->DotGainPending());
        } else {
            panel.PrinterDpiBox().click();
            ASSERT_TRUE(window->SeparationsView()->Fetching());
            ASSERT_NE(window->SeparationsView()->ProgressDialog(), nullptr);
            EXPECT_EQ(window->SeparationsView()->ProgressDialog()->labelText(),
                      "Rendering high\nresolution separations..");
        }
        // Let the converter start before the window goes.
        pump_until([] { return false; }, std::chrono::milliseconds(300));
        QElapsedTimer closing;
        closing.start();
        window->close();
        window.reset();
        EXPECT_LT(closing.elapsed(), 1000);
        EXPECT_TRUE(fixture.queue.requests.empty()) << "closing places nothing";
    }
}

TEST(SeparationsWindow, TheSplitterOpensWhereTheLastWindowLeftIt)
{
    PageFixture fixture;
    QList<int> left;
    {
        const auto window = fixture.Open();
        ASSERT_TRUE(Settled(*window));
        QSplitter& splitter = *window->Splitter();
        const QList<int> first = splitter.sizes();
        ASSERT_EQ(first.size(), 2);
        EXPECT_GT(first[0], first[1]) << "the page takes most of a first window";
        splitter.setSizes({first[0] - 150, first[1] + 150});
        left = splitter.sizes();
        ASSERT_NE(left, first);
    }
    const auto window = fixture.Open();
    ASSERT_TRUE(Settled(*window));
    EXPECT_EQ(window->Splitter()->sizes(), left);
}

TEST(SeparationsWindow, PlanesTooLargeForTheFreeMemoryAreRefusedWithAMessage)
{
    PageFixture fixture;
    // A million pixels a side of six planes: terabytes, which no computer here has free.
    fixture.filters = fixture.dir
                          .write("huge/pdfraster",
                                 "#!/usr/bin/python3\nimport struct, sys\n"
                                 "sys.stdout.buffer.write(struct.pack('>10i2f', 1000000, 1000000, 4, 1, 0, 0, 0, 0, "
                                 "1000000, 1000000, 1.0, 1.0) + struct.pack('<i', 6))\n")
                          .parent_path();
    std::filesystem::permissions(fixture.filters / "pdfraster", std::filesystem::perms::owner_all);
    test::MessageBoxes boxes;
    const auto window = fixture.Open();
    const std::vector<std::string> said = boxes.await();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_THAT(said[0], ::testing::HasSubstr("need more memory than is free"));
    EXPECT_THAT(said[0], ::testing::HasSubstr("patches page.pdf"));
    ASSERT_TRUE(Settled(*window));
    EXPECT_EQ(window->SeparationsControls()->Model().rowCount(), 0);
    EXPECT_TRUE(window->SeparationsView()->Planes().screen.empty());
}

} // namespace
} // namespace ov::app
