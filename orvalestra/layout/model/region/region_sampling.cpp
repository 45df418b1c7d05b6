/*
 * Turns a point on the region's item into pixels of its picture's and border's previews, by way of
 * fractions of the item's size, and samples the picture's colour at a given pixel.
 */
#include "layout/model/region/cv10_region.h"

namespace ov::app {

// True means the point is off the picture; when the background test decides that, `image_pixel`,
// `border_pixel` and `inside` keep the caller's values.
bool Cv10Region::MapToImagePixel(QPointF point, QPoint& image_pixel, QPoint& border_pixel, bool& inside) const
{
    RegionShape shape = state_.shape();
    const RegionPlacement& p = state_.placement;
    // Negative coordinates count as 0, but those past the far edge stay above 1.
    double fx = std::max(point.x(), 0.0) / p.itemWidth;
    double fy = std::max(point.y(), 0.0) / p.itemHeight;
    if (state_.flags.has(RegionFlag::Background)) {
        // Only the picture's rectangle in its background holds the picture.
        const BackgroundGeometry& g = state_.framing.geometry;
        if (fx < g.imageX || fx > g.imageX + g.imageWidth || fy < g.imageY || fy > g.imageY + g.imageHeight)
            return true;
        // Rescaled to the picture's own rectangle: with imageX 0.25 and imageWidth 0.5, an fx of
        // 0.5 stays 0.5 and 0.75 becomes 1.
        fx = (fx - g.imageX) / g.imageWidth;
        fy = (fy - g.imageY) / g.imageHeight;
    }
    // The fractions of the item, as a point of an item of unit size.
    shape.placement.itemWidth = 1;
    shape.placement.itemHeight = 1;
    const CImageDescription& picture = state_.source.description;
    const QSize preview(picture.previewColumns, picture.previewRows);
    // Without a border the size is a default QSize, which is invalid (-1 by -1), not 0 by 0.
    const QSize border_preview =
        state_.border ? QSize(state_.border->description.previewColumns, state_.border->description.previewRows)
                      : QSize();
    const PixelUnderPoint under = map_to_image_pixel(QPointF(fx, fy), shape, preview, border_preview);
    image_pixel = under.image;
    border_pixel = under.border;
    inside = under.inside;
    return under.elsewhere;
}

void Cv10Region::SampleColourAt(SColourSample& sample, QPoint pixel, int size) const
{
    sample_colour_at(sample, state_.source.description, pixel, size);
}

} // namespace ov::app
