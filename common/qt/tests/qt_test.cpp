/*
 * Drives the shared Qt widgets and helpers much as a user would, with typed keys, clicks, sent
 * events and answered dialogs, and reads the outcome back from widgets, settings or translated
 * texts. The widgets need an application that already runs when the tests begin. Some state
 * outlives a test's body: the stored settings and the clipboard. A test that counts on an absent
 * key therefore depends on what ran before it, unless it removes the key first.
 */
#include "qt/address_edit.h"
#include "qt/color_combo_box.h"
#include "qt/line_edit_no_paste.h"
#include "qt/messages.h"
#include "qt/translation.h"
#include "qt/window_state.h"
#include "tests/support/qt/widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <gmock/gmock.h>

namespace ov::qt {
namespace {

using testing::ElementsAre;

TEST(Application, WearsTheDarkStyleWithItsPictures)
{
    QWidget window;
    // The test sets no style itself, so the application has to wear it already. grab() paints the
    // window without showing it, and (10, 10) is its middle.
    window.resize(20, 20);
    EXPECT_LT(window.grab().toImage().pixelColor(10, 10).lightness(), 64);
    EXPECT_TRUE(QFile::exists(":/qss_icons/dark/rc/radio_checked@2x.png"));
}

// The cases take different ways through LoadTranslation: "german" matches "German" whatever its
// case, French is in kLanguages but stays English for want of a Sample catalogue, and English and
// the empty name match no entry.
TEST(Translation, FollowsTheStoredLanguageWhenItsCatalogueIsThere)
{
    struct Case {
        const char* language;
        const char* text;
        const char* button;
    };
    const Case cases[] = {{"german", "Drucker", "Zur\u00FCck"},
                          {"French", "Printer", "Go Back"},
                          {"English", "Printer", "Go Back"},
                          {"", "Printer", "Go Back"}};
    for (const auto& [language, text, button] : cases) {
        store_language(language);
        // Each case has its own translator. Its end at the close of the round takes it and Qt's
        // own texts out of the application, so German cannot linger into the French case.
        QTranslator translator;
        LoadTranslation("Sample", translator);
        EXPECT_EQ(QCoreApplication::translate("Sample", "Printer"), text) << language;
        EXPECT_EQ(QCoreApplication::translate("QWizard", "Go Back"), QString::fromUtf8(button)) << language;
    }
    EXPECT_EQ(QCoreApplication::translate("QWizard", "Go Back"), "Go Back") << "Qt's texts outlived the catalogue";
}

TEST(WindowState, ComesBackUnlessItsScreenIsGone)
{
    QSettings settings;
    QWidget window;
    const auto restored = [&] {
        QWidget next;
        RestoreWindowGeometry(settings, kMainWindowGroup, next, {480, 384});
        return QRect(next.pos(), next.size());
    };
    EXPECT_EQ(restored(), QRect(50, 50, 480, 384));

    window.setGeometry(120, 80, 300, 200);
    SaveWindowGeometry(settings, kMainWindowGroup, window);
    EXPECT_EQ(restored(), QRect(120, 80, 300, 200));

    // No screen is expected to reach x = 30000, so the place falls back to (50, 50) while the
    // stored size of 300 by 200 is still taken.
    window.move(30000, 80);
    SaveWindowGeometry(settings, kMainWindowGroup, window);
    EXPECT_EQ(restored(), QRect(50, 50, 300, 200));
}

TEST(WindowState, FitsTheRoomOfItsScreen)
{
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // An empty `minimum` is an invalid QSize, so the loop sets none. QRect::right() is the last
    // pixel inside, hence the + 1: in a room 1920 wide from 0, right() is 1919 and a window 300
    // wide ends up at 1620.
    const struct {
        QRect before;
        QSize minimum;
        QRect after;
    } cases[] = {
        {{50, 50, 300, 200}, {}, {50, 50, 300, 200}},
        // Taller and wider than the screen, as a size stored at a smaller scale is.
        {{50, 50, room.width() + 400, room.height() + 300}, {}, room},
        // Lying partly beyond the right and bottom edges.
        {{room.right() - 100, room.bottom() - 50, 300, 200},
         {},
         {room.right() + 1 - 300, room.bottom() + 1 - 200, 300, 200}},
        // A window that cannot be smaller than the screen keeps its least size, at the screen's corner.
        {{90, 90, 100, 100}, {room.width() + 10, 0}, {room.left(), 90, room.width() + 10, 100}},
    };
    for (const auto& [before, minimum, after] : cases) {
        QWidget window;
        if (minimum.isValid())
            window.setMinimumSize(minimum);
        window.setGeometry(before);
        FitOnAvailableScreen(window);
        EXPECT_EQ(QRect(window.pos(), window.size()), after) << before.x() << "," << before.y();
    }
}

TEST(WindowState, StoredWidthsBeyondTheColumnsAreIgnored)
{
    QSettings settings;
    QTreeWidget wide, narrow;
    wide.setColumnCount(4);
    wide.setColumnWidth(0, 133);
    narrow.setColumnCount(2);
    // Four widths are stored but the reader has two columns. The loop in ReadColumnWidths ends at
    // header.count(), so entries 2 and 3 are not asked for.
    WriteColumnWidths(settings, "Widths", *wide.header());
    ReadColumnWidths(settings, "Widths", *narrow.header());
    EXPECT_EQ(narrow.columnWidth(0), 133);
}

TEST(WindowState, ColumnsWithoutStoredWidthsTakeTheirDefaultsUnderTheArraysKey)
{
    QSettings settings;
    settings.remove("IntentWidths");
    QTreeWidget table;
    table.setColumnCount(3);
    table.setColumnWidth(2, 77);
    const ColumnWidths widths{.key = "IntentWidth", .defaults = {120, 350}};
    // With nothing stored and two defaults the loop covers columns 0 and 1 only, which is why
    // column 2 stays at 77.
    ReadColumnWidths(settings, "IntentWidths", *table.header(), widths);
    EXPECT_EQ(table.columnWidth(0), 120);
    EXPECT_EQ(table.columnWidth(1), 350);
    EXPECT_EQ(table.columnWidth(2), 77) << "a column without a default keeps its width";

    table.setColumnWidth(1, 90);
    WriteColumnWidths(settings, "IntentWidths", *table.header(), widths);
    // Array indexes count from 0, so index 1 is the second column. The array must be closed before
    // ReadColumnWidths, which would otherwise look for its own inside this one.
    settings.beginReadArray("IntentWidths");
    settings.setArrayIndex(1);
    EXPECT_EQ(settings.value("IntentWidth").toInt(), 90);
    EXPECT_FALSE(settings.contains("ColumnWidth"));
    settings.endArray();
    QTreeWidget reopened;
    reopened.setColumnCount(2);
    ReadColumnWidths(settings, "IntentWidths", *reopened.header(), widths);
    EXPECT_EQ(reopened.columnWidth(1), 90);
}

TEST(AddressEdit, TakesAnAddressAsItIsWritten)
{
    // Leading zeros go, and an empty part or one above 255 leaves the whole address empty. The
    // first field shows 10 in each case, so the first dot moved the typing on instead of landing
    // there.
    const std::pair<const char*, const char*> cases[] = {
        {"010.001.000.20", "10.1.0.20"}, {"10.1..4", ""}, {"10.1.2.256", ""}};
    for (const auto& [typed, address] : cases) {
        CAddressEdit edit;
        edit.show();
        test::type_into(edit, typed);
        EXPECT_EQ(edit.address(), address) << typed;
        EXPECT_EQ(edit.findChild<QLineEdit*>()->text(), "10") << typed;
    }
}

/// Chooses entry `index` in the open list with the keys.
void choose(ColorComboBox& box, int index)
{
    box.showPopup();
    QAbstractItemView& list = *box.view();
    // Setting the index only moves the list's highlight; the Return key turns it into the box's
    // choice, as it does for a user.
    list.setCurrentIndex(box.model()->index(index, 0));
    QTest::keyClick(&list, Qt::Key_Return);
}

/// Chooses "More..." and answers its colour dialog with `color`, or cancels it for an invalid one.
void choose_in_dialog(ColorComboBox& box, const QColor& color)
{
    // The first function opens the dialog, the second answers it. "More..." stays last when custom
    // colours are added, hence count() - 1.
    test::with_dialog([&] { choose(box, box.count() - 1); },
                      [&](QWidget& window) {
                          auto& dialog = dynamic_cast<QColorDialog&>(window);
                          if (!color.isValid()) {
                              test::click(dialog, "Cancel");
                              return;
                          }
                          dialog.setCurrentColor(color);
                          test::click(dialog, "OK");
                      },
                      QColorDialog::staticMetaObject);
}

TEST(ColorComboBox, ListsQtsNamedColoursAndTellsTransparentFromBlack)
{
    ColorComboBox box;
    box.setStandardColors();
    // With 17 entries and each of the 17 named colours found below, there is no room for a double
    // or a stranger.
    ASSERT_EQ(box.count(), 17);
    const Qt::GlobalColor named[] = {Qt::black,  Qt::white,      Qt::red,  Qt::darkRed,  Qt::green,    Qt::darkGreen,
                                     Qt::blue,   Qt::darkBlue,   Qt::cyan, Qt::darkCyan, Qt::magenta,  Qt::darkMagenta,
                                     Qt::yellow, Qt::darkYellow, Qt::gray, Qt::darkGray, Qt::lightGray};
    for (const Qt::GlobalColor color : named)
        EXPECT_GE(box.findColor(color), 0) << QColor(color).name().toStdString();

    // Transparent shares black's red, green and blue and stands before it, so a search that
    // ignored alpha would give 0 instead of 1.
    box.insertColor(0, QColor(0, 0, 0, 0), "Transparent");
    EXPECT_EQ(box.findColor(Qt::black), 1);
    EXPECT_TRUE(box.setCurrentColor(QColor(0, 0, 0, 0)));
    EXPECT_EQ(box.currentText(), "Transparent");
    EXPECT_TRUE(box.setCurrentColor(QColor(0, 0, 0)));
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_FALSE(box.setCurrentColor(QColor(1, 2, 3))) << "a colour without an entry leaves the choice";
    EXPECT_EQ(box.currentIndex(), 1);
}

TEST(ColorComboBox, TheDialogsColoursGetNumberedEntriesInEachBox)
{
    ColorComboBox first, second;
    std::vector<QColor> activated;
    for (ColorComboBox* box : {&first, &second}) {
        box->setStandardColors();
        box->setColorDialogEnabled();
        box->setCurrentColor(Qt::red);
        box->show();
        // qOverload picks the signal that carries a colour. `box` is captured by value because the
        // loop variable is gone by the time a colour is chosen.
        QObject::connect(box, qOverload<const QColor&>(&ColorComboBox::activated), box, [&, box](const QColor& c) {
            activated.push_back(c);
            box->insertCustomColor(c);
        });
    }
    ASSERT_EQ(first.itemText(17), "More...");

    choose_in_dialog(first, QColor(10, 20, 30));
    choose_in_dialog(first, QColor(40, 50, 60));
    choose_in_dialog(second, QColor(70, 80, 90));
    // Custom colours go in before "More...", which two of them move from 17 to 19. Each box
    // numbers its own from 0.
    EXPECT_EQ(first.itemText(17), "Custom color 0");
    EXPECT_EQ(first.itemText(18), "Custom color 1");
    EXPECT_EQ(first.itemText(19), "More...");
    EXPECT_EQ(first.currentColor(), QColor(40, 50, 60));
    EXPECT_EQ(second.itemText(17), "Custom color 0");
    EXPECT_EQ(second.color(17), QColor(70, 80, 90));
    ASSERT_EQ(activated.size(), 3U);
    EXPECT_EQ(activated[0], QColor(10, 20, 30));

    choose_in_dialog(second, QColor(Qt::blue));
    EXPECT_EQ(second.currentText(), "Blue") << "a colour that has an entry takes that entry";
    // 17 standard colours, one custom colour and "More..." make 19, so blue added nothing.
    EXPECT_EQ(second.count(), 19);

    activated.clear();
    // An invalid colour makes the helper press Cancel. "More..." was picked to get there, so the
    // box has to return to its former entry.
    choose_in_dialog(second, QColor());
    EXPECT_TRUE(activated.empty()) << "Cancel chooses nothing";
    EXPECT_EQ(second.currentText(), "Blue");

    choose(first, 2);
    ASSERT_EQ(activated.size(), 1U);
    EXPECT_EQ(activated[0], QColor(Qt::red));
}

TEST(LineEditNoPaste, RefusesPastedAndDroppedText)
{
    CLineEditNoPaste field;
    QLineEdit plain;
    // The plain QLineEdit is the control: a refusal by `field` proves something only while `plain`
    // takes the same input.
    for (QLineEdit* edit : {static_cast<QLineEdit*>(&field), &plain}) {
        edit->show();
        test::type_into(*edit, "1");
    }
    QApplication::clipboard()->setText("234");
    for (QLineEdit* edit : {static_cast<QLineEdit*>(&field), &plain})
        QTest::keySequence(edit, QKeySequence::Paste);
    EXPECT_EQ(field.text(), "1");
    EXPECT_EQ(plain.text(), "1234") << "the paste key does not paste here";

    QMimeData text;
    text.setText("56");
    for (QLineEdit* edit : {static_cast<QLineEdit*>(&field), &plain}) {
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &text, Qt::LeftButton, {});
        QApplication::sendEvent(edit, &enter);
        EXPECT_EQ(enter.isAccepted(), edit == &plain);
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &text, Qt::LeftButton, {});
        QApplication::sendEvent(edit, &drop);
    }
    EXPECT_EQ(field.text(), "1");
    // Where the dropped text lands depends on the point of the drop, so only a change is checked.
    EXPECT_NE(plain.text(), "1234") << "a drop does not land here";
}

