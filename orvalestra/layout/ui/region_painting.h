// The canvas's painting of a region: its background, one picture (or text, shape or stand-in colour) per copy, the
// border over it, the cut lines when a cutter is engaged, the selection frames, a template's frames and crop marks
// that reach into the picture. Where the region crosses page edges, each page's part is drawn where that page
// prints it, skipping the bands that do not print.
#pragma once

#include "layout/model/drawing/svg_drawing.h"
#include "layout/model/region/cv10_region.h"
#include "layout/ui/device_picture.h"
#include "layout/ui/picture_levels.h"
#include "layout/ui/text_pictures.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QGraphicsScene;
class QPaintDevice;

namespace ov::app {

class CCropMark;

/// What painting asks of the scene.
class RegionPaintScene {
public:
    virtual ~RegionPaintScene() = default;
    /// The region that last took a plain press.
    virtual const Cv10Region* LastPressedRegion() const = 0;
    virtual int SelectedRegionCount() const = 0;
    /// The region's four crop marks, or none.
    virtual std::vector<const CCropMark*> CropMarksOf(const Cv10Region& region) const = 0;
    /// The picture that the border thumbnails hold under `key`; none when they hold nothing there.
    virtual QImage BorderThumbnail(const QString& key) const = 0;
};

/// The cut contours that a region draws itself (its border's, and a vector contour region's own, which no cut line
/// item draws) as the canvas keeps them drawn: a picture at the view's scale for each place a paint draws them, and a
/// copy of the contours for the worker threads that draw them anew after a zoom step.
struct RegionContourPictures {
    struct Contours {
        CContourSet image;
        /// Where the contours reach, in their raster's pixels.
        QRectF imageExtent;
        CContourSet border;
        QRectF borderExtent;
    };
    /// Made again, and the pictures dropped, when the region's contours change.
    std::shared_ptr<const Contours> contours;
    std::vector<std::unique_ptr<DevicePicture>> pictures;
    /// The pictures that the paint under way has used, in the order it draws them.
    std::size_t used = 0;

    /// Follows the region's contours, its picture's only while `image` (the region draws them); then the next paint
    /// starts with the first picture.
    void BeginPaint(const RegionCutData& cut, bool image);
};

class CanvasRegionPainter : public RegionPainter {
public:
    explicit CanvasRegionPainter(RegionPaintScene& scene) : scene_(scene) {}

    void Paint(const Cv10Region& region, QPainter& painter, const QStyleOptionGraphicsItem& option) override;
    /// In the pages of a work file (`PicturePages`), whose budget the regions' preferences set.
    QImage Hold(const QImage& preview) override { return levels_.Pages().Hold(preview); }
    std::optional<QTransform> ShownScale() const override { return texts_.ShownScale(); }
    /// Drops what was parsed for a region that goes.
    void Forget(const Cv10Region& region)
    {
        drawings_.erase(&region);
        levels_.Forget(region);
        texts_.Forget(region);
        frame_.regions.erase(&region);
    }
    /// The copies of pictures made at the size they show.
    PictureLevels& Levels() { return levels_; }
    const PictureLevels& Levels() const { return levels_; }
    /// The texts' pictures made ahead of the paint.
    const TextPictures& Texts() const { return texts_; }
    /// The pictures that marks and labels keep, swept with the copies.
    const std::shared_ptr<KeptPictures>& Kept() const { return kept_; }

    /// Before the items of a frame paint onto `device`, through `view` (scene to device), over `exposed` (scene
    /// units): finds for each region there the device pixels that the opaque pictures of regions above it will paint,
    /// which its own pictures then leave out. At roll width about seven pictures lie under each pixel.
    void BeginFrame(const QGraphicsScene& scene, const QPaintDevice* device, const QTransform& view,
                    const QRectF& exposed);
    /// After the frame's items painted.
    void EndFrame()
    {
        levels_.Workers().FrameEnds();
        if (frame_.whole)
            levels_.ViewPainted();
        frame_ = {};
        kept_->BeginFrame(nullptr, false);
    }
    /// What the frame's opaque pictures paint over an item at stacking value `z` below all of them, painted by
    /// `painter`.
    const QRegion* HiddenBelowPictures(const QPainter& painter, double z) const;

private:
    struct Drawings {
        std::uint64_t generation = 0;
        SvgDrawing background;
        SvgDrawing shape;
        /// Parsed only for a paint that renders it: on screen a text is drawn from its pictures.
        std::optional<SvgDrawing> text;
        RegionContourPictures contours;
    };
    Drawings& DrawingsOf(const Cv10Region& region);

    /// The regions of the frame being painted: the transformation that paints each, and what is hidden of it.
    struct Frame {
        const QPaintDevice* device = nullptr;
        struct Entry {
            QTransform transform;
            QRegion hidden;
        };
        std::unordered_map<const Cv10Region*, Entry> regions;
        /// The rectangles that the opaque pictures paint, and the lowest stacking value among them. Their union is
        /// made as they come while it is a few rectangles, else when an item below them all first asks for it.
        std::vector<QRect> covering;
        mutable std::optional<QRegion> covered;
        double lowest = 0;
        /// The frame paints the whole view.
        bool whole = false;
    };
    /// What of `region` the frame hides, when `painter` paints it as the frame foresaw.
    const QRegion* HiddenOf(const Cv10Region& region, const QPainter& painter) const;

    RegionPaintScene& scene_;
    std::unordered_map<const Cv10Region*, Drawings> drawings_;
    PictureLevels levels_;
    TextPictures texts_{levels_};
    std::shared_ptr<KeptPictures> kept_ = std::make_shared<KeptPictures>();
    /// The scale of the last frame on screen.
    QSizeF keptScale_;
    Frame frame_;
    /// Stands for the painter where a region's pictures are only measured.
    QPainter idle_;
};

} // namespace ov::app
