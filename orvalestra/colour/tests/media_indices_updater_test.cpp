#include "profile_fixtures.h"

#include "colour/model/media_indices_updater.h"
#include "tests/support/loopback_server.h"
#include "tests/support/qt/widgets.h"

#include <QPointer>
#include <algorithm>
#include <cctype>
#include <gmock/gmock.h>
#include <map>
#include <sstream>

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

/// The lines of the server's log of files asked for, sorted.
std::vector<std::string> asked_for(const fs::path& log)
{
    std::vector<std::string> names;
    std::istringstream lines(fs::exists(log) ? read_file(log) : std::string());
    for (std::string line; std::getline(lines, line);)
        names.push_back(line);
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> files_in(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

TEST(MediaIndices, OverEveryNameOfTheListOnlyMissingEmptyAndOlderArchivesAreAskedFor)
{
    const test::TempDataRoot data;
    const test::TempDir server_root;
    const test::TempDir scratch;
    const fs::path folder = data / "mindices";
    fs::create_directories(folder);
    const fs::path log = scratch / "asked.log";
    const auto hour = std::chrono::floor<std::chrono::hours>(std::chrono::system_clock::now()) - std::chrono::hours(24);
    enum Local { Missing, Empty, Older, AsNew, Newer };
    std::vector<std::string> expected;
    std::map<std::string, std::string> in_place;
    for (std::size_t i = 0; i < CMediaIndicesUpdater::kArchives.size(); ++i) {
        const std::string name(CMediaIndicesUpdater::kArchives[i]);
        const auto local_state = static_cast<Local>(i % 5);
        const fs::path local = folder / name;
        if (local_state == Empty)
            fs::copy_file(scratch.write("empty", ""), local, fs::copy_options::overwrite_existing);
        else if (local_state != Missing) {
            write_zip(local, {{"in_place.xml", name}});
            set_time(local, hour + std::chrono::hours(local_state == Older ? -2 : local_state == Newer ? 1 : 0));
        }
        if (fs::exists(local))
            in_place[name] = read_file(local);
        if (i >= 26) // the server has none of these
            continue;
        // Every third the server spells in capitals: it is asked for as the server spells it.
        std::string served = name;
        if (i % 3 == 0)
            std::ranges::transform(served, served.begin(), [](unsigned char c) { return std::toupper(c); });
        write_zip(server_root / served, {{"served.xml", served}});
        set_time(server_root / served, hour);
        if (local_state == Missing || local_state == Empty || local_state == Older)
            expected.push_back(served);
    }
    // Names of no model of the list, or near one, are not asked for.
    for (const char* other : {"Other_vok.zip", "3880_vok.zip.old", "3880_vok", "IPF1000.zip", "P800_vok.xml"})
        server_root.write(other, "not an index");
    std::ranges::sort(expected);
    ASSERT_EQ(expected.size(), 16u) << "the cases as set up";

    {
        const test::LoopbackServer server({"ftp", server_root.path().string(), "media", "mp", "", log.string()});
        run_updater(folder, {.host = server.address(), .user = "media", .password = "mp"});
    }
    EXPECT_EQ(asked_for(log), expected);
    for (std::size_t i = 0; i < CMediaIndicesUpdater::kArchives.size(); ++i) {
        const std::string name(CMediaIndicesUpdater::kArchives[i]);
        const auto local_state = static_cast<Local>(i % 5);
        const bool fetched = i < 26 && (local_state == Missing || local_state == Empty || local_state == Older);
        if (fetched) {
            EXPECT_NE(read_file(folder / name).find("served.xml"), std::string::npos) << name;
        } else if (in_place.contains(name)) {
            EXPECT_EQ(read_file(folder / name), in_place[name]) << name << " is kept byte for byte";
        } else {
            EXPECT_TRUE(!fs::exists(folder / name) || fs::file_size(folder / name) == 0) << name;
        }
    }

    // The next start finds everything up to date and asks for nothing.
    fs::remove(log);
    {
        const test::LoopbackServer server({"ftp", server_root.path().string(), "media", "mp", "", log.string()});
        run_updater(folder, {.host = server.address(), .user = "media", .password = "mp"});
    }
    EXPECT_THAT(asked_for(log), testing::IsEmpty());
}

TEST(MediaIndices, ACutTransferKeepsTheArchiveInPlaceAndTheOthersStillCome)
{
    const test::TempDataRoot data;
    const test::TempDir server_root;
    const test::TempDir scratch;
    const fs::path folder = data / "mindices";
    fs::create_directories(folder);
    const fs::path log = scratch / "asked.log";
    const auto hour = std::chrono::floor<std::chrono::hours>(std::chrono::system_clock::now()) - std::chrono::hours(24);
    // Two older archives in place whose new ones are cut, one the folder lacks and is cut too, and one that comes.
    const std::string padding(60000, 'x');
    for (const char* name : {"3880_vok.zip", "P800_vok.zip", "4900_vok.zip", "9900_vok.zip"}) {
        write_zip(server_root / name, {{"served.xml", padding}, {"more.xml", name}});
        set_time(server_root / name, hour);
    }
    write_zip(folder / "3880_vok.zip", {{"3880_vok.xml", "<old/>"}});
    write_zip(folder / "P800_vok.zip", {{"P800_vok.xml", "<old/>"}});
    write_zip(folder / "9900_vok.zip", {{"9900_vok.xml", "<old/>"}});
    for (const char* name : {"3880_vok.zip", "P800_vok.zip", "9900_vok.zip"})
        set_time(folder / name, hour - std::chrono::hours(3));
    const std::string old_3880 = read_file(folder / "3880_vok.zip");
    const std::string old_p800 = read_file(folder / "P800_vok.zip");
    const std::vector<std::string> before = files_in(folder);

    {
        const test::LoopbackServer server({"ftp", server_root.path().string(), "media", "mp", "", log.string(),
                                           "3880_vok.zip,P800_vok.zip,4900_vok.zip"});
        run_updater(folder, {.host = server.address(), .user = "media", .password = "mp"});
    }
    EXPECT_EQ(asked_for(log),
              (std::vector<std::string>{"3880_vok.zip", "4900_vok.zip", "9900_vok.zip", "P800_vok.zip"}));
    EXPECT_EQ(read_file(folder / "3880_vok.zip"), old_3880);
    EXPECT_EQ(read_file(folder / "P800_vok.zip"), old_p800);
    EXPECT_FALSE(fs::exists(folder / "4900_vok.zip")) << "no half archive stands for a whole one";
    EXPECT_EQ(read_file(folder / "9900_vok.zip"), read_file(server_root / "9900_vok.zip"));
    // Nothing else is left behind: the archives, and the documents unpacked from the ones in place.
    std::vector<std::string> expected = before;
    for (const char* document : {"3880_vok.xml", "P800_vok.xml", "served.xml", "more.xml"})
        expected.push_back(document);
    std::ranges::sort(expected);
    EXPECT_EQ(files_in(folder), expected);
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
