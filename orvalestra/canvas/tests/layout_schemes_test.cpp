/*
 * Covers layout schemes from the file up to the import options that use them. The first tests
 * write and read scheme files, list a folder of them and convert between a scheme and the
 * preferences. The ImportOptions fixture then drives the real panel over its own preferences and a
 * temporary layouts folder: a test works the controls, and the results are read from the
 * preferences, from other controls or from the summary signal. The panel edits the fixture's
 * preferences in place, so both sides can be checked after each step.
 */
#include "canvas/records/layout_scheme.h"
#include "canvas/ui/image_imports_chooser.h"
#include "canvas/ui/layouts_chooser.h"
#include "shell/records/app_preferences.h"
#include "tests/support/qt/files.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace ov::app {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Qt reads the std::string as UTF-8.
QString Path(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

/// A scheme file with these entries in its one dictionary.
std::string SchemeText(const std::string& entries)
{
    // Matches the layout of the written files, with one line for each key and one for its value,
    // so pairs of lines cut from such a file can be put back in here.
    return "<!DOCTYPE plist>\n<plist version=\"1\">\n <dict>\n" + entries + " </dict>\n</plist>\n";
}

// The type and value go in unescaped and unchecked, which lets a test write a wrong type, an odd
// case or an empty value.
std::string Entry(const char* key, const char* type, const char* value)
{
    return std::string("  <key>") + key + "</key>\n  <" + type + ">" + value + "</" + type + ">\n";
}

// At namespace scope because Qt takes a plain function as message handler, and a lambda can become
// one only if it captures nothing.
QStringList logged;

TEST(LayoutSchemeFile, KeysReadInAnyOrderAndOnlyWithTheirOwnType)
{
    const test::TempDir dir;
    LayoutScheme written;
    written.TAG = kLayoutSchemeTag;
    written.LayoutMode = 2;
    written.ProofMode = 3;
    written.LockedWidth = 4.25f;
    // A third and 0.1 have no exact decimal form, so the comparison below holds only if the file
    // keeps enough digits to give back the same float.
    written.LockedHeight = 1.0f / 3;
    written.PageOriginX = 0.1f;
    written.GutterTop = 0.25f;
    written.DoUsePlaceHolders = true;
    written.UseThumbnail = true;
    written.CropToPage = 2;
    const QString path = Path(dir / "written");
    ASSERT_TRUE(WriteLayoutScheme(written, path));
    LayoutScheme read;
    ASSERT_TRUE(ReadLayoutScheme(path, read));
    EXPECT_EQ(read, written);

    // The same keys from last to first.
    const QByteArray text = test::file_bytes(path);
    QStringList lines = QString::fromUtf8(text).split('\n');
    // indexOf gives -1 if the line is missing, and the check then stops the test before `lines` is
    // read at that index.
    const int first = static_cast<int>(lines.indexOf("  <key>TAG</key>"));
    ASSERT_GT(first, 0) << text.toStdString();
    QStringList pairs;
    // Steps over a key line and its value line together. Prepending the pairs turns their order
    // round, and the first line that is no key ends the loop.
    for (int i = first; i + 1 < lines.size() && lines[i].startsWith("  <key>"); i += 2)
        pairs.prepend(lines[i] + "\n" + lines[i + 1] + "\n");
    LayoutScheme reversed;
    ASSERT_TRUE(ReadLayoutScheme(Path(dir.write("reversed", SchemeText(pairs.join("").toStdString()))), reversed));
    EXPECT_EQ(reversed, written);

    LayoutScheme odd;
    // These start with values other than those in the file, so what is left afterwards shows which
    // keys were taken. The read changes the given record and does not reset it first.
    odd.LockedWidth = 9;
    odd.DoCropAndZoom = false;
    odd.UseAutoFlow = true;
    ASSERT_TRUE(ReadLayoutScheme(
        Path(dir.write("odd", "<!DOCTYPE plist>\n<plist version=\"1\">\n <dict>\n" +
                                  Entry("LockedWidth", "integer", "3") + Entry("DoCropAndZoom", "boolean", "TRUE") +
                                  Entry("UseAutoFlow", "boolean", "0") + Entry("ProofMode", "integer", "1") +
                                  Entry("ProofMode", "integer", "6") + Entry("Unknown", "integer", "5") +
                                  Entry("GutterLeft", "real", "") + " </dict>\n <dict>\n" +
                                  Entry("CropToPage", "Integer", "3") + Entry("LayoutMode", "integer", "x") +
                                  " </dict>\n</plist>\n")),
        odd));
    EXPECT_EQ(odd.LockedWidth, 9) << "an integer element is no length";
    EXPECT_TRUE(odd.DoCropAndZoom);
    EXPECT_FALSE(odd.UseAutoFlow);
    EXPECT_EQ(odd.ProofMode, 6) << "the last of a repeated key holds";
    EXPECT_EQ(odd.CropToPage, 3) << "the second dictionary is read too, and the type's case does not matter";
    EXPECT_EQ(odd.LayoutMode, 0) << "a text that is no number reads 0";
    EXPECT_EQ(odd.GutterLeft, 0);

    LayoutScheme junk;
    // Malformed XML and a missing file both make the read fail.
    EXPECT_FALSE(ReadLayoutScheme(Path(dir.write("junk", "<plist><dict>")), junk));
    EXPECT_FALSE(ReadLayoutScheme(Path(dir / "missing"), junk));

    logged.clear();
    // Installed only around this one read, so `logged` holds no other lines. The check in between
    // is an EXPECT: an ASSERT would leave the test with the handler still in place.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { logged << line; });
    const QString wrong_tag = Path(dir.write("wrong", SchemeText(Entry("TAG", "integer", "1"))));
    // A wrong tag is only reported; the read itself succeeds.
    EXPECT_TRUE(ReadLayoutScheme(wrong_tag, junk));
    qInstallMessageHandler(previous);
    EXPECT_THAT(logged, ElementsAre("Dictionary " + wrong_tag + " doesn't describe layout"));
}

TEST(LayoutSchemeFile, AFailedWriteKeepsTheOldFileByteForByte)
{
    const test::TempDir dir;
    const std::filesystem::path old = dir.write("layouts/kept", "old bytes");
    {
        // The inner block ends the guard before the file is read back and before the temporary
        // folder is removed.
        const test::ReadOnlyFolder read_only(dir / "layouts");
        EXPECT_FALSE(WriteLayoutScheme(LayoutScheme(), Path(old)));
    }
    EXPECT_EQ(test::file_bytes(Path(old)), "old bytes");
}

TEST(LayoutSchemeList, TakesRegularFilesOfTheTypeByNameRegardlessOfCaseEachFromAnEmptyRecord)
{
    const test::TempDir dir;
    const std::string tag = Entry("TAG", "integer", "1280595015");
    // "b" and "A" differ in the keys they lack: "b" has no LockedWidth, "A" no ProofMode. A value
    // carried over from one file to the next would show up.
    dir.write("b", SchemeText(tag + Entry("LayoutMode", "integer", "1") + Entry("ProofMode", "integer", "7")));
    dir.write("A", SchemeText(tag + Entry("LayoutMode", "integer", "1") + Entry("LockedWidth", "real", "2.5")));
    dir.write("c", SchemeText(Entry("LayoutMode", "integer", "1")));
    // The list is asked for type 1, so this scheme of type 2 is left out.
    dir.write("d", SchemeText(tag + Entry("LayoutMode", "integer", "2")));
    dir.write("e", "no XML");
    std::filesystem::create_directory(dir / "f");
    // Points to a scheme that is listed itself, so only being a link can keep it out.
    std::filesystem::create_symlink(dir / "b", dir / "g");
    const std::vector<ListedScheme> listed = ListLayoutSchemes(Path(dir.path()), 1);
    std::vector<QString> names;
    for (const ListedScheme& scheme : listed)
        names.push_back(scheme.fileName);
    EXPECT_THAT(names, ElementsAre("A", "b", "c")) << "a wrong tag is listed; junk, folders and links are not";
    // Stops the test here if the count is wrong, as the lines below index the list.
    ASSERT_EQ(listed.size(), 3U);
    EXPECT_EQ(listed[0].scheme.LockedWidth, 2.5f);
    // "A" comes just before "b" and sets 2.5.
    EXPECT_EQ(listed[1].scheme.LockedWidth, 0) << "a key that a file lacks is not the file before's";
    EXPECT_EQ(listed[1].scheme.ProofMode, 7);
}

TEST(LayoutSchemePreferences, TheSaveTakesTheCropToPageSideAndApplyingGivesItBack)
{
    SAppPreferences preferences;
    preferences.DoFitOversizedImages = true;
    preferences.DoCropToPage = true;
    preferences.WhichSideToCropToPage = 1;
    preferences.GutterLeftRight = 0.5f;
    const LayoutScheme scheme = SchemeFromPreferences(preferences);
    EXPECT_EQ(scheme.TAG, kLayoutSchemeTag);
    // One number holds both the switch and the side: 0 is off, otherwise it is the side plus 1.
    // Side 1 is stored as 2.
    EXPECT_EQ(scheme.CropToPage, 2);
    EXPECT_TRUE(scheme.FitOversized);
    EXPECT_EQ(scheme.GutterLeft, 0.5f);

    SAppPreferences applied;
    // Starts on another side, so the 1 found below must come from the scheme.
    applied.WhichSideToCropToPage = 2;
    ApplyLayoutScheme(scheme, applied);
    EXPECT_TRUE(applied.DoCropToPage);
    EXPECT_EQ(applied.WhichSideToCropToPage, 1);
    EXPECT_EQ(applied.GutterLeftRight, 0.5f);
    LayoutScheme off = scheme;
    // 0 names no side, so applying it can only clear the switch.
    off.CropToPage = 0;
    ApplyLayoutScheme(off, applied);
    EXPECT_FALSE(applied.DoCropToPage);
    EXPECT_EQ(applied.WhichSideToCropToPage, 1) << "switched off, the side stays";
}

/// The import options over their own preferences and layouts folder, on a page with these margins (inches).
class ImportOptions : public testing::Test {
protected:
    // The gutters are set before the panel is built. The links hold `this` and read the fixture's
    // fields when they are called, so a test can change the margins later.
    ImportOptions()
    {
        preferences_.GutterLeftRight = preferences_.GutterTopBottom = 0.25f;
        panel_ = std::make_unique<CImageImportsChooser>(
            preferences_, new CLayoutsChooser(preferences_, Path(dir_.path())),
            ImageImportsLinks{.repaint = [this] { ++repaints_; }, .pageMargins = [this] { return margins_; }});
        panel_->show();
        panel_->Layouts().SyncWithSettings();
    }

    void ChooseType(int type)
    {
        QComboBox& box = panel_->Layouts().TypeBox();
        box.setCurrentIndex(type);
        // QComboBox sends `activated` only when a user picks an entry, not on setCurrentIndex, so
        // the signal is sent by hand. The index is set first, so that the handler finds the new
        // choice in place.
        emit box.activated(type);
    }
    void ChooseScheme(const QString& name)
    {
        QComboBox& box = panel_->Layouts().SchemeBox();
        const int index = box.findText(name);
        // An ASSERT in a helper leaves only the helper; the test itself goes on.
        ASSERT_GE(index, 0) << name.toStdString();
        box.setCurrentIndex(index);
        emit box.activated(index);
    }
    // The cast to a reference throws if the button with this text is no check box, which fails the
    // test at once.
    QCheckBox& Check(const char* text) const { return dynamic_cast<QCheckBox&>(test::button(*panel_, text)); }
    QGroupBox& CropToPage() const
    {
        for (QGroupBox* group : panel_->findChildren<QGroupBox*>())
            if (group->title() == "Crop to Page")
                return *group;
        // A function that returns a value cannot use ASSERT, so a missing group is thrown.
        throw std::runtime_error("no Crop to Page");
    }
    // Counts the spin boxes in the order of findChildren; 0 is the left-right gutter.
    QDoubleSpinBox& Spin(int n) const { return *panel_->findChildren<QDoubleSpinBox*>().at(n); }
    // Also brings the controls in line with the preferences, which a test needs after writing to
    // the preferences directly. The spy must exist before the sync, as it sees only later signals.
    // The last summary counts, and without any signal the result is empty.
    QString Summary()
    {
        QSignalSpy summaries(panel_.get(), &CImageImportsChooser::SignalImageImportsChanged);
        panel_->SyncFromSettings();
        return summaries.empty() ? QString() : summaries.last().at(0).toString();
    }

    test::TempDir dir_;
    SAppPreferences preferences_;
    // Left and top differ, so a test can tell the two axes of the origin apart.
    PageMargins margins_{.left = 0.5, .top = 0.75, .right = 0.5, .bottom = 0.5};
    int repaints_ = 0;
    // Declared last and so destroyed first, while the preferences, the margins and the counter
    // that it reaches are still there.
    std::unique_ptr<CImageImportsChooser> panel_;
};

TEST_F(ImportOptions, FitToSizeLocksFourInchesWithPlaceHoldersAndMovesTheOriginToTheMargins)
{
    ChooseType(2);
    EXPECT_EQ(preferences_.LayoutMode, 2);
    // This type starts with both sides locked, and 3 is its code for that.
    EXPECT_EQ(preferences_.ProofMode, 3);
    EXPECT_EQ(preferences_.LockedWidth, 4.0f);
    EXPECT_EQ(preferences_.LockedHeight, 4.0f);
    EXPECT_TRUE(preferences_.DoUsePlaceHolders);
    EXPECT_TRUE(preferences_.DoAutoFlow);
    EXPECT_FALSE(Check("Center automatically").isEnabled());
    EXPECT_FALSE(Check("Crop and zoom").isEnabled());
    // The origin takes the left margin for x and the top margin for y.
    EXPECT_FLOAT_EQ(preferences_.OriginPointX, 0.5f);
    EXPECT_FLOAT_EQ(preferences_.OriginPointY, 0.75f);

    // Takes effect with the next choice of a type, when the margins are asked for again.
    margins_.left = -0.1;
    ChooseType(0);
    EXPECT_EQ(preferences_.OriginPointX, 0) << "a borderless page's negative margin gives the page's edge";
    EXPECT_TRUE(Check("Crop and zoom").isEnabled());
}

TEST_F(ImportOptions, LockingSidesSetsTheTypesLockCodes)
{
    struct Case {
        int type;
        /// w and h lock or unlock the width and the height, in this order.
        const char* clicks;
        int code;
    };
    // The clicks of a case add up, and choosing the type first clears the locks of the case
    // before. If the width were still locked from {0, "w"}, the "w" of {0, "wh"} would unlock it
    // and the code would be 5, not 6. Type 2 starts with both sides locked, so there the clicks
    // unlock: "w" leaves the height and gives 2.
    const Case cases[] = {
        {0, "w", 4}, {0, "wh", 6}, {0, "whw", 5}, {1, "wh", 7}, {1, "h", 5}, {2, "", 3}, {2, "w", 2}, {2, "wh", 0},
    };
    const auto click = [&](char side) {
        // Clicks near the left end, on the box itself. A check box reacts only on its box and
        // label, which the middle of a stretched widget can miss.
        QTest::mouseClick(&Check(side == 'w' ? "Max Width:" : "Max Height:"), Qt::LeftButton, {}, QPoint(6, 6));
    };
    for (const Case& c : cases) {
        ChooseType(c.type);
        for (const char* side = c.clicks; *side; ++side)
            click(*side);
        EXPECT_EQ(preferences_.ProofMode, c.code) << c.type << c.clicks;
    }

    ChooseType(0);
    click('w');
    click('h');
    EXPECT_TRUE(Check("Crop and zoom").isEnabled());
    Check("Crop and zoom").setChecked(true);
    // Unlocks the width again. Only the height stays locked, code 5; crop and zoom goes off in the
    // control and in the preferences, and the stored width returns to 0.
    click('w');
    EXPECT_EQ(preferences_.ProofMode, 5);
    EXPECT_FALSE(Check("Crop and zoom").isChecked());
    EXPECT_FALSE(preferences_.DoCropAndZoom);
    EXPECT_EQ(preferences_.LockedWidth, 0);
}

TEST_F(ImportOptions, APhotoSizeLocksBothSidesWithCropAndZoomAndSaysSo)
{
    ChooseType(1);
    QMenu& menu = *test::button(*panel_, "Photo Sizes").findChild<QMenu*>();
    QAction* five_by_seven = menu.actions().at(2);
    // Checks that index 2 is the expected size before using it.
    ASSERT_EQ(five_by_seven->text(), "5\"x 7\"");
    // Sends the menu's own signal, so the menu need not be opened.
    menu.triggered(five_by_seven);
    EXPECT_EQ(preferences_.LockedWidth, 5.0f);
    EXPECT_EQ(preferences_.LockedHeight, 7.0f);
    // The code for both sides locked in type 1, the same as after clicking both boxes.
    EXPECT_EQ(preferences_.ProofMode, 7);
    EXPECT_TRUE(preferences_.DoCropAndZoom);
    EXPECT_EQ(Summary(), "Lock as 5.00\" x 7.00\", L-R 0.250 \", T-B 0.250 \"");

    // Written past the controls, so they show it only after the sync that Summary makes.
    preferences_.LockedWidth = 0.05f;
    preferences_.LockedHeight = 0;
    EXPECT_EQ(Summary(), "Rotate to fit, L-R 0.250 \", T-B 0.250 \"") << "0.05 inch is no lock";
    EXPECT_FALSE(Check("Max Width:").isChecked());
}

TEST_F(ImportOptions, CropAndZoomExcludesTheOversizedOptions)
{
    // Switched on first, so the test shows that crop and zoom clears a choice already made and
    // does not merely bar a new one.
    Check("Fit oversized images").setChecked(true);
    Check("Crop and zoom").setChecked(true);
    EXPECT_FALSE(Check("Fit oversized images").isChecked());
    EXPECT_FALSE(Check("Fit oversized images").isEnabled());
    EXPECT_FALSE(CropToPage().isChecked());
    EXPECT_FALSE(CropToPage().isEnabled());
    Check("Crop and zoom").setChecked(false);
    EXPECT_TRUE(Check("Fit oversized images").isEnabled());
    EXPECT_TRUE(CropToPage().isEnabled());
    // The option can be used again, but its earlier choice does not come back.
    EXPECT_FALSE(preferences_.DoFitOversizedImages);

    // The two oversized options exclude each other as well, and the one switched on last holds.
    CropToPage().setChecked(true);
    Check("Fit oversized images").setChecked(true);
    EXPECT_FALSE(CropToPage().isChecked());
    EXPECT_TRUE(preferences_.DoFitOversizedImages);
    EXPECT_FALSE(preferences_.DoCropToPage);
}

TEST_F(ImportOptions, CentimetresShowTheGutterInTheirOwnUnitAndStep)
{
    // Set directly in the preferences, so the panel has to be told of the new unit.
    preferences_.MeasurementUnits = int(DisplayUnit::Centimetres);
    panel_->RespondToUnitsChange();
    QDoubleSpinBox& gutter = Spin(0);
    // 0.25 inch * 2.54 = 0.635 cm; the box needs at least three decimals to show it.
    EXPECT_DOUBLE_EQ(gutter.value(), 0.635);
    EXPECT_EQ(gutter.suffix(), " cm");
    EXPECT_DOUBLE_EQ(gutter.singleStep(), 0.1);
    gutter.setValue(2.54);
    // The preferences stay in inches whatever unit is shown: 2.54 cm is stored as 1.
    EXPECT_FLOAT_EQ(preferences_.GutterLeftRight, 1.0f);
}

TEST_F(ImportOptions, ASavedSchemeIsListedForItsTypeAndAppliedBack)
{
    ChooseType(1);
    // Set after the type is chosen, since choosing a type can change the gutters, as the 0.25
    // below shows.
    preferences_.GutterLeftRight = 0.5f;
    preferences_.DoCropToPage = true;
    preferences_.WhichSideToCropToPage = 1;
    const QString path = Path(dir_ / "Wide Gutters");
    ASSERT_TRUE(panel_->SaveLayoutScheme(path));
    // Saving lists the new scheme under its file name and selects it.
    EXPECT_EQ(panel_->Layouts().SchemeBox().currentText(), "Wide Gutters");

    ChooseType(0);
    EXPECT_EQ(panel_->Layouts().SchemeBox().findText("Wide Gutters"), -1) << "only its own type lists it";
    EXPECT_FLOAT_EQ(preferences_.GutterLeftRight, 0.25f);
    // Switched off by hand, so the value found after applying the scheme can come only from the
    // file.
    preferences_.DoCropToPage = false;
    ChooseType(1);
    ChooseScheme("Wide Gutters");
    EXPECT_EQ(preferences_.LayoutMode, 1);
    EXPECT_FLOAT_EQ(preferences_.GutterLeftRight, 0.5f);
    EXPECT_TRUE(preferences_.DoCropToPage);
    EXPECT_EQ(preferences_.WhichSideToCropToPage, 1);
    EXPECT_TRUE(CropToPage().isChecked());
    // Side 1 is the one with this label.
    EXPECT_TRUE(dynamic_cast<QRadioButton&>(test::button(*panel_, "Left and Right")).isChecked());
    test::screenshot(*panel_, "import_options");
}

TEST_F(ImportOptions, AStoredTemplateTypeStartsAsIsAndTheTemplateTypesAreOfferedUnlessHidden)
{
    // Written as if left over from an earlier session; the sync replaces it with 0 in the
    // preferences as well as in the box.
    preferences_.LayoutMode = 3;
    panel_->Layouts().SyncWithSettings();
    EXPECT_EQ(preferences_.LayoutMode, 0);
    EXPECT_EQ(panel_->Layouts().TypeBox().currentText(), "As is");
    const auto& model = dynamic_cast<QStandardItemModel&>(*panel_->Layouts().TypeBox().model());
    EXPECT_TRUE(model.item(3)->isEnabled());
    EXPECT_TRUE(model.item(4)->isEnabled());
    // Passing true takes the two template entries out of use; type 2 stays available.
    panel_->Layouts().EnableTemplateModes(true);
    EXPECT_FALSE(model.item(3)->isEnabled());
    EXPECT_FALSE(model.item(4)->isEnabled());
    EXPECT_TRUE(model.item(2)->isEnabled());
}

} // namespace
} // namespace ov::app
