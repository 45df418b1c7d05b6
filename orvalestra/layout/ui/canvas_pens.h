// Line widths on the canvas that follow the zoom: lines meant as one screen pixel stay visible when zoomed out, and
// never become thinner than one device pixel.
#pragma once

class QPainter;
class QPen;

namespace ov::app {

/// The painter's scale: device pixels per scene unit.
double ZoomOf(const QPainter& painter);

/// The view's rule: 1 at zoom 1 or more, else 1 / zoom within 2 to 10.
double InverseZoomFactor(double zoom);

/// The width in scene units of a line of `factor` screen pixels: `factor` times the inverse zoom factor, truncated
/// where the rule truncates it, and at least one device pixel.
double ScreenPixels(const QPainter& painter, double factor = 1.0, bool truncate = true);

/// `pen` as the painter strokes it fastest. A line no wider than a device pixel is drawn a pixel wide whatever its
/// width, but as an outline to fill unless the pen says so: one of a screen pixel's width (an inverse zoom factor times
/// the zoom) often comes out a rounding above 1, and a traced contour's thousand segments then take milliseconds.
QPen PixelLine(QPen pen, const QPainter& painter);

} // namespace ov::app
