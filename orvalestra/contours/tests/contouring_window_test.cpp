// The corrections window in its contouring mode on a region of a picture file with two black disks, offscreen: the
// panel drives the passes, the pane's tools edit what is traced and shown, and closing hands the contours back.
#include "../../corrections/tests/corrections_fixture.h"
#include "contours/records/contour_colours.h"
#include "contours/records/contour_files.h"
#include "contours/ui/contouring_controls.h"
#include "contours/ui/contouring_window_mode.h"
#include "contours/ui/save_contour_dialog.h"
#include "corrections/model/corrections_modes.h"
#include "corrections/ui/corrections_scroll_area.h"
#include "printing/model/job_regions.h"
#include "tests/support/qt/widgets.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <QElapsedTimer>
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <random>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace ov::app {
namespace {

using namespace corrections_testing;

/// Disks of radius 40 round (80, 100) and (220, 100), 60 pixels apart, on 3 x 2 inches at 100 pixels an inch.
constexpr int kRadius = 40;
constexpr QPoint kLeft{80, 100};
constexpr QPoint kRight{220, 100};

QImage TwoDisks()
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QPoint centre : {kLeft, kRight})
        painter.drawEllipse(centre, kRadius, kRadius);
    return image;
}

/// The area of a disk of `radius` picture pixels on the bitmap at 64 pixels an inch, grown by `grown_in` inches.
double DiskArea(double radius, double grown_in = 0)
{
    const double r = radius * 0.64 + grown_in * 64;
    return std::numbers::pi * r * r;
}

class ContouringWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const std::optional<std::string> why = test::why_not_installed("potrace", "libraries"))
            FAIL() << *why;
        fixture.store.Preferences.HiResInitialZoom = 3;
        SContouringData data;
        data.Threshold = 0.5f;
        data.MinimalContourDiameter = 0.2f;
        fixture.region->SetContour(data, {}, {});
        window = fixture.Open(ModeContouring);
        ASSERT_TRUE(Ready(*window));
        mode = window->Contouring();
        ASSERT_NE(mode, nullptr);
        view = mode->View();
        ASSERT_TRUE(pump_until([&] { return view->Session() && mode->Controls().isEnabled(); }));
    }

    template <class Widget>
    Widget& Child(const char* name)
    {
        auto* widget = mode->Controls().findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }

    /// The panel's parameters traced: the pass they start has ended.
    bool Traced()
    {
        ContouringSession& session = *view->Session();
        return pump_until([&] { return !session.Busy(); }, std::chrono::seconds(20));
    }

    const CContourSet& Shown() const { return view->Session()->Sets().Shown(); }

    int CountLooks(ContourLook look) const
    {
        int count = 0;
        for (const CContourEntry& entry : Shown().entries)
            count += LookOf(entry, view->Session()->Params()) == look;
        return count;
    }

    /// Pixels of the pane within a few steps of `colour`.
    int PixelsOf(const QColor& colour)
    {
        const QImage shot = view->grab().toImage();
        int count = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor seen = shot.pixelColor(x, y);
                count += std::abs(seen.red() - colour.red()) < 40 && std::abs(seen.green() - colour.green()) < 40 &&
                         std::abs(seen.blue() - colour.blue()) < 40;
            }
        return count;
    }

    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step) {
            const QPoint at = from + (to - from) * step / 10;
            QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
            QCoreApplication::sendEvent(view, &move);
        }
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    }

    Fixture fixture{TwoDisks()};
    std::unique_ptr<CCorrectionsHR> window;
    ContouringWindowMode* mode = nullptr;
    CContouringHRRegion* view = nullptr;
};

