/*
 * Starts child programs through posix_spawn, feeds and reads them over pipes, and collects their
 * exit codes. The Child constructor gathers redirections in a SpawnSettings, spawns, and then
 * opens a process descriptor, on which later waits and single-process signals rest. A child is
 * reaped once and its exit code kept; one that is neither waited for nor detached is killed by the
 * destructor. run_captured builds on this with a poll loop that writes input and reads output in
 * turn, so neither side can block the other for good.
 */
#include "platform/process.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace ov {
namespace {

/// The most written to a child at once, and the pipe's size asked for a large input.
constexpr std::size_t kRoomyPipe = std::size_t(1) << 20;

// Owns the spawn's attributes and file actions, and the child's ends of its pipes. It has to live
// until the spawn is done; its end closes the parent's copies of those ends, without which reading
// the child's output would never come to an end.
class SpawnSettings {
public:
    explicit SpawnSettings(Command::Group group)
    {
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawnattr_init(&attributes);
        // What this program ignores or blocks is its own affair.
        sigset_t signals;
        ::sigemptyset(&signals);
        ::posix_spawnattr_setsigmask(&attributes, &signals);
        // A signal that is ignored stays ignored across exec, and the Child constructor itself
        // ignores SIGPIPE, so the defaults have to be put back. Either group flag below makes the
        // child's pid its group's number as well, which Child::send relies on.
        for (const int number : {SIGPIPE, SIGCHLD, SIGINT, SIGTERM})
            ::sigaddset(&signals, number);
        ::posix_spawnattr_setsigdefault(&attributes, &signals);
        ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF |
                                                    (group == Command::OwnGroup ? POSIX_SPAWN_SETPGROUP : 0) |
                                                    (group == Command::OwnSession ? POSIX_SPAWN_SETSID : 0));
    }
    SpawnSettings(const SpawnSettings&) = delete;
    ~SpawnSettings()
    {
        ::posix_spawn_file_actions_destroy(&actions);
        ::posix_spawnattr_destroy(&attributes);
    }

    /// Arranges the child's descriptor `target`; returns the parent's end when it is a pipe.
    Fd connect(int target, Redirect redirect)
    {
        const bool child_reads = target == STDIN_FILENO;
        if (redirect.kind == Redirect::Null)
            ::posix_spawn_file_actions_addopen(&actions, target, "/dev/null", child_reads ? O_RDONLY : O_WRONLY, 0);
        if (redirect.kind == Redirect::Descriptor)
            place(redirect.fd, target);
        // Without a file action the target stays as the child inherits it.
        if (redirect.kind != Redirect::Piped)
            return {};
        Pipe pipe = make_pipe();
        // The pipe's own descriptor for the child closes on return; the copy that place made lasts
        // until the spawn.
        place((child_reads ? pipe.read_end : pipe.write_end).get(), target);
        return std::move(child_reads ? pipe.write_end : pipe.read_end);
    }

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;

private:
    // The copy is close-on-exec, but the dup2 in the child clears that flag on the target.
    void place(int fd, int target)
    {
        // A copy above all targets cannot be overwritten before its turn.
        const Fd& copy = childs_ends_.emplace_back(::fcntl(fd, F_DUPFD_CLOEXEC, kHandedOverFd + 1));
        if (!copy)
            throw_errno("dup");
        ::posix_spawn_file_actions_adddup2(&actions, copy.get(), target);
    }

    std::vector<Fd> childs_ends_;
};

// The parent's environment with `changes` put over it. The name compared includes the '=', so a
// change to "PATH=" leaves "PATHEXT=" alone.
std::vector<std::string> merged_environment(std::vector<std::string> changes)
{
    // Only the caller's changes are searched, not the inherited entries that the loop appends
    // behind them.
    const std::size_t count = changes.size();
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text = *entry;
        const std::string_view name = text.substr(0, text.find('=') + 1);
        if (std::none_of(changes.begin(), changes.begin() + count, [&](auto& set) { return set.starts_with(name); }))
            changes.emplace_back(text);
    }
    return changes;
}

