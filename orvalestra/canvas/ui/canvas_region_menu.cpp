/*
 * Turns a region's state into a context menu, shows it and performs the action chosen. Run builds
 * the menu, waits for the choice and posts the action to the scene's event queue;
 * CarryOutMenuAction then checks it once more before triggering it on the region. An action
 * travels as the integer value of its RegionAction in the QAction's data, so the menu may be gone
 * by the time the work is done.
 */
#include "canvas/ui/canvas_region_menu.h"

#include "canvas/ui/regions_scene.h"
#include "layout/model/region/region_actions.h"
#include "layout/ui/region_menu.h"
#include "printing/model/printer_state.h"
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
        // Inner submenus settle first, because this entry's state depends on what is still enabled
        // inside it. A submenu holding a separator and two disabled actions ends up disabled, and
        // so does an empty one.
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

std::vector<RegionMenuEntry> CanvasRegionMenu::RegionMenu(const Cv10Region& region) const
{
    constexpr std::int32_t kPdfPageSourceKind = 3;
    RegionMenuContext context;
    context.flags = region.State().flags;
    context.enclosed = region.EnclosingBoundary() != nullptr;
    context.osDriverPrinter = scene_.Printer() && scene_.Printer()->IsOSDriverPrinter();
    context.pdfPage = region.State().source.description.sourceKind == kPdfPageSourceKind;
    return RegionMenuEntries(context);
}

std::unique_ptr<QMenu> CanvasRegionMenu::BuildRegionMenu(const Cv10Region& region) const
{
    auto menu = std::make_unique<QMenu>();
    QMenu* owner = menu.get();
    const std::vector<RegionMenuEntry> entries = RegionMenu(region);
    constexpr std::int32_t kPdfPageSourceKind = 3;
    const std::vector<RegionAction> own =
        RegionActionsOf(region.State().flags, region.State().source.description.sourceKind == kPdfPageSourceKind);
    FillRegionMenu(*menu, entries, [&](RegionAction what) -> QAction* {
        // Null is the answer for an action that is not among the region's own.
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

void CanvasRegionMenu::Run(Cv10Region& region, const QPoint& screen_pos)
{
    std::unique_ptr<QMenu> menu = BuildRegionMenu(region);
    // The region can be deleted while the menu is open or before the queued call runs; this
    // pointer then reads null instead of dangling.
    const QPointer<Cv10Region> target(&region);
    QAction* chosen = runner_ ? runner_(*menu, screen_pos) : menu->exec(screen_pos);
    // A closed menu, a disabled entry or one without data stops here, before the integer is cast
    // to an action.
    if (!chosen || !chosen->isEnabled() || !chosen->data().isValid())
        return;
    const auto action = static_cast<RegionAction>(chosen->data().toInt());
    // The menu runs inside the region's own event; an action may take the region out of the layout, so it is carried
    // out once that event has returned.
    QMetaObject::invokeMethod(
        &scene_,
        [this, target, action] {
            if (target && scene_.Regions().contains(target.data()))
                CarryOutMenuAction(*target, action);
        },
        Qt::QueuedConnection);
}

void CanvasRegionMenu::CarryOutMenuAction(Cv10Region& region, RegionAction action)
{
    // The flag is cleared ahead of the enabled test, so an action that turns out to be disabled
    // clears it as well.
    if (!KeepsMenuFlag(action))
        scene_.RegionPointer().SetRegionMenuShown(false);
    // The region's state may have changed since the menu was built.
    if (!region.ActionEnabled(action))
        return;
    const bool turn = action == RegionAction::RotateClockwise || action == RegionAction::RotateCounterClockwise;
    // The conditions run left to right, so the question appears only for a turn of a separation
    // plane; a refusal skips the trigger.
    if (turn && region.State().flags.has(RegionFlag::SeparationPlane) &&
        !scene_.Shell().Warn(
            Cv10RegionsScene::tr("Rotating of the separation may cause misalignment in dots. Are you sure?"),
            kWarnRotateSeparations))
        return;
    region.TriggerAction(action);
}

} // namespace ov::app
