#include "layout/ui/picture_workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace ov::app {
namespace {

TEST(PictureWorkers, JobsAFrameAsksForStartOnceItHasPaintedAndReleasesAtOnce)
{
    PictureWorkers workers;
    std::atomic<int> done = 0;
    workers.Start([&] { ++done; });
    ASSERT_TRUE(workers.WaitForDone(5000));
    EXPECT_EQ(done, 1);

    workers.FrameBegins();
    for (int i = 0; i < 3; ++i)
        workers.Start([&] { ++done; }, i % 2);
    // Memory goes back during the frame too.
    std::atomic<int> released = 0;
    workers.Release([&] { ++released; });
    // Nothing else is handed to the threads while the frame paints: a job started would have run by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(released, 1);
    workers.FrameEnds();
    ASSERT_TRUE(workers.WaitForDone(5000));
    EXPECT_EQ(done, 4);
}

TEST(PictureWorkers, JobsKeptForAFrameThatNeverEndsGoWithTheWorkers)
{
    std::atomic<int> done = 0;
    {
        PictureWorkers workers;
        workers.FrameBegins();
        workers.Start([&] { ++done; });
    }
    EXPECT_EQ(done, 0);
}

} // namespace
} // namespace ov::app
