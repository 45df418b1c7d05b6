/*
 * Checks the path from a command line to printed dots in three stages: the settings, the colour
 * conversion to six inks, and the halftone that turns ink amounts into two bit planes. Colour
 * tests build a separation from real JobSettings and push single pixels through it, either the
 * whole way with inks_of or through its first stage alone. Profile tests write a small ICC file
 * into a temporary folder and name it with -P, so reading the file is tested too. Tolerances are
 * given where fixed-point rounding is expected, and exact equality where a value must not drift.
 */
#include "formats/byte_io.h"
#include "formats/ink_data.h"
#include "gateways/legacy/designjet/colour.h"
#include "gateways/legacy/designjet/halftone.h"
#include "numerics/lightness.h"
#include "tests/support/support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace ov::designjet {
namespace {

// Each row is one command line and what it must give, and rows for the same model differ by one
// rule. For example, hp5042 cuts -w 70 to its 42 inches but keeps -h 20, and -I 3 stands on HP130
// but becomes 0 on hp5060, whose list ends at 2.
TEST(Settings, TheCommandLineChoosesQualityPaperAndInkSet)
{
    const struct {
        Arguments command;
        int quality;
        int resolution;
        float width;
        float length;
        int ink_set;
    } cases[] = {
        {{"/x/HP130.exe", "-d", "12"}, 12, 600, 0, 0, 0},
        {{"hp5060", "-d", "0"}, 0, 1200, 60, 60, 0},
        {{"hp5060", "-d", "-1"}, 0, 1200, 60, 60, 0}, // not a number: ignored
        {{"HP130", "-d", "0"}, 1, 600, 0, 0, 0},      // plain paper is never printed at the finest quality
        {{"HP130", "-d", "0", "-M", "Photo Paper"}, 0, 1200, 0, 0, 0},
        {{"HP130", "-d", "5", "-M", "Photo Paper"}, 2, 600, 0, 0, 0},
        {{"HP90", "-d", "7", "-M", "Two-Sided Brochure"}, 2, 600, 0, 0, 0},
        {{"HP30", "-s", "9"}, 1, 600, 12, 18, 0},
        {{"HP30", "-s", "-3"}, 1, 600, 8.5f, 14, 0},
        {{"hp5042", "-w", "70", "-h", "20"}, 0, 1200, 42, 20, 0},
        {{"hp5042", "-s", "3", "-w", "0"}, 0, 1200, 42, 210, 0}, // -s n is entry n + 1
        {{"hp5060", "-s", "6"}, 0, 1200, 60, 300, 0},            // the roll tables end sooner
        {{"HP130", "-I", "3"}, 1, 600, 0, 0, 3},
        {{"hp5060", "-I", "3"}, 0, 1200, 60, 60, 0},
        {{"hp5060", "-I", "2"}, 0, 1200, 60, 60, 2},
    };
    for (const auto& [command, quality, resolution, width, length, ink_set] : cases) {
        // The settings are built anew for each row, so no option carries over to the next one.
        const JobSettings settings(command);
        EXPECT_EQ(settings.quality_index, quality) << testing::PrintToString(command);
        EXPECT_EQ(settings.quality.resolution, resolution) << testing::PrintToString(command);
        EXPECT_FLOAT_EQ(settings.paper.width, width) << testing::PrintToString(command);
        EXPECT_FLOAT_EQ(settings.paper.length, length) << testing::PrintToString(command);
        EXPECT_EQ(settings.ink_set, ink_set) << testing::PrintToString(command);
    }
    // 720 is not one of 300, 600 and 1200. It becomes 300, not the nearest value, which would be
    // 600.
    EXPECT_EQ(JobSettings({"HP30", "-R", "720"}).input_resolution, 300);
    EXPECT_EQ(JobSettings({"HP30", "-R", "1200"}).input_resolution, 1200);
    EXPECT_THROW(JobSettings({"hp5000"}), ProgramError);
}

TEST(Settings, FilesAreTheWordsAfterTheOptions)
{
    // Scanning stops at `job`, the first word that is neither an option nor an option's argument,
    // so the -p after it is not read and sets no printer.
    const JobSettings send({"HP90", "-T", "job", "-p", "Other"});
    EXPECT_EQ(send.options.send_file, "job");
    EXPECT_EQ(send.options.printer, "");
    // -f takes `in` as its own argument, and `out` is the first word left over.
    const JobSettings two({"HP90", "-f", "in", "out"});
    EXPECT_EQ(two.input_file, "in");
    EXPECT_EQ(two.output_file, "out");
}

// Dithers two flat inks and counts levels. Black at full strength must give nearly the top level
// everywhere, and cyan at half a level must give level 1 on about half of the dots.
TEST(Halftone, LevelsFollowTheInkAndTakeTwoPlanes)
{
    for (const int resolution : {600, 1200})
        for (const int levels : {2, 3}) {
            constexpr int kWidth = 1100; // more than two tiles at 600 dpi
            const Halftone halftone(kWidth, levels, resolution);
            ink::PlanarRow row(kInks, kWidth);
            std::fill(row[ink::Black].begin(), row[ink::Black].end(), 65535);
            // Half of one level's step: 16383 for two levels, 10922 for three. Cyan may therefore
            // only land on 0 or 1.
            std::fill(row[ink::Cyan].begin(), row[ink::Cyan].end(), 65535 / levels / 2);
            // Starts with all bits set, so a byte that dither_row fails to write shows up as ink.
            Bytes bytes(halftone.row_bytes(), 0xFF);
            const RowPlanes planes(bytes, halftone.plane_bytes());
            int full = 0;
            int ones = 0;
            // 1100 dots are 137 bytes and 4 dots, so the low four bits of a plane's last byte lie
            // past the row's end and must be 0.
            for (int y = 0; y < 64; ++y) {
                halftone.dither_row(row, y, bytes);
                // Nothing is ever set past the row's last dot, nor for inks that are 0.
                EXPECT_EQ(planes.plane(ink::Black, 0).back() & 0x0F, 0);
                for (const int ink : {ink::Magenta, ink::Yellow, ink::LightCyan, ink::LightMagenta})
                    for (const int bit : {0, 1})
                        EXPECT_TRUE(std::ranges::all_of(planes.plane(ink, bit), [](std::uint8_t b) { return b == 0; }));
                for (int x = 0; x < kWidth; ++x) {
                    // A full ink may fall one level short where the threshold is highest, but the
                    // check below allows that for less than one dot in a thousand.
                    full += planes.level(ink::Black, x) == levels;
                    EXPECT_GE(planes.level(ink::Black, x), levels - 1);
                    EXPECT_LE(planes.level(ink::Cyan, x), 1);
                    ones += planes.level(ink::Cyan, x);
                }
            }
            // 64 rows are only part of the matrix's height, which is why the share of cyan dots
            // has a tolerance of 0.02.
            const double dots = 64.0 * kWidth;
            EXPECT_GT(full / dots, 0.999) << resolution << " " << levels;
            EXPECT_NEAR(ones / dots, 0.5, 0.02) << resolution << " " << levels;
        }
}

// The row number alone chooses the thresholds: the same ink on rows 0 and 1 must give different
// dots, and row 256 must repeat row 0.
TEST(Halftone, ConsecutiveRowsTakeConsecutiveMatrixRows)
{
    const Halftone halftone(256, 2, 600);
    ink::PlanarRow row(kInks, 256);
    // 20000 is about 0.61 of a step at two levels, so the thresholds decide between 0 and 1. At 0
    // or an exact level the rows could look alike.
    std::fill(row[ink::Yellow].begin(), row[ink::Yellow].end(), 20000);
    Bytes first(halftone.row_bytes());
    Bytes second(halftone.row_bytes());
    Bytes again(halftone.row_bytes());
    halftone.dither_row(row, 0, first);
    halftone.dither_row(row, 1, second);
    halftone.dither_row(row, 256, again); // the tile's height later
    EXPECT_NE(first, second);
    EXPECT_EQ(first, again);
}

// Samples a linear function on a coarse grid, so that correct interpolation gives the function
// itself back at points between the grid's nodes.
TEST(Lut3d, InterpolatesInsideAndHoldsLargeValues)
{
    constexpr int g = 5;
    std::vector<std::uint16_t> grid;
    // The first input varies fastest, and each point holds its six outputs together. This is the
    // order that Lut3d expects.
    for (int i2 = 0; i2 < g; ++i2)
        for (int i1 = 0; i1 < g; ++i1)
            for (int i0 = 0; i0 < g; ++i0) {
                // Linear in each input; constants above 32767 need more than 16 bits.
                const int linear = (i0 * 3 + i1 * 2 + i2) * 65535 / (6 * (g - 1));
                // The weights 3, 2 and 1 tell the axes apart, so swapped inputs would fail. The
                // constants catch overflow, and the output that follows the first input alone
                // shows whether the other two leak into it.
                grid.insert(grid.end(), {static_cast<std::uint16_t>(linear), 50000, 65535,
                                         static_cast<std::uint16_t>(i0 * 65535 / (g - 1)), 0, 40000});
            }
    const Lut3d lut(g, grid);
    // Both corners, an edge and points inside cells. The last point lies close to the middle node,
    // 32767, on all axes, with inputs on either side of it.
    for (const auto& [c0, c1, c2] : std::vector<std::array<int, 3>>{
             {0, 0, 0}, {65535, 65535, 65535}, {1000, 30000, 60000}, {65535, 0, 12345}, {33000, 32000, 31000}}) {
        std::uint16_t out[6];
        lut.eval(c0, c1, c2, out);
        // Slopes have ten bits of fraction: across a cell of 16384, that loses up to 16 on each axis.
        EXPECT_NEAR(out[0], (c0 * 3 + c1 * 2 + c2) / 6.0, 33) << c0 << " " << c1 << " " << c2;
        EXPECT_NEAR(out[1], 50000, 2);
        EXPECT_NEAR(out[2], 65535, 2);
        EXPECT_NEAR(out[3], c0, 17);
        EXPECT_EQ(out[4], 0);
        EXPECT_NEAR(out[5], 40000, 2);
    }
}

// The table must reach both ends exactly and never turn back, or a darker input could print
// lighter.
TEST(Colour, TheLightnessTableRunsFromPaperToFullInk)
{
    const ink::Table table = make_lightness_table(kDefaultMaxDensity);
    EXPECT_EQ(table.front(), 0);
    EXPECT_EQ(table.back(), 65535);
    EXPECT_TRUE(std::is_sorted(table.begin(), table.end()));
}

// Fixes the size of the built-in grid, its two end corners and its gray axis. The first point must
// be bare paper, and the last is pinned to exact ink amounts, so any change to the curves or the
// grid's making shows here.
TEST(Colour, TheBuiltInGridGoesFromPaperToTheFullCorner)
{
    const JobSettings settings({"HP130", "-d", "1"});
    const InkCurves curves = build_ink_curves(settings, {3, 2}, std::nullopt, std::nullopt);
    const std::vector<std::uint16_t> grid = built_in_grid(0, curves.tables, kDefaultMaxDensity);
    // 31 points on each of three axes with six inks each. The assertion is fatal because the lines
    // below index into the grid; one step along the gray axis is 993 points.
    ASSERT_EQ(grid.size(), 31u * 31 * 31 * 6);
    EXPECT_TRUE(std::all_of(grid.begin(), grid.begin() + 6, [](std::uint16_t v) { return v == 0; }));
    EXPECT_EQ(std::vector<std::uint16_t>(grid.end() - 6, grid.end()),
              (std::vector<std::uint16_t>{38178, 27784, 32753, 58982, 15246, 15246}));
    // Along the gray axis, black never falls.
    for (int i = 1; i < 31; ++i)
        EXPECT_GE(grid[((i * 31 + i) * 31 + i) * 6 + ink::Black], grid[(((i - 1) * 31 + i - 1) * 31 + i - 1) * 6 + 3]);
}

// Runs the first stage without the ink curves after it, so the numbers are those of the colour
// model itself.
TEST(Colour, TheCmykModelKeepsFourFifthsOfGrayAndTurnsCyanTowardYellow)
{
    const JobSettings settings({"hp5060", "-d", "1", "-I", "2"});
    const ink::Separation separation = make_separation(settings, {4, 2});
    // Only the stage: the model keeps 0.8 of a gray in all three, whatever the sector.
    for (const std::uint16_t v : {1000, 30000, 65535}) {
        // Equal cyan, magenta and yellow without black: 65535 must come out as about 52428 in
        // each.
        const std::vector<std::uint16_t> pixel{v, v, v, 0};
        ink::PlanarRow channels(separation.stage->channels(), 1);
        separation.stage->convert(pixel, 0, channels);
        for (const int colour : {ink::Cyan, ink::Magenta, ink::Yellow})
            EXPECT_NEAR(channels[colour][0], 0.8 * v, 2) << v;
    }
    // Full cyan is the far end of its wedge; it keeps 0.96 of itself and takes 0.384 of yellow.
    const std::vector<std::uint16_t> cyan{65535, 0, 0, 0};
    ink::PlanarRow channels(separation.stage->channels(), 1);
    separation.stage->convert(cyan, 0, channels);
    // 0.96 of 65535 is about 62914, and 0.384 is about 25165, so yellow gets two fifths of what
    // cyan keeps. Magenta must stay at exactly 0.
    EXPECT_NEAR(channels[ink::Cyan][0], 0.96 * 65535, 2);
    EXPECT_NEAR(channels[ink::Yellow][0], 0.384 * 65535, 2);
    EXPECT_EQ(channels[ink::Magenta][0], 0);
}

/// A profile with nothing but the tag of ink data.
std::filesystem::path write_profile(const test::TempDir& folder, const QmdtWriter& items)
{
    // The ICC header of 128 bytes, the tag count of 4 and one table entry of 12, so the tag's data
    // starts at byte 144.
    constexpr std::uint32_t kTagStart = 128 + 4 + 12;
    const Bytes tag = items.tag();
    const auto size = static_cast<std::uint32_t>(tag.size());
    ByteWriter file(std::endian::big);
    // These fields must add up to 128 bytes, with `acsp` at byte 36 where ICC puts it. A changed
    // length has to be made up in the zeros, or the tag table moves.
    file.u32(kTagStart + size).zeros(4).u32(0x02100000).bytes("prtrRGB Lab ").zeros(12).bytes("acsp").zeros(88);
    file.u32(1).u32(kQmdtSignature).u32(kTagStart).u32(size).bytes(tag);
    return folder.write("inks.icm", text_of(file.data()));
}

// Converts a single pixel through the whole separation. The pixel must hold as many samples as the
// separation was made for.
std::vector<std::uint16_t> inks_of(const ink::Separation& separation, const std::vector<std::uint16_t>& pixel)
{
    ink::Separation::Row row(separation, 1);
    // The result is a reference, so its values are copied out while the row still exists.
    const ink::PlanarRow& inks = row.convert(pixel, 0);
    std::vector<std::uint16_t> values;
    for (int ink = 0; ink < kInks; ++ink)
        values.push_back(inks[ink][0]);
    return values;
}

/// The red, green and blue density of a pixel's inks, by the print model that the built-in curves are made for.
std::array<double, 3> densities_of(const std::vector<std::uint16_t>& inks)
{
    // Scales an ink amount so that 65535 is 1.
    const auto ink = [&](int which) { return inks[which] / 65535.0; };
    // Black adds its full density to red, green and blue alike, while a light ink adds only its
    // share to the colour of its dark partner. Yellow has no light partner.
    const double black = ink(ink::Black);
    return {ink::kSolidDensity * (ink(ink::Cyan) + ink::kLightInkStrength * ink(ink::LightCyan) + black),
            ink::kSolidDensity * (ink(ink::Magenta) + ink::kLightInkStrength * ink(ink::LightMagenta) + black),
            ink::kSolidDensity * (ink(ink::Yellow) + black)};
}

// Turns the printed inks back into densities and compares them with those the colour asked for, so
// the test does not depend on how black and light inks share the work.
TEST(Colour, RgbPrintsEachColourAsDarkAsItIsAndKeepsItsHue)
{
    // Each of red, green and blue is as dark as the lightness scale makes its value, whatever the other two are.
    const double lowest = numerics::lstar_from_y(std::pow(10.0, -kDefaultMaxDensity));
    // Value 0 maps to the lightness of the darkest density and value 1 to paper, evenly in
    // lightness between them. So 0 asks for kDefaultMaxDensity and 1 for density 0.
    const auto density = [&](double value) {
        return -std::log10(numerics::y_from_lstar(lowest + (1 - lowest) * value));
    };
    const std::array<double, 3> colours[] = {{0.1, 0.1, 0.1},  {0.5, 0.5, 0.5},  {0.9, 0.9, 0.9},
                                             {0.3, 0.45, 0.8}, {0.8, 0.6, 0.45}, {0.5, 0.5, 0.2},
                                             {0.4, 0.1, 0.1},  {0.2, 0.7, 0.3},  {0.95, 0.3, 0.9}};
    // Full colours: where a value is full there is no ink on it at all, where it is none its colour is near the most
    // that its inks lay down.
    const std::array<double, 3> full[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}};
    // Two ink sets at two qualities must both reach the same densities, since the target depends
    // on neither.
    for (const auto& command : {Arguments{"HP130", "-d", "1"}, Arguments{"HP130", "-d", "2", "-I", "3"}}) {
        const ink::Separation rgb = make_separation(JobSettings(command), {3, 2});
        const auto printed = [&](const std::array<double, 3>& colour) {
            return densities_of(inks_of(rgb, {static_cast<std::uint16_t>(colour[0] * 65535),
                                              static_cast<std::uint16_t>(colour[1] * 65535),
                                              static_cast<std::uint16_t>(colour[2] * 65535)}));
        };
        for (const auto& colour : colours) {
            const std::array<double, 3> got = printed(colour);
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(got[c], density(colour[c]), 0.05)
                    << command.back() << " " << colour[0] << " " << colour[1] << " " << colour[2] << " channel " << c;
        }
        // A full channel must be exactly 0, as a trace of ink there would tint a pure colour. An
        // empty channel only has to pass 1.8, since a single colour's inks need not reach the full
        // gray density.
        for (const auto& colour : full) {
            const std::array<double, 3> got = printed(colour);
            for (int c = 0; c < 3; ++c) {
                if (colour[c] == 1)
                    EXPECT_EQ(got[c], 0) << command.back() << " " << colour[0] << colour[1] << colour[2];
                else
                    EXPECT_GT(got[c], 1.8) << command.back() << " " << colour[0] << colour[1] << colour[2];
            }
        }
    }
}