TEST_F(ContouringWindow, ChangesInQuickSuccessionTraceTheLastOnceAndClosingHandsItBack)
{
    EXPECT_EQ(window->windowTitle(), "Contouring -- Zoom 100%");
    EXPECT_EQ(Shown().count(), 0) << "opening traces nothing";
    QSignalSpy started(view->Session(), &ContouringSession::StartBars);
    QDoubleSpinBox& offset = Child<QDoubleSpinBox>("offset");
    for (const double inches : {0.05, 0.1, 0.125})
        offset.setValue(inches);
    ASSERT_TRUE(Traced());
    EXPECT_EQ(started.count(), 1);
    const CContourSet& result = view->Session()->Sets().result;
    ASSERT_EQ(result.count(), 2);
    for (const CContourEntry& entry : result.entries)
        EXPECT_NEAR(entry.area, DiskArea(kRadius, 0.125), 0.03 * DiskArea(kRadius, 0.125));
    EXPECT_GT(PixelsOf(ContourColorViolet()), 100) << "the traced contours are drawn";

    window->close();
    EXPECT_FALSE(window->isVisible());
    const RegionCutData& cut = fixture.region->State().cut;
    EXPECT_FLOAT_EQ(cut.contouringData.Offset, 0.125f);
    EXPECT_EQ(cut.contouringData.ContourWidth, 192);
    EXPECT_EQ(cut.contouringData.ContourHeight, 128);
    // The post-processed set carries the bitmap's size, which the job divides by.
    EXPECT_EQ(cut.contours.RefWidth, 192);
    EXPECT_EQ(cut.contours.RefHeight, 128);
    ASSERT_EQ(cut.contours.count(), 2);
    EXPECT_NEAR(cut.contours.entries[0].area, DiskArea(kRadius, 0.125), 0.03 * DiskArea(kRadius, 0.125));
}

TEST_F(ContouringWindow, WithoutPotraceThePanelSaysSoAndBothSetsStay)
{
    Child<QDoubleSpinBox>("offset").setValue(0.125);
    ASSERT_TRUE(Traced());
    const ContouringSets before = view->Session()->Sets();
    ASSERT_EQ(before.working.count(), 2);
    ASSERT_EQ(before.result.count(), 2);
    const QLabel& problem = Child<QLabel>("problem");
    EXPECT_TRUE(problem.isHidden());

    // The product's tracer runs, along a PATH without the program that it hands bitmaps to.
    test::TempDir empty;
    const test::ScopedEnv path("PATH", empty.path().string());
    Child<QSpinBox>("threshold").setValue(60);
    ASSERT_TRUE(Traced());
    EXPECT_FALSE(problem.isHidden());
    EXPECT_THAT(problem.text().toStdString(), ::testing::AllOf(::testing::HasSubstr("The contours cannot be traced"),
                                                               ::testing::HasSubstr("cannot run potrace")));
    EXPECT_EQ(view->Session()->Sets().working, before.working);
    EXPECT_EQ(view->Session()->Sets().result, before.result);
    EXPECT_GT(PixelsOf(ContourColorViolet()), 100) << "the contours are still drawn";
}

/// The window is ended by its close button or by Escape in its pane: the one way out, keeping its work.
class ContouringWindowEnded : public ContouringWindow, public ::testing::WithParamInterface<bool> {
protected:
    void End()
    {
        if (GetParam())
            QTest::keyClick(view, Qt::Key_Escape);
        else
            window->close();
    }
};

INSTANTIATE_TEST_SUITE_P(ByCloseOrEscape, ContouringWindowEnded, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Escape" : "Close"; });

TEST_P(ContouringWindowEnded, WithAPassPendingItWaitsForItsContours)
{
    Child<QDoubleSpinBox>("offset").setValue(0.125);
    ASSERT_TRUE(view->Session()->Busy());
    End();
    EXPECT_TRUE(window->isVisible()) << "the window waits for the pass";
    EXPECT_FALSE(mode->Controls().isEnabled());
    ASSERT_TRUE(pump_until([&] { return !window->isVisible(); }, std::chrono::seconds(20)));
    const RegionCutData& cut = fixture.region->State().cut;
    EXPECT_FLOAT_EQ(cut.contouringData.Offset, 0.125f);
    ASSERT_EQ(cut.contours.count(), 2);
    for (const CContourEntry& entry : cut.contours.entries)
        EXPECT_NEAR(entry.area, DiskArea(kRadius, 0.125), 0.03 * DiskArea(kRadius, 0.125))
            << "the stored contours have the stored offset";
}

/// Save pressed with an offset typed a moment before, its pass still to run: OK at once, or once the pass has run while
/// the dialog was open. Either way the file holds the contours that the saved parameters give.
class ContouringWindowSaved : public ContouringWindow, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(OkAtOnceOrLater, ContouringWindowSaved, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "AtOnce" : "AfterThePass";
                         });

