#include "contours/records/contour_readers.h"
#include "layout/model/region/region_tasks.h"
#include "tests/support/support.h"

#include <QThreadPool>

#include <chrono>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <thread>

namespace ov::app {
namespace {

using namespace std::chrono_literals;

/// A filters folder whose Photoshop converter writes the given shell text's output and then hangs, or crashes.
std::filesystem::path converters(const test::TempDir& folder, const std::string& script)
{
    const std::filesystem::path program = folder.write("psdraster", "#!/bin/sh\n" + script + "\n");
    ::chmod(program.c_str(), 0755);
    return folder.path();
}

CContourSet one_entry()
{
    CContourSet set;
    set.entries.resize(1);
    set.RefWidth = 7;
    return set;
}

TEST(ContourReaders, AStopEndsAConverterThatHangsAndLeavesTheSet)
{
    test::TempDir folder;
    const struct {
        const char* name;
        std::string script;
    } cases[] = {
        {"silent", "exec sleep 60"},
        // A whole header that announces a contour document, and not one byte of it.
        {"after its header", "printf '\\000\\000\\000\\012\\000\\000\\000\\012\\000\\000\\000\\003\\000\\000\\000\\001"
                             "\\000\\000\\000\\000\\000\\000\\004\\000\\000\\000\\000\\000\\000\\000\\000\\100"
                             "\\000\\000\\000\\012\\000\\000\\000\\012\\000\\000\\000\\000\\000\\000\\000\\000'; "
                             "exec sleep 60"},
    };
    for (const auto& c : cases) {
        const std::filesystem::path filters = converters(folder, c.script);
        CContourSet set = one_entry();
        Interrupter stop;
        const auto started = std::chrono::steady_clock::now();
        std::thread stopper([&] {
            std::this_thread::sleep_for(200ms);
            stop.raise();
        });
        EXPECT_EQ(ReadContoursViaPsdraster(filters, "picture.psd", 10, 10, set, 8, &stop), ContourReadResult::Failed)
            << c.name;
        stopper.join();
        EXPECT_LT(std::chrono::steady_clock::now() - started, 10s) << c.name;
        EXPECT_EQ(set, one_entry()) << c.name;
    }
}

TEST(ContourReaders, AConverterThatCrashesLeavesTheSet)
{
    test::TempDir folder;
    CContourSet set = one_entry();
    EXPECT_EQ(ReadContoursViaPsdraster(converters(folder, "kill -SEGV $$"), "picture.psd", 10, 10, set, 8),
              ContourReadResult::Failed);
    EXPECT_EQ(set, one_entry());
}

TEST(ContourReaders, AbandoningATaskStopsItsWork)
{
    QThreadPool pool;
    RegionTasks tasks(pool);
    std::atomic<bool> stopped = false;
    tasks.RestartStoppable(RegionTasks::Slot::Contour, {}, [&](const Interrupter& stop) {
        while (!stop.raised())
            std::this_thread::sleep_for(1ms);
        stopped = true;
        return RegionTasks::Completion{};
    });
    tasks.Abandon(RegionTasks::Slot::Contour);
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(tasks.IsRunning(RegionTasks::Slot::Contour));
}

} // namespace
} // namespace ov::app
