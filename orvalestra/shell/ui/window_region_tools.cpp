// The main window's tools on a region: the text editor, and the corrections window, opened on a picture from its menu
// or from Edit's corrections, to correct or to contour, and on a PDF page's separations from its menu.
#include "shell/ui/window_region_tools.h"

#include "canvas/ui/canvas_templates.h"
#include "canvas/ui/canvas_text_editing.h"
#include "canvas/ui/regions_scene.h"
#include "corrections/model/corrections_modes.h"
#include "corrections/ui/corrections_window.h"
#include "import/model/import_host.h"
#include "layout/model/region/cv10_region.h"
#include "platform/paths.h"
#include "printing/model/printer_state.h"
#include "printing/records/printer_table.h"
#include "shell/records/program_context.h"

namespace ov::app {

WindowRegionTools::WindowRegionTools(QWidget& window, ProgramContext& context, PrinterTable& printers,
                                     Cv10RegionsScene& scene, CanvasTextEditing& text, const ImportHost& import)
    : window_(window), context_(context), printers_(printers), scene_(scene), text_(text), import_(import)
{
}

bool WindowRegionTools::EditTextInOpenEditor(Cv10Region& region)
{
    return text_.EditInOpenEditor(region);
}

void WindowRegionTools::EditTextRegion(Cv10Region& region)
{
    text_.Edit(region);
}

void WindowRegionTools::OpenCorrections(Cv10Region& region, std::optional<int> tool)
{
    const int mode = !tool                                         ? ModeHighResolution
                     : context_.printer_state->IsOSDriverPrinter() ? ModeCorrectionsDriver
                                                                   : ModeCorrections;
    OpenCorrectionsWindow(region, mode, tool);
}

void WindowRegionTools::OpenContouring(Cv10Region& region)
{
    OpenCorrectionsWindow(region, ModeContouring, std::nullopt);
}

void WindowRegionTools::OpenSeparations(Cv10Region& region)
{
    OpenCorrectionsWindow(region, ModeSeparations, std::nullopt);
}

void WindowRegionTools::OpenCorrectionsWindow(Cv10Region& region, int mode, std::optional<int> tool)
{
    auto* window = new CCorrectionsHR(mode,
                                      {.context = context_,
                                       .converters = ConverterList{GetFiltersFolder(), printers_.Filters()},
                                       .pdf = import_.PdfSettings(),
                                       .workFolder = data_root() / "Tmp",
                                       .separationSettingsFolder = data_root() / "Separation settings",
                                       .opening = &scene_.Opening()},
                                      &window_);
    // Modal to the main window, and gone once it has closed; the opener returns at once.
    QObject::connect(window, &QDialog::finished, window, &QObject::deleteLater);
    QObject::connect(window, &CCorrectionsHR::CorrectionsWritten, &window_,
                     [&scene = scene_](Cv10Region* corrected, bool with_toning) {
                         scene.Templates().SyncGroupMembers(*corrected, with_toning);
                     });
    window->SetRegion(&region);
    if (tool)
        window->SelectTool(*tool);
    window->open();
}

} // namespace ov::app
