// The separations panel's table and choices, without a page behind them, offscreen.
#include "corrections/separations/records/dot_shapes.h"
#include "corrections/ui/separations/separations_controls.h"
#include "corrections/ui/separations/separations_table_model.h"
#include "printing/records/print_setup.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <gmock/gmock.h>

#include <memory>

namespace ov::app {
namespace {

// The panel's controls over a print setup with known screen values, so that a plane's starting
// screen can be told from one set later. The controls write their choices back into this same
// setup. It is declared before them because members are built in order and destroyed in reverse,
// so it exists for as long as they do.
struct Panel {
    CPrintSetup setup = [] {
        CPrintSetup defaults;
        defaults.SeparationsFrequency = 45;
        defaults.SeparationsAngle = 35;
        // A position in the list of shapes, not a shape's code: 2 shows as "Round".
        defaults.SeparationsDotShape = 2;
        return defaults;
    }();
    CSeparationsControls controls{{.setup = setup}};

    CSeparationsTableModel& Model() { return controls.Model(); }
    // Makes a new index on each call, so a cell can still be addressed after new plane names have
    // replaced the rows.
    QModelIndex Cell(int row, int column) { return Model().index(row, column); }
};

TEST(SeparationsTable, ChecksEditorsAndTextsReachThePlanesScreens)
{
    Panel panel;
    panel.controls.OnPlanesNamesAcquired({"Cyan", "Magenta", "Yellow", "Black", "Gold"});
    CSeparationsTableModel& model = panel.Model();
    ASSERT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), "Dot shape");
    // Row 4 is Gold. Nothing has set its screen yet, so it shows the print setup's 45, 35 and
    // shape 2.
    EXPECT_EQ(panel.Cell(4, 1).data().toString(), "45 lpi");
    EXPECT_EQ(panel.Cell(4, 2).data().toString(), "35°");
    EXPECT_EQ(panel.Cell(4, 3).data().toString(), "Round");
    EXPECT_TRUE(panel.controls.ExcludeCMYKBox().isEnabled()) << "a spot is there to keep";

