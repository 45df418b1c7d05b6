/*
 * Runs ContouringSession over a drawn disk of known size and checks when a pass starts, what it
 * leaves in the sets and how its failures are told. A typical test calls Load, attaches signal
 * spies, calls RestartContouring and waits for StopBars, after which Sets() and Params() hold the
 * outcome. The waits matter because the session needs the event loop to get from a change to a
 * finished pass. Failures come from a missing tracer, from shell scripts in its place, or from a
 * pixel record that holds nothing.
 */
#include "contours/model/contouring_session.h"
#include "tests/support/support.h"

#include <QPainter>

#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <chrono>
#include <gmock/gmock.h>
#include <sys/stat.h>

namespace ov::app {
namespace {

using namespace std::chrono_literals;

/// 3 × 2 inches at 100 pixels an inch: a black disk of radius 60 on white, in the left half. In memory, or in a work
/// file of `work_folder`.
ContourPicture disk_picture(const std::filesystem::path& work_folder = {})
{
    auto pixels = std::make_shared<HiResDataRecord>();
    pixels->width = 300;
    pixels->height = 200;
    pixels->channels = 3;
    pixels->bytesPerSample = 1;
    if (work_folder.empty())
        pixels->HoldInMemory();
    else
        pixels->HoldInWorkFile(work_folder);
    // White to begin with, three bytes a pixel and no padding between rows. The disk's test is
    // strict against 60 squared: at y = 100 the pixel at x = 41 (59 squared is 3481) turns black
    // and the one at x = 40 (3600) stays white.
    Bytes rows(300 * 200 * 3, 255);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            if ((x - 100) * (x - 100) + (y - 100) * (y - 100) < 3600)
                std::fill_n(rows.begin() + (y * 300 + x) * 3, 3, 0);
    // Both kinds of storage get the same bytes, which lets a later test compare the bitmaps built
    // from each.
    pixels->Write(0, rows);
    return {.pixels = pixels,
            .converter = imaging::MakeDisplayConverter(3, [](auto, auto) {}),
            .natural_width_in = 3,
            .natural_height_in = 2};
}

// The resolution and the offset keep their defaults. The tests rely on that resolution being 64
// pixels an inch, which makes the 3 × 2 inch picture a bitmap of 192 × 128.
SContouringParams parameters()
{
    SContouringParams params;
    params.Threshold = 0.5f;
    params.MinimalContourDiameter = 0.2f;
    return params;
}

class ContouringSessionTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test's body from running, so a missing potrace is
        // reported by its reason and not as failed contours.
        if (const std::optional<std::string> why = test::why_not_installed("potrace", "libraries"))
            FAIL() << *why;
    }

    // Belongs to the fixture, so it outlives the sessions that the tests create on it.
    QThreadPool pool;
};

TEST_F(ContouringSessionTest, ChangesInQuickSuccessionTraceOnceWithTheLast)
{
    ContouringSession session(pool, disk_picture());
    session.Load({}, parameters());
    // Load alone already sets the bitmap's size, before any pass has run.
    EXPECT_EQ(session.Params().ContourWidth, 192);
    QSignalSpy started(&session, &ContouringSession::StartBars);
    QSignalSpy stopped(&session, &ContouringSession::StopBars);
    SContouringParams panel = parameters();
    // The loop never returns to the event loop, so all three changes are waiting together and just
    // the last offset may be traced.
    for (const float offset : {0.05f, 0.1f, 0.125f}) {
        panel.Offset = offset;
        session.RestartContouring(panel);
    }
    ASSERT_TRUE(stopped.wait(20000));
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(session.Params().Offset, 0.125f);
    // The counts are asserted, not merely expected, because entries[0] is read next.
    ASSERT_EQ(session.Sets().working.count(), 1);
    ASSERT_EQ(session.Sets().result.count(), 1);
    // Radius 60 pixels of 100 an inch is 38.4 at 64; an eighth of an inch more is 8 bitmap pixels.
    EXPECT_NEAR(session.Sets().result.entries[0].area, 3.14159f * 46.4f * 46.4f, 0.02f * 3.14159f * 46.4f * 46.4f);
    const CContourSet kept = session.Kept();
    EXPECT_EQ(kept.RefWidth, 192);
    EXPECT_EQ(kept.RefHeight, 128);
    EXPECT_EQ(kept.count(), 1);
}

