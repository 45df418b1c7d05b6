#include "canvas/ui/canvas_undo_layout.h"

#include "canvas/ui/canvas_held_refreshes.h"
#include "canvas/ui/regions_scene.h"
#include "shell/model/shell_host.h"

#include <algorithm>

namespace ov::app {

QPointF CanvasUndoLayout::PageOrigin(int page_index) const
{
    return scene_.PageLayout().PageOrigin(page_index);
}

int CanvasUndoLayout::PageAt(QPointF point_in) const
{
    return scene_.PageLayout().MapToPage(point_in);
}

bool CanvasUndoLayout::ContainsRegion(const Cv10Region& region) const
{
    return scene_.ContainsRegion(region);
}

int CanvasUndoLayout::IndexOf(const Cv10Region& region) const
{
    return scene_.Regions().indexOf(const_cast<Cv10Region*>(&region));
}

void CanvasUndoLayout::RefreshRegion(Cv10Region& region)
{
    if (&region == scene_.PageLayout().FirstRegion())
        scene_.Shell().SetJobName(region.State().source.displayName);
    // One step may carry every region of a shuffle: the current one is shown again, the palette follows the others,
    // and what the user picked stays picked. The pages merge with the region's other refreshes of the step.
    scene_.Refresh(region, &region == scene_.ActiveRegion() ? RegionChange::Pages | RegionChange::PropertiesPalette
                                                            : RegionChanges(RegionChange::Pages));
}

void CanvasUndoLayout::HoldRefreshes()
{
    refreshes_.Hold();
}

void CanvasUndoLayout::ReleaseRefreshes()
{
    refreshes_.Release();
}

void CanvasUndoLayout::RemoveRegion(Cv10Region& region)
{
    scene_.PageLayout().Order().removeAll(&region);
    RegionDecorator& decorator = scene_.Decorator();
    decorator.RemoveCropMarks(region);
    decorator.RemoveAnnotation(region);
    decorator.RemoveContourCanvas(region);
    scene_.TakeOut(region);
    if (scene_.ActiveRegion() == &region)
        scene_.SetActiveRegion(nullptr);
}

void CanvasUndoLayout::InsertRegion(Cv10Region& region, int index)
{
    const QList<Cv10Region*>& regions = scene_.Regions();
    if (regions.contains(&region))
        return;
    const int at = std::clamp(index, 0, static_cast<int>(regions.size()));
    scene_.Adopt(region);
    region.show();
    scene_.PageLayout().Order().insert(at, &region);
    // The item is painted where it stands in the list: above the one below it, below the one above it.
    if (at + 1 < regions.size())
        region.stackBefore(regions[at + 1]);
    else if (at > 0)
        regions[at - 1]->stackBefore(&region);
    // Pages may have changed while the region was out of the layout.
    scene_.PageLayout().UpdateRegionPages(region);
    RegionDecorator& decorator = scene_.Decorator();
    decorator.UpdateCropMarks(region);
    decorator.UpdateAnnotation(region);
    decorator.PlaceDecorations(region);
    scene_.SetActiveRegion(&region);
    region.update();
    scene_.invalidate();
    if (Cv10Region* bottom = scene_.PageLayout().FirstRegion())
        scene_.Shell().SetJobName(bottom->State().source.displayName);
}

} // namespace ov::app
