#include "net/network_settings.h"
#include "net/run_verified.h"
#include "net/signature.h"
#include "net/transfer.h"
#include "net/worker.h"

#include "platform/files.h"
#include "platform/process.h"
#include "tests/support/loopback_server.h"
#include "tests/support/support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace ov;
using namespace ov::net;
using ::testing::UnorderedElementsAre;

namespace {

using Server = test::LoopbackServer;
using test::run_tool;

/// A DSA key pair and an RSA one, made by openssl once for all tests.
struct Keys {
    test::TempDir dir;
    fs::path dsa_private = dir / "dsa.pem";
    fs::path rsa_private = dir / "rsa.pem";
    std::string dsa_public, rsa_public;

    Keys()
    {
        run_tool({"openssl", "genpkey", "-genparam", "-algorithm", "DSA", "-pkeyopt", "dsa_paramgen_bits:2048", "-out",
                  (dir / "params.pem").string()});
        run_tool({"openssl", "genpkey", "-paramfile", (dir / "params.pem").string(), "-out", dsa_private.string()});
        run_tool({"openssl", "genpkey", "-algorithm", "RSA", "-out", rsa_private.string()});
        dsa_public = run_tool({"openssl", "pkey", "-in", dsa_private.string(), "-pubout"});
        rsa_public = run_tool({"openssl", "pkey", "-in", rsa_private.string(), "-pubout"});
    }

    /// The feed's signature as the openssl pipeline makes it: the file's SHA-1, signed over SHA-1, in Base64.
    std::string feed_signature(const fs::path& file) const
    {
        const std::string digest = run_tool({"openssl", "dgst", "-sha1", "-binary", file.string()});
        const std::string signature = run_tool({"openssl", "dgst", "-sha1", "-sign", dsa_private.string()}, digest);
        return run_tool({"openssl", "base64", "-A"}, signature);
    }
    std::string detached_signature(const fs::path& file) const
    {
        return run_tool({"openssl", "dgst", "-sha256", "-sign", rsa_private.string(), file.string()});
    }
};

const Keys& keys()
{
    static const Keys made;
    return made;
}

std::string file_text(const fs::path& path)
{
    return read_file(path);
}

} // namespace