TEST_F(ContouringSessionTest, ThePassWaitsForTheDebouncesClockNotTheTimers)
{
    ContouringSession session(pool, disk_picture());
    // The session reads this variable as its clock, so the test moves time by adding to it. It
    // must be in place before the first change is timed.
    ContouringDebounce::Clock::time_point now{};
    session.SetClock([&now] { return now; });
    session.Load({}, parameters());
    QSignalSpy started(&session, &ContouringSession::StartBars);
    QSignalSpy stopped(&session, &ContouringSession::StopBars);
    SContouringParams panel = parameters();
    // The changes fall at 0, 100 and 200 ms, and the clock stands at 300 ms after the loop.
    for (const float offset : {0.05f, 0.1f, 0.125f}) {
        panel.Offset = offset;
        session.RestartContouring(panel);
        now += 100ms;
    }
    // The last change was at 200 ms: at 499 ms the wait is not over, however long the timer has run.
    now += 199ms;
    // Real time in which the session's timer can fire, while the test's clock stands 299 ms after
    // the last change, one short of the wait of 300.
    QTest::qWait(450);
    EXPECT_EQ(started.count(), 0);
    // A change that is still waiting counts as busy, although no pass has started.
    EXPECT_TRUE(session.Busy());
    // Now 300 ms have passed since the last change. No further call is made, so the session has to
    // look at the clock again by itself.
    now += 1ms;
    ASSERT_TRUE(stopped.wait(20000));
    EXPECT_EQ(started.count(), 1);
    ASSERT_EQ(session.Sets().result.count(), 1);
    // 46.4 is the disk's 38.4 bitmap pixels and the offset's 8. The area is about 6764, and the 2%
    // allowed is about 135, or half a pixel of radius.
    EXPECT_NEAR(session.Sets().result.entries[0].area, 3.14159f * 46.4f * 46.4f, 0.02f * 3.14159f * 46.4f * 46.4f);
    EXPECT_FALSE(session.Busy());
}

TEST_F(ContouringSessionTest, ATracerThatCannotRunIsToldOnceAndTheContoursStay)
{
    test::TempDir folder;
    // Nothing is written under this name in the folder, so the program cannot be started at all.
    ContouringSession session(pool, disk_picture(), TracerCall{.program = folder / "contourtracer"});
    CContourSet stored;
    stored.entries.resize(1);
    stored.entries[0].segments.resize(3);
    stored.RefWidth = 192;
    stored.RefHeight = 128;
    session.Load(stored, parameters());
    QSignalSpy failed(&session, &ContouringSession::TracerFailed);
    QSignalSpy stopped(&session, &ContouringSession::StopBars);
    // Both passes fail and both must still end with StopBars, but only the first may emit
    // TracerFailed.
    for (int pass = 0; pass < 2; ++pass) {
        session.RestartContouring(parameters());
        ASSERT_TRUE(stopped.wait(20000));
    }
    ASSERT_EQ(failed.count(), 1);
    EXPECT_THAT(failed.at(0).at(0).toString().toStdString(), testing::HasSubstr("couldn't execute"));
    // The contour that was loaded is still there after two failed passes.
    EXPECT_EQ(session.Sets().working.count(), 1);
}

