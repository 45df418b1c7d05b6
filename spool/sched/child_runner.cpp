/*
 * Starts a program with both output streams piped, cuts what it prints into lines and passes them
 * to two handlers until it has ended. ForkChildProcess ties the child to a lifeline and gives it
 * to Runner, which waits on both pipes and the child's end together and has one LineReader for
 * each pipe. The handlers run inside this call, so a slow one holds up the reading.
 */
#include "spool/sched/child_runner.h"

#include "platform/lifeline.h"

#include <array>
#include <fmt/core.h>

using namespace std::chrono_literals;

namespace ov::sched {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kLineLimit = 2048;
/// Every program closes its output shortly before it ends, and that is no reason to break it off.
constexpr Duration kTimeToEnd = 1s;
constexpr Duration kTimeAfterBreak = 1s;

class LineReader {
public:
    // The handler is held by reference and must outlive the reader.
    LineReader(Fd pipe, const LineHandler& handler) : pipe_(std::move(pipe)), handler_(handler) {}

    int fd() const { return pipe_.get(); }
    bool ended() const { return !pipe_; }

    void read()
    {
        std::array<std::uint8_t, kChunkSize> chunk;
        const std::size_t count = read_some(fd(), chunk);
        // An unfinished line stays in line_ for the next read. With the limit of 2048, a line of
        // 5000 bytes and its LF arrives as pieces of 2048, 2048 and 905 bytes.
        for (const char c : text_of(chunk).substr(0, count)) {
            line_ += c;
            if (c == '\n' || line_.size() == kLineLimit)
                end_line();
        }
        if (count == 0)
            pipe_ = {};
    }

    /// Reads no more than a pipe can hold, since a process that the child left behind may write for ever.
    void read_rest()
    {
        // At 16 KiB a round this makes at most 64 reads, and the zero timeout stops it once
        // nothing is waiting.
        for (std::size_t done = 0; done < kLargestPipe && !ended() && wait_readable(fd(), {0ms}); done += kChunkSize)
            read();
        end_line();
    }

private:
    static constexpr std::size_t kChunkSize = 16 * 1024;
    static constexpr std::size_t kLargestPipe = 1024 * 1024;

    void end_line()
    {
        // line_ is emptied before the handler runs, and the text handed over lives only as long as
        // that call.
        if (!line_.empty())
            handler_(std::exchange(line_, {}));
    }

    Fd pipe_;
    const LineHandler& handler_;
    std::string line_;
};

class Runner {
public:
    Runner(Child& child, const LineHandler& output, const LineHandler& log)
        : child_(child), output_(std::move(child.output), output), error_(std::move(child.error), log)
    {
    }

    int run()
    {
        // The close of either stream ends the unlimited wait; from then on the child's time is
        // limited.
        while (!child_ended_ && !output_.ended() && !error_.ended())
            step(kForever);
        follow_for(kTimeToEnd);
        if (!child_ended_) {
            child_.terminate();
            follow_for(kTimeAfterBreak);
        }
        output_.read_rest();
        error_.read_rest();
        return child_ended_ ? child_.wait() : kChildIgnoredBreak;
    }

private:
    void step(Duration timeout)
    {
        const std::vector<bool> ready =
            wait_any_readable(std::array{output_.fd(), error_.fd(), child_.end_fd()}, timeout);
        if (ready[0])
            output_.read();
        if (ready[1])
            error_.read();
        child_ended_ = ready[2];
    }

    void follow_for(Duration time)
    {
        // Rounding up keeps a remainder shorter than one Duration tick from becoming a zero
        // timeout, which would make the loop spin.
        for (const auto deadline = Clock::now() + time; !child_ended_ && Clock::now() < deadline;)
            step(std::chrono::ceil<Duration>(deadline - Clock::now()));
    }

    Child& child_;
    LineReader output_;
    LineReader error_;
    bool child_ended_ = false;
};

} // namespace

int ForkChildProcess(const std::filesystem::path& program, const Arguments& arguments, const LineHandler& output,
                     const LineHandler& log)
{
    // An orphaned job would still be printing when the next scheduler starts it again.
    std::optional<Lifeline> lifeline;
    // Declared after the lifeline, so it is destroyed first.
    std::optional<Child> child;
    try {
        lifeline.emplace();
        child.emplace(Command{.program = program,
                              .arguments = arguments,
                              .input = lifeline->input(),
                              .output = Redirect::Piped,
                              .error = Redirect::Piped,
                              .group = Command::OwnGroup});
        lifeline->tie(*child);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory)
            log(fmt::format("Executable {} not found", program.string()));
        log("Could Not Create Child Process");
        return kChildNotStarted;
    }

    try {
        const int result = Runner(*child, output, log).run();
        // An ordinary nonzero exit code counts here too, not just a child that ignored the break.
        if (result != 0)
            child->kill();
        return result;
    } catch (const std::system_error& error) {
        log(fmt::format("Out of Resource Error {}..Terminating", error.code().value()));
        return kWaitFailed;
    }
}

} // namespace ov::sched
