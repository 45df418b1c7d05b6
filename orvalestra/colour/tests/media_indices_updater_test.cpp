#include "profile_fixtures.h"

#include "colour/model/media_indices_updater.h"
#include "tests/support/loopback_server.h"
#include "tests/support/qt/widgets.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <gmock/gmock.h>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

namespace ov::app {
namespace {

using namespace test_profiles;

void set_time(const fs::path& file, std::chrono::system_clock::time_point when)
{
    const std::chrono::sys_seconds minute = std::chrono::floor<std::chrono::minutes>(when);
    fs::last_write_time(file, std::chrono::file_clock::from_sys(minute));
}

std::mutex log_mutex;
QStringList logged;

/// Writes a document in place of every model's of the list but `except`, without its archive.
void write_documents_except(const fs::path& folder, const std::set<std::string_view>& except)
{
    for (const std::string_view name : CMediaIndicesUpdater::kArchives) {
        if (except.contains(name))
            continue;
        fs::path xml = folder / std::string(name);
        xml.replace_extension(".xml");
        std::ofstream(xml) << "<" << xml.filename().string() << "/>";
    }
}

/// How a run of the updater ended.
enum class Ended { Finished, Idle };

/// Runs an updater to its end: it deletes itself when it finishes; one that a failure left idle is deleted here once
/// it has logged the failure and shown that it stays.
Ended run_updater(const fs::path& folder, const net::ContentServer& server)
{
    {
        const std::lock_guard lock(log_mutex);
        logged.clear();
    }
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) {
            const std::lock_guard lock(log_mutex);
            logged << line;
        });
    const auto failed = [] {
        const std::lock_guard lock(log_mutex);
        return std::ranges::any_of(logged, [](const QString& line) {
            return line.startsWith("Could not login: ") || line.startsWith("Could not get list of indices: ") ||
                   line.startsWith("Canceled download of ");
        });
    };
    QPointer<CMediaIndicesUpdater> updater = new CMediaIndicesUpdater(folder, server);
    EXPECT_EQ(updater->objectName(), "Ftp-updater for vok mindices");
    EXPECT_TRUE(test::process_until([&] { return updater.isNull() || failed(); }));
    Ended ended = Ended::Finished;
    if (!updater.isNull()) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 200)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(updater.isNull()) << "an updater left idle stays";
        delete updater;
        ended = Ended::Idle;
    }
    qInstallMessageHandler(previous);
    return ended;
}

