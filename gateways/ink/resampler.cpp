/*
 * Turns raster rows of 8-bit or 16-bit samples into work rows of 16-bit values at 360 pixels per
 * inch. resample() calls resample_row() for each raster row of a group, which loads the samples
 * and then halves, quarters, doubles or keeps the number of pixels. Rows of a group are then
 * averaged down the page. The object does not change after construction; the working buffers are
 * in the caller's Row, which keeps its capacity from call to call.
 */
#include "gateways/ink/resampler.h"

#include "gateways/ink/errors.h"
#include "platform/simd.h"

#include <fmt/core.h>

#include <algorithm>

namespace ov::ink {

namespace {

using Samples = std::span<std::uint16_t>;
using SampleView = std::span<const std::uint16_t>;

// These four stand to the work resolution as 1/2, 1, 2 and 4 to 1, the ratios that resample_row()
// can handle.
bool is_supported(int resolution)
{
    return resolution == 180 || resolution == 360 || resolution == 720 || resolution == 1440;
}

// With 16-bit work rows the factor is 65535 / 255 = 257, which takes 255 exactly to 65535; with
// 8-bit ones it is 1.
OV_VECTORIZED void load_8_bit(ByteView bytes, int factor, Samples out)
{
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::uint16_t>(bytes[i] * factor);
}

// Put together byte by byte, so the result does not depend on the byte order of the machine. The
// values are not scaled.
OV_VECTORIZED void load_16_bit(ByteView bytes, Samples out)
{
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
}

// The size of `out` sets the number of groups, so pixels left over at the end of a row are not
// read.
template <unsigned Group>
void average_pixels(SampleView in, std::size_t samples, Samples out)
{
    for (std::size_t pixel = 0; pixel < out.size(); pixel += samples)
        for (std::size_t sample = 0; sample < samples; ++sample) {
            // Starting at half the group rounds to the nearest: 1, 2, 2, 2 give (2 + 7) / 4 = 2.
            unsigned sum = Group / 2;
            for (unsigned member = 0; member < Group; ++member)
                sum += in[pixel * Group + member * samples + sample];
            out[pixel + sample] = static_cast<std::uint16_t>(sum / Group);
        }
}

void double_pixels(SampleView in, std::size_t samples, int full_scale, Samples out)
{
    for (std::size_t pixel = 0; pixel < in.size(); pixel += samples)
        for (std::size_t i = pixel; i < pixel + samples; ++i) {
            // Beyond the last pixel the row goes on as it was going.
            const int previous = in[pixel > 0 ? i - samples : i];
            // A row ending in 100, 120 is continued with 140, so its last new pixel is 130. With a
            // single pixel `previous` is the pixel itself, which is then simply repeated.
            const int next = i + samples < in.size() ? in[i + samples] : 2 * in[i] - previous;
            out[pixel + i] = in[i];
            // The continued value can leave the range: after 60000, 65535 comes 71070, and the
            // midpoint 68303 must be cut to 65535 before it is narrowed.
            out[pixel + i + samples] = static_cast<std::uint16_t>(std::clamp((in[i] + next + 1) >> 1, 0, full_scale));
        }
}

} // namespace

Resampler::Resampler(const RasterFormat& raster, int sample_bits) : raster_(raster), full_scale_((1 << sample_bits) - 1)
{
    if (raster.bytes_per_sample != 1 && raster.bytes_per_sample != 2)
        throw UnsupportedRaster(fmt::format("Error: unsupported sample size of {} bytes.\n", raster.bytes_per_sample));
    if (!is_supported(raster.resolution.x) || !is_supported(raster.resolution.y))
        throw UnsupportedRaster(
            fmt::format("Error: unsupported raster resolution {} x {}.\n", raster.resolution.x, raster.resolution.y));
}

Resolution Resampler::resolution() const
{
    return {kWorkResolution, std::min(raster_.resolution.y, kWorkResolution)};
}

int Resampler::columns() const
{
    // Widened first, because columns * 360 can overflow an int.
    return static_cast<int>(std::int64_t{raster_.columns} * kWorkResolution / raster_.resolution.x);
}

void Resampler::resample(ByteView raster_rows, Row& row) const
{
    const std::size_t row_bytes = raster_.row_bytes();
    const int count = rows_averaged();
    resample_row(raster_rows.first(row_bytes), row);
    if (count == 1)
        return;

    // Each further call of resample_row() overwrites `samples`, so the first row is saved here.
    // Four 16-bit values fit easily in a 32-bit sum.
    row.sums.assign(row.samples.begin(), row.samples.end());
    for (int index = 1; index < count; ++index) {
        resample_row(raster_rows.subspan(index * row_bytes, row_bytes), row);
        std::transform(row.sums.begin(), row.sums.end(), row.samples.begin(), row.sums.begin(), std::plus());
    }
    std::transform(row.sums.begin(), row.sums.end(), row.samples.begin(),
                   [count](std::uint32_t sum) { return static_cast<std::uint16_t>((sum + 1) / count); });
}

void Resampler::resample_row(ByteView raster_row, Row& row) const
{
    const std::size_t samples = raster_.samples;
    row.samples.resize(columns() * samples);
    // Without a change of width the samples are loaded straight into the result, and none of the
    // branches below runs.
    std::vector<std::uint16_t>& loaded = raster_.resolution.x == kWorkResolution ? row.samples : row.unscaled;
    loaded.resize(raster_.columns * samples);
    if (raster_.bytes_per_sample == 1)
        load_8_bit(raster_row, full_scale_ / 255, loaded);
    else
        load_16_bit(raster_row, loaded);

    if (raster_.resolution.x == kWorkResolution / 2)
        double_pixels(loaded, samples, full_scale_, row.samples);
    else if (raster_.resolution.x == 2 * kWorkResolution)
        average_pixels<2>(loaded, samples, row.samples);
    else if (raster_.resolution.x == 4 * kWorkResolution)
        average_pixels<4>(loaded, samples, row.samples);
}

} // namespace ov::ink
