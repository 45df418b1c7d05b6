/*
 * Checks the arithmetic and the fallbacks of queue capabilities on hand-built values, with no
 * scheduler involved: device values and the margins read back from them, positions that count from
 * one, and the paper and resolution that settings choose.
 */
#include "platform/cups/capabilities.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

TEST(QueueCapabilities, DeviceValuesOfAPaperGiveBackItsMargins)
{
    // Letter with 3 mm at the sides, 5 mm at the top and 14 mm at the bottom, at 360 by 720 dpi.
    const QueuePaper letter{.name = "na_letter_8.5x11in",
                            .width_hmm = 21590,
                            .length_hmm = 27940,
                            .left_hmm = 300,
                            .bottom_hmm = 1400,
                            .right_hmm = 300,
                            .top_hmm = 500};
    const DeviceValues values = device_values(letter, {360, 720});
    // At 2540 hundredths of a millimetre to the inch, 21590 * 360 / 2540 = 3060 dots across.
    EXPECT_EQ(values[kPhysicalWidth], 3060);
    EXPECT_EQ(values[kPhysicalHeight], 7920);
    // 300 * 360 / 2540 is 42.5 and 500 * 720 / 2540 is 141.7; the expected offsets drop the
    // fraction. That is why the margins below are compared to within one dot.
    EXPECT_EQ(values[kPhysicalOffsetX], 42);
    EXPECT_EQ(values[kPhysicalOffsetY], 141);
    EXPECT_EQ(values[kHorzRes], 3060 - 42 - 42);
    EXPECT_EQ(values[kLogPixelsY], 720);
    const DeviceMargins portrait = margins_from_device_values(values, false);
    EXPECT_NEAR(portrait.left_in, 300 / 2540.0, 1.0 / 360);
    EXPECT_EQ(portrait.left_in, portrait.right_in);
    EXPECT_NEAR(portrait.top_in, 500 / 2540.0, 1.0 / 720);
    EXPECT_NEAR(portrait.bottom_in, 1400 / 2540.0, 1.0 / 720);
    const DeviceMargins landscape = margins_from_device_values(values, true);
    EXPECT_EQ(landscape.top_in, landscape.bottom_in);
    // Landscape splits the unprintable height evenly: (500 + 1400) / 2 = 950.
    EXPECT_NEAR(landscape.top_in, 950 / 2540.0, 1.0 / 720);
    // All-zero values hold no resolution to divide by, and the margin must still come out as 0.
    EXPECT_EQ(margins_from_device_values({}, false).left_in, 0.0f);
}

TEST(QueueCapabilities, IdentifiersArePositionsFromOneAndZeroIsCustom)
{
    const QueueCapabilities caps{.papers = {{.name = "a"}, {.name = "b"}}, .media_types = {"plain", "photo"}};
    EXPECT_EQ(paper_position(caps, "b"), 2);
    EXPECT_EQ(paper_position(caps, "custom_9x9in"), 0);
    EXPECT_EQ(position_from_one(caps.media_types, "plain"), 1);
    EXPECT_EQ(position_from_one(caps.media_types, ""), 0);
}

TEST(QueueCapabilities, SettingsChooseAListedPaperByPositionElseTheirOwnSize)
{
    const QueuePaper letter{.name = "letter", .width_hmm = 21590, .length_hmm = 27940, .left_hmm = 300};
    const QueuePaper wide{.name = "wide", .width_hmm = 60960, .length_hmm = 76200};
    const QueueCapabilities caps{.papers = {letter, wide}, .default_resolution = {300, 300}};
    // Tenths become hundredths, 2032 to 20320. The left margin can come only from `letter`, as
    // `wide` has none, and the name stays empty because the comparison covers it.
    const QueuePaper custom{.width_hmm = 20320, .length_hmm = 25400, .left_hmm = 300};
    struct Case {
        int position, width_tenths, length_tenths;
        QueuePaper paper;
    };
    // Position 3 is just past the two papers, so the settings' size applies; 9 and -2 come without
    // a size and fall back to the first paper.
    const Case cases[] = {
        {2, 0, 0, wide},         {2, 2032, 2540, wide}, // a listed paper keeps its exact size over the settings' tenths
        {0, 2032, 2540, custom}, {3, 2032, 2540, custom}, {9, 0, 0, letter}, {-2, 0, 0, letter},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chosen_paper(caps, c.position, c.width_tenths, c.length_tenths), c.paper) << c.position;
    EXPECT_EQ(chosen_paper({}, 1, 0, 0), QueuePaper());
    EXPECT_EQ(widest_paper_hmm(caps), 60960);

    EXPECT_EQ(chosen_resolution(caps, 720, 0), (QueueResolution{720, 720}));
    EXPECT_EQ(chosen_resolution(caps, 720, 360), (QueueResolution{720, 360}));
    // A negative value across counts as not set, so both numbers come from the default.
    EXPECT_EQ(chosen_resolution(caps, -3, 0), (QueueResolution{300, 300}));
}

} // namespace
} // namespace ov
