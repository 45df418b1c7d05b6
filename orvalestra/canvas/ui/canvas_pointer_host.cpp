/*
 * Passes what the regions' mouse and key handling asks for to the part of the scene that does it:
 * selection, guides, decorations, tools, menus or the shell. Most methods forward a single call
 * and keep no state here. Refreshing boundaries, showing a region and taking a dropped border add
 * steps of their own, whose order counts.
 */
#include "canvas/ui/canvas_pointer_host.h"

#include "canvas/ui/canvas_guides.h"
#include "canvas/ui/canvas_region_menu.h"
#include "canvas/ui/canvas_selection.h"
#include "canvas/ui/canvas_tools.h"
#include "canvas/ui/canvas_undo_layout.h"
#include "canvas/ui/regions_scene.h"
#include "layout/model/undo/undo_commands.h"
#include "shell/model/region_tools.h"
#include "shell/model/shell_host.h"

#include <QMetaMethod>

namespace ov::app {

UndoLayout& CanvasPointerHost::Layout()
{
    return scene_.UndoTarget();
}

void CanvasPointerHost::PushUndoCommand(std::unique_ptr<CUndoCommand> command)
{
    // Ownership of the command moves on to the shell; the caller must not use it afterwards.
    scene_.Shell().PushUndoCommand(std::move(command));
}

int CanvasPointerHost::SelectedRegionCount() const
{
    return scene_.SelectedRegionCount();
}

void CanvasPointerHost::DeselectAllExcept(Cv10Region& region)
{
    scene_.Selection().DeselectAllExcept(&region);
}

void CanvasPointerHost::MakeAnotherSelectedCurrent(Cv10Region& region)
{
    scene_.Selection().MakeAnotherSelectedCurrent(&region);
}

Cv10Region* CanvasPointerHost::EnclosingBoundary(const Cv10Region& region) const
{
    return region.EnclosingBoundary();
}

void CanvasPointerHost::RepaintScene()
{
    scene_.update();
}

void CanvasPointerHost::ShowSmartGuides(Cv10Region& region)
{
    scene_.Guides().ShowSmartGuides(region);
}

void CanvasPointerHost::RemoveSmartGuides()
{
    scene_.Guides().RemoveSmartGuides();
}

void CanvasPointerHost::UpdateRegionPages(Cv10Region& region)
{
    scene_.PageLayout().UpdateRegionPages(region);
}

void CanvasPointerHost::RefreshBoundaries()
{
    // The loops run over a copy of the list, so a change to the scene's own list does not disturb
    // them.
    const QList<Cv10Region*> regions = scene_.Regions();
    // All links are cleared before any boundary looks for its regions. In a single loop, clearing
    // a later region would wipe the link that an earlier boundary had just given it, and without
    // the clearing a region moved out of its boundary would keep the old one.
    for (Cv10Region* region : regions)
        region->SetEnclosingBoundary(nullptr);
    for (Cv10Region* region : regions)
        if (region->State().flags.has(RegionFlag::Boundary) && scene_.Regions().contains(region))
            region->RefreshEnclosedRegions();
}

void CanvasPointerHost::ShowRegion(Cv10Region& region)
{
    scene_.Shell().ShowRegion(&region);
    // The job takes its name from the layout's first region, so showing any other leaves the name
    // as it is.
    if (&region == scene_.PageLayout().FirstRegion())
        scene_.Shell().SetJobName(region.State().source.displayName);
}

void CanvasPointerHost::UpdateActions()
{
    scene_.Shell().DoUpdateActions();
}

void CanvasPointerHost::PlaceDecorations(Cv10Region& region)
{
    scene_.Decorator().PlaceDecorations(region);
}

void CanvasPointerHost::UpdateCropMarks(Cv10Region& region)
{
    scene_.Decorator().UpdateCropMarks(region);
}

void CanvasPointerHost::EndColourPick()
{
    scene_.Tools().LeaveColorSamplerMode();
}

bool CanvasPointerHost::EditTextInOpenEditor(Cv10Region& region)
{
    RegionTools* tools = scene_.Shell().OfferedTools();
    // False means either that no tools are offered or that they did not take the region; the
    // caller cannot tell which.
    return tools && tools->EditTextInOpenEditor(region);
}

bool CanvasPointerHost::OffersSmartCrop() const
{
    // The connection is checked at each call, so the answer changes as soon as a receiver connects
    // or disconnects.
    return isSignalConnected(QMetaMethod::fromSignal(&CanvasPointerHost::SmartCropRequested));
}

void CanvasPointerHost::RunRegionMenu(Cv10Region& region, const QPoint& screen_pos)
{
    scene_.RegionMenus().Run(region, screen_pos);
}

void CanvasPointerHost::QueueBorder(Cv10Region& region, const QString& path)
{
    // Directly connected receivers hear of the drop before the reading is asked for.
    emit BorderDropped(&region, path);
    scene_.ReadBorder(region, path);
}

} // namespace ov::app
