/*
 * Checks what a contour set does once it is filled: merging, deciding which entries are cut,
 * counting, looking up, flipping, turning and rescaling. The tests of the transformations start
 * from arc_set(), whose two arcs bulge opposite ways, and compare an end point with values worked
 * out by hand. expect_consistent() then checks that an arc's derived fields still fit its end
 * points and bulge, and expect_near() that undoing the change restores the set. The tests of
 * merging and cutting use entries with default segments, because only their number, the flags and
 * the area count there.
 */
#include "contour_fixtures.h"

#include <cmath>
#include <gmock/gmock.h>
#include <numbers>

namespace ov::app {
namespace {

using test::arc_set;
using test::ids;

// Entries differ only in id and mark, so the order after a merge can be read from the ids alone.
CContourEntry entry(std::int32_t id, bool marked = false)
{
    CContourEntry e;
    e.id = id;
    e.marked = marked;
    e.segments.resize(3);
    e.area = 1e6f;
    return e;
}

/// The arc of a segment as its own fields draw it agrees with its end points and bulge.
void expect_consistent(const CContourSegment& s)
{
    // The bulge is the tangent of a quarter of the included angle. For 0.5 that angle is about
    // 2.214 radians, and a chord of 200 gives R = 200 / (2 * sin(1.107)), about 111.8. A straight
    // segment must not be passed, as its sine of 0 would be the divisor.
    const float included = 4 * std::atan(std::fabs(s.bulge));
    const float chord = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
    EXPECT_NEAR(s.R, chord / (2 * std::sin(included / 2)), 1e-3f * s.R);
    EXPECT_NEAR(s.cx + s.R * std::cos(s.theta1), s.x1, 1e-3f * s.R);
    EXPECT_NEAR(s.cy + s.R * std::sin(s.theta1), s.y1, 1e-3f * s.R);
    EXPECT_NEAR(s.cx + s.R * std::cos(s.theta2), s.x2, 1e-3f * s.R);
    EXPECT_NEAR(s.cy + s.R * std::sin(s.theta2), s.y2, 1e-3f * s.R);
    // Counterclockwise arcs run with growing angle.
    EXPECT_EQ(s.theta2 > s.theta1, s.bulge > 0);
    EXPECT_FLOAT_EQ(s.m_dx, s.x2 - s.x1);
    EXPECT_NEAR(s.m_uvect[0] * chord * chord, s.m_dx, 1e-3f);
}

// The angles are not compared, because the same arc can be written with angles a full turn apart.
void expect_near(const CContourSet& a, const CContourSet& b)
{
    // A failed ASSERT leaves only this helper, which keeps the indexing below in range; the
    // calling test goes on.
    ASSERT_EQ(a.count(), b.count());
    EXPECT_EQ(a.RefWidth, b.RefWidth);
    EXPECT_EQ(a.RefHeight, b.RefHeight);
    for (std::size_t i = 0; i < a.entries.size(); ++i) {
        ASSERT_EQ(a.entries[i].segments.size(), b.entries[i].segments.size());
        for (std::size_t k = 0; k < a.entries[i].segments.size(); ++k) {
            const CContourSegment& s = a.entries[i].segments[k];
            const CContourSegment& t = b.entries[i].segments[k];
            for (const auto& [u, v] : {std::pair(s.x1, t.x1),
                                       {s.y1, t.y1},
                                       {s.x2, t.x2},
                                       {s.y2, t.y2},
                                       {s.x3, t.x3},
                                       {s.y3, t.y3},
                                       {s.cx, t.cx},
                                       {s.cy, t.cy},
                                       {s.R, t.R},
                                       {s.bulge, t.bulge}})
                EXPECT_NEAR(u, v, 1e-3f);
        }
    }
}

TEST(ContourSet, MergeKeepsTheMarkedEntriesAheadOfTheOthers)
{
    CContourSet set;
    set.RefWidth = 10;
    set.entries = {entry(1), entry(2, true), entry(3), entry(4, true)};
    CContourSet traced;
    traced.type = 5;
    traced.entries = {entry(7), entry(8)};
    set.Merge(traced);
    // The unmarked 1 and 3 give way to the traced entries. The type is taken from the traced set,
    // while RefWidth stays that of the receiver.
    EXPECT_THAT(ids(set), testing::ElementsAre(2, 4, 7, 8));
    EXPECT_EQ(set.type, 5);
    EXPECT_EQ(set.RefWidth, 10);

    CContourSet unmarked;
    unmarked.entries = {entry(1)};
    unmarked.Merge(traced);
    EXPECT_EQ(unmarked.entries, traced.entries);
}

TEST(ContourSet, CountsAndCutsByTheRule)
{
    CContourSet set;
    set.contouringData.ExcludeInteriors = true;
    // The limit is asked of the parameters, so the cases keep lying on either side of it if its
    // value changes.
    const float smallest = set.contouringData.MinimalContourArea();
    struct Case {
        const char* what;
        std::int32_t segments, active, closed, interior;
        float area;
        ContourCut cut;
    };
    // An area equal to the limit is enough, and the limit does not hide an open contour. Rejection
    // and a negative area of sufficient size lead to Uncut, not Hidden.
    const Case cases[] = {
        {"large and active", 3, 1, 1, 0, smallest, ContourCut::Cut},
        {"no segments", 0, 1, 1, 0, smallest, ContourCut::Hidden},
        {"rejected", 3, 0, 1, 0, smallest, ContourCut::Uncut},
        {"too small", 3, 1, 1, 0, smallest * 0.99f, ContourCut::Hidden},
        {"small but open", 3, 1, 0, 0, 1, ContourCut::Cut},
        {"a hole that is excluded", 3, 1, 1, 2, smallest, ContourCut::Hidden},
        {"closed, of negative area", 3, 1, 1, 0, -smallest, ContourCut::Uncut},
    };
    for (const Case& c : cases) {
        CContourEntry e;
        e.segments.resize(static_cast<std::size_t>(c.segments));
        e.active = c.active;
        e.isClosed = c.closed;
        e.interior = c.interior;
        e.area = c.area;
        // This selects the rejected entry at index 2 and the open one at index 4, giving one
        // selected entry of each kind for the counts below.
        e.selected = c.active == 0 || c.closed == 0;
        EXPECT_EQ(CutOf(e, set.contouringData), c.cut) << c.what;
        EXPECT_EQ(set.IsCuttable(e), c.cut == ContourCut::Cut) << c.what;
        set.entries.push_back(e);
    }
    EXPECT_EQ(set.CountCuttable(), 2);
    EXPECT_EQ(set.CountSelected(), 2);
    EXPECT_EQ(set.CountSelectedActive(), 1);
    EXPECT_EQ(set.CountSelectedRejected(), 1);
    set.contouringData.ExcludeInteriors = false;
    // With interiors allowed, the hole at index 5 joins the entries at 0 and 4.
    EXPECT_EQ(set.CountCuttable(), 3);

    EXPECT_FLOAT_EQ(set.Area(3), smallest * 0.99f);
    EXPECT_EQ(set.Interior(5), 2);
    // The entries end at index 6. Lookups outside them, negative ones included, answer 0 instead
    // of reading past the end, and an entry without segments has a null pointer.
    EXPECT_EQ(set.Area(7), 0);
    EXPECT_EQ(set.SegmentCount(-1), 0);
    EXPECT_EQ(set.Segments(1), nullptr);
    EXPECT_EQ(set.Selected(99), 0);

    set.MarkAll(true);
    EXPECT_TRUE(set.AnyMarked());
    set.ClearSelection();
    EXPECT_EQ(set.CountSelected(), 0);
}

TEST(ContourSet, MirroredArcsAreDrawnFromTheirNewEndPoints)
{
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal);
        CContourSet set = arc_set();
        set.Flip(400, 300, horizontal);
        const CContourSegment& first = set.entries[0].segments[0];
        // A mirror image turns the other way, so the bulge changes sign. The start (100, 50) goes
        // to 400 - 100 = 300 across, or to 300 - 50 = 250 in height.
        EXPECT_FLOAT_EQ(first.bulge, -0.5f);
        EXPECT_FLOAT_EQ(first.x1, horizontal ? 300 : 100);
        EXPECT_FLOAT_EQ(first.y1, horizontal ? 50 : 250);
        for (const CContourSegment& s : set.entries[0].segments)
            if (s.is_arc())
                expect_consistent(s);
        set.Flip(400, 300, horizontal);
        expect_near(set, arc_set());
    }
}

