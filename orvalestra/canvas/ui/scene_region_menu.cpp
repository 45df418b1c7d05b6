// What the scene carries out of the actions that a region asks for.
#include "canvas/ui/regions_scene.h"

#include "canvas/ui/canvas_clipboard.h"
#include "canvas/ui/canvas_templates.h"
#include "canvas/ui/region_commands.h"
#include "shell/model/shell_host.h"

namespace ov::app {

bool Cv10RegionsScene::OffersAction(const Cv10Region& region, RegionAction action) const
{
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
        return region.State().flags.has(RegionFlag::Text) && shell_.OffersTextEditing();
    default:
        // The background and boundary dialogs and the corrections window are not part of the program yet.
        return false;
    }
}

void Cv10RegionsScene::CarryOutAction(Cv10Region& region, RegionAction action)
{
    if (!OffersAction(region, action))
        return;
    switch (action) {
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
        shell_.EditTextRegion(region);
        return;
    default:
        return;
    }
}

} // namespace ov::app
