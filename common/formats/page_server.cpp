/*
 * Formats and parses the page server's reply lines and moves page images between two processes
 * through shared memory. A reply tells how many bytes follow; send() then cuts the image into
 * chunks that alternate between two segments, and receive() takes them in the same alternation.
 * The semaphores of a segment pass it back and forth, so one side fills a segment while the other
 * may empty its neighbour. Both sides start at segment 0, hence an abandoned transfer needs
 * reset() before the next.
 */
#include "formats/page_server.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace ov {
namespace {

using Clock = std::chrono::steady_clock;

/// The text behind the next colon, up to the one after it.
std::optional<std::string> next_field(std::string_view& rest)
{
    // `rest` keeps the colon of the following field, so calls can be chained: ":3:1.0" yields "3"
    // and leaves ":1.0". An empty field yields an empty string, not nothing.
    if (rest.empty() || rest.front() != ':')
        return std::nullopt;
    rest.remove_prefix(1);
    const std::size_t end = std::min(rest.find(':'), rest.size());
    std::string field(rest.substr(0, end));
    rest.remove_prefix(end);
    return field;
}

} // namespace

std::string page_server_key_base(int program_pid)
{
    // Process 42 gets "qmssm42_0".
    return fmt::format("{}{}_{}", kPageReplyPrefix, program_pid, 0);
}

std::size_t PageServerReply::image_bytes() const
{
    // A negative stride must stop here, as the cast would make it a huge size. Stride 400 with
    // rows 10 to 19 gives 400 * 10 = 4000 bytes.
    if (!has_pixels() || last < first || stride <= 0)
        return 0;
    return static_cast<std::size_t>(stride) * static_cast<std::size_t>(last - first + 1);
}

std::string format_page_reply(const PageServerReply& reply)
{
    return fmt::format("{}:{}:{:f}:{}:{}:{}:{}:{}\n", kPageReplyPrefix, reply.page, reply.scale, reply.stride,
                       reply.height, reply.first, reply.last, reply.time);
}

std::optional<PageServerReply> parse_page_reply(std::string_view text)
{
    if (!text.starts_with(kPageReplyPrefix))
        return std::nullopt;
    text.remove_prefix(kPageReplyPrefix.size());
    // The last field still holds the LF, at which atoi stops. Text behind an eighth colon is
    // ignored.
    std::string fields[7];
    for (std::string& field : fields) {
        auto next = next_field(text);
        if (!next)
            return std::nullopt;
        field = std::move(*next);
    }
    // A field that does not begin with a number reads as 0 and does not make the reply invalid.
    const auto number = [](const std::string& field) { return std::atoi(field.c_str()); };
    return PageServerReply{.page = number(fields[0]),
                           .scale = std::atof(fields[1].c_str()),
                           .stride = number(fields[2]),
                           .height = number(fields[3]),
                           .first = number(fields[4]),
                           .last = number(fields[5]),
                           .time = number(fields[6])};
}

PageChannel::PageChannel(const std::string& key_base)
    : base_(key_base), segments_{SharedMapping(key_base + "_0", kPageSegmentBytes),
                                 SharedMapping(key_base + "_1", kPageSegmentBytes)},
      readable_{NamedSemaphore(key_base + "r_0", 0), NamedSemaphore(key_base + "r_1", 0)},
      writable_{NamedSemaphore(key_base + "w_0", 1), NamedSemaphore(key_base + "w_1", 1)}
{
}

std::optional<NamedLock> PageChannel::take_pair(Duration timeout) const
{
    return NamedLock::acquire(base_ + "_pair", timeout, NamedLock::File::removed);
}

bool PageChannel::send(ByteView image, Duration chunk_wait)
{
    // The wait below applies to one chunk, so a long image may take many times `chunk_wait`.
    const std::size_t chunk = chunk_bytes();
    int segment = 0;
    for (std::size_t sent = 0; sent < image.size(); sent += chunk, segment ^= 1) {
        if (!writable_[segment].acquire(chunk_wait))
            return false;
        const std::size_t count = std::min(chunk, image.size() - sent);
        std::memcpy(segments_[segment].bytes().data(), image.data() + sent, count);
        // Released after the copy, since the reader may start on the segment at once.
        readable_[segment].release();
    }
    if (image.empty())
        return true;
    // The last chunk is taken once its segment is writable again.
    const int last = static_cast<int>(((image.size() + chunk - 1) / chunk - 1) % 2);
    // With chunks of 131072 bytes, an image of 300000 makes three, in segments 0, 1 and 0, so
    // `last` is 0. Acquiring it proves that the reader is done; the release below restores the
    // count of 1 that the next transfer starts from.
    if (!writable_[last].acquire(chunk_wait))
        return false;
    writable_[last].release();
    return true;
}

PageChannel::Outcome PageChannel::receive(std::size_t total, ByteSpan destination,
                                          const std::function<bool()>& server_alive, Duration slice, Duration limit)
{
    const std::size_t chunk = segments_[0].size();
    std::size_t taken = 0;
    for (int segment = 0; taken < total; segment ^= 1) {
        // The clock starts anew for each chunk, so `limit` bounds the wait for one chunk and not
        // the transfer.
        const auto start = Clock::now();
        while (!readable_[segment].acquire(slice)) {
            if (server_alive && !server_alive())
                return Outcome::ServerGone;
            if (Clock::now() - start >= limit)
                return Outcome::TimedOut;
        }
        const std::size_t count = std::min(chunk, total - taken);
        // Chunks beyond the destination are still taken and acknowledged, or the sender would
        // stall. Of 300000 bytes into room for 200000, the second chunk copies 68928 and the third
        // none.
        if (taken < destination.size())
            std::memcpy(destination.data() + taken, segments_[segment].bytes().data(),
                        std::min(count, destination.size() - taken));
        taken += count;
        // Must follow the copy: from here on the sender may overwrite the segment.
        writable_[segment].release();
    }
    return Outcome::Complete;
}

void PageChannel::reset()
{
    for (int segment = 0; segment < 2; ++segment) {
        readable_[segment].reset(0);
        writable_[segment].reset(1);
    }
}

} // namespace ov
