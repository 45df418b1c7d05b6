/*
 * Checks that the program's texts follow the stored interface language. A guard object stores a
 * language name and installs its catalogue for one scope; texts are then looked up and compared
 * with the expected wording. The first two tests call the look-up functions without a window,
 * while the last builds a main window on a settings store of its own and reads its menus, actions
 * and a panel header. The guard has to exist before a text is looked up or a window is built. For
 * languages that have a screenshot name, the window, its file menu and its preference pages are
 * pictured too.
 */
#include "canvas/model/page_rules.h"
#include "canvas/model/profile_rules.h"
#include "colour/ui/profile_box.h"
#include "layout/model/clipboard/layout_clipboard.h"
#include "layout/model/interaction/region_menu.h"
#include "layout/model/templates/layout_templates.h"
#include "printing/model/custom_size_rules.h"
#include "printing/records/printer_table.h"
#include "qt/translation.h"
#include "shell/model/layout_stores.h"
#include "shell/model/print_intent_summary.h"
#include "shell/records/display_texts.h"
#include "shell/ui/layout_program.h"
#include "shell/ui/main_window.h"
#include "shell/ui/panel/item_header.h"
#include "shell/ui/panel/roll_of_settings.h"
#include "shell/ui/preferences/preferences_dialog.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"

#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTranslator>
#include <gmock/gmock.h>

