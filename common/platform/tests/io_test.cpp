/*
 * Exercises child processes, sockets, files, streams and parallel loops against the real system.
 * Children are ordinary shell tools, sockets run over the loopback address, and files live in
 * temporary folders. Short waits provoke timeouts on purpose, while waits of many seconds only
 * keep a failing test from hanging. Failures of system calls are compared as codes through
 * `error_of`.
 */
#include "platform/files.h"
#include "platform/ordered_tasks.h"
#include "platform/parallel.h"
#include "platform/process.h"
#include "platform/socket.h"
#include "platform/stream.h"
#include "tests/support/support.h"

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace ov {
namespace {

// Without an exception the result is an empty code, which equals none of the conditions tested
// here. Exceptions of other types pass through and fail the test.
std::error_code error_of(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::system_error& error) {
        return error.code();
    }
    return {};
}

TEST(Child, ArgumentsArriveUnchanged)
{
    const std::string awkward = "a \"b\" 'c' $(touch x) ; *";
    // `printf` repeats its format for each argument, so the empty second argument shows as "[]". A
    // shell in between would have expanded the quotes, the `$(...)` and the `*`.
    EXPECT_EQ(run_captured({"printf", {"[%s]", awkward, ""}}).output, "[" + awkward + "][]");
}

TEST(Child, EachPipeEndsWithItsOwnChild)
{
    const Command cat{.program = "cat", .input = Redirect::Piped, .output = Redirect::Piped};
    Child first(cat), second(cat);
    // `cat` ends only when every copy of its input's write end is closed. Had the second child
    // inherited the first one's, this close would not end the first.
    first.input.close();
    EXPECT_TRUE(InputStream(first.output.get(), {30s}).at_end());
    EXPECT_EQ(first.close(), 0);
    EXPECT_EQ(second.wait_for({0ms}), std::nullopt);
    second.input.close();
    EXPECT_TRUE(InputStream(second.output.get(), {30s}).at_end());
}

TEST(Child, OneThatRunsOnHoldsUpNoOtherStartOrClose)
{
    // `sleep` never reads its input, so closing its pipes does not end it and `close` stays
    // blocked in the other thread until the kill below.
    Child stuck({.program = "sleep", .arguments = {"60"}, .input = Redirect::Piped, .output = Redirect::Piped});
    std::atomic<bool> closed = false;
    std::thread closer([&] {
        stuck.close();
        closed = true;
    });
    for (int i = 0; i < 3; ++i) {
        Child quick({.program = "sh", .arguments = {"-c", "exit 4"}, .output = Redirect::Piped});
        EXPECT_EQ(quick.close(), 4);
    }
    EXPECT_FALSE(closed);
    stuck.kill();
    closer.join();
    // A child ended by a signal reports 128 plus the signal's number, here 128 + 9 = 137.
    EXPECT_EQ(stuck.wait(), 128 + SIGKILL);
}

TEST(Child, ReportsHowItEnded)
{
    // A megabyte is more than a pipe holds by default, so output must be read while input is still
    // being written. Doing one after the other would leave `cat` and the caller waiting for each
    // other.
    const std::string large(1 << 20, 'x');
    const Captured result = run_captured({.program = "sh",
                                          .arguments = {"-c", "cat; echo $A >&2; exit 3"},
                                          .error = Redirect::Piped,
                                          .environment = {"A=b"}},
                                         large);
    EXPECT_EQ(result.exit_code, 3);
    EXPECT_TRUE(result.output == large);
    EXPECT_EQ(result.error, "b\n");
    EXPECT_EQ(run_captured({"sh", {"-c", "kill -9 $$"}}).exit_code, 137);
    // A program that cannot be started shows as an exception from the constructor, not as an exit
    // code.
    EXPECT_EQ(error_of([] { Child({"/no/such/program"}); }), std::errc::no_such_file_or_directory);
    EXPECT_EQ(error_of([] { run_captured({"sleep", {"100"}}, {}, {20ms}); }), std::errc::timed_out);
}

TEST(Child, CanBeHeldToAnAddressSpace)
{
    constexpr std::uint64_t kLimit = 256 << 20;
    // `ulimit -v` prints KiB, so 256 MiB reads as 262144.
    const std::string limited = std::to_string(kLimit / 1024) + "\n";
    // The limit is set as the child starts to run; by the time it has read its input, it holds.
    Command command{.program = "sh",
                    .arguments = {"-c", "read line; ulimit -v"},
                    .input = Redirect::Piped,
                    .address_space_bytes = kLimit};
    EXPECT_EQ(run_captured(command, "go\n").output, limited);
    command.address_space_bytes.reset();
    EXPECT_NE(run_captured(command, "go\n").output, limited);
}

TEST(Socket, CarriesLinesAndBytesAndNeverWaitsUnbounded)
{
    const Fd listener = tcp_listen("127.0.0.1", 0);
    Fd client = tcp_connect("localhost", local_endpoint(listener.get()).port);
    const Fd server = tcp_accept(listener.get());
    Interrupter stop;
    InputStream in(server.get(), {20ms, &stop});
    EXPECT_EQ(error_of([&] { in.read_line(); }), std::errc::timed_out);
    // Nobody reads at the client's end, so 64 MiB overfill the socket buffers and the write has to
    // wait.
    EXPECT_EQ(error_of([&] { write_all(server.get(), Bytes(64 << 20), {20ms}); }), std::errc::timed_out);
    stop.raise();
    EXPECT_EQ(error_of([&] { in.read_line(); }), std::errc::operation_canceled);

    // This replaces the whole wait, the raised interrupter included; otherwise the next reads
    // would be cancelled as well.
    in.set_wait({30s});
    write_all(client.get(), "abcdef\nxyz");
    EXPECT_EQ(in.read_line(4), "abcd");
    EXPECT_EQ(in.read_line(4), "ef");
    // The server's end stays open, so the wait for the peer to close runs out.
    EXPECT_EQ(close_socket(std::move(client), {20ms}), std::errc::timed_out);
    // Only "xyz" is left before the end of the input. The claim of 2^40 bytes fails on that, not
    // on an allocation of such a size.
    EXPECT_THROW(in.read_bytes(std::size_t{1} << 40), StreamError);
}

TEST(Files, ReplacementIsWholeOrNothing)
{
    const test::TempDir folder;
    const fs::path file = folder.write("f", "old");
    // The temporary is destroyed at the end of this statement without having been put in place, so
    // the old content must stand.
    write_all(ReplacementFile(file).fd(), "abandoned");
    EXPECT_EQ(read_file(file), "old");
    replace_file(file, "new");
    EXPECT_EQ(read_file(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms{0664});
    const Fd work = open_work_file(folder.path());
    // Only "f" is listed: the open work file has no name in the folder, and the abandoned
    // replacement left nothing behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

TEST(Files, BytesMovedIntoAFileArriveAtTheirPlaceFromAPipeOrAFile)
{
    const test::TempDir folder;
    // Past a megabyte of the file, so that the pieces end on its boundaries, and past what a pipe holds at once.
    std::string input(3'000'000, '\0');
    // The pattern repeats only after 1792 bytes, so content that lands a few bytes off does not
    // compare equal.
    for (std::size_t i = 0; i < input.size(); ++i)
        input[i] = static_cast<char>(i * 13 / 7);
    const fs::path source = folder.write("source", input);
    constexpr std::size_t kHead = 10;
    constexpr std::uint64_t kAt = 100;
    constexpr std::size_t kMoved = 2'500'000;
    constexpr std::size_t kDropped = 1000;

    const auto moved_through = [&](int from) {
        InputStream in(from);
        Bytes head(kHead);
        in.read_exact(head); // the stream now holds bytes beyond the head, which the move must take first
        const Fd out = open_file(folder.path() / "out", Open::Truncate);
        // The result counts the dropped bytes too: 2,500,000 + 1,000.
        EXPECT_EQ(in.move_to_file(out.get(), kAt, kMoved, kDropped), kMoved + kDropped);
        Bytes next(5);
        in.read_exact(next);
        EXPECT_EQ(text_of(next), input.substr(kHead + kMoved + kDropped, 5));
        // At the end of the input the count is smaller.
        const std::size_t rest = input.size() - kHead - kMoved - kDropped - 5;
        // Reading `next` has filled the buffer again, so this move also starts with buffered
        // bytes. It asks for more than is left and gets 3,000,000 - 10 - 2,500,000 - 1,000 - 5 =
        // 498,985.
        EXPECT_EQ(in.move_to_file(out.get(), kAt + kMoved, input.size(), 0), rest);
        const std::string file = read_file(folder.path() / "out");
        EXPECT_EQ(file.size(), kAt + kMoved + rest);
        EXPECT_EQ(file.substr(kAt, kMoved), input.substr(kHead, kMoved));
        EXPECT_EQ(file.substr(kAt + kMoved), input.substr(input.size() - rest));
    };
    moved_through(open_file(source).get());
    Pipe pipe = make_pipe();
    // The input exceeds what the pipe holds, so it needs a thread of its own. That thread owns the
    // write end, and its closing gives the reader the end of the input.
    std::thread writer([&, end = std::move(pipe.write_end)] { write_all(end.get(), input); });
    moved_through(pipe.read_end.get());
    writer.join();
}

TEST(Parallel, NestedLoopsCoverEveryItemOnceAndPassOnFailures)
{
    // One counter for each item: an item left out would stay 0, and one run twice would show 2.
    // The ranges do not overlap, so the counters need no lock.
    std::vector<int> visits(100 * 37);
    parallel_for(100, 1, [&](std::size_t row, std::size_t) {
        parallel_for(37, 5, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i)
                ++visits[row * 37 + i];
        });
    });
    EXPECT_EQ(visits, std::vector<int>(visits.size(), 1));
    const auto fail_once = [](std::size_t begin, std::size_t) {
        if (begin == 7)
            throw StreamError("");
    };
    EXPECT_THROW(parallel_for(20, 1, fail_once), StreamError);
}

// Linux keeps niceness per thread, so the thread's id is passed to get the calling thread's own
// value.
int niceness()
{
    errno = 0;
    return ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()));
}

