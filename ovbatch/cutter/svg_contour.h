// A cut contour given as an SVG file: each shape stretched into the entry's box in one of six orientations, and cut
// as cubic Bezier curves.
#pragma once

#include "ovbatch/cutter/command_writer.h"

namespace ov::cutter {

/// Fails with an "Error: " line on standard error, and cuts nothing, for a file that cannot be read; a shape of no
/// width or height is left out likewise.
void cut_svg_contour(CommandSink& sink, const std::string& svg_path, int orientation, const ShapeBox& box,
                     float spread_in, float hanger_size_in, float hanger_spacing_in);

} // namespace ov::cutter
