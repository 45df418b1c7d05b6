// The corrections window on a region of a picture file, gathered through the product's converter, offscreen.
#include "colour/model/icc_entity.h"
#include "colour/model/profile_choice_source.h"
#include "colour/ui/narrow_gamut_controls.h"
#include "colour/ui/tint_pickers_view.h"
#include "corrections/model/corrections_modes.h"
#include "corrections/ui/cast_controls.h"
#include "corrections/ui/common_controls.h"
#include "corrections/ui/corrections_controls.h"
#include "corrections/ui/corrections_scroll_area.h"
#include "corrections/ui/corrections_view.h"
#include "corrections/ui/corrections_window.h"
#include "corrections/ui/probe_widget.h"
#include "corrections_fixture.h"
#include "layout/model/region/cv10_region.h"
#include "shell/records/program_context.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

namespace ov::app {
namespace {

using namespace corrections_testing;

// Pixel size of the picture the tests expect in the fixture's region. The fitted zoom, the turned
// view's size and the probe's readings are worked out from these two numbers, so they have to
// change together with the picture itself.
constexpr int kWidth = 700;
constexpr int kHeight = 300;

QImage Shown(CCorrectionsHRRegion& view, const QRect& part)
{
    // QImage equality compares the formats as well as the pixels, so the grab is brought to one
    // fixed format before it is held against another grab or the region's preview.
    return view.grab(part).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(CorrectionsWindow, TheAfterPaneShowsTheRegionsPreviewAndTheSourcePaneThePictureUncorrected)
{
    Fixture fixture;
    // Preset 3 is 100 %, as the title below confirms. One widget pixel is then one picture pixel,
    // and a pane can be compared with the preview without any scaling in between.
    fixture.store.Preferences.HiResInitialZoom = 3;
    const auto window = fixture.Open(ModeCorrections);
    ASSERT_TRUE(Ready(*window));
    EXPECT_EQ(window->windowTitle(), "Corrections -- Zoom 100%");
    // A work file holds the picture where the program sets no memory limit.
    EXPECT_TRUE(window->Picture().InWorkFile());
    const QRect part(0, 0, 400, 250);
    const QImage preview = fixture.region->Pictures().preview.copy(part);
    EXPECT_EQ(Shown(*window->AfterView(), part), preview);
    // The region already carries corrections when the window opens, so a source pane equal to the
    // preview would mean that the corrections had reached the wrong pane.
    EXPECT_NE(Shown(*window->SourceView(), part), preview);
}

TEST(CorrectionsWindow, ATurnedPictureGathersAndShowsAsTheRegionLies)
{
    // Both directions are run, because a window that confused them could still pass with one
    // alone.
    for (const bool counter_clockwise : {false, true}) {
        SCOPED_TRACE(counter_clockwise ? "counter-clockwise" : "clockwise");
        Fixture fixture;
        fixture.Turn(counter_clockwise);
        fixture.store.Preferences.HiResInitialZoom = 3;
        const auto window = fixture.Open(ModeCorrections);
        // A gathering that fails says so in a message box, which is answered here so that the test ends.
        QStringList said;
        // A message box runs its own event loop inside the call that opened it, so the test cannot
        // go on past it by itself. The timer still fires in that inner loop, finds the box as the
        // active modal widget, keeps its text and accepts it.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said.push_back(box->text());
                box->accept();
            }
        });
        answer.start(10);
        ASSERT_TRUE(Ready(*window)) << said.join('\n').toStdString();
        EXPECT_TRUE(said.isEmpty());
        // The quarter turn swaps the sides: the picture of 700 by 300 is shown as 300 by 700.
        EXPECT_EQ(window->SourceView()->DisplaySize(), (ViewSize{kHeight, kWidth}));
        // The whole width of the turned picture and enough of its height that a turn the wrong way shows.
        const QRect part(0, 0, kHeight, 400);
        const QImage preview = fixture.region->Pictures().preview;
        // An assertion, because the comparison below copies a part of 300 by 400 from the preview
        // and means something only if the preview is turned and has the picture's full size.
        ASSERT_EQ(preview.size(), QSize(kHeight, kWidth));
        EXPECT_EQ(Shown(*window->AfterView(), part), preview.copy(part));
    }
}

