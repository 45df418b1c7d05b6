/*
 * Wraps descriptors in owners and gives reads and writes time-outs and a way to break them off.
 * Bounded operations first poll the descriptor together with the interrupter's event in wait_for,
 * then make one system call, and start over when that call was interrupted or would have blocked.
 * The functions that handle a whole buffer repeat the single-step ones, so the time-out applies
 * anew to each step and not to the total.
 */
#include "platform/fd.h"

#include <algorithm>
#include <climits>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ov {
namespace {

bool wait_for(int fd, short events, Wait wait)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // poll skips a negative descriptor, so without an interrupter the second entry stays silent.
    pollfd watched[] = {{fd, events, 0}, {wait.interrupter ? wait.interrupter->fd() : -1, POLLIN, 0}};
    for (;;) {
        // Taken anew in each round, so that a signal does not lengthen the wait. Elapsed time is
        // rounded down: 30.7 ms into a wait of 100 ms leaves 70 ms, not 69.
        const Duration left = wait.timeout - std::chrono::floor<Duration>(Clock::now() - start);
        const int ready = ::poll(watched, 2, static_cast<int>(std::clamp<Duration::rep>(left.count(), 0, INT_MAX)));
        if (ready < 0 && errno != EINTR)
            throw_errno("poll");
        // Tested before the descriptor itself, so an interruption wins even when data is ready as
        // well.
        if (ready > 0 && watched[1].revents)
            throw std::system_error(std::make_error_code(std::errc::operation_canceled));
        if (ready > 0)
            return true;
        // A wait longer than poll can express, kForever among them, runs in rounds of INT_MAX
        // milliseconds; only a round that covered all the time left counts as expired.
        if (ready == 0 && left.count() <= INT_MAX)
            return false;
    }
}

void require_ready(int fd, short events, Wait wait)
{
    if (!wait_for(fd, events, wait))
        throw std::system_error(std::make_error_code(std::errc::timed_out));
}

bool is_bounded(Wait wait)
{
    return wait.timeout != kForever || wait.interrupter;
}

/// Writes no more than a descriptor that polled as writable takes without blocking.
ssize_t write_at_once(int fd, ByteView bytes)
{
    // The flags make this one call non-blocking and turn SIGPIPE into EPIPE without changing the
    // descriptor, which other processes may share.
    const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent >= 0 || errno != ENOTSOCK)
        return sent;
    // A pipe that polls as writable has room for PIPE_BUF bytes, 4096 on Linux. A larger write to
    // a blocking pipe could wait past the time-out, so 10000 bytes go out as 4096 and the caller
    // comes back for the rest.
    const bool may_block = bytes.size() > PIPE_BUF && (::fcntl(fd, F_GETFL) & O_NONBLOCK) == 0;
    return ::write(fd, bytes.data(), may_block ? PIPE_BUF : bytes.size());
}

} // namespace

// Reads errno here, so no call that may change it belongs between the failure and this one.
void throw_errno(const std::string& what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

Fd::~Fd()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void Fd::close()
{
    // Released before the result is known, so the destructor cannot close the number again after a
    // throw. On Linux the descriptor is gone even after EINTR, hence no second try.
    if (fd_ >= 0 && ::close(release()) != 0 && errno != EINTR)
        throw_errno("close");
}

// The event's counter stays readable from the first raise until clear reads it back to zero,
// however often it was raised. Being non-blocking, it lets clear return at once when nothing was
// raised.
Interrupter::Interrupter() : event_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (!event_)
        throw_errno("eventfd");
}

void Interrupter::raise()
{
    ::eventfd_write(fd(), 1);
}

void Interrupter::clear()
{
    eventfd_t count = 0;
    ::eventfd_read(fd(), &count);
}

bool Interrupter::raised() const
{
    return wait_readable(fd(), {Duration::zero()});
}

bool wait_readable(int fd, Wait wait)
{
    return wait_for(fd, POLLIN, wait);
}

bool wait_writable(int fd, Wait wait)
{
    return wait_for(fd, POLLOUT, wait);
}

std::vector<bool> wait_any_readable(std::span<const int> fds, Duration timeout)
{
    std::vector<pollfd> watched;
    for (const int fd : fds)
        watched.push_back({fd, POLLIN, 0});
    const int limit = timeout.count() > INT_MAX ? -1 : static_cast<int>(std::max<Duration::rep>(timeout.count(), 0));
    while (::poll(watched.data(), watched.size(), limit) < 0)
        if (errno != EINTR)
            throw_errno("poll");
    std::vector<bool> ready;
    // Hang-ups and errors count as ready too; the read that follows reports them.
    for (const pollfd& entry : watched)
        ready.push_back(entry.revents != 0);
    return ready;
}

std::size_t read_some(int fd, ByteSpan buffer, Wait wait)
{
    // Without a limit the first read goes ahead without a poll. EAGAIN leads to one, so a
    // non-blocking descriptor waits here instead of spinning.
    for (bool poll_first = is_bounded(wait);; poll_first = true) {
        if (poll_first)
            require_ready(fd, POLLIN, wait);
        const ssize_t count = ::read(fd, buffer.data(), buffer.size());
        if (count >= 0)
            return static_cast<std::size_t>(count);
        if (errno != EINTR && errno != EAGAIN)
            throw_errno("read");
    }
}

std::size_t read_fully(int fd, ByteSpan buffer, Wait wait)
{
    std::size_t done = 0;
    while (done < buffer.size()) {
        const std::size_t count = read_some(fd, buffer.subspan(done), wait);
        if (count == 0)
            break;
        done += count;
    }
    return done;
}

std::size_t write_some(int fd, ByteView bytes, Wait wait)
{
    const bool bounded = is_bounded(wait);
    for (bool poll_first = bounded;; poll_first = true) {
        if (poll_first)
            require_ready(fd, POLLOUT, wait);
        const ssize_t count = bounded ? write_at_once(fd, bytes) : ::write(fd, bytes.data(), bytes.size());
        if (count >= 0)
            return static_cast<std::size_t>(count);
        if (errno != EINTR && errno != EAGAIN)
            throw_errno("write");
    }
}

void write_all(int fd, ByteView bytes, Wait wait)
{
    while (!bytes.empty())
        bytes = bytes.subspan(write_some(fd, bytes, wait));
}

bool is_terminal(int fd)
{
    return ::isatty(fd) == 1;
}

Pipe make_pipe()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        throw_errno("pipe");
    return {Fd(ends[0]), Fd(ends[1])};
}

void make_nonblocking(int fd)
{
    if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK) != 0)
        throw_errno("fcntl");
}

void widen_pipe(int fd)
{
    ::fcntl(fd, F_SETPIPE_SZ, 1 << 20);
}

} // namespace ov
