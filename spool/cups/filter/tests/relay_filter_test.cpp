#include "spool/cups/filter/relay_filter.h"

#include <gmock/gmock.h>

using namespace ov::relay;

TEST(RelayFilter, CutsTheMarginsOfTheChosenSet)
{
    RelayChoices choices;
    for (std::size_t i = 0; i < 16; ++i)
        choices.margins_in[i] = static_cast<float>(i) / 10;
    const auto set = [&](bool roll, bool borderless) {
        choices.settings.roll = roll;
        choices.settings.borderless = borderless;
        return choices.margin_set()[0];
    };
    EXPECT_FLOAT_EQ(set(false, false), 0.0f);
    EXPECT_FLOAT_EQ(set(true, false), 0.4f);
    EXPECT_FLOAT_EQ(set(false, true), 0.8f);
    EXPECT_FLOAT_EQ(set(true, true), 1.2f);

    // A letter page at 360 dpi with margins of 0.12 inch aside, 0.12 on top and 0.56 below.
    const RasterPlace letter{.page_width_in = 8.5, .page_height_in = 11};
    const auto area = cut_margins(3060, 3960, 360, {0.12f, 0.12f, 0.12f, 0.56f}, letter);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->left, 43u);
    EXPECT_EQ(area->top, 43u);
    EXPECT_EQ(area->width, 3060u - 86u);
    EXPECT_EQ(area->height, 3960u - 43u - 202u);
    // A raster that leaves out 0.1 inch all round has only the rest cut.
    RasterPlace inside = letter;
    inside.left_in = inside.top_in = 0.1;
    const auto rest = cut_margins(3060 - 72, 3960 - 72, 360, {0.12f, 0.12f, 0.12f, 0.56f}, inside);
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->left, 7u);
    EXPECT_EQ(rest->width, area->width);
    EXPECT_EQ(rest->height, area->height);
    EXPECT_FALSE(cut_margins(100, 100, 100, {0.5f, 0.5f, 0, 0}, {.page_width_in = 1, .page_height_in = 1}));
}

TEST(RelayFilter, ReadsSixteenMarginsOrNone)
{
    EXPECT_FLOAT_EQ(parse_margins("0 0.1 0.2 0.3 1 1 1 1 2 2 2 2 3 3 3 3.5")[15], 3.5f);
    EXPECT_THROW(parse_margins("0 0.1 0.2"), std::invalid_argument);
    EXPECT_THROW(parse_margins("0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 nan"), std::invalid_argument);
    // Borderless sets may reach past the paper's edge; no pixel is cut there.
    EXPECT_FLOAT_EQ(parse_margins("0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 -0.04")[15], -0.04f);
    EXPECT_EQ(cut_margins(100, 100, 100, {-0.2f, 0, 0, 0}, {.page_width_in = 1, .page_height_in = 1})->width, 100u);
}
