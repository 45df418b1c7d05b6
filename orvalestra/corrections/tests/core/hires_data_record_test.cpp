#include "corrections/core/hires_data_record.h"

#include <gmock/gmock.h>

#include <limits>

namespace ov::app {
namespace {

void make_rgb16(HiResDataRecord& record, int width, int height)
{
    record.width = width;
    record.height = height;
    record.channels = 3;
    record.bytesPerSample = 2;
}

TEST(HiResDataRecord, StartsEmptyAndUncancelled)
{
    const HiResDataRecord record;
    EXPECT_EQ(record.ByteSize(), 0u);
    EXPECT_FALSE(record.InMemory());
    EXPECT_FALSE(record.InWorkFile());
    EXPECT_FALSE(record.cancel);
    EXPECT_TRUE(record.path.empty());
}

TEST(HiResDataRecord, HoldsRowsInMemoryOrInAWorkFile)
{
    for (const bool in_file : {false, true}) {
        HiResDataRecord record;
        make_rgb16(record, 5, 4);
        EXPECT_EQ(record.RowBytes(), 30u);
        EXPECT_EQ(record.ByteSize(), 120u);
        if (in_file)
            record.HoldInWorkFile(std::filesystem::temp_directory_path());
        else
            record.HoldInMemory();
        EXPECT_EQ(record.InWorkFile(), in_file);
        EXPECT_EQ(record.Memory().size(), in_file ? 0u : 120u);

        const Bytes last_row(30, 0xA5);
        record.Write(90, last_row);
        Bytes read(32);
        record.Read(88, read);
        EXPECT_THAT(ByteView(read).first(2), testing::ElementsAre(0, 0));
        EXPECT_THAT(ByteView(read).subspan(2), testing::ElementsAreArray(last_row));

        EXPECT_THROW(record.Write(91, last_row), std::out_of_range);
        Bytes beyond(1);
        EXPECT_THROW(record.Read(120, beyond), std::out_of_range);
    }
}

TEST(HiResDataRecord, RefusesPixelsBeforeItHasRoom)
{
    HiResDataRecord record;
    make_rgb16(record, 2, 2);
    const Bytes row(12, 1);
    EXPECT_THROW(record.Write(0, row), std::out_of_range);
}

TEST(HiResDataRecord, APictureLargerThanTheDiskIsRefusedBeforeItIsRead)
{
    HiResDataRecord record;
    // Some two hundred terabytes.
    make_rgb16(record, 1 << 25, 1 << 20);
    EXPECT_THROW(record.HoldInWorkFile(std::filesystem::temp_directory_path()), std::system_error);
    EXPECT_FALSE(record.InWorkFile());
}

TEST(HiResDataRecord, ASizePastSixtyFourBitsIsTooLargeForMemoryAndDisk)
{
    HiResDataRecord record;
    // 2^64 + 2^33 - 8 bytes, which would wrap to 8 GB.
    record.width = std::numeric_limits<std::int32_t>::max();
    record.height = (1 << 30) + 1;
    record.channels = 4;
    record.bytesPerSample = 2;
    EXPECT_EQ(record.ByteSize(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(ChooseHiResPlace(record.ByteSize(), std::uint64_t(1) << 40), HiResPlace::WorkFile);
    EXPECT_THROW(record.HoldInWorkFile(std::filesystem::temp_directory_path()), std::system_error);
}

TEST(HiResDataRecord, StaysInMemoryOnlyWithinItsLimit)
{
    EXPECT_EQ(ChooseHiResPlace(0, 100), HiResPlace::Nowhere);
    EXPECT_EQ(ChooseHiResPlace(100, 100), HiResPlace::Memory);
    EXPECT_EQ(ChooseHiResPlace(101, 100), HiResPlace::WorkFile);
    EXPECT_EQ(ChooseHiResPlace(1, std::nullopt), HiResPlace::WorkFile);
    EXPECT_GT(HiResMemoryLimit().value_or(0), 0u);
}

} // namespace
} // namespace ov::app
