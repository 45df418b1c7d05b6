#include "contours/core/embedded_contours.h"

#include <cmath>
#include <gmock/gmock.h>

namespace ov::app {
namespace {

TEST(PathCutOverrides, NamesAskForForceAndHangers)
{
    const struct {
        const char* name;
        PathCutOverrides expected;
    } cases[] = {
        {"Shapes ovcut-a:12:8:2", {12, 8, 2}},
        {"OVCUT-part:TearOff", {-1, 16, 4}},
        {"ovcut-x:punchOUT and more", {-1, 64, 3}},
        {"x ovcut-1:20:x:3", {20, -1, -1}},
        {"ovcut-1:20", {20, -1, -1}},
        {"ovcut-1:-5:-1", {-5, -1, -1}},
        {"ovcut-1", {}},
        {"ovcut-1:x", {}},
        {"ovcut-1:-x", {}},
        {"Path 1", {}},
        {"ovcut-b:x ovcut-a:7", {}},
        {"ovcut-a:99999999999", {}},
        {"ovcut", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PathCutOverridesOfName(c.name), c.expected) << c.name;
}

/// A closed square of four straight cubics, in fractions of the picture, from (x, y) on.
CutSubpath square(float x, float y, float side, bool closed = true)
{
    CutSubpath path{.closed = closed, .values = {x, y}};
    const float corners[][2] = {{x + side, y}, {x + side, y + side}, {x, y + side}, {x, y}};
    float fx = x, fy = y;
    for (const auto& c : corners) {
        path.values.insert(path.values.end(), {fx + (c[0] - fx) / 3, fy + (c[1] - fy) / 3, fx + 2 * (c[0] - fx) / 3,
                                               fy + 2 * (c[1] - fy) / 3, c[0], c[1]});
        fx = c[0];
        fy = c[1];
    }
    return path;
}

TEST(FileContours, GroupsGiveIdsOverridesOpenLinesAndHoles)
{
    CutSubpath open{.closed = false, .values = {0.1f, 0.9f, 0.3f, 0.9f, 0.6f, 0.9f, 0.9f, 0.9f}};
    const CutPathBlock paths = {
        {"plain", {square(0.05f, 0.05f, 0.5f), square(0.2f, 0.2f, 0.1f)}},
        {"stickers ovcut-a:12:8:2", {square(0.6f, 0.1f, 0.3f), open}},
    };
    const CContourSet set = ContoursFromCutPaths(paths, 200, 100, 10);
    ASSERT_EQ(set.count(), 4);
    EXPECT_EQ(set.RefWidth, 200);
    const auto& e = set.entries;
    // Largest first: the big square, the group's square, the small one inside the big, the line.
    EXPECT_THAT((std::vector{e[0].id, e[1].id, e[2].id, e[3].id}), testing::ElementsAre(0, 1, 0, 1));
    EXPECT_EQ(e[2].interior, 1);
    EXPECT_EQ(e[1].interior, 0);
    EXPECT_EQ(e[3].isClosed, 0);
    for (const CContourEntry& entry : e) {
        EXPECT_TRUE(entry.marked);
        const PathCutOverrides got{entry.force, entry.hangerSpacing, entry.hangerSize};
        EXPECT_EQ(got, (entry.id == 1 ? PathCutOverrides{12, 8, 2} : PathCutOverrides{}));
    }
    // y grows upward from the bottom edge: the line along 0.9 of the height from the top lies at 10 pixels.
    EXPECT_FLOAT_EQ(e[3].segments.front().y1, 10);
    EXPECT_FLOAT_EQ(e[3].segments.front().x1, 20);
}

TEST(FileContours, CurvesAreFollowedClosely)
{
    // A quarter circle of radius 0.5 around the picture's middle as one cubic, closed by two straight ones.
    const float k = 0.5f * 0.5523f;
    const CutSubpath quarter{.closed = true,
                             .values = {1.0f, 0.5f,  1.0f, 0.5f - k, 0.5f + k, 0.0f, 0.5f,  0.0f, 0.5f, 0.25f,
                                        0.5f, 0.25f, 0.5f, 0.5f,     0.75f,    0.5f, 0.75f, 0.5f, 1.0f, 0.5f}};
    const CContourSet set = ContoursFromCutPaths({{"arc", {quarter}}}, 400, 400, 10);
    ASSERT_EQ(set.count(), 1);
    int on_arc = 0;
    for (const CContourSegment& s : set.entries[0].segments) {
        const float r = std::hypot(s.x1 - 200, s.y1 - 200);
        if (s.x1 > 201 && s.y1 > 201) {
            ++on_arc;
            // The cubic strays from the circle by 0.03 % of its radius; the points lie on the cubic.
            EXPECT_NEAR(r, 200, 0.5f);
        }
    }
    EXPECT_GE(on_arc, 8);
}

} // namespace
} // namespace ov::app