TEST(Signatures, HoldOnlyForTheSignedBytesUnderTheirKey)
{
    const test::TempDir dir;
    const fs::path file = dir.write("installer", "#!/bin/sh\necho hello\n");
    const fs::path changed = dir.write("changed", "#!/bin/sh\necho hellp\n");
    const std::string feed = keys().feed_signature(file);
    const std::string detached = keys().detached_signature(file);

    struct Case {
        const char* what;
        fs::path file;
        SignatureCheck check;
        bool holds;
    };
    const Case cases[] = {
        {"feed", file, {SignatureCheck::DsaOverSha1, feed, keys().dsa_public}, true},
        {"feed, changed byte", changed, {SignatureCheck::DsaOverSha1, feed, keys().dsa_public}, false},
        {"feed, no signature", file, {SignatureCheck::DsaOverSha1, "", keys().dsa_public}, false},
        {"feed, no key", file, {SignatureCheck::DsaOverSha1, feed, ""}, false},
        {"feed, not Base64", file, {SignatureCheck::DsaOverSha1, "@@@@", keys().dsa_public}, false},
        {"feed, another kind of key", file, {SignatureCheck::DsaOverSha1, feed, keys().rsa_public}, false},
        {"feed, damaged key", file, {SignatureCheck::DsaOverSha1, feed, keys().dsa_public.substr(0, 80)}, false},
        {"detached", file, {SignatureCheck::Sha256, detached, keys().rsa_public}, true},
        {"detached, changed byte", changed, {SignatureCheck::Sha256, detached, keys().rsa_public}, false},
        {"detached, under the feed's key", file, {SignatureCheck::Sha256, detached, keys().dsa_public}, false},
        {"missing file", dir / "gone", {SignatureCheck::Sha256, detached, keys().rsa_public}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(signature_holds(c.file, c.check), c.holds) << c.what;
}

TEST(RunVerified, StartsOnlyAProgramWhoseSignatureHolds)
{
    const test::TempDir dir;
    const test::ScopedEnv cache("XDG_CACHE_HOME", (dir / "cache").string());
    const fs::path marker = dir / "marker";
    const std::string script = "#!/bin/sh\necho ran > '" + marker.string() + "'\n";

    // A changed byte: deleted, never run.
    const fs::path bad = dir.write("bad", script);
    const std::string signature = keys().feed_signature(bad);
    replace_file(bad, script + "\n");
    EXPECT_THROW(run_verified(bad, "Setup", {SignatureCheck::DsaOverSha1, signature, keys().dsa_public}), NetError);
    EXPECT_FALSE(fs::exists(bad));
    EXPECT_TRUE(fs::is_empty(dir / "cache/Orvalestra"));

    // No key: likewise.
    const fs::path unkeyed = dir.write("unkeyed", script);
    EXPECT_THROW(run_verified(unkeyed, "Setup", {SignatureCheck::DsaOverSha1, signature, ""}), NetError);
    EXPECT_FALSE(fs::exists(unkeyed));

    // A name that would lead elsewhere.
    const fs::path named = dir.write("named", script);
    EXPECT_THROW(
        run_verified(named, "../Setup", {SignatureCheck::DsaOverSha1, keys().feed_signature(named), keys().dsa_public}),
        NetError);
    EXPECT_FALSE(fs::exists(marker));

    // Signed: it runs from a private folder of its own.
    const fs::path good = dir.write("good", script);
    run_verified(good, "Setup", {SignatureCheck::DsaOverSha1, keys().feed_signature(good), keys().dsa_public});
    EXPECT_FALSE(fs::exists(good));
    ASSERT_TRUE(test::eventually([&] { return fs::exists(marker) && file_text(marker) == "ran\n"; }));
    std::vector<fs::path> folders(fs::directory_iterator(dir / "cache/Orvalestra"), {});
    ASSERT_EQ(folders.size(), 1u);
    struct stat info {};
    ASSERT_EQ(::stat(folders[0].c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((folders[0] / "Setup").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(WebTransfers, FetchAndDownloadOnlyOverTheAllowedSchemes)
{
    const test::TempDir root;
    root.write("feed.xml", "<rss/>");
    std::string big(3 << 20, 'x');
    root.write("big.bin", big);
    const Server server({"http", root.path().string()});
    const std::string base = "http://" + server.address();

    EXPECT_EQ(fetch(base + "/feed.xml"), "<rss/>");
    try {
        fetch(base + "/missing.xml");
        ADD_FAILURE() << "a missing document was fetched";
    } catch (const NetError& error) {
        EXPECT_EQ(error.kind, NetError::Failed);
        EXPECT_THAT(error.what(), ::testing::HasSubstr("404"));
    }
    EXPECT_THROW(fetch(base + "/big.bin", {.most_bytes = 1 << 20}), NetError);

    // Local files and other schemes are refused, also where a redirect leads to them.
    const fs::path secret = root.write("secret", "secret");
    for (const std::string& url :
         std::vector<std::string>{"file://" + secret.string(), "gopher://127.0.0.1/", "scp://127.0.0.1/x"}) {
        try {
            fetch(url);
            ADD_FAILURE() << url;
        } catch (const NetError& error) {
            EXPECT_EQ(error.kind, NetError::NotAllowed) << url;
        }
    }
    EXPECT_THROW(fetch(base + "/redirect?file://" + secret.string()), NetError);
    EXPECT_EQ(fetch(base + "/redirect?" + base + "/feed.xml"), "<rss/>");

    // A download lands whole under its name; a cancelled one leaves nothing.
    const test::TempDir target;
    download(base + "/big.bin", target / "big.bin");
    EXPECT_EQ(file_text(target / "big.bin"), big);
    CancelFlag cancel;
    std::uint64_t seen = 0;
    TransferOptions options{.cancel = &cancel, .progress = [&](std::uint64_t done, std::uint64_t total) {
                                seen = total;
                                if (done > 0)
                                    cancel.cancel();
                            }};
    try {
        download(base + "/big.bin", target / "again.bin", options);
        ADD_FAILURE() << "the download was not cancelled";
    } catch (const NetError& error) {
        EXPECT_EQ(error.kind, NetError::Cancelled);
    }
    EXPECT_EQ(seen, big.size());
    EXPECT_EQ(std::distance(fs::directory_iterator(target.path()), {}), 1);
}

TEST(FtpSessions, LogOnListAndGetOnALoopbackServer)
{
    const test::TempDir root;
    root.write("OrvalestraPayload/borders/Frames.zip", "zip bytes");
    root.write("OrvalestraPayload/borders/Empty.zip", "");
    root.write("OrvalestraPayload/borders/old/Older.zip", "older");
    fs::create_symlink("Frames.zip", root / "OrvalestraPayload/borders/Link.zip");
    root.write("OrvalestraPayload/Cutting Images/Cut 1.zip", std::string(2 << 20, 'c'));
    const Server server({"ftp", root.path().string(), "sample", "s3cret"});

    FtpSession refused(server.address(), "sample", "wrong");
    try {
        refused.log_on();
        ADD_FAILURE() << "logged on with a wrong password";
    } catch (const NetError& error) {
        EXPECT_EQ(error.kind, NetError::Failed);
    }
    // Nobody listens on a port that is bound but not listening.
    const test::ReservedPort unused;
    FtpSession nowhere("127.0.0.1:" + unused.text(), "sample", "s3cret");
    try {
        nowhere.log_on();
        ADD_FAILURE() << "reached a closed port";
    } catch (const NetError& error) {
        EXPECT_EQ(error.kind, NetError::Unreachable);
    }

    FtpSession session(server.address(), "sample", "s3cret");
    session.log_on();
    EXPECT_THROW(session.change_folder("OrvalestraPayload/none"), NetError);
    session.change_folder("OrvalestraPayload/borders");
    std::vector<std::pair<std::string, FtpEntry::Kind>> seen;
    for (const FtpEntry& entry : session.list()) {
        seen.emplace_back(entry.name, entry.kind);
        if (entry.name == "Frames.zip") {
            EXPECT_NEAR(entry.modified, std::time(nullptr), 120) << "the listing's date, to the minute";
        }
    }
    EXPECT_THAT(seen,
                UnorderedElementsAre(std::pair{"Frames.zip", FtpEntry::File}, std::pair{"Empty.zip", FtpEntry::File},
                                     std::pair{"old", FtpEntry::Folder}, std::pair{"Link.zip", FtpEntry::Link}));
    EXPECT_EQ(session.list("*.none").size(), 0u);

    // A fetched file takes the server's time, to the second, and not the local clock's.
    const auto seconds_of = [](const fs::path& path) {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::file_clock::to_sys(fs::last_write_time(path)).time_since_epoch())
            .count();
    };
    const std::int64_t server_time = 1709634030; // 2024-03-05 10:20:30 UTC
    fs::last_write_time(root / "OrvalestraPayload/borders/Frames.zip",
                        std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(server_time))));
    const test::TempDir local;
    session.get("Frames.zip", local / "Frames.zip");
    session.get("Empty.zip", local / "Empty.zip");
    EXPECT_EQ(file_text(local / "Frames.zip"), "zip bytes");
    EXPECT_EQ(file_text(local / "Empty.zip"), "");
    EXPECT_EQ(seconds_of(local / "Frames.zip"), server_time);

    // A folder whose name needs escaping, and a cancelled get that leaves no part behind.
    CancelFlag cancel;
    FtpSession cutting(server.address(), "sample", "s3cret", &cancel);
    cutting.log_on();
    cutting.change_folder("OrvalestraPayload/Cutting Images");
    ASSERT_EQ(cutting.list("*.zip").size(), 1u);
    EXPECT_THROW(cutting.get("Cut 1.zip", local / "Cut 1.zip", [&](std::uint64_t, std::uint64_t) { cancel.cancel(); }),
                 NetError);
    EXPECT_FALSE(fs::exists(local / "Cut 1.zip"));
    EXPECT_EQ(std::distance(fs::directory_iterator(local.path()), {}), 2);
    session.close();
}

TEST(NetworkSettings, ReadTheInstallationsFileAndStayEmptyWithoutIt)
{
    const test::TempDir dir;
    const fs::path file =
        dir.write("network.ini", "[Content]\nHost=content.example:2121\nUser=u\nPassword=p\n"
                                 "[Updates]\nAddress=https://updates.example\n"
                                 "PublicKey=-----BEGIN PUBLIC KEY-----\\nAAAA\\n-----END PUBLIC KEY-----\\n\n"
                                 "Name=Maker\n"
                                 "[ProfileIndex]\nUser=index\nPassword=ip\n"
                                 "[ProfileDownload]\nHost=profiles.example\nUser=get\n");
    const test::ScopedEnv env(kNetworkSettingsVariable, file.string());
    const NetworkSettings settings = NetworkSettings::load();
    EXPECT_EQ(settings.content.host, "content.example:2121");
    EXPECT_EQ(settings.content.password, "p");
    EXPECT_TRUE(settings.updates.configured());
    EXPECT_EQ(settings.updates.public_key, "-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n");
    EXPECT_FALSE(settings.remote_support.configured());
    EXPECT_EQ(settings.profile_index.host, "content.example:2121") << "the content server's host by default";
    EXPECT_EQ(settings.profile_index.user, "index");
    EXPECT_EQ(settings.profile_download.host, "profiles.example");
    EXPECT_EQ(settings.profile_download.password, "");
    EXPECT_EQ(settings.media_update.host, "content.example:2121");

    const NetworkSettings none = NetworkSettings::load(dir / "missing.ini");
    EXPECT_FALSE(none.content.configured());
    EXPECT_FALSE(none.updates.configured());

    // The installation's own file turns everything off.
    ASSERT_TRUE(fs::exists(test::product_dir() / "network.ini"));
    const NetworkSettings installed = NetworkSettings::load(test::product_dir() / "network.ini");
    EXPECT_FALSE(installed.content.configured());
    EXPECT_FALSE(installed.updates.configured());
    EXPECT_FALSE(installed.remote_support.configured());
    EXPECT_FALSE(installed.profile_index.configured());
    EXPECT_FALSE(installed.media_update.configured());
}

TEST(FtpSessions, ListingDatesReadAsUtcWithTheYearTakenFromNow)
{
    // 2026-12-29 07:18:00 UTC.
    const std::int64_t now = 1798528680;
    const std::vector<std::pair<std::string, std::int64_t>> cases = {
        {"Dec 29 07:18", now},
        {"Dec 30 07:18", now + 86400} /* a clock a day ahead is still this year */,
        {"Dec 31 09:00", 1798707600 - 365 * 86400} /* further ahead: last year */,
        {"Jan 05  2025", 1736035200},
        {"jan 05 2025", 1736035200},
        {"Feb 30 10:00", 0},
        {"Foo 05 2025", 0},
        {"Jan 05", 0},
        {"Jan 05 25:00", 0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parse_listing_time(text, now), expected) << text;
}

TEST(Workers, StopACancelledJobAndWaitForIt)
{
    Worker worker;
    std::atomic<bool> ended{false};
    worker.start([&](const CancelFlag& cancel) {
        while (!cancel.cancelled())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ended = true;
    });
    worker.stop();
    EXPECT_TRUE(ended);
}