TEST_F(ContouringSessionTest, EachRunOfFailuresIsToldOnceAlsoWhenOnlyTheSmoothingCannotRun)
{
    // The product's tracer behind a switch: with "broken" in its folder nothing runs, with "no smoothing" the
    // polygon runs do not, as if the tracer could not be started for them.
    test::TempDir folder;
    // The script moves to its own folder to find the switch files, whatever folder it is started
    // in. The spaces around $* let -f match as a whole argument in any position. "broken" writes a
    // line to standard error, while "no smoothing" exits with 127 and says nothing, so the two
    // failures are told with different texts. Otherwise exec hands all arguments to the real
    // tracer.
    const std::filesystem::path tracer =
        folder.write("contourtracer", "#!/bin/sh\n"
                                      "cd \"$(dirname \"$0\")\"\n"
                                      "[ -e broken ] && { echo 'cannot run potrace' >&2; exit 127; }\n"
                                      "case \" $* \" in *' -f '*) [ -e 'no smoothing' ] && exit 127;; esac\n"
                                      "exec '" +
                                          ContourTracerProgram().string() + "' \"$@\"\n");
    ::chmod(tracer.c_str(), 0755);
    // Creates or removes an empty file that the script looks for at its next start; the session
    // learns nothing of the change itself.
    const auto broken = [&](const char* name, bool on) {
        if (on)
            folder.write(name, "");
        else
            std::filesystem::remove(folder / name);
    };
    ContouringSession session(pool, disk_picture(), TracerCall{.program = tracer});
    session.Load({}, parameters());
    QSignalSpy failed(&session, &ContouringSession::TracerFailed);
    QSignalSpy works(&session, &ContouringSession::TracerWorks);
    QSignalSpy stopped(&session, &ContouringSession::StopBars);
    SContouringParams panel = parameters();
    // Waits for StopBars, so that each pass is over before a switch file changes. A false result
    // means that none ended within 20 seconds.
    const auto pass = [&](float threshold, float offset) {
        panel.Threshold = threshold;
        panel.Offset = offset;
        session.RestartContouring(panel);
        return stopped.wait(20000);
    };

    broken("broken", true);
    ASSERT_TRUE(pass(0.55f, 0));
    ASSERT_TRUE(pass(0.6f, 0));
    ASSERT_EQ(failed.count(), 1);
    // The script's own words, without the line end that echo adds.
    EXPECT_EQ(failed.at(0).at(0).toString(), "cannot run potrace");
    EXPECT_EQ(session.Sets().working.count(), 0);

    broken("broken", false);
    ASSERT_TRUE(pass(0.5f, 0));
    EXPECT_EQ(session.Sets().working.count(), 1);
    // TracerWorks comes with the first success after a failure.
    EXPECT_EQ(works.count(), 1);

    // Traced, but the offset outline stands unsmoothed: told, as the line on standard error says it.
    broken("no smoothing", true);
    // The offset is what calls for the run with -f; the passes before had an offset of 0.
    ASSERT_TRUE(pass(0.5f, 0.125f));
    ASSERT_EQ(failed.count(), 2);
    // The script printed nothing this time, so the message names the whole command instead.
    EXPECT_EQ(failed.at(1).at(0).toString().toStdString(),
              "couldn't execute " + tracer.string() + " -b dxf -f -a 1.0 -O 0.2 -o - -");
    ASSERT_EQ(session.Sets().result.count(), 1);
    // 3% is allowed here where the smoothed outline gets 2%.
    EXPECT_NEAR(session.Sets().result.entries[0].area, 3.14159f * 46.4f * 46.4f, 0.03f * 3.14159f * 46.4f * 46.4f);
    // Another offset but the same unbroken run of failures, so the count stays at 2.
    ASSERT_TRUE(pass(0.5f, 0.1f));
    EXPECT_EQ(failed.count(), 2);

    // Working again, then failing again: the failure is told anew, and both sets stay.
    broken("no smoothing", false);
    ASSERT_TRUE(pass(0.5f, 0.125f));
    EXPECT_EQ(works.count(), 2);
    broken("broken", true);
    ASSERT_TRUE(pass(0.45f, 0.125f));
    ASSERT_EQ(failed.count(), 3);
    EXPECT_EQ(failed.at(2).at(0).toString(), "cannot run potrace");
    EXPECT_EQ(session.Sets().working.count(), 1);
    EXPECT_EQ(session.Sets().result.count(), 1);
}

TEST_F(ContouringSessionTest, APendingPassRunsAtOnceBeforeClosing)
{
    ContouringSession session(pool, disk_picture());
    session.Load({}, parameters());
    SContouringParams panel = parameters();
    panel.Offset = 0.125f;
    session.RestartContouring(panel);
    // Attaching the spy after the change is early enough, as the pass cannot start before
    // RunPendingNow or the event loop.
    QSignalSpy stopped(&session, &ContouringSession::StopBars);
    // True because a change was waiting; the pass starts without the rest of the delay, and its
    // end is still awaited below.
    EXPECT_TRUE(session.RunPendingNow());
    ASSERT_TRUE(stopped.wait(20000));
    EXPECT_FALSE(session.Busy());
    EXPECT_EQ(session.Kept().count(), 1);
    // With nothing left waiting there is no pass to start, and the answer is false.
    EXPECT_FALSE(session.RunPendingNow());
}