namespace ov::app {
namespace {

using testing::Contains;

// One record a line, with the fields parted by colons. A single PRINTER line is enough for StartUp
// to find a printer and go on to show the window.
constexpr const char* kEpson3880 =
    "FILTER:tifraster:TIFF:tif\n"
    "PRINTER:127.0.0.1:Epson3880:Epson3880:127.0.0.1/9100:epson3880:spool/jobclient -p Epson3880:compress:NONE\n";

/// The program's catalogue for `language` as it is stored, installed for as long as the value lives.
class Language {
public:
    // The name is stored first because LoadTranslation is given no language: it can only find the
    // choice in what has been stored. The other way round, it would load the catalogue of the
    // previous choice.
    explicit Language(const char* language)
    {
        qt::store_language(QString::fromUtf8(language));
        qt::LoadTranslation("Orvalestra", translator_);
    }
    // The body runs before translator_ is destroyed, and a QTranslator takes itself off the
    // application in its own destructor. One loop pass therefore leaves no catalogue installed for
    // the next.
    ~Language() { qt::store_language(QString()); }

private:
    QTranslator translator_;
};

/// The title of the region menu's submenu that begins with `first`.
QString SubmenuTitle(RegionAction first)
{
    // The submenu is found by the action of its first entry, as its text is the translated value
    // under test. The empty() check must come before entries[0]. Without a match the result is a
    // null string, which fails the caller's comparison instead of crashing.
    for (const RegionMenuEntry& entry : RegionMenuEntries({}))
        if (entry.kind == RegionMenuEntry::Kind::Submenu && !entry.entries.empty() && entry.entries[0].action == first)
            return entry.text;
    return {};
}

TEST(InterfaceLanguage, EachLanguageTranslatesTheTextsOfEveryKindOfLookUp)
{
    // One text of each way the program looks its texts up: a window's own, a panel row from a table, a function's
    // context, a table of menu entries, a list run through the "QObject" context, the page counts' endings, and a
    // model's summary that speaks with a palette's texts.
    struct Case {
        const char* language;
        const char* row;
        const char* bytes;
        const char* summary;
        const char* mirror;
        const char* intent;
        const char* pages;
        const char* morePages;
        const char* profiles;
    };
    // "spanish" and "FRENCH" are expected to find their catalogues whatever their letter case,
    // while " German" with a leading blank is expected to give the English texts: case is ignored,
    // but blanks are not trimmed.
    const Case cases[] = {
        {"German", "Druckerprofil", "2 KiB", "Exemplare:", "Spiegeln", "Relativ farbmetrisch",
         "Seiten: 3 insgesamt - 3 Spalten, 1 Zeile", "Seiten: 42 insgesamt - 21 Spalten, 2 Zeilen",
         "Externes Profil angewendet"},
        {"spanish", "Perfil de impresora", "2 KiB", "Copias:", "Reflejar", "Colorimétrico relativo",
         "Páginas: 3 en total - 3 columnas, 1 fila", "Páginas: 42 en total - 21 columnas, 2 filas",
         "Perfil externo aplicado"},
        {"FRENCH", "Profil d'imprimante", "2 Kio", "Copies :", "Miroir", "Colorimétrie relative",
         "Pages : 3 au total - 3 colonnes, 1 ligne", "Pages : 42 au total - 21 colonnes, 2 lignes",
         "Profil externe appliqué"},
        {"Russian", "Профиль принтера", "2 КиБ", "Копии:", "Отразить", "Относительный колориметрический",
         "Страниц: всего 3 - по горизонтали 3 листа, по вертикали 1 лист",
         "Страниц: всего 42 - по горизонтали 21 лист, по вертикали 2 листа", "Применён внешний профиль"},
        {"Swedish", "Skrivarprofil", "2 KiB", "Kopior:", "Spegla", "Relativ kolorimetrisk",
         "Sidor: totalt 3 - 3 kolumner, 1 rad", "Sidor: totalt 42 - 21 kolumner, 2 rader", "Extern profil tillämpad"},
        {"English", "Printer Profile", "2 KiBs", "Copies:", "Mirror", "Relative Colorimetric",
         "Pages: 3 total - 3 columns, 1 row", "Pages: 42 total - 21 columns, 2 rows", "External profile applied"},
        {" German", "Printer Profile", "2 KiBs", "Copies:", "Mirror", "Relative Colorimetric",
         "Pages: 3 total - 3 columns, 1 row", "Pages: 42 total - 21 columns, 2 rows", "External profile applied"},
    };
    for (const Case& c : cases) {
        // The guard needs a name: an unnamed temporary would end at the semicolon, and the
        // look-ups below would run without a catalogue.
        const Language language(c.language);
        EXPECT_EQ(TranslateText(QString::fromLatin1(kPanelRows[2].text)), QString::fromUtf8(c.row)) << c.language;
        // 2048 is 2 x 1024, so the number shown is 2 and only the unit's wording varies, including
        // the English plural "KiBs".
        EXPECT_EQ(FormatByteSize(2048), QString::fromUtf8(c.bytes)) << c.language;
        EXPECT_THAT(PrintIntentSummary({}), Contains(QString::fromUtf8(c.summary))) << c.language;
        EXPECT_EQ(SubmenuTitle(RegionAction::MirrorVertically), QString::fromUtf8(c.mirror)) << c.language;
        EXPECT_THAT(Translated(IntentNames()), Contains(QString::fromUtf8(c.intent))) << c.language;
        // The arguments are the total, the columns and the rows: 3, 3, 1 gives three columns and
        // one row. The second call uses 21 columns, which in Russian takes the singular ending
        // again.
        EXPECT_EQ(PageStatisticsTitle(3, 3, 1), QString::fromUtf8(c.pages)) << c.language;
        EXPECT_EQ(PageStatisticsTitle(42, 21, 2), QString::fromUtf8(c.morePages)) << c.language;
        EXPECT_EQ(ProfilesSummary({.region = true, .assigned = true}), QString::fromUtf8(c.profiles)) << c.language;
    }
}

TEST(InterfaceLanguage, TheRussianPageCountsTakeTheEndingOfTheirNumber)
{
    const Language language("Russian");
    // Russian picks among three endings: 1 and 21 take the first, 2 to 4 and 22 the second, 5 and
    // 11 the third. So 11 must not be treated like 1 or 21, although it ends in the same digit.
    EXPECT_EQ(PageStatisticsTitle(1, 1, 5), "Страниц: всего 1 - по горизонтали 1 лист, по вертикали 5 листов");
    EXPECT_EQ(PageStatisticsTitle(1, 22, 11), "Страниц: всего 1 - по горизонтали 22 листа, по вертикали 11 листов");
    // A grid of one column and one row is left out of the title, which then ends after the total.
    EXPECT_EQ(PageStatisticsTitle(1, 1, 1), "Страниц: всего 1");
}

/// A data root of its own with one printer; each window gets a store of its own, as a first run does.
class InterfaceLanguageWindow : public testing::Test {
protected:
    InterfaceLanguageWindow()
    {
        RegisterShellTypes();
        root_.write("ov_config", kEpson3880);
    }

