// Where a job's curves come from: built in, a profile, the printer's ink curve file, and its calibration.
#include "ink_support.h"

#include "formats/ink_data.h"
#include "gateways/ink/curves/channel_tables.h"
#include "tests/support/support.h"

#include <fmt/core.h>

namespace ov::ink::test {

namespace {

using ov::test::TempDir;
using testing::ElementsAre;
using testing::HasSubstr;

// Input x maps to x * end / kFullInk, so the curve starts at 0 and reaches `end` at full ink:
// line_to(10000) gives 10000 for 65535.
Curve line_to(double end)
{
    return curve_of([end](double x) { return x * end / kFullInk; });
}

/// A profile with nothing but the tag of ink data.
std::filesystem::path write_profile(const TempDir& folder, const std::string& name, const QmdtWriter& items)
{
    // The tag data follows the 128-byte ICC header, the 4-byte tag count and one 12-byte directory
    // entry, so it starts at byte 144. The directory's offset and the file size both rest on this
    // sum.
    constexpr std::uint32_t kTagStart = 128 + 4 + 12;
    const Bytes tag = items.tag();
    const auto size = static_cast<std::uint32_t>(tag.size());
    ByteWriter file(std::endian::big);
    // These fields must fill the header exactly: 4 + 4 + 4 + 12 + 12 + 4 + 88 = 128. A change to
    // one needs a matching change to the zeros, or `acsp` and the directory leave their fixed
    // places.
    file.u32(kTagStart + size).zeros(4).u32(0x02100000).bytes("prtrCMYKLab ").zeros(12).bytes("acsp").zeros(88);
    file.u32(1).u32(kQmdtSignature).u32(kTagStart).u32(size).bytes(tag);
    return folder.write(name, text_of(file.data()));
}

/// Curves that end at 10000, 20000 and so on.
QmdtWriter six_curves()
{
    QmdtWriter items;
    // The item number is the ink's position, so an amount in a result names its curve: 10000 cyan,
    // 20000 magenta, 30000 yellow, 40000 black, 50000 light cyan, 60000 light magenta.
    for (std::uint16_t ink = 0; ink < kBasicInks; ++ink)
        items.u16s(ink, line_to(10000 * (ink + 1)));
    return items;
}

// Four curves of 256 entries need 1024 values; fewer leave the last curve short. Entry n of a
// curve is n * 100.6, hence 25653 at 255, except that entry 1 lies above the 16-bit range in the
// third curve and below zero in the fourth.
std::string curve_file(int values)
{
    std::string text = "4 256\n";
    for (int i = 0; i < values; ++i)
        text += fmt::format("{}\n", i == 2 * 256 + 1 ? 70000 : i == 3 * 256 + 1 ? -5 : i % 256 * 100.6);
    return text;
}

/// Straight ramps that end at `ends` in the order of the file: K, C, M, Y, light C, light M.
std::string measurements(const std::array<double, kBasicInks>& ends, int lines = 256)
{
    std::string text;
    for (int line = 0; line < lines; ++line) {
        // The input level covers 0 to 255 whatever the number of lines: steps of 1 for 256 lines,
        // of 3 for 86. At least two lines are needed because of the division by lines - 1.
        text += std::to_string(line * 255.0 / (lines - 1));
        for (const double end : ends)
            text += fmt::format(" {}", end * line / (lines - 1));
        text += '\n';
    }
    return text;
}

// Black comes first here, while ink amounts start with cyan, so a test that compares the two has
// to reorder them.
constexpr std::array<double, kBasicInks> kReference{4080, 4000, 3840, 1600, 3000, 300};

TEST(BuiltInCurves, PassThroughTheirPoints)
{
    // Expected amounts run cyan, magenta, yellow, black, light cyan, light magenta. Ink settings
    // left out of a row keep their defaults.
    const std::tuple<Stylus10000Inks, Resolution, int, std::vector<int>> kCases[] = {
        {{}, k1440, 128, {23635, 23753, 17041, 20720, 28545, 27696}},
        {{}, k1440, 255, {37779, 37779, 37779, 37779, 53199, 53199}},
        {{}, {360, 720}, 255, {53970, 55512, 55512, 55512, 65535, 65535}},
        {{.ink_set = InkSet::Photo}, {360, 720}, 255, {65535, 65535, 63222, 65535, 65535, 65535}},
        {{.ink_set = InkSet::Fifth}, k720, 255, {48573, 53970, 50886, 41634, 53970, 53970}},
        {{Model::Stylus1270}, k720, 128, {13677, 16981, 8928, 11272, 27277, 25828}},
        {{Model::Stylus10000, InkSet::Dye, Build::Older}, k1440, 255, {26214, 37008, 29298, 37008, 53199, 53199}},
    };
    // The factor 257 widens an 8-bit point to 16 bits: 128 becomes 32896 and 255 becomes 65535.
    // Six equal samples read the six curves at the same point in one pixel.
    for (const auto& [inks, print, point, expected] : kCases)
        EXPECT_EQ(inks_of(stylus10000_separation(raster_of(6), print, inks, {}), Samples(6, point * 257)), expected);

    const Separation older =
        stylus10000_separation(raster_of(6), k1440, {Model::Stylus5500, InkSet::Pigment, Build::Older}, {});
    EXPECT_THAT(inks_of(older, {253 * 257, 0, 0, 0, 0, 7 * 257}), ElementsAre(49665, 0, 0, 0, 0, 964));
}

TEST(BuiltInCurves, ASplineThatOvershootsIsLimited)
{
    // The four points sit at 0, 21845, 43690 and 65535. A smooth curve through them dips below 0
    // in the first stretch and rises above 65535 in the last, which 16 bits cannot hold; 10000 and
    // 55000 lie in those stretches.
    const Table table = spline_curve_table(Samples{0, 0, 65535, 65535});
    EXPECT_THAT((std::array{table[10000], table[55000]}), ElementsAre(0, 65535));
}

TEST(ProfileCurves, ReplaceTheBuiltInOnes)
{
    const TempDir folder;
    QmdtWriter items = six_curves();
    // This profile is written before the next lines add to `items`, so it holds the six ink curves
    // and nothing else.
    const InkOptions partial{.limit_percent = 50, .profile = write_profile(folder, "partial.icm", items)};
    items.u16s(7, line_to(0.25 * kFullInk)).u16s(8, line_to(kFullInk)).u16s(9, line_to(0)).u16s(10, line_to(0));
    items.u16s(13, line_to(kFullInk)).u16s(14, line_to(0)).fixed16s(std::array{0.5f, 1.0f});
    const InkOptions whole{.profile = write_profile(folder, "whole.icm", items)};

    // The limit of 50 percent halves the curve ends. The last two of the eight inks have no curve
    // of their own in the profile and follow black: 40000 / 2 = 20000.
    EXPECT_THAT(inks_of(stylus7600_separation(raster_of(8), k1440, {}, partial), Samples(8, 65535)),
                ElementsAre(5000, 10000, 15000, 20000, 25000, 30000, 20000, 20000));
    // Green, at the profile's secondary level; the hue splits give way to the profile's.
    for (const auto& [samples, green] : {std::pair{3, Samples{0, 65535, 0}}, {4, Samples{65535, 0, 65535, 0}}})
        EXPECT_THAT(inks_of(stylus10000_separation(raster_of(samples), k1440, {}, whole), green),
                    AreNear({5000, 0, 15000, 0, 6250, 0}, 1));
    // With byte samples, magenta, yellow and black reach the ends of their curves, without the
    // halving seen for green above and without light ink.
    EXPECT_THAT(inks_of(stylus10000_separation(raster_of(4, 1), k1440, {}, whole), {0, 255, 255, 255}),
                ElementsAre(0, 20000, 30000, 40000, 0, 0));

    // Full input on all six samples gives the end of the cyan curve, which tells the sources
    // apart: 37779 is built in, 10000 would come from the profile.
    const auto cyan_limit = [](const InkOptions& options) {
        return inks_of(stylus10000_separation(raster_of(6), k1440, {}, options), Samples(6, 65535))[Cyan];
    };
    // The six curves that sufficed for the eight-ink printer above are not enough here, so even
    // partial.icm falls back to the built-in curves, as do a missing file, a file that is no
    // profile and a curve of nine points.
    for (const auto& unusable : {partial.profile, folder / "missing.icm", folder.write("junk.icm", "junk"),
                                 write_profile(folder, "short.icm", QmdtWriter().u16s(0, Samples(9)))})
        EXPECT_EQ(cyan_limit({.profile = unusable}), 37779) << unusable;
}

TEST(ProfileCurves, TheGrayProfileSetsTheGrayBalance)
{
    const TempDir folder;
    // The balance holds four curves end to end. All are zero but the one at `full_curve`, so gray
    // input can bring out ink through that one alone.
    const auto with_balance = [&](const std::string& name, int full_curve) {
        Samples balance(4 * kCurvePoints);
        std::ranges::copy(identity_curve(), &balance[full_curve * kCurvePoints]);
        return write_profile(folder, name, six_curves().u16s(kQmdtU16s45, balance));
    };
    InkOptions options{.profile = with_balance("colour.icm", 1)};
    // `options` is captured by reference, so the second call sees the gray profile set in between.
    const auto darkest = [&] {
        return inks_of(stylus7600_separation(raster_of(1), k1440, {.mode = Mode::Gray}, options), {65535});
    };
    // Curve 1 of the balance leads to the ink that ends at 50000. Once the gray profile is set,
    // its curve 3 leads to the one that ends at 30000, although the colour profile still names
    // curve 1.
    EXPECT_THAT(darkest(), ElementsAre(0, 0, 0, 0, 50000, 0, 0, 0));
    options.gray_profile = with_balance("gray.icm", 3);
    EXPECT_THAT(darkest(), ElementsAre(0, 0, 30000, 0, 0, 0, 0, 0));
}

TEST(InkCurveFile, CountsOnlyWhenWhole)
{
    const TempDir folder;
    const auto inks = [&](const Samples& pixel) {
        return inks_of(stylus10000_separation(raster_of(4, 1), k1440, {}, {.printer_folder = folder.path()}), pixel);
    };
    folder.write("epson9000.lut", curve_file(1024));
    // Entry 1 of the third and fourth curves holds 70000 and -5, which are limited to 65535 and 0
    // and do not make the file unusable.
    EXPECT_THAT(inks({0, 0, 1, 1}), ElementsAre(0, 0, 65535, 0, 0, 0));
    // Entry 3 is 301.8 and rounds to 302.
    EXPECT_THAT(inks({255, 0, 3, 255}), ElementsAre(25653, 0, 302, 25653, 0, 0));
    const Separation eight = stylus7600_separation(raster_of(4, 1), k1440, {}, {.printer_folder = folder.path()});
    EXPECT_THAT(inks_of(eight, {0, 0, 0, 255}), ElementsAre(0, 0, 0, 25653, 0, 0, 0, 0));
    // A little black goes to the light ink in the last place instead of black itself, and in a
    // larger amount than the 302 that the curve gives for 3.
    EXPECT_THAT(inks_of(eight, {0, 0, 0, 3}), ElementsAre(0, 0, 0, 0, 0, 0, 0, testing::Gt(302)));

    // One missing value discards the whole file, including its three complete curves. The samples
    // are then just widened, 1 * 257 = 257, with no trace of the 65535 above.
    folder.write("epson9000.lut", curve_file(1023));
    EXPECT_THAT(inks({0, 0, 1, 1}), ElementsAre(0, 0, 257, 257, 0, 0));
}

class Calibration : public testing::Test {
protected:
    // Both files stay in the folder after the call, so a separation given this folder as its
    // printer folder can read them too.
    std::optional<Corrections> load(const std::string& reference, const std::string& current)
    {
        folder_.write("O_7_Best", reference);
        folder_.write("C_7_Best", current);
        return LoadCalibration(folder_.path(), {7, "Best"}, warn_);
    }