// The pointers lead into `strings`, which must outlive them unchanged. The null at the end is what
// exec expects.
std::vector<char*> c_strings(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// The child's wait status, or nothing when it cannot be had.
std::optional<int> reap_status(int pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return std::nullopt;
    return status;
}

// Follows the shell's convention: a child killed by SIGKILL, signal 9, gives 128 + 9 = 137. A
// status that could not be had gives -1.
int exit_code_of(std::optional<int> status)
{
    if (!status)
        return -1;
    return WIFEXITED(*status) ? WEXITSTATUS(*status) : 128 + WTERMSIG(*status);
}

int reap(int pid)
{
    return exit_code_of(reap_status(pid));
}

// Reads one chunk and closes `from` at its end, which is how the loop in run_captured learns that
// a stream is done.
void collect(Fd& from, std::string& text)
{
    std::array<std::uint8_t, 16384> chunk;
    const std::size_t count = read_some(from.get(), chunk);
    text += text_of(chunk).substr(0, count);
    if (count == 0)
        from = {};
}

} // namespace

Child::Child(const Command& command) : leads_group_(command.group != Command::Parents)
{
    std::signal(SIGPIPE, SIG_IGN);
    SpawnSettings settings(command.group);
    input = settings.connect(STDIN_FILENO, command.input);
    output = settings.connect(STDOUT_FILENO, command.output);
    error = settings.connect(STDERR_FILENO, command.error);
    // The close that follows starts one number higher when a descriptor is handed over, so that
    // this one survives it. The parent's pipe ends do not: a child that kept the write end of its
    // own input would never see that input end.
    if (command.hand_over >= 0)
        settings.connect(kHandedOverFd, Redirect::to(command.hand_over));
    ::posix_spawn_file_actions_addclosefrom_np(&settings.actions, kHandedOverFd + (command.hand_over >= 0));
    if (!command.working_folder.empty())
        ::posix_spawn_file_actions_addchdir_np(&settings.actions, command.working_folder.c_str());

    std::vector<std::string> words{command.program.string()};
    words.insert(words.end(), command.arguments.begin(), command.arguments.end());
    std::vector<std::string> environment = merged_environment(command.environment);
    if (const int failure = ::posix_spawnp(&pid_, command.program.c_str(), &settings.actions, &settings.attributes,
                                           c_strings(words).data(), c_strings(environment).data()))
        throw std::system_error(failure, std::generic_category(), command.program.string());

    // The spawn returns once the child runs the new program, so the limit holds from its first moments on: the few
    // that pass before are spent loading it, not on what a limit is for.
    if (command.address_space_bytes) {
        const rlimit limit{.rlim_cur = *command.address_space_bytes, .rlim_max = *command.address_space_bytes};
        if (::prlimit(pid_, RLIMIT_AS, &limit, nullptr) != 0) {
            // Saved first, since kill and reap may change errno. No destructor runs for a
            // constructor that throws, so the child has to be ended here.
            const std::error_code failure(errno, std::generic_category());
            ::kill(pid_, SIGKILL);
            reap(pid_);
            throw std::system_error(failure, command.program.string());
        }
    }
    // The child has not been reaped yet, so its pid cannot have passed to another process, even if
    // it has already exited.
    handle_ = Fd(static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0)));
    if (!handle_) {
        const std::error_code failure(errno, std::generic_category());
        ::kill(pid_, SIGKILL);
        reap(pid_);
        throw std::system_error(failure, command.program.string());
    }
}

Child::Child(Child&& other) noexcept = default;

Child::~Child()
{
    // Also the way out when run_captured throws: the child is killed and reaped.
    if (handle_ && !exit_code_) {
        kill();
        wait();
    }
}

int Child::wait()
{
    // The status can be collected only once, so later calls answer from the stored code.
    if (!exit_code_) {
        const std::optional<int> status = reap_status(pid_);
        exit_code_ = exit_code_of(status);
        // Tells a child that a signal ended from one that itself exited with 128 or more.
        if (status && WIFSIGNALED(*status))
            ending_signal_ = WTERMSIG(*status);
    }
    return *exit_code_;
}

std::optional<int> Child::wait_for(Wait limit)
{
    // The process descriptor turns readable when the child exits, so the wait that follows does
    // not block.
    if (!exit_code_ && !wait_readable(handle_.get(), limit))
        return std::nullopt;
    return wait();
}

int Child::close()
{
    // Closed before the wait, so that a child reading to the end of its input can finish.
    input = {};
    output = {};
    error = {};
    return wait();
}

