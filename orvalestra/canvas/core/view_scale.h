// How the view's zoom sets the widths that must stay visible: handle sizes and the pens of one screen pixel.
#pragma once

namespace ov::app {

/// 1 at a zoom of 1 or more; below, 1 / zoom kept between 2 and 10. Pages and regions multiply their handle sizes
/// and line widths by it.
double InverseZoomFactor(double zoom);

/// The width in scene units of a pen meant as one screen pixel: the inverse zoom factor, but never thinner than one
/// device pixel, which a whole roll fitted into the view would otherwise make it.
double OnePixelPenWidth(double zoom, double device_pixel_ratio = 1.0);

} // namespace ov::app
