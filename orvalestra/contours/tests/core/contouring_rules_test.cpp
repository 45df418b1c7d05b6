/*
 * Checks the plain rules behind contour editing on one small fixture, two squares on a 200 by 100
 * bitmap, and then the file names used for saving contours. The set built from the squares is
 * ordered largest first, so entry 0 is the right square and entry 1 the left, and the expected
 * indices depend on that. Contours count y upward from the bottom, while clicks and bands arrive
 * in view rows counted from the top. Selection and rejection live as flags on the entries, so
 * steps within a test build on each other and their order matters.
 */
#include "contour_fixtures.h"
#include "contours/core/contouring_rules.h"

#include <gmock/gmock.h>

namespace ov::app {
namespace {

using namespace std::chrono_literals;
using test::square;

/// Two squares on a bitmap of 200 × 100 (y up): one at the left, one at the right.
CContourSet two_squares()
{
    CContourSet set;
    BuildContourSet({square(10, 10, 40, 0), square(120, 20, 60, 1)}, kKeepInteriors, set);
    return set;
}

SContouringParams bitmap(std::int32_t width, std::int32_t height)
{
    SContouringParams params;
    params.ContourWidth = width;
    params.ContourHeight = height;
    // With this limit both squares stay visible; the looks test raises it to 1 to hide the left
    // one.
    params.MinimalContourDiameter = 0.1f;
    return params;
}

// Flags come out in entry order, so {0, 1} means that only the smaller, left square is selected.
std::vector<std::int32_t> selected(const CContourSet& set)
{
    std::vector<std::int32_t> out;
    for (const CContourEntry& e : set.entries)
        out.push_back(e.selected);
    return out;
}

TEST(ContouringRules, OpeningShowsOffsetContoursAsTheResult)
{
    CContourSet stored = two_squares();
    // The stored set claims a bitmap twice the size of the current one, so that loading has
    // something to scale.
    stored.RefWidth = 400;
    stored.RefHeight = 200;
    stored.MarkAll(true);
    SContouringParams params = bitmap(200, 100);
    const ContouringSets plain = LoadContouringSets(stored, params, 200, 100);
    EXPECT_EQ(plain.result.count(), 0);
    ASSERT_EQ(plain.working.count(), 2);
    // The right square starts at x 120, and 120 × 200 / 400 = 60.
    EXPECT_EQ(plain.working.entries[0].segments[0].x1, 60) << "brought to the bitmap's size";
    params.Offset = 0.125f;
    const ContouringSets offset = LoadContouringSets(stored, params, 200, 100);
    // With an offset set, the stored contours go to the result unscaled, still in their 400 by 200
    // size, because they are taken as already offset.
    EXPECT_EQ(offset.result, stored);
    EXPECT_EQ(&offset.Shown(), &offset.result);
}

TEST(ContouringRules, ViewPointsLandInsideTheBitmap)
{
    // The view is 400 by 200, twice the bitmap, so coordinates halve, round and are then clamped.
    // 101 gives 50.5 and lands on 51, 99.9 gives 49.95 and lands on 50, and 400 gives 200, which
    // is clamped to the last column, 199.
    const SContouringParams params = bitmap(200, 100);
    const struct {
        double x, y;
        BitmapPoint expected;
    } cases[] = {{0, 0, {0, 0}},      {-30, -1, {0, 0}},   {400, 400, {199, 99}},
                 {100, 50, {50, 25}}, {101, 51, {51, 26}}, {99.9, 0, {50, 0}}};
    for (const auto& c : cases)
        EXPECT_EQ(MapToContourPixels(c.x, c.y, 400, 200, params), c.expected) << c.x << ", " << c.y;
}

TEST(ContouringRules, ClicksFindTheNearestSegment)
{
    const CContourSet set = two_squares();
    // The right square is larger, so first.
    EXPECT_EQ(FindNearestContour(150, 22, set), (NearestContour{0, 0}));
    // The point lies 2 pixels right of the left square's edge at x 10.
    EXPECT_EQ(FindNearestContour(12, 30, set).entry, 1);
    EXPECT_EQ(FindNearestContour(30, 30, set).entry, -1) << "inside, but further than 5 pixels from every edge";
    // The corner is at (10, 10), so the point is 6 pixels short of it along both axes.
    EXPECT_EQ(FindNearestContour(4, 4, set).entry, -1) << "beyond the ends of both edges it is near";
    EXPECT_EQ(FindNearestContour(100, 50, set).entry, -1);
}

TEST(ContouringRules, ClicksAndBandsSelect)
{
    CContourSet set = two_squares();
    // The view row is 100 - 22 - 1 = 77, which flips back to y 22, 2 pixels above the right
    // square's bottom edge at y 20. The last argument tells a toggle (true) from a click that
    // replaces the whole selection (false).
    SelectAtPoint(set, {150, 100 - 22 - 1}, 100, false);
    EXPECT_EQ(selected(set), (std::vector{1, 0}));
    SelectAtPoint(set, {12, 100 - 30 - 1}, 100, true);
    EXPECT_EQ(selected(set), (std::vector{1, 1}));
    SelectAtPoint(set, {100, 50}, 100, true);
    EXPECT_EQ(selected(set), (std::vector{1, 1})) << "a toggle far from everything changes nothing";
    // Without the toggle, a click that hits nothing clears the selection.
    SelectAtPoint(set, {100, 50}, 100, false);
    EXPECT_EQ(selected(set), (std::vector{0, 0}));

    // A band that meets only the box of the left square's bottom edge (y 10, x 10 to 50), in view rows from the top.
    SelectInBand(set, {45, 100 - 12}, {3, 3}, 100);
    // The band replaced the earlier selection state: rows from 88 down cover y 11 to about 9,
    // which takes in the edge at y 10.
    EXPECT_EQ(selected(set), (std::vector{0, 1}));
    SelectInBand(set, {0, 0}, {200, 100}, 100);
    EXPECT_EQ(selected(set), (std::vector{1, 1}));
    // Columns 60 to 100 fall into the gap between the squares, which ends at 50 on one side and
    // 120 on the other, so the band clears both.
    SelectInBand(set, {60, 0}, {40, 100}, 100);
    EXPECT_EQ(selected(set), (std::vector{0, 0}));
}

TEST(ContouringRules, RejectedContoursHideUntilSelected)
{
    CContourSet set = two_squares();
    // The pair says whether rejecting and whether reverting would have any effect on the selected
    // contours; with none selected, both are off.
    EXPECT_EQ(RejectRevertState(set), (RejectRevert{false, false}));
    set.entries[0].selected = 1;
    EXPECT_EQ(RejectRevertState(set), (RejectRevert{true, false}));
    RejectSelected(set);
    EXPECT_EQ(set.entries[0].active, 0);
    EXPECT_EQ(set.entries[1].active, 1);
    // Rejecting leaves the contour selected, and that is what makes the revert available straight
    // away.
    EXPECT_EQ(RejectRevertState(set), (RejectRevert{false, true}));
    const SContouringParams params = bitmap(200, 100);
    EXPECT_EQ(LookOf(set.entries[0], params), ContourLook::SelectedRejected);
    set.ClearSelection();
    // A rejected contour is drawn only while it is selected, so clearing the selection hides it.
    EXPECT_EQ(LookOf(set.entries[0], params), ContourLook::Hidden);
    set.entries[0].selected = 1;
    RevertSelected(set);
    EXPECT_EQ(LookOf(set.entries[0], params), ContourLook::Selected);
}

TEST(ContouringRules, LooksFollowTheCuttingRule)
{
    SContouringParams params = bitmap(200, 100);
    // The left square, of 1600 square pixels.
    CContourEntry entry = two_squares().entries[1];
    // Each case changes fresh copies of the entry and the parameters, so none inherits a change
    // from the one before. The size limit applies to closed contours only, which is why the small
    // open one is still shown.
    const struct {
        const char* name;
        void (*change)(CContourEntry&, SContouringParams&);
        ContourLook expected;
    } cases[] = {
        {"traced", [](CContourEntry&, SContouringParams&) {}, ContourLook::Traced},
        {"loaded", [](CContourEntry& e, SContouringParams&) { e.marked = true; }, ContourLook::Loaded},
        {"too small", [](CContourEntry&, SContouringParams& p) { p.MinimalContourDiameter = 1; }, ContourLook::Hidden},
        {"small but open", [](CContourEntry& e, SContouringParams& p) { e.isClosed = 0, p.MinimalContourDiameter = 1; },
         ContourLook::Traced},
        {"an excluded hole", [](CContourEntry& e, SContouringParams& p) { e.interior = 1, p.ExcludeInteriors = true; },
         ContourLook::Hidden},
        {"no segments", [](CContourEntry& e, SContouringParams&) { e.segments.clear(); }, ContourLook::Hidden},
    };
    for (const auto& c : cases) {
        CContourEntry e = entry;
        SContouringParams p = params;
        c.change(e, p);
        EXPECT_EQ(LookOf(e, p), c.expected) << c.name;
    }
}

// Every change restarts the wait. The last one comes at 250 ms and the pass is due 300 ms later,
// at 550 ms; taking it clears the pending state, so later polls yield nothing. TakeNow skips the
// wait but still needs a pending change.
TEST(ContouringRules, APassRunsOnceChangesStop)
{
    const ContouringDebounce::Clock::time_point start{};
    ContouringDebounce debounce;
    int passes = 0;
    for (const auto at : {0ms, 120ms, 250ms})
        debounce.Changed(start + at);
    for (auto at = 0ms; at < 1000ms; at += 10ms)
        if (debounce.Take(start + at)) {
            ++passes;
            EXPECT_EQ(at, 550ms);
        }
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(debounce.TakeNow());
    debounce.Changed(start);
    EXPECT_TRUE(debounce.TakeNow());
    EXPECT_FALSE(debounce.Pending());
}

// A pass works on its own copy of the parameters, so adopting it may bring back only what the pass
// itself determined: bitmap size, applied offset and traced resolution. Copying the whole
// structure would undo the threshold and offset set in the meantime.
TEST(ContouringRules, AFinishedPassKeepsWhatChangedMeanwhile)
{
    SContouringParams current;
    current.Threshold = 0.5f;
    current.Offset = 0.25f;
    SContouringParams pass;
    pass.ContourWidth = 640;
    pass.ContourHeight = 320;
    pass.AppliedOffset = 3;
    pass.TracedPixelsPerInch = 40;
    AdoptPassParameters(current, pass);
    EXPECT_EQ(current.Threshold, 0.5f);
    EXPECT_EQ(current.Offset, 0.25f);
    EXPECT_EQ(current.ContourWidth, 640);
    EXPECT_EQ(current.ContourHeight, 320);
    EXPECT_EQ(current.AppliedOffset, 3);
    EXPECT_EQ(current.TracedPixelsPerInch, 40);
}

TEST(ContouringRules, KeptContoursCarryTheBitmapsSize)
{
    ContouringSets sets{.working = two_squares(), .result = two_squares()};
    // Leaves one contour in the result against two in the working set, so the count tells which of
    // them was kept.
    sets.result.entries.pop_back();
    const SContouringParams params = bitmap(200, 100);
    const CContourSet kept = ContoursToKeep(sets, params);
    EXPECT_EQ(kept.count(), 1) << "the post-processed contours";
    EXPECT_EQ(kept.RefWidth, 200);
    EXPECT_EQ(kept.RefHeight, 100);
    EXPECT_EQ(kept.contouringData, params);
}

} // namespace
} // namespace ov::app

