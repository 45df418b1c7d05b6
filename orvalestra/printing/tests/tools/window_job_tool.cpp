// Starts the layout program's window as the program does, on the data root and store of its environment, with the
// printer it names and crop marks as asked, lays the request's pictures out on its canvas and writes the jobs of a
// print of every page through the canvas's print action, as its Print writes them. The request and what is written
// are those of layout_request.h, with {"printer": its name}. Ends with 1 when the window did not start.
#include "canvas/model/print_pages.h"
#include "canvas/ui/print_action.h"
#include "canvas/ui/regions_scene.h"
#include "layout_request.h"
#include "printing/model/printer_state.h"
#include "printing/records/printer_table.h"
#include "shell/model/layout_stores.h"
#include "shell/records/global_settings.h"
#include "shell/records/screen_info.h"
#include "shell/ui/layout_program.h"
#include "shell/ui/main_window.h"
#include "shell/ui/panel/roll_of_settings.h"

namespace ov::app {
namespace {

int Run()
{
    namespace request_of = layout_request;
    const QJsonObject request = request_of::Read();
    const QString printer_name = request["printer"].toString();
    {
        // What the user chose in an earlier run: the printer, and the marks around the pictures without labels.
        CGlobalSettings earlier;
        earlier.SetCurrentPrinter(printer_name);
        earlier.Preferences.PrintAnnotation = false;
        earlier.Preferences.DoPrintCropMarks = request["crop_marks"].toBool();
        earlier.Save();
    }

    RegisterShellTypes();
    CScreenInfo screens;
    CGlobalSettings settings;
    PrinterTable printers;
    LayoutStores stores;
    ProgramContext context{.settings = settings, .screens = screens, .layout_stores = &stores};
    Cv10Window window(context, printers, Cv10Window::Options{.splash = false});
    if (!window.StartUp({QStringLiteral("Orvalestra")}))
        return request_of::Fail(QStringLiteral("the window did not start"));
    if (!request_of::WaitFor([&] { return window.Panel().isEnabled(); }, 30000))
        return request_of::Fail(QStringLiteral("the panel did not restore its settings"));
    Cv10RegionsScene& scene = window.Scene();
    for (const QJsonValue value : request["pictures"].toArray()) {
        const QJsonObject picture = value.toObject();
        Cv10Region* region = scene.AddRegion(request_of::Picture(picture));
        if (!region || !request_of::Arrange(*region, picture))
            return request_of::Fail(QStringLiteral("%1 was not laid out").arg(picture["path"].toString()));
    }
    const PrintJobSettings given =
        request_of::JobSettings(request, settings.GetCurrentPrinter(), settings.PrintSetup, *context.printer_state);
    const PagesToPrint pages = PrintPages(given.pageList, scene.PageLayout().PageCount());
    QString stop;
    const std::vector<SSubmitJobRequest> jobs =
        scene.Printing().BuildPrintJobs(given, false, pages.pages, pages.pageSuffix, &stop);
    // The store as the window leaves it, for the layout written without it.
    settings.Save();
    return request_of::WriteJobs(request, jobs, stop);
}

} // namespace
} // namespace ov::app

int main(int argc, char** argv)
{
    return ov::app::RunLayoutApplication(argc, argv, [] { return ov::app::Run(); });
}