TEST_P(ContouringWindowSaved, SaveHoldsTheContoursOfTheParametersItSaves)
{
    Child<QDoubleSpinBox>("offset").setValue(0.125);
    ASSERT_TRUE(view->Session()->Busy());
    const QString name = QString::fromStdString((fixture.dir / "disks").string());
    test::with_dialog([&] { Child<QPushButton>("save").click(); },
                      [&](QWidget& shown) {
                          auto& dialog = dynamic_cast<CSaveContourDlg&>(shown);
                          dialog.ContourOnlyButton()->setChecked(true);
                          dialog.NameField()->setText(name);
                          if (!GetParam()) {
                              ASSERT_TRUE(
                                  pump_until([&] { return !view->Session()->Busy(); }, std::chrono::seconds(20)));
                          }
                          dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                          ASSERT_TRUE(pump_until([&] { return !dialog.isVisible(); }, std::chrono::seconds(20)));
                          EXPECT_EQ(dialog.result(), QDialog::Accepted);
                      },
                      CSaveContourDlg::staticMetaObject);
    CContourSet saved;
    ASSERT_TRUE(ReadContourDocument(saved, LoadDataStreamBytes(name + ".ovcontour"), true));
    EXPECT_FLOAT_EQ(saved.contouringData.Offset, 0.125f);
    ASSERT_EQ(saved.count(), 2);
    for (const CContourEntry& entry : saved.entries)
        EXPECT_NEAR(entry.area, DiskArea(kRadius, 0.125), 0.03 * DiskArea(kRadius, 0.125));
}

TEST_F(ContouringWindow, TheMarqueeCursorPointsWhereItsCrossIs)
{
    Child<QToolButton>("marquee").click();
    const QCursor cursor = view->cursor();
    const QImage picture = cursor.pixmap().toImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(qAlpha(picture.pixel(cursor.hotSpot())), 128) << "the hot spot lies on the cross";
}

TEST_F(ContouringWindow, DrawingAndFillingTraceAsInkUntilTheDetailChanges)
{
    QPushButton& apply = Child<QPushButton>("apply");
    apply.click();
    ASSERT_TRUE(Traced());
    ASSERT_EQ(Shown().count(), 2);

    // The pencil joins the disks: one outline round both.
    Child<QToolButton>("pencil").click();
    EXPECT_EQ(view->CurrentTool(), CContouringControls::kDrawing);
    Drag(kLeft, kRight);
    apply.click();
    ASSERT_TRUE(Traced());
    ASSERT_EQ(Shown().count(), 1);
    EXPECT_GT(Shown().entries[0].area, 2 * DiskArea(kRadius));

    // A marquee filled where nothing was is one more outline, of the band's size.
    Child<QToolButton>("marquee").click();
    EXPECT_EQ(view->CurrentTool(), CContouringControls::kMarqueeFill);
    Drag({130, 150}, {170, 190});
    apply.click();
    ASSERT_TRUE(Traced());
    ASSERT_EQ(Shown().count(), 2);
    const auto band = std::find_if(Shown().entries.begin(), Shown().entries.end(),
                                   [](const CContourEntry& entry) { return entry.area < DiskArea(kRadius); });
    ASSERT_NE(band, Shown().entries.end());
    EXPECT_NEAR(band->area, 40 * 0.64 * 40 * 0.64, 60);

    // Another detail is another bitmap, on which nothing was drawn: the two disks again.
    Child<QRadioButton>("High").click();
    ASSERT_TRUE(Traced());
    EXPECT_EQ(view->Session()->Params().ContourWidth, 300) << "127 pixels an inch would enlarge the picture";
    ASSERT_EQ(Shown().count(), 2);
}

