#include "ovbatch/engine/pictures/converter.h"
#include "platform/settings.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

namespace ov::engine {
namespace {

constexpr std::uint64_t kMiB = 1 << 20;

TEST(ConverterLimit, ComesFromTheMachineSettingsOrIsFourGiB)
{
    const ov::test::TempDataRoot root;
    EXPECT_EQ(converter_address_space_bytes(), 4096 * kMiB);
    const std::pair<const char*, std::uint64_t> cases[] = {
        {"700", 700 * kMiB}, {"0", 4096 * kMiB}, {"-5", 4096 * kMiB}, {"12x", 4096 * kMiB}, {"", 4096 * kMiB}};
    for (const auto& [text, bytes] : cases) {
        IniFile settings = machine_settings();
        settings.set("Engine", "ConverterAddressSpaceMiB", text);
        settings.save();
        EXPECT_EQ(converter_address_space_bytes(), bytes) << text;
    }
}

} // namespace
} // namespace ov::engine
