/*
 * Collects each region that stands in no template frame and no boundary, lets RelayOutOntoPages
 * choose places from item rectangles and footprints, and moves what changes place. The lists
 * regions, pictures and places run in step, so one index means the same picture in all three.
 * After a move the page membership is renewed, then the decorations.
 */
#include "canvas/ui/relayout_pictures.h"

#include "canvas/model/page_relayout.h"
#include "canvas/model/placement_snapshot.h"
#include "canvas/ui/canvas_placement.h"
#include "canvas/ui/regions_scene.h"

#include <vector>

namespace ov::app {

QStringList RelayOutPictures(Cv10RegionsScene& scene)
{
    std::vector<Cv10Region*> regions;
    std::vector<LaidPicture> pictures;
    for (Cv10Region* region : scene.Regions()) {
        if (region->State().flags.has(RegionFlag::InTemplateFrame) || region->EnclosingBoundary())
            continue;
        const RegionPlacement& placement = region->State().placement;
        regions.push_back(region);
        pictures.push_back(
            {QRectF(region->pos(), QSizeF(placement.itemWidth, placement.itemHeight)), scene.FootprintOf(*region)});
    }
    if (regions.empty())
        return {};
    const std::vector<std::optional<QPointF>> places =
        RelayOutOntoPages(pictures, scene.PageLayout(), PackingSettingsOf(scene.Placement().Snapshot()));
    QStringList too_large;
    const PageFrame* first = scene.PageLayout().PageFrameAt(0);
    for (std::size_t i = 0; i < regions.size(); ++i) {
        Cv10Region& region = *regions[i];
        const LaidPicture& picture = pictures[i];
        QPointF at = picture.item.topLeft();
        if (places[i]) {
            at = *places[i];
        } else {
            too_large << region.State().source.displayName;
            // The footprint's corner lands on the printable corner, not the item's: an item at
            // (10, 10) with its footprint from (7, 8) ends 3 right of and 2 below it.
            if (first)
                at = first->printable.topLeft() + (picture.item.topLeft() - picture.footprint.topLeft());
        }
        const QPointF moved = at - picture.item.topLeft();
        if (moved.isNull())
            continue;
        region.MoveBy(moved.x(), moved.y());
        scene.PageLayout().UpdateRegionPages(region);
        scene.Decorator().PlaceDecorations(region);
    }
    scene.update();
    return too_large;
}

} // namespace ov::app