TEST_F(ContouringWindow, ABandSelectsAndKeysRejectAndRevert)
{
    Child<QPushButton>("apply").click();
    ASSERT_TRUE(Traced());
    ASSERT_EQ(Shown().count(), 2);
    QToolButton& reject = Child<QToolButton>("reject");
    QToolButton& revert = Child<QToolButton>("revert");
    Child<QToolButton>("select").click();
    // A band over the right disk's left edge alone.
    Drag({175, 60}, {195, 140});
    EXPECT_EQ(CountLooks(ContourLook::Selected), 1);
    EXPECT_TRUE(reject.isEnabled());
    EXPECT_FALSE(revert.isEnabled());
    Drag({10, 10}, {290, 190});
    EXPECT_EQ(CountLooks(ContourLook::Selected), 2);
    EXPECT_GT(PixelsOf(ContourColorRed()), 100);

    QTest::keyClick(view, Qt::Key_D);
    EXPECT_EQ(CountLooks(ContourLook::SelectedRejected), 2);
    EXPECT_GT(PixelsOf(ContourColorAzure()), 100) << "rejected and selected shows azure";
    EXPECT_FALSE(reject.isEnabled());
    EXPECT_TRUE(revert.isEnabled());
    // A click far from both deselects them, and rejected they are gone.
    QTest::mouseClick(view, Qt::LeftButton, {}, {150, 10});
    EXPECT_EQ(CountLooks(ContourLook::Hidden), 2);
    EXPECT_LT(PixelsOf(ContourColorAzure()), 20);

    // A click on the left disk's edge selects it alone; R takes it back.
    QTest::mouseClick(view, Qt::LeftButton, {}, kLeft - QPoint(kRadius, 0));
    EXPECT_EQ(CountLooks(ContourLook::SelectedRejected), 1);
    QTest::keyClick(view, Qt::Key_R);
    EXPECT_EQ(CountLooks(ContourLook::Selected), 1);
    QTest::mouseClick(view, Qt::LeftButton, {}, {150, 10});
    EXPECT_EQ(CountLooks(ContourLook::Traced), 1);

    // The rejected one is kept but not cut.
    window->close();
    const CContourSet& kept = fixture.region->State().cut.contours;
    ASSERT_EQ(kept.count(), 2);
    EXPECT_EQ(kept.CountCuttable(), 1);
}

/// Black disks 1.1 and 0.9 inches across on 6 x 3 inches at `ppi` pixels an inch: either side of the smallest contour
/// kept, of an inch.
QImage DisksAcross(double ppi)
{
    QImage image(static_cast<int>(6 * ppi), static_cast<int>(3 * ppi), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const auto& [x, across] : {std::pair{1.5, 1.1}, std::pair{4.5, 0.9}})
        painter.drawEllipse(QPointF(x * ppi, 1.5 * ppi), across / 2 * ppi, across / 2 * ppi);
    return image;
}

/// The contours that the job of a page holding the region alone cuts.
int JobContours(Fixture& fixture, Cv10Region& region)
{
    fixture.host.SetPages(1, 8.5, 11, 0.117);
    region.SetPosition(1, 1);
    region.SetPages({0});
    PrintContext context;
    context.cutter = JobCutterSettings{};
    const std::vector<const Cv10Region*> regions = {&region};
    const PageJob job = WritePageJob(PageRegionSources(regions, fixture.host.frames[0], false), context);
    EXPECT_EQ(job.failure, "");
    std::istringstream lines(job.cutBlock);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("CONTOURS: "))
            return std::stoi(line.substr(line.rfind(' ')));
    return 0;
}

/// A picture of 40 pixels an inch is traced at its own size, below the 64 that Normal asks; one of 128 is brought
/// down to 64.
class SmallestContour : public ::testing::TestWithParam<double> {};

INSTANTIATE_TEST_SUITE_P(PixelsAnInch, SmallestContour, ::testing::Values(40.0, 128.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return std::to_string(static_cast<int>(info.param));
                         });

TEST_P(SmallestContour, IsMeasuredOnTheTracedBitmapByViewCountJobAndSavedFileAlike)
{
    if (const std::optional<std::string> why = test::why_not_installed("potrace", "libraries"))
        FAIL() << *why;
    const double ppi = GetParam();
    Fixture fixture(DisksAcross(ppi), ppi);
    SContouringData data;
    data.Threshold = 0.5f;
    fixture.region->SetContour(data, {}, {});
    auto window = fixture.Open(ModeContouring);
    ASSERT_TRUE(Ready(*window));
    ContouringWindowMode& mode = *window->Contouring();
    CContouringHRRegion& view = *mode.View();
    ASSERT_TRUE(pump_until([&] { return view.Session() && mode.Controls().isEnabled(); }));
    ContouringSession& session = *view.Session();
    mode.Controls().findChild<QPushButton*>("apply")->click();
    ASSERT_TRUE(pump_until([&] { return !session.Busy(); }, std::chrono::seconds(20)));
    EXPECT_EQ(session.Params().ContourWidth, static_cast<int>(6 * std::min(ppi, 64.0)));
    int shown = 0;
    for (const CContourEntry& entry : session.Sets().Shown().entries)
        shown += LookOf(entry, session.Params()) == ContourLook::Traced;
    EXPECT_EQ(shown, 1) << "the larger disk alone";
    // What the save dialog writes, as a contour file and into a Photoshop document.
    const QByteArray saved = WriteContourDocument(session.Kept(), true);
    window->close();

    Cv10Region& region = *fixture.region;
    EXPECT_EQ(region.CutContourCount(), 1);
    EXPECT_EQ(JobContours(fixture, region), 1);
    CContourSet read;
    ASSERT_TRUE(ReadContourDocument(read, saved, true));
    EXPECT_EQ(read.count(), 1);
    // The saved file, given to another region of the picture, cuts what was shown.
    const QString file = QString::fromStdString((fixture.dir / "disks.ovcontour").string());
    ASSERT_TRUE(SaveDataStreamBytes(saved, file));
    const auto again = std::make_unique<Cv10Region>(fixture.host, fixture.picture);
    ASSERT_TRUE(again->AssignContour(file));
    EXPECT_EQ(again->CutContourCount(), 1);
    EXPECT_EQ(JobContours(fixture, *again), 1);
}

