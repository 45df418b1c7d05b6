// Several dragged jobs must end in the order the user dropped them, whatever the server's one-job moves do.
#include "queuedeck/move_plan.h"

#include <gmock/gmock.h>

namespace ov::queuedeck {
namespace {

using testing::ElementsAre;

std::vector<int> after(std::vector<int> queue, const std::vector<JobMove>& moves)
{
    for (const JobMove& move : moves)
        apply_move(queue, move);
    return queue;
}

TEST(MovePlan, TwoJobsDroppedLowerKeepTheirOrder)
{
    // A B C D E with A and B dropped below D.
    const std::vector<int> queue{1, 2, 3, 4, 5};
    const std::vector<int> target = dropped_order(queue, {1, 2}, 4);
    EXPECT_THAT(target, ElementsAre(3, 4, 1, 2, 5));
    EXPECT_EQ(after(queue, plan_moves(queue, target)), target);
}

TEST(MovePlan, EveryDropOfEverySelectionEndsAsDropped)
{
    const std::vector<int> queue{10, 11, 12, 13, 14, 15};
    const int size = static_cast<int>(queue.size());
    for (unsigned mask = 1; mask < (1u << size); ++mask) {
        std::vector<int> dragged;
        for (int row = 0; row < size; ++row)
            if (mask & (1u << row))
                dragged.push_back(queue[row]);
        for (int insert_row = 0; insert_row <= size; ++insert_row) {
            const std::vector<int> target = dropped_order(queue, dragged, insert_row);
            ASSERT_EQ(after(queue, plan_moves(queue, target)), target) << "mask " << mask << " row " << insert_row;
        }
    }
}

TEST(MovePlan, ADropOntoItsOwnPlaceMovesNothing)
{
    const std::vector<int> queue{1, 2, 3, 4};
    EXPECT_EQ(dropped_order(queue, {2, 3}, 1), queue);
    EXPECT_TRUE(plan_moves(queue, queue).empty());
}

} // namespace
} // namespace ov::queuedeck