#include "contours/core/psd_conversion.h"

namespace ov::app {
namespace {

// The flag chooses between a Photoshop document (true) and a contour file (false). The suffix is
// compared with case, so _WITHCONTOUR gets a second one, whereas the extension is compared without
// case. Only the extension of the chosen kind counts: cut.psd saved as a contour file becomes
// cut.psd.ovcontour.
TEST(SaveContourNames, ProposalsAndExtensions)
{
    EXPECT_EQ(ProposedContourName("/photos/", "photo", true), "/photos/photo_withContour");
    EXPECT_EQ(ProposedContourName("/photos/", "photo_withContour", true), "/photos/photo_withContour");
    EXPECT_EQ(ProposedContourName("/photos/", "photo_WITHCONTOUR", true), "/photos/photo_WITHCONTOUR_withContour");
    EXPECT_EQ(ProposedContourName("/shapes/", "photo", false), "/shapes/photo");
    EXPECT_EQ(WithContourExtension("/a/photo_withContour", true), "/a/photo_withContour.psd");
    EXPECT_EQ(WithContourExtension("/a/photo.PSD", true), "/a/photo.PSD");
    EXPECT_EQ(WithContourExtension("/a/cut.OVCONTOUR", false), "/a/cut.OVCONTOUR");
    EXPECT_EQ(WithContourExtension("/a/cut.psd", false), "/a/cut.psd.ovcontour");
}

} // namespace
} // namespace ov::app
