/*
 * Derives stroke widths from the painter's world transform, so the transform must be set before a
 * width is asked for.
 */
#include "layout/ui/canvas_pens.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace ov::app {

double ZoomOf(const QPainter& painter)
{
    const QTransform& t = painter.worldTransform();
    return std::hypot(t.m11(), t.m12());
}

double InverseZoomFactor(double zoom)
{
    // The factor jumps just below zoom 1: 0.8 gives 1.25, raised to 2; 0.05 gives 20, cut to 10.
    if (zoom >= 1.0 || zoom <= 0)
        return 1.0;
    return std::clamp(1.0 / zoom, 2.0, 10.0);
}

double ScreenPixels(const QPainter& painter, double factor, bool truncate)
{
    const double zoom = ZoomOf(painter);
    double width = factor * InverseZoomFactor(zoom);
    if (truncate)
        width = std::trunc(width);
    // At zoom 0.05 a factor of 1 yields 10 units, half a device pixel, so 1 / 0.05 = 20 wins.
    return zoom > 0 ? std::max(width, 1.0 / zoom) : std::max(width, 1.0);
}

QPen PixelLine(QPen pen, const QPainter& painter)
{
    // Past a millionth of a pixel more, the line is meant wider.
    if (!pen.isCosmetic() && pen.widthF() * ZoomOf(painter) <= 1.000001) {
        pen.setCosmetic(true);
        pen.setWidthF(1);
    }
    return pen;
}

} // namespace ov::app
