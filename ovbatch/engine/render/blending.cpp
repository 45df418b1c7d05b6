/*
 * Fills areas with one pixel, and mixes and unmixes rows of samples with alpha. The row functions
 * change the samples they are given in place. They take the channel count from the two lengths, 12
 * colour samples and 4 alpha samples making 3 channels, so the alpha row must have at least one
 * sample.
 */
#include "ovbatch/engine/render/blending.h"

namespace ov::engine {

using jobcolour::blended;

void fill(DeepWindow window, Area area, const DevicePixel& pixel)
{
    area = intersection(area, window.area);
    if (area.empty())
        return;
    const std::span<std::uint16_t> first = window.row(area.rows.begin, area.columns);
    std::copy_n(pixel.begin(), window.channels, first.begin());
    // Each pass copies the finished start of the row and so doubles it. Five pixels of 3 samples
    // grow from 3 to 6 to 12, and the last pass copies the 3 that remain. Copies start at whole
    // pixels, so channels stay in step.
    for (std::size_t done = window.channels; done < first.size(); done *= 2)
        std::copy_n(first.begin(), std::min(done, first.size() - done), &first[done]);
    for (int row = area.rows.begin + 1; row < area.rows.end; ++row)
        std::copy(first.begin(), first.end(), window.row(row, area.columns).begin());
}

void mix_with_zero(std::span<std::uint16_t> colour, std::span<const std::uint16_t> alpha)
{
    const std::size_t channels = colour.size() / alpha.size();
    for (std::size_t pixel = 0; pixel < alpha.size(); ++pixel)
        for (std::uint16_t& sample : colour.subspan(pixel * channels, channels))
            sample = blended(sample, 0, alpha[pixel]);
}

void unmix(std::span<std::uint16_t> colour, std::span<const std::uint16_t> alpha, std::uint16_t backdrop)
{
    const std::size_t channels = colour.size() / alpha.size();
    for (std::size_t pixel = 0; pixel < alpha.size(); ++pixel) {
        // An alpha of zero can't be divided by, and at full alpha the backdrop has left no trace.
        if (alpha[pixel] == 0 || alpha[pixel] == kFullScale)
            continue;
        // With a backdrop of 0 and a quarter of full alpha the gain is 4, so 1000 becomes 4000.
        // The clamp catches rounding that the gain pushes out of range.
        const float gain = static_cast<float>(kFullScale) / alpha[pixel];
        for (std::uint16_t& sample : colour.subspan(pixel * channels, channels))
            sample = static_cast<std::uint16_t>(
                std::clamp<float>(backdrop + (sample - backdrop) * gain + 0.5f, 0, kFullScale));
    }
}

void blend_row(std::span<const std::uint16_t> colour, std::span<const std::uint16_t> alpha, bool reversed,
               std::span<std::uint16_t> below)
{
    const std::size_t channels = colour.size() / alpha.size();
    for (std::size_t pixel = 0; pixel < alpha.size(); ++pixel) {
        const std::size_t from = reversed ? alpha.size() - 1 - pixel : pixel;
        if (alpha[from] == 0)
            continue;
        for (std::size_t channel = 0; channel < channels; ++channel) {
            std::uint16_t& sample = below[pixel * channels + channel];
            sample = blended(colour[from * channels + channel], sample, alpha[from]);
        }
    }
}

} // namespace ov::engine
