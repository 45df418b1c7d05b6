/*
 * Drives a templates editor window through its own buttons, fields and lists, then checks the
 * template in memory, the files in the templates folder, the outlines on the page and the warnings
 * raised. A fixture builds the editor with callbacks that stand in for its surroundings: picture
 * requests are recorded for a test to answer later, and the background dialog is filled in and
 * closed at once. Tests usually press New or write template files, reload the list and select an
 * entry, because the frame controls act on the current template and frame. Sizes are kept in
 * inches in the model, whatever unit the fields show. Expected warnings are collected with await,
 * and a closing take that comes back empty shows that nothing else was raised.
 */
#include "canvas/ui/background_dialog.h"
#include "canvas/ui/bg_frame_outline.h"
#include "canvas/ui/frame_outline.h"
#include "canvas/ui/ruler.h"
#include "import/model/browser/thumbnails_cache.h"
#include "layout/model/region/cv10_region.h"
#include "layout/model/templates/template_data.h"
#include "layout/model/templates/template_documents.h"
#include "layout/ui/templates/frame_widget.h"
#include "layout/ui/templates/template_widget.h"
#include "layout/ui/templates/templates_list_widget.h"
#include "layout/ui/templates/templates_wnd.h"
#include "printing/ui/photo_size_menu.h"
#include "shell/records/global_settings.h"
#include "tests/support/qt/files.h"
#include "tests/support/qt/held_pool.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <map>

namespace ov::app {
namespace {

/// A templates editor over a data root of its own, shown offscreen, with a first page of 8 by 10 inches.
class TemplatesEditor : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, so dir exists by the time its path is
    // used here for the two ini files, and borders exists before the body takes its address.
    TemplatesEditor() : settings({dir.filePath("Orvalestra 12.0.ini"), dir.filePath("old.ini")})
    {
        // Unit 0 is inches and 1 is centimetres. Tests that type sizes without touching this mean
        // inches.
        settings.Preferences.MeasurementUnits = 0;
        TemplatesEditorContext context{
            .preferences = settings.Preferences, .firstPageSize = QSizeF(8, 10), .borders = &borders};
        // Nothing is loaded and no answer is sent from here. A test plays the loader itself by
        // calling AcceptTemplateBackgroundImage when it wants the answer to arrive.
        context.requestBackground = [this](const QString& path) { requested << path; };
        // The background dialog itself, answered at once: a solid background, or cancelled.
        context.runBackgroundDialog = [this](QWidget*, CTemplateData* page_template, FrameBackgroundTarget* frame) {
            // Recorded before the dialog is answered, so a cancelled run counts too. An empty
            // entry means the dialog was opened for the whole page template, with no frame.
            offered.push_back(frame ? std::optional(frame->FrameExtents()) : std::nullopt);
            // The dialog is never run modally: it is set up, then accepted or rejected directly,
            // so a test cannot hang waiting for input.
            CAddBackgroundDlg dialog(settings.Preferences, nullptr, nullptr);
            dialog.SetGalleryWrapEnabled(false);
            dialog.SetPickersVisible(false);
            if (frame)
                dialog.SetupForTemplate(frame);
            else
                dialog.SetPageTemplate(page_template);
            // Set after the setup calls, so that the choice made here is the one in force when the
            // dialog is accepted.
            dialog.SetBackgroundType(1);
            if (acceptBackground)
                dialog.accept();
            else
                dialog.reject();
            // The editor must hear the same answer as the dialog got, since it is this value that
            // tells it whether a background was taken.
            return acceptBackground;
        };
        // The callbacks hold this fixture's address, so the editor must not outlive the fixture.
        editor = std::make_unique<CTemplatesWnd>(std::move(context));
        editor->show();
    }

    QString TemplateFile(const QString& file) const { return QDir(TemplatesFolder()).filePath(file); }
    void WriteTemplate(const QString& file, CTemplateData& record)
    {
        // A failed ASSERT leaves just this helper, not the calling test, which goes on with the
        // failure recorded. Write reports success as 0.
        ASSERT_EQ(CTemplateData::Write(record, TemplateFile(file)), 0);
    }
    // Builds a frame with a place and size in inches, leaving its other fields at their defaults.
    // The caller owns it and moves it into a template's list of frames.
    static std::unique_ptr<STemplateFrame> Frame(float x, float y, float w, float h)
    {
        auto frame = std::make_unique<STemplateFrame>();
        frame->x = x;
        frame->y = y;
        frame->width = w;
        frame->height = h;
        return frame;
    }
    /// Clicks the button, on whichever tab it is.
    static void Press(QWidget& tab, const QString& text)
    {
        // The search goes through all descendants in order and stops at the first button with this
        // exact text, so a label used twice on a tab would reach just the first.
        for (QPushButton* button : tab.findChildren<QPushButton*>())
            if (button->text() == text) {
                button->click();
                return;
            }
        // FAIL returns from the function, which is why this helper returns void. The calling test
        // still goes on.
        FAIL() << "no button " << text.toStdString();
    }
    // Makes the list entry current, which opens its template. Selecting the entry that is already
    // current changes nothing, so a test that wants a template opened afresh must go to another
    // one first.
    void Select(const QString& entry)
    {
        // The entry is the file's name without its suffix, and it must be found exactly once: with
        // no match, found[0] would not exist.
        const auto found = editor->TemplatesList().findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        editor->TemplatesList().setCurrentItem(found[0]);
    }
    QStringList Entries() const
    {
        QStringList names;
        for (int i = 0; i < editor->TemplatesList().count(); ++i)
            names << editor->TemplatesList().item(i)->text();
        return names;
    }
    /// Adds a frame of the size typed on the Frame tab, with the gutters typed there.
    void AddFrame(const QString& width, const QString& height, const QString& gutter = QStringLiteral("0"))
    {
        // The fields are found by their order on the tab: 0 and 1 are width and height, 2 and 3
        // the gutters, 4 and 5 X and Y. Adding or moving a line edit on the tab shifts these
        // indices for the tests too. The texts are in the display unit.
        QWidget& tab = editor->FrameTab();
        tab.findChildren<QLineEdit*>()[0]->setText(width);
        tab.findChildren<QLineEdit*>()[1]->setText(height);
        tab.findChildren<QLineEdit*>()[2]->setText(gutter);
        tab.findChildren<QLineEdit*>()[3]->setText(gutter);
        Press(tab, QStringLiteral("Add Frame"));
    }

