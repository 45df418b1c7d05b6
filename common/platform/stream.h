// Buffered input and output over a descriptor that stays the caller's: the same code serves pipes, sockets and files.
#pragma once

#include "platform/fd.h"

#include <optional>
#include <stdexcept>

namespace ov {

/// Data ended early or does not have the form that it must have.
class StreamError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class InputStream {
public:
    explicit InputStream(int fd, Wait wait = {});
    /// A stream of exactly these bytes.
    explicit InputStream(Bytes content);

    void set_wait(Wait wait) { wait_ = wait; }

    /// The next line without its LF, a last one without LF included; nothing at the end of the input.
    /// A line longer than `limit` comes in pieces.
    std::optional<std::string> read_line(std::size_t limit = SIZE_MAX);
    /// Fills `out`; the count is smaller only at the end of the input.
    std::size_t read(ByteSpan out);
    /// Throws StreamError when the input ends early, as the next two do.
    void read_exact(ByteSpan out);
    /// Memory grows with what really arrives, so `count` may be an outsider's claim.
    Bytes read_bytes(std::size_t count);
    void skip(std::uint64_t count);
    /// Moves the next `count` bytes into `file` at `offset`, as `move_into_file` does, then drops `then_drop` bytes
    /// without reading ahead of them. Gives the bytes taken; fewer only at the end of the input.
    std::uint64_t move_to_file(int file, std::uint64_t offset, std::uint64_t count, std::size_t then_drop = 0);
    std::string read_to_end();
    /// Waits for a byte or the end.
    bool at_end();
    /// Drops all input that has arrived so far, without waiting for more.
    void discard_pending();

private:
    bool refill();

    int fd_ = -1;
    Wait wait_;
    Bytes buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

/// The destructor does not flush: a write whose failure nobody could hear of must not happen.
class OutputStream {
public:
    explicit OutputStream(int fd, Wait wait = {}) : fd_(fd), wait_(wait) {}

    void set_wait(Wait wait) { wait_ = wait; }

    void write(ByteView bytes);
    void write(std::string_view text) { write(bytes_of(text)); }
    void flush();

private:
    int fd_;
    Wait wait_;
    Bytes pending_;
};

} // namespace ov