// Sets the slider three times in a row, keeps what the after pane ends with, and then sets the
// second and third values one at a time for comparison. A late plan for an earlier value that
// overwrote the last one would show as a difference.
TEST(CorrectionsWindow, ChangesFasterThanTheirPlansEndWithTheLastOneShown)
{
    Fixture fixture;
    fixture.store.Preferences.HiResInitialZoom = 3;
    const auto window = fixture.Open(ModeCorrections);
    ASSERT_TRUE(Ready(*window));
    CCastControls& cast = *window->Toolset().CastPanel();
    // The hue button comes first, since it chooses the slot that the correction sliders then work
    // on.
    cast.HueButton(imaging::kRedSlot).click();
    QSlider& slider = cast.CorrectionSlider(2);
    // QSlider::setValue does not emit sliderReleased, so the helper emits it by hand to stand for
    // the user letting go of the handle.
    const auto release_at = [&](int value) {
        slider.setValue(value);
        emit slider.sliderReleased();
    };
    const QRect part(0, 0, 300, 200);
    // Three changes before any plan is back: the pane ends with the third.
    for (const int value : {10, 90, 37})
        release_at(value);
    // Shows that the burst really outran its plans; with the planning already over, the test would
    // say nothing about overtaken ones.
    EXPECT_TRUE(window->Planning());
    ASSERT_TRUE(Ready(*window));
    const QImage burst = Shown(*window->AfterView(), part);
    release_at(90);
    ASSERT_TRUE(Ready(*window));
    // 90 has to look different from the burst's result, otherwise the equality for 37 below would
    // also hold for a slider without effect.
    EXPECT_NE(Shown(*window->AfterView(), part), burst);
    release_at(37);
    ASSERT_TRUE(Ready(*window));
    EXPECT_EQ(Shown(*window->AfterView(), part), burst);
}

// Follows one edit from the slider to the after pane, through the closing of the window into the
// region's stored set, and on to the region's new preview. The second half closes a window whose
// region has been destroyed.
TEST(CorrectionsWindow, ClosingWritesTheAfterSetBackAndAGoneRegionTakesNothing)
{
    Fixture fixture;
    // 2^30 bytes is far more than this small picture needs, so its pixels are held in memory here,
    // where the default context leads to a work file.
    fixture.context.hires_memory_limit = std::uint64_t(1) << 30;
    fixture.store.Preferences.HiResInitialZoom = 3;
    auto window = fixture.Open(ModeCorrections);
    ASSERT_TRUE(Ready(*window));
    EXPECT_TRUE(window->Picture().InMemory());
    CCastControls& cast = *window->Toolset().CastPanel();
    cast.HueButton(imaging::kRedSlot).click();
    cast.CorrectionSlider(2).setValue(37);
    emit cast.CorrectionSlider(2).sliderReleased();
    // Taken after the release but before the test handles further events, so the pane still shows
    // the picture as it was before the cast.
    const QImage before = Shown(*window->AfterView(), {0, 0, 300, 200});
    ASSERT_TRUE(Ready(*window));
    EXPECT_NE(Shown(*window->AfterView(), {0, 0, 300, 200}), before) << "the after pane follows the cast";
    // What the pane shows of the picture; the tiles beyond it are not made.
    const QRect whole = window->AfterView()->ShownRect();
    const QImage corrected = Shown(*window->AfterView(), whole);
    // The slider's number is the first index of ColorData and the hue slot the second.
    EXPECT_EQ(fixture.region->State().corrections.corrections.cast.ColorData[2][imaging::kRedSlot], 0)
        << "nothing reaches the region before the window closes";
    // Each emission is recorded with its arguments, so that the one comparison after closing
    // checks the count, the region and the toning flag together.
    std::vector<std::pair<Cv10Region*, bool>> written;
    QObject::connect(window.get(), &CCorrectionsHR::CorrectionsWritten,
                     [&](Cv10Region* region, bool with_toning) { written.emplace_back(region, with_toning); });
    window->close();
    // Once, so that the picture's frame group takes the set too, a colour printer's toning with it.
    EXPECT_EQ(written, (std::vector<std::pair<Cv10Region*, bool>>{{fixture.region.get(), true}}));
    // The region prepares its new preview in a background task; the preview is compared below and
    // must not be read before that task is done.
    fixture.region->Tasks().Wait(RegionTasks::Slot::Preparation);
    const imaging::CCorrectionParams& taken = fixture.region->State().corrections.corrections;
    // The slider counts in hundredths: 37 arrives as 0.37. The saturation of 1.2 and the curve
    // knot at 0.6 were not touched in the window and have to come through the write unchanged.
    EXPECT_FLOAT_EQ(taken.cast.ColorData[2][imaging::kRedSlot], 0.37f);
    EXPECT_FLOAT_EQ(taken.cast.Saturation, 1.2f);
    EXPECT_FLOAT_EQ(taken.tone.curves[imaging::kGradCurve].knots[1].y, 0.6f);
    // The region's preview, which the print matches, shows what the after pane showed.
    EXPECT_EQ(fixture.region->Pictures().preview.copy(whole), corrected);

    // The region goes under an open window: closing it writes nothing, and nothing reads the region.
    window = fixture.Open(ModeCorrections);
    ASSERT_TRUE(Ready(*window));
    // The region is destroyed while the window is still open, then the window is closed and
    // destroyed in turn, so both steps have to manage without it.
    fixture.region.reset();
    window->close();
    window.reset();
}

