/*
 * Checks two things about running a converter: how its memory limit follows from the machine
 * settings, and what the error says when a signal ends it. Both work in temporary folders, with a
 * shell script in place of a real converter.
 */
#include "ovbatch/engine/pictures/converter.h"
#include "platform/program.h"
#include "platform/settings.h"
#include "tests/support/support.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ov::engine {
namespace {

constexpr std::uint64_t kMiB = 1 << 20;

TEST(ConverterLimit, ComesFromTheMachineSettingsOrIsFourGiB)
{
    const ov::test::TempDataRoot root;
    EXPECT_EQ(converter_address_space_bytes(), 4096 * kMiB);
    // Zero, a negative number, trailing letters and empty text each count as no setting and give
    // the default of 4096 MiB.
    const std::pair<const char*, std::uint64_t> cases[] = {
        {"700", 700 * kMiB}, {"0", 4096 * kMiB}, {"-5", 4096 * kMiB}, {"12x", 4096 * kMiB}, {"", 4096 * kMiB}};
    for (const auto& [text, bytes] : cases) {
        IniFile settings = machine_settings();
        settings.set("Engine", "ConverterAddressSpaceMiB", text);
        settings.save();
        EXPECT_EQ(converter_address_space_bytes(), bytes) << text;
    }
}

TEST(ConverterRun, NamesTheSignalThatEndedTheConverter)
{
    const ov::test::TempDir folder;
    // The script writes some output before it aborts itself, so the run has to fail although bytes
    // have arrived.
    const std::filesystem::path converter =
        folder.write("converter", "#!/bin/sh\nprintf 'part of a header'\nkill -ABRT $$\n");
    std::filesystem::permissions(converter, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    try {
        ConverterRun run({.program = converter, .file = folder / "drawing.svg"}, {});
        FAIL() << "the stream was taken for a picture";
    } catch (const ov::ProgramError& error) {
        // The expected text stops at the bracket because the system's wording for a signal can
        // differ.
        EXPECT_THAT(error.what(), testing::HasSubstr("drawing.svg through converter: it was killed by signal 6 ("));
    }
}

} // namespace
} // namespace ov::engine
