/*
 * Checks that a preview's buffer is large enough for its stated size, then counts it through a
 * packed window of 8-bit or 16-bit samples.
 */
#include "corrections/model/image_statistics.h"

namespace ov::app {

imaging::Histogram ComputeHistogram(const CImageDescription& picture, int channel)
{
    const int width = picture.previewColumns;
    const int height = picture.previewRows;
    const int channels = picture.channels;
    const int bytes = picture.bytesPerSample;
    const imaging::Area area{{0, width}, {0, height}};
    // The sizes are known to be positive before they are multiplied as std::size_t. A preview of
    // 100 x 50 with 3 channels of 2 bytes needs 30000 bytes; a longer buffer is accepted.
    if (width <= 0 || height <= 0 || channels <= 0 || (bytes != 1 && bytes != 2) ||
        static_cast<std::size_t>(picture.previewPixels.size()) <
            static_cast<std::size_t>(width) * height * channels * bytes)
        return {};
    const char* data = picture.previewPixels.constData();
    if (bytes == 1)
        return imaging::ComputeHistogram(
            imaging::Window<const std::uint8_t>::packed(reinterpret_cast<const std::uint8_t*>(data), area, channels),
            channel);
    return imaging::ComputeHistogram(
        imaging::Window<const std::uint16_t>::packed(reinterpret_cast<const std::uint16_t*>(data), area, channels),
        channel);
}

} // namespace ov::app
