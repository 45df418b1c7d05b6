// The connection to a cutter, over USB or TCP. Every operation gives up after a time and leaves nothing pending.
#pragma once

#include "platform/fd.h"

#include <optional>

namespace ov::cutter {

inline constexpr std::uint16_t kCutterPort = 9100;
inline constexpr Duration kAnswerTime = std::chrono::seconds(5);
/// A cutter stops taking commands while its buffer is full, so a send gets this much longer than an answer.
inline constexpr Duration kSendGrace = std::chrono::seconds(30);

/// For one thread; another can break its waits off through their Interrupter. Operations report failure by their
/// result, and `failure` then says why. The destructor closes without waiting.
class CutterLink {
public:
    /// Opens the first cutter on USB. The link is not connected when there is none.
    static CutterLink open_usb_link();
    /// Not connected until `link_connect`. It can connect and disconnect any number of times.
    static CutterLink open_tcp_link(std::string host, std::uint16_t port = kCutterPort);

    bool is_usb() const { return !host_; }
    bool link_is_connected() const { return static_cast<bool>(fd_); }
    /// Of the last operation that failed: a phrase without a line end.
    const std::string& failure() const { return failure_; }

    /// Does nothing for a USB link or a connected one. Tells whether the link is connected afterwards.
    bool link_connect(Wait wait = {kAnswerTime});
    /// Succeeds when every byte was written within the time of `wait`.
    bool link_send(std::string_view text, Wait wait = {kAnswerTime + kSendGrace});
    /// What has arrived: at least one byte and at most `count`. Most answers are shorter than their count. After a
    /// receive that failed, what arrives late is dropped before the next send, so that it is not taken for the answer
    /// to the next question.
    std::optional<std::string> link_receive(std::size_t count, Wait wait = {kAnswerTime});
    /// Drops what has arrived and was not received, so that a late answer is not taken for the next question's.
    void discard_input();

    /// Waits until the cutter has taken all that was sent and, on TCP, until it has closed its side; then closes.
    /// Fails when commands were lost. A cutter that merely keeps its side open is left after the time of `wait`.
    bool close_link(Wait wait);
    /// Ends one exchange of a TCP link. A USB link stays open.
    void link_disconnect(Wait wait = {kAnswerTime});

private:
    CutterLink() = default;

    /// Runs `operation` on the open link and turns its std::system_error into `failure`.
    template <class Operation>
    bool attempt(Operation operation);

    std::optional<std::string> host_;
    std::uint16_t port_ = 0;
    Fd fd_;
    std::string failure_;
    bool answer_overdue_ = false;
};

} // namespace ov::cutter