TEST(Parallel, BackgroundThreadsYieldToTheInterfaceThreadWhichKeepsItsPriority)
{
    // The test runs on the process's first thread, as an interface does: a wait may run background work there.
    ASSERT_EQ(::gettid(), ::getpid());
    const int before = niceness();
    yield_to_interactive_threads();
    EXPECT_EQ(niceness(), before);
    int background = 0;
    // Yielding changes the thread that calls it, so the background case needs a new thread, which
    // starts with the niceness of its creator.
    std::thread([&] {
        yield_to_interactive_threads();
        background = niceness();
    }).join();
    // Raised to 10, or left where a niced start put it higher.
    EXPECT_GE(background, std::max(before, 10));
}

TEST(Parallel, LoopsAreHelpedAtThePriorityOfTheThreadThatStartsThem)
{
    ASSERT_EQ(::gettid(), ::getpid());
    // The niceness that each range ran at; each waits for a second thread, so that a helper surely takes part. On a
    // single processor the caller runs every range itself, at its own niceness.
    const std::size_t taking_part = std::min(thread_count(), 2u);
    const auto loop = [taking_part] {
        std::mutex lock;
        std::condition_variable joined;
        std::set<pid_t> threads;
        // -100 lies outside the range of niceness, so a range that never ran cannot pass for one
        // that did.
        std::vector<int> ran_at(8, -100);
        parallel_for(ran_at.size(), 1, [&](std::size_t begin, std::size_t) {
            std::unique_lock hold(lock);
            threads.insert(::gettid());
            ran_at[begin] = niceness();
            joined.notify_all();
            // Waiting releases the lock, which lets a second thread enter and register. After 10 s
            // the range goes on alone, so a missing helper fails the check below instead of
            // hanging the loop.
            joined.wait_for(hold, 10s, [&] { return threads.size() >= taking_part; });
        });
        EXPECT_EQ(threads.size() > 1, taking_part > 1);
        return ran_at;
    };
    const int interface = niceness();
    EXPECT_EQ(loop(), std::vector<int>(8, interface));
    std::vector<int> background;
    std::thread([&] {
        yield_to_interactive_threads();
        background = loop();
    }).join();
    // A start at niceness 0 gives 10 here; a start at 15 stays at 15.
    EXPECT_EQ(background, std::vector<int>(8, std::max(interface, 10)));
    // The interface's loops are helped as before.
    EXPECT_EQ(loop(), std::vector<int>(8, interface));
}

TEST(Parallel, ResultsComeInTheOrderOfTheirTasks)
{
    OrderedTasks<int> tasks;
    for (int i = 0; i < 6; ++i)
        tasks.push([i] {
            // The first task sleeps 12 ms and the last 2 ms, so they tend to finish in reverse,
            // yet `pop` must follow the order of the pushes.
            std::this_thread::sleep_for(2ms * (6 - i));
            return i;
        });
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(tasks.pop(), i);
}

} // namespace
} // namespace ov
