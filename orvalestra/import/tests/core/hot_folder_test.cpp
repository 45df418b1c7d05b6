/*
 * Runs a HotFolderWatcher on real temporary folders and checks which files it places, when and in
 * what order. The Watching fixture starts it with shortened times, and its callbacks note names
 * and sizes under a mutex. Most of its tests wait until the expected number of files is placed,
 * then sleep on to show that nothing is placed twice. Many files are written under a hidden name
 * or in another folder and renamed, so that they arrive whole. The tests at the end check the
 * deadline and the folder listing without calling Start.
 */
#include "import/core/hot_folder.h"

#include "formats/ov_config.h"
#include "formats/tiff_writer.h"
#include "import/core/converter_runs.h"
#include "platform/files.h"
#include "tests/support/support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace ov;
using namespace ov::app;
using namespace std::chrono_literals;
namespace fs = std::filesystem;
using testing::ElementsAre;

namespace {

// The sleeps in the tests are chosen against these values, so a change here must be carried over
// to them. A threshold minute lasts 20 ms, which makes three minutes 60 ms.
constexpr HotFolderTimes kShortTimes{
    .afterClose = 300ms, .unchanged = 1000ms, .look = 20ms, .relist = 400ms, .minute = 20ms};

/// A watched folder and what the watcher placed, with each file's size when it was placed.
struct Watching : testing::Test {
    test::TempDir folder;
    std::mutex mutex;
    std::vector<std::pair<std::string, std::uintmax_t>> placed;
    int elapsed = 0;
    // Declared last and so destroyed first, while the mutex, the record and the folder that its
    // callbacks use still exist.
    std::optional<HotFolderWatcher> watcher;

    void start(HotFolderSettings settings = {})
    {
        // Replaces whatever folder the caller's settings name, so a test sets only the other
        // fields.
        settings.folder = folder.path().string();
        watcher.emplace(settings,
                        HotFolderWatcher::Callbacks{.place =
                                                        [this](const fs::path& file) {
                                                            // Lets file_size report a file that has gone as an
                                                            // error value instead of throwing inside the
                                                            // callback.
                                                            std::error_code error;
                                                            const std::lock_guard lock(mutex);
                                                            placed.emplace_back(
                                                                fs::relative(file, folder.path()).string(),
                                                                fs::file_size(file, error));
                                                        },
                                                    .timeElapsed =
                                                        [this] {
                                                            const std::lock_guard lock(mutex);
                                                            ++elapsed;
                                                        }},
                        kShortTimes);
        watcher->Start();
    }
    // Returns a copy made under the lock, so a test can examine it while the watcher goes on
    // adding.
    std::vector<std::pair<std::string, std::uintmax_t>> taken()
    {
        const std::lock_guard lock(mutex);
        return placed;
    }
    bool placed_count(std::size_t count)
    {
        // Accepts more files than asked for, so a surplus file ends the wait and then shows up
        // when the whole list is compared.
        return test::eventually([&] { return taken().size() >= count; }, 10s);
    }
};

} // namespace

TEST_F(Watching, PlacesAFileWrittenSlowlyOnceAndWhole)
{
    start();
    {
        // The stream closes with the inner block. Until then the file is open for about 15 x 150
        // ms = 2.25 s, longer than the 1000 ms of the unchanged time, but no single pause comes
        // near that.
        std::ofstream out(folder.path() / "slow.tiff", std::ios::binary);
        for (int piece = 0; piece < 15; ++piece) {
            // Without the flush the pieces could stay in the stream's buffer, and the file would
            // not grow step by step.
            out << std::string(1000, 'x') << std::flush;
            std::this_thread::sleep_for(150ms);
            EXPECT_TRUE(taken().empty()) << piece;
        }
    }
    ASSERT_TRUE(placed_count(1));
    std::this_thread::sleep_for(600ms);
    EXPECT_THAT(taken(), ElementsAre(std::pair<std::string, std::uintmax_t>{"slow.tiff", 15000}));
}

