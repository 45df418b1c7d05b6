// Descriptors of files, pipes, sockets and devices: ownership, and unbuffered reads and writes with time-outs.
//
// The platform layer reports failures as std::system_error: `code().message()` is the system's text, an expired
// wait is std::errc::timed_out and an interrupted one std::errc::operation_canceled.
#pragma once

#include "platform/bytes.h"

#include <chrono>
#include <string>
#include <system_error>
#include <utility>

namespace ov {

using Duration = std::chrono::milliseconds;
inline constexpr Duration kForever = Duration::max();

inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;

/// Throws the calling thread's last system error.
[[noreturn]] void throw_errno(const std::string& what);

/// Owns one descriptor. All that the platform layer opens are closed on exec.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(other.release()) {}
    Fd& operator=(Fd other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Fd();

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int release() { return std::exchange(fd_, -1); }
    /// Unlike the destructor, throws when the system reports a failed delayed write.
    void close();

private:
    int fd_ = -1;
};

/// Lets one thread break off the waits of others. Once raised it breaks every wait, until it is cleared.
class Interrupter {
public:
    Interrupter();
    void raise();
    void clear();
    bool raised() const;
    int fd() const { return event_.get(); }

private:
    Fd event_;
};

/// How long an operation may go without progress, and who may break it off.
struct Wait {
    Duration timeout = kForever;
    const Interrupter* interrupter = nullptr;
};

/// False when the time ran out. The end of the input and a broken connection count as ready.
bool wait_readable(int fd, Wait wait);
bool wait_writable(int fd, Wait wait);
/// Which of `fds` are ready, by position; none when the time ran out. Negative descriptors never are.
std::vector<bool> wait_any_readable(std::span<const int> fds, Duration timeout);

/// Reads what is there, at least one byte; 0 at the end of the input.
std::size_t read_some(int fd, ByteSpan buffer, Wait wait = {});
/// Fills `buffer`; the count is smaller only at the end of the input.
std::size_t read_fully(int fd, ByteSpan buffer, Wait wait = {});
/// Writes at least one of the bytes and returns how many.
std::size_t write_some(int fd, ByteView bytes, Wait wait = {});
void write_all(int fd, ByteView bytes, Wait wait = {});
inline void write_all(int fd, std::string_view text, Wait wait = {})
{
    write_all(fd, bytes_of(text), wait);
}

/// Whether a person is at the other end.
bool is_terminal(int fd);

struct Pipe {
    Fd read_end;
    Fd write_end;
};
Pipe make_pipe();
/// Lets a write with a time-out or an interrupter fill a pipe in one call instead of page by page. Only for a
/// descriptor that no other program shares.
void make_nonblocking(int fd);
/// Gives a pipe that carries pixels as much room as the system allows, so that its two ends seldom wait.
void widen_pipe(int fd);

} // namespace ov
