/*
 * Builds `JobSettings` from whole command lines and compares ink set, printable area, media
 * settings and profile paths with known results. The cases need no printer or raster, since the
 * constructor does all the work.
 */
#include "gateways/stylus7600/settings.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

namespace ov::stylus7600 {
namespace {

using testing::PrintToString;

// The same number means different sets on different models: `-I2` is a dye set on the 9880 and
// plain black on the 3800. The first case also shows that folder, capitals and extension of the
// program's name do not matter.
TEST(Settings, TheInkOptionIsAPositionInTheModelsList)
{
    const struct {
        Arguments command;
        const char* name;
        bool seven_inks;
    } cases[] = {
        {{"/x/EPSON9880.EXE", "-I2"}, "KCMYcm Dye", false}, {{"epson9800", "-I7"}, "Embed", false},
        {{"epson9800", "-I9"}, "KMCMYcm Pigment", true},    {{"epson3800", "-I2"}, "K Pigment", false},
        {{"epson3800", "-I6"}, "KCMYcm Pigment", true},     {{"epson2400", "-I11"}, "Gray Matte Pigment", true},
        {{"epson3800", "-I25"}, "KCMYcm Pigment", false},   {{"myepson9800", "-I2"}, "K Pigment", false},
        {{"gw_stylus7600", "-I9"}, "KCMYcm Dye", true},     {{"epson9800", "-I3", "-Ix"}, "K Pigment", false},
    };
    for (const auto& [command, name, seven_inks] : cases) {
        const InkChoice inks = JobSettings(command).inks;
        EXPECT_EQ(inks.set.name, name) << PrintToString(command);
        EXPECT_EQ(inks.seven_inks, seven_inks) << PrintToString(command);
    }
}

// The expected sizes are paper minus margins: 3060 is 8.5 inches, and 84 is 42 on both sides. A
// width of -3 falls back to 8.5 inches, and 30 by 2000 inches is cut to 24 by 1200. Borderless
// areas can exceed the paper, hence `+ 82`, but 9 inches is no borderless width here and keeps the
// usual margins.
TEST(Settings, ThePrintableAreaFollowsPaperAndMargins)
{
    const struct {
        Arguments command;
        int width, length; // in 1/360 inch
    } cases[] = {
        {{"epson7880"}, 3060 - 84, 5040 - 84},
        {{"epson7880", "-c", "-s9"}, 8640 - 84, 8640 - 240}, // past the list: its last page, the 24 in roll
        {{"epson7880", "-sx", "-w-3", "-h10"}, 3060 - 84, 3600 - 84},
        {{"epson7880", "-w30", "-h2000"}, 8640 - 84, 432000 - 84},
        {{"epson7880", "-b", "-w10", "-h10"}, 3600 + 82, 3600 + 30},
        {{"epson7880", "-bc", "-w10.375", "-h10"}, 3735 + 82, 3600 - 240},
        {{"epson7880", "-b", "-w9", "-h10"}, 3240 - 84, 3600 - 84},
    };
    for (const auto& [command, width, length] : cases) {
        const gateway::Inches printable = JobSettings(command).printable;
        EXPECT_EQ(gateway::whole_dots(printable.width, 360), width) << PrintToString(command);
        EXPECT_EQ(gateway::whole_dots(printable.length, 360), length) << PrintToString(command);
    }
}

// With `-F20` first, the medium's own 102 replaces the 20; with `-F20` last, the 20 stays.
TEST(Settings, TheLaterOfMediumAndPaperSettingWins)
{
    const struct {
        Arguments command;
        escp::MediaSettings media;
    } cases[] = {
        {{"epson7800", "-M", "Bark"}, {0, 51, 0, 0, false}},
        {{"epson7800", "-F20", "-M", "premium luster photo 250 roll"}, {102, 0, 0, 3, true, 128}},
        {{"epson7800", "-M", "Premium Luster Photo Paper", "-F20"}, {20, 0, 0, 3, false}},
        {{"epson7800", "-M", "Enhanced Synthetic Paper", "-F-20"}, {20, 26, 0, 1, true}},
        {{"epson7800", "-M", "Velvet Fine Art Roll"}, {116, 0, 0, 4, false}},
        {{"epson7800", "-M", "Velvet Fine Art Sheet", "-F256"}, {0, 0, 1, 7, false}},
    };
    for (const auto& [command, media] : cases)
        EXPECT_EQ(JobSettings(command).options.media, media) << PrintToString(command);
}

TEST(Settings, RelativeProfilesLieInTheDataRoot)
{
    // The folder must exist before the settings, because the constructor already resolves the
    // paths.
    const test::TempDataRoot root;
    // The space before `a.icm` is dropped, and `color/` is put in front only where it is not there
    // yet. The absolute path further down stays as it is.
    const JobSettings settings({"epson3800", "-P", " a.icm", "-N", "color/b.icm"});
    EXPECT_EQ(settings.options.profile, root / "color/a.icm");
    EXPECT_EQ(settings.options.second_profile, root / "color/b.icm");
    EXPECT_EQ(JobSettings({"epson3800", "-P/c.icm"}).options.profile, "/c.icm");
}

} // namespace
} // namespace ov::stylus7600
