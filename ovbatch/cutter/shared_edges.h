// Rectangles laid out edge to edge: every rounded corner with a hanger in its middle, then each merged edge line
// once, with routed pen-up travel between them.
#pragma once

#include "ovbatch/cutter/cut_request.h"

namespace ov::cutter {

/// The record must have its edge line sets, with the limits of their lines set.
void cut_shared_edges(CommandSink& sink, const CutJobRecord& record);

/// The gap half-angle of a corner's hanger, in tenths of a degree. Above a quarter circle's half the hanger is longer
/// than the arc, and the corner gets no arcs.
int hanger_half_angle(int hanger_steps, int radius);

} // namespace ov::cutter