// Gives each part of the profile its own recognisable numbers, so that the result shows which part
// was used.
TEST(Colour, AProfileGivesTheCurvesTheGridAndTheDarkestDensity)
{
    const test::TempDir folder;
    QmdtWriter items;
    for (std::uint16_t ink = 0; ink < kInks; ++ink) {
        // Each ink's curve is a straight line up to its own top: 10000 for the first ink, 20000
        // for the second, up to 60000 for the sixth.
        ink::Curve line;
        for (int i = 0; i < ink::kCurvePoints; ++i)
            line[i] = static_cast<std::uint16_t>(i * 10000 * (ink + 1) / 255);
        items.u16s(ink, line);
    }
    // The third factor is the darkest density, which the gray checks below look for.
    items.fixed16s(std::array{0.9f, 0.85f, 1.5f});
    // Two points along each axis: cyan follows the first input, the others are the same at all eight.
    std::vector<std::uint16_t> grid;
    // Bit 0 of the point number is the first input, as that one varies fastest. The 32768 for the
    // last ink becomes about 30000 on its curve.
    for (int point = 0; point < 8; ++point)
        grid.insert(grid.end(), {static_cast<std::uint16_t>(point & 1 ? 65535 : 0), 65535, 65535, 65535, 0, 32768});
    items.grid(2, grid);
    const std::filesystem::path profile = write_profile(folder, items);

    // Six samples are already ink amounts, so they skip the grid and meet only the curves.
    const JobSettings six({"hp5060", "-d", "1", "-P", profile.string()});
    EXPECT_EQ(inks_of(make_separation(six, {6, 2}), std::vector<std::uint16_t>(6, 65535)),
              (std::vector<std::uint16_t>{10000, 20000, 30000, 40000, 50000, 60000}));
    // Every colour meets the profile's grid, then its curves. A gray's lightness follows the profile's density.
    const ink::Separation rgb = make_separation(six, {3, 2});
    for (const std::uint16_t gray : {0, 20000, 50000}) {
        const std::vector<std::uint16_t> inks = inks_of(rgb, {gray, gray, gray});
        // Undoes the steps in order: the lightness table of density 1.5, its complement as the
        // grid's input, then cyan's curve, which tops out at 10000.
        const double cyan = (65535 - make_lightness_table(1.5)[gray]) * 10000.0 / 65535;
        EXPECT_NEAR(inks[ink::Cyan], cyan, 2) << gray;
        EXPECT_THAT(std::vector(inks.begin() + 1, inks.end() - 1), testing::ElementsAre(20000, 30000, 40000, 0));
        EXPECT_NEAR(inks.back(), 30000, 1);
    }
    // Shows that the cyan check can tell the densities apart: a gap of 1000 in the table is about
    // 150 in cyan, far beyond its tolerance of 2.
    EXPECT_GT(std::abs(make_lightness_table(1.5)[20000] - make_lightness_table(kDefaultMaxDensity)[20000]), 1000);
}

