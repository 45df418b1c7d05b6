// How to reorder a queue with the print server's one-job move, so that several dragged jobs end where they were
// dropped.
#pragma once

#include <vector>

namespace ov::queuedeck {

struct JobMove {
    int job;
    /// Where the server puts the job after taking it out of the queue.
    int position;
    bool operator==(const JobMove&) const = default;
};

/// The queue after `dragged` (jobs of `queue`, in the order that they are to have) is dropped before the row
/// `insert_row` of `queue` (its size for the end).
std::vector<int> dropped_order(const std::vector<int>& queue, const std::vector<int>& dragged, int insert_row);

/// Moves that turn `queue` into `target`, which holds the same jobs, sent in this order. Each job is put just before
/// the one that is to follow it, from the last to the first, so that a later move never separates an earlier pair.
std::vector<JobMove> plan_moves(std::vector<int> queue, const std::vector<int>& target);

/// What the server does with one move.
void apply_move(std::vector<int>& queue, const JobMove& move);

} // namespace ov::queuedeck
