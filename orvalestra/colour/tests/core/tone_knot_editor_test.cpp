/*
 * Drives the tone knot editor through presses, moves and releases and checks the knots that
 * result. The editor changes the curve set it was built on, so the tests read the outcome straight
 * from that set. A press returns true only when it adds a knot; when it takes hold of an existing
 * one it returns false, and `HeldKnot` tells the difference from a press without effect. Moves act
 * on the held knot, and a release tells whether it was moved.
 */
#include "colour/core/tone_knot_editor.h"

#include <gmock/gmock.h>

#include <cmath>

namespace ov::app {
namespace {

using imaging::CToneCurves;
using imaging::Knot;
using ::testing::ElementsAre;

/// A curve set whose gradation curve holds `knots`.
CToneCurves With(std::vector<Knot> knots)
{
    CToneCurves curves;
    curves.curves[imaging::kGradCurve].knots = std::move(knots);
    curves.UpdatePolylines();
    return curves;
}

// Equal inputs fail, and so does a NaN, because the comparison is negated rather than reversed. A
// curve of one knot or none passes.
bool StrictlyRising(const std::vector<Knot>& knots)
{
    for (std::size_t k = 1; k < knots.size(); ++k)
        if (!(knots[k].x > knots[k - 1].x))
            return false;
    return true;
}

TEST(ToneKnotEditor, APressAwayFromTheKnotsAddsOneInOrderAndOnlyAMovedKnotReportsAChange)
{
    struct Case {
        const char* what;
        double x, y;
        int index;
    };
    // The index is the new knot's place by input: among 0.1, 0.5 and 0.9, an input of 0.25 goes to
    // place 1 and 0.95 to place 3.
    for (const Case c : {Case{"between", 0.25, 0.6, 1}, Case{"left of the first", 0.05, 0.5, 0},
                         Case{"right of the last", 0.95, 0.2, 3}, Case{"right of the middle", 0.7, 0.3, 2}}) {
        CToneCurves curves = With({{0.1f, 0}, {0.5f, 0.5f}, {0.9f, 1}});
        ToneKnotEditor editor(curves);
        EXPECT_TRUE(editor.Press(c.x, c.y)) << c.what;
        EXPECT_EQ(editor.HeldKnot(), c.index) << c.what;
        const std::vector<Knot>& knots = curves.curves[0].knots;
        ASSERT_EQ(knots.size(), 4u) << c.what;
        EXPECT_EQ(knots[c.index], (Knot{float(c.x), float(c.y)})) << c.what;
        EXPECT_TRUE(StrictlyRising(knots)) << c.what;
        EXPECT_FALSE(editor.Release()) << c.what << ": a click alone changes nothing to report";
    }

    CToneCurves curves = With({{0, 0}, {0.5f, 0.5f}, {1, 1}});
    ToneKnotEditor editor(curves);
    ASSERT_TRUE(editor.Press(0.3, 0.6));
    EXPECT_TRUE(editor.Move(0.32, 0.7));
    EXPECT_TRUE(curves.Changed);
    EXPECT_TRUE(editor.Release());
    // The first release let go of the knot, so a second one has nothing to report.
    EXPECT_FALSE(editor.Release());
    EXPECT_THAT(curves.curves[0].knots, ElementsAre(Knot{0, 0}, Knot{0.32f, 0.7f}, Knot{0.5f, 0.5f}, Knot{1, 1}));
}

TEST(ToneKnotEditor, TheEndsAreNeverHeldAndInteriorKnotsAreHeldWithinReach)
{
    CToneCurves curves;
    ToneKnotEditor editor(curves);
    // Two points near the ends and one on a corner. The press neither holds nor adds a knot, so
    // the move and the release after it must do nothing either.
    for (const auto& [x, y] : {std::pair{0.03, 0.04}, std::pair{0.98, 0.96}, std::pair{0.0, 0.0}}) {
        EXPECT_FALSE(editor.Press(x, y));
        EXPECT_EQ(editor.HeldKnot(), -1);
        EXPECT_FALSE(editor.Move(0.5, 0.5));
        EXPECT_FALSE(editor.Release());
    }
    // False although a knot is now held: the middle one was within reach, so none was added and
    // the count stays at 3.
    EXPECT_FALSE(editor.Press(0.54, 0.46));
    EXPECT_EQ(editor.HeldKnot(), 1);
    EXPECT_EQ(curves.curves[0].knots.size(), 3u);
}

TEST(ToneKnotEditor, AHeldKnotStaysBetweenItsNeighboursAndWithinTheGraph)
{
    CToneCurves curves = With({{0, 0}, {0.3f, 0.3f}, {0.6f, 0.6f}, {1, 1}});
    ToneKnotEditor editor(curves);
    ASSERT_FALSE(editor.Press(0.3, 0.3));
    // Refers to the live knots, so the checks after each move see the current state.
    const std::vector<Knot>& knots = curves.curves[0].knots;
    struct Case {
        double x, y;
        Knot expected;
    };
    // Past a neighbour the knot stops just short of it; beyond the frame it stays on the graph.
    for (const Case c : {Case{0.9, 1.7, {std::nextafter(0.6f, 0.0f), 1}},
                         Case{-0.4, -2, {std::nextafter(0.0f, 1.0f), 0}}, Case{0.45, 0.2, {0.45f, 0.2f}}}) {
        // The same knot stays held through all three moves. An input of 0.9 stops at the last
        // float below 0.6 and an output of 1.7 at 1; -0.4 stops at the first float above 0. The
        // count of 4 shows that going past a neighbour does not merge it.
        ASSERT_TRUE(editor.Move(c.x, c.y));
        ASSERT_EQ(knots.size(), 4u);
        EXPECT_EQ(knots[1], c.expected) << c.x;
        EXPECT_TRUE(StrictlyRising(knots));
    }

    // A knot added left of a first knot that is not at 0 becomes the first, and is held within 0 and its neighbour.
    CToneCurves inner = With({{0.2f, 0.1f}, {0.8f, 0.9f}});
    ToneKnotEditor first(inner);
    ASSERT_TRUE(first.Press(0.1, 0.5));
    // The held knot is now the first, with no neighbour on its left: 0.5 stops just below 0.2, and
    // the output -1 is raised to 0.
    ASSERT_TRUE(first.Move(0.5, -1));
    EXPECT_THAT(inner.curves[0].knots,
                ElementsAre(Knot{std::nextafter(0.2f, 0.0f), 0}, Knot{0.2f, 0.1f}, Knot{0.8f, 0.9f}));
}

TEST(ToneKnotEditor, DraggingOntoAnInteriorNeighbourMergesItButNeverAnEnd)
{
    CToneCurves curves = With({{0, 0}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.6f}, {0.8f, 0.8f}, {1, 1}});
    ToneKnotEditor editor(curves);
    ASSERT_FALSE(editor.Press(0.4, 0.4));
    // The target lies close to the interior knot at (0.2, 0.2), which is removed, so six knots
    // become five and the held index falls from 2 to 1.
    ASSERT_TRUE(editor.Move(0.22, 0.21));
    EXPECT_EQ(editor.HeldKnot(), 1) << "the previous knot went, so the held one moved up";
    EXPECT_THAT(curves.curves[0].knots,
                ElementsAre(Knot{0, 0}, Knot{0.22f, 0.21f}, Knot{0.6f, 0.6f}, Knot{0.8f, 0.8f}, Knot{1, 1}));
    // Just as close to the knot at (0, 0), but an end knot is not merged.
    ASSERT_TRUE(editor.Move(0.03, 0.02));
    EXPECT_EQ(curves.curves[0].knots.size(), 5u) << "the first knot stays";
    EXPECT_TRUE(editor.Release());

