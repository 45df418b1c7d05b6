/*
 * Gives tests their surroundings and clears them away: constructors create folders or change the
 * environment, privileges and mounts, and destructors remove or restore them, so nested objects
 * must end in reverse order of creation. System calls that fail in a constructor surface as
 * std::runtime_error. The helpers for root share one answer, found on first use by root_in_reach,
 * which decides both the reason a test reports and the words that as_root puts before a command.
 */
#include "tests/support/support.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace ov::test {

fs::path source_dir()
{
    return OV_SOURCE_DIR;
}

fs::path build_dir()
{
    return OV_BUILD_DIR;
}

fs::path product_dir()
{
    return build_dir() / "product";
}

fs::path tools_dir()
{
    return build_dir() / "tools";
}

TempDir::TempDir()
{
    // mkdtemp replaces the six X in place, so it needs this writable string; afterwards `name` is
    // the path of the new folder, which only its owner may enter.
    std::string name = fs::temp_directory_path() / "ovtest-XXXXXX";
    if (!::mkdtemp(name.data()))
        throw std::runtime_error("cannot create " + name);
    path_ = name;
}

TempDir::~TempDir()
{
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

// The members are initialized before this body: folder_ first, still in the outer temporary
// folder, then the variables that point into it. They are destroyed in reverse, so the environment
// is restored before the folder goes.
OwnHome::OwnHome()
{
    // Mode 0711: others may pass through to a path they know but not list the folder. The runtime
    // folder below gets 0700.
    fs::permissions(folder_.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::create_directory(folder_ / "run");
    fs::permissions(folder_ / "run", fs::perms::owner_all);
}

fs::path TempDir::write(const fs::path& name, std::string_view content) const
{
    // `name` should be relative: joining an absolute path would discard path_ and write outside
    // the folder.
    const fs::path file = path_ / name;
    fs::create_directories(file.parent_path());
    // The flush brings a write error to light while the stream can still be tested; the closing in
    // its destructor would hide it.
    if (!(std::ofstream(file, std::ios::binary) << content << std::flush))
        throw std::runtime_error("cannot write " + file.string());
    return file;
}

ScopedEnv::ScopedEnv(std::string name, const std::string& value) : name_(std::move(name))
{
    // Copied before setenv, which may invalidate the pointer from getenv. An empty before_ means
    // that the variable was unset, which differs from set to an empty text: the destructor removes
    // it in the first case and restores it in the second.
    if (const char* before = std::getenv(name_.c_str()))
        before_ = before;
    ::setenv(name_.c_str(), value.c_str(), 1);
}

ScopedEnv::~ScopedEnv()
{
    if (before_)
        ::setenv(name_.c_str(), before_->c_str(), 1);
    else
        ::unsetenv(name_.c_str());
}

namespace {

/// The calling thread's privileges, through the kernel's own interface, which the C library does not wrap.
struct ThreadPrivileges {
    // A pid of 0 means the calling thread. Version 3 spreads the privileges over two 32-bit words,
    // hence the array.
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};

    bool read() { return ::syscall(SYS_capget, &header, sets.data()) == 0; }
    bool write() { return ::syscall(SYS_capset, &header, sets.data()) == 0; }
    // A reference into `sets`: a change takes effect only once write() hands the sets to the
    // kernel.
    std::uint32_t& effective(int privilege) { return sets.at(CAP_TO_INDEX(privilege)).effective; }
};

} // namespace

ReadOnlyFolder::ReadOnlyFolder(fs::path folder) : folder_(std::move(folder))
{
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    // Root writes into any folder whatever its modes, by a privilege that each thread holds for itself and may set
    // aside while keeping the right to take it up again.
    ThreadPrivileges privileges;
    if (!privileges.read()) {
        // Taken before restore(), whose own system calls may overwrite errno. The destructor does
        // not run for a constructor that throws, so the modes are put back here.
        const std::string reason = std::strerror(errno);
        restore();
        throw std::runtime_error("cannot read this thread's privileges: " + reason);
    }
    std::uint32_t& effective = privileges.effective(CAP_DAC_OVERRIDE);
    // Without the privilege the modes are enough. overriding_ stays false, so the destructor does
    // not try to raise a privilege that was not set aside here.
    if ((effective & CAP_TO_MASK(CAP_DAC_OVERRIDE)) == 0)
        return;
    // Only the effective bit is cleared; the permitted one stays, and lets the destructor set it
    // again.
    effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    if (!privileges.write()) {
        const std::string reason = std::strerror(errno);
        restore();
        throw std::runtime_error("cannot set aside the privilege of writing past a folder's modes: " + reason);
    }
    overriding_ = true;
}

// Must run on the thread that constructed the object, since capget and capset act on the calling
// thread.
ReadOnlyFolder::~ReadOnlyFolder()
{
    ThreadPrivileges privileges;
    if (overriding_ && privileges.read()) {
        privileges.effective(CAP_DAC_OVERRIDE) |= CAP_TO_MASK(CAP_DAC_OVERRIDE);
        privileges.write();
    }
    restore();
}

void ReadOnlyFolder::restore() const
{
    std::error_code ignored;
    // Sets the modes to 0700 whatever they were before the constructor.
    fs::permissions(folder_, fs::perms::owner_all, ignored);
}

SmallVolume::SmallVolume(fs::path folder, const std::string& size) : folder_(std::move(folder))
{
    const auto fail = [&](const std::string& why) {
        throw std::runtime_error("a volume of " + size + " for a full disk could not be mounted on " +
                                 folder_.string() + ": " + why);
    };
    if (::geteuid() != 0)
        fail("only root may mount one. This test carries the label \"root\", which scripts/test runs through sudo "
             "for a user whom sudo lets in (asking for the password on a terminal); or run the tests as root");
    // Gives the calling thread a mount namespace of its own. The thread stays in it after this
    // object ends; the destructor only detaches the volume.
    if (::unshare(CLONE_NEWNS) != 0)
        fail(std::string("this system lets no test make a mount namespace of its own (") + std::strerror(errno) +
             "), as a container without the privilege CAP_SYS_ADMIN does");
    // Has to come before the tmpfs mount: a new namespace inherits shared propagation, through
    // which the volume would appear in the original namespace as well.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        fail("the root folder is no mount point, so the volume could not be kept to this test. In a chroot, make its "
             "folder one first, from outside it: mount --bind FOLDER FOLDER");
    if (::mount("small", folder_.c_str(), "tmpfs", 0, ("size=" + size).c_str()) != 0)
        fail(std::strerror(errno));
}