TEST(MediaIndices, NewerArchivesOfTheListAreFetchedAndEveryOutdatedOneIsUnpacked)
{
    const test::TempDataRoot data;
    const test::TempDir server_root;
    const fs::path folder = data / "mindices";
    fs::create_directories(folder);
    const auto now = std::chrono::system_clock::now();
    // Newer on the server; the same date on both sides; spelt otherwise on the server; a name of no model; a link.
    write_zip(server_root / "3880_vok.zip", {{"3880_vok.xml", "<served/>"}});
    set_time(server_root / "3880_vok.zip", now - std::chrono::hours(1));
    write_zip(folder / "3880_vok.zip", {{"3880_vok.xml", "<old/>"}});
    set_time(folder / "3880_vok.zip", now - std::chrono::hours(2));
    write_zip(server_root / "P800_vok.zip", {{"P800_vok.xml", "<served/>"}});
    set_time(server_root / "P800_vok.zip", now - std::chrono::hours(3));
    write_zip(folder / "P800_vok.zip", {{"P800_vok.xml", "<in place/>"}});
    set_time(folder / "P800_vok.zip", now - std::chrono::hours(3));
    write_zip(server_root / "R3000_VOK.zip", {{"R3000_vok.xml", "<served/>"}});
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
    // The other models have their documents without archives, which lets the unpacking go on past them.
    write_documents_except(folder, {"3880_vok.zip", "P800_vok.zip", "7900_vok.zip", "9900_vok.zip"});

    const test::LoopbackServer server({"ftp", server_root.path().string(), "media", "mp"});
    EXPECT_EQ(run_updater(folder, {.host = server.address(), .user = "media", .password = "mp"}), Ended::Finished);

    const std::vector<std::pair<std::string, std::string>> documents = {
        {"3880_vok.xml", "<served/>"},
        {"P800_vok.xml", "<in place/>"},
        {"7900_vok.xml", "<served/>"},
        {"9900_vok.xml", "<unpacked earlier/>"},
    };
    for (const auto& [name, text] : documents)
        EXPECT_EQ(read_file(folder / name), text) << name;
    EXPECT_FALSE(fs::exists(folder / "Other_vok.zip"));
    // An archive the server spells otherwise is kept as spelt there, where the unpacking, which looks for the list's
    // spelling, does not find it.
    EXPECT_EQ(read_file(folder / "R3000_VOK.zip"), read_file(server_root / "R3000_VOK.zip"));
    EXPECT_FALSE(fs::exists(folder / "R3000_vok.zip"));
    EXPECT_EQ(read_file(folder / "R3000_vok.xml"), "<R3000_vok.xml/>");
    EXPECT_FALSE(fs::exists(folder / "P600_vok.zip"));

    // The fetched archive has the server's time, not the time it came: a change on the server since, though earlier
    // than the fetch, is newer, and one at the same time is not.
    const auto seconds = [](const fs::path& file) {
        return std::chrono::floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(fs::last_write_time(file)));
    };
    EXPECT_EQ(seconds(folder / "3880_vok.zip"), seconds(server_root / "3880_vok.zip"));
    write_zip(server_root / "3880_vok.zip", {{"3880_vok.xml", "<changed/>"}});
    set_time(server_root / "3880_vok.zip", now - std::chrono::minutes(30));
    write_zip(server_root / "P800_vok.zip", {{"P800_vok.xml", "<changed/>"}});
    set_time(server_root / "P800_vok.zip", now - std::chrono::hours(3));
    EXPECT_EQ(run_updater(folder, {.host = server.address(), .user = "media", .password = "mp"}), Ended::Finished);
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
        // Every third the server spells in capitals: it is asked for, and kept, as the server spells it, so that the
        // archive in place under the list's spelling does not stand for it.
        std::string served = name;
        if (i % 3 == 0)
            std::ranges::transform(served, served.begin(), [](unsigned char c) { return std::toupper(c); });
        write_zip(server_root / served, {{"served.xml", served}});
        set_time(server_root / served, hour);
        if (served != name || local_state == Missing || local_state == Empty || local_state == Older)
            expected.push_back(served);
    }
    // Names of no model of the list, or near one, are not asked for.
    for (const char* other : {"Other_vok.zip", "3880_vok.zip.old", "3880_vok", "IPF1000.zip", "P800_vok.xml"})
        server_root.write(other, "not an index");
    std::ranges::sort(expected);
    ASSERT_EQ(expected.size(), 20u) << "the cases as set up";

    {
        const test::LoopbackServer server({"ftp", server_root.path().string(), "media", "mp", "", log.string()});
        EXPECT_EQ(run_updater(folder, {.host = server.address(), .user = "media", .password = "mp"}), Ended::Finished);
    }
    EXPECT_EQ(asked_for(log), expected);
    for (std::size_t i = 0; i < CMediaIndicesUpdater::kArchives.size(); ++i) {
        const std::string name(CMediaIndicesUpdater::kArchives[i]);
        const auto local_state = static_cast<Local>(i % 5);
        const bool cased = i < 26 && i % 3 == 0;
        std::string served = name;
        if (cased) {
            std::ranges::transform(served, served.begin(), [](unsigned char c) { return std::toupper(c); });
            EXPECT_NE(read_file(folder / served).find("served.xml"), std::string::npos) << served;
        }
        const bool fetched =
            i < 26 && !cased && (local_state == Missing || local_state == Empty || local_state == Older);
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
        EXPECT_EQ(run_updater(folder, {.host = server.address(), .user = "media", .password = "mp"}), Ended::Finished);
    }
    EXPECT_THAT(asked_for(log), testing::IsEmpty());
}

TEST(MediaIndices, ACutTransferEndsTheUpdateAndKeepsEveryArchiveInPlace)
{
    const test::TempDataRoot data;
    const test::TempDir server_root;
    const test::TempDir scratch;
    const fs::path folder = data / "mindices";
    fs::create_directories(folder);
    const fs::path log = scratch / "asked.log";
    const auto hour = std::chrono::floor<std::chrono::hours>(std::chrono::system_clock::now()) - std::chrono::hours(24);
    // The server lists its files sorted: 3880 comes whole, the cut 4900 ends the update, and 9900 and P800, older in
    // place, are not asked for.
    const std::string padding(60000, 'x');
    for (const char* name : {"3880_vok.zip", "P800_vok.zip", "4900_vok.zip", "9900_vok.zip"}) {
        write_zip(server_root / name, {{"served.xml", padding}, {"more.xml", name}});
        set_time(server_root / name, hour);
    }
    for (const char* name : {"3880_vok.zip", "4900_vok.zip", "P800_vok.zip", "9900_vok.zip"}) {
        write_zip(folder / name, {{"in_place.xml", "<old/>"}});
        set_time(folder / name, hour - std::chrono::hours(3));
    }
    std::map<std::string, std::string> in_place;
    for (const std::string& name : files_in(folder))
        in_place[name] = read_file(folder / name);

    {
        const test::LoopbackServer server(
            {"ftp", server_root.path().string(), "media", "mp", "", log.string(), "4900_vok.zip"});
        EXPECT_EQ(run_updater(folder, {.host = server.address(), .user = "media", .password = "mp"}), Ended::Idle);
    }
    EXPECT_EQ(asked_for(log), (std::vector<std::string>{"3880_vok.zip", "4900_vok.zip"}));
    in_place["3880_vok.zip"] = read_file(server_root / "3880_vok.zip");
    // Nothing is unpacked, and no half archive is left beside the others.
    std::vector<std::string> expected;
    for (const auto& [name, content] : in_place)
        expected.push_back(name);
    EXPECT_EQ(files_in(folder), expected);
    for (const auto& [name, content] : in_place)
        EXPECT_EQ(read_file(folder / name), content) << name << " is kept byte for byte";
}

