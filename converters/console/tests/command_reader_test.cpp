#include "converters/console/command_reader.h"

#include <gtest/gtest.h>

#include <sys/ioctl.h>

#include <thread>

using namespace std::chrono_literals;

namespace ov::console {
namespace {

TEST(CommandReader, QueuesCommandsInOrderAndTakesStopAtOnce)
{
    Pipe pipe = make_pipe();
    CommandReader reader(pipe.read_end.get());
    write_all(pipe.write_end.get(), "file:a.pdf\nstop\nrun\n");
    EXPECT_EQ(reader.next(), "file:a.pdf");
    EXPECT_EQ(reader.next(), "run");
    EXPECT_TRUE(reader.stopped());
    reader.start_run();
    EXPECT_FALSE(reader.stopped());

    pipe.write_end = {};
    EXPECT_EQ(reader.next(), std::nullopt);
    EXPECT_TRUE(reader.ended());
    EXPECT_TRUE(reader.stopped());
}

TEST(CommandReader, ReadsNothingOnceGoneThoughItsInputStaysOpen)
{
    // The server leaves on the first "quit", while the layout program may still write another.
    Pipe pipe = make_pipe();
    {
        CommandReader reader(pipe.read_end.get());
        write_all(pipe.write_end.get(), "quit\n");
        ASSERT_EQ(reader.next(), "quit");
    }
    write_all(pipe.write_end.get(), "quit\n");
    // A reading thread that outlived its reader would take the line at once, into memory that is no longer its own.
    std::this_thread::sleep_for(200ms);
    int waiting = 0;
    ASSERT_EQ(::ioctl(pipe.read_end.get(), FIONREAD, &waiting), 0);
    EXPECT_EQ(waiting, 5);
}

} // namespace
} // namespace ov::console