SmallVolume::~SmallVolume()
{
    ::umount2(folder_.c_str(), MNT_DETACH);
}

ReservedPort::ReservedPort() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    // The port stays 0, which lets the kernel choose a free one at bind; getsockname then writes
    // the choice into the same structure.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // SO_REUSEADDR must be set on both sockets, before bind, for a server to bind the same port
    // while this one is not listening.
    const int on = 1;
    if (socket_ < 0 || ::setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        const std::string reason = std::strerror(errno);
        if (socket_ >= 0)
            ::close(socket_);
        throw std::runtime_error("cannot reserve a loopback port: " + reason);
    }
    number_ = ntohs(address.sin_port);
}

ReservedPort::~ReservedPort()
{
    ::close(socket_);
}

void end_processes_in(const std::filesystem::path& data_root)
{
    // A whole entry of /proc/PID/environ, which holds the environment a program was started with.
    // Setting the variable later does not show there, so a test that sets it for itself does not
    // match.
    const std::string mark = "ZEDIDIRI=" + data_root.string();
    eventually([&] {
        // A pass that killed something counts as unfinished, and another follows: a process may
        // have started a child after its place in the listing was passed. Only a pass without a
        // successful kill ends the polling.
        bool none_left = true;
        for (const auto& process : std::filesystem::directory_iterator("/proc")) {
            const int pid = std::atoi(process.path().filename().c_str());
            std::ifstream environment(process.path() / "environ");
            // Entries end in a null byte, not a newline. Names in /proc that are not numbers give
            // a pid of 0 and are passed over; kill with 0 would signal the caller's own process
            // group.
            for (std::string entry; pid > 0 && std::getline(environment, entry, '\0');)
                if (entry == mark && ::kill(pid, SIGKILL) == 0)
                    none_left = false;
        }
        return none_left;
    });
}

namespace {

/// Starts `command` along PATH with the standard streams of this process, quiet where `quiet`, and waits for it.
int run_to_end(const std::vector<std::string>& command, bool quiet = false)
{
    // Points into the strings of `command`, which outlive the call; the array must end with a null
    // pointer.
    std::vector<char*> words;
    for (const std::string& word : command)
        words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);
    posix_spawn_file_actions_t streams;
    ::posix_spawn_file_actions_init(&streams);
    if (quiet)
        for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            ::posix_spawn_file_actions_addopen(&streams, fd, "/dev/null", O_RDWR, 0);
    pid_t child = 0;
    // posix_spawnp returns its error number rather than setting errno, so the message is made from
    // `failure`.
    const int failure = ::posix_spawnp(&child, words[0], &streams, nullptr, words.data(), environ);
    ::posix_spawn_file_actions_destroy(&streams);
    if (failure != 0)
        throw std::runtime_error("cannot start " + command.front() + ": " + std::strerror(failure));
    int status = 0;
    // A signal may interrupt the wait, which is then repeated.
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            throw std::runtime_error("cannot wait for " + command.front() + ": " + std::strerror(errno));
    // A program that exits with 3 gives 3; one ended by SIGKILL (9) gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool on_path(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "/usr/bin:/bin";
    // With "/usr/bin:/bin" the first round finds the colon at 8, tries /usr/bin and drops 9
    // characters; the second finds none, tries /bin and drops the remaining 4, which ends the
    // loop.
    while (!folders.empty()) {
        const std::size_t end = std::min(folders.find(':'), folders.size());
        if (::access((fs::path(folders.substr(0, end)) / program).c_str(), X_OK) == 0)
            return true;
        folders.remove_prefix(std::min(end + 1, folders.size()));
    }
    return false;
}

