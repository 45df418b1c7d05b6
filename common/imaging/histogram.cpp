/*
 * Counts samples into 256 bins with one template for both sample sizes.
 */
#include "imaging/histogram.h"

namespace ov::imaging {

namespace {

template <class Sample>
Histogram count_levels(Window<const Sample> picture, int channel)
{
    // The shift is 0 for bytes and 8 for 16-bit samples, which keeps the index below 256: 0xABCD
    // counts in bin 0xAB.
    constexpr int kLowBits = 8 * (sizeof(Sample) - 1);
    Histogram bins{};
    if (!picture.origin || picture.area.empty() || channel < kAllChannels || channel > picture.channels)
        return bins;

    // Channel 2 of 3 reads samples 1, 4, 7 and so on; all channels together share one set of bins.
    const std::size_t first = channel == kAllChannels ? 0 : channel - 1;
    const std::size_t step = channel == kAllChannels ? 1 : picture.channels;
    for (int y = picture.area.rows.begin; y < picture.area.rows.end; ++y) {
        const std::span<const Sample> row = picture.row(y);
        for (std::size_t i = first; i < row.size(); i += step)
            ++bins[row[i] >> kLowBits];
    }
    return bins;
}

} // namespace

Histogram ComputeHistogram(Window<const std::uint8_t> picture, int channel)
{
    return count_levels(picture, channel);
}

Histogram ComputeHistogram(Window<const std::uint16_t> picture, int channel)
{
    return count_levels(picture, channel);
}

} // namespace ov::imaging
