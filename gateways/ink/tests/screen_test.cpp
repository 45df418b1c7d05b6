// Resampling and screening, through the whole pipeline where that is possible.
#include "ink_support.h"

#include "gateways/ink/resampler.h"
#include "gateways/ink/screen/design.h"
#include "platform/program.h"

#include <random>

namespace ov::ink::test {

namespace {

using testing::ElementsAre;

Samples random_samples(std::size_t count)
{
    // The values lie at the ends of the range and on both sides of its thirds, where the screening
    // rules change; a quarter of the samples is drawn from them.
    constexpr std::uint16_t kBorders[] = {0, 1, 21845, 21846, 32768, 43690, 43691, 65535};
    // The fixed seed makes a failure repeatable, as the standard defines this generator's
    // sequence.
    std::mt19937 random(7);
    Samples samples(count);
    for (std::uint16_t& sample : samples)
        sample = random() % 4 == 0 ? kBorders[random() % std::size(kBorders)] : random() % 65536;
    return samples;
}

/// Rows of dots, as a pipeline makes them.
struct Dots {
    // The buffer starts as 0xAA, not zero, so bytes that screening fails to write do not pass for
    // empty paper. Just the raster rows needed for this band are handed over, as a caller printing
    // in bands would do.
    Dots(const InkPipeline& pipeline, const RasterFormat& raster, const Samples& samples, RowRange rows)
        : pipeline(pipeline), bytes(rows.count * pipeline.row_bytes(), 0xAA)
    {
        const RowRange source = pipeline.raster_rows_for(rows);
        pipeline.screen_rows(
            rows, bytes_of(samples).subspan(source.first * raster.row_bytes(), source.count * raster.row_bytes()),
            bytes);
    }

    // `row` counts from the first row of the band, not of the page.
    int at(int row, int plane, int place, int phase = 0) const
    {
        const int bits = pipeline.bits_per_dot();
        const int byte = bytes.at(row * pipeline.row_bytes() + pipeline.plane_offset(plane, phase) + place * bits / 8);
        // Dots are packed from the high bit down. With 2 bits per dot, place 5 starts at bit 10:
        // byte 1, shifted right by 8 - 2 - 2 = 4 and masked with 3.
        return byte >> (8 - bits - place * bits % 8) & ((1 << bits) - 1);
    }

