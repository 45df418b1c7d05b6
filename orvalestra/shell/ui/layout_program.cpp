#include "shell/ui/layout_program.h"
#include "layout/model/clipboard/layout_clipboard.h"
#include "layout/model/templates/layout_templates.h"
#include "shell/model/layout_stores.h"

#include "corrections/core/hires_data_record.h"
#include "corrections/separations/records/separation_params.h"
#include "import/model/opening_operations.h"
#include "import/records/image_description.h"
#include "printing/records/printer_table.h"
#include "qt/application.h"
#include "shell/records/global_settings.h"
#include "shell/records/program_context.h"
#include "shell/records/screen_info.h"
#include "shell/ui/main_window.h"
#include "shell/ui/ov_application.h"

#include <QApplication>
#include <QThreadPool>

namespace ov::app {

void RegisterShellTypes()
{
    qRegisterMetaType<CImageDescription>("CImageDescription");
    qRegisterMetaType<SSeparationParams>("SSeparationParams");
    qRegisterMetaType<SWhiteUCParams>("SWhiteUCParams");
    qRegisterMetaType<Cv10Region*>("Cv10Region*");
    qRegisterMetaType<ThreadData_AddBackground*>("ThreadData_AddBackground*");
}

int RunLayoutProgram(const QStringList& arguments)
{
    RegisterShellTypes();
    CScreenInfo screens;
    CGlobalSettings settings;
    PrinterTable printers;
    LayoutStores stores;
    // The program's background work shares the application's pool with the work that the toolkit starts itself.
    ProgramContext context{.settings = settings,
                           .screens = screens,
                           .layout_stores = &stores,
                           .workers = std::shared_ptr<QThreadPool>(QThreadPool::globalInstance(), [](QThreadPool*) {})};
    context.hires_memory_limit = HiResMemoryLimit();
    Cv10Window window(context, printers);
    auto* application = qobject_cast<C_OV_Application*>(QCoreApplication::instance());
    if (application)
        application->SetMainWindow(&window);
    // A window closed while it was still starting, before the main loop ran, had no loop to end: the program ends
    // here then, as it does when the window is closed later.
    const int code = !window.StartUp(arguments) ? 1 : window.isVisible() ? QApplication::exec() : 0;
    if (application)
        application->SetMainWindow(nullptr);
    return code;
}

int RunLayoutApplication(int argc, char** argv, const std::function<int()>& body)
{
    constexpr qt::ProgramIdentity kIdentity{.program = "Orvalestra",
                                            .settings_name = "Orvalestra 12.0",
                                            .version = "12.0.22",
                                            .icon = ":/shell/orvalestra.svg"};
    return qt::run_application(
        argc, argv, kIdentity,
        [](int& count, char** vector) { return std::make_unique<C_OV_Application>(count, vector); }, body);
}

} // namespace ov::app
