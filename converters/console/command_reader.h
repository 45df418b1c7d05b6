// The page server's commands, read on a thread of their own so that "stop" reaches a rendering in progress.
#pragma once

#include "platform/fd.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace ov::console {

/// Lines from `fd`, which stays the caller's. "stop" is taken at once, while a page renders; the rest waits for the
/// renderer. The reading thread ends with the reader, also while the input is still open.
class CommandReader {
public:
    explicit CommandReader(int fd = kStandardInput);
    CommandReader(const CommandReader&) = delete;
    CommandReader& operator=(const CommandReader&) = delete;
    ~CommandReader();

    /// Nothing at the end of the input.
    std::optional<std::string> next();

    /// Forgets a "stop" that came for an earlier rendering. Called when a "run" is taken, which was read after it.
    void start_run() { stopped_ = false; }
    bool stopped() const { return stopped_ || ended_; }
    bool ended() const { return ended_; }

private:
    void read();

    int fd_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<std::string> lines_;
    std::atomic<bool> stopped_ = false;
    std::atomic<bool> ended_ = false;
    Interrupter leaving_;
    std::thread thread_;
};

} // namespace ov::console
