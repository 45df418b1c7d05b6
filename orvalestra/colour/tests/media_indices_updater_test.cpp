#include "profile_fixtures.h"

#include "colour/model/media_indices_updater.h"
#include "tests/support/loopback_server.h"
#include "tests/support/qt/widgets.h"

#include <QPointer>
#include <gmock/gmock.h>

namespace ov::app {
namespace {

using namespace test_profiles;

void set_time(const fs::path& file, std::chrono::system_clock::time_point when)
{
    const std::chrono::sys_seconds minute = std::chrono::floor<std::chrono::minutes>(when);
    fs::last_write_time(file, std::chrono::file_clock::from_sys(minute));
}

/// Runs an updater to its end: it deletes itself.
void run_updater(const fs::path& folder, const net::ContentServer& server)
{
    QPointer<CMediaIndicesUpdater> updater = new CMediaIndicesUpdater(folder, server);
    EXPECT_EQ(updater->objectName(), "Ftp-updater for vok mindices");
    EXPECT_TRUE(test::process_until([&] { return updater.isNull(); }));
}

TEST(MediaIndices, NewerArchivesOfTheListAreFetchedAndEveryOutdatedOneIsUnpacked)
{
    const test::TempDataRoot data;
    const test::TempDir server_root;
    const fs::path folder = data / "mindices";
    fs::create_directories(folder);
    const auto now = std::chrono::system_clock::now();
    // Newer on the server, spelt otherwise there; the same date on both sides; a name of no model; a link.
    write_zip(server_root / "3880_VOK.zip", {{"3880_vok.xml", "<served/>"}});
    set_time(server_root / "3880_VOK.zip", now - std::chrono::hours(1));
    write_zip(folder / "3880_vok.zip", {{"3880_vok.xml", "<old/>"}});
    set_time(folder / "3880_vok.zip", now - std::chrono::hours(2));
    write_zip(server_root / "P800_vok.zip", {{"P800_vok.xml", "<served/>"}});
    set_time(server_root / "P800_vok.zip", now - std::chrono::hours(3));
    write_zip(folder / "P800_vok.zip", {{"P800_vok.xml", "<in place/>"}});
    set_time(folder / "P800_vok.zip", now - std::chrono::hours(3));
    write_zip(server_root / "Other_vok.zip", {{"Other_vok.xml", "<other/>"}});
    fs::create_symlink("P800_vok.zip", server_root / "P600_vok.zip");
    // An empty archive in place is fetched again; a document as new as its archive is not unpacked again.
    write_zip(server_root / "7900_vok.zip", {{"7900_vok.xml", "<served/>"}});
    set_time(server_root / "7900_vok.zip", now - std::chrono::hours(5));
    ov::test::TempDir scratch;
    const fs::path empty = scratch.write("empty", "");
    fs::copy_file(empty, folder / "7900_vok.zip");
    write_zip(folder / "9900_vok.zip", {{"9900_vok.xml", "<packed/>"}});
    set_time(folder / "9900_vok.zip", now - std::chrono::hours(4));
    const fs::path kept = data.write("mindices/9900_vok.xml", "<unpacked earlier/>");

    const test::LoopbackServer server({"ftp", server_root.path().string(), "media", "mp"});
    run_updater(folder, {.host = server.address(), .user = "media", .password = "mp"});

    const std::vector<std::pair<std::string, std::string>> documents = {
        {"3880_vok.xml", "<served/>"},
        {"P800_vok.xml", "<in place/>"},
        {"7900_vok.xml", "<served/>"},
        {"9900_vok.xml", "<unpacked earlier/>"},
    };
    for (const auto& [name, text] : documents)
        EXPECT_EQ(read_file(folder / name), text) << name;
    EXPECT_FALSE(fs::exists(folder / "Other_vok.zip"));
    EXPECT_FALSE(fs::exists(folder / "3880_VOK.zip")) << "kept under the list's name";
    EXPECT_FALSE(fs::exists(folder / "P600_vok.zip"));

    // The fetched archive has the server's time, not the time it came: a change on the server since, though earlier
    // than the fetch, is newer, and one at the same time is not.
    const auto seconds = [](const fs::path& file) {
        return std::chrono::floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(fs::last_write_time(file)));
    };
    EXPECT_EQ(seconds(folder / "3880_vok.zip"), seconds(server_root / "3880_VOK.zip"));
    write_zip(server_root / "3880_VOK.zip", {{"3880_vok.xml", "<changed/>"}});
    set_time(server_root / "3880_VOK.zip", now - std::chrono::minutes(30));
    write_zip(server_root / "P800_vok.zip", {{"P800_vok.xml", "<changed/>"}});
    set_time(server_root / "P800_vok.zip", now - std::chrono::hours(3));
    run_updater(folder, {.host = server.address(), .user = "media", .password = "mp"});
    EXPECT_EQ(read_file(folder / "3880_vok.xml"), "<changed/>");
    EXPECT_EQ(read_file(folder / "P800_vok.xml"), "<in place/>");
}

TEST(MediaIndices, WithoutAServerOnlyTheArchivesInPlaceAreUnpacked)
{
    const test::TempDataRoot data;
    const fs::path folder = data / "mindices";
    fs::create_directories(folder);
    // The first model of the list has neither archive nor document: the others are unpacked all the same.
    write_zip(folder / "3800_vok.zip", {{"3800_vok.xml", "<last of the list/>"}});
    run_updater(folder, {});
    EXPECT_EQ(read_file(folder / "3800_vok.xml"), "<last of the list/>");
}

TEST(MediaIndices, AFailedLogOnLeavesTheFolderAsItWas)
{
    const test::TempDataRoot data;
    const test::TempDir server_root;
    write_zip(server_root / "3880_vok.zip", {{"3880_vok.xml", "<served/>"}});
    const test::LoopbackServer server({"ftp", server_root.path().string(), "media", "mp"});
    run_updater(data / "mindices", {.host = server.address(), .user = "media", .password = "wrong"});
    EXPECT_FALSE(fs::exists(data / "mindices/3880_vok.zip"));
}

} // namespace
} // namespace ov::app