// Escape in a plain QDialog rejects the dialog and drops its work. This window has to treat the
// key like closing: it goes away, reports one write, and the edit reaches the region.
TEST(CorrectionsWindow, EscapeEndsTheWindowWithItsWorkAsClosingDoes)
{
    Fixture fixture;
    fixture.context.hires_memory_limit = std::uint64_t(1) << 30;
    auto window = fixture.Open(ModeCorrections);
    ASSERT_TRUE(Ready(*window));
    CCastControls& cast = *window->Toolset().CastPanel();
    cast.HueButton(imaging::kRedSlot).click();
    cast.CorrectionSlider(2).setValue(37);
    emit cast.CorrectionSlider(2).sliderReleased();
    ASSERT_TRUE(Ready(*window));
    int written = 0;
    QObject::connect(window.get(), &CCorrectionsHR::CorrectionsWritten, [&] { ++written; });
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(written, 1);
    fixture.region->Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_FLOAT_EQ(fixture.region->State().corrections.corrections.cast.ColorData[2][imaging::kRedSlot], 0.37f);
}

TEST(CorrectionsWindow, APictureGoneSaysSoOnceAndClosesAsCancelled)
{
    Fixture fixture;
    // Removed before the window opens, so the gathering finds no file to read.
    std::filesystem::remove(fixture.picture.filePath.toStdString());
    const auto window = fixture.Open(ModeCorrections);
    QStringList said;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            said.push_back(box->text());
            box->accept();
        }
    });
    // Started before any events are handled, because the box appears while the loop below is
    // pumping and would hold it up until answered.
    answer.start(10);
    // Nothing here closes the window; it has to close by itself once the box is answered.
    ASSERT_TRUE(pump_until([&] { return !window->isVisible(); }));
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains("harbour.png")) << said[0].toStdString();
    EXPECT_FALSE(window->Gathered());
    // The region keeps the saturation it came with, so a window that gathered nothing has not
    // written a set back.
    EXPECT_FLOAT_EQ(fixture.region->State().corrections.corrections.cast.Saturation, 1.2f);
}

