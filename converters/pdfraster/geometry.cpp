/*
 * Works out how many pixels the page and its cropped window take, and expresses cut paths relative
 * to that window. lay_out turns and scales the page, picks a resolution, places the crop and fills
 * in the header's sizes. relative_to_window later uses the same view to convert the paths.
 */
#include "converters/pdfraster/geometry.h"

#include <algorithm>
#include <cmath>

namespace ov::pdfraster {
namespace {

constexpr double kPointsPerInch = 72;
/// Over 240 feet at the highest resolution.
constexpr double kLongestSidePx = 1 << 22;

int to_pixels(double length_px)
{
    // The negated comparison also refuses NaN, which fails every comparison. The check must
    // precede the cast, which is undefined for values that an int cannot hold.
    if (!(std::abs(length_px) <= kLongestSidePx))
        throw pdf::PdfError("the picture would be too large");
    return static_cast<int>(length_px + 0.5);
}

} // namespace

Geometry lay_out(const Settings& settings, pdf::PageSize page)
{
    double x_scale = settings.x_scale;
    double y_scale = settings.y_scale;
    // After an odd number of quarter turns the page's own width runs down the picture, and its
    // scale goes with it.
    if (settings.quarter_turns % 2 != 0) {
        std::swap(page.width_pt, page.height_pt);
        std::swap(x_scale, y_scale);
    }
    const bool preview = settings.preview_size != 0;
    const double full_dpi = settings.dpi * settings.supersampling;
    // A preview fits its size to the longer side before scaling: 396 pixels for a page of 612 by
    // 792 points give 396 / 11 = 36 dpi.
    const double dpi =
        preview ? settings.preview_size / (std::max(page.width_pt, page.height_pt) / kPointsPerInch) : full_dpi;

    pdf::View view{.page = settings.page,
                   .quarter_turns = settings.quarter_turns,
                   .width = to_pixels(dpi * page.width_pt / kPointsPerInch * x_scale),
                   .height = to_pixels(dpi * page.height_pt / kPointsPerInch * y_scale),
                   .smooth = settings.smooth,
                   .paint_cut_lines = settings.contours != ContourMode::Hide};
    const Crop& crop = settings.crop;
    pdf::Window& window = view.window;
    window.columns = to_pixels(view.width * crop.width);
    window.rows = to_pixels(view.height * crop.height);
    // Rounding start and length separately can overshoot by a pixel. With a width of 101, halves
    // give 51 columns from 51, so the start is moved back to 50.
    window.left = std::min(to_pixels(view.width * crop.left), view.width - window.columns);
    window.top = std::min(to_pixels(view.height * crop.top), view.height - window.rows);
    if (window.empty() || view.width <= 0 || view.height <= 0)
        throw pdf::PdfError("the picture would have no pixels");

    return {view,
            {.rows = preview ? to_pixels(full_dpi * page.height_pt / kPointsPerInch * crop.height) : window.rows,
             .columns = preview ? to_pixels(full_dpi * page.width_pt / kPointsPerInch * crop.width) : window.columns,
             .data_rows = window.rows,
             .data_columns = window.columns,
             .width_in = static_cast<float>(window.columns / dpi),
             .height_in = static_cast<float>(window.rows / dpi)}};
}

CutPathBlock relative_to_window(CutPathBlock paths, const pdf::View& view)
{
    const pdf::Window& window = view.window;
    for (CutPath& path : paths) {
        for (CutSubpath& subpath : path.subpaths) {
            for (std::size_t i = 0; i < subpath.values.size(); i += 2) {
                float& x = subpath.values[i];
                float& y = subpath.values[i + 1];
                // For a width of 1000 and a window of 600 columns from 200, 0.35 becomes (350 -
                // 200) / 600 = 0.25. Points outside the window fall below 0 or above 1.
                x = static_cast<float>((1.0 * x * view.width - window.left) / window.columns);
                y = static_cast<float>((1.0 * y * view.height - window.top) / window.rows);
            }
        }
    }
    return paths;
}

} // namespace ov::pdfraster