// A profile with two of the three factors must be refused whole, not used in part.
TEST(Colour, AProfileWithoutItsThreeFactorsIsNotUsed)
{
    const test::TempDir folder;
    QmdtWriter items;
    for (std::uint16_t ink = 0; ink < kInks; ++ink)
        items.u16s(ink, ink::Curve{});
    items.fixed16s(std::array{0.9f, 0.85f});
    const std::filesystem::path profile = write_profile(folder, items);
    EXPECT_FALSE(profile_inks(profile));

    // Its curves would print nothing; the built-in ones print.
    const JobSettings with({"hp5060", "-d", "1", "-P", profile.string()});
    // The same options without the profile give the reference, so the test holds even if the
    // built-in curves change.
    const JobSettings without({"hp5060", "-d", "1"});
    const std::vector<std::uint16_t> pixel{20000, 30000, 40000};
    // Three samples test both grid and curves against the built-in ones. The six-sample check
    // after it covers the path without a grid, where the profile's zero curves would leave no ink
    // at all.
    EXPECT_EQ(inks_of(make_separation(with, {3, 2}), pixel), inks_of(make_separation(without, {3, 2}), pixel));
    EXPECT_THAT(inks_of(make_separation(with, {6, 2}), std::vector<std::uint16_t>(6, 30000)),
                testing::Contains(testing::Gt(0)));
}

} // namespace
} // namespace ov::designjet
