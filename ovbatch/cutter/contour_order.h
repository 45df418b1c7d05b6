// The order in which the closed contours of a set are cut: by box corners with routed travel when their boxes lie
// apart, and as the cheapest tour between contours that see each other when they overlap.
#pragma once

#include "ovbatch/cutter/command_writer.h"

namespace ov::cutter {

/// Paths without a whole segment or curve are left out.
void cut_closed_contours(CommandSink& sink, const CutContourSet& set, const ShapeBox& entry_box,
                         float hanger_spacing_in, float hanger_size_in);

/// All closed sets of every map record that names the entry, in map order. False when no record names it.
bool cut_closed_contour_sets(CommandSink& sink, const CutJobRecord& record, int entry, float hanger_size_in,
                             float hanger_spacing_in);
/// The open sets likewise, always in stored order.
bool cut_open_contour_sets(CommandSink& sink, const CutJobRecord& record, int entry, float hanger_size_in,
                           float hanger_spacing_in);

/// Whether two segments touch or cross.
bool segments_cross(InchPoint a1, InchPoint a2, InchPoint b1, InchPoint b2);

} // namespace ov::cutter
