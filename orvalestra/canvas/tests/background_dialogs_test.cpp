// The background and boundary dialogs, driven through their widgets over a scene, and read back from the regions and
// the preferences; their drawings read by xmllint and drawn by rsvg-convert.
#include "canvas/model/background_rules.h"
#include "canvas/ui/background_dialog.h"
#include "canvas/ui/boundary_area_dialog.h"
#include "canvas/ui/canvas_backgrounds.h"
#include "canvas/ui/canvas_page_actions.h"
#include "canvas/ui/canvas_pointer_host.h"
#include "canvas/ui/frame_background_target.h"
#include "corrections/ui/color_swatch.h"
#include "layout/model/templates/template_data.h"
#include "qt/color_combo_box.h"
#include "scene_fixture.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ov::app::testing {
namespace {

using ::testing::ElementsAre;

// Looks a line edit up by its object name. A missing one throws with that name, so the test fails
// with a message instead of dereferencing null.
QLineEdit& Field(const QWidget& dialog, const char* name)
{
    auto* field = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
    if (!field)
        throw std::runtime_error(std::string("no field ") + name);
    return *field;
}

// Finds the button by its visible text, so rewording a label in a dialog breaks the tests that ask
// for it.
QRadioButton& Radio(const QWidget& dialog, const QString& text)
{
    for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
        if (button->text() == text)
            return *button;
    throw std::runtime_error("no radio button " + text.toStdString());
}

// Stands in for a user who types and leaves the field. QLineEdit::setText does not emit
// editingFinished, so it is emitted by hand; a test that calls setText alone leaves the handlers
// of that signal unrun.
void Type(QLineEdit& field, const QString& text)
{
    field.setText(text);
    emit field.editingFinished();
}

// Fills the 16-bit and the 8-bit values alike, so one helper serves both depths. The 8-bit copy
// keeps the low byte: 257 * 128 is 32896 and becomes 128.
SColourSample Sample(std::int32_t model, std::int32_t bytes, std::array<std::uint16_t, 4> values)
{
    SColourSample sample;
    sample.colourModel = model;
    sample.bytesPerSample = bytes;
    for (std::size_t i = 0; i < 4; ++i) {
        sample.colour16[i] = values[i];
        sample.colour8[i] = static_cast<std::uint8_t>(values[i]);
    }
    return sample;
}

// Each test gets a scene of its own and starts from the preferences set here. The dialogs read
// their first values from these preferences and write back to them, so a test that needs another
// start must change them before it opens a dialog.
class BackgroundDialogs : public ::testing::Test {
protected:
    BackgroundDialogs()
    {
        prefs().MeasurementUnits = 0;
        // Left and top differ from right and bottom, so that a test can tell a mirrored extent
        // (0.25) from one that was left alone (0.5).
        prefs().BackgroundExtentLeft = prefs().BackgroundExtentTop = 0.25f;
        prefs().BackgroundExtentRight = prefs().BackgroundExtentBottom = 0.5f;
        prefs().BackgroundExtentsSymmetrical = false;
        prefs().BackgroundFrameThickness = 0.1f;
        prefs().BackgroundColor = QColor(Qt::red);
        prefs().BackgroundMatteColor = QColor(Qt::white);
        prefs().BackgroundType = 0;
        prefs().BoundaryWidth = 8;
        prefs().BoundaryHeight = 10;
    }

    SAppPreferences& prefs() { return f.settings.Preferences; }
    CanvasBackgrounds& backgrounds() { return f.scene->Backgrounds(); }

    /// A picture of 2 by 3 inches at (1, 1) with a preview of 20 by 30 pixels of one colour.
    Cv10Region* Picture(double x = 1, double y = 1)
    {
        CImageDescription description;
        description.valid = 1;
        // The number is the count of regions before this one is added, which gives the pictures of
        // one scene different paths as long as none has been removed.
        description.filePath = QStringLiteral("/pictures/p%1.tif").arg(f.scene->Regions().size());
        description.posX = x;
        description.posY = y;
        description.widthInches = 2;
        description.heightInches = 3;
        // The preview has as many pixels as the picture, 10 to the inch both ways, so nothing is
        // scaled between the two.
        description.pixelColumns = description.previewColumns = 20;
        description.pixelRows = description.previewRows = 30;
        description.channels = 3;
        description.bytesPerSample = 1;
        // Three bytes a pixel, row after row without padding. As the pixels are all alike, a pick
        // gives the same colour wherever it falls on the picture.
        description.previewPixels = QByteArray(20 * 30 * 3, '\0');
        for (int i = 0; i < 20 * 30; ++i) {
            description.previewPixels[i * 3] = char(10);
            description.previewPixels[i * 3 + 1] = char(120);
            description.previewPixels[i * 3 + 2] = char(200);
        }
        return f.scene->AddRegion(description);
    }

    // The first region flagged as a boundary, or null, so callers assert on it before use.
    Cv10Region* Boundary() const
    {
        for (Cv10Region* region : f.scene->Regions())
            if (region->State().flags.has(RegionFlag::Boundary))
                return region;
        return nullptr;
    }

