// The corrections window, opened on a picture from its menu or from Edit's corrections, to correct or to contour, and
// on a PDF page's separations from its menu.
#include "shell/ui/main_window.h"

#include "canvas/ui/canvas_templates.h"
#include "canvas/ui/regions_scene.h"
#include "corrections/model/corrections_modes.h"
#include "corrections/ui/corrections_window.h"
#include "layout/model/region/cv10_region.h"
#include "printing/model/printer_state.h"
#include "printing/records/printer_table.h"

namespace ov::app {

void Cv10Window::OpenCorrections(Cv10Region& region, std::optional<int> tool)
{
    const int mode = !tool                                ? ModeHighResolution
                     : printerState_->IsOSDriverPrinter() ? ModeCorrectionsDriver
                                                          : ModeCorrections;
    OpenCorrectionsWindow(region, mode, tool);
}

void Cv10Window::OpenContouring(Cv10Region& region)
{
    OpenCorrectionsWindow(region, ModeContouring, std::nullopt);
}

void Cv10Window::OpenSeparations(Cv10Region& region)
{
    OpenCorrectionsWindow(region, ModeSeparations, std::nullopt);
}

void Cv10Window::OpenCorrectionsWindow(Cv10Region& region, int mode, std::optional<int> tool)
{
    auto* window = new CCorrectionsHR(mode,
                                      {.context = context_,
                                       .converters = ConverterList{GetFiltersFolder(), printers_.Filters()},
                                       .pdf = PdfSettings(),
                                       .workFolder = data_root() / "Tmp",
                                       .separationSettingsFolder = data_root() / "Separation settings",
                                       .opening = &scene_->Opening()},
                                      this);
    // Modal to this window, and gone once it has closed; the opener returns at once.
    connect(window, &QDialog::finished, window, &QObject::deleteLater);
    connect(window, &CCorrectionsHR::CorrectionsWritten, this, [this](Cv10Region* corrected, bool with_toning) {
        scene_->Templates().SyncGroupMembers(*corrected, with_toning);
    });
    window->SetRegion(&region);
    if (tool)
        window->SelectTool(*tool);
    window->open();
}

void Cv10Window::OnCorrection(int inType)
{
    Cv10Region* region = scene_->ActiveRegion();
    if (region && scene_->OffersAction(*region, RegionAction::Tone))
        OpenCorrections(*region, inType);
}

} // namespace ov::app
