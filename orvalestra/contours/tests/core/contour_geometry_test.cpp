/*
 * Checks the geometry that contour sets are built from: the flattening of curves and arcs, the
 * nesting of closed polylines, the winding test, the convex hull and the offsetting of polygons.
 * The shapes are small enough to work out by hand, so most results are compared exactly and the
 * rest within a tolerance. Curves go through flattened(), and stray() measures the outcome against
 * the curve's own formula. Polylines from the fixture repeat their first point at the end, so a
 * shape of four points has five vertices and gives four segments.
 */
#include "contour_fixtures.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>
#include <limits>

namespace ov::app {
namespace {

using test::polyline;
using test::square;
using testing::ElementsAre;

std::vector<ContourPoint> flattened(ContourPoint p0, ContourPoint p1, ContourPoint p2, ContourPoint p3,
                                    float tolerance = 0.5f)
{
    // A refused curve fails the test here, yet the output is still returned, so the caller's own
    // checks run as well.
    CBezierFlattener flattener(p0, p1, p2, p3);
    EXPECT_TRUE(flattener.Flatten(tolerance));
    return flattener.output();
}

// Unlike polyline(), this does not repeat the first point, since the hull takes loose points.
std::vector<ContourVertex> vertices(std::initializer_list<ContourPoint> points)
{
    std::vector<ContourVertex> out;
    for (const ContourPoint& p : points)
        out.push_back({p.x, p.y});
    return out;
}

TEST(BezierFlattener, CoincidentAndStraightCurvesNeedNoInnerPoints)
{
    // Four equal points give one point, not a line of no length from the point to itself.
    EXPECT_THAT(flattened({5, 5}, {5, 5}, {5, 5}, {5, 5}), ElementsAre(ContourPoint{5, 5}));
    EXPECT_THAT(flattened({0, 0}, {3, 0}, {7, 0}, {10, 0}), ElementsAre(ContourPoint{0, 0}, ContourPoint{10, 0}));
    // The inner control points lie beyond the end: x(t) = 60 t (1 - t) + 10 t^3 turns back at t = 2 - sqrt(2).
    const auto beyond = flattened({0, 0}, {20, 0}, {20, 0}, {10, 0});
    // The turn is at t = 0.586, where x is about 16.57, well past the end at 10. The curve never
    // leaves the line y = 0, so distance from that line alone would not show that a point is
    // needed there.
    ASSERT_EQ(beyond.size(), 3u);
    const double turn = 2 - std::sqrt(2.0);
    EXPECT_NEAR(beyond[1].x, 60 * turn * (1 - turn) + 10 * turn * turn * turn, 1e-3);
    EXPECT_EQ(beyond.back(), (ContourPoint{10, 0}));
}

/// How far the true curve strays from the polyline at worst.
double stray(const std::vector<ContourPoint>& line, ContourPoint p0, ContourPoint p1, ContourPoint p2, ContourPoint p3)
{
    // The line needs at least two points and no two equal neighbours: the projection divides by
    // the squared length of each piece, and without any piece the distance stays at 1e30.
    double worst = 0;
    for (int i = 0; i <= 1000; ++i) {
        const double t = i / 1000.0;
        const double u = 1 - t;
        const double x = u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x;
        const double y = u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y;
        double nearest = 1e30;
        for (std::size_t k = 0; k + 1 < line.size(); ++k) {
            const double ax = line[k].x, ay = line[k].y, dx = line[k + 1].x - ax, dy = line[k + 1].y - ay;
            // The clamp keeps the nearest point on the piece itself; without it a point beyond an
            // end would be measured to the endless line and seem closer than it is.
            const double along = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            nearest = std::min(nearest, std::hypot(x - ax - along * dx, y - ay - along * dy));
        }
        worst = std::max(worst, nearest);
    }
    return worst;
}

TEST(BezierFlattener, StaysWithinToleranceOfACurveThatCrossesItsChord)
{
    // The first control point lies a little to one side, the second far to the other: the curve strays 2.26 from its
    // chord, mostly on the second one's side.
    for (const float side : {1.0f, -1.0f}) {
        // Mirroring the curve swaps the sides of the small and the large bend, so an error in the
        // sign of either distance shows in one of the two passes.
        const ContourPoint p0{0, 0}, p1{33, -1.5f * side}, p2{66, 5.8f * side}, p3{100, 0};
        const auto line = flattened(p0, p1, p2, p3, 2.0f);
        EXPECT_GT(line.size(), 2u);
        EXPECT_LE(stray(line, p0, p1, p2, p3), 2.0);
    }
}

TEST(BezierFlattener, ALoopIsSplitAndAnInfinitePointRefused)
{
    // Start and end coincide, so the chord has no direction from which a distance could be
    // measured.
    const auto loop = flattened({0, 0}, {100, 0}, {100, 100}, {0, 0});
    EXPECT_GT(loop.size(), 4u);
    EXPECT_EQ(loop.front(), loop.back());

    constexpr float inf = std::numeric_limits<float>::infinity();
    CBezierFlattener flattener({0, 0}, {inf, 0}, {1, 1}, {2, 2});
    EXPECT_FALSE(flattener.Flatten(0.5f));
    EXPECT_TRUE(flattener.output().empty());
    CBezierFlattener nan_tolerance({0, 0}, {1, 0}, {1, 1}, {2, 2});
    // Comparisons such as tolerance <= 0 are false for NaN, so the refusal has to cover it
    // separately.
    EXPECT_FALSE(nan_tolerance.Flatten(std::numeric_limits<float>::quiet_NaN()));
}

TEST(BuildContourSet, NestsByAreaAndKeepsInteriorsOnlyWhenAsked)
{
    // The outer square runs clockwise; the inner one counterclockwise.
    ContourPolyline outer = polyline({{0, 0}, {0, 100}, {100, 100}, {100, 0}}, 1);
    const ContourPolyline inner = square(25, 25, 50, 2);
    const ContourPolyline line = polyline({{200, 0}, {300, 0}, {400, 0}}, 3);
    const ContourPolyline two = polyline({{0, 0}, {5, 5}}, 4);

    CContourSet kept;
    kept.RefWidth = 640;
    BuildContourSet({inner, outer, line, two}, kKeepInteriors, kept);
    // The points of line enclose no area and two has only two distinct points, so neither becomes
    // an entry. The larger square comes first although it was passed second.
    ASSERT_EQ(kept.count(), 2);
    EXPECT_EQ(kept.RefWidth, 640);
    const CContourEntry& first = kept.entries[0];
    EXPECT_EQ(first.id, 1);
    EXPECT_FLOAT_EQ(first.area, 10000);
    // The clockwise turn shows only in the sign; the area stays positive.
    EXPECT_EQ(first.sign, -1);
    EXPECT_EQ(first.interior, 0);
    ASSERT_EQ(first.segmentCount(), 4);
    // The fourth segment is the closing one, from (100, 0) back to the start.
    EXPECT_EQ(first.segments[3].x2, 0);
    EXPECT_EQ(first.segments[3].y2, 0);
    const CContourEntry& second = kept.entries[1];
    EXPECT_EQ(second.id, 2);
    EXPECT_FLOAT_EQ(second.area, 2500);
    EXPECT_EQ(second.sign, 1);
    EXPECT_EQ(second.interior, 1);

    CContourSet outer_only;
    BuildContourSet({inner, outer}, 0, outer_only);
    ASSERT_EQ(outer_only.count(), 1);
    EXPECT_EQ(outer_only.entries[0].id, 1);
}

TEST(BuildContourSet, ASegmentOfNoLengthHasNoDirection)
{
    CContourSet set;
    BuildContourSet({polyline({{0, 0}, {10, 0}, {10, 0}, {10, 10}})}, 0, set);
    ASSERT_EQ(set.count(), 1);
    const CContourSegment& empty = set.entries[0].segments[1];
    EXPECT_EQ(empty.m_uvect[0], 0);
    EXPECT_EQ(empty.m_uvect[1], 0);
    // m_uvect is the vector divided by its squared length, not a unit vector: 10 / 100 = 0.1. A
    // segment of no length would divide by zero, hence the zeros above.
    EXPECT_FLOAT_EQ(set.entries[0].segments[0].m_uvect[0], 0.1f);
}

TEST(WindingNumber, APointOnOrNearAnEdgeIsNotInsideIt)
{
    const auto box = square(0, 0, 10).vertices;
    EXPECT_NE(WindingNumber({5, 5}, box), 0);
    EXPECT_EQ(WindingNumber({15, 5}, box), 0);
    // On the right edge, and within a cross product of 1 of it (0.05 * 10 < 1).
    EXPECT_EQ(WindingNumber({10, 5}, box), 0);
    EXPECT_EQ(WindingNumber({9.95f, 5}, box), 0);
    // Here the product is 0.2 * 10 = 2, beyond the limit of 1.
    EXPECT_NE(WindingNumber({9.8f, 5}, box), 0);
}

TEST(PseudoAngle, GrowsWithTheDirection)
{
    // Directions below the x axis go on past 180 instead of turning negative.
    EXPECT_EQ(PseudoAngle({0, 0}, {1, 0}), 0);
    EXPECT_EQ(PseudoAngle({0, 0}, {1, 1}), 45);
    EXPECT_EQ(PseudoAngle({0, 0}, {0, 1}), 90);
    EXPECT_EQ(PseudoAngle({0, 0}, {-1, 0}), 180);
    EXPECT_EQ(PseudoAngle({0, 0}, {0, -1}), 270);
    EXPECT_EQ(PseudoAngle({0, 0}, {1, -1}), 315);
}

TEST(ConvexHull, ClosesOnALevelLastEdge)
{
    // The start is the last of the lowest points, so the hull comes back to it from the left, level.
    auto points = vertices({{0, 0}, {10, 0}, {10, 5}, {0, 5}, {5, 2}});
    // The hull overwrites the points in place, and each vector in this test has one element more
    // than the count passed.
    points.resize(6);
    ASSERT_EQ(ConvexHull(points, 5), 4);
    EXPECT_THAT(std::vector(points.begin(), points.begin() + 4),
                ElementsAre(ContourVertex{10, 0}, ContourVertex{10, 5}, ContourVertex{0, 5}, ContourVertex{0, 0}));

    auto row = vertices({{1, 3}, {4, 3}, {2, 3}, {0, 0}});
    ConvexHull(row, 3);
    // All three counted points are lowest, and the last in input order is taken, not the leftmost
    // or rightmost. The (0, 0) lies outside the count and is ignored.
    EXPECT_EQ(row[0], (ContourVertex{2, 3}));

    auto one = vertices({{1, 1}, {0, 0}});
    EXPECT_EQ(ConvexHull(one, 1), 1);
}

TEST(FlattenContour, SplitsOnlyArcsThatStrayFromTheirChord)
{
    // A chord of 10: the sagitta is bulge * 5.
    const auto count_for = [](float bulge) {
        CContourSet set;
        BuildContourSet({polyline({{0, 0, bulge}, {10, 0}, {10, 10}, {0, 10}})}, 0, set);
        return FlattenContour(set.entries[0].segments, 1.0f).size();
    };
    // A bulge of 0.19 strays 0.95, within the tolerance of 1, which leaves four corners and the
    // closing point; 0.21 strays 1.05 and is split.
    EXPECT_EQ(count_for(0.19f), 5u);
    EXPECT_GT(count_for(0.21f), 5u);
    EXPECT_GT(count_for(-1.0f), count_for(0.21f));
    EXPECT_THAT(FlattenContour({}, 1.0f), ElementsAre(ContourVertex{}));
}

TEST(OffsetPolygon, GrowsAndShrinksWhateverTheOrientation)
{
    const auto clockwise = polyline({{0, 0}, {0, 20}, {20, 20}, {20, 0}}).vertices;
    const auto grown = OffsetPolygon(clockwise, 2);
    ASSERT_EQ(grown.size(), 1u);
    EXPECT_EQ(grown[0].front(), grown[0].back());
    float right = 0;
    for (const ContourVertex& v : grown[0])
        right = std::max(right, v.x);
    EXPECT_NEAR(right, 22, 0.05);

    const auto shrunk = OffsetPolygon(square(0, 0, 20).vertices, -2);
    ASSERT_EQ(shrunk.size(), 1u);
    EXPECT_EQ(shrunk[0].size(), 5u);

    // Moving both sides in by 10.5 takes 21 from a width of 20, so nothing remains. The side of
    // 3e9 also yields no polygon, although it is to grow.
    EXPECT_TRUE(OffsetPolygon(square(0, 0, 20).vertices, -10.5).empty());
    EXPECT_TRUE(OffsetPolygon(square(0, 0, 3e9f).vertices, 1).empty());
}

} // namespace
} // namespace ov::app
