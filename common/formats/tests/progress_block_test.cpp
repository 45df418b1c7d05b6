/*
 * Passes short status texts from a ProgressPoster to a ProgressBlock, which must exist before the
 * poster is constructed for the two to be linked.
 */
#include "formats/progress_block.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

TEST(ProgressBlock, APosterWithoutTheDialogsBlockPostsNothing)
{
    const test::TempDataRoot root;
    const ProgressPoster poster;
    EXPECT_FALSE(poster.linked());
    // Posting while unlinked is silently dropped, and a block created afterwards starts empty.
    poster.post("Downloading media..");
    const ProgressBlock block;
    EXPECT_EQ(block.latest(), "");
}

TEST(ProgressBlock, EachPostReplacesTheTextAndALongOneKeepsTheLastZero)
{
    const test::TempDataRoot root;
    const ProgressBlock block;
    const ProgressPoster poster;
    ASSERT_TRUE(poster.linked());
    poster.post("Getting capabilities..");
    poster.post("Downloading media..");
    EXPECT_EQ(block.latest(), "Downloading media..");
    // 1023 characters and the closing zero make 1024 bytes.
    poster.post(std::string(2000, 'x'));
    EXPECT_EQ(block.latest(), std::string(1023, 'x'));
}

} // namespace
} // namespace ov
