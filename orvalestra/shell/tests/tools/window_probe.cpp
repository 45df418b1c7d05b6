// Starts the layout program's window as the program does, on the data root and store of its environment and with the
// real gateway of the current printer, waits until the settings panel has restored its settings, and writes what the
// window shows as JSON:
//   {"started", "splash", "printer", "row0", "page_sizes", "page_size", "qualities", "quality", "ink_sets", "ink_set"}
// It ends with 1, writing {"started": false}, when the start-up did not get that far.

#include "layout/model/clipboard/layout_clipboard.h"
#include "layout/model/templates/layout_templates.h"
#include "printing/records/printer_table.h"
#include "printing/ui/print_setup_chooser.h"
#include "printing/ui/printer_selector.h"
#include "qt/application.h"
#include "shell/model/layout_stores.h"
#include "shell/records/global_settings.h"
#include "shell/records/screen_info.h"
#include "shell/ui/layout_program.h"
#include "shell/ui/main_window.h"
#include "shell/ui/ov_application.h"
#include "shell/ui/panel/item_header.h"
#include "shell/ui/panel/roll_of_settings.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>

namespace {

QJsonArray items(const QComboBox& combo)
{
    QJsonArray texts;
    for (int i = 0; i < combo.count(); ++i)
        texts.append(combo.itemText(i));
    return texts;
}

void write(const QJsonObject& object)
{
    std::fputs(QJsonDocument(object).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int probe()
{
    using namespace ov::app;
    RegisterShellTypes();
    CScreenInfo screens;
    CGlobalSettings settings;
    PrinterTable printers;
    LayoutStores stores;
    ProgramContext context{.settings = settings, .screens = screens, .layout_stores = &stores};
    Cv10Window window(context, printers);
    if (!window.StartUp(QCoreApplication::arguments().mid(0, 1))) {
        write({{"started", false}});
        return 1;
    }
    CRollOfSettings& panel = window.Panel();
    QElapsedTimer waited;
    waited.start();
    while (!panel.isEnabled() && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    QJsonObject shown{{"started", true},
                      {"restored", panel.isEnabled()},
                      {"splash", QJsonArray::fromStringList(window.SplashMessages())},
                      {"printer", settings.GetCurrentPrinter()},
                      {"row0", panel.Header(0) ? panel.Header(0)->Description() : QString()}};
    if (const CPrinterSelector* selector = panel.PrinterSelector()) {
        shown["page_sizes"] = items(selector->PageSizes());
        shown["page_size"] = selector->PageSizes().currentIndex();
    }
    if (const CPrintSetupChooser* setup = panel.PrintSetup()) {
        shown["qualities"] = items(setup->Qualities());
        shown["quality"] = setup->Qualities().currentIndex();
        shown["ink_sets"] = items(setup->Inksets());
        shown["ink_set"] = setup->Inksets().currentIndex();
    }
    write(shown);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    constexpr ov::qt::ProgramIdentity kIdentity{
        .program = "Orvalestra", .settings_name = "Orvalestra 12.0", .version = "12.0.22"};
    return ov::qt::run_application(
        argc, argv, kIdentity,
        [](int& count, char** vector) { return std::make_unique<ov::app::C_OV_Application>(count, vector); }, probe);
}
