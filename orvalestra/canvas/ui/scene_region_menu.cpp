// What the scene carries out of the actions that a region asks for.
#include "canvas/ui/regions_scene.h"

#include "canvas/ui/canvas_backgrounds.h"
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
    case RegionAction::AddBoundary:
    case RegionAction::BackgroundFrame:
    case RegionAction::BackgroundSolid:
    case RegionAction::BackgroundImage:
    case RegionAction::BackgroundGalleryWrap:
        return true;
    default:
        // The corrections window is not part of the program yet.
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
    case RegionAction::AddBoundary:
        backgrounds_->ShowBoundaryDialog(region);
        return;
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
    default:
        return;
    }
}

} // namespace ov::app
