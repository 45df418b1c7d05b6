/*
 * Connects the painting of regions with the scene that holds them. Frames and the areas hidden
 * below pictures belong to the canvas's own painter, so both are passed over while another
 * painter, or none, is installed. The remaining methods fetch what painting needs from the scene
 * or the border thumbnails.
 */
#include "canvas/ui/canvas_painting.h"

#include "canvas/ui/regions_scene.h"
#include "import/model/browser/thumbnails_cache.h"

#include <QPainter>

namespace ov::app {

void CanvasPainting::BeginFrame(const QPainter& painter, const QRectF& exposed)
{
    if (painter_ == &canvas_painter_)
        canvas_painter_.BeginFrame(scene_, painter.device(), painter.worldTransform(), exposed);
}

const QRegion* CanvasPainting::HiddenBelowPictures(const QPainter& painter, double z) const
{
    return painter_ == &canvas_painter_ ? canvas_painter_.HiddenBelowPictures(painter, z) : nullptr;
}

PictureWorkers* CanvasPainting::PictureWorkers() const
{
    return &canvas_painter_.Levels().Workers();
}

const Cv10Region* CanvasPainting::LastPressedRegion() const
{
    return scene_.RegionPointer().LastPressedRegion();
}

int CanvasPainting::SelectedRegionCount() const
{
    return scene_.SelectedRegionCount();
}

std::vector<const CCropMark*> CanvasPainting::CropMarksOf(const Cv10Region& region) const
{
    return scene_.CropMarksOf(region);
}

QImage CanvasPainting::BorderThumbnail(const QString& key) const
{
    // Gives a null image while no cache is set or the key is not in it.
    if (!border_thumbnails_ || !border_thumbnails_->Contains(key))
        return {};
    return border_thumbnails_->Value(key).image;
}

} // namespace ov::app
