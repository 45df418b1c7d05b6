// The cheapest closed tour through a few nodes: depth-first branch and bound, with a limit on its work.
#pragma once

#include <span>
#include <vector>

namespace ov::cutter {

/// Search steps after which the best tour found so far is taken.
inline constexpr long kTourSearchSteps = 200000;

/// `costs` is n by n, row by row; 0 means no edge. Gives n + 1 nodes from `start` round to `start`, all 0 when no
/// closed tour was found.
std::vector<int> shortest_tour(int start, std::span<const int> costs, int n, long step_limit = kTourSearchSteps);

} // namespace ov::cutter