TEST(MediaIndices, QuittingInTheMiddleOfATransferTakesUnderASecondAndKeepsTheArchiveInPlace)
{
    const test::TempDataRoot data;
    const test::TempDir server_root;
    const test::TempDir scratch;
    const fs::path folder = data / "mindices";
    fs::create_directories(folder);
    const fs::path log = scratch / "asked.log";
    server_root.write("3880_vok.zip", std::string(4 << 20, 'z'));
    write_zip(folder / "3880_vok.zip", {{"3880_vok.xml", "<old/>"}});
    set_time(folder / "3880_vok.zip", std::chrono::system_clock::now() - std::chrono::hours(5));
    const std::vector<std::string> before = files_in(folder);
    const std::string kept = read_file(folder / "3880_vok.zip");
    const test::LoopbackServer server({"ftp", server_root.path().string(), "media", "mp", "65536", log.string()});
    auto* updater = new CMediaIndicesUpdater(folder, {.host = server.address(), .user = "media", .password = "mp"});
    // Some of the new archive has come, beside the one in place.
    const auto arriving = [&] {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.path().filename() != "3880_vok.zip" && entry.is_regular_file() && entry.file_size() > 0)
                return true;
        return false;
    };
    ASSERT_TRUE(test::process_until(arriving));
    EXPECT_THAT(asked_for(log), testing::ElementsAre("3880_vok.zip"));
    const auto start = std::chrono::steady_clock::now();
    delete updater;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(read_file(folder / "3880_vok.zip"), kept);
    EXPECT_EQ(files_in(folder), before) << "no part of the transfer is left, and nothing is unpacked";
}

TEST(MediaIndices, WithoutAServerTheArchivesInPlaceAreUnpackedUpToAModelWithoutIndexOrABrokenArchive)
{
    // Every model has its document but the last, whose archive is unpacked only when the pass gets that far, and
    // the first two, whose archive and document are as each case says.
    struct Case {
        const char* name;
        bool first_document;
        const char* second_archive;
        bool last_unpacked;
    };
    const Case cases[] = {
        {"the first model with neither archive nor document ends the pass", false, nullptr, false},
        {"a document without its archive lets the pass go on", true, nullptr, true},
        {"an archive that does not unpack ends the pass", true, "not a zip", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::TempDataRoot data;
        const fs::path folder = data / "mindices";
        fs::create_directories(folder);
        std::set<std::string_view> without_document{"3800_vok.zip"};
        if (!c.first_document)
            without_document.insert("IPF1000_vok.zip");
        if (c.second_archive)
            without_document.insert("IPF2000_vok.zip");
        write_documents_except(folder, without_document);
        if (c.second_archive)
            data.write("mindices/IPF2000_vok.zip", c.second_archive);
        write_zip(folder / "3800_vok.zip", {{"3800_vok.xml", "<last of the list/>"}});
        EXPECT_EQ(run_updater(folder, {}), Ended::Finished);
        EXPECT_EQ(fs::exists(folder / "3800_vok.xml"), c.last_unpacked);
        if (c.last_unpacked) {
            EXPECT_EQ(read_file(folder / "3800_vok.xml"), "<last of the list/>");
        }
        const std::lock_guard lock(log_mutex);
        EXPECT_EQ(logged.contains("No xml file to parse for IPF1000_vok.zip"), !c.first_document);
        EXPECT_EQ(logged.contains("Couldn't decompress zip for IPF2000_vok.zip"), c.second_archive != nullptr);
    }
}

TEST(MediaIndices, AFailedLogOnLeavesTheFolderAsItWas)
{
    const test::TempDataRoot data;
    const test::TempDir server_root;
    write_zip(server_root / "3880_vok.zip", {{"3880_vok.xml", "<served/>"}});
    // An archive in place without its document stays packed: a failed log-on leaves the updater idle.
    fs::create_directories(data / "mindices");
    write_zip(data / "mindices/P800_vok.zip", {{"P800_vok.xml", "<in place/>"}});
    const test::LoopbackServer server({"ftp", server_root.path().string(), "media", "mp"});
    EXPECT_EQ(run_updater(data / "mindices", {.host = server.address(), .user = "media", .password = "wrong"}),
              Ended::Idle);
    EXPECT_EQ(files_in(data / "mindices"), std::vector<std::string>{"P800_vok.zip"});
}

} // namespace
} // namespace ov::app
