/*
 * Saves layout schemes through the main window's own action and file dialog and checks what
 * reaches the disk. The first test sets preferences, saves them under a typed name and hands the
 * file to a Python script, which compares its keys, types and values with an expected list passed
 * as JSON. The second test makes the save fail, first with a read-only folder and then with a file
 * in the folder's place, and checks the warnings and that the old file is kept. Both start from a
 * window that has gone through StartUp with one configured printer.
 */
#include "canvas/ui/image_imports_chooser.h"
#include "canvas/ui/layouts_chooser.h"
#include "layout/model/clipboard/layout_clipboard.h"
#include "layout/model/templates/layout_templates.h"
#include "printing/records/printer_table.h"
#include "shell/model/layout_stores.h"
#include "shell/records/global_settings.h"
#include "shell/records/screen_info.h"
#include "shell/ui/layout_program.h"
#include "shell/ui/main_window.h"
#include "shell/ui/panel/roll_of_settings.h"
#include "tests/support/qt/files.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"
#include "window_parts.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <gmock/gmock.h>

#include <unistd.h>

namespace ov::app {
namespace {

using testing::ElementsAre;

/// Reads a scheme file as an independent reader does and compares it with the values the test set, each float as
/// the shortest text of its single-precision value. Prints what differs.
constexpr const char* kSchemeCheck = R"(
import json, sys
import xml.etree.ElementTree as ET
import numpy as np

path, expected = sys.argv[1], json.loads(sys.argv[2])
text = open(path, "rb").read().decode("utf-8")
problems = []
if "\r" in text: problems.append("CR in the file")
if text.startswith("<?xml"): problems.append("an XML declaration")
if not text.startswith("<!DOCTYPE plist>\n<plist version=\"1\">\n <dict>\n  <key>"):
    problems.append("not one space a level under the plist doctype")
root = ET.fromstring(text)
if root.tag != "plist" or root.get("version") != "1": problems.append("root " + root.tag + str(root.attrib))
dicts = list(root)
children = list(dicts[0]) if len(dicts) == 1 else []
keys = [e.text for e in children[0::2]]
if [e.tag for e in children[0::2]] != ["key"] * 16: problems.append("keys " + str([e.tag for e in children[0::2]]))
if keys != [k for k, _, _ in expected]: problems.append("order " + str(keys))
for (key, kind, value), element in zip(expected, children[1::2]):
    if kind == "real":
        value = np.format_float_positional(np.float32(value), trim="-")
    elif kind == "boolean":
        value = "true" if value else "false"
    else:
        value = str(value)
    if element.tag != kind or element.text != value:
        problems.append(f"{key}: {element.tag} {element.text!r}, not {kind} {value!r}")
print("\n".join(problems))
sys.exit(1 if problems else 0)
)";

// The store, context, printer table and data root used below are inherited from WindowParts; this
// class adds the start of the window and the steps through the save dialog.
class SchemeWindow : public WindowParts, public testing::Test {
protected:
    SchemeWindow() { RegisterShellTypes(); }

    // The printers file must be written before StartUp, which fails when no printer is configured.
    std::unique_ptr<Cv10Window> Make()
    {
        root_.write("ov_config", "FILTER:tifraster:TIFF:tif\nPRINTER:127.0.0.1:Epson3880:Epson3880:127.0.0.1/9100:"
                                 "epson3880:spool/jobclient -p Epson3880:compress:NONE\n");
        auto window = std::make_unique<Cv10Window>(context_, printers_, Cv10Window::Options{.splash = false});
        EXPECT_TRUE(window->StartUp({"Orvalestra"}));
        return window;
    }

