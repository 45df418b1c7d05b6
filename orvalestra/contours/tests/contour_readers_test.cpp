/*
 * Feeds ReadContoursViaPsdraster from shell scripts that a test writes as the converter, and
 * checks that a hang, a malformed cut-path block or a crash leaves the caller's set as it was.
 * CutPathStream and Count build the bytes that such a script emits. The converter tests start from
 * one_entry() and compare with a fresh one afterwards, so a partial write shows. The last test
 * needs no converter: it checks how RegionTasks::Abandon ends a running task.
 */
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

/// A stop ends the reading and its converter within this; it takes a few milliseconds, also under the sanitizers.
constexpr auto kStopped = 100ms;

/// A filters folder whose Photoshop converter writes the given shell text's output and then hangs, or crashes.
std::filesystem::path converters(const test::TempDir& folder, const std::string& script)
{
    const std::filesystem::path program = folder.write("psdraster", "#!/bin/sh\n" + script + "\n");
    ::chmod(program.c_str(), 0755);
    return folder.path();
}

// One default entry and a RefWidth of 7, so that a set that was cleared and one that was
// overwritten both differ from it.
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
    // The scripts use exec so that sleep takes the shell's place: ending that one process ends the
    // whole converter, with no child left holding the pipe.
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
        std::atomic<std::chrono::steady_clock::time_point> raised{};
        // The reading blocks this thread, so the stop must come from another. The 200 ms let the
        // script start and print its header first, so that the stop meets a reader that is already
        // waiting.
        std::thread stopper([&] {
            std::this_thread::sleep_for(200ms);
            raised = std::chrono::steady_clock::now();
            stop.raise();
        });
        EXPECT_EQ(ReadContoursViaPsdraster(filters, "picture.psd", 10, 10, set, 8, &stop), ContourReadResult::Failed)
            << c.name;
        // Taken before the join, so that the time for the thread to finish is not counted.
        const auto ended = std::chrono::steady_clock::now();
        stopper.join();
        EXPECT_LT(ended - raised.load(), kStopped) << c.name;
        EXPECT_EQ(set, one_entry()) << c.name;
    }
}

/// A converter's header for a picture of 10 × 10 pixels that announces its cut paths, big-endian as converters write
/// it, followed by `block`.
std::string CutPathStream(const std::string& block)
{
    std::string stream;
    const auto word = [&](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            stream += static_cast<char>((value >> shift) & 0xff);
    };
    // Twelve words, 48 bytes, the same length as the header that the hanging script prints.
    for (const std::uint32_t value : {10u, 10u, 3u, 1u, 0u, 0x200u, 0u, 0u, 10u, 10u, 0x3dcccccdu, 0x3dcccccdu})
        word(value);
    return stream + block;
}

/// Little-endian, as the cut-path block counts.
std::string Count(std::int32_t value)
{
    // The cast to unsigned gives a negative count its two's complement bytes: -0x7fffffff becomes
    // 01 00 00 80.
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((static_cast<std::uint32_t>(value) >> shift) & 0xff);
    return bytes;
}

TEST(ContourReaders, ATruncatedOrBoastfulCutPathBlockLeavesTheSet)
{
    test::TempDir folder;
    constexpr std::int32_t most = 0x7fffffff;
    // A group count of 1, a name length of 1 and the name: nine bytes, after which the number of
    // paths is due.
    const std::string group = Count(1) + Count(1) + "a";
    // 32 zero bytes are the eight 4-byte values that Count(8) announces. The case that keeps 12 of
    // them ends after three, and the second-group case drops the first four bytes of `group` to
    // put its own count of 2 there.
    const std::string four_points = std::string(32, '\0');
    const struct {
        const char* name;
        std::string block;
    } cases[] = {
        {"no block", ""},
        {"a count cut short", Count(1).substr(0, 2)},
        {"endless groups", Count(most)},
        {"an endless name", Count(1) + Count(most) + "ovcut-1:20"},
        {"endless paths", group + Count(most)},
        {"endless values", group + Count(1) + Count(most) + four_points},
        {"endless open values", group + Count(1) + Count(-most) + four_points},
        {"values cut short", group + Count(1) + Count(8) + four_points.substr(0, 12)},
        {"a second group cut short", Count(2) + group.substr(4) + Count(1) + Count(8) + four_points + Count(1)},
    };
    for (const auto& c : cases) {
        const std::filesystem::path stream = folder.write("stream", CutPathStream(c.block));
        // The bytes go through a file and cat because they contain zeros, which shell text cannot
        // hold.
        const std::filesystem::path filters = converters(folder, "cat '" + stream.string() + "'");
        CContourSet set = one_entry();
        const auto started = std::chrono::steady_clock::now();
        EXPECT_NE(ReadContoursViaPsdraster(filters, "picture.psd", 10, 10, set, 8), ContourReadResult::Read) << c.name;
        // No stop is given here, so the reader must give up by itself; a count of 0x7fffffff must
        // not be worked through.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 5s) << c.name;
        EXPECT_EQ(set, one_entry()) << c.name;
    }
}

TEST(ContourReaders, AConverterThatCrashesLeavesTheSet)
{
    test::TempDir folder;
    CContourSet set = one_entry();
    // In the shell $$ is its own process id, so the script dies by a signal and does not exit with
    // a status.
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
    // The work loops until its stop is raised, and `stopped` is read straight afterwards with no
    // wait. Abandon must therefore both raise the stop and return only once the work has ended.
    tasks.Abandon(RegionTasks::Slot::Contour);
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(tasks.IsRunning(RegionTasks::Slot::Contour));
}

} // namespace
} // namespace ov::app
