/*
 * Frames the protocol's lines, files and replies on top of two byte streams. Every access to them
 * goes through on_stream(), which turns a stream's system error into ConnectionLost. A line put
 * back with unread_line() is seen only by read_line(), so it must be taken before read() fetches
 * raw bytes.
 */
#include "spool/server/connection.h"

#include "platform/files.h"

#include <algorithm>
#include <fmt/core.h>

namespace ov::print_server {
namespace {

/// A reply tells the size of a buffer for its text, with room for a line end and a NUL.
constexpr std::size_t kBufferSpare = 2;

template <class Action>
auto on_stream(Action action)
{
    try {
        return action();
    } catch (const std::system_error& error) {
        // Only a time-out counts as silence.
        throw ConnectionLost{.silent = error.code() == std::errc::timed_out, .error = error.code()};
    }
}

} // namespace

std::optional<std::string> Connection::read_line(std::size_t limit)
{
    if (unread_)
        return std::exchange(unread_, std::nullopt);
    std::string line;
    // One byte at a time, so that nothing behind the LF is consumed. With a limit of 4, "F:100\n"
    // comes as "F:10" and then "0\n".
    for (std::uint8_t byte = 0; byte != '\n' && line.size() < limit; line += static_cast<char>(byte))
        if (read({&byte, 1}) == 0)
            return std::nullopt;
    return line;
}

std::size_t Connection::read(ByteSpan bytes)
{
    return on_stream([&] { return in_.read(bytes); });
}

void Connection::write(std::string_view text)
{
    on_stream([&] { out_.write(text); });
}

void Connection::write_file(int fd, std::uint64_t size)
{
    Bytes chunk;
    for (std::uint64_t done = 0; done < size; done += chunk.size()) {
        // The last piece is cut to what is left: 600 KiB go as 256, 256 and 88.
        chunk.resize(std::min<std::uint64_t>(size - done, kCopyChunk));
        if (on_stream([&] { return read_at(fd, done, chunk); }) != chunk.size())
            throw ConnectionLost{};
        write(chunk);
    }
}

void Connection::flush()
{
    on_stream([&] { out_.flush(); });
}

void Connection::reply(spool::Letter letter)
{
    write(fmt::format("{}:0 0 0\n", static_cast<char>(letter)));
}

void Connection::reply(spool::Letter letter, std::string_view line)
{
    const std::string text = std::string(line) + '\n';
    write(fmt::format("{}:0 1 {}\n{}", static_cast<char>(letter), text.size() + kBufferSpare, text));
}

void Connection::reply_error(std::string_view message)
{
    if (message.ends_with('\n'))
        message.remove_suffix(1);
    // "a\nb\n" has lost its last LF by now and goes out as "Z:1 2 5\na\nb\n".
    const auto lines = std::count(message.begin(), message.end(), '\n') + 1;
    write(fmt::format("Z:1 {} {}\n{}\n", lines, message.size() + kBufferSpare, message));
}

} // namespace ov::print_server
