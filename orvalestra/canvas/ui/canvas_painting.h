// How the canvas paints its regions: the painter in use (the canvas's own, unless a test installs another), the
// frame that a view paints, and what painting asks of the layout: the last pressed region, the selection's size,
// the crop marks and the border thumbnails.
#pragma once

#include "layout/ui/region_painting.h"

#include <QImage>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QRectF;
class QRegion;

namespace ov::app {

class CThumbnailsCache;
class Cv10RegionsScene;

class CanvasPainting : public RegionPaintScene {
public:
    explicit CanvasPainting(Cv10RegionsScene& scene) : scene_(scene) {}

    /// The canvas's painter draws regions unless another is installed; none draws nothing.
    void SetRegionPainter(RegionPainter* painter) { painter_ = painter; }
    RegionPainter* Painter() const { return painter_; }
    CanvasRegionPainter& CanvasPainter() { return canvas_painter_; }
    /// A view's frame over `exposed` (scene units) begins on `painter`, which maps the scene to its device, and ends.
    void BeginFrame(const QPainter& painter, const QRectF& exposed);
    void EndFrame() { canvas_painter_.EndFrame(); }
    const QRegion* HiddenBelowPictures(const QPainter& painter, double z) const;
    /// Crop marks and labels are drawn at a new scale by the threads that make the pictures' copies, which leave a
    /// core to the user-interface thread.
    app::PictureWorkers* PictureWorkers() const;
    std::shared_ptr<KeptPictures> Kept() const { return canvas_painter_.Kept(); }
    /// Drops what was drawn for a region that goes.
    void Forget(const Cv10Region& region) { canvas_painter_.Forget(region); }

    // RegionPaintScene
    /// The region that last took a plain press.
    const Cv10Region* LastPressedRegion() const override;
    int SelectedRegionCount() const override;
    std::vector<const CCropMark*> CropMarksOf(const Cv10Region& region) const override;
    /// From the border thumbnails, once the main window has them.
    QImage BorderThumbnail(const QString& key) const override;
    void SetBorderThumbnails(CThumbnailsCache* borders) { border_thumbnails_ = borders; }

private:
    Cv10RegionsScene& scene_;
    CanvasRegionPainter canvas_painter_{*this};
    RegionPainter* painter_ = &canvas_painter_;
    CThumbnailsCache* border_thumbnails_ = nullptr;
};

} // namespace ov::app
