/*
 * Checks the scaler and the sharpener by computing the expected samples a second time, slowly and
 * directly. The same input goes through in_tiles, which hands a filter copied source windows on
 * several threads, and through pull_all, which reads a chain of row sources from top to bottom;
 * both must agree. Inputs come from noise, seeded with the sample count, and widened turns bytes
 * into the 16-bit samples they stand for. Other tests cover refused parameters, input that ends
 * early and rounding to 8 bits.
 */
#include "imaging/row_stages.h"
#include "platform/parallel.h"
#include "platform/stream.h"
#include "samples.h"

namespace ov::imaging {
namespace {

using testing::Each;
using testing::ElementsAre;

template <class In, class Out>
void run(const Scaler& scaler, Window<const In> in, Window<Out> out)
{
    scaler.scale(in, out);
}

template <class In, class Out>
void run(const Sharpener& sharpener, Window<const In> in, Window<Out> out)
{
    sharpener.sharpen(in, out);
}

/// The output in tiles, on several threads. Each tile sees a copy of only the source pixels that it asked for.
template <class Out, class In, class Filter>
std::vector<Out> in_tiles(const Filter& filter, const std::vector<In>& pixels, RasterFormat from, RasterFormat to,
                          int tile_width = 1000, int tile_height = 1000)
{
    const auto source = Window<const In>::packed(pixels.data(), from.area(), from.channels);
    std::vector<Out> result(to.row_samples() * to.height);
    const auto whole = Window<Out>::packed(result.data(), to.area(), to.channels);
    // Bands of rows run in parallel and write to result without a lock, since no two tiles share
    // an output sample.
    parallel_for(to.height, tile_height, [&](int top, int bottom) {
        for (int left = 0; left < to.width; left += tile_width) {
            const Area tile{{left, std::min(left + tile_width, to.width)}, {top, bottom}};
            const Area needed = filter.source_of(tile);
            std::vector<In> copy;
            for (int y = needed.rows.begin; y < needed.rows.end; ++y)
                for (const In sample : source.row(y, needed.columns))
                    copy.push_back(sample);
            // Spare capacity would let a read past the last copied sample land in memory that the
            // vector owns, where a memory checker may not notice it.
            copy.shrink_to_fit();
            run(filter, Window<const In>::packed(copy.data(), needed, from.channels),
                Window<Out>{whole.row(top, tile.columns).data(), tile, to.channels, whole.stride});
        }
    });
    return result;
}

template <class Sample>
std::vector<Sample> pull_all(RowSource& source)
{
    const RasterFormat& format = source.format();
    std::vector<Sample> result(format.row_samples() * format.height);
    for (int y = 0; y < format.height; ++y)
        source.get_scanline(writable_bytes_of(result).subspan(y * format.row_bytes()));
    return result;
}

// Repeating the byte multiplies it by 257, so 0 stays 0, 128 becomes 32896 and 255 becomes 65535.
Samples widened(const Bytes& narrow)
{
    Samples wide;
    for (const int sample : narrow)
        wide.push_back(sample << 8 | sample);
    return wide;
}

/// The weight of each source sample in one output sample.
std::vector<double> weights_of(const ScaleAxis& axis, ScaleMode mode, int output)
{
    const TapTable table(axis, mode, 0.001f);
    const ScaleTap tap = table.taps({output, output + 1}).front();
    std::vector<double> weights(axis.input_size);
    // Samples outside the tap keep weight 0. If a tap reaches beyond the input, at() throws
    // instead of writing past the vector.
    for (int i = tap.source.begin; i < tap.source.end; ++i)
        weights.at(i) = table.weights(tap)[i - tap.source.begin];
    return weights;
}

TEST(Scaler, WeighsSourceSamplesByMode)
{
    using enum ScaleMode;
    // The cubic through four neighbours, with the missing one before sample 0 replaced by the
    // straight continuation 2 * s0 - s1. f is the position counted from the centre of sample 0:
    // output 0 of 16 from 4 samples lies at 0.5 * 4 / 16 - 0.5 = -0.375.
    const auto left_edge = [](double f) {
        return std::vector{(f - 1) * (f - 2) * (f + 3) / 6, -(f - 2) * f * (f + 2) / 3, (f - 1) * f * (f + 1) / 6, 0.0};
    };
    // The same at the other end, with 2 * s3 - s2 for the sample after the last. g counts from
    // sample 2: output 12 lies at 12.5 / 4 - 0.5 = 2.625, so g is 0.625.
    const auto right_edge = [](double g) {
        return std::vector{0.0, -(g - 2) * g * (g - 1) / 6, (g - 3) * (g - 1) * (g + 1) / 3,
                           -(g - 4) * g * (g + 1) / 6};
    };
    // Linear extrapolates at the left edge, where position -0.25 gives 1.25 and -0.25, but holds
    // the last sample at the right edge. A window over the second half and a source stretched over
    // -1 to 1 both put output 1 at 2.25, hence the same 0.75 and 0.25. Origins far outside the
    // picture stop at its edge.
    const struct {
        ScaleAxis axis;
        ScaleMode mode;
        int output;
        std::vector<double> weights;
        double tolerance = 1e-6;
    } cases[] = {
        {{4, 2}, Nearest, 0, {0, 1, 0, 0}},
        {{3, 7}, Nearest, 4, {0, 1, 0}},
        {{3, 1}, Linear, 0, {0, 1, 0}},
        {{2, 4}, Linear, 0, {1.25, -0.25}},
        {{2, 4}, Linear, 3, {0, 1}},
        {{4, 2}, Interpolating, 1, {0, 0, 0.5, 0.5}},
        {{6, 2}, Interpolating, 0, {0.26, 0.48, 0.26, 0, 0, 0}, 0.002},
        {{10, 3}, Interpolating, 1, {0, 0, 0, 0.105, 0.395, 0.395, 0.105, 0, 0, 0}, 0.002},
        {{4, 16}, Interpolating, 0, left_edge(-0.375)},
        {{4, 16}, Interpolating, 12, right_edge(0.625)},
        {{4, 16}, Interpolating, 15, right_edge(1.375)},
        {{4, 1, false}, Interpolating, 0, {-0.0625, 0.5625, 0.5625, -0.0625}},
        {{2, 4}, Interpolating, 1, {0.75, 0.25}},
        {{1, 4}, Interpolating, 3, {1}},
        {{.input_size = 4, .output_size = 4, .window_origin = 0.5, .window_span = 0.5}, Linear, 1, {0, 0, 0.75, 0.25}},
        {{.input_size = 4, .output_size = 4, .source_origin = -1, .source_extent = 2}, Linear, 1, {0, 0, 0.75, 0.25}},
        {{.input_size = 4, .output_size = 8, .window_origin = 5}, Nearest, 0, {0, 0, 0, 1}},
        {{.input_size = 4, .output_size = 8, .window_origin = -5}, Interpolating, 0, left_edge(-0.5)},
    };
    for (const auto& c : cases)
        EXPECT_THAT(weights_of(c.axis, c.mode, c.output),
                    testing::Pointwise(testing::DoubleNear(c.tolerance), c.weights))
            << "case " << &c - cases;
}

// Leaves the sums as real numbers, neither rounded nor clamped. The weights come from TapTable
// here too, so this checks the summing, while WeighsSourceSamplesByMode checks the weights.
std::vector<double> scaled_directly(const Samples& pixels, const ScaleParams& p)
{
    std::vector<double> result;
    for (int y = 0; y < p.y.output_size; ++y) {
        const auto down = weights_of(p.y, p.mode, y);
        for (int x = 0; x < p.x.output_size; ++x) {
            const auto across = weights_of(p.x, p.mode, x);
            std::vector<double> sums(p.channels);
            // With 3 channels and 7 columns, i = 25 is channel 1 of pixel 8, which is column 1 of
            // row 1.
            for (std::size_t i = 0; i < pixels.size(); ++i)
                sums[i % p.channels] +=
                    pixels[i] * across[i / p.channels % across.size()] * down[i / p.channels / across.size()];
            result.insert(result.end(), sums.begin(), sums.end());
        }
    }
    return result;
}

TEST(Scaler, GivesTheWeightedSumsHoweverItIsDriven)
{
    const ScaleAxis wide_kernel{.input_size = 30, .output_size = 7, .support_scale = 3};
    const ScaleAxis windowed{.input_size = 9, .output_size = 14, .window_origin = 0.5, .window_span = 0.4};
    const ScaleParams cases[] = {
        {{7, 23}, {5, 13}, 3},
        {{23, 5}, {31, 3}, 4},
        {{9, 20}, {19, 8}, 1},
        {{6, 6}, {4, 9}, 5},
        {{1, 4}, {2, 5}, 2},
        {wide_kernel, wide_kernel, 3},
        {windowed, windowed, 3, ScaleMode::Linear},
        {{11, 25}, {17, 4}, 3, ScaleMode::Nearest},
    };
    for (const ScaleParams& p : cases) {
        SCOPED_TRACE(&p - cases);
        const Scaler scaler(p);
        const RasterFormat from{p.x.input_size, p.y.input_size, p.channels};
        const RasterFormat to{p.x.output_size, p.y.output_size, p.channels};
        const Bytes narrow = noise<std::uint8_t>(from.row_samples() * from.height);
        const Samples pixels = widened(narrow);

        const Samples whole = in_tiles<std::uint16_t>(scaler, pixels, from, to);
        // Rounding to the nearest integer costs up to 0.5; the rest is room for the scaler's own
        // arithmetic.
        EXPECT_LT(largest_error(whole, scaled_directly(pixels, p)), 0.53);
        EXPECT_EQ(in_tiles<std::uint16_t>(scaler, pixels, from, to, 3, 2), whole);
        EXPECT_EQ(in_tiles<std::uint16_t>(scaler, narrow, from, to, 1, 1), whole);
        EXPECT_EQ(pull_all<std::uint16_t>(*make_s2f(InitRowPassThrough(bytes_of(pixels), from), p)), whole);

        const Bytes small = in_tiles<std::uint8_t>(scaler, narrow, from, to, 4, 3);
        // Neighbouring 8-bit values lie 257 apart once widened, so rounding to the nearest is off
        // by up to 128.5.
        EXPECT_LT(largest_error(widened(small), {whole.begin(), whole.end()}), 130);
        const RasterFormat from_narrow{from.width, from.height, from.channels, 1};
        EXPECT_EQ(pull_all<std::uint8_t>(*make_s2f(InitRowPassThrough(narrow, from_narrow), p)), small);
    }
}

TEST(Scaler, CopiesAPictureOfTheSameSize)
{
    const RasterFormat format{9, 6, 3};
    const Samples pixels = noise(9 * 6 * 3);
    const Scaler scaler({{.input_size = 9, .output_size = 9, .window_origin = 0.3}, {6, 6}, 3});
    EXPECT_EQ(in_tiles<std::uint16_t>(scaler, pixels, format, format, 4, 4), pixels);
}

TEST(Scaler, RefusesWhatItCannotRead)
{
    EXPECT_THROW(Scaler({{0, 4}, {4, 4}, 3}), ImagingError);
    EXPECT_THROW(Scaler({{4, 4}, {4, -1}, 3}), ImagingError);
    EXPECT_THROW(Scaler({{.input_size = 4, .output_size = 8, .window_origin = NAN}, {4, 4}, 3}), ImagingError);

    const Scaler scaler({{4, 8}, {4, 8}, 1});
    Samples in(16);
    // Large enough for 9 * 8 samples, so the refusal below has to come from the area and not from
    // a lack of storage.
    Samples out(100);
    const auto window = [](Samples& samples, Area area) {
        return Window<std::uint16_t>::packed(samples.data(), area, 1);
    };
    EXPECT_THROW(scaler.scale(window(in, {{0, 4}, {0, 3}}), window(out, {{0, 8}, {0, 8}})), std::out_of_range);
    EXPECT_THROW(scaler.scale(window(in, {{0, 4}, {0, 4}}), window(out, {{0, 9}, {0, 8}})), std::out_of_range);
}

/// In integers, straight from the definition.
template <class Sample>
std::vector<Sample> sharpened_directly(const std::vector<Sample>& pixels, RasterFormat f, double strength, int k)
{
    const std::int64_t one = 1 << 8 * sizeof(Sample);
    // A strength of 0.25 gives a gain equal to one, which adds the full difference between a pixel
    // and the mean around it.
    const auto gain = static_cast<std::int64_t>(4 * one * strength + 0.5);
    std::vector<Sample> result;
    for (int i = 0; i < std::ssize(pixels); ++i) {
        const int x = i / f.channels % f.width;
        const int y = i / f.channels / f.width;
        std::int64_t total = 0;
        std::int64_t count = 0;
        // Rows outside the picture are left out and count shrinks with them: a kernel of 3 at the
        // top edge has two rows and a count of 6.
        for (int row = std::max(y - k / 2, 0); row <= std::min(y + k / 2, f.height - 1); ++row, count += k) {
            std::int64_t sum = 0;
            int existing = 0;
            for (int column = std::max(x - k / 2, 0); column <= std::min(x + k / 2, f.width - 1); ++column, ++existing)
                sum += pixels[(row * f.width + column) * f.channels + i % f.channels];
            // Missing columns are made up for by stretching the sum to k samples: with k = 3 at
            // the left edge, two samples are summed and the sum is multiplied by 3, then divided
            // by 2.
            total += sum * k / existing;
        }
        // The bracket is count times the difference from the mean, so the division by count waits
        // until the gain is applied. It truncates towards zero.
        const std::int64_t value = pixels[i] + (pixels[i] * count - total) * gain / (count * one);
        result.push_back(std::clamp<std::int64_t>(value, 0, one - 1));
    }
    return result;
}

TEST(Sharpener, IsExactHoweverItIsDriven)
{
    const struct {
        RasterFormat format;
        float strength;
        int kernel;
    } cases[] = {
        {{21, 14, 3}, 0.25, 3}, {{19, 17, 4}, 0.07, 9}, {{12, 9, 1}, -0.2, 5},
        {{4, 3, 3}, 0.1, 9},    {{7, 7, 2}, 40, 7},     {{5, 6, 1}, 0.1, Sharpener::kMaxKernelSize},
    };
    for (const auto& [format, strength, kernel] : cases) {
        SCOPED_TRACE(format.width);
        const Bytes narrow = noise<std::uint8_t>(format.row_samples() * format.height);
        const Samples pixels = widened(narrow);
        const Samples expected = sharpened_directly(pixels, format, strength, kernel);
        const Sharpener sharpener(format, strength, kernel);
        EXPECT_EQ(in_tiles<std::uint16_t>(sharpener, pixels, format, format), expected);
        EXPECT_EQ(in_tiles<std::uint16_t>(sharpener, narrow, format, format, 3, 2), expected);
        EXPECT_EQ(pull_all<std::uint16_t>(*newhp(InitRowPassThrough(bytes_of(pixels), format), strength, kernel)),
                  expected);

        const RasterFormat small{format.width, format.height, format.channels, 1};
        // Computed anew from the bytes, since gain and rounding depend on the sample size and
        // narrowing the 16-bit result could differ by a step.
        const Bytes expected_small = sharpened_directly(narrow, small, strength, kernel);
        EXPECT_EQ(in_tiles<std::uint8_t>(Sharpener(small, strength, kernel), narrow, small, small, 5, 1),
                  expected_small);
        EXPECT_EQ(pull_all<std::uint8_t>(*newhp(InitRowPassThrough(narrow, small), strength, kernel)), expected_small);
    }
}

TEST(Sharpener, TakesHalfThePicturesAmount)
{
    const RasterFormat format{7, 3, 1, 1};
    Bytes pixels(21);
    // The only bright pixel is column 3 of row 1, and the mean around it is 90 / 9 = 10. Half of
    // 0.5 is a strength of 0.25, so the result is 90 + (90 - 10) = 170.
    pixels[10] = 90;
    EXPECT_EQ(in_tiles<std::uint8_t>(*Sharpener::for_picture(format, {3, 0.5}), pixels, format, format)[10], 170);

    // There is no sharpener for an even kernel, for an amount whose gain comes to nothing (4 * 256
    // * 0.0004 + 0.5 truncates to 0) or for a picture narrower than the kernel. A huge kernel and
    // NaN are errors instead.
    EXPECT_FALSE(Sharpener::for_picture(format, {4, 1}));
    EXPECT_FALSE(Sharpener::for_picture(format, {3, 0.0008}));
    EXPECT_FALSE(Sharpener::for_picture({2, 9, 1}, {3, 1}));
    EXPECT_THROW(Sharpener::for_picture(format, {1000001, 1}), ImagingError);
    EXPECT_THROW(Sharpener::for_picture(format, {3, NAN}), ImagingError);
}

TEST(Sharpener, KeepsWhiteUnderTheLargestKernel)
{
    const RasterFormat format{200, 200, 1};
    // A flat picture equals its mean, so even this strength must add nothing, while any error in
    // the sums would be hugely magnified.
    const Sharpener sharpener(format, 1e9, Sharpener::kMaxKernelSize);
    EXPECT_THAT(in_tiles<std::uint16_t>(sharpener, Samples(200 * 200, 65535), format, format), Each(65535));
}

TEST(RowStages, RefuseBeforeTheyPullARow)
{
    const Bytes pixels{1, 2, 3, 255, 4, 5, 6, 255};
    auto source = InitRowPassThrough(pixels, {1, 2, 3, 1}, PixelPacking::ThreeOfFourBytes);
    // Both calls throw after being given the source by std::move. It is still read from its first
    // row below, so a refusal has to leave the caller's pointer filled and no row consumed.
    EXPECT_THROW(newhp(std::move(source), 1, 4), ImagingError);
    EXPECT_THROW(make_s2f(std::move(source), {}), ImagingError);
    EXPECT_THAT(pull_all<std::uint8_t>(*source), ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST(RowStages, FailAtTheRowThatNeedsWhatIsMissing)
{
    const Bytes five_of_nine_rows(5 * 4);
    const auto chain = make_s2f(newhp(InitRowPassThrough(five_of_nine_rows, {4, 9, 1, 1}), 1, 3),
                                {.x = {.output_size = 4}, .y = {.output_size = 18}, .mode = ScaleMode::Nearest});
    Bytes row(4);
    // Nearest doubles each row, so outputs 0 to 7 use sharpened rows 0 to 3, and row 3 needs
    // source row 4, the last one present. Output 8 takes sharpened row 4, which needs the missing
    // row 5.
    for (int y = 0; y < 8; ++y)
        chain->get_scanline(row);
    EXPECT_THROW(chain->get_scanline(row), StreamError);
}

TEST(Samples, ReturnFromSixteenBitsToTheNearest)
{
    Bytes narrow(4);
    // One 8-bit step is 257, so 0 turns into 1 between 128 and 129, and 254 into 255 between 65406
    // and 65407.
    narrow_samples(Samples{128, 129, 65406, 65407}, narrow);
    EXPECT_THAT(narrow, ElementsAre(0, 1, 254, 255));
}

} // namespace
} // namespace ov::imaging
