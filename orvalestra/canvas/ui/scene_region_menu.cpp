// What the scene carries out of the actions that a region asks for.
#include "canvas/ui/regions_scene.h"

#include "canvas/ui/canvas_backgrounds.h"
#include "canvas/ui/canvas_clipboard.h"
#include "canvas/ui/canvas_templates.h"
#include "canvas/ui/region_commands.h"
#include "import/core/converter_runs.h"
#include "layout/model/region/region_actions.h"
#include "shell/model/region_tools.h"
#include "shell/model/shell_host.h"

namespace ov::app {

namespace {

/// A picture with pixels of its own; texts and boundaries have none to correct.
bool OpensCorrections(const Cv10Region& region)
{
    const RegionState& state = region.State();
    return !state.flags.has(RegionFlag::Text) && !state.flags.has(RegionFlag::Boundary) &&
           state.source.description.pixelColumns > 0 && state.source.description.pixelRows > 0;
}

} // namespace

// Decides both what is offered and what CarryOutAction will do, as that method asks here first. A
// new action therefore needs a case in both switches: without one here it is refused, and without
// one there it does nothing.
bool Cv10RegionsScene::OffersAction(const Cv10Region& region, RegionAction action) const
{
    // A region that is not in this scene is offered nothing, whatever its state.
    if (!ContainsRegion(region))
        return false;
    switch (action) {
    case RegionAction::Copy:
    case RegionAction::Center:
    case RegionAction::FitProportionally:
    case RegionAction::FillNonProportionally:
    case RegionAction::BringToTop:
    case RegionAction::PushToBottom:
    case RegionAction::UngroupTemplate:
        return true;
    case RegionAction::EditText:
        // Editing depends on the shell's tools as well as on the region: with no tools at hand,
        // even a text does not offer it.
        return region.State().flags.has(RegionFlag::Text) && shell_.OfferedTools() != nullptr;
    case RegionAction::AddBoundary:
    case RegionAction::BackgroundFrame:
    case RegionAction::BackgroundSolid:
    case RegionAction::BackgroundImage:
    case RegionAction::BackgroundGalleryWrap:
        return true;
    // These all work on the picture's pixels, so each needs both the tools and a region with pixel
    // columns and rows above 0.
    case RegionAction::Tone:
    case RegionAction::Cast:
    case RegionAction::Histograms:
    case RegionAction::Gamut:
    case RegionAction::Sharpening:
    case RegionAction::HighRes:
    case RegionAction::Contouring:
        return shell_.OfferedTools() != nullptr && OpensCorrections(region);
    case RegionAction::GenerateSeparations:
        // A plane is separated already.
        return shell_.OfferedTools() != nullptr && OpensCorrections(region) &&
               region.State().source.description.sourceKind == kPdfPageSourceKind &&
               !region.State().flags.has(RegionFlag::SeparationPlane);
    default:
        return false;
    }
}

void Cv10RegionsScene::CarryOutAction(Cv10Region& region, RegionAction action)
{
    // This check is also what allows the cases below to use OfferedTools() without testing it for
    // null: every action that does so is offered only while the tools are there.
    if (!OffersAction(region, action))
        return;
    switch (action) {
    // The frame test comes first, so a framed picture is copied even when a boundary encloses it.
    // Any other enclosed region returns without changing the clipboard.
    case RegionAction::Copy:
        // A framed picture copies its whole template; one that a boundary encloses goes with the boundary's copy.
        if (!region.State().flags.has(RegionFlag::InTemplateFrame) && region.EnclosingBoundary())
            return;
        clipboard_->CopyRegion(&region);
        return;
    case RegionAction::Center:
        commands_->CenterRegion(region);
        return;
    case RegionAction::FitProportionally:
        // The flag chooses between the two fits: false keeps the picture's proportions, true
        // stretches it to fill.
        commands_->FitRegion(region, false);
        return;
    case RegionAction::FillNonProportionally:
        commands_->FitRegion(region, true);
        return;
    case RegionAction::BringToTop:
        BringToFront(&region);
        return;
    case RegionAction::PushToBottom:
        SendToBack(&region);
        return;
    case RegionAction::UngroupTemplate:
        templates_->UngroupTemplate(region);
        return;
    case RegionAction::EditText:
        shell_.OfferedTools()->EditTextRegion(region);
        return;
    case RegionAction::AddBoundary:
        backgrounds_->ShowBoundaryDialog(region);
        return;
    // The four background actions open the same dialog and differ only in the type handed over,
    // which the dialog takes as an int.
    case RegionAction::BackgroundFrame:
        backgrounds_->ShowBackgroundDialog(region, static_cast<int>(BackgroundType::Frame));
        return;
    case RegionAction::BackgroundSolid:
        backgrounds_->ShowBackgroundDialog(region, static_cast<int>(BackgroundType::Solid));
        return;
    case RegionAction::BackgroundImage:
        backgrounds_->ShowBackgroundDialog(region, static_cast<int>(BackgroundType::Image));
        return;
    case RegionAction::BackgroundGalleryWrap:
        backgrounds_->ShowBackgroundDialog(region, static_cast<int>(BackgroundType::GalleryWrap));
        return;
    case RegionAction::HighRes:
        // High resolution names no tab and passes an empty optional, while the tone and colour
        // actions below pass the tab that belongs to them.
        shell_.OfferedTools()->OpenCorrections(region, std::nullopt);
        return;
    case RegionAction::GenerateSeparations:
        shell_.OfferedTools()->OpenSeparations(region);
        return;
    case RegionAction::Contouring:
        shell_.OfferedTools()->OpenContouring(region);
        return;
    case RegionAction::Tone:
    case RegionAction::Cast:
    case RegionAction::Histograms:
    case RegionAction::Gamut:
    case RegionAction::Sharpening:
        // The tool as the window of a colour printer numbers it; the window numbers it for its own mode.
        shell_.OfferedTools()->OpenCorrections(region, CorrectionsTabOf(action, false));
        return;
    // Each action that OffersAction accepts has its own case above, so this is reached only if one
    // is added there and not here.
    default:
        return;
    }
}

} // namespace ov::app