    ASSERT_FALSE(editor.Press(0.6, 0.6));
    // The same on the other side: the knot at (0.8, 0.8) goes, which leaves four.
    ASSERT_TRUE(editor.Move(0.78, 0.82));
    EXPECT_THAT(curves.curves[0].knots, ElementsAre(Knot{0, 0}, Knot{0.03f, 0.02f}, Knot{0.78f, 0.82f}, Knot{1, 1}));
    ASSERT_TRUE(editor.Move(0.97, 0.97));
    EXPECT_EQ(curves.curves[0].knots.size(), 4u) << "the last knot stays";
}

TEST(ToneKnotEditor, KnotsThatWouldBreakTheCurveAreRefused)
{
    struct Case {
        const char* what;
        std::vector<Knot> knots;
        double x, y;
        std::size_t count;
    };
    // Evenly spaced from 0 to 1 in steps of 1/16, the fullest curve the editor is expected to
    // leave; the press at 0.03 falls between the first two.
    std::vector<Knot> seventeen;
    for (int k = 0; k < 17; ++k)
        seventeen.push_back({k / 16.0f, k / 16.0f});
    // The second and third presses are too far from a knot in height to take hold of it, yet share
    // its input, so adding them would break the strict rise. The last case is the one in which a
    // knot is added.
    const std::vector<Case> cases = {
        {"an eighteenth knot", seventeen, 0.03, 0.9, 17},
        {"at another's input", {{0, 0}, {0.5f, 0.5f}, {1, 1}}, 0.5, 0.9, 3},
        {"at the first's input", {{0.25f, 0}, {1, 1}}, 0.25, 0.8, 2},
        {"a curve without knots takes knot 0", {}, 0.4, 0.7, 1},
    };
    for (const Case& c : cases) {
        CToneCurves curves;
        curves.curves[0].knots = c.knots;
        ToneKnotEditor editor(curves);
        editor.Press(c.x, c.y);
        EXPECT_EQ(curves.curves[0].knots.size(), c.count) << c.what;
        EXPECT_TRUE(StrictlyRising(curves.curves[0].knots)) << c.what;
    }

    CToneCurves none;
    // No curve is selected, so a press and a move have nothing to act on and the three knots of
    // the first curve stay.
    none.CurrentCurve = -1;
    ToneKnotEditor editor(none);
    EXPECT_FALSE(editor.Press(0.3, 0.7));
    EXPECT_FALSE(editor.Move(0.3, 0.7));
    EXPECT_EQ(none.curves[0].knots.size(), 3u);
}

} // namespace
} // namespace ov::app