TEST_F(Watching, PlacesAHiddenFileOnlyOnceItIsRenamedIn)
{
    start();
    replace_file(folder.path() / ".part.tif", std::string(5000, 't'));
    // Longer than both the 300 ms after closing and the 400 ms between listings, so it is the
    // hidden name that keeps the file out.
    std::this_thread::sleep_for(700ms);
    EXPECT_TRUE(taken().empty());
    fs::rename(folder.path() / ".part.tif", folder.path() / "photo.tif");
    ASSERT_TRUE(placed_count(1));
    std::this_thread::sleep_for(600ms);
    EXPECT_THAT(taken(), ElementsAre(std::pair<std::string, std::uintmax_t>{"photo.tif", 5000}));
}

TEST_F(Watching, PlacesFilesThatComeTogetherInNameOrderAndTakesOnlyPictures)
{
    start();
    // A folder inside the watched one keeps the moves on one file system, so each rename brings a
    // finished file in a single step.
    const fs::path staging = folder.path() / ".staging";
    fs::create_directory(staging);
    for (const char* name : {"c.jpg", "a.psd", "b.pdf", "notes.txt"})
        replace_file(staging / name, "data");
    // The files arrive as c, b, a and must be placed as a, b, c. The text file is no picture,
    // which is why three are awaited and not four.
    for (const char* name : {"notes.txt", "c.jpg", "b.pdf", "a.psd"})
        fs::rename(staging / name, folder.path() / name);
    ASSERT_TRUE(placed_count(3));
    std::this_thread::sleep_for(600ms);
    std::vector<std::string> names;
    for (const auto& [name, size] : taken())
        names.push_back(name);
    EXPECT_THAT(names, ElementsAre("a.psd", "b.pdf", "c.jpg"));
}

TEST_F(Watching, FollowsNewSubfoldersAndThePicturesTheyBring)
{
    fs::create_directories(folder.path() / "old/deep");
    start();
    // Lies beside the watched folder, so the rename brings in a subfolder that already holds a
    // picture. Nothing is written to x.tiff after it arrives.
    const fs::path outside = folder.path().parent_path() / (folder.path().filename().string() + "-outside");
    fs::create_directories(outside / "inner");
    replace_file(outside / "inner/x.tiff", "pixels");
    fs::rename(outside, folder.path() / "new");
    replace_file(folder.path() / "old/deep/y.tiff", "pixels");
    ASSERT_TRUE(placed_count(2));
    std::this_thread::sleep_for(600ms);
    EXPECT_THAT(taken(), testing::UnorderedElementsAre(std::pair<std::string, std::uintmax_t>{"new/inner/x.tiff", 6},
                                                       std::pair<std::string, std::uintmax_t>{"old/deep/y.tiff", 6}));
}

TEST_F(Watching, EntersAFolderOnceHoweverManyLinksLeadToIt)
{
    fs::create_directory(folder.path() / "sub");
    // One link leads back up to the watched folder and the other to "sub", so x.png can also be
    // reached as again/x.png or through sub/back/sub, without end.
    fs::create_directory_symlink(folder.path(), folder.path() / "sub/back");
    fs::create_directory_symlink(folder.path() / "sub", folder.path() / "again");
    start();
    replace_file(folder.path() / "sub/.x", "pixels");
    fs::rename(folder.path() / "sub/.x", folder.path() / "sub/x.png");
    ASSERT_TRUE(placed_count(1));
    std::this_thread::sleep_for(800ms);
    // Whichever path led there, it is the one file, once.
    EXPECT_THAT(taken(), ElementsAre(std::pair<std::string, std::uintmax_t>{"sub/x.png", 6}));
}