TEST_F(ContouringSessionTest, ClosingMidPassEndsTheTracer)
{
    test::TempDir folder;
    // exec puts sleep in the shell's place, so killing the tracer's process kills the sleep
    // itself.
    const std::filesystem::path hanging = folder.write("contourtracer", "#!/bin/sh\nexec sleep 60\n");
    ::chmod(hanging.c_str(), 0755);
    // Held by pointer so that the test can choose the moment of destruction and time it.
    auto session = std::make_unique<ContouringSession>(pool, disk_picture(), TracerCall{.program = hanging});
    session->Load({}, parameters());
    session->RestartContouring(parameters());
    ASSERT_TRUE(session->RunPendingNow());
    // Gives the worker time to start the script, so that the session is closed with a tracer
    // really running.
    std::this_thread::sleep_for(200ms);
    const auto closing = std::chrono::steady_clock::now();
    session.reset();
    // The tracer is killed at once: a few milliseconds, also under the sanitizers.
    EXPECT_LT(std::chrono::steady_clock::now() - closing, 100ms);
}

TEST_F(ContouringSessionTest, ANewResolutionForgetsTheDrawing)
{
    ContouringSession session(pool, disk_picture());
    session.Load({}, parameters());
    ASSERT_EQ(session.Overlay().size(), QSize(192, 128));
    QSignalSpy stopped(&session, &ContouringSession::StopBars);
    session.Overlay().setPixel(5, 5, 0xFF000000);
    // The pixel was set directly in the image, so the session has to be told that the drawing
    // changed.
    session.OverlayDrawn();
    SContouringParams panel = parameters();
    panel.Threshold = 0.6f;
    session.RestartContouring(panel);
    ASSERT_TRUE(stopped.wait(20000));
    EXPECT_EQ(session.Overlay().pixel(5, 5), 0xFF000000u) << "kept over another change";
    panel.Dpi = 127;
    session.RestartContouring(panel);
    ASSERT_TRUE(stopped.wait(20000));
    // 300 pixels are not enough for 381 at 127: the picture is traced at its own size.
    EXPECT_EQ(session.Overlay().size(), QSize(300, 200));
    // Pixel value 0 is fully transparent: the new overlay starts empty and nothing is scaled over
    // from the old one.
    EXPECT_EQ(session.Overlay().pixel(5, 5), 0u);
    EXPECT_EQ(session.Params().ContourWidth, 300);

    // Forgetting the drawing while a pass at a new resolution runs keeps the new bitmap's size.
    panel.Dpi = 64;
    session.RestartContouring(panel);
    ASSERT_TRUE(session.RunPendingNow());
    // The overlay was 300 × 200 for the last pass. Clearing must take the size of the bitmap now
    // being traced, 192 × 128, or the drawing would no longer lie on the pixels it is meant for.
    session.ClearOverlay();
    EXPECT_EQ(session.OverlaySize(), QSize(192, 128));
    EXPECT_EQ(session.Overlay().size(), QSize(192, 128));
    ASSERT_TRUE(stopped.wait(20000));
    EXPECT_EQ(session.Params().ContourWidth, 192);
}

TEST_F(ContouringSessionTest, APassWhosePixelsCannotBeReadEndsSaysSoOnceAndKeepsTheSets)
{
    // Pixels that were never held read as a work file that fails does.
    ContourPicture picture = disk_picture();
    // The sizes are those of the disk's record, so only the reading of the pixels can fail.
    auto unread = std::make_shared<HiResDataRecord>();
    unread->width = 300;
    unread->height = 200;
    unread->channels = 3;
    unread->bytesPerSample = 1;
    picture.pixels = unread;
    ContouringSession session(pool, picture);
    CContourSet stored;
    stored.entries.resize(1);
    stored.entries[0].segments.resize(3);
    stored.RefWidth = 192;
    stored.RefHeight = 128;
    session.Load(stored, parameters());
    QSignalSpy failed(&session, &ContouringSession::TracerFailed);
    QSignalSpy stopped(&session, &ContouringSession::StopBars);
    SContouringParams panel = parameters();
    // Two different thresholds make two real changes; each pass must end, and the failure is told
    // with the first alone.
    for (const float threshold : {0.6f, 0.4f}) {
        panel.Threshold = threshold;
        session.RestartContouring(panel);
        ASSERT_TRUE(stopped.wait(5000)) << "the pass ends";
        EXPECT_FALSE(session.Busy()) << "so that the window may close";
    }
    ASSERT_EQ(failed.count(), 1);
    EXPECT_THAT(failed.at(0).at(0).toString().toStdString(), testing::HasSubstr("pixels could not be read"));
    EXPECT_EQ(session.Sets().working.count(), 1);
}

