/*
 * Checks that a ChainCache shares one chain between callers with equal keys and drops it once the
 * last of them lets go. Keys are made from test profiles, and two counters tell what happened:
 * size() for the chains alive, builds() for those made so far. The tests go through equal keys,
 * unlike keys, threads racing for one key, and a build that throws.
 */
#include "jobcolour/chain_cache.h"

#include "platform/files.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <barrier>
#include <thread>

namespace ov::jobcolour {
namespace {

using imaging::ChainSettings;
using imaging::ColourSpace;
using imaging::Profile;

Profile TestProfile(const std::string& name)
{
    return Profile::from_file(test::build_dir() / "test_profiles" / name);
}

PrinterChainKey KeyFor(const Profile& printer)
{
    // The source stays standard RGB, so two keys from here differ in nothing but the printer
    // profile.
    return {{ColourSpace::Rgb, Profile::standard(ColourSpace::Rgb)}, ChainSettings{.printer = printer}};
}

TEST(ChainCache, EqualSettingsShareOneChainUntilItsLastHolderLetsGo)
{
    ChainCache cache;
    // Loaded twice: equal bytes, not the same object.
    ChainCache::PrinterChain first = cache.printer_chain(KeyFor(TestProfile("rgb_printer.icm")));
    ChainCache::PrinterChain second = cache.printer_chain(KeyFor(TestProfile("rgb_printer.icm")));
    EXPECT_EQ(first, second);
    EXPECT_EQ(cache.builds(), 1u);
    EXPECT_EQ(cache.size(), 1u);

    first.reset();
    EXPECT_EQ(cache.size(), 1u);
    second.reset();
    EXPECT_EQ(cache.size(), 0u);
    // The result is dropped at once; the second build shows that the released chain was not kept.
    cache.printer_chain(KeyFor(TestProfile("rgb_printer.icm")));
    EXPECT_EQ(cache.builds(), 2u);
}

TEST(ChainCache, UnlikeSettingsDoNotShare)
{
    const test::TempDir folder;
    // Another printer under the same file name.
    std::filesystem::copy_file(test::build_dir() / "test_profiles/cmyk_printer.icm", folder / "rgb_printer.icm");
    const Profile printer = TestProfile("rgb_printer.icm");
    const Profile impostor = Profile::from_file(folder / "rgb_printer.icm");
    // With equal names, only the profiles' contents can tell the two keys apart.
    ASSERT_EQ(printer.name(), impostor.name());

    MonitorChainKey no_ranges{Profile::standard(ColourSpace::Rgb), {.printer = printer}};
    no_ranges.settings.gray.range_count = 0;
    MonitorChainKey one_range = no_ranges;
    one_range.settings.gray.range_count = 1;

    ChainCache cache;
    const auto a = cache.printer_chain(KeyFor(printer));
    const auto b = cache.printer_chain(KeyFor(impostor));
    EXPECT_NE(a, b);
    EXPECT_EQ(a->output_channels, 3);
    EXPECT_EQ(b->output_channels, 4);
    // Both temporaries live until the comparison ends, so the second chain cannot land at the
    // freed address of the first.
    EXPECT_NE(cache.monitor_chain(no_ranges), cache.monitor_chain(one_range));
    EXPECT_EQ(cache.builds(), 4u);
}

TEST(ChainCache, ThreadsAskingAtOnceGetOneBuild)
{
    ChainCache cache;
    const PrinterChainKey key = KeyFor(TestProfile("cmyk_printer.icm"));
    constexpr int kThreads = 8;
    std::vector<ChainCache::PrinterChain> chains(kThreads);
    std::barrier start(kThreads);
    {
        // Leaving this block joins the threads, so the chains are written before they are
        // compared.
        std::vector<std::jthread> threads;
        for (int index = 0; index < kThreads; ++index)
            threads.emplace_back([&, index] {
                start.arrive_and_wait();
                chains[index] = cache.printer_chain(key);
            });
    }
    EXPECT_EQ(cache.builds(), 1u);
    for (const auto& chain : chains)
        EXPECT_EQ(chain, chains.front());
}

TEST(ChainCache, AFailedBuildLeavesNothingBehind)
{
    // The header and tag table are whole, the tables behind them are not.
    const std::string file = read_file(test::build_dir() / "test_profiles/rgb_printer.icm");
    Bytes bytes(file.begin(), file.end());
    std::fill(bytes.begin() + 1024, bytes.end(), 0xFF);
    // Loading must not throw here; the failure has to come from the build inside the cache.
    const Profile damaged = Profile::from_bytes(bytes, "damaged.icm");

    ChainCache cache;
    EXPECT_THROW(cache.printer_chain(KeyFor(damaged)), imaging::ImagingError);
    EXPECT_THROW(cache.printer_chain(KeyFor(damaged)), imaging::ImagingError) << "tried again";
    EXPECT_EQ(cache.size(), 0u);
    // A build that throws is not counted, so this stays at zero after two attempts.
    EXPECT_EQ(cache.builds(), 0u);
}

} // namespace
} // namespace ov::jobcolour
