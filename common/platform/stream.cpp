/*
 * Buffers input and output over a descriptor that the streams never close. For input, the bytes
 * between `begin_` and `end_` have arrived but are not yet read, and `refill` replaces them only
 * once nothing in that range is still wanted. Large reads and moves bypass the buffer after
 * emptying it, so bytes keep their order. A stream made from bytes has no descriptor and ends with
 * its buffer.
 */
#include "platform/stream.h"

#include "platform/files.h"

#include <algorithm>

namespace ov {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

[[noreturn]] void throw_early_end()
{
    throw StreamError("the data ends early");
}

} // namespace

InputStream::InputStream(int fd, Wait wait) : fd_(fd), wait_(wait), buffer_(kBufferSize) {}

// `buffer_` is declared before `end_`, so it already holds the moved content when its size is
// taken. Swapping the two members would break this.
InputStream::InputStream(Bytes content) : buffer_(std::move(content)), end_(buffer_.size()) {}

bool InputStream::refill()
{
    // The range is emptied before the read, so a read that throws leaves no old bytes to be served
    // again.
    begin_ = end_ = 0;
    if (fd_ >= 0)
        end_ = read_some(fd_, buffer_, wait_);
    return end_ > 0;
}

bool InputStream::at_end()
{
    return begin_ == end_ && !refill();
}

std::optional<std::string> InputStream::read_line(std::size_t limit)
{
    if (at_end())
        return std::nullopt;
    std::string line;
    // A line of exactly `limit` bytes leaves its LF behind: with a limit of 4, "abcd\n" gives
    // "abcd" and then an empty line.
    while (line.size() < limit && !at_end()) {
        const auto text = text_of(buffer_).substr(begin_, std::min(end_ - begin_, limit - line.size()));
        const std::size_t line_end = text.find('\n');
        line += text.substr(0, line_end);
        if (line_end != text.npos) {
            begin_ += line_end + 1;
            break;
        }
        begin_ += text.size();
    }
    return line;
}

std::size_t InputStream::read(ByteSpan out)
{
    std::size_t done = 0;
    while (done < out.size()) {
        // Rows of pixels go straight to their place.
        if (begin_ == end_ && fd_ >= 0 && out.size() - done >= kBufferSize / 8)
            return done + read_fully(fd_, out.subspan(done), wait_);
        if (at_end())
            break;
        const std::size_t count = std::min(end_ - begin_, out.size() - done);
        std::copy_n(&buffer_[begin_], count, &out[done]);
        begin_ += count;
        done += count;
    }
    return done;
}

std::uint64_t InputStream::move_to_file(int file, std::uint64_t offset, std::uint64_t count, std::size_t then_drop)
{
    // What has come into the buffer already goes first.
    const std::size_t buffered = static_cast<std::size_t>(std::min<std::uint64_t>(end_ - begin_, count));
    write_at(file, offset, ByteView(buffer_).subspan(begin_, buffered));
    begin_ += buffered;
    std::uint64_t taken = buffered;
    if (taken < count && fd_ >= 0)
        taken += move_into_file(fd_, file, offset + buffered, count - buffered, wait_);
    if (taken < count)
        return taken;
    // Reading no further than the bytes dropped leaves the next ones to the next move.
    const std::size_t kept_buffered = std::min(end_ - begin_, then_drop);
    begin_ += kept_buffered;
    taken += kept_buffered;
    // Bytes are left to drop only when the buffer has run empty, so it can serve as scratch space
    // here.
    for (std::size_t left = then_drop - kept_buffered; left > 0 && fd_ >= 0;) {
        begin_ = end_ = 0;
        const std::size_t got = read_fully(fd_, ByteSpan(buffer_).first(std::min(left, buffer_.size())), wait_);
        if (got == 0)
            break;
        taken += got;
        left -= got;
    }
    return taken;
}

void InputStream::read_exact(ByteSpan out)
{
    if (read(out) != out.size())
        throw_early_end();
}

Bytes InputStream::read_bytes(std::size_t count)
{
    Bytes bytes;
    while (bytes.size() < count) {
        const std::size_t have = bytes.size();
        // Each step at most doubles what has arrived: 64 KiB, 128 KiB, 256 KiB and so on, until
        // `count`.
        bytes.resize(have + std::min(count - have, std::max(have, kBufferSize)));
        read_exact(ByteSpan(bytes).subspan(have));
    }
    return bytes;
}

void InputStream::skip(std::uint64_t count)
{
    while (count > 0) {
        if (at_end())
            throw_early_end();
        const std::size_t step = std::min<std::uint64_t>(end_ - begin_, count);
        begin_ += step;
        count -= step;
    }
}

std::string InputStream::read_to_end()
{
    std::string text;
    for (; !at_end(); begin_ = end_)
        text += text_of(buffer_).substr(begin_, end_ - begin_);
    return text;
}

void InputStream::discard_pending()
{
    // A descriptor at its end stays readable, so it is the false from `refill` that stops the loop
    // there.
    while (fd_ >= 0 && wait_readable(fd_, {Duration::zero(), wait_.interrupter}) && refill()) {
    }
    begin_ = end_;
}

void OutputStream::write(ByteView bytes)
{
    // Flushing first keeps the order when a large block then goes straight to the descriptor.
    if (pending_.size() + bytes.size() > kBufferSize)
        flush();
    if (bytes.size() >= kBufferSize)
        write_all(fd_, bytes, wait_);
    else
        pending_.insert(pending_.end(), bytes.begin(), bytes.end());
}

void OutputStream::flush()
{
    // Part of a failed write may have gone out, so it is never tried again.
    try {
        write_all(fd_, pending_, wait_);
    } catch (...) {
        pending_.clear();
        throw;
    }
    pending_.clear();
}

} // namespace ov
