// From the rows of a converter's stream to a window that lies as the picture does on the page.
#pragma once

#include "ovbatch/engine/render/pixels.h"
#include "ovbatch/engine/render/sources.h"

#include <cstring>

namespace ov::engine {

/// Which samples of the stream's pixels are wanted: as many as the window has channels, from `first` on.
struct SampleChoice {
    int first = 0;
    int samples_per_pixel = 0;
};

namespace detail {

template <int kChannels, class Sample>
void copy_turned(const SourceRows& rows, SampleChoice choice, Orientation orientation, Window<Sample> out)
{
    const Size size = size_of(out.area);
    const std::ptrdiff_t right = orientation.mirror_x ? -kChannels : kChannels;
    const std::ptrdiff_t down = orientation.mirror_y ? -out.stride : out.stride;
    const std::ptrdiff_t corner = (orientation.mirror_x ? (size.width - 1) * kChannels : 0) +
                                  (orientation.mirror_y ? (size.height - 1) * out.stride : 0);
    const std::ptrdiff_t per_pixel = orientation.transposed ? down : right;
    const std::ptrdiff_t per_row = orientation.transposed ? right : down;
    const int row_pixels = orientation.transposed ? size.height : size.width;
    const bool whole_rows = per_pixel == kChannels && choice.samples_per_pixel == kChannels;

    for (std::ptrdiff_t row = 0; row < std::ssize(rows); ++row) {
        const std::uint8_t* from = rows[row].get() + choice.first * sizeof(Sample);
        Sample* to = out.origin + corner + row * per_row;
        if (whole_rows) {
            std::memcpy(to, from, sizeof(Sample) * kChannels * row_pixels);
            continue;
        }
        for (std::ptrdiff_t pixel = 0; pixel < row_pixels; ++pixel)
            std::memcpy(to + pixel * per_pixel, from + pixel * choice.samples_per_pixel * sizeof(Sample),
                        sizeof(Sample) * kChannels);
    }
}

} // namespace detail

/// `rows` hold just the pixels that show in `area`. There are 1, 3 or 4 channels.
template <class Sample>
Pixels<Sample> turned(const SourceRows& rows, SampleChoice choice, Orientation orientation, Area area, int channels)
{
    Pixels<Sample> result(area, channels);
    const auto copy = channels == 1   ? detail::copy_turned<1, Sample>
                      : channels == 3 ? detail::copy_turned<3, Sample>
                                      : detail::copy_turned<4, Sample>;
    copy(rows, choice, orientation, result.window());
    return result;
}

} // namespace ov::engine
