/*
 * Builds small previews with known samples and checks the histogram counted from them, by channel,
 * by sample width and for missing pixels.
 */
#include "corrections/model/image_statistics.h"

#include <gtest/gtest.h>

#include <numeric>

namespace ov::app {
namespace {

CImageDescription Preview(int width, int height, int channels, int bytes, QByteArray pixels)
{
    CImageDescription picture;
    picture.previewColumns = width;
    picture.previewRows = height;
    picture.channels = channels;
    picture.bytesPerSample = bytes;
    picture.previewPixels = std::move(pixels);
    return picture;
}

std::uint64_t Total(const imaging::Histogram& bins)
{
    return std::accumulate(bins.begin(), bins.end(), std::uint64_t{0});
}

TEST(ImageStatistics, CountsOneChannelOrAllOfThePreview)
{
    QByteArray rgb(10 * 10 * 3, '\0');
    // Every third sample, the blue one, is 200; red and green are 7.
    for (int i = 0; i < rgb.size(); ++i)
        rgb[i] = static_cast<char>(i % 3 == 2 ? 200 : 7);
    const CImageDescription picture = Preview(10, 10, 3, 1, rgb);
    // Channel 0 means all, 300 samples here; single channels count from 1, so blue is 3.
    EXPECT_EQ(Total(ComputeHistogram(picture, 0)), 300u);
    const imaging::Histogram blue = ComputeHistogram(picture, 3);
    EXPECT_EQ(Total(blue), 100u);
    EXPECT_EQ(blue[200], 100u);
    EXPECT_EQ(ComputeHistogram(picture, 1)[7], 100u);

    // A 16-bit sample counts by its high byte: 0x01FF in bin 1.
    const CImageDescription wide = Preview(1, 1, 1, 2, QByteArray("\xFF\x01", 2));
    EXPECT_EQ(ComputeHistogram(wide, 1)[1], 1u);

    // Fewer pixels than the size says, or none, count nothing.
    EXPECT_EQ(Total(ComputeHistogram(Preview(10, 11, 3, 1, rgb), 0)), 0u);
    EXPECT_EQ(Total(ComputeHistogram(CImageDescription{}, 0)), 0u);
}

} // namespace
} // namespace ov::app
