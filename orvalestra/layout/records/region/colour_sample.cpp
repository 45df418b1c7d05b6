/*
 * Averages a square of preview pixels channel by channel: the square is clamped to the preview,
 * its samples are summed in 64-bit integers, and the means go to the colour array of the matching
 * depth.
 */
#include "layout/records/region/colour_sample.h"

#include <algorithm>
#include <cstring>

namespace ov::app {

void sample_colour_at(SColourSample& sample, const CImageDescription& picture, QPoint pixel, int size)
{
    const int columns = picture.previewColumns;
    const int rows = picture.previewRows;
    // The colour arrays hold four channels, so no more are read; `stride` keeps the full channel
    // count and steps over the rest.
    const int channels = std::min(picture.channels, 4);
    const int bytes = picture.bytesPerSample;
    const int stride = picture.channels * bytes;
    // Nothing has been written yet, so `sample` keeps its colour when the preview is unusable.
    // Rows must be packed without padding.
    if (columns <= 0 || rows <= 0 || channels <= 0 || (bytes != 1 && bytes != 2) ||
        picture.previewPixels.size() < static_cast<qsizetype>(columns) * rows * stride)
        return;
    // A size of 5 reaches 2 pixels each way; 1 or less takes a single pixel. At x = 0 a size of 5
    // covers columns 0 to 2.
    const int reach = std::max(size, 1) / 2;
    const int left = std::clamp(pixel.x() - reach, 0, columns - 1);
    const int right = std::clamp(pixel.x() + reach, 0, columns - 1);
    const int top = std::clamp(pixel.y() - reach, 0, rows - 1);
    const int bottom = std::clamp(pixel.y() + reach, 0, rows - 1);
    std::array<std::uint64_t, 4> sums{};
    const auto* data = reinterpret_cast<const unsigned char*>(picture.previewPixels.constData());
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const unsigned char* at = data + (static_cast<qsizetype>(y) * columns + x) * stride;
            for (int c = 0; c < channels; ++c) {
                if (bytes == 1) {
                    sums[c] += at[c];
                } else {
                    // Copied bytewise because the address need not be aligned for a 16-bit read.
                    std::uint16_t value = 0;
                    std::memcpy(&value, at + c * 2, 2);
                    sums[c] += value;
                }
            }
        }
    const std::uint64_t count = static_cast<std::uint64_t>(right - left + 1) * (bottom - top + 1);
    for (int c = 0; c < channels; ++c) {
        if (bytes == 1)
            sample.colour8[c] = static_cast<std::uint8_t>(sums[c] / count);
        else
            sample.colour16[c] = static_cast<std::uint16_t>(sums[c] / count);
    }
}

} // namespace ov::app
