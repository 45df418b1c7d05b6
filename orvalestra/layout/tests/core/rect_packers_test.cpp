/*
 * Runs the guillotine, shelf and skyline packers through random insertions and checks each
 * placement against the bin and the earlier placements. The test loops over the packers' numbered
 * settings and hands RandomRuns a callback, which starts a new bin when told that an insertion is
 * the first. RandomRuns draws the sizes, keeps the placed rectangles and does the checks common to
 * all three. The guillotine callback also checks the free rectangles after every insertion.
 */
#include "layout/core/packing/rect_packers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <vector>

namespace ov::app::packing {
namespace {

bool Overlap(const Rect& a, const Rect& b)
{
    // Sums are taken in 64 bits so that they cannot overflow. Edges that touch do not overlap:
    // spans 0 to 10 and 10 to 20 fail the test 10 < 10.
    return std::int64_t{a.x} < std::int64_t{b.x} + b.width && std::int64_t{b.x} < std::int64_t{a.x} + a.width &&
           std::int64_t{a.y} < std::int64_t{b.y} + b.height && std::int64_t{b.y} < std::int64_t{a.y} + a.height;
}

bool Inside(const Rect& r, std::int32_t width, std::int32_t height)
{
    return r.x >= 0 && r.y >= 0 && std::int64_t{r.x} + r.width <= width && std::int64_t{r.y} + r.height <= height;
}

/// Bins up to 120,000 units a side, squares among them, and rectangles of every size up to beyond the bin.
void RandomRuns(const std::function<Rect(std::int32_t, std::int32_t, std::int32_t, std::int32_t, bool)>& insert,
                const char* name)
{
    // The seed is fixed and the draws do not depend on the packer's answers, so every setting
    // meets the same bins and sizes.
    std::mt19937 random(40);
    for (int run = 0; run < 24; ++run) {
        const std::int32_t width = std::uniform_int_distribution<std::int32_t>(1, 120000)(random);
        const std::int32_t height =
            run % 4 == 0 ? width : std::uniform_int_distribution<std::int32_t>(1, 120000)(random);
        std::vector<Rect> placed;
        for (int n = 0; n < 60; ++n) {
            // The limit cycles through 5, 30 and 110 percent of the bin's side: for a side of
            // 1000, at most 50, 300 and 1100. The last lets a rectangle be too large for the bin.
            const double scale = std::array{0.05, 0.3, 1.1}[n % 3];
            const auto side = [&](std::int32_t extent) {
                return std::uniform_int_distribution<std::int32_t>(1, std::max(1, int(extent * scale)))(random);
            };
            const std::int32_t w = side(width);
            const std::int32_t h = n % 5 == 0 ? w : side(height);
            const Rect r = insert(width, height, w, h, n == 0);
            // A height of 0 means that the rectangle found no place, which is allowed and not
            // counted as a failure.
            if (r.height == 0)
                continue;
            // A packer may turn a rectangle, so the sides may come back swapped. A failed ASSERT
            // leaves only this function; the caller goes on with its next setting.
            ASSERT_TRUE((r.width == w && r.height == h) || (r.width == h && r.height == w)) << name;
            ASSERT_TRUE(Inside(r, width, height)) << name;
            for (const Rect& earlier : placed)
                ASSERT_FALSE(Overlap(r, earlier)) << name;
            placed.push_back(r);
        }
    }
}

TEST(RectPackers, EveryPlacementKeepsItsSidesInsideTheBinApartFromTheOthers)
{
    for (int choice = 0; choice <= 6; ++choice)
        for (int split = 0; split <= 6; ++split)
            for (const bool merge : {false, true}) {
                CGuillotinePacker packer;
                RandomRuns(
                    [&](std::int32_t bw, std::int32_t bh, std::int32_t w, std::int32_t h, bool first) {
                        if (first)
                            packer.Init(bw, bh);
                        // Merging, choice and split are passed with each insertion, while the
                        // packers below take their waste flag in Init.
                        const Rect r = packer.Insert(w, h, merge, choice, split);
                        const auto& free = packer.FreeRects();
                        for (std::size_t i = 0; i < free.size(); ++i) {
                            // Free rectangles must stay in the bin and apart from each other, with
                            // merging or without, even after an insertion that found no place.
                            EXPECT_TRUE(Inside(free[i], bw, bh));
                            for (std::size_t j = i + 1; j < free.size(); ++j)
                                EXPECT_FALSE(Overlap(free[i], free[j]));
                        }
                        return r;
                    },
                    "guillotine");
            }
    for (int choice = 0; choice <= 7; ++choice)
        for (const bool waste : {false, true}) {
            CShelfPacker packer;
            RandomRuns(
                [&](std::int32_t bw, std::int32_t bh, std::int32_t w, std::int32_t h, bool first) {
                    if (first)
                        packer.Init(bw, bh, waste);
                    return packer.Insert(w, h, choice);
                },
                "shelf");
        }
    for (int choice = 0; choice <= 2; ++choice)
        for (const bool waste : {false, true}) {
            CSkylinePacker packer;
            RandomRuns(
                [&](std::int32_t bw, std::int32_t bh, std::int32_t w, std::int32_t h, bool first) {
                    if (first)
                        packer.Init(bw, bh, waste);
                    return packer.Insert(w, h, choice);
                },
                "skyline");
        }
}

} // namespace
} // namespace ov::app::packing