void Child::send(int signal_number)
{
    if (!handle_)
        return;
    // A group's number is not given out again while one of its members lives.
    if (leads_group_)
        ::kill(-pid_, signal_number);
    else
        ::syscall(SYS_pidfd_send_signal, handle_.get(), signal_number, nullptr, 0);
}

void Child::terminate()
{
    send(SIGTERM);
}

void Child::kill()
{
    send(SIGKILL);
}

void Child::detach()
{
    // The thread reaps the child whenever it exits, so it does not stay a zombie. Without the
    // handle the destructor leaves it running.
    if (handle_ && !exit_code_)
        std::thread(reap, pid_).detach();
    handle_ = {};
}

Captured run_captured(Command command, std::string_view input, Wait wait)
{
    command.input = command.output = Redirect::Piped;
    Child child(command);
    Captured result;
    // Large inputs (a picture to trace) go in large writes: a write takes what the pipe holds, and a roomier pipe
    // wakes the child less often. Only this end of the pipe stops blocking.
    if (child.input && !input.empty()) {
        ::fcntl(child.input.get(), F_SETFL, ::fcntl(child.input.get(), F_GETFL) | O_NONBLOCK);
        if (input.size() > kRoomyPipe)
            ::fcntl(child.input.get(), F_SETPIPE_SZ, static_cast<int>(kRoomyPipe));
    }
    // Poll takes an int, so a longer limit means no limit. The time starts anew with each poll: it
    // bounds a pause in the exchange, not the whole run.
    const int timeout = wait.timeout.count() > INT_MAX ? -1 : static_cast<int>(wait.timeout.count());
    while (child.input || child.output || child.error) {
        // Closing the pipe is what tells the child that its input is complete.
        if (child.input && input.empty()) {
            child.input = {};
            continue;
        }
        pollfd watched[] = {{child.input.get(), POLLOUT, 0},
                            {child.output.get(), POLLIN, 0},
                            {child.error.get(), POLLIN, 0},
                            {wait.interrupter ? wait.interrupter->fd() : -1, POLLIN, 0}};
        const int ready = ::poll(watched, std::size(watched), timeout);
        if (ready < 0 && errno != EINTR)
            throw_errno("poll");
        // Checked before the streams, so an interruption wins over output that is ready at the
        // same moment.
        if (ready == 0 || watched[3].revents)
            throw std::system_error(std::make_error_code(ready ? std::errc::operation_canceled : std::errc::timed_out),
                                    command.program.string());
        if (watched[0].revents) {
            // A child that stops reading says what it thinks of its input through its exit code.
            const ssize_t count = ::write(child.input.get(), input.data(), std::min(input.size(), kRoomyPipe));
            // A full pipe or an interrupted call is tried again. After another failure, such as a
            // child that closed its input, the rest is dropped and the output still read.
            if (count >= 0)
                input.remove_prefix(static_cast<std::size_t>(count));
            else if (errno != EAGAIN && errno != EINTR)
                input = {};
        }
        if (watched[1].revents)
            collect(child.output, result.output);
        if (watched[2].revents)
            collect(child.error, result.error);
    }
    // A child may close its streams long before it exits, so the exit is waited for separately,
    // with the full limit again.
    const std::optional<int> exit_code = child.wait_for(wait);
    if (!exit_code) {
        // A stop that comes once the pipes have closed ends the wait for the exit as it ends the reading.
        const bool stopped = wait.interrupter && wait.interrupter->raised();
        throw std::system_error(std::make_error_code(stopped ? std::errc::operation_canceled : std::errc::timed_out),
                                command.program.string());
    }
    result.exit_code = *exit_code;
    return result;
}

int current_pid()
{
    return ::getpid();
}

// Returns only by throwing, since a successful exec does not come back. `arguments` leaves out the
// program's name, which goes first.
void replace_process(const std::filesystem::path& program, const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    std::string name = program.string();
    argv.push_back(name.data());
    // exec takes pointers to non-const text, hence copies, complete before any pointer into them
    // is taken.
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // Ignored signals would stay ignored in the new program. When exec fails, this one goes on and
    // ignores them again.
    for (const int number : {SIGPIPE, SIGXFSZ})
        ::signal(number, SIG_DFL);
    ::execvp(name.c_str(), argv.data());
    const int failure = errno;
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGXFSZ, SIG_IGN);
    throw std::system_error(failure, std::generic_category(), name);
}

} // namespace ov
