/*
 * Checks where a gathered picture's pixels are held, in memory or in a work file, and which
 * endings of a gathering yield a message for the user.
 */
#include "corrections/model/hires_gathering.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ov::app {
namespace {

// With three channels of two bytes, a pixel takes 6 bytes.
void Describe(HiResDataRecord& record, int width, int height)
{
    record.path = "/pictures/harbour at dusk.tif";
    record.width = width;
    record.height = height;
    record.channels = 3;
    record.bytesPerSample = 2;
}

TEST(HiResGathering, HoldsThePixelsInMemoryWithinTheLimitElseInTheWorkFolder)
{
    QTemporaryDir root;
    const std::filesystem::path tmp = root.filePath("Tmp").toStdString();
    HiResDataRecord small;
    Describe(small, 10, 10);
    // 10 by 10 pixels need 600 bytes, exactly the limit, and still go to memory; one more row
    // makes 660 and goes to the work file.
    EXPECT_EQ(HoldHiResPixels(small, 600, tmp), std::nullopt);
    EXPECT_TRUE(small.InMemory());

    HiResDataRecord large;
    Describe(large, 10, 11);
    EXPECT_EQ(HoldHiResPixels(large, 600, tmp), std::nullopt);
    EXPECT_TRUE(large.InWorkFile());
    EXPECT_TRUE(std::filesystem::is_directory(tmp)) << "the work folder is made";
    EXPECT_TRUE(std::filesystem::is_empty(tmp)) << "the work file has no name";

    // Larger than any disk: one message that names the file.
    HiResDataRecord huge;
    // 2^45 pixels of 6 bytes, about 211 million million bytes, a size that has to be reckoned in
    // 64 bits.
    Describe(huge, 1 << 25, 1 << 20);
    const std::optional<QString> refused = HoldHiResPixels(huge, 600, tmp);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->contains(QStringLiteral("harbour at dusk.tif"))) << refused->toStdString();
    EXPECT_FALSE(huge.InWorkFile());
}

TEST(HiResGathering, OnlyAFailureThatTheUserDidNotAskForIsReported)
{
    HiResDataRecord record;
    Describe(record, 4, 4);
    EXPECT_EQ(GatheringFailure(record, {.complete = true}), std::nullopt);
    EXPECT_EQ(GatheringFailure(record, {.cancelled = true}), std::nullopt);
    // A failure text counts when the gathering neither completed nor was cancelled.
    const std::optional<QString> failed = GatheringFailure(record, {.failure = "Error: the stream ended early"});
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->contains(QStringLiteral("harbour at dusk.tif")));
}

} // namespace
} // namespace ov::app