/// The root that a test's root part runs as, and why there is none.
struct RootInReach {
    enum class Way { itself, user_namespace, sudo, none } way = Way::none;
    std::string why_none;
};

const RootInReach& root_in_reach()
{
    // Asked once: the answer holds for the whole test program.
    static const RootInReach reach = []() -> RootInReach {
        if (::geteuid() == 0)
            return {.way = RootInReach::Way::itself};
        // The probe takes the highest id that a command may be given, so that a block too short to stand for the
        // users of a whole system counts as none.
        std::string why_no_namespace;
        // Each way is tried only when the one before it failed, and the reasons are kept for the
        // final message.
        if (!on_path("newuidmap") || !on_path("newgidmap"))
            why_no_namespace = "newuidmap is not installed (package uidmap)";
        else if (run_to_end({"unshare", "--map-auto", "--map-root-user", "--", "setpriv", "--reuid=65534",
                             "--regid=65534", "--clear-groups", "true"},
                            true) != 0)
            why_no_namespace = "no user namespace maps this user's subordinate ids (/etc/subuid and /etc/subgid give "
                               "it none, or one too small, or this is a chroot)";
        else
            return {.way = RootInReach::Way::user_namespace};
        std::string why_no_sudo;
        if (!on_path("sudo"))
            why_no_sudo = "sudo is not installed";
        else if (run_to_end({"sudo", "-n", "true"}, true) != 0)
            why_no_sudo = "sudo would ask for a password";
        else
            return {.way = RootInReach::Way::sudo};
        return {.why_none = "no root that may act as other users is in reach: " + why_no_namespace + ", and " +
                            why_no_sudo +
                            ". Any one of these gives one: run the tests as root; give this user a block of 65536 "
                            "subordinate ids in /etc/subuid and /etc/subgid (adduser gives one to each new user on "
                            "Debian 12, usermod --add-subuids and --add-subgids one later) and install the package "
                            "uidmap (scripts/bootstrap tests installs it), outside a chroot, in which the system makes "
                            "no user namespace; or let this user use sudo: the test carries the label \"root\", which "
                            "scripts/test runs through sudo, asking for the password on a terminal"};
    }();
    return reach;
}

} // namespace

std::optional<std::string> why_root_is_out_of_reach()
{
    const RootInReach& reach = root_in_reach();
    if (reach.way == RootInReach::Way::none)
        return reach.why_none;
    return std::nullopt;
}

// Under a user namespace {"id", "-u"} becomes {"unshare", "--map-auto", "--map-root-user", "--",
// "id", "-u"}. With no root in reach the command comes back unchanged and would run as this user,
// so ask why_root_is_out_of_reach() first.
std::vector<std::string> as_root(std::vector<std::string> command)
{
    switch (root_in_reach().way) {
    case RootInReach::Way::user_namespace:
        command.insert(command.begin(), {"unshare", "--map-auto", "--map-root-user", "--"});
        break;
    case RootInReach::Way::sudo:
        command.insert(command.begin(), {"sudo", "-n", "--"});
        break;
    case RootInReach::Way::itself:
    case RootInReach::Way::none:
        break;
    }
    return command;
}

int run_as_root(std::vector<std::string> command)
{
    return run_to_end(as_root(std::move(command)));
}

std::optional<std::string> why_not_installed(const std::string& program, std::string_view section,
                                             std::string_view package)
{
    // An absolute path is tested itself; any other name is looked up along PATH.
    if (program.starts_with('/') ? ::access(program.c_str(), X_OK) == 0 : on_path(program))
        return std::nullopt;
    const std::string with = package.empty() ? "" : ", with the package " + std::string(package);
    return program + " is not installed (scripts/bootstrap " + std::string(section) + " installs it" + with + ")";
}

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    // The steady clock is unaffected by changes to the system time. The condition is tried at
    // least once, even with a limit of zero, and the limit does not interrupt a call that is
    // running.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace ov::test