    /// Chooses "Save Layout Scheme..." and types `name` into its dialog.
    void Save(Cv10Window& window, const QString& name)
    {
        // The first callback opens the dialog and the second works in it; the meta-object at the
        // end restricts this to a QFileDialog, so a message box that appears meanwhile is not
        // taken for it.
        test::with_dialog([&] { window.Action("actionSaveLayoutScheme")->trigger(); },
                          [&](QWidget& shown) {
                              // A cast to a reference throws std::bad_cast for a widget of another
                              // type, so a wrong dialog ends the test here.
                              auto& dialog = dynamic_cast<QFileDialog&>(shown);
                              EXPECT_EQ(dialog.windowTitle(), "Save Layout");
                              EXPECT_EQ(dialog.directory().absolutePath(), Layouts());
                              test::type_into(test::visible<QLineEdit>(dialog), name);
                              test::click(dialog, "Save");
                          },
                          QFileDialog::staticMetaObject);
    }
    QString Layouts() const { return QString::fromStdString((root_ / "layouts").string()); }
};

TEST_F(SchemeWindow, ASchemeSavedUnderATypedNameIsThePropertyListThatAnotherReaderReads)
{
    const auto window = Make();
    ASSERT_TRUE(window->Action("actionSaveLayoutScheme")->isEnabled());
    SAppPreferences& p = store_.Preferences;
    p.LayoutMode = 1;
    p.ProofMode = 7;
    p.LockedWidth = 5;
    p.LockedHeight = 7;
    p.OriginPointX = 0.1f;
    p.OriginPointY = 0.2f;
    // A third has no exact float. The script narrows the expected 0.3333333333333333 to single
    // precision and prints its shortest text, 0.33333334, which is what the file has to hold.
    p.GutterLeftRight = 1.0f / 3;
    p.GutterTopBottom = 0.0625f;
    p.DoCropAndZoom = true;
    p.DoUsePlaceHolders = false;
    p.DoAutoCenter = true;
    p.DoAutoFlow = false;
    p.DoUseThumbnails = true;
    p.DoFitOversizedImages = true;
    p.DoCropToPage = true;
    // The file keeps one number for both crop settings: cropping switched on with side 2 is
    // expected as CropToPage 3, one more than the side.
    p.WhichSideToCropToPage = 2;
    Save(*window, "Portraits");
    const QString path = Layouts() + "/Portraits";
    ASSERT_TRUE(QFileInfo::exists(path));

    // Order matters: the script compares the 16 keys as a sequence. Several keys differ from the
    // preference they hold, such as PageOriginX for OriginPointX and CenterImages for
    // DoAutoCenter.
    const QString expected = QStringLiteral(
        R"([["TAG","integer",1280595015],["LayoutMode","integer",1],["ProofMode","integer",7],)"
        R"(["LockedWidth","real",5],["LockedHeight","real",7],["PageOriginX","real",0.1],["PageOriginY","real",0.2],)"
        R"(["GutterLeft","real",0.3333333333333333],["GutterTop","real",0.0625],["DoCropAndZoom","boolean",true],)"
        R"(["DoUsePlaceHolders","boolean",false],["CenterImages","boolean",true],["UseAutoFlow","boolean",false],)"
        R"(["UseThumbnail","boolean",true],["FitOversized","boolean",true],["CropToPage","integer",3]])");
    QProcess check;
    // With "-c" Python puts "-c" itself in argv[0], so the path is argv[1] and the JSON text
    // argv[2].
    check.start("/usr/bin/python3", {"-c", kSchemeCheck, path, expected});
    // This also returns false if Python could not be started, so the exit code below is read only
    // from a run that finished.
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString()
                                   << check.readAllStandardError().toStdString();
    QComboBox& schemes = window->Panel().ImageImports().Layouts().SchemeBox();
    EXPECT_EQ(schemes.currentText(), "Portraits") << "the saved scheme is listed and current";
}

TEST_F(SchemeWindow, AFolderThatCannotBeWrittenOrMadeIsSaid)
{
    const auto window = Make();
    test::MessageBoxes boxes;
    const QString kept = Layouts() + "/Kept";
    root_.write("layouts/Kept", "old bytes");
    {
        // The guard ends with this block. The folder has to be writable again by then, because
        // remove_all below deletes an entry in it.
        const test::ReadOnlyFolder read_only(root_ / "layouts");
        QSignalSpy saved(&window->Panel().ImageImports(), &CImageImportsChooser::LayoutSaved);
        // Answering yes to the replace question makes the save really try to write; a no would end
        // it before the failure under test.
        boxes.answer_yes = true;
        Save(*window, "Kept");
        // Two boxes are awaited in this order: the dialog's question about the existing name, then
        // the program's warning.
        EXPECT_THAT(boxes.await(2),
                    ElementsAre("Save Layout: Kept already exists.\nDo you want to replace it?",
                                ("Warning: Could not save the layout scheme " + kept + ".").toStdString()));
        EXPECT_TRUE(saved.empty()) << "no save is announced";
    }
    EXPECT_EQ(test::file_bytes(kept), "old bytes");
    std::filesystem::remove_all(root_ / "layouts");

    // A regular file now holds the name "layouts", so a folder of that name cannot be created. The
    // dialog still opens and is cancelled; the warning about the folder is the one box expected.
    root_.write("layouts", "a file in the folder's place");
    test::with_dialog([&] { window->Action("actionSaveLayoutScheme")->trigger(); },
                      [&](QWidget& shown) { test::click(shown, "Cancel"); }, QFileDialog::staticMetaObject);
    EXPECT_THAT(boxes.take(), ElementsAre("Warning: Could not create ./layouts folder."));
}

} // namespace
} // namespace ov::app
