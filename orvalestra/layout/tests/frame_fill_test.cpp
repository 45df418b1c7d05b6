#include "layout/model/region/cv10_region.h"
#include "layout/model/templates/frame_fill.h"
#include "layout/model/templates/template_data.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

STemplateFrame Frame(float w, float h, int rotate, int mode)
{
    STemplateFrame frame;
    frame.x = 1;
    frame.y = 0.5f;
    frame.width = w;
    frame.height = h;
    frame.contentsRotate = rotate;
    frame.contentsMode = mode;
    return frame;
}

TEST(FrameFill, APictureStandsInItsFrameTurnedFittedOrFilled)
{
    struct Case {
        const char* name;
        STemplateFrame frame;
        QSizeF picture;
        FrameFill expected;
    };
    const QPointF at(1 + 10, 0.5 + 20);
    const Case cases[] = {
        // A landscape picture in a portrait frame turns by itself, filling it exactly.
        {"auto", Frame(2, 3, 0, 0), {3, 2}, {at, 1, 0, 0, 1, 1, FrameTurn::QuarterCounterClockwise}},
        {"clockwise", Frame(2, 3, 2, 0), {3, 2}, {at, 1, 0, 0, 1, 1, FrameTurn::QuarterClockwise}},
        // Unturned and fitted: two thirds, standing (3 - 4/3) / 2 below the frame's top.
        {"fitted",
         Frame(2, 3, 1, 1),
         {3, 2},
         {at + QPointF(0, (3 - 4.0 / 3) / 2), 2.0f / 3, 0, 0, 1, 1, FrameTurn::None}},
        // Unturned and filled: half again as large, keeping 2 / 4.5 of its width in the middle.
        {"filled", Frame(2, 3, 1, 0), {3, 2}, {at, 1.5f, (1 - 2 / 4.5) / 2, 0, 2 / 4.5, 1, FrameTurn::None}},
        // Turned a quarter and filled: the page's width is the picture's height.
        {"turned and filled",
         Frame(2, 3, 4, 0),
         {4, 2},
         {at, 1.0f, 1.0 / 8, 0, 3.0 / 4, 1, FrameTurn::QuarterCounterClockwise}},
        {"half turn", Frame(2, 3, 3, 0), {2, 3}, {at, 1, 0, 0, 1, 1, FrameTurn::Half}},
        {"same aspect", Frame(4, 6, 0, 0), {2, 3}, {at, 2, 0, 0, 1, 1, FrameTurn::None}},
    };
    for (const Case& c : cases) {
        const FrameFill got = FillFrame(c.frame, {10, 20}, c.picture);
        EXPECT_NEAR(got.origin.x(), c.expected.origin.x(), 1e-6) << c.name;
        EXPECT_NEAR(got.origin.y(), c.expected.origin.y(), 1e-6) << c.name;
        EXPECT_FLOAT_EQ(got.scale, c.expected.scale) << c.name;
        EXPECT_NEAR(got.cropLeft, c.expected.cropLeft, 1e-9) << c.name;
        EXPECT_NEAR(got.cropTop, c.expected.cropTop, 1e-9) << c.name;
        EXPECT_NEAR(got.cropWidth, c.expected.cropWidth, 1e-9) << c.name;
        EXPECT_NEAR(got.cropHeight, c.expected.cropHeight, 1e-9) << c.name;
        EXPECT_EQ(got.turn, c.expected.turn) << c.name;
    }
}

} // namespace
} // namespace ov::app
