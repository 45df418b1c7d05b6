#include "converters/console/command_reader.h"

#include "platform/stream.h"

namespace ov::console {

CommandReader::CommandReader(int fd) : fd_(fd), thread_([this] { read(); }) {}

CommandReader::~CommandReader()
{
    // Lines may still come after "quit" (a second "quit", a "stop"); none of them may reach a reader that is gone.
    leaving_.raise();
    thread_.join();
}

std::optional<std::string> CommandReader::next()
{
    std::unique_lock lock(mutex_);
    arrived_.wait(lock, [&] { return !lines_.empty() || ended_; });
    if (lines_.empty())
        return std::nullopt;
    std::string line = std::move(lines_.front());
    lines_.pop_front();
    return line;
}

void CommandReader::read()
{
    InputStream input(fd_, {.interrupter = &leaving_});
    try {
        while (auto line = input.read_line()) {
            if (*line == "stop") {
                stopped_ = true;
                continue;
            }
            const std::lock_guard lock(mutex_);
            lines_.push_back(std::move(*line));
            arrived_.notify_one();
        }
    } catch (const std::exception&) {
        // A broken input, or the reader's end: either way no more commands come.
    }
    const std::lock_guard lock(mutex_);
    ended_ = true;
    arrived_.notify_one();
}

} // namespace ov::console
