// contourtracer: the outlines of a bitmap, or a polygon smoothed into fewer lines, as the DXF subset of
// formats/tracer_dxf.h on standard output.
//
//     contourtracer -b dxf [-a CORNER] [-O TOLERANCE] [-k BLACK] [-t AREA] -o - -
//     contourtracer -b dxf -f [-a CORNER] [-O TOLERANCE] -o - -
//
// A bitmap (a Windows bitmap file on standard input) is traced by potrace, found along PATH and run in this program's
// place, with the smallest area kept taken as a whole number of pixels. With -f the input is a polygon, which is
// simplified so that no point it loses lies further than TOLERANCE pixels (0.2 by default) from what remains.
#pragma once

#include "formats/tracer_dxf.h"
#include "platform/program.h"

namespace ov::contourtracer {

enum class ExitCode { Usage = 2, NoPotrace = 127 };

/// The points of a closed polygon that Douglas-Peucker keeps within `tolerance`, from the first point on, which always
/// stays, as does the point furthest from it. Points come as x, y, x, y, ...
std::vector<std::size_t> SimplifyClosedPolygon(std::span<const float> coordinates, double tolerance);

/// The arguments that potrace gets for one of ours; throws ProgramError for one that this program does not take.
std::vector<std::string> PotraceArguments(const Arguments& arguments);

int run(const Arguments& arguments);

} // namespace ov::contourtracer
