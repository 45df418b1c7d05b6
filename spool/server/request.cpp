/*
 * Reads a request from the connection and keeps account of what the client still owes: bytes,
 * option lines and dialogue lines. The body readers announce the number from the request line and
 * take that many bytes. A handler with a dialogue calls expect() first, then next_line() in the
 * same order; each line sets the count that receive() then uses up through next_piece(). After a
 * failure, skip_rest() works through the same account.
 */
#include "spool/server/request.h"

#include "formats/text.h"
#include "spool/server/failure.h"

#include <fmt/core.h>

namespace ov::print_server {
namespace {

using spool::DialogueLetter;
using spool::QueueRequestRecord;

/// Room for the records of a hundred thousand jobs. Files never pass through here.
constexpr std::uint64_t kLargestBody = 32 * 1024 * 1024;

std::string_view after_colon(std::string_view line)
{
    const std::size_t colon = line.find(':');
    return colon == line.npos ? "" : line.substr(colon + 1);
}

/// 0 when the line has none, and negative for one too large to hold.
std::int64_t number_in(std::string_view line)
{
    const std::string_view text = trim(after_colon(line));
    // Text that begins like a number but yields none becomes -1, which callers refuse. "X: 4096"
    // gives 4096, "X:" gives 0, and twenty nines give -1.
    const bool numeric = text.find_first_of("-0123456789") == 0;
    return leading_number<std::int64_t>(text).value_or(numeric ? -1 : 0);
}

QueueRequestRecord first_record(const Bytes& bytes)
{
    ByteReader in = spool::wire_reader(bytes);
    return QueueRequestRecord::read(in);
}

} // namespace

Request::Request(Connection& connection, std::string_view line) : connection_(connection), number_(number_in(line)) {}

// Replaces the count and does not add to it. The sign is tested before the cast, which would turn
// -1 into an enormous count.
void Request::announce(std::int64_t count)
{
    if (count < 0)
        throw std::bad_alloc();
    bytes_due_ = static_cast<std::uint64_t>(count);
}

Bytes Request::take(std::uint64_t count)
{
    // Both refusals come before the count is lowered, so the refused bytes stay due and
    // skip_rest() can still pass over them.
    if (count > bytes_due_)
        throw StreamError("the body is too short");
    if (count > kLargestBody)
        throw std::bad_alloc();
    Bytes bytes(count);
    bytes_due_ -= count;
    if (connection_.read(bytes) != count)
        throw InputEnded{};
    return bytes;
}

QueueRequestRecord Request::take_record()
{
    return first_record(take(QueueRequestRecord::kSize));
}

Bytes Request::body()
{
    announce(number_);
    return take(bytes_due_);
}

QueueRequestRecord Request::record()
{
    return first_record(body());
}

// At least one record is read, so handlers may use front() on the result. A tail shorter than a
// record is dropped: two and a half records give two.
std::vector<QueueRequestRecord> Request::records()
{
    const Bytes bytes = body();
    ByteReader in = spool::wire_reader(bytes);
    std::vector<QueueRequestRecord> all;
    do
        all.push_back(QueueRequestRecord::read(in));
    while (in.remaining() >= QueueRequestRecord::kSize);
    return all;
}

void Request::expect(const DialogueLine& line, std::int64_t times)
{
    // Entries with no repeats are left out, because pop_expected() counts down to exactly zero.
    if (times > 0)
        expected_.push_back({line, times});
}

// The list must not be empty. The line is copied first, since pop_front() destroys the entry.
DialogueLine Request::pop_expected()
{
    const DialogueLine line = expected_.front().line;
    if (--expected_.front().times == 0)
        expected_.pop_front();
    return line;
}

/// False for a size that no file has.
bool Request::note_announcement(DialogueLetter letter, std::string_view line)
{
    const std::int64_t count = number_in(line);
    // A negative line count is let through here, as next_piece() reads it as no lines.
    if (letter == DialogueLetter::Options)
        lines_due_ = count;
    else if (count < 0)
        return false;
    else if (letter != DialogueLetter::Space)
        announce(count);
    return true;
}

std::string Request::next_line()
{
    const DialogueLine wanted = pop_expected();
    const std::optional<std::string> line = connection_.read_line();
    if (!line)
        throw RequestError(wanted.no_line);
    if (!line->starts_with(static_cast<char>(wanted.letter)) || !note_announcement(wanted.letter, *line)) {
        // The client has left the agreed order, so skip_rest() must not wait for the remaining
        // lines.
        expected_.clear();
        throw RequestError(fmt::format(fmt::runtime(wanted.other_letter), *line));
    }
    return std::string(after_colon(*line));
}

std::string Request::next_piece()
{
    if (bytes_due_ > 0)
        return std::string(text_of(take(std::min<std::uint64_t>(bytes_due_, kCopyChunk))));
    if (lines_due_ <= 0)
        return {};
    --lines_due_;
    std::optional<std::string> line = connection_.read_line(spool::kOptionLineLimit);
    if (!line)
        throw InputEnded{};
    return std::move(*line);
}

void Request::receive(int fd)
{
    OutputStream file(fd);
    for (std::string piece; !(piece = next_piece()).empty();)
        file.write(piece);
    // Callers may sync the descriptor next, so the data must have left this stream's buffer.
    file.flush();
}

void Request::skip_rest()
{
    try {
        for (;;) {
            // Data comes before the next dialogue line, so it is drained first.
            while (!next_piece().empty()) {
            }
            if (expected_.empty())
                return;
            const DialogueLetter letter = pop_expected().letter;
            const std::optional<std::string> line = connection_.read_line();
            if (!line)
                return;
            // A client that has read the error reply may have gone on to its next request.
            if (!line->starts_with(static_cast<char>(letter)))
                return connection_.unread_line(*line);
            note_announcement(letter, *line);
        }
    } catch (const InputEnded&) {
        // The request loop finds that out for itself.
    }
}

} // namespace ov::print_server
