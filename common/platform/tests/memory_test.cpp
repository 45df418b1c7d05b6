/*
 * Feeds `available_memory` written samples of a meminfo file, then lets it read the running
 * system's own.
 */
#include "platform/memory.h"
#include "tests/support/support.h"

#include <gmock/gmock.h>

#include <fstream>

namespace ov {
namespace {

TEST(AvailableMemory, IsTheMemAvailableLineInBytes)
{
    const test::TempDir folder;
    const std::filesystem::path meminfo = folder.path() / "meminfo";
    std::ofstream(meminfo) << "MemTotal:       16318148 kB\nMemFree:          612304 kB\n"
                              "MemAvailable:    9076540 kB\nBuffers:          450200 kB\n";
    // The file counts in kB of 1024 bytes: 9076540 kB are 9,294,376,960 bytes.
    EXPECT_EQ(available_memory(meminfo), std::uint64_t{9076540} * 1024);

    // Opening truncates the earlier sample, and the temporary stream closes with the statement, so
    // the text is on file before it is read.
    std::ofstream(meminfo) << "MemTotal:       16318148 kB\nMemFree:          612304 kB\n";
    EXPECT_EQ(available_memory(meminfo), std::nullopt) << "an old kernel without the line";
    EXPECT_EQ(available_memory(folder.path() / "absent"), std::nullopt);
    // This system's own.
    EXPECT_GT(available_memory().value_or(0), 0u);
}

} // namespace
} // namespace ov