TEST_F(ContouringSessionTest, AFractionalResolutionTracesWhatIsDrawnOnABitmapOfItsOwnSize)
{
    // 64.6 pixels an inch on 3 × 2 inches: 194 × 129, where trunc(64.6) would give 192 × 128.
    ContouringSession session(pool, disk_picture());
    SContouringParams params = parameters();
    params.Dpi = 64.6f;
    session.Load({}, params);
    // The size is rounded from the full resolution: 64.6 × 3 is 193.8 and gives 194, 64.6 × 2 is
    // 129.2 and gives 129.
    ASSERT_EQ(session.Overlay().size(), QSize(194, 129));
    {
        // The braces end the painter before the session uses the image it paints on.
        QPainter painter(&session.Overlay());
        // The disk reaches to about x = 103 on this bitmap (64.6 + 38.8), so a square from x = 150
        // stays apart and is a contour of its own.
        painter.fillRect(150, 30, 30, 30, Qt::black);
    }
    session.OverlayDrawn();
    QSignalSpy stopped(&session, &ContouringSession::StopBars);
    session.RestartContouring(params);
    ASSERT_TRUE(stopped.wait(20000));
    EXPECT_EQ(session.Params().ContourWidth, 194);
    EXPECT_EQ(session.Params().ContourHeight, 129);
    EXPECT_EQ(session.Sets().working.count(), 2) << "the disk and the drawn square";
}

TEST_F(ContouringSessionTest, APictureInAWorkFileIsReadByOffsetInBandsAndItsConverterStaysAsItWas)
{
    test::TempDir work;
    // The same pixels twice, in memory as the reference and in a work file as the case under test.
    const ContourPicture in_memory = disk_picture();
    const ContourPicture in_file = disk_picture(work.path());
    ASSERT_TRUE(in_file.pixels->InWorkFile());
    // 1:1 at 127 pixels an inch, scaled at 64: 200 and 128 rows, several bands of 64 each, read at once.
    for (const float dpi : {127.0f, 64.0f}) {
        const std::shared_ptr<const TraceBitmapCache> expected = BuildTraceBitmap(in_memory, dpi);
        const std::shared_ptr<const TraceBitmapCache> read = BuildTraceBitmap(in_file, dpi);
        ASSERT_TRUE(expected && read) << dpi;
        // Makes sure that more than one band was needed; a lower bitmap would not try the offsets
        // between bands.
        EXPECT_GT(read->bitmap.height(), 64) << dpi;
        // Compared byte for byte, so a band that was read from or written to the wrong place
        // shows.
        EXPECT_TRUE(std::ranges::equal(read->bitmap.file(), expected->bitmap.file())) << dpi;
    }
    EXPECT_FALSE(in_file.converter->NoAlpha) << "the pass works on a clone of its own";
    EXPECT_EQ(in_file.converter->output_bytes(), 4);

    // A whole pass must leave the shared converter unchanged too, not just the building of the
    // bitmap.
    ContouringSession session(pool, in_file);
    session.Load({}, parameters());
    QSignalSpy stopped(&session, &ContouringSession::StopBars);
    session.RestartContouring(parameters());
    ASSERT_TRUE(stopped.wait(20000));
    ASSERT_EQ(session.Sets().working.count(), 1);
    // No offset here, so the radius is the disk's own 38.4 and the area about 4632.
    EXPECT_NEAR(session.Sets().working.entries[0].area, 3.14159f * 38.4f * 38.4f, 0.02f * 3.14159f * 38.4f * 38.4f);
    EXPECT_FALSE(in_file.converter->NoAlpha);
}

} // namespace
} // namespace ov::app
