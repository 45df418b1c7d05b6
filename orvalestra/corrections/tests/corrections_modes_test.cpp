/*
 * Pins down the rules that turn a window mode, a stored zoom index and a screen width into what
 * the corrections window shows, without opening a window. Each test calls plain functions on fixed
 * values and shares no state with the others. A mode's traits give its caption, panes and state
 * key; separate functions work out the zoom, toolset page, probe text and toolset place.
 */
#include "corrections/model/corrections_modes.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

TEST(CorrectionsModes, EachModeHasItsPanesTitleAndKey)
{
    // The bare 7 in the last row expects the same answers as ModeCorrections, so a number outside
    // the named modes still gets a full set of traits.
    const struct {
        int mode;
        const char* title;
        const char* caption;
        bool after;
        const char* key;
    } cases[] = {
        {ModeCorrections, "Corrections", "Image Before", true, "HiResCorrectionsWindow"},
        {ModeCorrectionsDriver, "Corrections", "Image Before", true, "HiResCorrectionsWindow"},
        {ModeHighResolution, "High resolution", "Source Image", false, "HiResZoomOnlyWindow"},
        {ModeContouring, "Contouring", "Source Image", false, "HiResContouringWindow"},
        {ModeSeparations, "Separations", "Source Image", false, "HiResSeparationsWindow"},
        {7, "Corrections", "Image Before", true, "HiResCorrectionsWindow"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ModeTitle(c.mode), QString::fromUtf8(c.title)) << c.mode;
        EXPECT_STREQ(TraitsOf(c.mode).sourceCaption, c.caption);
        EXPECT_EQ(TraitsOf(c.mode).afterPane, c.after);
        EXPECT_STREQ(TraitsOf(c.mode).windowStateKey, c.key);
    }
    EXPECT_TRUE(TraitsOf(ModeHighResolution).printerProfileBox);
    EXPECT_FALSE(TraitsOf(ModeContouring).printerProfileBox);
    EXPECT_FALSE(TraitsOf(ModeHighResolution).toolsetShown);
}

TEST(CorrectionsModes, TheWindowOpensAtItsPresetAndNamesItsZoom)
{
    // A fit takes the smaller ratio: 1000 / 4000 is 0.25 and 800 / 2000 is 0.4, so index 0 gives
    // 0.25.
    const ViewSize pane{1000, 800};
    const ViewSize picture{4000, 2000};
    EXPECT_EQ(InitialZoom(ModeCorrections, 2, pane, picture), 0.5);
    EXPECT_DOUBLE_EQ(InitialZoom(ModeCorrections, 0, pane, picture), 0.25);
    // Zoom only always opens fitted.
    EXPECT_DOUBLE_EQ(InitialZoom(ModeHighResolution, 3, pane, picture), 0.25);
    // A stored index outside the presets, or a fit below 0.05, opens at 100 %.
    EXPECT_EQ(InitialZoom(ModeCorrections, 9, pane, picture), 1);
    // The fit here would be 1000 / 30000, about 0.033.
    EXPECT_EQ(InitialZoom(ModeCorrections, 0, pane, {30000, 2000}), 1);

    // "at 50%" from the menu is preset 2, and the title says so.
    ASSERT_EQ(ZoomPresets()[2].name, std::string_view("at 50%"));
    EXPECT_EQ(PresetIndexOf(ZoomPresets()[2].factor), 2);
    // A factor has to equal a preset's; one that is merely close has no index.
    EXPECT_EQ(PresetIndexOf(0.5 + 1e-9), std::nullopt);
    EXPECT_EQ(ZoomTitle(ModeCorrections, 0.5), QStringLiteral("Corrections -- Zoom 50%"));
    EXPECT_EQ(ZoomTitle(ModeHighResolution, ZoomedIn(ZoomedIn(ZoomedIn(1)))),
              QStringLiteral("High resolution -- Zoom 195%"));
}

TEST(CorrectionsModes, TheDriverModesToolsetHasTwoPages)
{
    // Tools 3 and 4 keep their numbers in this mode, but their pages are counted from 0.
    EXPECT_EQ(ToolsetPage(ModeCorrectionsDriver, 3), 0);
    EXPECT_EQ(ToolsetPage(ModeCorrectionsDriver, 4), 1);
    EXPECT_EQ(ToolsetPage(ModeCorrections, 4), 4);
}

TEST(CorrectionsModes, ProbeCellsAreFiveWideAndTheToolsetStandsAtTheRight)
{
    EXPECT_EQ(ProbeCellText(0, QStringLiteral("12")), QStringLiteral("   12"));
    EXPECT_EQ(ProbeCellText(3, QStringLiteral("1234567")), QStringLiteral("1234567"));
    EXPECT_EQ(ProbeCellText(4, QStringLiteral("1")), std::nullopt);
    EXPECT_EQ(ProbeCellText(-1, QStringLiteral("1")), std::nullopt);
    // 1600 - 30 - 320 is 1250: a margin of 30 stays free at the right.
    EXPECT_EQ(ToolsetPlace(1600, 320), QPoint(1250, 50));
}

} // namespace
} // namespace ov::app
