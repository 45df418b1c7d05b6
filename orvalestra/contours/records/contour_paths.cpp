/*
 * Maps a contour from bitmap pixels, y upwards, onto a target rectangle, y downwards, and appends
 * it to a painter path. Segments are walked in order and each is drawn from where the last one
 * ended, so they must be stored as a connected chain.
 */
#include "contours/records/contour_paths.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ov::app {
namespace {

double degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

/// Equal but for a relative difference of 1e-5.
bool coincide(float u, float v)
{
    // The smaller magnitude sets the tolerance: 1000 allows about 0.01, while zero coincides only
    // with zero.
    return std::fabs(u - v) * 100000.0f <= std::min(std::fabs(u), std::fabs(v));
}

} // namespace

QPainterPath ContourSegmentsPath(const CContourEntry& entry, const QRectF& target, double width, double height)
{
    QPainterPath path;
    AddContourSegmentsPath(path, entry, target, width, height);
    return path;
}

void AddContourSegmentsPath(QPainterPath& path, const CContourEntry& entry, const QRectF& target, double width,
                            double height)
{
    // With no segments the unsigned count below would wrap round.
    if (entry.segments.empty() || width <= 0 || height <= 0)
        return;
    const double sx = target.width() / width;
    const double sy = target.height() / height;
    const auto at = [&](double x, double y) { return QPointF(x * sx + target.x(), (height - y) * sy + target.y()); };
    const CContourSegment& first = entry.segments.front();
    path.moveTo(at(first.x1, first.y1));
    const std::size_t drawn = entry.isClosed ? entry.segments.size() : entry.segments.size() - 1;
    for (std::size_t k = 0; k < drawn; ++k) {
        const CContourSegment& s = entry.segments[k];
        const double chord_x = s.x2 - s.x1;
        const double chord_y = s.y2 - s.y1;
        // An arc rises |bulge| × chord / 2 above its chord, which is under one pixel when the
        // chord is shorter than 2 / |bulge|. At a bulge of 0.1 a chord of 15 pixels becomes a
        // line, since 400 > 225.
        const double flat = s.is_arc() ? 2.0 / s.bulge : 0;
        if (!s.is_arc() || flat * flat > chord_x * chord_x + chord_y * chord_y ||
            (coincide(s.x1, s.x2) && coincide(s.y1, s.y2))) {
            path.lineTo(at(s.x2, s.y2));
            continue;
        }
        const QRectF circle((s.cx - s.R) * sx + target.x(), (height - (s.cy + s.R)) * sy + target.y(), 2 * s.R * sx,
                            2 * s.R * sy);
        // Qt counts these angles counter-clockwise on screen, so with y turned over they need no
        // change. From 170° to -170° with a positive bulge the sweep is first -340, then 20.
        const double start = degrees(std::atan2(s.y1 - s.cy, s.x1 - s.cx));
        double sweep = degrees(std::atan2(s.y2 - s.cy, s.x2 - s.cx)) - start;
        // The bulge says which way the arc turns: across the direction of ±180° the difference of the angles points
        // the other way round.
        if (s.bulge > 0 && sweep < -180)
            sweep += 360;
        else if (s.bulge < 0 && sweep > 180)
            sweep -= 360;
        path.arcTo(circle, start, sweep);
    }
}

} // namespace ov::app
