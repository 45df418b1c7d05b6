/*
 * Carries a signal out of its handler through a pipe to a waiting thread, which can run code that
 * a handler may not. The byte sent is the signal's number, and 0, which is no signal, tells the
 * thread to stop.
 */
#include "gateways/runtime/termination.h"

#include <array>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace ov::gateway {
namespace {

constexpr std::array kSignals = {SIGTERM, SIGINT, SIGHUP};
std::atomic<int> g_signal_pipe{-1};

extern "C" void note_signal(int number)
{
    const auto byte = static_cast<unsigned char>(number);
    // Nothing else is safe in a handler.
    [[maybe_unused]] const auto ignored = ::write(g_signal_pipe.load(), &byte, 1);
}

void handle_signals(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    for (const int number : kSignals)
        ::sigaction(number, &action, nullptr);
}

} // namespace

WithdrawOnTermination::WithdrawOnTermination(std::function<void()> withdraw) : withdraw_(std::move(withdraw))
{
    if (::pipe2(pipe_, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::system_category(), "pipe");
    // Set before the handlers are installed, so that a first signal finds the pipe.
    g_signal_pipe = pipe_[1];
    watcher_ = std::thread([this] {
        unsigned char number = 0;
        if (::read(pipe_[0], &number, 1) != 1 || number == 0)
            return;
        withdraw_();
        // With note_signal still in place, raise() would just write another byte and the program
        // would live on.
        handle_signals(SIG_DFL);
        ::raise(number);
    });
    handle_signals(note_signal);
}

WithdrawOnTermination::~WithdrawOnTermination()
{
    // Handlers go first and the thread is joined before the pipe closes, as both use its ends.
    handle_signals(SIG_DFL);
    const unsigned char stop = 0;
    [[maybe_unused]] const auto ignored = ::write(pipe_[1], &stop, 1);
    watcher_.join();
    g_signal_pipe = -1;
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

} // namespace ov::gateway
