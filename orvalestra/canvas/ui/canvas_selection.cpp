/*
 * Keeps a region's two selection marks in step and answers questions about the selected set by
 * walking the scene's regions on each call. No list of selected regions is stored, so results
 * follow the scene's current state and order. Alignment moves the other selected regions to fit
 * the active one, which itself stays put.
 */
#include "canvas/ui/canvas_selection.h"

#include "canvas/model/guide_rules.h"
#include "canvas/ui/regions_scene.h"

#include <algorithm>

namespace ov::app {
namespace {

/// Each region's extent in inches, widened by its background.
QRectF extent_with_background(const Cv10Region& region)
{
    double x, y, w, h;
    region.GetExtent(x, y, w, h);
    region.AddBackgroundExtents(x, y, w, h);
    return {x, y, w, h};
}

} // namespace

bool CanvasSelection::IsSelected(const Cv10Region& region)
{
    return region.isSelected() || region.Pointer().selected;
}

// Both marks are written because IsSelected accepts either: clearing just one would leave the
// region selected.
void CanvasSelection::SetSelected(Cv10Region& region, bool selected)
{
    region.setSelected(selected);
    region.MutablePointer().selected = selected;
    region.update();
}

int CanvasSelection::Count() const
{
    const QList<Cv10Region*>& regions = scene_.Regions();
    return static_cast<int>(
        std::count_if(regions.begin(), regions.end(), [](const Cv10Region* region) { return IsSelected(*region); }));
}

// A null argument deselects the whole layout.
void CanvasSelection::DeselectAllExcept(Cv10Region* region)
{
    // Only the selected ones change: marking every region for a repaint did so for all of them at each key typed.
    for (Cv10Region* other : scene_.Regions())
        if (other != region && IsSelected(*other))
            SetSelected(*other, false);
}

void CanvasSelection::MakeAnotherSelectedCurrent(Cv10Region* leaving)
{
    for (Cv10Region* other : scene_.Regions()) {
        if (other == leaving || !IsSelected(*other))
            continue;
        // The first other selected region in scene order takes over, and only if the leaving one
        // was current.
        if (leaving == scene_.ActiveRegion())
            scene_.SetActiveRegion(other);
        return;
    }
}

void CanvasSelection::Extent(QSizeF& size, QPointF& origin) const
{
    QRectF united;
    bool any = false;
    for (const Cv10Region* region : scene_.Regions()) {
        if (!IsSelected(*region))
            continue;
        const QRectF extent = extent_with_background(*region);
        united = any ? united.united(extent) : extent;
        any = true;
    }
    // With nothing selected the origin keeps the caller's value, so the size has to be tested
    // first. Otherwise extents of 4 by 5 at (0, 0) and at (6, 0) give the origin (0, 0) and a size
    // of 10 by 5.
    if (!any) {
        size = QSizeF(-1, -1);
        return;
    }
    origin = united.topLeft();
    size = united.size();
}

void CanvasSelection::SlotAlignmentSelected(unsigned alignment)
{
    Cv10Region* current = scene_.ActiveRegion();
    if (!current || !IsSelected(*current))
        return;
    QList<Cv10Region*> selected;
    for (Cv10Region* region : scene_.Regions())
        if (IsSelected(*region))
            selected << region;
    if (selected.size() < 2)
        return;
    double x, y, w, h;
    current->GetExtent(x, y, w, h);
    const QRectF target(x, y, w, h);
    for (Cv10Region* region : selected) {
        if (region == current)
            continue;
        region->GetExtent(x, y, w, h);
        // Extents are taken without backgrounds here, unlike in Extent. A region for which no
        // position comes back stays where it is.
        if (const std::optional<QPointF> at = AlignedPosition(alignment, target, QRectF(x, y, w, h)))
            region->SetPosition(at->x(), at->y());
    }
}

} // namespace ov::app
