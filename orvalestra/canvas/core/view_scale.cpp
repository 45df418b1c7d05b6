#include "canvas/core/view_scale.h"

#include <algorithm>

namespace ov::app {

double InverseZoomFactor(double zoom)
{
    if (zoom >= 1 || !(zoom > 0))
        return 1.0;
    return std::clamp(1.0 / zoom, 2.0, 10.0);
}

double OnePixelPenWidth(double zoom, double device_pixel_ratio)
{
    if (!(zoom > 0) || !(device_pixel_ratio > 0))
        return 1.0;
    return std::max(InverseZoomFactor(zoom), 1.0 / (zoom * device_pixel_ratio));
}

} // namespace ov::app
