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
/// the test writes from that thread.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    /// Why the folder could not be made read-only; nothing when it is.
    const std::optional<std::string>& failure() const { return failure_; }

private:
    std::filesystem::path folder_;
    bool overriding_ = false;
    std::optional<std::string> failure_;
};

/// An empty folder that is the data root of this process and its children while it lives.
class TempDataRoot : public TempDir {
    ScopedEnv env_{"ZEDIDIRI", path().string()};
};

/// Kills the processes that were started in this data root, detached ones included.
void end_processes_in(const std::filesystem::path& data_root);

/// Why this process can act as root neither itself nor through `sudo -n`; nothing when it can. A test whose part
/// needs root skips with this reason, so that a user whom sudo lets in without a password runs the whole of it.
std::optional<std::string> why_root_is_out_of_reach();

/// The program and arguments that run `command` as root: the command as it stands for root, else through `sudo -n`,
/// which passes the standard streams on, but not the environment: paths are given whole.
std::vector<std::string> as_root(std::vector<std::string> command);

/// Runs `command` as root to its end; its exit code, or 128 plus the signal that ended it.
int run_as_root(std::vector<std::string> command);

/// Polls `condition`; false when it did not come true in time.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(30));

} // namespace ov::test
