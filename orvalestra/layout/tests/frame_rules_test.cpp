/*
 * Checks the arithmetic behind a template editor with plain numbers, without building a widget or
 * a scene. Frame positions, sizes and gaps are in the template's own units, and only the scale,
 * ruler and outline checks turn them into view coordinates. The tests share nothing but the Box
 * helper, so their order does not matter.
 */
#include "layout/model/region/cv10_region.h"
#include "layout/model/templates/frame_rules.h"
#include "layout/model/templates/template_chain.h"
#include "layout/model/templates/template_data.h"

#include <gtest/gtest.h>

#include <deque>

namespace ov::app {
namespace {

FrameBox Box(double x, double y, double w, double h, bool background = false)
{
    // Both rectangles are given alike, so a case turns on the background flag and not on a
    // difference between the two.
    return {QRectF(x, y, w, h), QRectF(x, y, w, h), background};
}

TEST(FrameRules, TheTemplateFitsTheViewAndTheRulersStartWhereItIsDrawn)
{
    // The height decides here: 448 less 8, over 6, is 73.33, while the width would allow about 80.
    const double scale = TemplateEditorScale({648, 448}, {8, 6});
    EXPECT_NEAR(scale, 440.0 / 6, 1e-12);
    EXPECT_NEAR(8 * scale, 586.67, 0.005);
    // The room left over is halved: (648 - 586.67) / 2 = 30.67 across and (448 - 440) / 2 = 4
    // down.
    const QPointF origin = TemplateRulerOrigin({648, 448}, {8, 6}, scale);
    EXPECT_NEAR(origin.x(), 30.67, 0.005);
    EXPECT_NEAR(origin.y(), 4.0, 1e-9);
}

TEST(FrameRules, AnOutlineStandsWithItsExtentsAtTheScale)
{
    STemplateFrame frame;
    frame.x = 1;
    frame.y = 2;
    frame.width = 3;
    frame.height = 4;
    frame.backgroundExtraLeft = frame.backgroundExtraTop = frame.backgroundExtraRight = frame.backgroundExtraBottom =
        0.5f;
    // The extents move the item's corner out, (1 - 0.5) · 100 = 50 and (2 - 0.5) · 100 = 150, and
    // both sides add to its size, (3 + 1) · 100 = 400.
    const FrameOutlineGeometry g = OutlineGeometry(frame, 100);
    EXPECT_EQ(g.itemPos, QPointF(50, 150));
    EXPECT_EQ(g.outer.size(), QSizeF(400, 500));
    EXPECT_EQ(g.frame, QRectF(100, 200, 300, 400));
    // The frame proper's left as the outline reads it back, and the outline's own.
    EXPECT_EQ((g.itemPos.x() + g.frame.x() - g.outer.x()) / 100, 1);
    EXPECT_EQ(g.itemPos.x() / 100, 0.5);

    frame.backgroundExtraLeft = frame.backgroundExtraTop = frame.backgroundExtraRight = frame.backgroundExtraBottom = 0;
    EXPECT_EQ(OutlineGeometry(frame, 100).itemPos, QPointF(100, 200));
}

TEST(FrameRules, ADraggedFrameStaysInsideTheTemplateAndOffTheOthers)
{
    const QSizeF size(8, 6);
    const QRectF current(0, 3, 2, 2);
    struct Case {
        const char* name;
        std::vector<FrameBox> others;
        QRectF proposed;
        bool unchanged;
        QRectF result;
    };
    // A frame is pushed the shorter way out: at (2.2, 1) it overlaps by 0.2 across and 1 down, so
    // it goes left to x = 2. In the last case the push left would end at 0.5 - 2 = -1.5, outside
    // the template, and the frame falls back to where it stood.
    const Case cases[] = {
        {"free", {Box(4, 0, 2, 2)}, QRectF(1, 3, 2, 2), true, QRectF(1, 3, 2, 2)},
        {"past the right edge", {}, QRectF(7, 3, 2, 2), false, QRectF(6, 3, 2, 2)},
        {"past the top left", {}, QRectF(-1, -0.5, 2, 2), false, QRectF(0, 0, 2, 2)},
        {"pushed left off a frame", {Box(4, 0, 2, 2)}, QRectF(2.2, 1, 2, 2), false, QRectF(2, 1, 2, 2)},
        {"touching is no overlap", {Box(4, 0, 2, 2)}, QRectF(2, 1, 2, 2), true, QRectF(2, 1, 2, 2)},
        {"over a frame with a background",
         {Box(4, 0, 2, 2, true)},
         QRectF(4.5, 0.5, 2, 2),
         true,
         QRectF(4.5, 0.5, 2, 2)},
        // Pushed left off the first, then up off the second: the second push ends the scan.
        {"pushed both ways", {Box(4, 0, 2, 2), Box(0, 2, 8, 1)}, QRectF(3.5, 0.2, 2, 2), false, QRectF(2, 0, 2, 2)},
        {"a push out of the template", {Box(0.5, 0, 2, 2)}, QRectF(0.2, 0.2, 2, 2), false, current},
    };
    for (const Case& c : cases) {
        // The call corrects the rectangle in place and returns true only if it stayed as proposed,
        // so each case works on a copy.
        QRectF rect = c.proposed;
        EXPECT_EQ(ConstrainFrameRect(c.others, current, size, rect), c.unchanged) << c.name;
        EXPECT_NEAR(rect.x(), c.result.x(), 1e-12) << c.name;
        EXPECT_NEAR(rect.y(), c.result.y(), 1e-12) << c.name;
        EXPECT_NEAR(rect.width(), c.result.width(), 1e-12) << c.name;
        EXPECT_NEAR(rect.height(), c.result.height(), 1e-12) << c.name;
    }
}

TEST(FrameRules, ANewFrameBackgroundReachesNoFurtherThanTheEdgesNeighboursAndPreferences)
{
    const QRectF frame(0.3, 1.0, 2, 2);
    EXPECT_EQ(NearestFrameGaps(frame, {}), QSizeF(kNoFrameGap, kNoFrameGap));
    EXPECT_EQ(DefaultFrameExtents(frame, NearestFrameGaps(frame, {}), {8, 6}, {1, 1, 1, 1}), QSizeF(0.3, 1.0));

    // A neighbour 0.75 to the right and one 0.5 below; an overlapping one leaves no room at all.
    const std::vector<FrameBox> near = {Box(3.05, 0, 1, 1.5), Box(0, 3.5, 1, 1)};
    const QSizeF gaps = NearestFrameGaps(frame, near);
    EXPECT_FLOAT_EQ(gaps.width(), 0.75f);
    EXPECT_FLOAT_EQ(gaps.height(), 0.5f);
    // Each direction takes its own smallest limit: the gap of 0.75 beats the preference of 1
    // across, the preference of 0.25 beats the gap of 0.5 down.
    EXPECT_EQ(DefaultFrameExtents({2, 1.5, 1, 1}, {0.75, 0.5}, {8, 6}, {1, 0.25, 1, 1}), QSizeF(0.75, 0.25));
    EXPECT_EQ(NearestFrameGaps(frame, std::vector<FrameBox>{Box(1, 1, 4, 4)}), QSizeF(0, 0));
}

TEST(FrameRules, GroupColoursAvoidBlackWhiteAndTakenOnes)
{
    // The first three are refused as black, white and taken. The queue holds nothing after the
    // fourth, so the search must stop there.
    std::deque<QColor> drawn = {QColor(0, 0, 0), QColor(255, 255, 255), QColor(51, 0, 0), QColor(0, 102, 0)};
    const auto draw = [&] {
        const QColor next = drawn.front();
        drawn.pop_front();
        return next;
    };
    const std::vector<QColor> taken = {QColor(51, 0, 0)};
    EXPECT_EQ(NewGroupColor(taken, draw), QColor(0, 102, 0));
    int draws = 0;
    // A draw that yields nothing but black must not loop for ever: after 256 tries the last colour
    // is accepted as it is.
    EXPECT_EQ(NewGroupColor(taken, [&] { return ++draws, QColor(0, 0, 0); }), QColor(0, 0, 0));
    EXPECT_EQ(draws, 256);
    // The editor's own draw makes only dark steps, never white.
    for (int i = 0; i < 50; ++i)
        EXPECT_NE(NewGroupColor({}, RandomTemplateColor), QColor(255, 255, 255));
}

TEST(FrameRules, GroupEntriesAndBackgroundPictures)
{
    EXPECT_EQ(GroupEntryOf(-1), 1);
    EXPECT_EQ(GroupEntryOf(0), 0);
    EXPECT_EQ(GroupEntryOf(3), 3);
    // The largest centred part with the target's aspect: a square from 400 by 200 is 200 wide and
    // starts at (400 - 200) / 2 = 100.
    EXPECT_EQ(BackgroundSourceRect({100, 100}, {400, 200}), QRect(100, 0, 200, 200));
    EXPECT_EQ(BackgroundSourceRect({100, 50}, {300, 300}), QRect(0, 75, 300, 150));
}

} // namespace
} // namespace ov::app