    // Unticking a plane takes its white away too.
    ASSERT_TRUE(model.setData(panel.Cell(4, 0), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(panel.controls.Settings().IsPrinted("Gold"));
    EXPECT_FALSE(panel.controls.Settings().IsWhiteUC("Gold"));

    // A frequency shows with three digits, and its editor stores what it shows.
    panel.controls.Settings().SetFrequency("Gold", 133.5);
    // The value went straight into the settings, past the model, and the cell still shows it.
    EXPECT_EQ(panel.Cell(4, 1).data().toString(), "134 lpi");
    QTableView& table = panel.controls.Table();
    QAbstractItemDelegate* spin = table.itemDelegateForColumn(1);
    // The delegate is driven by hand in the order a view uses: create the editor, fill it, store
    // its value. The pointer is declared after the panel, so the editor is deleted before the
    // table passed as its parent.
    std::unique_ptr<QWidget> editor(spin->createEditor(&table, QStyleOptionViewItem(), panel.Cell(4, 1)));
    spin->setEditorData(editor.get(), panel.Cell(4, 1));
    EXPECT_EQ(static_cast<QDoubleSpinBox*>(editor.get())->value(), 134);
    spin->setModelData(editor.get(), &model, panel.Cell(4, 1));
    // Storing an untouched editor still changes the plane: 133.5 was loaded as 134, and 134 is
    // what comes back.
    EXPECT_EQ(panel.controls.Settings().ParamsOf("Gold").frequency, 134);

    // The dot shape's editor lists the names and stores the code of the one chosen.
    QAbstractItemDelegate* shapes = table.itemDelegateForColumn(3);
    editor.reset(shapes->createEditor(&table, QStyleOptionViewItem(), panel.Cell(4, 3)));
    auto* combo = static_cast<QComboBox*>(editor.get());
    shapes->setEditorData(combo, panel.Cell(4, 3));
    EXPECT_EQ(combo->currentText(), "Round");
    combo->setCurrentText("Line");
    shapes->setModelData(combo, &model, panel.Cell(4, 3));
    EXPECT_EQ(panel.controls.Settings().ParamsOf("Gold").dotShape, 13);

    // "Exclude CMYK" unprints the process inks and selects the first other row.
    panel.controls.ExcludeCMYKBox().click();
    for (const char* ink : {"Cyan", "Magenta", "Yellow", "Black"})
        EXPECT_FALSE(panel.controls.Settings().IsPrinted(ink)) << ink;
    EXPECT_EQ(table.currentIndex().row(), 4);
    EXPECT_TRUE(panel.setup.SeparationsExcludeCMYK);

    // Shown white columns: the last row, the white ink itself, takes neither a check nor an edit there.
    panel.controls.OnPlanesNamesAcquired({"Gold", "WhiteUC"});
    model.SetWhiteColumnsShown(true);
    // The two white columns follow the usual four: column 4 holds the check and column 5 the dot
    // shape.
    EXPECT_EQ(model.columnCount(), 6);
    EXPECT_EQ(panel.Cell(0, 5).data().toString(), "Solid");
    // The flags are compared whole, so the cell may not be selectable, editable or checkable
    // either.
    EXPECT_EQ(model.flags(panel.Cell(1, 4)), Qt::ItemIsEnabled);
    // An invalid value for the check role makes a view draw no check box, unlike an unchecked one,
    // which would show an empty box.
    EXPECT_FALSE(panel.Cell(1, 4).data(Qt::CheckStateRole).isValid());
    EXPECT_TRUE(panel.Cell(0, 4).data(Qt::CheckStateRole).isValid());
}

TEST(SeparationsTable, TheProcessInksAloneHaveNothingToExcludeAndGrayscaleIsOneRowUntilItIsLeft)
{
    Panel panel;
    panel.controls.OnPlanesNamesAcquired({"cyan", "MAGENTA", "Yellow", "Black"});
    EXPECT_FALSE(panel.controls.ExcludeCMYKBox().isEnabled());
    EXPECT_FALSE(panel.controls.GrayscaleGroup().isEnabled()) << "no gray printer profile to render through";

    // Connected before the first switch, so that it records both of them.
    QSignalSpy gray(&panel.controls, &CSeparationsControls::ConvertToGrayscale);
    // Differs from the setup's 35, so the later check can tell a fresh screen from one kept
    // through grayscale.
    panel.controls.Settings().SetAngle("Black", 75);
    panel.controls.OnConvertToGrayscale(true);
    ASSERT_EQ(panel.Model().rowCount(), 1);
    EXPECT_EQ(panel.Cell(0, 0).data().toString(), "Grayscale");
    // Back to the planes, which come with the print setup's screens: the old ones are not kept.
    panel.controls.OnConvertToGrayscale(false);
    ASSERT_EQ(gray.size(), 2);
    // The second emission, for leaving grayscale, carries an empty text as its first argument.
    EXPECT_TRUE(gray[1][0].toString().isEmpty());
    // The names are handed over again here by the test; the planes' rows and screens are checked
    // only after that.
    panel.controls.OnPlanesNamesAcquired({"cyan", "MAGENTA", "Yellow", "Black"});
    EXPECT_EQ(panel.controls.Settings().ParamsOf("Black").angle, 35);
    EXPECT_TRUE(panel.controls.Settings().IsPrinted("Black"));
    EXPECT_TRUE(panel.controls.Settings().IsWhiteUC("Black"));

    // "All rows as current" gives every plane the current row's screen, and the print setup too.
    panel.controls.Settings().SetAngle("Yellow", 15);
    panel.controls.Settings().SetDotShape("Yellow", 3);
    // Row 2 is Yellow. It has to be the current row before OnAllAsCurrent, which copies from
    // there.
    panel.controls.Table().selectRow(2);
    panel.controls.OnAllAsCurrent();
    for (const char* ink : {"cyan", "MAGENTA", "Black"}) {
        EXPECT_EQ(panel.controls.Settings().ParamsOf(ink).angle, 15) << ink;
        EXPECT_EQ(panel.controls.Settings().ParamsOf(ink).dotShape, 3) << ink;
    }
    EXPECT_EQ(panel.setup.SeparationsAngle, 15);
    // The planes hold the code 3 while the setup holds a list position, so the code is converted
    // before comparing.
    EXPECT_EQ(panel.setup.SeparationsDotShape, CDotShapes::Instance().IndexOfCode(3));
}

TEST(SeparationsTable, LoadingABrokenSettingsDocumentTakesTheScreensBeforeItsFaultAndSaysSo)
{
    const test::TempDir folder;
    CPrintSetup setup;
    CSeparationsControls controls{{.setup = setup, .settingsFolder = folder / "Separation settings"}};
    controls.OnPlanesNamesAcquired({"Cyan", "Gold"});
    // Gold's element is complete and comes first; Cyan's stops inside its name. One whole plane
    // therefore stands before the fault.
    const std::filesystem::path broken =
        folder.write("Separation settings/cut short", "<?xml version=\"1.0\"?><Planes>"
                                                      "<Plane angle=\"75\" frequency=\"50\"><name>Gold</name></Plane>"
                                                      "<Plane angle=\"15\"><name>Cya");
    // Set up before loading starts, so that the message raised by the broken document is caught.
    test::MessageBoxes boxes;
    test::with_dialog([&] { controls.OnLoad(); },
                      [&](QWidget& shown) {
                          // The cast is to a reference, so a widget of another kind throws instead
                          // of being used as a file dialog.
                          auto& dialog = dynamic_cast<QFileDialog&>(shown);
                          dialog.selectFile(QString::fromStdString(broken.string()));
                          // accept() is protected in QFileDialog, so it is called by name through
                          // the meta-object.
                          QMetaObject::invokeMethod(&dialog, "accept");
                      },
                      QFileDialog::staticMetaObject);
    const std::vector<std::string> said = boxes.await();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_THAT(said[0], ::testing::HasSubstr("cut short is not a whole separations settings document"));
    EXPECT_EQ(controls.Settings().ParamsOf("Gold").angle, 75);
    EXPECT_EQ(controls.Settings().ParamsOf("Gold").frequency, 50);
    // This setup keeps its own defaults, not the values in Panel, so the check only rules out the
    // 15 from the unfinished element.
    EXPECT_NE(controls.Settings().ParamsOf("Cyan").angle, 15) << "the plane cut short is not taken";
}

} // namespace
} // namespace ov::app