    InkPipeline pipeline;
    Bytes bytes;
};

// `shifts` moves the tile per ink, rows first and then columns. `sizes` is the number of dot sizes
// and `coverage` stretches the thresholds, so that above 1 some places stay empty even at full
// ink.
struct KernelCase {
    Stylus10000Inks inks;
    Resolution print;
    const ThresholdArray* array;
    int sizes;
    float coverage;
    int shifts[kBasicInks][2];
    /// The shares of the small and the medium dot; zeros for an ink without tiers.
    float tiers[kBasicInks][2];
};

// A plain restatement of the screening rule for one dot: the result is 0 for no dot, or the dot
// size from 1 up to `sizes`.
int expected_code(const KernelCase& kernel, int ink, int value, int threshold)
{
    const double top = 65535.0 / kernel.sizes - 1;
    // The cast to float is part of the rule, since the rounded factor can move a threshold across
    // an integer.
    const double stretched = threshold * static_cast<double>(static_cast<float>(top * kernel.coverage / 2048));
    if (kernel.sizes == 1)
        return value > static_cast<int>(stretched + 0.5);
    // `entry` is a head start added to the ink value: the lower the threshold, the larger it is
    // and the sooner the place gets a dot.
    int entry = static_cast<int>(top - stretched + 0.5);
    // Coverage above 1 makes high thresholds negative here. The replacement is low enough that
    // full ink gives no dot: with three sizes it is 21845 - 65535 = -43690, so the sum ends at
    // 21845, one short of the first step. At coverage 2 about half the places stay empty.
    if (entry < 0)
        entry = 65535 / kernel.sizes - 65535;
    const double small = kernel.tiers[ink][0];
    const double medium = kernel.tiers[ink][1];
    const int sum = value + entry;
    // Without tiers the sum is counted against equal steps. No ink gives no dot, as the largest
    // entry is 21844 for three sizes, below 21846.
    if (small == 0)
        return kernel.sizes == 2 ? (sum >= 32768) + (sum >= 65536) : (sum >= 21846) + (sum >= 43691) + (sum >= 65536);
    // In the lowest third small dots spread until they cover the share `small`: at 21845 and a
    // share of 0.5 a place needs an entry of at least 10922.5, about half of them.
    if (value <= 21845)
        return value * small + entry >= 21845;
    // In the middle third medium dots grow in, and the places that had a small dot at the end of
    // the lowest third keep it until a medium one replaces it. At 21845 both branches therefore
    // agree.
    if (value <= 43690)
        return (value - 21845) * medium + entry >= 21845 ? 2 : entry >= 21845 * (1 - small);
    // In the top third large dots take over in the same way from the medium ones, whose places
    // stay as they were at 43690.
    return sum - 43690 >= 21845 ? 3 : entry >= 21845 * (1 - medium) ? 2 : 0;
}

TEST(Screen, EveryKernelFollowsItsRuleDotForDot)
{
    // About 1 / 0.85, which leaves some 15 percent of the places without a dot at full ink.
    constexpr float kUsual = 1.1764705f;
    // clang-format off
    const KernelCase kCases[] = {
        {{Model::Stylus1270, InkSet::Dye, Build::Newer, false}, {360, 360}, &kScreenC, 1, kUsual,
         {{0, 262}, {130, 0}, {130, 262}, {0, 0}, {64, 262}, {66, 0}}, {}},
        {{Model::Stylus1270, InkSet::Monochrome}, k1440, &kScreenC, 3, 2,
         {{0, 262}, {130, 0}, {128, 262}, {0, 0}, {64, 262}, {66, 0}}, {}},
        {{Model::Stylus2000, InkSet::Pigment}, k720, &kScreenB, 2, kUsual,
         {{0, 259}, {258, 0}, {256, 259}, {0, 0}, {128, 259}, {130, 0}}, {}},
        {{Model::Stylus5500, InkSet::Pigment}, k720, &kScreenA, 3, 1,
         {{0, 258}, {128, 2}, {128, 258}, {0, 0}, {66, 256}, {66, 0}},
         {{.389f, .389f}, {.389f, .389f}, {.96f, .96f}, {.389f, .389f}, {.96f, .96f}, {.96f, .96f}}},
        {{Model::Stylus10000, InkSet::Pigment}, {2880, 720}, &kScreenC, 3, 4,
         {{0, 262}, {130, 0}, {130, 262}, {0, 0}, {66, 262}, {66, 0}}, {{.5f, 1}, {.5f, 1}, {}, {.5f, 1}}},
        {{Model::Stylus10600, InkSet::Photo}, k1440, &kScreenC, 3, kUsual,
         {{0, 262}, {130, 0}, {130, 262}, {0, 0}, {66, 262}, {66, 0}}, {{.5f, 1}, {.5f, 1}, {.5f, 1}, {.5f, 1}}},
        {{Model::Stylus10600, InkSet::Matte}, {360, 720}, &kScreenC, 3, 1,
         {{0, 130}, {262, 0}, {262, 130}, {0, 0}, {134, 130}, {134, 0}}, {{.6f, 1}, {.6f, 1}, {.6f, 1}, {.6f, 1}}},
        {{Model::Stylus10000, InkSet::Dye, Build::Older}, {720, 360}, &kScreenC, 3, 1,
         {{0, 262}, {130, 0}, {128, 262}, {0, 0}, {64, 262}, {66, 0}}, {{}, {}, {}, {.375f, 1}}},
    };
    // clang-format on
    const RasterFormat raster = raster_of(kBasicInks, 2, 301, 520);
    // Dividing by 2 turns the bytes of the raster into a count of 16-bit samples.
    const Samples samples = random_samples(raster.rows * raster.row_bytes() / 2);
    for (const KernelCase& kernel : kCases) {
        SCOPED_TRACE(&kernel - kCases);
        const RowRange rows{507, 9}; // over the lower edge of every tile
        // The linear option leaves the curves out, so the raw samples can be compared with the
        // rule directly.
        const Dots dots(make_stylus10000_pipeline(raster, {kernel.print}, kernel.inks, {.linear = true}), raster,
                        samples, rows);
        ASSERT_EQ(dots.pipeline.dots_per_row(), raster.columns * kernel.print.x / 360);
        for (int y = rows.first; y < rows.end(); ++y)
            for (int ink = 0; ink < kBasicInks; ++ink)
                for (int x = 0; x < dots.pipeline.dots_per_row(); ++x) {
                    // A raster pixel at 360 per inch is repeated over the dots it covers: at 1440
                    // across, dots 4 to 7 take pixel 1. Multiplying before dividing keeps this
                    // exact.
                    const int pixel = y * 360 / kernel.print.y * raster.columns + x * 360 / kernel.print.x;
                    const int row = y + kernel.shifts[ink][0];
                    const int column = x + kernel.shifts[ink][1];
                    // When the print is finer down the page than across, the tile is turned, so
                    // row and column change places. The shifts were added before that and turn
                    // with it.
                    const int threshold =
                        kernel.print.x < kernel.print.y ? kernel.array->at(column, row) : kernel.array->at(row, column);
                    ASSERT_EQ(dots.at(y - rows.first, ink, x),
                              expected_code(kernel, ink, samples[pixel * kBasicInks + ink], threshold))
                        << "ink " << ink << " at " << x << ", " << y;
                }
    }
}

TEST(Screen, PhasesMarginsAndBandsChangeNoDot)
{
    const RasterFormat raster = raster_of(10, 2, 171, 4);
    // Four raster rows give just 8 dot rows at 720 per inch, the most that all the cases can
    // screen for `plain`.
    const Samples samples = random_samples(raster.rows * raster.row_bytes() / 2);
    const std::tuple<Resolution, bool, int> kCases[] = {
        {{2880, 1440}, false, 4}, {{2880, 1440}, true, 1}, {k1440, true, 8}, {{720, 1440}, true, 2}};
    for (const auto& [print, variable_dots, interleave] : kCases) {
        const Stylus7600Inks inks{.planes = 10, .variable_dots = variable_dots};
        // A margin of a whole tile leaves the image on the same thresholds.
        const DotLayout layout{print, 512, raster.columns * print.x / 360 - 5, interleave};
        const Dots plain(make_stylus7600_pipeline(raster, {print}, inks, {}), raster, samples, {0, 8});
        // The band starts at row 3 instead of 0; its dots must still equal rows 3 to 7 of the
        // plain result.
        const Dots dealt(make_stylus7600_pipeline(raster, layout, inks, {}), raster, samples, {3, 5});
        // This counts all places in the bytes of a plane, including padding at the end, so the
        // loop below can require that to be empty too.
        const int places = static_cast<int>(dealt.pipeline.plane_bytes()) * 8 / dealt.pipeline.bits_per_dot();
        ASSERT_GE(places * interleave, 512 + *layout.image_dots);
        for (int row = 0; row < 5; ++row)
            for (int ink = 0; ink < 10; ++ink)
                for (int x = 0; x < places * interleave; ++x) {
                    const bool in_image = x >= 512 && x - 512 < *layout.image_dots;
                    // Dots are dealt to the phases in turn: with four phases, dot 513 is place 128
                    // of phase 1, and shows image dot 1.
                    ASSERT_EQ(dealt.at(row, ink, x / interleave, x % interleave),
                              in_image ? plain.at(3 + row, ink, x - 512) : 0)
                        << "ink " << ink << " at " << x << " in " << interleave << " phases";
                }
    }
}

TEST(Screen, MeanInkIsWhatTheDotsAddUpTo)
{
    for (const DotRule& rule :
         {DotRule{1}, DotRule{2}, DotRule{3, 1, DotTiers{0.389f, 0.389f}}, DotRule{3, 1, DotTiers{0.5f, 1}}})
        for (int value = 0; value <= kFullInk; value += 4369) {
            double sum = 0;
            for (int threshold = 0; threshold <= 2048; ++threshold)
                sum += rule.dot_code(value, threshold, 2048);
            // Averaging over the 2049 thresholds and dividing by the number of sizes makes the
            // largest dot count as 1 and the smallest of three as a third.
            EXPECT_NEAR(sum / 2049 / rule.dot_sizes, rule.mean_ink(1.0 * value / kFullInk), 0.002) << value;
        }
}

/// How much the number of dots varies among blocks of 16 by 16, beside what chance would give.
double clumpiness(const ThresholdArray& array, double share)
{
    // The blocks cover the tile once provided that both its sides are multiples of 16.
    constexpr int kSide = 16;
    double squares = 0;
    for (int top = 0; top < array.rows; top += kSide)
        for (int left = 0; left < array.columns; left += kSide) {
            // Starting from minus the expected count leaves the excess after the loop: for a share
            // of 0.25 a block should hold 64 cells below the limit.
            double surplus = -share * kSide * kSide;
            // The blocks straddle the tile's edges, so that a seam would count.
            for (int cell = 0; cell < kSide * kSide; ++cell)
                surplus +=
                    array.at(top + kSide / 2 + cell / kSide, left + kSide / 2 + cell % kSide) < share * array.top;
            squares += surplus * surplus;
        }
    // The divisor is the sum of the blocks' binomial variances, so random placement comes out near
    // 1 and a perfectly even one at 0.
    return squares / (array.rows * array.columns * share * (1 - share));
}

TEST(ThresholdArrays, AreEvenInValueAndInPlace)
{
    for (const ThresholdArray* array : {&kScreenA, &kScreenB, &kScreenC, &kDesignJetFineScreen, &kDesignJetScreen}) {
        const int cells = array->rows * array->columns;
        // Thresholds run from 0 to `top` inclusive, hence the extra slot; a larger value would
        // make at() throw.
        std::vector<int> counts(array->top + 1);
        for (int cell = 0; cell < cells; ++cell)
            ++counts.at(array->values[cell]);
        // `below` is raised after the check, in the loop's last clause, so it counts cells
        // strictly under the threshold. Their share may differ from the ideal by 0.6 of a step.
        int below = 0;
        for (int threshold = 0; threshold <= array->top; below += counts[threshold++])
            ASSERT_NEAR(1.0 * below / cells, 1.0 * threshold / array->top, 0.6 / array->top);
        for (const double share : {0.03, 0.25, 0.5, 0.97})
            EXPECT_LT(clumpiness(*array, share), 0.22) << share;
    }
    // The checks above would not notice a mirrored array, so a few cells are also compared by row
    // and column.
    EXPECT_THAT((std::array{kScreenC.at(0, 0), kScreenC.at(0, 7), kScreenC.at(1, 2)}), ElementsAre(0, 1420, 116));
}

TEST(Resampler, BringsRowsTo360PixelsPerInch)
{
    struct Case {
        Resolution resolution;
        int samples, bytes_per_sample, bits;
        Samples in, out;
    };
    // At 180 per inch the gaps are filled with averages and the last pixel continues the slope by
    // half a step: 10 and 30 give 10, 20, 30, 40. The result is limited to the sample range, as
    // 100 and 255 would lead to 332. Finer rasters are averaged, and columns that do not fill a
    // last group are dropped.
    const Case kCases[] = {
        {{180, 180}, 3, 1, 8, {10, 20, 30, 30, 40, 50}, {10, 20, 30, 20, 30, 40, 30, 40, 50, 40, 50, 60}},
        {{180, 180}, 2, 1, 8, {100, 255, 255, 0}, {100, 255, 178, 128, 255, 0, 255, 0}},
        {{180, 180}, 1, 2, 16, {100, 65000}, {100, 32550, 65000, 65535}},
        {{180, 360}, 1, 2, 16, {300}, {300, 300}},
        {{360, 360}, 1, 1, 16, {1, 255}, {257, 65535}},
        {{720, 360}, 2, 1, 8, {0, 9, 1, 9, 50, 50}, {1, 9}},
        {{1440, 360}, 1, 2, 16, {65535, 65535, 65535, 65533, 0, 0, 1, 1, 9, 9}, {65535, 1}},
        {{720, 720}, 1, 1, 8, {100, 100, 101, 101}, {101}},
        {{360, 1440}, 1, 1, 8, {1, 1, 1, 1, 1, 0, 0, 0}, {1, 0}},
    };
    for (const Case& test : kCases) {
        // This is how many raster rows merge into one row of 360 per inch: four at 1440, and one
        // at 180, where the division gives 0.
        const int rows = std::max(test.resolution.y / 360, 1);
        const int columns = static_cast<int>(test.in.size()) / test.samples / rows;
        // The input is listed as 16-bit values for all cases; byte cases need this narrowed copy.
        const Bytes narrow(test.in.begin(), test.in.end());
        Resampler::Row row;
        Resampler({columns, rows, test.samples, test.bytes_per_sample, test.resolution}, test.bits)
            .resample(test.bytes_per_sample == 1 ? narrow : bytes_of(test.in), row);
        EXPECT_EQ(row.samples, test.out) << "case " << &test - kCases;
    }
}

TEST(Pipeline, KeepsThePrintedSizeAtEveryRasterResolution)
{
    for (const int ppi : {180, 360, 720, 1440}) {
        // A tenth of an inch each way, the lower half black.
        const RasterFormat raster{ppi / 10, ppi / 10, 1, 2, {ppi, ppi}};
        Samples samples(raster.rows * raster.columns);
        std::fill(samples.begin() + samples.size() / 2, samples.end(), kFullInk);
        // Rows 35 and 36 are the last white and the first black one of 72, so a shift by a single
        // row is caught.
        const Dots dots(make_stylus7600_pipeline(raster, {k720}, {}, {}), raster, samples, {35, 2});
        EXPECT_EQ(dots.pipeline.dots_per_row(), 72);
        EXPECT_EQ(dots.pipeline.dot_rows(), 72);
        EXPECT_EQ(dots.pipeline.raster_rows_for({0, 72}).count, raster.rows);
        // One raster row at 180 per inch covers four dot rows at 720. Finer rasters are brought to
        // 360 first, so two dot rows share a source row there, even at 1440.
        EXPECT_EQ(dots.pipeline.band_alignment(), ppi == 180 ? 4 : 2);
        EXPECT_THAT((std::array{dots.at(0, Black, 71), dots.at(1, Black, 71)}), ElementsAre(0, 3)) << ppi;
    }
}

TEST(Pipeline, RefusesRastersThatItCannotPrint)
{
    // The exit code and a part of the message must both match, so another ProgramError does not
    // count as the expected refusal.
    const auto refused = [](const char* text) {
        return testing::Throws<ProgramError>(
            testing::AllOf(testing::Property(&ProgramError::exit_code, 2),
                           testing::Property(&ProgramError::what, testing::HasSubstr(text))));
    };
    // Ten samples are refused because the default inks are used here; the phase test above sets
    // `planes` to 10 and prints them.
    const std::pair<RasterFormat, const char*> kRasters[] = {{raster_of(5), "Unsupported Samples Per Pixel"},
                                                             {raster_of(10), "To many samples"},
                                                             {raster_of(3, 3), "sample size"},
                                                             {{1, 1, 3, 1, {300, 300}}, "resolution"},
                                                             {{1, 1, 3, 1, {0, 0}}, "resolution"},
                                                             {raster_of(3, 1, INT_MAX), "raster size"},
                                                             {raster_of(3, 1, 1, -1), "raster size"}};
    for (const auto& test : kRasters)
        EXPECT_THAT([&] { make_stylus7600_pipeline(test.first, {k1440}, {}, {}); }, refused(test.second));
    // A single sample per pixel is refused by this printer's default inks, while the other
    // pipeline accepts it.
    EXPECT_THAT([] { make_stylus10000_pipeline(raster_of(1), {k1440}, {}, {}); }, refused("Unsupported Samples"));
    EXPECT_THAT(
        [] {
            make_stylus10000_pipeline(raster_of(3), {k1440}, {Model::Stylus1270, InkSet::Monochrome}, {});
        },
        refused("must be 1 or 6"));
}

} // namespace

} // namespace ov::ink::test
