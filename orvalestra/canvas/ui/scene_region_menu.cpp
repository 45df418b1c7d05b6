// What the scene carries out of the actions that a region asks for.
#include "canvas/ui/regions_scene.h"

#include "canvas/ui/canvas_region_menu.h"
#include "canvas/ui/region_commands.h"

#include "layout/model/region/region_actions.h"
#include "layout/model/templates/template_data.h"
#include "layout/ui/region_menu.h"
#include "shell/model/shell_host.h"
#include "shell/records/warning_kinds.h"

#include <QAction>

#include <algorithm>

namespace ov::app {

void Cv10RegionsScene::RunRegionMenu(Cv10Region& region, const QPoint& screen_pos)
{
    region_menu_->Run(region, screen_pos);
}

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
    default:
        // The background and boundary dialogs, the text editor and the corrections window are not part of the
        // program yet.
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
        CopyRegion(&region);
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
        UngroupTemplate(region);
        return;
    default:
        return;
    }
}

void Cv10RegionsScene::UngroupTemplate(Cv10Region& region)
{
    Cv10Region* background = nullptr;
    if (region.State().flags.has(RegionFlag::TemplateBackground))
        background = &region;
    else if (region.State().flags.has(RegionFlag::InTemplateFrame))
        background = region.OwnerTemplateBackground();
    if (!background || !Regions().contains(background))
        return;
    // The pictures leave their frames as regions of their own, each with its frame's background.
    if (CTemplateData* frames = background->TemplateFrames())
        frames->ReleaseFrameRegions(true);
    SetActiveRegion(background);
    background->update();
    shell_.DoUpdateActions();
    Cv10Region* removed = DeleteCurrentRegion(false);
    if (!removed)
        return;
    // The region may be the one whose action runs now: it goes once that call has returned.
    leaving_.emplace_back(removed);
    QMetaObject::invokeMethod(
        this, [this] { leaving_.clear(); }, Qt::QueuedConnection);
}

} // namespace ov::app