    // Opens the dialog and returns the one that is then open. If another was open already, that
    // one stays and is returned, whatever region and type are passed, so a test closes its dialog
    // before it opens the next. The reference is good until the closed dialog is deleted.
    CAddBackgroundDlg& OpenBackground(Cv10Region& region, int type)
    {
        backgrounds().ShowBackgroundDialog(region, type);
        if (!backgrounds().BackgroundDialog())
            throw std::runtime_error("no background dialog");
        return *backgrounds().BackgroundDialog();
    }

    SceneFixture f;
    // Gathers the texts of the message boxes that the dialogs raise; take() hands them over for
    // comparison.
    test::MessageBoxes boxes;
};

// A 16-bit value comes down to 8 bits by 257: 65535 gives 255, 257 * 128 gives 128, and 128 alone
// is under half a step and gives 0. Model 2 has no colour, so its result is invalid.
TEST(BackgroundRules, PickedSamplesBecomeOpaqueColoursOfTheirModel)
{
    const struct {
        SColourSample sample;
        QColor colour;
    } cases[] = {
        {Sample(1, 1, {77, 0, 0, 0}), QColor(77, 77, 77)},
        {Sample(3, 1, {10, 20, 30, 0}), QColor(10, 20, 30)},
        {Sample(3, 2, {65535, 257 * 128, 128, 0}), QColor(255, 128, 0)},
        {Sample(4, 2, {0, 65535, 257 * 40, 257 * 200}), QColor::fromCmyk(0, 255, 40, 200)},
        {Sample(2, 1, {1, 2, 3, 4}), QColor()},
    };
    // Whether a colour is held in RGB, rather than in the CMYK it was picked in.
    const auto held_as_rgb = [](const QColor& colour) { return colour.toRgb() == colour; };
    for (const auto& c : cases) {
        const QColor colour = ColourOfSample(c.sample);
        EXPECT_EQ(colour.isValid(), c.colour.isValid()) << c.sample.colourModel;
        if (c.colour.isValid()) {
            // QColor's comparison takes the colour model into account, while rgba() converts to
            // RGB first. Without this line a CMYK sample turned into the matching RGB colour would
            // pass.
            EXPECT_EQ(held_as_rgb(colour), held_as_rgb(c.colour));
            EXPECT_EQ(colour.rgba(), c.colour.rgba()) << c.sample.colourModel << " " << c.sample.bytesPerSample;
        }
    }
}

/// Runs a program of the tests' tools on `input`; its standard output, or nothing when it failed.
std::optional<QByteArray> RunTool(const QString& program, const QStringList& arguments)
{
    // A program that cannot start, runs over 30 seconds, crashes or exits with another code than 0
    // gives nothing, so the callers can tell a failed tool from one that printed an empty answer.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

// The drawing is examined twice: its markup through XPath counts, then its look through the pixels
// of a rendering.
TEST(BackgroundRules, AFrameIsABandOfItsWidthOnItsMatteAtLeastAThousandthWide)
{
    test::TempDir dir;
    // A 2 by 1 inch picture with an inch around it: 4 by 3 inches, a band a fifth of an inch wide.
    const CBackgroundSettings frame =
        DrawnBackground(BackgroundType::Frame, {2, 1}, {1, 1, 1, 1}, 0.2, QColor(0, 0, 255), QColor(0, 255, 0));
    // The size is in thousandths of an inch: 2 + 1 + 1 is 4000 across and 1 + 1 + 1 is 3000 down.
    // The band follows the same scale, 0.2 becoming 200.
    EXPECT_EQ(frame.pictureSize, QSize(4000, 3000));
    EXPECT_DOUBLE_EQ(frame.strokeWidth, 200);
    const QString svg = QString::fromStdString((dir / "frame.svg").string());
    {
        // The inner block closes the file, and so flushes it, before the tools open it by its
        // path.
        QFile file(svg);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(frame.pictureData);
    }
    // Trimmed because xmllint ends its answer with a line break, which would spoil the comparison
    // with "0".
    const auto count = [&](const char* xpath) {
        const auto out = RunTool("xmllint", {"--xpath", QString::fromLatin1(xpath), svg});
        return out ? std::optional<QByteArray>(out->trimmed()) : std::nullopt;
    };
    // An optional is true once it holds a value, whatever the count, so this line stops the test
    // when the tool did not run; the lines below dereference the result without asking.
    ASSERT_TRUE(count("count(/*)")) << "xmllint reads the drawing";
    // The elements are matched by local-name() because a plain name in XPath 1.0 does not match an
    // element in a namespace, and a count of 0 would then prove nothing.
    EXPECT_EQ(*count("count(/*[local-name()='svg']/@width | /*[local-name()='svg']/@height)"), "0");
    EXPECT_EQ(*count("count(/*[local-name()='svg']/@viewBox)"), "0");
    EXPECT_EQ(*count("count(//@*[.='non-scaling-stroke'])"), "0");

    // Drawn at a tenth of a pixel a thousandth: the band is 20 pixels of blue at the edges, the matte green within.
    const QString png = QString::fromStdString((dir / "frame.png").string());
    ASSERT_TRUE(RunTool("rsvg-convert", {"--zoom", "0.1", "-o", png, svg}));
    QImage drawn(png);
    ASSERT_FALSE(drawn.isNull());
    drawn = drawn.convertToFormat(QImage::Format_ARGB32);
    // Takes points on a nominal 400 by 300 grid and scales them to the size really drawn, so a
    // renderer that rounds the size otherwise does not shift the samples.
    const auto at = [&](int x, int y) { return drawn.pixel(x * drawn.width() / 400, y * drawn.height() / 300); };
    EXPECT_EQ(at(5, 150), qRgb(0, 0, 255));
    // The band ends at 20: a sample at 18 is still blue and one at 23 is already matte. At the
    // bottom it covers 280 to 300, where the sample at 285 falls.
    EXPECT_EQ(at(18, 150), qRgb(0, 0, 255));
    EXPECT_EQ(at(23, 150), qRgb(0, 255, 0));
    EXPECT_EQ(at(200, 150), qRgb(0, 255, 0));
    EXPECT_EQ(at(200, 285), qRgb(0, 0, 255));

    // 0.0004 inch would be 0.4 of a thousandth, and is raised to 1.
    const CBackgroundSettings hairline =
        DrawnBackground(BackgroundType::Frame, {2, 1}, {}, 0.0004, QColor(Qt::black), QColor(Qt::white));
    EXPECT_DOUBLE_EQ(hairline.strokeWidth, 1.0) << "a band under a thousandth of an inch is drawn a thousandth wide";
}

// The fixture's right extent is 0.5 and the left is set to 0.18 here, so a right side of 0.18 at
// the end can come only from mirroring the left one.
TEST_F(BackgroundDialogs, EachKindEnablesItsControlsAndAGalleryWrapIsSymmetrical)
{
    prefs().BackgroundExtentLeft = 0.18f;
    Cv10Region* region = Picture();
    CAddBackgroundDlg& dialog = OpenBackground(*region, 0);
    EXPECT_EQ(dialog.windowTitle(), "Add Background");
    EXPECT_TRUE(Radio(dialog, "Gallery Wrap").isEnabled()) << "a region may be wrapped";
    const struct {
        QString kind;
        bool thickness, matte, colour, path, symmetrical, slider;
    } cases[] = {
        {"Frame", true, true, true, false, true, true},
        {"Solid", false, false, true, false, true, true},
        {"Image", false, false, false, true, true, true},
        {"Gallery Wrap", false, false, false, false, false, false},
    };
    // The order of the cases matters: Gallery Wrap is last, and the assertions after the loop rest
    // on the state its click leaves behind.
    for (const auto& c : cases) {
        Radio(dialog, c.kind).click();
        EXPECT_EQ(Field(dialog, "Thickness").isEnabled(), c.thickness) << c.kind.toStdString();
        EXPECT_EQ(dialog.findChild<QComboBox*>("Matte")->isEnabled(), c.matte) << c.kind.toStdString();
        EXPECT_EQ(test::button(dialog, "Color...").isEnabled(), c.colour) << c.kind.toStdString();
        EXPECT_EQ(Field(dialog, "Path").isEnabled(), c.path) << c.kind.toStdString();
        // The check box is found by its type alone, which holds as long as the dialog has no other
        // one before it.
        EXPECT_EQ(dialog.findChild<QCheckBox*>()->isEnabled(), c.symmetrical) << c.kind.toStdString();
        EXPECT_EQ(dialog.findChild<QSlider*>("Transparency")->isEnabled(), c.slider) << c.kind.toStdString();
    }
    EXPECT_TRUE(dialog.findChild<QCheckBox*>()->isChecked()) << "a gallery wrap checks Symmetrical";
    EXPECT_FALSE(Field(dialog, "Right").isEnabled());
    // A mirrored value is written with its shortest digits, while a value shown at opening has
    // three decimals, such as "0.250"; "0.180" would be wrong here.
    EXPECT_EQ(Field(dialog, "Right").text(), "0.18") << "the left extent's shortest digits";
    // Read before accept(), so the value can only have been stored by the toggling itself.
    EXPECT_TRUE(prefs().BackgroundExtentsSymmetrical) << "stored as it is toggled";

    dialog.accept();
    EXPECT_EQ(prefs().BackgroundType, 3);
    EXPECT_EQ(region->State().framing.background.type, 3);
    EXPECT_TRUE(region->State().framing.background.pictureData.isEmpty()) << "a wrap has no drawing";
    EXPECT_FLOAT_EQ(region->State().framing.background.extraRight, 0.18f) << "the left extent on both sides";
}

// One dialog serves one region until it closes. The request for the second picture changes neither
// the open dialog's kind nor its target, and acceptance leaves that picture without a background.
TEST_F(BackgroundDialogs, ARegionsSolidBackgroundTakesTheTypedExtentsAsOneDialogAtATime)
{
    Cv10Region* region = Picture();
    CAddBackgroundDlg& dialog = OpenBackground(*region, 1);
    EXPECT_TRUE(Radio(dialog, "Solid").isChecked());
    EXPECT_EQ(Field(dialog, "Left").text(), "0.250");
    EXPECT_EQ(Field(dialog, "Bottom").text(), "0.500");
    EXPECT_TRUE(Field(dialog, "Bottom").isEnabled());

    Cv10Region* other = Picture(5, 5);
    backgrounds().ShowBackgroundDialog(*other, 0);
    EXPECT_EQ(backgrounds().BackgroundDialog(), &dialog) << "the open dialog stays as it is";
    EXPECT_TRUE(Radio(dialog, "Solid").isChecked());

    Type(Field(dialog, "Top"), "0.125");
    // The slider gives transparency and the settings hold opacity: 255 - 55 is 200. The same 200
    // is carried in the alpha of the fill colour.
    dialog.findChild<QSlider*>("Transparency")->setValue(55);
    dialog.accept();
    const CBackgroundSettings& background = region->State().framing.background;
    EXPECT_TRUE(region->State().flags.has(RegionFlag::Background));
    EXPECT_EQ(background.type, 1);
    EXPECT_FLOAT_EQ(background.extraTop, 0.125f);
    // Bottom was not typed in and Symmetrical is off, so it keeps the stored 0.5 although Top has
    // changed.
    EXPECT_FLOAT_EQ(background.extraBottom, 0.5f);
    EXPECT_EQ(background.alpha, 200);
    EXPECT_EQ(background.colour, QColor(255, 0, 0, 200));
    EXPECT_FLOAT_EQ(prefs().BackgroundExtentTop, 0.125f);
    EXPECT_EQ(prefs().BackgroundType, 1);
    EXPECT_FALSE(other->State().flags.has(RegionFlag::Background));
    EXPECT_EQ(backgrounds().BackgroundDialog(), nullptr) << "closed, the next action opens a new one";
}

// With Symmetrical on, right follows left and bottom follows top. The stored 0.5 for right and
// bottom is overwritten on acceptance even where nothing was typed.
TEST_F(BackgroundDialogs, SymmetricalAtOpeningDisablesRightAndBottomAndAcceptanceMirrorsTheExtents)
{
    prefs().BackgroundExtentsSymmetrical = true;
    prefs().MeasurementUnits = 1;
    Cv10Region* region = Picture();
    CAddBackgroundDlg& dialog = OpenBackground(*region, 0);
    EXPECT_FALSE(Field(dialog, "Right").isEnabled());
    EXPECT_FALSE(Field(dialog, "Bottom").isEnabled());
    // Fields show the chosen unit: 0.25 * 2.54 is 0.635. On the way back 2.54 centimetres become 1
    // inch, and both the region and the preferences keep inches.
    EXPECT_EQ(Field(dialog, "Left").text(), "0.635") << "a quarter inch in centimetres";
    Type(Field(dialog, "Left"), "2.54");
    EXPECT_EQ(Field(dialog, "Right").text(), "2.54");
    dialog.accept();
    EXPECT_FLOAT_EQ(region->State().framing.background.extraRight, 1.0f);
    // Top was left at 0.25, and bottom takes that value in place of its own 0.5.
    EXPECT_FLOAT_EQ(region->State().framing.background.extraBottom, 0.25f);
    EXPECT_FLOAT_EQ(prefs().BackgroundExtentLeft, 1.0f) << "stored in inches";
    EXPECT_FLOAT_EQ(prefs().BackgroundExtentBottom, 0.25f);
}

// Covers both ways a colour reaches the dialog: through the scene's sampler for the fill, and by a
// direct SetColor for the matte.
TEST_F(BackgroundDialogs, PicksFillTheSwatchOrNumberNewMatteColoursPerList)
{
    Cv10Region* region = Picture();
    CAddBackgroundDlg& dialog = OpenBackground(*region, 0);
    auto* matte = dialog.findChild<qt::ColorComboBox*>("Matte");
    EXPECT_EQ(matte->itemText(0), "Transparent");
    EXPECT_EQ(matte->currentColor(), QColor(Qt::white));

    auto* fill_picker = dialog.findChild<QToolButton*>("FillPicker");
    fill_picker->click();
    EXPECT_TRUE(f.scene->HasMode(SceneMode::ColourSampler));
    // A click on the picture, as the sampler takes it: the colour under it.
    f.scene->PointerHost().PickColour(*region, QPointF(1000, 1500));
    // Leaving the sampler mode also releases the picker button in the dialog, which the lines
    // below rely on.
    f.scene->Tools().LeaveColorSamplerMode();
    EXPECT_EQ(dialog.findChild<CColorSwatch*>()->Color(), QColor(10, 120, 200));
    EXPECT_EQ(prefs().BackgroundColor, QColor(10, 120, 200));
    EXPECT_FALSE(fill_picker->isChecked());
    EXPECT_FALSE(f.scene->HasMode(SceneMode::ColourSampler));

    auto* matte_picker = dialog.findChild<QToolButton*>("MattePicker");
    // The matte button is pressed anew for each sample, since a pick releases it.
    for (const auto& sample : {Sample(3, 2, {65535, 0, 0, 0}), Sample(1, 1, {90, 0, 0, 0})}) {
        matte_picker->click();
        dialog.SetColor(sample);
        EXPECT_FALSE(matte_picker->isChecked());
    }
    const int first = matte->findColor(QColor(255, 0, 0));
    EXPECT_GE(first, 0) << "red is one of the standard colours";
    const int grey = matte->findColor(QColor(90, 90, 90));
    ASSERT_GE(grey, 0);
    // Numbering starts at 0 and counts the colours added to the list. Red was picked first but is
    // already in the list, so it used up no number and the grey gets 0.
    EXPECT_EQ(matte->itemText(grey), "Custom color 0");
    EXPECT_EQ(prefs().BackgroundMatteColor, QColor(90, 90, 90));
    // Neither picker is pressed now, yet the colour still goes to the matte list, the last one
    // picked for, and is numbered 1.
    dialog.SetColor(Sample(3, 1, {1, 2, 3, 0}));
    EXPECT_EQ(matte->itemText(matte->currentIndex()), "Custom color 1");
}

// A picture file is not read by the dialog: acceptance hands a request to the opening side, which
// the fixture records in f.opening.backgrounds.
TEST_F(BackgroundDialogs, AnImageBackgroundNeedsAFileAndIsReadForTheRegionAwayFromTheWindow)
{
    Cv10Region* region = Picture();
    CAddBackgroundDlg& dialog = OpenBackground(*region, 2);
    EXPECT_EQ(dialog.findChild<QComboBox*>("Crop")->count(), 2);
    // The path is still empty. The dialog asks for a file, stays open and makes no request, so the
    // same dialog can be accepted again below.
    dialog.accept();
    EXPECT_THAT(boxes.take(), ElementsAre("Attention: Please choose file to use as a background image"));
    EXPECT_TRUE(dialog.isVisible()) << "stays open";
    EXPECT_TRUE(f.opening.backgrounds.empty());

    // Plain setText is enough here, as the path is taken from the field at acceptance.
    Field(dialog, "Path").setText("/pictures/sand.tif");
    dialog.findChild<QComboBox*>("Crop")->setCurrentIndex(1);
    dialog.accept();
    ASSERT_EQ(f.opening.backgrounds.size(), 1u);
    const ThreadData_AddBackground& request = f.opening.backgrounds.front();
    EXPECT_EQ(request.path, "/pictures/sand.tif");
    EXPECT_EQ(request.region, region);
    EXPECT_FALSE(request.forTemplatesWindow);
    // The fill mode is the index chosen in the crop list. The slider was not moved, so the opacity
    // is the full 255.
    EXPECT_EQ(request.settings.fillMode, 1);
    EXPECT_EQ(request.settings.alpha, 255);
    EXPECT_FLOAT_EQ(request.settings.extraRight, 0.5f);
    EXPECT_EQ(prefs().BackgroundType, 2);
}

TEST_F(BackgroundDialogs, BrowsingOffersThePictureKindsPatternByPatternAndFillsThePath)
{
    Cv10Region* region = Picture();
    CAddBackgroundDlg& dialog = OpenBackground(*region, 2);
    const QString sand = f.dir.filePath("sand.tif");
    {
        // Opening for writing creates an empty file. That is enough, as the test needs an existing
        // name to select and not a picture.
        QFile file(sand);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList filters;
    bool hidden = false;
    // The first function opens the file dialog and the second works on it while it is shown. What
    // the second one notes in the captured variables is compared once the dialog has closed.
    test::with_dialog([&] { test::click(dialog, "Image..."); },
                      [&](QWidget& shown) {
                          auto& files = dynamic_cast<QFileDialog&>(shown);
                          // The visibility has to be noted at this moment, because the background
                          // dialog is back on screen by the time the click returns.
                          hidden = !dialog.isVisible();
                          filters = files.nameFilters();
                          EXPECT_EQ(files.windowTitle(), "Open Background File");
                          files.selectFile(sand);
                          // QFileDialog::accept is protected, so it is called by name through the
                          // meta-object, which takes no notice of C++ access.
                          QMetaObject::invokeMethod(&files, "accept");
                      },
                      QFileDialog::staticMetaObject);
    EXPECT_TRUE(hidden) << "the modeless dialog steps aside while the files are browsed";
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_FALSE(filters.isEmpty());
    EXPECT_EQ(filters.front(), "All supported images (*.tif *.tiff *.jpg *.jpeg *.psd)");
    EXPECT_EQ(Field(dialog, "Path").text(), sand);
}

// Runs once for a drawn background and once for a picture, because acceptance treats them
// differently: one is set on the region at once, the other asks for a file to be read.
TEST_F(BackgroundDialogs, ARegionThatLeftTheLayoutMeanwhileGetsNothing)
{
    Cv10Region* solid = Picture();
    Cv10Region* image = Picture(5, 5);
    for (Cv10Region* region : {solid, image}) {
        CAddBackgroundDlg& dialog = OpenBackground(*region, region == solid ? 1 : 2);
        // Without a path the image case would end at the message asking for a file, and the test
        // would pass without reaching the region that is gone.
        Field(dialog, "Path").setText("/pictures/sand.tif");
        f.scene->SetActiveRegion(region);
        // The removed region now belongs to the test. It stays alive until the end of the pass, so
        // its flags can still be read after acceptance.
        std::unique_ptr<Cv10Region> gone(f.scene->DeleteCurrentRegion(false));
        ASSERT_FALSE(f.scene->ContainsRegion(*gone));
        dialog.accept();
        EXPECT_FALSE(gone->State().flags.has(RegionFlag::Background));
    }
    EXPECT_TRUE(f.opening.backgrounds.empty()) << "no picture is read for it";
}

// The dialog also works with neither scene nor region, on its own or for a page template.
TEST_F(BackgroundDialogs, WithoutATargetTheDrawingIsForThreeInchesAndAPageTemplateHasOneCropMode)
{
    // A stored kind that none is reads as a picture, and its controls are the picture's.
    prefs().BackgroundType = 7;
    CAddBackgroundDlg alone(prefs(), nullptr, nullptr);
    EXPECT_TRUE(Radio(alone, "Image").isChecked());
    EXPECT_TRUE(Field(alone, "Path").isEnabled());
    Radio(alone, "Solid").setChecked(true);
    alone.SetGalleryWrapEnabled(false);
    alone.SetPickersVisible(false);
    EXPECT_FALSE(Radio(alone, "Gallery Wrap").isEnabled());
    // One crop mode here, against two when the dialog is opened for a region.
    EXPECT_EQ(alone.findChild<QComboBox*>("Crop")->count(), 1);
    alone.accept();
    EXPECT_EQ(alone.result(), QDialog::Accepted);

    // Declared before the dialog that is given its address, so that it is destroyed after it.
    CTemplateData page;
    page.width = 6;
    page.height = 4;
    CAddBackgroundDlg dialog(prefs(), nullptr, nullptr);
    dialog.SetPageTemplate(&page);
    dialog.SetGalleryWrapEnabled(false);
    dialog.SetBackgroundType(1);
    dialog.accept();
    EXPECT_TRUE(page.hasBackground);
    // The extents of the preferences are added on both sides: 6 + 0.25 + 0.5 is 6.75 across and 4
    // + 0.25 + 0.5 is 4.75 down.
    EXPECT_EQ(page.background.pictureSize, QSize(6750, 4750)) << "the template with its extents, in thousandths";
}

/// A template frame as the dialog sees it: what it was given, in order.
class FrameTarget : public FrameBackgroundTarget {
public:
    QSizeF FrameSize() const override { return {2, 1}; }
    // Four different values, none of them a value from the preferences, so a swapped side or an
    // extent from the wrong source shows up.
    Extents FrameExtents() const override { return {0.1, 0.2, 0.3, 0.4}; }
    void SetBackgroundExtents(double left, double top, double right, double bottom) override
    {
        // Calls are kept as text in one list, so that a single comparison covers their values,
        // their number and their order.
        calls << QStringLiteral("extents %1 %2 %3 %4").arg(left).arg(top).arg(right).arg(bottom);
    }
    void SetBackground(const CBackgroundSettings& settings) override
    {
        calls << QStringLiteral("background %1").arg(settings.type);
        given = settings;
    }
    QStringList calls;
    CBackgroundSettings given;
};

// The outline's extents replace those of the preferences in the fields and go back to it on
// acceptance, before the background does.
TEST_F(BackgroundDialogs, AFrameOutlineTakesItsOwnExtentsAndADrawingOfItsFrame)
{
    FrameTarget outline;
    // The stored kind is a picture, which a frame cannot take, so the dialog has to fall back to
    // Frame.
    prefs().BackgroundType = 2;
    CAddBackgroundDlg dialog(prefs(), nullptr, nullptr);
    dialog.SetPickersVisible(false);
    dialog.SetGalleryWrapEnabled(false);
    dialog.SetupForTemplate(&outline);
    EXPECT_FALSE(Radio(dialog, "Image").isEnabled()) << "a frame's background is no picture";
    EXPECT_TRUE(Radio(dialog, "Frame").isChecked());
    EXPECT_EQ(Field(dialog, "Top").text(), "0.200");
    EXPECT_EQ(Field(dialog, "Bottom").text(), "0.400");
    dialog.accept();
    EXPECT_THAT(outline.calls, ElementsAre("extents 0.1 0.2 0.3 0.4", "background 0"));
    // Across 2 + 0.1 + 0.3 is 2.4, down 1 + 0.2 + 0.4 is 1.6.
    EXPECT_EQ(outline.given.pictureSize, QSize(2400, 1600)) << "the frame with its extents, in thousandths";
    EXPECT_FALSE(outline.given.pictureData.isEmpty());
}

// Closing must end the mode in the scene as well, or the next click there would still count as a
// pick for a dialog that is gone.
TEST_F(BackgroundDialogs, ADialogClosedWhilePickingEndsTheSampler)
{
    Cv10Region* region = Picture();
    CAddBackgroundDlg& background = OpenBackground(*region, 0);
    background.findChild<QToolButton*>("MattePicker")->click();
    EXPECT_TRUE(f.scene->HasMode(SceneMode::ColourSampler));
    background.reject();
    // Carries out pending deleteLater calls at once, since the test runs no event loop that would
    // get to them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(backgrounds().BackgroundDialog(), nullptr);
    EXPECT_FALSE(f.scene->HasMode(SceneMode::ColourSampler));

    backgrounds().ShowBoundaryDialog(*region);
    // A boundary is transparent until told otherwise, so Solid is chosen before a fill colour is
    // picked.
    Radio(*backgrounds().BoundaryDialog(), "Solid").click();
    backgrounds().BoundaryDialog()->findChild<QToolButton*>("FillPicker")->click();
    EXPECT_TRUE(f.scene->HasMode(SceneMode::ColourSampler));
    backgrounds().BoundaryDialog()->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f.scene->HasMode(SceneMode::ColourSampler));
}

// Pins the limit from both sides: 0.01 is refused and 0.011 accepted. The refusal leaves the
// dialog open, so the second attempt goes through the same one.
TEST_F(BackgroundDialogs, APageBoundaryIsRefusedAtAHundredthOfAnInchAndTakenAboveIt)
{
    ASSERT_TRUE(f.scene->Offers(PageHost::PageTool::AddBoundary));
    f.scene->PageActions().AddBoundary(QPointF(1500, 2500));
    CAddBoundaryAreaDlg* dialog = backgrounds().BoundaryDialog();
    ASSERT_NE(dialog, nullptr);
    // A boundary placed on the bare page has no picture to measure from, so it can be given by
    // size alone.
    EXPECT_FALSE(dialog->findChild<QGroupBox*>("ByExtent")->isEnabled());
    EXPECT_FALSE(Field(*dialog, "Left").isEnabled());
    Field(*dialog, "Width").setText("0.01");
    Field(*dialog, "Height").setText("2");
    dialog->accept();
    EXPECT_THAT(boxes.take(), ElementsAre("Attention: Please provide dimensions of the boundary area."));
    EXPECT_EQ(f.scene->Regions().size(), 0);

    Field(*dialog, "Width").setText("0.011");
    dialog->accept();
    ASSERT_EQ(f.scene->Regions().size(), 1);
    const Cv10Region& boundary = *f.scene->Regions().front();
    EXPECT_TRUE(boundary.State().flags.has(RegionFlag::Boundary));
    double x = 0, y = 0, width = 0, height = 0;
    boundary.GetExtent(x, y, width, height);
    // The clicked point, in thousandths of an inch, becomes the top left corner: (1500, 2500) is
    // (1.5, 2.5).
    EXPECT_NEAR(x, 1.5, 1e-6);
    EXPECT_NEAR(y, 2.5, 1e-6);
    EXPECT_NEAR(width, 0.011, 1e-6);
    EXPECT_NEAR(height, 2, 1e-6);
    const CBackgroundSettings& fill = boundary.State().framing.background;
    EXPECT_EQ(fill.type, 1) << "transparent, and still a solid fill";
    EXPECT_EQ(fill.colour.alpha(), 0);
    EXPECT_FLOAT_EQ(prefs().BoundaryWidth, 0.011f);
}

// The dialog is opened on one picture but the boundary encloses both, as both are selected.
TEST_F(BackgroundDialogs, ARegionBoundaryBoundsTheSelectionAndNothingOnceItsTargetLeft)
{
    Cv10Region* left = Picture(1, 1);
    Cv10Region* right = Picture(5, 2);
    left->MutablePointer().selected = true;
    right->MutablePointer().selected = true;
    prefs().MeasurementUnits = 1;
    backgrounds().ShowBoundaryDialog(*left);
    CAddBoundaryAreaDlg* dialog = backgrounds().BoundaryDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->findChild<QGroupBox*>("ByExtent")->isChecked()) << "from the image edge at first";
    EXPECT_TRUE(Field(*dialog, "Left").isEnabled());
    for (const char* name : {"Left", "Top", "Right", "Bottom"})
        Field(*dialog, name).setText("1.27");
    Radio(*dialog, "Solid").click();
    dialog->accept();
    ASSERT_EQ(f.scene->Regions().size(), 3);
    Cv10Region* boundary = Boundary();
    ASSERT_NE(boundary, nullptr);
    double x = 0, y = 0, width = 0, height = 0;
    boundary->GetExtent(x, y, width, height);
    // Both pictures, from (1, 1) to (7, 5), half an inch around.
    EXPECT_NEAR(x, 0.5, 1e-4);
    EXPECT_NEAR(y, 0.5, 1e-4);
    // The pictures span 6 by 4 inches. 1.27 centimetres is half an inch, added on two sides each
    // way, which makes 7 by 5.
    EXPECT_NEAR(width, 7, 1e-4);
    EXPECT_NEAR(height, 5, 1e-4);
    // The fill was not picked here; it is the background colour of the preferences, which both
    // dialogs share.
    EXPECT_EQ(boundary->State().framing.background.colour, QColor(Qt::red));
    EXPECT_FLOAT_EQ(prefs().BackgroundExtentLeft, 0.5f) << "centimetres stored in inches, for both dialogs";
    EXPECT_EQ(left->EnclosingBoundary(), boundary);
    EXPECT_EQ(right->EnclosingBoundary(), boundary);

    Cv10Region* third = Picture(1, 8);
    backgrounds().ShowBoundaryDialog(*third);
    // A QPointer turns null if the dialog is deleted, where a plain pointer would dangle.
    QPointer<CAddBoundaryAreaDlg> late = backgrounds().BoundaryDialog();
    ASSERT_TRUE(late);
    f.scene->SetActiveRegion(third);
    std::unique_ptr<Cv10Region> gone(f.scene->DeleteCurrentRegion(false));
    late->accept();
    // The three are the two pictures and the first boundary; the third picture has left and added
    // nothing.
    EXPECT_EQ(f.scene->Regions().size(), 3) << "a target gone meanwhile gets no boundary";
}

TEST_F(BackgroundDialogs, ARegionBoundaryBySizeIsCentredAndRefusedWithoutASize)
{
    Cv10Region* region = Picture(2, 2);
    backgrounds().ShowBoundaryDialog(*region);
    CAddBoundaryAreaDlg* dialog = backgrounds().BoundaryDialog();
    ASSERT_NE(dialog, nullptr);
    // The two groups exclude each other: checking this one unchecks ByExtent and disables its
    // fields.
    dialog->findChild<QGroupBox*>("BySize")->setChecked(true);
    EXPECT_FALSE(dialog->findChild<QGroupBox*>("ByExtent")->isChecked());
    EXPECT_FALSE(Field(*dialog, "Left").isEnabled());
    Field(*dialog, "Width").setText("0");
    dialog->accept();
    EXPECT_THAT(boxes.take(), ElementsAre("Attention: Please provide dimensions of the boundary area."));
    Field(*dialog, "Width").setText("4");
    Field(*dialog, "Height").setText("5");
    dialog->accept();
    ASSERT_EQ(f.scene->Regions().size(), 2);
    double x = 0, y = 0, width = 0, height = 0;
    ASSERT_NE(Boundary(), nullptr);
    Boundary()->GetExtent(x, y, width, height);
    // The picture runs from (2, 2) to (4, 5), so its centre is (3, 3.5). Half of 4 by 5 taken off
    // that gives (1, 1).
    EXPECT_NEAR(x, 1, 1e-4);
    EXPECT_NEAR(y, 1, 1e-4);
    EXPECT_NEAR(width, 4, 1e-4);
    EXPECT_NEAR(height, 5, 1e-4);
}

// Both dialogs are open at once here, each at most once. The scene gives a pick to one of them,
// and the background dialog comes first even though the boundary dialog was opened before it.
TEST_F(BackgroundDialogs, APickGoesToTheBackgroundDialogBeforeTheBoundaryDialog)
{
    Cv10Region* region = Picture();
    backgrounds().ShowBoundaryDialog(*region);
    CAddBoundaryAreaDlg* boundary = backgrounds().BoundaryDialog();
    CAddBackgroundDlg& background = OpenBackground(*region, 1);
    f.scene->PointerHost().PickColour(*region, QPointF(1000, 1500));
    EXPECT_EQ(background.findChild<CColorSwatch*>()->Color(), QColor(10, 120, 200));
    // The boundary dialog keeps its red although the pick changed the shared preference: an open
    // swatch does not follow it.
    EXPECT_EQ(boundary->findChild<CColorSwatch*>()->Color(), QColor(Qt::red));
    background.reject();
    QCoreApplication::processEvents();
    // Given to the dialog directly and not through the scene. It shows that the boundary dialog
    // still takes colours, and stores them in the same preference, after the other has closed.
    boundary->SetColor(Sample(3, 2, {65535, 65535, 0, 0}));
    EXPECT_EQ(boundary->findChild<CColorSwatch*>()->Color(), QColor(255, 255, 0));
    EXPECT_EQ(prefs().BackgroundColor, QColor(255, 255, 0));
}

} // namespace
} // namespace ov::app::testing