    // The members build on each other in this order: the folder, the file path in it, the store on
    // that path, the context on the store. The window comes last and is therefore destroyed first,
    // while what it refers to still exists.
    struct Run {
        test::TempDir dir;
        SettingsFiles files{.current = QString::fromStdString((dir / "store.ini").string())};
        CGlobalSettings store{files};
        LayoutStores stores;
        ProgramContext context;
        std::unique_ptr<Cv10Window> window;

        // A failed start is recorded with EXPECT_TRUE because ASSERT_TRUE returns from its
        // function with an expression, which a constructor does not allow.
        Run(CScreenInfo& screens, PrinterTable& printers)
            : context{.settings = store, .screens = screens, .layout_stores = &stores}
        {
            window = std::make_unique<Cv10Window>(context, printers, Cv10Window::Options{.splash = false});
            EXPECT_TRUE(window->StartUp({"Orvalestra"}));
        }
    };

    test::TempDataRoot root_;
    CScreenInfo screens_;
    PrinterTable printers_;
};

TEST_F(InterfaceLanguageWindow, TheWindowsMenusAndPanelSpeakTheStoredLanguage)
{
    struct Case {
        const char* language;
        const char* file;
        const char* view;
        const char* exit;
        const char* zoomIn;
        const char* shadowPoint;
        const char* preferences;
        const char* screenshot;
    };
    // "Klingon" stands for a name without a catalogue and is expected to give the English texts.
    // Its null screenshot name skips the picture block below.
    const Case cases[] = {
        {"german", "&Datei", "&Ansicht", "&Beenden", "Vergrößern", "SCHATTENPUNKT", "Preferences...", "window_de"},
        {"Russian", "&Файл", "&Вид", "В&ыход", "Увеличить", "ТОЧКА ТЕНИ", "Preferences...", "window_ru"},
        {"English", "&File", "&View", "E&xit", "Zoom in", "SHADOW POINT", "Preferences...", "window_en"},
        {"Klingon", "&File", "&View", "E&xit", "Zoom in", "SHADOW POINT", "Preferences...", nullptr},
    };
    for (const Case& c : cases) {
        // Declared before the Run, the guard is there when the window's texts are set and is
        // destroyed only after the window.
        const Language language(c.language);
        Run run(screens_, printers_);
        const std::unique_ptr<Cv10Window>& window = run.window;
        EXPECT_EQ(window->Menu("menuFile")->title(), QString::fromUtf8(c.file)) << c.language;
        EXPECT_EQ(window->Menu("menuView")->title(), QString::fromUtf8(c.view)) << c.language;
        EXPECT_EQ(window->Action("actionExit")->text(), QString::fromUtf8(c.exit)) << c.language;
        EXPECT_EQ(window->Action("actionZoomIn")->text(), QString::fromUtf8(c.zoomIn)) << c.language;
        // The preferences keep their English name in every language.
        EXPECT_EQ(window->Action("actionPreferences")->text(), QString::fromUtf8(c.preferences)) << c.language;
        const int shadowRow = HeaderRowOf(PanelItem::ShadowPointChooser);
        ASSERT_NE(window->Panel().Header(shadowRow), nullptr) << c.language;
        EXPECT_EQ(window->Panel().Header(shadowRow)->Title(), QString::fromUtf8(c.shadowPoint)) << c.language;
        if (c.screenshot) {
            window->resize(1400, 860);
            test::screenshot(*window, QString::fromLatin1(c.screenshot));
            QMenu& file = *window->Menu("menuFile");
            // popup() returns at once, whereas exec() would block here until the menu was closed.
            file.popup(window->mapToGlobal(QPoint(10, 30)));
            test::screenshot(file, QString::fromLatin1(c.screenshot) + "_file_menu");
            file.hide();
            // Longer words must fit the preferences' pages.
            CPreferencesDlg& preferences = window->Preferences();
            preferences.show();
            for (int tab = 0; tab < preferences.Tabs().count(); ++tab) {
                preferences.Tabs().setCurrentIndex(tab);
                // The tab's index keeps the file names apart, as in "window_de_preferences_0" and
                // "window_de_preferences_1".
                test::screenshot(preferences, QStringLiteral("%1_preferences_%2").arg(c.screenshot).arg(tab));
            }
            preferences.hide();
        }
    }
}

} // namespace
} // namespace ov::app
