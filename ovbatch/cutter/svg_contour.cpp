/*
 * Reads the outlines of an SVG file, fits each shape on its own to the entry's box grown by the
 * spread, and sends every curve as one terminated BZ command. Because the scale comes from each
 * shape's own bounds, several shapes in one file all fill the same box and do not keep their
 * places relative to each other. A non-zero hanger size puts a perforation setting before the
 * curves and its reset after them.
 */
#include "ovbatch/cutter/svg_contour.h"

#include "svg_outlines/svg_outlines.h"

#include <fmt/core.h>

#include <cmath>

namespace ov::cutter {
namespace {

using svg::OutlinePath;
using svg::OutlinePoint;
using svg::OutlineShape;
using svg::read_svg_outlines;
using svg::SvgOutlines;

constexpr int kOrientations = 6;

} // namespace

void cut_svg_contour(CommandSink& sink, const std::string& svg_path, int orientation, const ShapeBox& box,
                     float spread_in, float hanger_size_in, float hanger_spacing_in)
{
    // Sent before the file is read, and the failure below does not return, so the setting is
    // always paired with the closing L0.
    if (hanger_size_in != 0.0f)
        sink.send(fmt::format("L100,1,{},{}{}", std::min(up_to_steps(hanger_spacing_in), kLongestPerforation),
                              up_to_steps(hanger_size_in), kEtx));
    const SvgOutlines outlines = read_svg_outlines(svg_path);
    if (!outlines.failure.empty())
        fmt::print(stderr, "Error: couldn't read the contour {} ({}), so it is not cut.\n", svg_path, outlines.failure);

    const float width = (box.right - box.left) + 2 * spread_in;
    const float height = (box.bottom - box.top) + 2 * spread_in;
    const float left = (box.left - spread_in) * kStepsPerInch;
    const float top = (box.top - spread_in) * kStepsPerInch;
    // These two orientations swap the axes, so the shape's height is stretched over the box's
    // width.
    const bool turned = orientation == 1 || orientation == 3;
    const bool spaced = orientation == 1 || orientation == 2 || orientation == 3;
    for (const OutlineShape& shape : outlines.shapes) {
        if (orientation < 0 || orientation >= kOrientations)
            break;
        const float bx0 = static_cast<float>(shape.low.x);
        const float by0 = static_cast<float>(shape.low.y);
        const float bx1 = static_cast<float>(shape.high.x);
        const float by1 = static_cast<float>(shape.high.y);
        // Steps per SVG unit, separate for each axis, so proportions are not kept: 50 units across
        // a 1 inch box give 5.08. A zero extent divides to infinity or NaN, which the next test
        // catches.
        const float sx = std::fabs(width / (turned ? by1 - by0 : bx1 - bx0)) * kStepsPerInch;
        const float sy = std::fabs(height / (turned ? bx1 - bx0 : by1 - by0)) * kStepsPerInch;
        if (!std::isfinite(sx) || !std::isfinite(sy)) {
            fmt::print(stderr, "Error: a shape of the contour {} has no width or no height, so it is not cut.\n",
                       svg_path);
            continue;
        }
        const auto place = [&](const OutlinePoint& p) {
            const float px = static_cast<float>(p.x);
            const float py = static_cast<float>(p.y);
            float x = 0;
            float y = 0;
            // 1 and 3 are quarter turns, 2 is a half turn, 4 mirrors X and 5, the default case,
            // mirrors Y. Mirrored axes measure from the shape's high edge, so offsets stay
            // positive.
            switch (orientation) {
            case 0:
                x = left + (px - bx0) * sx, y = top + (py - by0) * sy;
                break;
            case 1:
                x = left + (py - by0) * sx, y = top + (bx1 - px) * sy;
                break;
            case 2:
                x = left + (bx1 - px) * sx, y = top + (by1 - py) * sy;
                break;
            case 3:
                x = left + (by1 - py) * sx, y = top + (px - bx0) * sy;
                break;
            case 4:
                x = left + (bx1 - px) * sx, y = top + (py - by0) * sy;
                break;
            default:
                x = left + (px - bx0) * sx, y = top + (by1 - py) * sy;
                break;
            }
            return std::pair{static_cast<int>(y + 0.5f), static_cast<int>(x + 0.5f)};
        };
        const std::string_view separator = spaced ? ", " : ",";
        for (const OutlinePath& path : shape.paths) {
            // Neighbouring curves share an end point, so n curves take 3n + 1 points: 7 points
            // give curves 0 to 3 and 3 to 6. The path must hold at least one point, as the
            // subtraction is unsigned.
            const std::size_t curves = (path.points.size() - 1) / 3;
            for (std::size_t k = 0; k < curves; ++k) {
                std::string text = fmt::format("BZ{}", k == 0 ? 0 : 1);
                for (std::size_t j = 0; j < 4; ++j) {
                    const auto [y, x] = place(path.points[3 * k + j]);
                    text += fmt::format("{}{}{}{}", separator, y, separator, x);
                }
                text += kEtx;
                sink.send(text);
            }
        }
    }
    if (hanger_size_in != 0.0f)
        sink.send(fmt::format("L0{}", kEtx));
}

} // namespace ov::cutter