    // Declared first, so it is built before the rest of the fixture and destroyed after it.
    test::TempDataRoot root;
    QTemporaryDir dir;
    CGlobalSettings settings;
    // Paths the editor has asked pictures for, in order, repeats included.
    QStringList requested;
    /// The frame extents each run of the background dialog was offered; none for the page template's.
    std::vector<std::optional<Extents>> offered;
    // The answer given to the next background dialog. A test may change it between clicks, as it
    // is read when the dialog runs.
    bool acceptBackground = true;
    test::MessageBoxes boxes;
    // Declared before the editor, which holds a pointer to it, so that it is destroyed after the
    // editor.
    CThumbnailsCache borders{dir.filePath(QStringLiteral("BThumbnailsCache"))};
    // Last, so that it is destroyed first, while the settings, the border cache and the lists its
    // callbacks write to still exist.
    std::unique_ptr<CTemplatesWnd> editor;
};

// Follows one template from New through a refused save to a file on disk. The same object is seen
// first as an unsaved edit and then as a template opened from its file.
TEST_F(TemplatesEditor, ANewTemplateTakesThePageSizeAndSavesUnderItsName)
{
    test::button(editor->TemplateTab(), QStringLiteral("New")).click();
    ASSERT_NE(editor->CurrentTemplate(), nullptr);
    EXPECT_EQ(editor->CurrentTemplate()->name, QStringLiteral("User Defined"));
    EXPECT_EQ((std::pair{editor->CurrentTemplate()->width, editor->CurrentTemplate()->height}),
              (std::pair{8.0f, 10.0f}));

    // Without frames nothing is saved.
    test::button(editor->TemplateTab(), QStringLiteral("Save")).click();
    // await also takes the boxes away, so the empty take at the end of the test covers whatever
    // came after this warning.
    EXPECT_EQ(boxes.await(),
              std::vector<std::string>{
                  "Warning: Current template contains no frames! Add frames to template before saving it."});
    EXPECT_FALSE(QFile::exists(TemplateFile("User Defined.xml")));

    // The page is 8 wide: the first frame takes 0 to 4, and with the 0.5 gutter the second starts
    // at 4.5 and ends at 7.5, so both fit in one row.
    AddFrame(QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("0.5"));
    AddFrame(QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("0.5"));
    ASSERT_EQ(editor->CurrentTemplate()->frames.size(), 2u);
    // The second frame stands a gutter right of the first.
    EXPECT_FLOAT_EQ(editor->CurrentTemplate()->frames[1]->x, 4.5f);
    EXPECT_FLOAT_EQ(editor->CurrentTemplate()->frames[1]->y, 0);
    // X and Y show the new frame's place to three decimals.
    EXPECT_EQ(editor->FrameTab().findChildren<QLineEdit*>()[4]->text(), QStringLiteral("4.500"));
    EXPECT_EQ(editor->FrameTab().findChildren<QLineEdit*>()[5]->text(), QStringLiteral("0.000"));
    test::button(editor->TemplateTab(), QStringLiteral("Save")).click();
    EXPECT_TRUE(QFile::exists(TemplateFile("User Defined.xml")));
    // The list shows the name without the suffix, while the template itself carries the full file
    // name once it is opened from disk.
    EXPECT_EQ(Entries(), QStringList{"User Defined"});
    ASSERT_NE(editor->TemplatesList().currentItem(), nullptr);
    // Reopened from its file, which names it.
    EXPECT_EQ(editor->CurrentTemplate()->name, QStringLiteral("User Defined.xml"));
    // The outlines are made again for the reopened template, one for each frame that came back
    // from the file.
    EXPECT_EQ(editor->FrameOutlines().size(), 2u);
    test::screenshot(*editor, QStringLiteral("templates_editor"));
    EXPECT_TRUE(boxes.take().empty());
}

// The two files differ in the case of their suffix, so that listing and saving are checked for
// both spellings.
TEST_F(TemplatesEditor, ATemplateReadFromItsFileSavesBackThereAndDeletingKeepsItShown)
{
    CTemplateData wall;
    wall.frames.push_back(Frame(1, 1, 2, 2));
    WriteTemplate("Wall.xml", wall);
    WriteTemplate("Shout.XML", wall);
    editor->ReloadTemplateList({});
    EXPECT_EQ(Entries(), (QStringList{"Shout", "Wall"}));

    Select(QStringLiteral("Wall"));
    // The name field keeps the suffix that the list leaves out. Saving must therefore not add a
    // second one, which would give "Wall.xml.xml".
    EXPECT_EQ(test::visible<QLineEdit>(editor->TemplateTab(), 0).text(), QStringLiteral("Wall.xml"));
    test::button(editor->TemplateTab(), QStringLiteral("Save")).click();
    EXPECT_EQ(QDir(TemplatesFolder()).entryList(QDir::Files), (QStringList{"Shout.XML", "Wall.xml"}));
    ASSERT_NE(editor->TemplatesList().currentItem(), nullptr);
    EXPECT_EQ(editor->TemplatesList().currentItem()->text(), QStringLiteral("Wall"));

    Select(QStringLiteral("Shout"));
    test::button(editor->TemplateTab(), QStringLiteral("Save")).click();
    // The upper-case suffix is kept as well: a save that normalised it would leave a "Shout.xml"
    // beside "Shout.XML" where the file system tells them apart.
    EXPECT_EQ(QDir(TemplatesFolder()).entryList(QDir::Files), (QStringList{"Shout.XML", "Wall.xml"}));
    // After this save no entry is current, unlike after saving "Wall", though both files are still
    // there.
    EXPECT_EQ(editor->TemplatesList().currentItem(), nullptr);

    Select(QStringLiteral("Wall"));
    test::button(editor->TemplateTab(), QStringLiteral("Delete")).click();
    EXPECT_EQ(Entries(), QStringList{"Shout"});
    EXPECT_EQ(editor->TemplatesList().currentItem(), nullptr);
    // Deleting removes the file's entry but not the edit: the template and its single outline
    // stay, so it can be saved again.
    ASSERT_NE(editor->CurrentTemplate(), nullptr);
    EXPECT_EQ(editor->FrameOutlines().size(), 1u);
}

TEST_F(TemplatesEditor, ANewFrameMayOverhangItsFreePlaceByThePrintersFitTolerance)
{
    // Beside a 4 by 5 frame 4.01 inches are left over by 0.01: 7.2 mils of tolerance at 360 dots per inch put the new
    // frame below, 14.4 at 720 beside it.
    struct Case {
        double dpi;
        QPointF at;
    };
    for (const Case& c : {Case{360, {0, 5}}, Case{720, {4, 0}}}) {
        // The new window is complete before the old one is destroyed by the assignment. This one
        // gets no callbacks and no borders, as the placing of frames needs just the page size and
        // the printer's resolution.
        editor = std::make_unique<CTemplatesWnd>(TemplatesEditorContext{
            .preferences = settings.Preferences, .firstPageSize = QSizeF(8, 10), .printerDpi = c.dpi});
        editor->show();
        test::button(editor->TemplateTab(), QStringLiteral("New")).click();
        AddFrame(QStringLiteral("4"), QStringLiteral("5"));
        AddFrame(QStringLiteral("4.01"), QStringLiteral("5"));
        ASSERT_EQ(editor->CurrentTemplate()->frames.size(), 2u) << c.dpi;
        const STemplateFrame& added = *editor->CurrentTemplate()->frames[1];
        // Below the first frame means y = 5, and 5 + 5 fills the 10 inch page exactly, so both
        // places are possible and the tolerance alone decides.
        EXPECT_EQ(QPointF(added.x, added.y), c.at) << c.dpi;
    }
}

// Covers saves that fail on disk and names that are refused beforehand. In both cases the user is
// told, and the template being edited has to survive.
TEST_F(TemplatesEditor, ASaveThatCannotBeMadeSaysSoAndKeepsTheEdit)
{
    test::button(editor->TemplateTab(), QStringLiteral("New")).click();
    AddFrame(QStringLiteral("2"), QStringLiteral("2"));
    // A folder standing where the file should go makes the write fail whatever rights the test
    // runs with, which a read-only file would not do for an administrator.
    QDir(TemplatesFolder()).mkdir(QStringLiteral("User Defined.xml"));
    test::button(editor->TemplateTab(), QStringLiteral("Save")).click();
    EXPECT_EQ(boxes.await(), std::vector<std::string>{"Warning: Can't save template User Defined"});
    ASSERT_NE(editor->CurrentTemplate(), nullptr);
    EXPECT_EQ(editor->CurrentTemplate()->frames.size(), 1u);

    // No name, or a suffix alone, which would be a hidden file that the list never shows.
    QLineEdit& name = test::visible<QLineEdit>(editor->TemplateTab(), 0);
    for (const QString& typed : {QString(), QStringLiteral(".xml"), QStringLiteral(".XML")}) {
        name.setText(typed);
        // setText does not emit textEdited, which Qt keeps for typing by the user, so the signal
        // is sent by hand as if the name had been typed.
        emit name.textEdited(typed);
        test::button(editor->TemplateTab(), QStringLiteral("Save")).click();
        EXPECT_EQ(boxes.await(), std::vector<std::string>{"Warning: Please provide the name for the template."})
            << typed.toStdString();
    }
    // A name that would leave the folder or name no file says so, and nothing is written anywhere, not even where
    // the name would lead.
    ASSERT_TRUE(QDir(TemplatesFolder()).mkdir(QStringLiteral("a")));
    // The snapshot covers the whole data root and not just the templates folder, because
    // "../Escaped" would land outside that folder.
    const QString data_root = QString::fromStdString(root.path().string());
    const std::map<QString, QByteArray> files = test::files_under(data_root);
    // The last name is two characters long, an "a" followed by a null. It is put together with
    // QChar because a null inside a literal is easily lost.
    for (const QString& typed :
         {QStringLiteral("a/b"), QStringLiteral("../Escaped"), QStringLiteral(".."), QStringLiteral("a") + QChar(0)}) {
        name.setText(typed);
        emit name.textEdited(typed);
        test::button(editor->TemplateTab(), QStringLiteral("Save")).click();
        EXPECT_EQ(boxes.await(), std::vector<std::string>{"Warning: A template's name can't contain \"/\" or a null "
                                                          "character, nor be \".\" or \"..\"."})
            << typed.toStdString();
        EXPECT_EQ(test::files_under(data_root), files) << typed.toStdString();
    }
    // Hidden files are listed too, or a stray ".xml" would go unnoticed. The two folders made
    // above do not appear, as the filter asks for files.
    EXPECT_EQ(QDir(TemplatesFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Checks the conversion in both directions: the fields follow the unit in the preferences, while
// the template and its frames stay in inches.
TEST_F(TemplatesEditor, TheTabsShowAndTakeLengthsInTheDisplayUnit)
{
    // Changed after the editor was built, so this also checks that the unit is looked up when it
    // is needed.
    settings.Preferences.MeasurementUnits = 1;
    test::button(editor->TemplateTab(), QStringLiteral("New")).click();
    QLineEdit& width = test::visible<QLineEdit>(editor->TemplateTab(), 1);
    QLineEdit& height = test::visible<QLineEdit>(editor->TemplateTab(), 2);
    // 8 inches are 8 × 2.54 = 20.32 cm, and 10 inches are 25.40 cm. The Template tab shows two
    // decimals, the Frame tab three.
    EXPECT_EQ((std::pair{width.text(), height.text()}), (std::pair{QStringLiteral("20.32"), QStringLiteral("25.40")}));
    // Sets the text and sends textEdited, which setText alone does not, so the editor reacts as it
    // does to typing.
    const auto type = [](QLineEdit& edit, const QString& text) {
        edit.setText(text);
        emit edit.textEdited(text);
    };
    // 2 cm is no more than an inch.
    type(width, QStringLiteral("2.00"));
    // 2.00 cm is about 0.79 inch, so the edit is not taken and the template keeps its 8 inches,
    // even though the field shows the new text.
    EXPECT_FLOAT_EQ(editor->CurrentTemplate()->width, 8);
    type(width, QStringLiteral("3.00"));
    // 3.00 cm is about 1.18 inches, just above the limit, so this one is taken.
    EXPECT_NEAR(editor->CurrentTemplate()->width, 3 / 2.54, 1e-6);
    // Back to the full 8 inches, as the 5 inch wide frame added below would find no room in a
    // template 1.18 inches wide.
    type(width, QStringLiteral("20.32"));

    // The 5 by 7 inch preset, in each unit, and the frame it adds in inches.
    QMenu* sizes = nullptr;
    for (QPushButton* button : editor->FrameTab().findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Size"))
            sizes = button->menu();
    ASSERT_NE(sizes, nullptr);
    QAction* five_by_seven = nullptr;
    for (QAction* entry : sizes->actions())
        if (const auto size = PhotoSizeOf(*entry); size && size->width == 5 && size->height == 7)
            five_by_seven = entry;
    ASSERT_NE(five_by_seven, nullptr);
    const auto frame_size = [this] {
        const auto edits = editor->FrameTab().findChildren<QLineEdit*>();
        return std::pair{edits[0]->text(), edits[1]->text()};
    };
    // The unit is set before each trigger because the preset is converted at the moment it is
    // chosen: 5 by 7 inches is written as 12.700 by 17.780 cm the second time.
    settings.Preferences.MeasurementUnits = 0;
    five_by_seven->trigger();
    EXPECT_EQ(frame_size(), (std::pair{QStringLiteral("5.000"), QStringLiteral("7.000")}));
    settings.Preferences.MeasurementUnits = 1;
    five_by_seven->trigger();
    EXPECT_EQ(frame_size(), (std::pair{QStringLiteral("12.700"), QStringLiteral("17.780")}));
    // Feeds the centimetre texts back through Add Frame, so 12.700 must come out as 5 inches
    // again. The small allowance is for rounding in the conversion.
    AddFrame(frame_size().first, frame_size().second);
    ASSERT_EQ(editor->CurrentTemplate()->frames.size(), 1u);
    EXPECT_NEAR(editor->CurrentTemplate()->frames[0]->width, 5, 1e-5);
    EXPECT_NEAR(editor->CurrentTemplate()->frames[0]->height, 7, 1e-5);
}

TEST_F(TemplatesEditor, AFrameTooSmallIsIgnoredAndOneWithoutRoomRefused)
{
    test::button(editor->TemplateTab(), QStringLiteral("New")).click();
    // 0.10 is still too small and 0.11 is enough. The refusal is silent: the await further down
    // finds just the warning about space.
    AddFrame(QStringLiteral("0.10"), QStringLiteral("5"));
    EXPECT_TRUE(editor->CurrentTemplate()->frames.empty());
    AddFrame(QStringLiteral("0.11"), QStringLiteral("5"));
    EXPECT_EQ(editor->CurrentTemplate()->frames.size(), 1u);
    // 9 inches cannot fit on the 8 inch wide page, however empty it is.
    AddFrame(QStringLiteral("9"), QStringLiteral("5"));
    EXPECT_EQ(boxes.await(),
              std::vector<std::string>{"Warning: There is no space within the template to add new frame! "
                                       "Delete existing frames or reduce size of the frame to be added."});
    EXPECT_EQ(editor->CurrentTemplate()->frames.size(), 1u);
    // The refused frame left the earlier one current, so that is the one removed, together with
    // its outline.
    Press(editor->FrameTab(), QStringLiteral("Remove Frame"));
    EXPECT_TRUE(editor->CurrentTemplate()->frames.empty());
    EXPECT_TRUE(editor->FrameOutlines().empty());
}

// Writes the state of the controls as short strings, so that one comparison shows both what is
// enabled and what is not at each stage.
TEST_F(TemplatesEditor, AButtonIsEnabledOnlyWhileItHasSomethingToActOn)
{
    // On whichever tab, shown or not.
    const auto enabled = [this] {
        std::string out;
        // The order of these pairs is the order of the names in the result, so the expected
        // strings below must follow it.
        for (const auto& [tab, text] : {std::pair<QWidget*, const char*>{&editor->TemplateTab(), "Save"},
                                        {&editor->TemplateTab(), "Delete"},
                                        {&editor->FrameTab(), "Add Frame"},
                                        {&editor->FrameTab(), "Remove Frame"},
                                        {&editor->FrameTab(), "Border"}})
            for (const QPushButton* button : tab->findChildren<QPushButton*>())
                if (button->text() == QLatin1String(text) && button->isEnabled())
                    out += std::string(out.empty() ? "" : ", ") + text;
        return out;
    };
    // The Frame tab's fields, by their order on it: the size, the gutters, X and Y, then the contents' mode and
    // rotation and the group list. What edits the current frame waits for one; the new frame's size, the gutters
    // and the groups do not.
    const auto frame_fields_enabled = [this] {
        // One digit for each field, line edits first and then combo boxes. In "111100 001" X and Y
        // are off, as are the contents' mode and rotation, while the group list is on.
        std::string out;
        for (const QWidget* field : editor->FrameTab().findChildren<QLineEdit*>())
            out += field->isEnabled() ? '1' : '0';
        out += ' ';
        for (const QWidget* field : editor->FrameTab().findChildren<QComboBox*>())
            out += field->isEnabled() ? '1' : '0';
        return out;
    };
    EXPECT_EQ(enabled(), "");
    EXPECT_EQ(frame_fields_enabled(), "111100 001");
    test::button(editor->TemplateTab(), QStringLiteral("New")).click();
    // Save is offered for a template without frames, and pressing it then gives a warning. Delete
    // waits until the template has a file.
    EXPECT_EQ(enabled(), "Save, Add Frame");
    AddFrame(QStringLiteral("2"), QStringLiteral("2"));
    EXPECT_EQ(enabled(), "Save, Add Frame, Remove Frame, Border");
    EXPECT_EQ(frame_fields_enabled(), "111111 111");
    Press(editor->FrameTab(), QStringLiteral("Remove Frame"));
    EXPECT_EQ(enabled(), "Save, Add Frame");
    EXPECT_EQ(frame_fields_enabled(), "111100 001");
    AddFrame(QStringLiteral("2"), QStringLiteral("2"));
    test::button(editor->TemplateTab(), QStringLiteral("Save")).click();
    // Reopened from its file, with its frame current.
    EXPECT_EQ(enabled(), "Save, Delete, Add Frame, Remove Frame, Border");
    test::button(editor->TemplateTab(), QStringLiteral("Delete")).click();
    // The deleted template stays on the screen, to be saved again.
    EXPECT_EQ(enabled(), "Save, Add Frame, Remove Frame, Border");
    EXPECT_TRUE(boxes.take().empty());
}

// Follows the frames' group and colour through the group list, the colour dialog and the choices
// that apply to the whole template.
TEST_F(TemplatesEditor, GroupsColourTheirFrames)
{
    test::button(editor->TemplateTab(), QStringLiteral("New")).click();
    // After the contents mode and rotation.
    QComboBox& groups = *editor->FrameTab().findChildren<QComboBox*>()[2];
    groups.setCurrentIndex(0);
    AddFrame(QStringLiteral("2"), QStringLiteral("2"));
    // This reference stays good while further frames are added, because the template's list owns
    // its frames through pointers and the frame itself does not move.
    const STemplateFrame& first = *editor->CurrentTemplate()->frames[0];
    EXPECT_EQ((std::pair{first.groupReference, first.frameColor}), (std::pair{0, QColor(0, 255, 0)}));

    // Rows 0 and 1 are the choices for all frames and the groups follow, so row 3 is group value
    // 3. Its colour stands at GroupColors()[1], as the values of groups start at 2.
    groups.setCurrentIndex(3);
    AddFrame(QStringLiteral("2"), QStringLiteral("2"));
    const STemplateFrame& second = *editor->CurrentTemplate()->frames[1];
    EXPECT_EQ(second.groupReference, 3);
    EXPECT_EQ(second.frameColor, editor->FrameTab().GroupColors()[1]);

    // "Group Color" gives the chosen group, and its frames, a colour of the user's.
    const QColor chosen(10, 20, 30);
    // The first function opens the dialog and the second answers it. The cast below relies on the
    // meta object passed last, which limits the match to a colour dialog.
    test::with_dialog(
        [&] {
            for (QPushButton* button : editor->FrameTab().findChildren<QPushButton*>())
                if (button->text() == QLatin1String("Group Color"))
                    button->click();
        },
        [&](QWidget& dialog) {
            auto& colours = static_cast<QColorDialog&>(dialog);
            colours.setCurrentColor(chosen);
            colours.accept();
        },
        QColorDialog::staticMetaObject);
    EXPECT_EQ(editor->FrameTab().GroupColors()[1], chosen);
    // The first frame, current when the group was chosen, joined it then.
    EXPECT_EQ((std::pair{first.groupReference, first.frameColor}), (std::pair{3, chosen}));
    EXPECT_EQ(second.frameColor, chosen);

    // Going to row 1 and back makes the choice of row 0 a real change. It applies to all frames at
    // once, not just to the current one as a group does.
    groups.setCurrentIndex(1);
    groups.setCurrentIndex(0);
    for (const auto& frame : editor->CurrentTemplate()->frames)
        EXPECT_EQ((std::pair{frame->groupReference, frame->frameColor}), (std::pair{0, QColor(255, 0, 0)}));
    // The unique colours stay out of the groups' list.
    EXPECT_EQ(editor->FrameTab().GroupColors().size(), 2);
}

// Checks the swatch's drawn pixels as well as its palette, since an application style sheet can
// override a palette colour without the palette showing it.
TEST_F(TemplatesEditor, TheGroupSwatchShowsTheGroupsColourUnderTheProgramsStyle)
{
    QFile sheet(QStringLiteral(":qdarkstyle/style.qss"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    // The application object is shared by all tests in the process, so the style sheet has to come
    // off again even when an ASSERT leaves this test early.
    const auto plain = qScopeGuard([] { qApp->setStyleSheet({}); });
    QFrame* swatch = nullptr;
    // Labels and other widgets derive from QFrame and are found as well. Comparing the meta object
    // leaves just a plain QFrame, which is the swatch.
    for (QFrame* frame : editor->FrameTab().findChildren<QFrame*>())
        if (frame->metaObject() == &QFrame::staticMetaObject)
            swatch = frame;
    ASSERT_NE(swatch, nullptr);
    const auto shown = [&] {
        // Reads the middle pixel of the rendered widget, away from a border that the style may
        // draw at its edges.
        const QImage drawn = swatch->grab().toImage();
        return QColor(drawn.pixel(drawn.width() / 2, drawn.height() / 2));
    };
    // The swatch's own style sheet gives its palette's window brush the colour too, in every colour group.
    const auto held = [&] {
        std::vector<QColor> out;
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            out.push_back(swatch->palette().color(group, QPalette::Window));
        return out;
    };
    QComboBox& groups = *editor->FrameTab().findChildren<QComboBox*>()[2];
    groups.setCurrentIndex(3);
    EXPECT_EQ(shown(), editor->FrameTab().GroupColors()[1]);
    EXPECT_EQ(held(), std::vector<QColor>(3, editor->FrameTab().GroupColors()[1]));
    // Row 0 is no group and so has no colour of its own; the swatch falls back to gray.
    groups.setCurrentIndex(0);
    EXPECT_EQ(shown(), QColor(Qt::gray));
    EXPECT_EQ(held(), std::vector<QColor>(3, QColor(Qt::gray)));
}

// Runs the border menu for a square frame, which has a match in the cache, and for a 3 by 1 frame,
// which has none.
TEST_F(TemplatesEditor, TheBorderMenuOffersTheBordersOfTheFramesProportionsAndTheFrameKeepsTheCacheKey)
{
    const QString deckle = QStringLiteral("/borders/Deckle.psd");
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    // Put straight into the cache the editor points to, so no border file has to be read. The
    // ratio of 1.0 is what lets it match the 2 by 2 frame.
    borders.Insert(deckle, {.date = 1, .image = picture, .ratio = 1.0});
    QMenu* menu = nullptr;
    for (QPushButton* button : editor->FrameTab().findChildren<QPushButton*>())
        if (button->text() == QLatin1String("Border"))
            menu = button->menu();
    ASSERT_NE(menu, nullptr);
    // Reads the menu without opening it, so the entries must already be right for the current
    // frame once that frame has been added.
    const auto texts = [&] {
        QStringList out;
        for (const QAction* action : menu->actions())
            out << action->text();
        return out;
    };

    test::button(editor->TemplateTab(), QStringLiteral("New")).click();
    AddFrame(QStringLiteral("2"), QStringLiteral("2"));
    const STemplateFrame& square = *editor->CurrentTemplate()->frames[0];
    // The cache's own key names each border.
    ASSERT_EQ(texts(), (QStringList{"No border", "\\borders\\Deckle.psd"}));
    // Entry 0 takes the border away, so the borders start at 1.
    menu->actions()[1]->trigger();
    EXPECT_EQ(square.borderImageName, QStringLiteral("\\borders\\Deckle.psd"));
    EXPECT_FALSE(editor->FrameOutlines()[0]->BorderImage().isNull());
    menu->actions()[0]->trigger();
    EXPECT_TRUE(square.borderImageName.isEmpty());
    EXPECT_TRUE(editor->FrameOutlines()[0]->BorderImage().isNull());

    // The new frame becomes current and the menu changes with it: the square border does not suit
    // 3 by 1, which leaves a single entry that explains why.
    AddFrame(QStringLiteral("3"), QStringLiteral("1"));
    ASSERT_EQ(texts(), QStringList{"No borders were found with such aspect ratio."});
    // The explaining entry can still be chosen. It gives a warning and must not be stored as the
    // name of a border.
    menu->actions()[0]->trigger();
    EXPECT_EQ(boxes.await(),
              std::vector<std::string>{"Warning: No borders were found with the same aspect ratio as current frame"});
    EXPECT_TRUE(editor->CurrentTemplate()->frames[1]->borderImageName.isEmpty());
}

// Loads a file with groups the tab has not listed yet, then makes its frames current one after
// another and reads what the group list shows.
TEST_F(TemplatesEditor, AFrameShowsItsOwnGroupEvenBeyondTheGroupsListedSoFar)
{
    // A tab starts with "Group 0" and "Group 1" (values 2 and 3); a file may name later groups.
    CTemplateData grouped;
    // The five frames start at 1.5, 3, 4.5, 6 and 7.5 and are 1 wide, so the last ends at 8.5 and
    // the width of 10 holds them all.
    grouped.width = 10;
    float x = 0;
    for (const int group : {-1, 0, 2, 5, 1 << 30}) {
        auto frame = Frame(x += 1.5f, 1, 1, 1);
        frame->groupReference = group;
        grouped.frames.push_back(std::move(frame));
    }
    WriteTemplate("Grouped.xml", grouped);
    editor->ReloadTemplateList({});
    Select(QStringLiteral("Grouped"));
    QComboBox& groups = *editor->FrameTab().findChildren<QComboBox*>()[2];
    const QPushButton* group_colour = nullptr;
    for (const QPushButton* button : editor->FrameTab().findChildren<QPushButton*>())
        if (button->text() == QLatin1String("Group Color"))
            group_colour = button;
    ASSERT_NE(group_colour, nullptr);
    struct Case {
        int group;
        const char* shown;
        /// Only a group has a colour of its own to choose.
        bool colourable;
    };
    // A damaged file's huge group is shown as no group rather than listed.
    for (const Case& c : {Case{-1, "Unique images for all frames", false}, Case{2, "Group 0", true},
                          Case{0, "Same image for all frames", false}, Case{5, "Group 3", true},
                          Case{2, "Group 0", true}, Case{1 << 30, "", false}}) {
        // Each group value is used by one frame of the file, so the value is enough to find the
        // outline to make current.
        for (CFrameOutline* outline : editor->FrameOutlines())
            if (outline->Frame().groupReference == c.group)
                editor->SetCurrentFrame(outline);
        // The number shown is the value less 2, so value 5 reads "Group 3".
        EXPECT_EQ(groups.currentText(), QString::fromLatin1(c.shown)) << c.group;
        EXPECT_EQ(group_colour->isEnabled(), c.colourable) << c.group;
    }
    // The two choices for all frames plus "Group 0" to "Group 3". Value 5 brought in the groups up
    // to it, and the huge value added no row and, as checked next, no colour.
    EXPECT_EQ(groups.count(), 6);
    EXPECT_EQ(editor->FrameTab().GroupColors().size(), 4);
}

// Separates asking for a picture from getting it: the template may have left the view by the time
// the answer comes.
TEST_F(TemplatesEditor, ABackgroundPictureIsAskedForByPathAndShownOnlyForItsTemplate)
{
    CTemplateData pictured;
    pictured.frames.push_back(Frame(1, 1, 2, 2));
    CBackgroundSettings background;
    background.type = static_cast<int>(BackgroundType::Image);
    background.imagePath = QStringLiteral("/pictures/wall.tif");
    pictured.SetBackground(background);
    WriteTemplate("Pictured.xml", pictured);
    CTemplateData plain;
    plain.frames.push_back(Frame(1, 1, 2, 2));
    WriteTemplate("Plain.xml", plain);
    editor->ReloadTemplateList({});

    Select(QStringLiteral("Pictured"));
    EXPECT_EQ(requested, QStringList{"/pictures/wall.tif"});
    // The background has its outline as soon as the template is shown, before its picture has
    // arrived.
    ASSERT_NE(editor->BackgroundOutline(), nullptr);
    Select(QStringLiteral("Plain"));
    // The answer comes after its template has gone from the view: it is kept, not shown.
    editor->AcceptTemplateBackgroundImage(QStringLiteral("/pictures/wall.tif"), QImage(40, 20, QImage::Format_RGB32));
    EXPECT_EQ(editor->BackgroundOutline(), nullptr);
    Select(QStringLiteral("Pictured"));
    // The count stays at 1: the picture that came while "Plain" was shown is used now without
    // asking again.
    EXPECT_EQ(requested.size(), 1);
    ASSERT_NE(editor->BackgroundOutline(), nullptr);
    // A source rectangle that is not empty shows that the outline now has the picture to draw
    // from.
    EXPECT_FALSE(editor->BackgroundOutline()->SourceRect().isEmpty());

    // Its background can be taken away, and the template shrinks back.
    test::button(editor->TemplateTab(), QStringLiteral("Remove background")).click();
    EXPECT_FALSE(editor->CurrentTemplate()->hasBackground);
    EXPECT_EQ(editor->BackgroundOutline(), nullptr);
}

// Follows one picture from a pending request to a failed answer, then to a changed file that is
// asked for again and read.
TEST_F(TemplatesEditor, ABackgroundPictureThatCannotBeReadIsToldOnceAndAskedForAgainOnlyOnceItChanges)
{
    const QString picture = dir.filePath("wall.tif");
    // The picture is a real file here, because the editor has to notice that it changed. Its bytes
    // are never decoded: the test supplies the answers itself.
    const auto write_picture = [&](const QByteArray& bytes) {
        QFile out(picture);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    };
    write_picture("no picture");
    CTemplateData pictured;
    pictured.frames.push_back(Frame(1, 1, 2, 2));
    CBackgroundSettings background;
    background.type = static_cast<int>(BackgroundType::Image);
    background.imagePath = picture;
    pictured.SetBackground(background);
    WriteTemplate("Pictured.xml", pictured);
    CTemplateData plain;
    plain.frames.push_back(Frame(1, 1, 2, 2));
    WriteTemplate("Plain.xml", plain);
    editor->ReloadTemplateList({});
    // Leaves the template and comes back, since selecting the current entry again would not open
    // it anew.
    const auto reselect = [this] {
        Select(QStringLiteral("Plain"));
        Select(QStringLiteral("Pictured"));
    };

    Select(QStringLiteral("Pictured"));
    // Not asked again while the answer is awaited.
    reselect();
    EXPECT_EQ(requested, QStringList{picture});
    // An image that is null is the answer for a picture that could not be read.
    editor->AcceptTemplateBackgroundImage(picture, QImage());
    EXPECT_EQ(boxes.await(),
              std::vector<std::string>{"Warning: Can't read background picture " + picture.toStdString()});
    // The failure is remembered for the unchanged file, so coming back neither asks nor warns a
    // second time.
    reselect();
    EXPECT_EQ(requested.size(), 1);
    EXPECT_TRUE(boxes.take().empty());

    // The new text is 11 bytes long and the old one 10, so the change shows in the file's size
    // even if its time happens to stay the same.
    write_picture("another try");
    reselect();
    EXPECT_EQ(requested.size(), 2);
    editor->AcceptTemplateBackgroundImage(picture, QImage(40, 20, QImage::Format_RGB32));
    ASSERT_NE(editor->BackgroundOutline(), nullptr);
    EXPECT_FALSE(editor->BackgroundOutline()->SourceRect().isEmpty());
    EXPECT_TRUE(boxes.take().empty());
}

// Takes both background buttons through adding and removing, and for the frame through cancelling
// as well, with the limits for each side set to half an inch.
TEST_F(TemplatesEditor, TheBackgroundButtonsGiveTheTemplateAndAFrameABackgroundThroughTheDialog)
{
    settings.Preferences.BackgroundExtentLeft = settings.Preferences.BackgroundExtentRight = 0.5f;
    settings.Preferences.BackgroundExtentTop = settings.Preferences.BackgroundExtentBottom = 0.5f;
    settings.Preferences.BackgroundExtentsSymmetrical = true;
    test::button(editor->TemplateTab(), QStringLiteral("New")).click();
    AddFrame(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("0.5"));
    AddFrame(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("0.5"));
    CTemplateData& t = *editor->CurrentTemplate();
    ASSERT_EQ(t.frames.size(), 2u);
    // The second frame stands half an inch right of the first, which touches the template's corner.
    ASSERT_FLOAT_EQ(t.frames[1]->x, 2.5f);

    editor->SetCurrentFrame(editor->FrameOutlines()[1]);
    QTabWidget& tabs = *editor->findChild<QTabWidget*>();
    tabs.setCurrentWidget(&editor->FrameTab());
    QAbstractButton& frame_button = test::button(editor->FrameTab(), QStringLiteral("Add Background..."));
    ASSERT_TRUE(frame_button.isEnabled());
    acceptBackground = false;
    frame_button.click();
    // Offered as far as the gap to its neighbour, the template's top and the preferences allow.
    ASSERT_EQ(offered.size(), 1u);
    ASSERT_TRUE(offered[0]);
    // The left side has 2.5 − 2 = 0.5 of gap to the first frame. On the right 8 − 4.5 = 3.5 is
    // free, which the preferences cut to 0.5, and the top is 0 because the frame touches the
    // template's edge.
    EXPECT_DOUBLE_EQ(offered[0]->left, 0.5);
    EXPECT_DOUBLE_EQ(offered[0]->right, 0.5);
    EXPECT_DOUBLE_EQ(offered[0]->top, 0);
    EXPECT_FALSE(t.frames[1]->hasBackground) << "cancelled";
    // Cancelling must also undo whatever the dialog tried out on the frame, so its extents and
    // place are as before.
    EXPECT_EQ(t.frames[1]->backgroundExtraLeft, 0);
    EXPECT_FLOAT_EQ(t.frames[1]->x, 2.5f);

    // The frame is moved directly in the data, so its outline has to be told. With 1 inch free
    // above it, the top is now limited by the preferences to 0.5.
    t.frames[1]->y = 1;
    editor->FrameOutlines()[1]->UpdateFromFrame();
    acceptBackground = true;
    frame_button.click();
    ASSERT_TRUE(offered.back());
    EXPECT_DOUBLE_EQ(offered.back()->top, 0.5);
    EXPECT_DOUBLE_EQ(offered.back()->bottom, 0.5);
    EXPECT_TRUE(t.frames[1]->hasBackground);
    EXPECT_TRUE(t.frames[1]->backgroundSolid);
    EXPECT_FLOAT_EQ(t.frames[1]->x, 2.5f) << "the frame proper stays";
    EXPECT_EQ(frame_button.text(), QStringLiteral("Remove Background"));
    // The same button now takes the background away without running the dialog, as the count of 3
    // after the template's own run confirms.
    frame_button.click();
    EXPECT_FALSE(t.frames[1]->hasBackground);

    tabs.setCurrentWidget(&editor->TemplateTab());
    QAbstractButton& template_button = test::button(editor->TemplateTab(), QStringLiteral("Add background"));
    ASSERT_TRUE(template_button.isEnabled());
    // Kept before the click, because adding the background changes the template's own size.
    const float width = t.width;
    template_button.click();
    ASSERT_EQ(offered.size(), 3u);
    EXPECT_FALSE(offered.back()) << "the page template's own";
    EXPECT_TRUE(t.hasBackground);
    // 0.5 on the left and 0.5 on the right make the 8 inch template 9 wide, and its frames move
    // right by 0.5 to keep their place on the page proper.
    EXPECT_FLOAT_EQ(t.width, width + 1.0f) << "grown by its extents";
    EXPECT_FLOAT_EQ(t.frames[0]->x, 0.5f);
    EXPECT_NE(editor->BackgroundOutline(), nullptr);
    EXPECT_EQ(template_button.text(), QStringLiteral("Remove background"));
    template_button.click();
    EXPECT_FALSE(t.hasBackground);
    // Removing it has to undo both the growth and the shift, or the frames would wander each time
    // a background is added and removed.
    EXPECT_FLOAT_EQ(t.width, width);
    EXPECT_FLOAT_EQ(t.frames[0]->x, 0);
    EXPECT_TRUE(boxes.take().empty());
}

// Holds back the pool handed to the editor to show that the border is read there and nowhere else,
// and that the callback waits for the end of the read.
TEST_F(TemplatesEditor, ABorderFileIsReadIntoTheBorderPicturesOnThePoolTheEditorIsGiven)
{
    // A Photoshop document of 2 x 1 gray pixels, by the format's rules.
    QByteArray psd("8BPS\0\1\0\0\0\0\0\0\0\1\0\0\0\1\0\0\0\2\0\x08\0\1", 26);
    psd += QByteArray(12, '\0') + QByteArray("\0\0\x40\xC0", 4);
    const QString border = dir.filePath("border.psd");
    QFile out(border);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(psd);
    // Closed before the editor reads it, so that all the bytes are in the file.
    out.close();
    CThumbnailsCache borders(dir.filePath("BThumbnailsCache"));
    // The editor's pool runs one task at a time, and this one holds it.
    QThreadPool pool;
    ov::test::HeldPool held(pool);
    CTemplatesWnd bordered({.preferences = settings.Preferences, .borders = &borders, .workers = &pool});

    // The outline hears when the read has ended, and only then.
    int ended = 0;
    bordered.LoadBorder(border, [&] { ++ended; });
    // Gives a read sent to the global pool by mistake the time to finish and report. Without this
    // wait the two checks below could pass just because they came too early.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_TRUE(bordered.BorderThumbnail(border).isNull()) << "read on another pool";
    EXPECT_EQ(ended, 0);
    held.Release();
    pool.waitForDone();
    // The thumbnail is there as soon as the pool has finished, while the callback may still need
    // events to be processed, which is why the next check waits for it.
    EXPECT_EQ(bordered.BorderThumbnail(border).size(), QSize(2, 1));
    EXPECT_TRUE(test::process_until([&] { return ended == 1; }));

    // A frame names its border by the cache's key, which loads the file it stands for.
    const QString keyed = dir.filePath("keyed.psd");
    // A copy under a new name, so that the border just loaded cannot answer for it.
    ASSERT_TRUE(QFile::copy(border, keyed));
    // The key is the path written with backslashes, so the editor has to turn it back into the
    // real path to find the file, yet keep the thumbnail under the key.
    bordered.LoadBorder(CThumbnailsCache::ToBackslashes(keyed), [&] { ++ended; });
    pool.waitForDone();
    EXPECT_EQ(bordered.BorderThumbnail(CThumbnailsCache::ToBackslashes(keyed)).size(), QSize(2, 1));
    EXPECT_TRUE(test::process_until([&] { return ended == 2; }));
}

// Shows a good template first, so that there is a name, a size and ruler pages that a failed load
// could leave behind.
TEST_F(TemplatesEditor, ADamagedTemplateIsNotShownNorLeavesTheOneBeforeOnTheTemplateTab)
{
    QFile damaged(TemplateFile("Damaged.xml"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The document gives the template a width of 0, which cannot be shown.
    damaged.write("<!DOCTYPE plist><plist version=\"1\"><dict><key>Template Width</key><real>0</real></dict></plist>");
    damaged.close();
    CTemplateData wall;
    wall.frames.push_back(Frame(1, 1, 2, 2));
    WriteTemplate("Wall.xml", wall);
    editor->ReloadTemplateList({});
    // Lists the Template tab's fields, marking the disabled ones, and then the page count of each
    // ruler in the window.
    const auto shown = [this] {
        QStringList out;
        for (const QLineEdit* field : editor->TemplateTab().findChildren<QLineEdit*>())
            out << field->text() + (field->isEnabled() ? "" : " (disabled)");
        for (const CRuler* ruler : editor->findChildren<CRuler*>())
            out << QString::number(ruler->PageCount());
        return out;
    };
    Select(QStringLiteral("Wall"));
    // The 6 by 8 inches are the size a template has when none is set, and both rulers measure one
    // page.
    EXPECT_EQ(shown(), (QStringList{"Wall.xml", "6.00", "8.00", "1", "1"}));

    Select(QStringLiteral("Damaged"));
    EXPECT_EQ(boxes.await(), std::vector<std::string>{"Warning: Can't read template Damaged"});
    EXPECT_EQ(editor->CurrentTemplate(), nullptr);
    // No name, size or scale of the template before, and nothing to type them into.
    EXPECT_EQ(shown(), (QStringList{" (disabled)", " (disabled)", " (disabled)", "0", "0"}));
    EXPECT_FALSE(test::button(editor->TemplateTab(), QStringLiteral("Add background")).isEnabled());
    // The damaged entry is still selected, so Delete stays available and the file can be removed
    // from here.
    EXPECT_TRUE(test::button(editor->TemplateTab(), QStringLiteral("Delete")).isEnabled());
    test::screenshot(*editor, QStringLiteral("templates_editor_empty"));
}

} // namespace
} // namespace ov::app