/// The window opened on a region whose converter never delivers a row, so that its gathering can be cancelled.
class ContouringWithoutPixels : public ::testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(ChangedOrNot, ContouringWithoutPixels, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Changed" : "Unchanged";
                         });

TEST_P(ContouringWithoutPixels, ClosingAfterACancelledGatheringHandsBackTheRegionsParametersAndTheChange)
{
    Fixture fixture(TwoDisks());
    SContouringData data;
    data.Threshold = 0.37f;
    data.Dpi = 127;
    data.Offset = 0.1f;
    data.MinimalContourDiameter = 0.3f;
    data.ExcludeInteriors = true;
    data.ContourWidth = 300;
    data.ContourHeight = 200;
    data.AppliedOffset = 2;
    data.TracedPixelsPerInch = 100;
    CContourSet contours;
    contours.RefWidth = 300;
    contours.RefHeight = 200;
    BuildContourSet({ContourPolyline{.vertices = {{10, 10}, {90, 10}, {90, 90}, {10, 90}, {10, 10}}}}, kKeepInteriors,
                    contours);
    const CutOverrides cut{.keepOwn = false, .first = 12, .second = 3, .length = 0.5};
    fixture.region->SetContour(data, contours, cut);

    const std::filesystem::path silent = fixture.dir.write("filters/silentraster", "#!/bin/sh\nexec sleep 60\n");
    std::filesystem::permissions(silent, std::filesystem::perms::owner_all);
    const ConverterList converters{fixture.dir / "filters", {"", "", "", "", "", "", "silentraster"}};
    auto window = std::make_unique<CCorrectionsHR>(
        ModeContouring, CorrectionsWindowSources{fixture.context, converters, {}, fixture.dir / "Tmp"});
    window->show();
    window->SetRegion(fixture.region.get());
    ASSERT_TRUE(pump_until([&] { return window->GatheringDialog() && window->GatheringDialog()->isVisible(); }));
    // Nothing to trace or save yet: the buttons that would act on the pixels wait for them.
    for (const char* button : {"save", "apply", "reset"})
        EXPECT_FALSE(window->Contouring()->Controls().findChild<QPushButton*>(button)->isEnabled()) << button;
    const bool changed = GetParam();
    if (changed)
        window->Contouring()->Controls().findChild<QDoubleSpinBox*>("offset")->setValue(0.25);
    window->GatheringDialog()->findChild<QPushButton*>()->click();
    ASSERT_TRUE(pump_until([&] { return !window->isVisible(); }));

    const RegionCutData& kept = fixture.region->State().cut;
    SContouringData expected = data;
    if (changed)
        expected.Offset = 0.25f;
    EXPECT_EQ(kept.contouringData, expected);
    EXPECT_EQ(kept.contours, contours);
    EXPECT_EQ(kept.cutOverrides, cut);
}

TEST(ContouringWithBrokenPixels, AFailedGatheringIsSaidOnThePanelToo)
{
    Fixture fixture(TwoDisks());
    const std::filesystem::path broken = fixture.dir.write("filters/brokenraster", "#!/bin/sh\nexit 3\n");
    std::filesystem::permissions(broken, std::filesystem::perms::owner_all);
    const ConverterList converters{fixture.dir / "filters", {"", "", "", "", "", "", "brokenraster"}};
    auto window = std::make_unique<CCorrectionsHR>(
        ModeContouring, CorrectionsWindowSources{fixture.context, converters, {}, fixture.dir / "Tmp"});
    test::MessageBoxes boxes;
    window->show();
    window->SetRegion(fixture.region.get());
    ASSERT_TRUE(pump_until([&] { return !window->isVisible(); }));
    EXPECT_THAT(boxes.take(), ::testing::ElementsAre(::testing::HasSubstr("harbour.png could not be read")));
    const CContouringControls& panel = window->Contouring()->Controls();
    const QLabel& problem = *panel.findChild<QLabel*>("problem");
    EXPECT_FALSE(problem.isHidden());
    EXPECT_THAT(problem.text().toStdString(), ::testing::HasSubstr("harbour.png could not be read"));
    EXPECT_FALSE(panel.findChild<QPushButton*>("save")->isEnabled());
}

