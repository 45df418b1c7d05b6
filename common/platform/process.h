// Child programs. They are started from a path and a list of arguments, never through a shell.
#pragma once

#include "platform/fd.h"

#include <filesystem>
#include <optional>

namespace ov {

/// Where one of a child's standard streams leads.
struct Redirect {
    enum Kind { Inherit, Null, Piped, Descriptor };

    Redirect(Kind kind = Inherit) : kind(kind) {}
    /// To a descriptor of the parent, which keeps it.
    static Redirect to(int fd)
    {
        Redirect redirect(Descriptor);
        redirect.fd = fd;
        return redirect;
    }

    Kind kind;
    int fd = -1;
};

/// The descriptor under which a child finds `Command::hand_over`.
inline constexpr int kHandedOverFd = 3;

struct Command {
    enum Group {
        Parents,    ///< the parent's process group
        OwnGroup,   ///< `Child::kill` reaches the child's children too
        OwnSession, ///< likewise, and the child outlives the parent's terminal
    };

    /// Becomes the child's argv[0] as it stands. A bare name is searched for along PATH.
    std::filesystem::path program;
    std::vector<std::string> arguments;
    Redirect input;
    Redirect output;
    Redirect error;
    /// "NAME=value" entries that go over the parent's environment.
    std::vector<std::string> environment;
    std::filesystem::path working_folder;
    Group group = Parents;
    /// One more descriptor for the child; it gets no others.
    int hand_over = -1;
    /// The most address space that the child may map; its allocations beyond it fail. It holds from just after the
    /// program starts. Nothing: no limit.
    std::optional<std::uint64_t> address_space_bytes;
};

/// A running child. One that was neither waited for nor detached is killed by the destructor.
class Child {
public:
    /// Throws when the program cannot be started.
    explicit Child(const Command& command);
    Child(Child&& other) noexcept;
    ~Child();

    /// The parent's ends of the streams that are `Redirect::Piped`.
    Fd input;
    Fd output;
    Fd error;

    int pid() const { return pid_; }
    /// Turns readable when the child has ended.
    int end_fd() const { return handle_.get(); }

    /// The exit code, or 128 plus the number of the signal that ended the child.
    int wait();
    /// Nothing when the time runs out.
    std::optional<int> wait_for(Wait limit);
    /// Closes the pipes, then waits.
    int close();
    /// The signal that ended the child, once it has been waited for and if one did.
    std::optional<int> ending_signal() const { return ending_signal_; }
    /// Both may be called from another thread, and after the child's end.
    void terminate();
    void kill();
    /// Lets the child run on by itself.
    void detach();

private:
    void send(int signal_number);

    int pid_ = 0;
    bool leads_group_ = false;
    Fd handle_;
    std::optional<int> exit_code_;
    std::optional<int> ending_signal_;
};

struct Captured {
    int exit_code = 0;
    std::string output;
    std::string error; ///< filled when the command's `error` is `Redirect::Piped`
};

/// Runs a program to its end with `input` on its standard input, and collects its standard output.
/// A child that goes without progress for longer than `wait` allows is killed, and the call throws.
Captured run_captured(Command command, std::string_view input = {}, Wait wait = {});

int current_pid();

/// Runs `program` (a bare name is searched for along PATH) in place of this process, with `arguments` after its name
/// and the signals that this program ignores back at their defaults. Returns only by throwing, when it cannot start.
void replace_process(const std::filesystem::path& program, const std::vector<std::string>& arguments);

} // namespace ov