TEST(CorrectionsWindow, ClosingWhileAConverterSaysNothingEndsAtOnceAndWritesNothing)
{
    Fixture fixture;
    // A stand-in converter that never delivers a row.
    const std::filesystem::path silent = fixture.dir.write("filters/silentraster", "#!/bin/sh\nexec sleep 60\n");
    // The script needs its execute permission to be started as a program. Its exec puts sleep in
    // the shell's own process, so ending the converter leaves no sleeping child behind.
    std::filesystem::permissions(silent, std::filesystem::perms::owner_all);
    ConverterList converters{fixture.dir / "filters", {"", "", "", "", "", "", "silentraster"}};
    // Built by hand instead of through the fixture's Open, because this window needs the converter
    // list that names the silent script.
    auto window = std::make_unique<CCorrectionsHR>(
        ModeCorrections, CorrectionsWindowSources{fixture.context, converters, {}, fixture.dir / "Tmp"});
    window->show();
    window->SetRegion(fixture.region.get());
    // Waiting for the visible dialog makes sure that the gathering is under way before the window
    // is closed.
    ASSERT_TRUE(pump_until([&] { return window->GatheringDialog() && window->GatheringDialog()->isVisible(); }));
    QElapsedTimer timer;
    timer.start();
    window->close();
    // The destructor lies inside the measured time as well. The script sleeps for 60 seconds, so a
    // total below one second shows that neither closing nor destruction waits for it to finish.
    window.reset();
    EXPECT_LT(timer.elapsed(), 1000);
    fixture.region->Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_FLOAT_EQ(fixture.region->State().corrections.corrections.cast.Saturation, 1.2f);
}

TEST(CorrectionsWindow, AGatheringThatEndsInsideItsProgressDialogsUpdateLeavesTheDialogWhole)
{
    Fixture fixture;
    const auto window = fixture.Open(ModeCorrections);
    // A QPointer turns null when its object is deleted, so the test can tell a dialog that the
    // window has let go of from one that was destroyed.
    const QPointer<QProgressDialog> dialog = window->GatheringDialog();
    ASSERT_FALSE(dialog.isNull());
    struct Shown : QObject {
        bool shown = false;
        // Remembers that a show event came by, since the dialog is hidden again by the time the
        // test looks. Returning false lets the dialog handle the event as usual.
        bool eventFilter(QObject*, QEvent* event) override
        {
            shown = shown || event->type() == QEvent::Show;
            return false;
        }
    } shown;
    dialog->installEventFilter(&shown);
    // The reader reports and ends while nothing is handled here: its reports then come first, and the modal dialog's
    // update, which shows it, handles the reader's end inside itself.
    QElapsedTimer waited;
    waited.start();
    // Sleeps instead of pumping events, so that what the reader sends piles up for the window. The
    // 30 seconds keep a stuck reader from hanging the test.
    while (window->Reading() && waited.elapsed() < 30000)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_FALSE(window->Reading());
    ASSERT_TRUE(Ready(*window));
    // The window has dropped its dialog, yet the object itself must still exist, because its own
    // update may be on the call stack when the gathering ends.
    EXPECT_EQ(window->GatheringDialog(), nullptr);
    ASSERT_FALSE(dialog.isNull());
    // Without this the test could pass on a run in which the dialog was not shown at all, and so
    // miss the case it is meant for.
    EXPECT_TRUE(shown.shown);
    EXPECT_FALSE(dialog->isVisible());
}

TEST(CorrectionsWindow, ZoomPresetsStepsAndScrollingFollowBothPanes)
{
    Fixture fixture;
    const auto window = fixture.Open(ModeCorrections);
    ASSERT_TRUE(Ready(*window));
    // "To fit", the stored preset's default.
    const QSize pane = window->SourceArea().viewport()->size();
    // The smaller ratio wins, so that the whole picture fits: a pane of 350 by 200 would give 0.5
    // by width and 0.667 by height, hence 0.5.
    EXPECT_NEAR(window->SourceView()->Zoom(), std::min(pane.width() / double(kWidth), pane.height() / double(kHeight)),
                1e-9);

    QMenu& menu = window->CommonControls().ZoomMenu();
    // The menu's third entry is preset 2, counted from 0. Choosing it sets the zoom and also
    // stores the preset in the preferences.
    menu.actions()[2]->trigger();
    EXPECT_EQ(fixture.store.Preferences.HiResInitialZoom, 2);
    EXPECT_EQ(window->windowTitle(), "Corrections -- Zoom 50%");
    // SetZoom takes a factor, not a preset's number: 1 is 100 %. Three clicks from there give
    // 1.25, 1.5625 and 1.953, shown as 195 %.
    window->SetZoom(1);
    for (int i = 0; i < 3; ++i)
        window->CommonControls().ZoomInButton().click();
    EXPECT_EQ(window->windowTitle(), "Corrections -- Zoom 195%");
    EXPECT_EQ(window->AfterView()->Zoom(), window->SourceView()->Zoom());

    // At 400 % the picture measures 2800 by 1200 pixels, which gives the scroll bars room; a
    // QScrollBar clamps values beyond its range. The two offsets differ so that swapped axes would
    // show.
    window->SetZoom(4);
    window->SourceArea().horizontalScrollBar()->setValue(123);
    window->SourceArea().verticalScrollBar()->setValue(45);
    EXPECT_EQ(window->AfterArea()->horizontalScrollBar()->value(), 123);
    EXPECT_EQ(window->AfterArea()->verticalScrollBar()->value(), 45);
    ASSERT_TRUE(Ready(*window));
}

