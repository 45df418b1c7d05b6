/*
 * Checks the events of a folder watch against real changes in a temporary folder. Each test adds a
 * folder, changes it through the file system and collects the events with `drain`, which takes a
 * quiet spell as the end. The changes are made before anything is read, so the events must wait in
 * the watch until then.
 */
#include "platform/files.h"
#include "platform/folder_watch.h"
#include "tests/support/support.h"

#include <gmock/gmock.h>

#include <fstream>

namespace ov {
namespace {

namespace fs = std::filesystem;
using Change = FolderWatch::Change;

/// What came for names in `folder` until nothing more comes for a moment.
std::vector<std::pair<std::string, Change>> drain(FolderWatch& watch)
{
    std::vector<std::pair<std::string, Change>> seen;
    while (true) {
        // Each read waits up to 200 ms, so a late event is still collected, and every drain costs
        // at least one such wait.
        const std::vector<FolderWatch::Event> events = watch.read({Duration(200)});
        if (events.empty())
            return seen;
        for (const FolderWatch::Event& event : events)
            seen.emplace_back(event.name, event.change);
    }
}

TEST(FolderWatch, TellsWritesClosesMovesAndDeletions)
{
    const test::TempDir folder;
    FolderWatch watch;
    ASSERT_TRUE(watch.add(folder.path()));
    EXPECT_TRUE(watch.read().empty());
    {
        std::ofstream out(folder / "a.tif");
        out << "pixels";
    }
    replace_file(folder / ".b", "x");
    fs::rename(folder / ".b", folder / "b.png");
    fs::remove(folder / "a.tif");
    // Only a superset is asked for, in no order: writing and replacing files may give further
    // events.
    EXPECT_THAT(drain(watch), testing::IsSupersetOf({std::pair{std::string("a.tif"), Change::Created},
                                                     {"a.tif", Change::Written},
                                                     {"a.tif", Change::Closed},
                                                     {".b", Change::MovedOut},
                                                     {"b.png", Change::MovedIn},
                                                     {"a.tif", Change::Deleted}}));
}

TEST(FolderWatch, ForgetsAFolderThatGoesAndRefusesOneThatIsNone)
{
    const test::TempDir folder;
    fs::create_directory(folder / "sub");
    FolderWatch watch;
    ASSERT_TRUE(watch.add(folder / "sub"));
    EXPECT_FALSE(watch.add(folder / "missing"));
    replace_file(folder / "file", "");
    EXPECT_FALSE(watch.add(folder / "file"));
    fs::remove(folder / "sub");
    const auto events = drain(watch);
    // The event about the watched folder itself carries an empty name, unlike those about entries
    // in it.
    EXPECT_THAT(events, testing::Contains(std::pair{std::string(), Change::FolderGone}));
    EXPECT_FALSE(watch.watches(folder / "sub"));
    EXPECT_TRUE(watch.folders().empty());
}

} // namespace
} // namespace ov
