// The server's end of the connection: lines and bytes in, replies out.
#pragma once

#include "platform/stream.h"
#include "spool/protocol/protocol.h"

namespace ov::print_server {

/// The client cannot be reached any more, so there is nobody to tell.
struct ConnectionLost {
    /// It sent nothing, or took nothing, for longer than a client may stay silent.
    bool silent = false;
    std::error_code error;
};

/// Every call throws ConnectionLost when the stream fails.
class Connection {
public:
    Connection(InputStream& in, OutputStream& out) : in_(in), out_(out) {}

    /// With its LF, unless it is a piece of a longer line. Nothing when the input ends first: what is left of "F:100"
    /// would announce another size.
    std::optional<std::string> read_line(std::size_t limit = spool::kLineLimit);
    /// Makes `line` the next that is read.
    void unread_line(std::string line) { unread_ = std::move(line); }
    /// The count is smaller only at the end of the input.
    std::size_t read(ByteSpan bytes);

    void write(std::string_view text);
    void write(ByteView bytes) { write(text_of(bytes)); }
    /// Sends the first `size` bytes of a file. Once they are announced, failing to read them ends the connection.
    void write_file(int fd, std::uint64_t size);
    void flush();

    /// Success without text.
    void reply(spool::Letter letter);
    /// Success with one line of text, which is given without its LF.
    void reply(spool::Letter letter, std::string_view line);
    void reply_error(std::string_view message);

private:
    InputStream& in_;
    OutputStream& out_;
    std::optional<std::string> unread_;
};

/// The size of the pieces in which files are copied.
inline constexpr std::size_t kCopyChunk = 256 * 1024;

} // namespace ov::print_server
