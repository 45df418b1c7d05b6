/*
 * Turns the crop-mark settings into pixel lines around a centred picture. The largest distance,
 * the mark length and the cut set one scale, which converts each setting to whole pixels before
 * the lines are placed; without a usable scale the list stays empty.
 */
#include "canvas/model/crop_marks_preview.h"

#include "shell/records/app_preferences.h"

#include <algorithm>
#include <cmath>

namespace ov::app {

namespace {

/// The marks keep this many pixels from the frame's edge.
constexpr int kEdgePixels = 4;

} // namespace

CropMarkValues CropMarkValues::Of(const SAppPreferences& preferences)
{
    return {.top = preferences.CropDistance,
            .bottom = preferences.CropDistanceBottom,
            .side = preferences.CropDistanceLeftRight,
            .length = preferences.CropLength,
            .cut = preferences.CropCut};
}

CropMarksPreview CropMarksPreviewLines(const CropMarkValues& values, QSize frame)
{
    const int w = frame.width();
    const int h = frame.height();
    const int q = w / 4;
    CropMarksPreview preview{.image = QRect(w / 4, h / 4, w / 2, h / 2), .lines = {}};

    const double distance = std::max({values.top, values.bottom, values.side});
    // A mark's outer end lies distance + length - cut beyond the picture: 0.25 + 0.5 - 0.125 =
    // 0.625. A cut above the distance is left out, so the extent never falls below the length.
    const double extent = distance >= values.cut ? values.length + distance - values.cut : values.length;
    // A frame 100 wide has q = 25, leaving 21 pixels for the extent. Below a width of 20, q is at
    // most 4 and a positive extent gives no positive finite scale, which the test below catches.
    const double inches_per_pixel = extent / (q - kEdgePixels);
    // Marks of no length at no distance have nothing to scale: the picture shows alone.
    if (!(inches_per_pixel > 0) || !std::isfinite(inches_per_pixel))
        return preview;
    const auto pixels = [&](double inches) { return static_cast<int>(inches / inches_per_pixel); };
    const int lp = pixels(values.length);
    const int tp = pixels(values.top);
    const int dp = pixels(values.bottom);
    const int sp = pixels(values.side);
    const int cp = pixels(values.cut);
    const int xl = q - sp;
    const int xr = static_cast<int>(sp + 0.75 * w);
    const int yt = h / 4 - tp;
    const int yb = static_cast<int>(dp + 0.75 * h);
    preview.lines = {
        QLine(xl, yt - lp + cp, xl, yt + cp), QLine(xl - lp + cp, yt, xl + cp, yt),
        QLine(xr, yt - lp + cp, xr, yt + cp), QLine(xr - cp, yt, xr - cp + lp, yt),
        QLine(xl, yb - cp, xl, yb - cp + lp), QLine(xl - lp + cp, yb, xl + cp, yb),
        QLine(xr, yb - cp, xr, yb - cp + lp), QLine(xr - cp, yb, xr - cp + lp, yb),
    };
    return preview;
}

} // namespace ov::app
