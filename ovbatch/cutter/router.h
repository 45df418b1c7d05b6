// Pen-up travel that goes round the boxes of the shapes instead of across them: an orthogonal visibility graph of
// the boxes between start and end, and the cheapest way through it, each turn costing one step more.
#pragma once

#include "ovbatch/cutter/cut_request.h"

#include <span>

namespace ov::cutter {

/// Nodes are numbered from 1; 0 ends a path. Each edge joins its ends both ways.
struct GraphEdge {
    int from = 0;
    int to = 0;
    int weight = 0;
    int label = 0;
};

/// The path from `target` back to `source`, ended by 0. Changing from one label to another costs 1 more, except on
/// leaving the source. An unreachable target gives a path of the target alone.
std::vector<int> shortest_path(int node_count, std::span<const GraphEdge> edges, int source, int target);

/// Sends the moves from `start` to `end` round the boxes, as "M%d,%d," pieces. A point that lies on no box gets one
/// direct move. `on_boundary` asks that a point lie on the edge of its box, not inside it.
void route_pen_up(CommandSink& sink, std::span<const StepBox> boxes, StepPoint start, StepPoint end,
                  bool on_boundary = false);

/// The same over the grown boxes of the cut entries. With the request's standard move, one direct move.
void route_pen_up_between_entries(CommandSink& sink, const CutJobRecord& record, StepPoint start, StepPoint end);

/// The moves that `route_pen_up` would send, start and end included. Exposed for tests.
std::vector<StepPoint> plan_pen_up(std::span<const StepBox> boxes, StepPoint start, StepPoint end,
                                   bool on_boundary = false);

} // namespace ov::cutter
