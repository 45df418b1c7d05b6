// What the C++ tests share: the build's folders, scratch folders and data roots, and polling.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov::test {

std::filesystem::path source_dir();
std::filesystem::path build_dir();
std::filesystem::path product_dir();
std::filesystem::path tools_dir();

/// A new, empty folder that is removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }
    /// Writes a file, with the folders that lead to it, and returns its path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view content) const;

private:
    std::filesystem::path path_;
};

/// Sets an environment variable while it lives.
class ScopedEnv {
public:
    ScopedEnv(std::string name, const std::string& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> before_;
};

/// A loopback port that no other test takes while this lives. It stays bound but never listens, so that neither
/// another test's search for a free port nor an outgoing connection is given it, while a server that reuses
/// addresses, as ours do, can still listen on it.
class ReservedPort {
public:
    ReservedPort();
    ~ReservedPort();
    ReservedPort(const ReservedPort&) = delete;
    ReservedPort& operator=(const ReservedPort&) = delete;

    std::uint16_t number() const { return number_; }
    std::string text() const { return std::to_string(number_); }

private:
    int socket_ = -1;
    std::uint16_t number_ = 0;
};

/// A home of the test program's own while it lives, with the user's XDG folders and the temporary folders in it, so
/// that no test reads or writes the home of the user who runs it, and none leaves anything in /tmp.
class OwnHome {
public:
    OwnHome();

private:
    TempDir folder_;
    ScopedEnv home_{"HOME", folder_.path().string()};
    ScopedEnv config_{"XDG_CONFIG_HOME", (folder_ / ".config").string()};
    ScopedEnv data_{"XDG_DATA_HOME", (folder_ / ".local/share").string()};
    ScopedEnv cache_{"XDG_CACHE_HOME", (folder_ / ".cache").string()};
    // A folder of the user's alone, as this one must be; the others' folders may be passed through by the other
    // users that some tests start.
    ScopedEnv runtime_{"XDG_RUNTIME_DIR", (folder_ / "run").string()};
    // Temporary folders go below it too, and with it, also those that a test or its children leave behind.
    ScopedEnv temporary_{"TMPDIR", folder_.path().string()};
};

/// Keeps a folder from being written while it lives, by root too: through its modes, which root meets as any owner
/// once the calling thread has set aside its privilege of writing past them (CAP_DAC_OVERRIDE). The privilege is the
/// thread's own, so only that thread meets the folder as read-only, not the other threads nor the programs it starts;
/// the test writes from that thread. Throws where the thread's privileges cannot be read or changed.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    void restore() const;

    std::filesystem::path folder_;
    bool overriding_ = false;
};

/// An empty tmpfs of `size` (as mount takes it: "1m") on `folder` while it lives, for tests of a full disk: mounted in
/// a mount namespace of the calling thread's own, with every mount private, so that the calling thread and the children
/// it starts meet it and no other process does. Only root may mount it: where it cannot be mounted, the constructor
/// throws, saying what the test run needs.
class SmallVolume {
public:
    SmallVolume(std::filesystem::path folder, const std::string& size);
    ~SmallVolume();
    SmallVolume(const SmallVolume&) = delete;
    SmallVolume& operator=(const SmallVolume&) = delete;

private:
    std::filesystem::path folder_;
};

/// An empty folder that is the data root of this process and its children while it lives.
class TempDataRoot : public TempDir {
    ScopedEnv env_{"ZEDIDIRI", path().string()};
};

/// Kills the processes that were started in this data root, detached ones included.
void end_processes_in(const std::filesystem::path& data_root);

/// Why no root that may act as other users is in reach of this process, and the three ways to give it one; nothing
/// when one is. The first of these that can be had serves: the process itself as root; the root of a user namespace of
/// this user's own, made by util-linux's `unshare`, in which this user is root and the other ids up to 65535 stand for
/// the user's subordinate ids (/etc/subuid, /etc/subgid), which no other user has; root through `sudo -n`. A test whose
/// part needs one fails with this reason; such tests carry the label "root", which scripts/test runs through sudo.
std::optional<std::string> why_root_is_out_of_reach();

/// Why `program` (a name on the path, or an absolute path) is not there, naming what installs it: the section of
/// scripts/packages.txt that lists it, and its Debian package where the names differ; nothing when it is there. The
/// tools that scripts/bootstrap installs are always there where the tests run: a test that needs one fails with this,
/// rather than passing unseen as skipped.
std::optional<std::string> why_not_installed(const std::string& program, std::string_view section = "tests",
                                             std::string_view package = {});

/// The program and arguments that run `command` as that root: it may take any user's and group's id up to 65534, and
/// give this user's files to them. In a user namespace the test's own user is 0 to it, and ids of the system's users
/// mean the subordinate ids in their place: a command that gives files back reads their owner from them first. Through
/// sudo the environment does not pass on: paths are given whole.
std::vector<std::string> as_root(std::vector<std::string> command);

/// Runs `command` as that root to its end; its exit code, or 128 plus the signal that ended it.
int run_as_root(std::vector<std::string> command);

/// Polls `condition`; false when it did not come true in time.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(30));

} // namespace ov::test
