#include "qt/address_edit.h"
#include "qt/messages.h"
#include "qt/translation.h"
#include "qt/window_state.h"
#include "tests/support/qt/widgets.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QSettings>
#include <QTranslator>
#include <QTreeWidget>
#include <gmock/gmock.h>

namespace ov::qt {
namespace {

using testing::ElementsAre;

TEST(Application, WearsTheDarkStyleWithItsPictures)
{
    QWidget window;
    window.resize(20, 20);
    EXPECT_LT(window.grab().toImage().pixelColor(10, 10).lightness(), 64);
    EXPECT_TRUE(QFile::exists(":/qss_icons/dark/rc/radio_checked@2x.png"));
}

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

    window.move(30000, 80);
    SaveWindowGeometry(settings, kMainWindowGroup, window);
    EXPECT_EQ(restored(), QRect(50, 50, 300, 200));
}

TEST(WindowState, StoredWidthsBeyondTheColumnsAreIgnored)
{
    QSettings settings;
    QTreeWidget wide, narrow;
    wide.setColumnCount(4);
    wide.setColumnWidth(0, 133);
    narrow.setColumnCount(2);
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
    ReadColumnWidths(settings, "IntentWidths", *table.header(), widths);
    EXPECT_EQ(table.columnWidth(0), 120);
    EXPECT_EQ(table.columnWidth(1), 350);
    EXPECT_EQ(table.columnWidth(2), 77) << "a column without a default keeps its width";

    table.setColumnWidth(1, 90);
    WriteColumnWidths(settings, "IntentWidths", *table.header(), widths);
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

TEST(Messages, AMissingDocumentIsSaidToBeMissing)
{
    test::MessageBoxes boxes;
    open_document(nullptr, "/nowhere/Manual.pdf");
    EXPECT_THAT(boxes.take(), ElementsAre("Warning: The document /nowhere/Manual.pdf is missing."));
}

} // namespace
} // namespace ov::qt