/// Gray noise, 2400 x 1600: its tracing at Extreme takes long enough to stop in the middle of it.
QImage Noise()
{
    QImage image(2400, 1600, QImage::Format_RGB32);
    std::mt19937 random(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int v = static_cast<int>(random() % 256);
            image.setPixel(x, y, qRgb(v, v, v));
        }
    return image;
}

/// The processes below this one that run the tracer or the program it hands bitmaps to, and have not ended.
std::vector<pid_t> RunningTracers()
{
    struct Process {
        pid_t parent;
        bool tracer;
    };
    std::map<pid_t, Process> processes;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
            continue;
        // pid (name) state parent ...; the name may hold blanks and brackets.
        const std::size_t open = line.find('('), close = line.rfind(')');
        std::istringstream rest(line.substr(close + 2));
        char state = 0;
        pid_t parent = 0;
        rest >> state >> parent;
        const std::string name = line.substr(open + 1, close - open - 1);
        processes[std::stoi(line)] = {parent, state != 'Z' && (name == "contourtracer" || name == "potrace")};
    }
    std::vector<pid_t> found;
    for (const auto& [pid, process] : processes) {
        if (!process.tracer)
            continue;
        for (pid_t up = process.parent; up > 1 && processes.contains(up); up = processes[up].parent)
            if (up == ::getpid()) {
                found.push_back(pid);
                break;
            }
    }
    return found;
}

TEST(ContouringWindowMidPass, ClosingTheWindowEndsItsTracerAtOnce)
{
    if (const std::optional<std::string> why = test::why_not_installed("potrace", "libraries"))
        FAIL() << *why;
    Fixture fixture(Noise());
    SContouringData data;
    data.Threshold = 0.5f;
    data.Dpi = 254;
    data.MinimalContourDiameter = 0;
    fixture.region->SetContour(data, {}, {});
    auto window = fixture.Open(ModeContouring);
    ASSERT_TRUE(Ready(*window));
    CContouringHRRegion& view = *window->Contouring()->View();
    ASSERT_TRUE(pump_until([&] { return view.Session() != nullptr; }));
    ContouringSession& session = *view.Session();
    window->Contouring()->Controls().findChild<QPushButton*>("apply")->click();
    ASSERT_TRUE(session.RunPendingNow()) << "the pass runs";
    // Into the tracing, past the bitmap's making.
    ASSERT_TRUE(pump_until([] { return !RunningTracers().empty(); }, std::chrono::seconds(20))) << "no tracer ran";
    const std::vector<pid_t> tracers = RunningTracers();
    ASSERT_TRUE(session.Busy()) << "the pass ended before it could be stopped";
    const auto ended = [](pid_t pid) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        return !std::getline(stat, line) || line.substr(line.rfind(')') + 2, 1) == "Z";
    };
    ASSERT_FALSE(std::ranges::any_of(tracers, ended)) << "the tracer ended before the window closed";
    // Watched beside the closing: when the tracer has ended, whatever else the window still does to close.
    const auto closing = std::chrono::steady_clock::now();
    std::atomic<std::int64_t> tracer_ms = -1;
    std::thread watch([&] {
        while (!std::ranges::all_of(tracers, ended))
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        tracer_ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - closing).count();
    });
    window.reset();
    const auto closing_ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - closing).count();
    watch.join();
    // The tracer is ended, not waited for, and reaped before the window has gone: the rest of its pass takes
    // seconds.
    std::printf("closing the window mid-pass: the tracer ended after %lld ms, the window after %lld ms\n",
                static_cast<long long>(tracer_ms), static_cast<long long>(closing_ms));
    for (const pid_t tracer : tracers)
        EXPECT_FALSE(std::filesystem::exists("/proc/" + std::to_string(tracer))) << tracer;
    EXPECT_LT(tracer_ms, 100);
}

} // namespace
} // namespace ov::app