TEST(CorrectionsWindow, TheProbeShowsBothPanesAndAPickChoosesTheCastSlot)
{
    Fixture fixture;
    const auto window = fixture.Open(ModeCorrections);
    ASSERT_TRUE(Ready(*window));
    window->SetZoom(1);
    CCorrectionsHRRegion& after = *window->AfterView();
    // At 100 % the widget's pixels are the picture's: the pixel under (350, 150) and its neighbours.
    QTest::mouseMove(&after, {350, 150});
    // The move is also sent straight to the widget with no button held, so the hover does not
    // depend on the offscreen platform's pointer. sendEvent returns after the handler has run, and
    // the labels can be read at once.
    const QPoint middle(350, 150);
    QMouseEvent move(QEvent::MouseMove, middle, after.mapToGlobal(middle), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(&after, &move);
    CProbeWidget& probe = window->CommonControls().Probe();
    // The picture's first channel rises with x and its second with y, both from 0 to 255. At (350,
    // 150) each gives 127.5, cut to 127.
    EXPECT_EQ(probe.RawLabel(0).text().trimmed().toInt(), 350 * 255 / kWidth);
    EXPECT_EQ(probe.RawLabel(1).text().trimmed().toInt(), 150 * 255 / kHeight);
    EXPECT_FALSE(probe.BeforeLabel(0).text().trimmed().isEmpty());
    EXPECT_FALSE(probe.AfterLabel(0).text().trimmed().isEmpty());
    EXPECT_NE(probe.BeforeLabel(0).text(), probe.AfterLabel(0).text());
    // The picture has three channels, so the fourth raw label stays empty.
    EXPECT_TRUE(probe.RawLabel(3).text().trimmed().isEmpty());

    // The far right is red: least ink in the first channel. Its hue slot is the one the cast helpers say.
    window->SelectTool(1);
    CCastControls& cast = *window->Toolset().CastPanel();
    EXPECT_EQ(window->Toolset().Stack()->currentWidget(), &cast);
    // Two pixels in from the right edge and near the top, the first channel is about 254 and the
    // second about 8.
    QTest::mouseClick(&after, Qt::LeftButton, {}, {kWidth - 2, 10});
    const std::array<float, 3>& picked = cast.Model().pick;
    EXPECT_LT(picked[0], picked[1]);
    // The expected slot comes from the same classification with the panel's current set, so the
    // test checks that the pick is passed on properly and does not fix a slot of its own.
    const imaging::CastClass expected = imaging::ClassifyColorCast(
        imaging::ColorCastParams::FromCastControls(cast.Set()), {picked[0], picked[1], picked[2]});
    EXPECT_TRUE(cast.HueButton(expected.slot).isChecked());
    EXPECT_EQ(cast.Model().pastel, expected.pastel);
}

// Opens the picture-only mode and the driver's mode one after the other on the same region. Each
// window lives in its own block, so the first is gone before the second opens.
TEST(CorrectionsWindow, ModesHaveTheirPanesToolsAndTitles)
{
    Fixture fixture;
    fixture.store.Preferences.HiResInitialZoom = 3;
    {
        const auto window = fixture.Open(ModeHighResolution);
        EXPECT_EQ(window->AfterView(), nullptr);
        EXPECT_EQ(window->SourceView()->objectName(), "Corrections dialog HR region");
        EXPECT_EQ(window->CommonControls().ToolSelector(), nullptr);
        EXPECT_FALSE(window->Toolset().isVisible());
        ASSERT_TRUE(Ready(*window));
        const QSize pane = window->SourceArea().viewport()->size();
        EXPECT_NEAR(window->SourceView()->Zoom(),
                    std::min(pane.width() / double(kWidth), pane.height() / double(kHeight)), 1e-9)
            << "the picture alone always opens fitted";
        EXPECT_TRUE(window->windowTitle().startsWith("High resolution -- Zoom "));
        window->close();
    }
    fixture.region->Tasks().Wait(RegionTasks::Slot::Preparation);
    // Closing the picture-only window must leave the region's corrections as they were.
    EXPECT_FLOAT_EQ(fixture.region->State().corrections.corrections.cast.Saturation, 1.2f);
    {
        const auto window = fixture.Open(ModeCorrectionsDriver);
        QComboBox& tools = *window->CommonControls().ToolSelector();
        ASSERT_EQ(tools.count(), 2);
        EXPECT_EQ(tools.itemText(1), "Sharpening");
        // Tool numbers are not positions: in this mode tool 4 is the stack's second page.
        window->SelectTool(4);
        EXPECT_EQ(window->Toolset().Stack()->currentWidget(), window->Toolset().Stack()->widget(1));
        ASSERT_TRUE(Ready(*window));
        EXPECT_EQ(window->windowTitle(), "Corrections -- Zoom 100%");
    }
}

TEST(CorrectionsWindow, ThePrinterProfileBoxIsOfferedOnlyForAPictureWithASourceProfile)
{
    Fixture fixture;
    {
        const auto window = fixture.Open(ModeCorrections);
        ASSERT_NE(window->IncludePrinterProfileBox(), nullptr);
        ASSERT_TRUE(Ready(*window));
        // isHidden tells whether the box itself was hidden, whereas isVisible would also be false
        // for a box whose window is not shown.
        EXPECT_TRUE(window->IncludePrinterProfileBox()->isHidden()) << "a picture without a profile of its own";
    }
    CProfileInfo source;
    source.valid = true;
    source.path = (test::build_dir() / "test_profiles/rgb_printer.icm").string();
    source.fileName = "rgb_printer.icm";
    fixture.region->SetAssignedProfile(source);
    // Assigning a profile makes the region prepare itself anew, which has to be over before the
    // next window opens on it.
    fixture.region->Tasks().Wait(RegionTasks::Slot::Preparation);
    const auto window = fixture.Open(ModeHighResolution);
    ASSERT_TRUE(Ready(*window));
    ASSERT_NE(window->IncludePrinterProfileBox(), nullptr);
    EXPECT_FALSE(window->IncludePrinterProfileBox()->isHidden()) << "an assigned profile";
    EXPECT_TRUE(window->IncludePrinterProfileBox()->isChecked());
}

/// A print setup whose printer profile carries gray data, so that the Toolset shows the narrow-gamut panel.
class GrayPrinterChoices : public ProfileChoiceSource {
public:
    // The gray flag is set by hand here; the path leads to a profile file from the build folder,
    // so there is real data behind the choice.
    CProfileInfo CurrentPrinterProfile() const override
    {
        CProfileInfo printer;
        printer.valid = true;
        printer.hasGrayData = true;
        printer.path = (test::build_dir() / "test_profiles/gray_printer_qmgd.icm").string();
        printer.fileName = printer.description = "gray_printer_qmgd.icm";
        return printer;
    }
    // No other profile is offered, and the functions that would change a choice do nothing, so the
    // printer profile stays the same for the whole test.
    CProfileInfo DefaultProoferProfile() const override { return {}; }
    CProfileInfo DefaultColorizeProfile() const override { return {}; }
    CProfileInfo DefaultRgbProfile() const override { return {}; }
    CProfileInfo DefaultCmykProfile() const override { return {}; }
    CProfileInfo DefaultGrayProfile() const override { return {}; }
    CProfileInfo DefaultPdfRgbProfile() const override { return {}; }
    CProfileInfo DefaultPdfCmykProfile() const override { return {}; }
    CProfileInfo DefaultPdfGrayProfile() const override { return {}; }
    int ProoferIntent() const override { return 0; }
    int EmbeddedProfileAction() const override { return 0; }
    int PdfOutputIntentAction() const override { return 0; }
    int ShadowPoint() const override { return 100; }
    SourceIntents Intents() const override { return {}; }
    void RestoreIntents() override {}
    void SelectPrinterProfileByPath(const QString&) override {}
    void ApplyPrintSettings(const SavedJobColourSettings&) override {}
};

/// Red over blue down the strip's middle tones, where a warm toning shows most; and the most either way anywhere.
std::pair<double, int> Warmth(const QImage& strip)
{
    // The first result keeps its sign, so a bluish strip comes out negative, while the second
    // takes absolute values and catches a tint in either direction. The strip needs at least two
    // rows, because half its height is the divisor.
    double middle = 0;
    int most = 0;
    for (int row = 0; row < strip.height(); ++row) {
        const QColor colour = strip.pixelColor(strip.width() / 2, row);
        most = std::max(most, std::abs(colour.red() - colour.blue()));
        // The first and last quarters are left out. With 100 rows, rows 26 to 74 are summed and
        // divided by 50, which comes close to their mean.
        if (row > strip.height() / 4 && row < strip.height() * 3 / 4)
            middle += colour.red() - colour.blue();
    }
    return {middle / (strip.height() / 2), most};
}

TEST(CorrectionsWindow, TheNarrowGamutStripShowsTheShownPicturesToningAndFollowsItsEdits)
{
    Fixture fixture;
    fixture.store.Preferences.HiResInitialZoom = 3;
    GrayPrinterChoices choices;
    CICCEntity catalogue(fixture.context, ProfileFolders{});
    catalogue.SetChoiceSource(&choices);
    // The catalogue asks its source for the printer profile only now, so the source has to be set
    // before this call. The gray flag asserted next is what brings up the narrow-gamut panel.
    catalogue.PrinterChanged();
    ASSERT_TRUE(catalogue.GetPrinterProfileGrayFlag());
    fixture.context.profiles = &catalogue;
    {
        const auto window = fixture.Open(ModeCorrections);
        CNarrowGamutControls* panel = window->Toolset().NarrowGamutPanel();
        ASSERT_NE(panel, nullptr);
        CTintPickersView& strip = panel->PickersView();
        EXPECT_TRUE(strip.TintImage().isNull()) << "no proof before the picture is shown";
        ASSERT_TRUE(Ready(*window));
        ASSERT_FALSE(strip.TintImage().isNull()) << "the shown picture's proof replaces the plain ramp";
        EXPECT_NE(strip.TintImage(), strip.RampImage());
        EXPECT_LE(Warmth(strip.TintImage()).second, 6) << "the neutral toning stays gray";

        // Warm tints typed for the two middle knots: the strip shows them at once.
        for (const int edit : {2, 3, 4, 5})
            test::type_into(*panel->KnotEdit(edit), edit % 2 ? "90" : "85");
        // Read without waiting for Ready in between: the strip has to follow the typed values
        // within the edit itself.
        EXPECT_GT(Warmth(strip.TintImage()).first, 4) << "a warm toning shows red over blue in the middle tones";

        // No ranges: one tint, the first knot's, which is still neutral; the strip is gray again.
        panel->RangeButton(0).click();
        EXPECT_LE(Warmth(strip.TintImage()).second, 6);
        window->close();
    }
    // The fixture outlives the catalogue, which is a local of this test, so its context must not
    // keep pointing at it. The window that used it has already gone with the block above.
    fixture.context.profiles = nullptr;
}

} // namespace
} // namespace ov::app
