// The page server's protocol: the layout program writes text commands to a server's standard input, the server
// answers each "run" with one reply line and hands the pixels over through two shared segments, one chunk at a time.
#pragma once

#include "platform/named.h"

#include <functional>
#include <optional>
#include <string>

namespace ov {

/// Each of the two segments holds one chunk of an image.
inline constexpr std::size_t kPageSegmentBytes = 131072;
/// The size of the pair, as the layout program passes it on the server's command line.
inline constexpr std::size_t kPagePairBytes = 2 * kPageSegmentBytes;
inline constexpr std::string_view kPageReplyPrefix = "qmssm";

/// The prefix of every shared object of the servers of one layout program: "qmssm" PID "_0".
std::string page_server_key_base(int program_pid);

/// What a server says when it has rendered, or failed to render, a page or a band.
struct PageServerReply {
    /// −(p + 1) when page p gave no image; no pixels follow then.
    int page = 0;
    double scale = 0;
    /// Bytes per row: four per pixel.
    int stride = 0;
    /// Rows of the whole page.
    int height = 0;
    /// The band's rows, both included.
    int first = 0;
    int last = 0;
    /// Milliseconds, at least 1.
    int time = 1;

    bool has_pixels() const { return page >= 0; }
    /// The bytes that follow the reply: stride times the band's rows, 0 for an empty band or a failed page.
    std::size_t image_bytes() const;
};

/// One line with its LF.
std::string format_page_reply(const PageServerReply& reply);
/// Nothing when the text does not begin with the prefix or lacks a field; numbers are read as C reads them.
std::optional<PageServerReply> parse_page_reply(std::string_view text);

/// The two segments and their four semaphores. A segment's W semaphore counts 1 while it may be written, its R
/// semaphore 1 while a chunk waits in it. Between transfers, W is 1 and R is 0 for both.
class PageChannel {
public:
    /// Creates or opens the objects under `key_base`.
    explicit PageChannel(const std::string& key_base);

    /// Only the holder of the pair may reply with pixels and send them; it holds it until the last chunk is taken.
    std::optional<NamedLock> take_pair(Duration timeout) const;

    /// The chunk size, as the first holder made the segments.
    std::size_t chunk_bytes() const { return segments_[0].size(); }

    /// The server's half. False when the reader did not free a segment within `chunk_wait`: the transfer is then
    /// abandoned. Returns once the reader has taken the last chunk.
    bool send(ByteView image, Duration chunk_wait);

    enum class Outcome { Complete, ServerGone, TimedOut };
    /// The layout program's half: takes `total` bytes, of which those that fit go to `destination`. A chunk is
    /// awaited in `slice`s; between them `server_alive` is asked, and the wait ends after `limit`. A transfer that
    /// did not complete leaves the semaphores to `reset`.
    Outcome receive(std::size_t total, ByteSpan destination, const std::function<bool()>& server_alive, Duration slice,
                    Duration limit);

    /// Puts both segments back to "empty, writable". Call it holding the pair, so that no transfer runs.
    void reset();

private:
    std::string base_;
    SharedMapping segments_[2];
    NamedSemaphore readable_[2];
    NamedSemaphore writable_[2];
};

} // namespace ov
