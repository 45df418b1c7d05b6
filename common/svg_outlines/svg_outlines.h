// The outlines of an SVG drawing as cubic Bezier curves, shape by shape, without Qt in the interface.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ov::svg {

struct OutlinePoint {
    double x = 0;
    double y = 0;
};

/// One path: a start point and three points for each curve after it. Straight pieces are curves too.
struct OutlinePath {
    std::vector<OutlinePoint> points;
};

/// One painted shape, in the drawing's units, with the bounds of its outline.
struct OutlineShape {
    std::vector<OutlinePath> paths;
    OutlinePoint low;
    OutlinePoint high;
};

struct SvgOutlines {
    std::vector<OutlineShape> shapes;
    /// Why there are none: the file could not be read or is no drawing.
    std::string failure;
    /// The far corner of what the drawing shows, in the shapes' units, from (0, 0): its view box, or without one
    /// everything it draws from its origin on.
    OutlinePoint frame;
    /// The drawing's own size in inches, as its root element's width and height give it; a side it leaves open
    /// follows from the other and the frame's shape, and with neither the frame counts 72 units an inch.
    double widthInches = 0;
    double heightInches = 0;
};

SvgOutlines read_svg_outlines(const std::filesystem::path& path);

} // namespace ov::svg
