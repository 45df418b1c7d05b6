// A region's context menu: its entries as actions, and what the scene carries out of them.
#include "canvas/ui/regions_scene.h"

#include "canvas/ui/region_commands.h"

#include "layout/model/region/region_actions.h"
#include "layout/model/templates/template_data.h"
#include "layout/ui/region_menu.h"
#include "shell/model/shell_host.h"
#include "shell/records/warning_kinds.h"

#include <QAction>

#include <algorithm>

namespace ov::app {
namespace {

/// A submenu none of whose entries can be carried out shows disabled too.
void DisableEmptySubmenus(QMenu& menu)
{
    for (QAction* entry : menu.actions()) {
        QMenu* submenu = entry->menu();
        if (!submenu)
            continue;
        DisableEmptySubmenus(*submenu);
        const QList<QAction*> inside = submenu->actions();
        entry->setEnabled(std::any_of(inside.begin(), inside.end(),
                                      [](const QAction* a) { return !a->isSeparator() && a->isEnabled(); }));
    }
}

/// These leave the menu's flag for the next press to take.
bool KeepsMenuFlag(RegionAction action)
{
    switch (action) {
    case RegionAction::BringToTop:
    case RegionAction::PushToBottom:
    case RegionAction::BackgroundFrame:
    case RegionAction::BackgroundSolid:
    case RegionAction::BackgroundImage:
    case RegionAction::BackgroundGalleryWrap:
        return true;
    default:
        return false;
    }
}

} // namespace

std::unique_ptr<QMenu> Cv10RegionsScene::BuildRegionMenu(const Cv10Region& region) const
{
    auto menu = std::make_unique<QMenu>();
    QMenu* owner = menu.get();
    const std::vector<RegionMenuEntry> entries = RegionMenu(region);
    constexpr std::int32_t kPdfPageSourceKind = 3;
    const std::vector<RegionAction> own =
        RegionActionsOf(region.State().flags, region.State().source.description.sourceKind == kPdfPageSourceKind);
    FillRegionMenu(*menu, entries, [&](RegionAction what) -> QAction* {
        if (std::find(own.begin(), own.end(), what) == own.end())
            return nullptr;
        auto* action = new QAction(owner);
        action->setData(static_cast<int>(what));
        action->setEnabled(region.ActionEnabled(what));
        return action;
    });
    DisableEmptySubmenus(*menu);
    return menu;
}

void Cv10RegionsScene::RunRegionMenu(Cv10Region& region, const QPoint& screen_pos)
{
    std::unique_ptr<QMenu> menu = BuildRegionMenu(region);
    const QPointer<Cv10Region> target(&region);
    QAction* chosen = menu_runner_ ? menu_runner_(*menu, screen_pos) : menu->exec(screen_pos);
    if (!chosen || !chosen->isEnabled() || !chosen->data().isValid())
        return;
    const auto action = static_cast<RegionAction>(chosen->data().toInt());
    // The menu runs inside the region's own event; an action may take the region out of the layout, so it is carried
    // out once that event has returned.
    QMetaObject::invokeMethod(
        this,
        [this, target, action] {
            if (target && Regions().contains(target.data()))
                CarryOutMenuAction(*target, action);
        },
        Qt::QueuedConnection);
}

void Cv10RegionsScene::CarryOutMenuAction(Cv10Region& region, RegionAction action)
{
    if (!KeepsMenuFlag(action))
        SetRegionMenuShown(false);
    if (!region.ActionEnabled(action))
        return;
    const bool turn = action == RegionAction::RotateClockwise || action == RegionAction::RotateCounterClockwise;
    if (turn && region.State().flags.has(RegionFlag::SeparationPlane) &&
        !shell_.Warn(tr("Rotating of the separation may cause misalignment in dots. Are you sure?"),
                     kWarnRotateSeparations))
        return;
    region.TriggerAction(action);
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