    TempDir folder_;
    std::string warnings_;
    Warn warn_ = [this](std::string_view text) { warnings_ += text; };
};

TEST_F(Calibration, IdenticalFilesChangeNothing)
{
    // The coarser files have a line for every third level; filling the gaps must not disturb the
    // identity by even one step.
    for (const int lines : {256, 86}) {
        const std::optional<Corrections> corrections =
            load(measurements(kReference, lines), measurements(kReference, lines));
        ASSERT_TRUE(corrections);
        for (const Table& table : *corrections)
            EXPECT_TRUE(table == identity_table());
    }
    EXPECT_EQ(warnings_, "");
}

TEST_F(Calibration, EachInkGetsItsOwnDrift)
{
    // What counts here is the pair of files left behind, which the separations below load by name.
    // In file order the current ends are black halved, cyan up by a tenth and yellow down by a
    // tenth.
    ASSERT_TRUE(load(measurements(kReference), measurements({4080 * 0.5, 4000 * 1.1, 3840, 1600 * 0.9, 3000, 300})));
    const InkOptions options{.profile = write_profile(folder_, "inks.icm", six_curves()),
                             .printer_folder = folder_.path()};
    const Stylus7600Inks inks{.calibration = CalibrationName{7, "Best"}};
    // Each end is scaled by current over reference: cyan 10000 * 1.1 = 11000, yellow 30000 * 0.9 =
    // 27000, black 40000 * 0.5 = 20000. The last two inks follow black's curve and its drift.
    EXPECT_THAT(inks_of(stylus7600_separation(raster_of(8), k1440, inks, options), Samples(8, 65535)),
                AreNear({11000, 20000, 27000, 20000, 50000, 60000, 20000, 20000}, 5));
    const std::vector<int> narrow =
        inks_of(stylus7600_separation(raster_of(4, 1), k1440, inks, options), Samples(4, 255));
    EXPECT_THAT((std::vector{narrow[Magenta], narrow[Yellow]}), AreNear({20000, 27000}, 5));
}

TEST_F(Calibration, UnusableFilesAreReportedAndIgnored)
{
    EXPECT_FALSE(LoadCalibration(folder_.path(), {7, "Best"}, warn_));
    // An empty reference is enough to get past the first message, since the current file is looked
    // for before the reference's content is judged.
    folder_.write("O_7_Best", "");
    EXPECT_FALSE(LoadCalibration(folder_.path(), {7, "Best"}, warn_));
    EXPECT_EQ(warnings_, "No original calibration data found\n.No calibration data found\n.");

    const std::string good = measurements(kReference);
    // The pairs are a current file cut off halfway, a word among the numbers, a light magenta ramp
    // that ends at 230 instead of 300, and a level 5 placed ahead of level 0.
    const std::pair<std::string, std::string> kPairs[] = {
        {good, good.substr(0, good.size() / 2)},
        {"0 x " + good, good},
        {measurements({4080, 4000, 3840, 1600, 3000, 230}), good},
        {good, "5 0 0 0 0 0 0\n" + good},
    };
    for (const auto& [reference, current] : kPairs) {
        // Clearing the text ties the message checked below to this pair and not to an earlier one.
        warnings_.clear();
        EXPECT_FALSE(load(reference, current));
        EXPECT_THAT(warnings_, HasSubstr("cannot be used"));
    }
}

TEST(ChannelTables, SpreadItems71To73OverEverySampleThroughTheirPoints)
{
    const ChannelTables identity = ChannelTables::identity();
    for (const int t : {0, 1, 300, 32768, 65534, 65535})
        EXPECT_NEAR(identity.table(0)[static_cast<std::size_t>(t)], t, 1) << t;
    // Two pixels of three channels, with values at both ends and around the middle, where a
    // rounding slip in the byte path would show.
    std::vector<std::uint8_t> bytes = {0, 1, 127, 128, 254, 255};
    const std::vector<std::uint8_t> kept = bytes;
    identity.apply(std::span(bytes));
    EXPECT_EQ(bytes, kept);

    // The ends are 255 * 128 = 32640, 255 * 257 = 65535 and 255 * 255 = 65025, so all fit 16 bits
    // and the three tables cannot be confused.
    Samples half(256), full(256), square(256);
    for (std::size_t i = 0; i < 256; ++i) {
        half[i] = static_cast<std::uint16_t>(i * 128);
        full[i] = static_cast<std::uint16_t>(i * 257);
        square[i] = static_cast<std::uint16_t>(i * i);
    }
    const TempDir folder;
    const auto tables = ChannelTables::load(
        write_profile(folder, "rgb.icm", QmdtWriter().u16s(71, half).u16s(72, full).u16s(73, square)));
    ASSERT_TRUE(tables);
    // A straight curve stays straight; a bent one passes through its points.
    EXPECT_EQ(tables->table(0)[65535], 32640);
    // Halfway between two points the straight curve is interpolated: 32767 / 257 * 128 is about
    // 16320.
    EXPECT_NEAR(tables->table(0)[32767], 16320, 1);
    // Point i of 256 sits at sample i * 257, so these samples must return the stored values
    // exactly.
    for (const std::size_t i : {0u, 17u, 128u, 255u})
        EXPECT_EQ(tables->table(2)[i * 257], i * i) << i;
    Samples pixel = {65535, 0, 128 * 257};
    tables->apply(std::span(pixel));
    EXPECT_EQ(pixel, (Samples{32640, 0, 128 * 128}));

    // Tables are loaded as a set of three: a missing third item or one with nine points yields
    // nothing at all.
    for (const auto& items :
         {QmdtWriter().u16s(71, half).u16s(72, full), QmdtWriter().u16s(71, half).u16s(72, full).u16s(73, Samples(9))})
        EXPECT_FALSE(ChannelTables::load(write_profile(folder, "partial.icm", items)));
    EXPECT_FALSE(ChannelTables::load(folder / "missing.icm"));
}

} // namespace

} // namespace ov::ink::test
