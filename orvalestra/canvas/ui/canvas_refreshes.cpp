/*
 * Walks the scene's regions and passes one layout-wide change on to each of them. Where
 * decorations are involved, the decorator first renews the marks or the label and then places
 * them, region by region, so placement works from the new content. No state is kept between calls,
 * and with no regions a call changes nothing.
 */
#include "canvas/ui/canvas_refreshes.h"

#include "canvas/ui/regions_scene.h"

namespace ov::app {

void CanvasRefreshes::RespondToCropMarks()
{
    RegionDecorator& decorator = scene_.Decorator();
    for (Cv10Region* region : scene_.Regions()) {
        decorator.UpdateCropMarks(*region);
        decorator.PlaceDecorations(*region);
    }
}

void CanvasRefreshes::RespondToAnnotations()
{
    RegionDecorator& decorator = scene_.Decorator();
    for (Cv10Region* region : scene_.Regions()) {
        decorator.UpdateAnnotation(*region);
        decorator.PlaceDecorations(*region);
    }
}

void CanvasRefreshes::RespondToPrinterProfileChange(const Cv10Region::PrinterColour& colour)
{
    for (Cv10Region* region : scene_.Regions())
        region->RefreshProfilesAndPrepare(colour);
}

void CanvasRefreshes::RespondToKerfane()
{
    RegionDecorator& decorator = scene_.Decorator();
    for (Cv10Region* region : scene_.Regions()) {
        decorator.UpdateCropMarks(*region);
        decorator.PlaceDecorations(*region);
        // Unlike the plain crop mark refresh, this one also schedules a repaint of the region
        // itself.
        region->update();
    }
}

void CanvasRefreshes::NotifyRegionsOfUnits()
{
    for (Cv10Region* region : scene_.Regions())
        region->UpdateStatusText();
}

} // namespace ov::app
