// The canvas's painting of a region: its background, one picture (or text, shape or stand-in colour) per copy, the
// border over it, the cut lines when a cutter is engaged, the selection frames, a template's frames and crop marks
// that reach into the picture. Where the region crosses page edges, each page's part is drawn where that page
// prints it, skipping the bands that do not print.
#pragma once

#include "layout/model/region/cv10_region.h"
#include "layout/ui/picture_levels.h"
#include "layout/ui/svg_drawing.h"

#include <QImage>

#include <unordered_map>
#include <vector>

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

class CanvasRegionPainter : public RegionPainter {
public:
    explicit CanvasRegionPainter(RegionPaintScene& scene) : scene_(scene) {}

    void Paint(const Cv10Region& region, QPainter& painter, const QStyleOptionGraphicsItem& option) override;
    /// Drops what was parsed for a region that goes.
    void Forget(const Cv10Region& region)
    {
        drawings_.erase(&region);
        levels_.Forget(region);
    }
    /// The copies of pictures made at the size they show.
    PictureLevels& Levels() { return levels_; }

private:
    struct Drawings {
        std::uint64_t generation = 0;
        SvgDrawing background;
        SvgDrawing text;
        SvgDrawing shape;
    };
    const Drawings& DrawingsOf(const Cv10Region& region);

    RegionPaintScene& scene_;
    std::unordered_map<const Cv10Region*, Drawings> drawings_;
    PictureLevels levels_;
};

} // namespace ov::app
