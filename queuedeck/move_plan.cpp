#include "queuedeck/move_plan.h"

#include <algorithm>

namespace ov::queuedeck {

std::vector<int> dropped_order(const std::vector<int>& queue, const std::vector<int>& dragged, int insert_row)
{
    std::vector<int> order;
    int insert_at = 0;
    for (int row = 0; row < static_cast<int>(queue.size()); ++row) {
        if (row == insert_row)
            insert_at = static_cast<int>(order.size());
        if (std::find(dragged.begin(), dragged.end(), queue[row]) == dragged.end())
            order.push_back(queue[row]);
    }
    if (insert_row >= static_cast<int>(queue.size()))
        insert_at = static_cast<int>(order.size());
    order.insert(order.begin() + insert_at, dragged.begin(), dragged.end());
    return order;
}

void apply_move(std::vector<int>& queue, const JobMove& move)
{
    std::erase(queue, move.job);
    queue.insert(queue.begin() + std::clamp(move.position, 0, static_cast<int>(queue.size())), move.job);
}

std::vector<JobMove> plan_moves(std::vector<int> queue, const std::vector<int>& target)
{
    // Only jobs whose neighbour differs need to move; the others keep their order among themselves.
    std::vector<JobMove> moves;
    for (int index = static_cast<int>(target.size()) - 1; index >= 0; --index) {
        const int job = target[index];
        auto place = std::find(queue.begin(), queue.end(), job);
        if (place == queue.end())
            continue;
        const bool last = index + 1 == static_cast<int>(target.size());
        const auto next = place + 1;
        if (last ? next == queue.end() : next != queue.end() && *next == target[index + 1])
            continue;
        queue.erase(place);
        const int position =
            last ? static_cast<int>(queue.size())
                 : static_cast<int>(std::find(queue.begin(), queue.end(), target[index + 1]) - queue.begin());
        moves.push_back({job, position});
        queue.insert(queue.begin() + position, job);
    }
    return moves;
}

} // namespace ov::queuedeck
