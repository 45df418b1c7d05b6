#include "ovbatch/cutter/router.h"
#include "ovbatch/cutter/shared_edges.h"
#include "ovbatch/cutter/tour.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

namespace ov::cutter {
namespace {

using testing::ElementsAre;

TEST(ShortestPath, PaysOneForEachChangeOfLabel)
{
    const GraphEdge chain[] = {{1, 2, 1, 5}, {2, 3, 1, 6}};
    EXPECT_THAT(shortest_path(3, chain, 1, 3), ElementsAre(3, 2, 1, 0));
    // Both ways from 1 to 4 are two long; the one without a change wins.
    const GraphEdge square[] = {{1, 3, 1, 1}, {3, 4, 1, 2}, {1, 2, 1, 1}, {2, 4, 1, 1}};
    EXPECT_THAT(shortest_path(4, square, 1, 4), ElementsAre(4, 2, 1, 0));
    const GraphEdge apart[] = {{1, 2, 1, 0}};
    EXPECT_THAT(shortest_path(3, apart, 1, 3), ElementsAre(3, 0));
}

TEST(PenUpRoute, GoesRoundTheBoxesBetweenStartAndEnd)
{
    // Three boxes in a row; from the top left corner of the first to the top left corner of the third.
    const StepBox boxes[] = {{0, 100, 0, 100}, {100, 200, 0, 100}, {200, 300, 0, 100}};
    EXPECT_THAT(plan_pen_up(boxes, {0, 0}, {200, 0}), ElementsAre(StepPoint{0, 0}, StepPoint{200, 0}));
    EXPECT_TRUE(plan_pen_up(boxes, {50, 0}, {50, 0}).empty());
    // From the bottom left corner of the first to the top right of the third: along the edges, one turn.
    const std::vector<StepPoint> route = plan_pen_up(boxes, {0, 100}, {300, 0});
    ASSERT_EQ(route.size(), 3u);
    EXPECT_EQ(route.front(), (StepPoint{0, 100}));
    EXPECT_EQ(route.back(), (StepPoint{300, 0}));
    EXPECT_TRUE(route[1] == (StepPoint{0, 0}) || route[1] == (StepPoint{300, 100}));
    // A point that lies on no box gets one direct move.
    EXPECT_THAT(plan_pen_up(boxes, {0, 150}, {300, 0}), ElementsAre(StepPoint{300, 0}));
}

/// Whether a move from `a` to `b`, which runs along x or y, passes through the inside of a box.
bool crosses(StepPoint a, StepPoint b, const StepBox& box)
{
    if (a.y == b.y)
        return box.min_y < a.y && a.y < box.max_y && std::max(a.x, b.x) > box.min_x && std::min(a.x, b.x) < box.max_x;
    if (a.x == b.x)
        return box.min_x < a.x && a.x < box.max_x && std::max(a.y, b.y) > box.min_y && std::min(a.y, b.y) < box.max_y;
    return true;
}

TEST(PenUpRoute, NeverCrossesABoxOfRandomLayouts)
{
    std::mt19937 random(7);
    for (int layout = 0; layout < 200; ++layout) {
        // Boxes on a coarse grid, so that many share edges and corners, with gaps between some.
        std::vector<StepBox> boxes;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                if (random() % 4 != 0)
                    boxes.push_back({column * 100 + int(random() % 2) * 10, column * 100 + 100, row * 100,
                                     row * 100 + 100 - int(random() % 2) * 10});
        if (boxes.size() < 2)
            continue;
        const StepBox& from = boxes[random() % boxes.size()];
        const StepBox& to = boxes[random() % boxes.size()];
        const StepPoint start{from.min_x, from.max_y};
        const StepPoint end{to.max_x, to.min_y};
        if (start == end)
            continue;
        const std::vector<StepPoint> route = plan_pen_up(boxes, start, end, true);
        ASSERT_FALSE(route.empty());
        EXPECT_EQ(route.front(), start);
        EXPECT_EQ(route.back(), end);
        for (std::size_t i = 1; i < route.size(); ++i)
            for (const StepBox& box : boxes)
                EXPECT_FALSE(crosses(route[i - 1], route[i], box))
                    << "layout " << layout << " " << route[i - 1].x << "," << route[i - 1].y << " to " << route[i].x
                    << "," << route[i].y << " box " << box.min_x << " " << box.max_x << " " << box.min_y << " "
                    << box.max_y << " route " << route.size();
    }
}

TEST(ShortestTour, FindsTheCheapestTourAndStopsAfterItsSteps)
{
    EXPECT_THAT(shortest_tour(0, std::vector{0}, 1), ElementsAre(0, 0));
    EXPECT_THAT(shortest_tour(1, std::vector{0, 1, 1, 1, 0, 1, 1, 1, 0}, 3), ElementsAre(1, 0, 2, 1));
    // No way back to the start.
    EXPECT_THAT(shortest_tour(0, std::vector{0, 1, 0, 0}, 2), ElementsAre(0, 0, 0));
    // Nodes 0 and 2 cannot see each other.
    EXPECT_THAT(shortest_tour(0, std::vector{0, 1, 2, 1, 1, 0, 1, 2, 2, 1, 0, 1, 1, 2, 1, 0}, 4),
                ElementsAre(0, 1, 2, 3, 0));

    constexpr int kMany = 60;
    std::vector<int> costs(kMany * kMany, 2);
    for (int i = 0; i < kMany; ++i)
        costs[i * kMany + i] = 0;
    const std::vector<int> tour = shortest_tour(0, costs, kMany, 10000);
    ASSERT_EQ(tour.size(), kMany + 1u);
    std::vector<int> nodes(tour.begin(), tour.end() - 1);
    std::ranges::sort(nodes);
    for (int i = 0; i < kMany; ++i)
        EXPECT_EQ(nodes[i], i);
}

TEST(SharedEdges, GivesNoArcsToACornerShorterThanItsHanger)
{
    EXPECT_EQ(hanger_half_angle(3, 0), 0);
    EXPECT_EQ(hanger_half_angle(10, 100), 29);
    EXPECT_GT(hanger_half_angle(200, 100), 450);
}

} // namespace
} // namespace ov::cutter

#include "ovbatch/cutter/cut_job.h"

namespace ov::cutter {
namespace {

TEST(SharedEdges, CutsRoundedCornersWithAHangerGapUnlessTheHangerIsLongerThanTheArc)
{
    const auto commands = [](float hanger_in) {
        JobText text("CUT_PARAMS_TYPE: 1\nCUT_HANGER_SIZE: " + std::to_string(hanger_in) +
                     "\nCUT_DATA: 1\nCUT_ENTRY: 1 4 0.1 0 1 0 1\nCUT_DATA_END:\n");
        CutJobRecord record = *read_cut_request(text).record;
        CommandRecorder recorder;
        recorder.set_tracing(false);
        send_cut(recorder, record, 1000);
        return recorder.commands();
    };
    const std::string gapped = commands(0.02f);
    EXPECT_EQ(std::ranges::count(gapped, 'W'), 8);
    // The first corner: from the gap back to the arc's start at the bottom edge, then from the gap on to its end.
    EXPECT_NE(gapped.find("WP0,249,244,253,237,254,229,0,M254,254,WP0,244,249,237,253,229,254,0,"), std::string::npos);
    const std::string ungapped = commands(1);
    EXPECT_EQ(ungapped.find("WP0"), std::string::npos);
    EXPECT_NE(ungapped.find("L100,1,0,254\x03"), std::string::npos);
}

} // namespace
} // namespace ov::cutter