TEST(ContourSet, FourQuarterTurnsComeBack)
{
    for (const bool counterclockwise : {true, false}) {
        SCOPED_TRACE(counterclockwise);
        CContourSet set = arc_set();
        set.Rotate90(set.RefWidth, set.RefHeight, counterclockwise);
        EXPECT_EQ(set.RefWidth, 300);
        EXPECT_EQ(set.RefHeight, 400);
        const CContourSegment& first = set.entries[0].segments[0];
        // (100, 50) turns to (300 - 50, 100) counterclockwise and to (50, 400 - 100) clockwise.
        EXPECT_FLOAT_EQ(first.x1, counterclockwise ? 250 : 50);
        EXPECT_FLOAT_EQ(first.y1, counterclockwise ? 100 : 300);
        // A turn keeps the orientation, so the bulge keeps its sign, unlike in a flip.
        EXPECT_FLOAT_EQ(first.bulge, 0.5f);
        expect_consistent(first);
        // One turn is already done. Width and height swap each time, so the current size has to be
        // passed on every turn.
        for (int turn = 1; turn < 4; ++turn)
            set.Rotate90(set.RefWidth, set.RefHeight, counterclockwise);
        expect_near(set, arc_set());
    }
}

TEST(ContourSet, RescalesOnlyMarkedEntriesOnceTheSizeIsKnown)
{
    CContourSet unsized = arc_set();
    // A negative width stands for a size not yet known; there is no factor to scale by, and even
    // RefWidth is left as it was.
    unsized.RefWidth = -1;
    unsized.MarkAll(true);
    const CContourSet before = unsized;
    unsized.ScaleTo(800, 600);
    EXPECT_EQ(unsized, before);

    CContourSet set = arc_set();
    set.entries.push_back(set.entries[0]);
    set.entries[1].marked = true;
    set.ScaleTo(800, 150);
    EXPECT_EQ(set.RefWidth, 800);
    EXPECT_EQ(set.RefHeight, 150);
    // The unmarked entry keeps its coordinates although the reference size of the whole set has
    // changed.
    EXPECT_EQ(set.entries[0], arc_set().entries[0]);
    const CContourSegment& scaled = set.entries[1].segments[0];
    // The factors are 800 / 400 = 2 across and 150 / 300 = 0.5 in height, so (300, 50) goes to
    // (600, 25).
    EXPECT_FLOAT_EQ(scaled.x2, 600);
    EXPECT_FLOAT_EQ(scaled.y2, 25);
    expect_consistent(scaled);
    // Unequal factors would make an ellipse of the arc. Instead the bulge is kept and the radius
    // follows from the new chord of 400, about 223.6.
    EXPECT_NEAR(scaled.R, 400 / (2 * std::sin(2 * std::atan(0.5f))), 0.01);
}

} // namespace
} // namespace ov::app