// X11's selection exists only on a display: qt_on_screen_test.py runs this on one of its own.
TEST(LineEditOnScreen, RefusesTheMiddleClickedSelection)
{
    QClipboard& clipboard = *QApplication::clipboard();
    ASSERT_TRUE(clipboard.supportsSelection()) << "this display has no selection to paste with the middle button";
    CLineEditNoPaste field;
    QLineEdit plain;
    clipboard.setText("78", QClipboard::Selection);
    for (QLineEdit* edit : {static_cast<QLineEdit*>(&field), &plain}) {
        edit->show();
        test::type_into(*edit, "1");
        QTest::mouseClick(edit, Qt::MiddleButton, {}, QPoint(4, edit->height() / 2));
    }
    EXPECT_EQ(field.text(), "1");
    EXPECT_NE(plain.text(), "1") << "the middle button does not paste here";
}

TEST(Messages, AMissingDocumentIsSaidToBeMissing)
{
    test::MessageBoxes boxes;
    open_document(nullptr, "/nowhere/Manual.pdf");
    // ElementsAre matches the whole list, so a second message would fail the test as well.
    EXPECT_THAT(boxes.take(), ElementsAre("Warning: The document /nowhere/Manual.pdf is missing."));
}

} // namespace
} // namespace ov::qt
