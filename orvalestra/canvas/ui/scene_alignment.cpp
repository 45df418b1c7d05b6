// The alignment of the selected regions with the current one.
#include "canvas/ui/regions_scene.h"

#include "canvas/model/guide_rules.h"

namespace ov::app {

void Cv10RegionsScene::SlotAlignmentSelected(uint alignment)
{
    Cv10Region* current = current_;
    // The current region is the reference and has to be selected itself.
    if (!current || !IsSelected(*current))
        return;
    QList<Cv10Region*> selected;
    for (Cv10Region* region : Regions())
        if (IsSelected(*region))
            selected << region;
    if (selected.size() < 2)
        return;
    double x, y, w, h;
    current->GetExtent(x, y, w, h);
    // The target is copied out before the loop, which reuses x, y, w and h for each region.
    const QRectF target(x, y, w, h);
    for (Cv10Region* region : selected) {
        if (region == current)
            continue;
        region->GetExtent(x, y, w, h);
        // A region for which no position comes back stays where it is.
        if (const std::optional<QPointF> at = AlignedPosition(alignment, target, QRectF(x, y, w, h)))
            region->SetPosition(at->x(), at->y());
    }
}

} // namespace ov::app
