#include "corrections/core/reduced_copy.h"
#include "imaging/scaler.h"

#include <gmock/gmock.h>

#include <random>

namespace ov::app {
namespace {

using imaging::Area;
using imaging::Window;

void Fill(HiResDataRecord& record, int width, int height, int bytes, bool in_file, Bytes& samples)
{
    record.width = width;
    record.height = height;
    record.channels = 3;
    record.bytesPerSample = bytes;
    if (in_file)
        record.HoldInWorkFile(std::filesystem::temp_directory_path());
    else
        record.HoldInMemory();
    std::mt19937 random(width + height);
    samples.resize(record.ByteSize());
    for (std::uint8_t& byte : samples)
        byte = static_cast<std::uint8_t>(random());
    record.Write(0, samples);
}

Bytes Contents(const HiResDataRecord& record)
{
    Bytes bytes(record.ByteSize());
    record.Read(0, bytes);
    return bytes;
}

/// The whole picture through the scaler, and first the sharpener, at once.
template <class Sample>
Bytes AtOnce(const Bytes& samples, int width, int height, int reduction, std::optional<imaging::Sharpening> sharpening)
{
    const int w = (width + reduction - 1) / reduction;
    const int h = (height + reduction - 1) / reduction;
    imaging::ScaleParams params;
    params.x = {.input_size = width, .output_size = w};
    params.y = {.input_size = height, .output_size = h};
    params.channels = 3;
    params.mode = imaging::ScaleMode::Interpolating;
    const imaging::Scaler scaler(params);
    const Area whole{{0, width}, {0, height}};
    const Area out_area{{0, w}, {0, h}};
    const Window<const Sample> in =
        Window<const Sample>::packed(reinterpret_cast<const Sample*>(samples.data()), whole, 3);
    if (!sharpening) {
        std::vector<Sample> out(static_cast<std::size_t>(w) * h * 3);
        scaler.scale(in, Window<Sample>::packed(out.data(), out_area, 3));
        return {bytes_of(out).begin(), bytes_of(out).end()};
    }
    const auto sharpener = imaging::Sharpener::for_picture({width, height, 3, 2}, *sharpening);
    std::vector<std::uint16_t> sharp(static_cast<std::size_t>(width) * height * 3);
    sharpener->sharpen(in, Window<std::uint16_t>::packed(sharp.data(), whole, 3));
    std::vector<std::uint16_t> out(static_cast<std::size_t>(w) * h * 3);
    scaler.scale(Window<const std::uint16_t>::packed(sharp.data(), whole, 3),
                 Window<std::uint16_t>::packed(out.data(), out_area, 3));
    return {bytes_of(out).begin(), bytes_of(out).end()};
}

TEST(ReducedCopy, IsThePictureScaledWholeInBandsFromMemoryOrWorkFile)
{
    for (const bool in_file : {false, true}) {
        for (const int bytes : {1, 2}) {
            for (const int reduction : {2, 8}) {
                for (const std::optional<imaging::Sharpening> sharpening :
                     {std::optional<imaging::Sharpening>{}, std::optional(imaging::Sharpening{5, 2})}) {
                    SCOPED_TRACE(testing::Message()
                                 << in_file << " " << bytes << " " << reduction << " " << sharpening.has_value());
                    HiResDataRecord picture;
                    Bytes samples;
                    // Taller than a band of the copy, at the smaller reduction.
                    Fill(picture, 301, 170, bytes, in_file, samples);
                    HiResDataRecord copy;
                    ASSERT_TRUE(MakeReducedCopy(picture, reduction, sharpening, copy));
                    EXPECT_EQ(copy.width, (301 + reduction - 1) / reduction);
                    EXPECT_EQ(copy.height, (170 + reduction - 1) / reduction);
                    EXPECT_EQ(copy.bytesPerSample, sharpening ? 2 : bytes);
                    const Bytes expected = bytes == 2 ? AtOnce<std::uint16_t>(samples, 301, 170, reduction, sharpening)
                                                      : AtOnce<std::uint8_t>(samples, 301, 170, reduction, sharpening);
                    EXPECT_EQ(Contents(copy), expected);
                }
            }
        }
    }
}

TEST(ReducedCopy, KeepsAnEvenColourAndStopsWhenCancelled)
{
    HiResDataRecord picture;
    picture.width = 64;
    picture.height = 40;
    picture.channels = 3;
    picture.bytesPerSample = 1;
    picture.HoldInMemory();
    picture.Write(0, Bytes(picture.ByteSize(), 77));
    HiResDataRecord copy;
    ASSERT_TRUE(MakeReducedCopy(picture, 4, std::nullopt, copy));
    EXPECT_THAT(Contents(copy), testing::Each(77));
    EXPECT_EQ(copy.ByteSize(), 16u * 10 * 3);

    jobcolour::CancelToken cancel;
    cancel.cancel();
    HiResDataRecord abandoned;
    EXPECT_FALSE(MakeReducedCopy(picture, 2, std::nullopt, abandoned, cancel));
}

} // namespace
} // namespace ov::app