TEST_F(Watching, AStoppedCopyIsPlacedOnceAndNoConverterMakesAPictureOfIt)
{
    // The first half of a real picture, as a copy that was killed leaves it.
    const fs::path whole = folder.path().parent_path() / (folder.path().filename().string() + "-whole.tif");
    {
        TiffStripWriter writer(whole, {.width = 64, .height = 64, .samples_per_pixel = 1});
        writer.write(Bytes(64 * 64, 0x80));
        writer.finish();
    }
    const std::string tiff = read_file(whole);
    // The samples alone take 64 x 64 = 4096 bytes. A file of about that size holds them unpacked,
    // so half of it must lack rows.
    ASSERT_GT(tiff.size(), 4000u);
    start();
    replace_file(folder.path() / ".cut", tiff.substr(0, tiff.size() / 2));
    fs::rename(folder.path() / ".cut", folder.path() / "cut.tif");
    // The watcher does place the broken file: it has come to rest under a picture's name. Refusing
    // it is left to the converters.
    ASSERT_TRUE(placed_count(1));
    std::this_thread::sleep_for(600ms);
    ASSERT_EQ(taken().size(), 1u);

    const ConverterList converters = ConverterList::FromConfig(
        parse_config(read_file(test::product_dir() / "tmpl/ov_config.tmpl")), test::product_dir() / "filters");
    EXPECT_FALSE(ReadThroughConverters(converters, (folder.path() / "cut.tif").string(), false, {}, {}, {}));
    // The complete file goes through the same converters, which shows that the cut caused the
    // refusal and not the setup.
    EXPECT_TRUE(ReadThroughConverters(converters, whole.string(), false, {}, {}, {}));
    fs::remove(whole);
}

TEST_F(Watching, StopsTheTimeThresholdAndWaitingFiles)
{
    start({.timeThresholdOn = true, .minutes = 3});
    // The temporary lock lives until the end of the full expression, so elapsed is read while the
    // mutex is held.
    ASSERT_TRUE(test::eventually([&] { return (std::lock_guard(mutex), elapsed) == 1; }, 5s));
    // Ten shortened minutes, more than three times the threshold, in which it must not fire again.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ((std::lock_guard(mutex), elapsed), 1);

    replace_file(folder.path() / ".late", "x");
    fs::rename(folder.path() / ".late", folder.path() / "late.tiff");
    // Shorter than the 300 ms after closing, so the file is still waiting when Stop is called and
    // must not be placed afterwards.
    std::this_thread::sleep_for(100ms);
    watcher->Stop();
    std::this_thread::sleep_for(600ms);
    EXPECT_TRUE(taken().empty());
}

TEST(HotFolder, TheLongestTimeThresholdNeedsNoMoreThanItsMinutes)
{
    const test::TempDir folder;
    // Taken before the watcher is made, so the difference is at least the full 61500 minutes.
    // Taken afterwards, the cast, which rounds down, could give 61499.
    const auto before = std::chrono::steady_clock::now();
    // 1024 hours and 60 minutes, in milliseconds, is more than 32 bits hold.
    const HotFolderWatcher watcher({.folder = folder.path().string(), .timeThresholdOn = true, .minutes = 61500}, {});
    ASSERT_TRUE(watcher.deadline());
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(*watcher.deadline() - before).count();
    EXPECT_EQ(minutes, 61500);
    // With the threshold on but no minutes set, there is no deadline.
    EXPECT_FALSE(HotFolderWatcher({.folder = folder.path().string(), .timeThresholdOn = true}, {}).deadline());
}

TEST(HotFolder, ListsEntriesWithoutHiddenOnesInNameOrder)
{
    const test::TempDir folder;
    fs::create_directory(folder.path() / "b");
    fs::create_directory(folder.path() / ".hidden");
    replace_file(folder.path() / "a.tiff", "");
    replace_file(folder.path() / ".x.tiff", "");
    // Files and folders are sorted together by name, so the file "a.tiff" comes before the folder
    // "b".
    const std::vector<HotFolderEntry> entries = ListHotFolderEntries(folder.path());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "a.tiff");
    EXPECT_FALSE(entries[0].isFolder);
    EXPECT_EQ(entries[1].name, "b");
    EXPECT_TRUE(entries[1].isFolder);
    EXPECT_GE(entries[0].day, 1);
    // The ending is compared without regard to case.
    EXPECT_TRUE(IsHotFolderPicture("x.TIF"));
    EXPECT_FALSE(IsHotFolderPicture("x.txt"));
    EXPECT_FALSE(IsHotFolderPicture("contours.ctr"));
}
