/*
 * Runs the import's reads on small pictures written for the purpose: Qt's direct thumbnail, the
 * converters' whole and turned previews, and the full-resolution thread. The thread tests fill a
 * record's numbers, choose where its pixels are held, make the thread with the record and a
 * converter command, and start it; the outcome is looked at after the thread has ended. Two of
 * them replace the converter by a program that stalls, to show that a cancel ends the process
 * instead of waiting for it. Those rely on Unix programs and on Linux's /proc.
 */
#include "import/model/converter_reads.h"
#include "import/model/hires_thread.h"

#include "recording_import_host.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <atomic>
#include <fstream>

#include <gtest/gtest.h>

using namespace ov;
using namespace ov::app;
using namespace ov::app::import_testing;

TEST(DirectImageThumbnail, FitsThePictureIntoTheSquareAndKeepsAThinSide)
{
    QTemporaryDir folder;
    struct Case {
        int width, height, thumbnail_width, thumbnail_height;
    };
    // 1000 x 1 would scale to 128 x 0.128, so the short side is held at 1. The 30 x 60 picture
    // shows that small ones are enlarged, to 64 x 128.
    for (const Case& c : {Case{400, 100, 128, 32}, Case{1000, 1, 128, 1}, Case{30, 60, 64, 128}}) {
        SCOPED_TRACE(c.width);
        const QString path = folder.filePath(QStringLiteral("%1x%2.png").arg(c.width).arg(c.height));
        QImage(c.width, c.height, QImage::Format_RGB32).save(path);
        SDirectImageThumbnail thumbnail;
        thumbnail.filePath = path;
        ASSERT_TRUE(thumbnail.Load());
        EXPECT_EQ(thumbnail.imageWidth, c.width);
        EXPECT_EQ(thumbnail.thumbnailWidth, c.thumbnail_width);
        EXPECT_EQ(thumbnail.thumbnailHeight, c.thumbnail_height);
        // Four bytes a pixel, with no padding at the end of a row.
        EXPECT_EQ(thumbnail.thumbnailBytes.size(), c.thumbnail_width * 4 * c.thumbnail_height);
    }
    SDirectImageThumbnail none;
    none.filePath = folder.filePath("missing.png");
    EXPECT_FALSE(none.Load());
}

TEST(ConverterReads, ReadWholePicturesAndTurnedOnes)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("wide.tif");
    QImage image(6, 2, QImage::Format_RGB888);
    image.fill(Qt::white);
    // The one pixel that is not white lies in the top right corner, which tells a turn to the left
    // from one to the right.
    image.setPixelColor(5, 0, QColor(10, 20, 30));
    ASSERT_TRUE(image.save(path, "PNG"));
    const ConverterList converters = product_converters();

    const CImageDescription whole = ReadImageFile(converters, path, 1536, 360);
    EXPECT_EQ(whole.valid, 1);
    // The same index that the turned read below passes to choose its converter.
    EXPECT_EQ(whole.sourceKind, 6);
    EXPECT_EQ(whole.sourceColumns, 6);

    // A quarter turn to the left brings the top right pixel to the top left.
    const CImageDescription turned =
        ReadConverterRaster(ImageConverterCall(converters, 6, path.toStdString(), false, false), 1, path);
    ASSERT_EQ(turned.valid, 1);
    EXPECT_EQ(turned.previewColumns, 2);
    EXPECT_EQ(turned.previewRows, 6);
    // The bytes are 10, 20, 30 in hexadecimal, the marked pixel's colour.
    EXPECT_EQ(turned.previewPixels.left(3), QByteArray("\x0a\x14\x1e", 3));

    // A failed read comes back as a description with valid 0; it does not throw.
    EXPECT_EQ(ReadImageFile(converters, folder.filePath("missing.png"), 1536, 360).valid, 0);
    EXPECT_EQ(ReadBorderQuiet(product_converters().folder, path, 1536).valid, 0);
}

TEST(HiResThread, FillsTheRecordAndCountsProgressUntilCancelled)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("tall.png");
    QImage image(3, 200, QImage::Format_RGB888);
    image.fill(QColor(1, 2, 3));
    ASSERT_TRUE(image.save(path, "PNG"));
    HiResDataRecord record;
    record.path = path.toStdString();
    record.kind = 6;
    record.width = 3;
    record.height = 200;
    record.channels = 3;
    record.bytesPerSample = 1;
    // A half turn leaves the width and height as they are, and one colour throughout looks the
    // same turned, so the expected bytes need no turning.
    record.rotation = 2;
    record.HoldInWorkFile(folder.path().toStdString());
    CHiResThread thread(record, HiResCallFor(record, product_converters(), {}));
    std::vector<int> percents;
    // Connected without a context object, the lambda runs in the thread that emits, so percents is
    // looked at after the thread has finished.
    QObject::connect(&thread, &CHiResThread::ReportProgress, [&](int percent) { percents.push_back(percent); });
    thread.start();
    ASSERT_TRUE(pump_until([&] { return thread.isFinished(); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(thread.outcome().complete) << thread.outcome().failure;
    Bytes held(record.ByteSize());
    record.Read(0, held);
    Bytes expected;
    for (int pixel = 0; pixel < 600; ++pixel)
        expected.insert(expected.end(), {1, 2, 3});
    EXPECT_EQ(held, expected);
    EXPECT_EQ(percents.front(), 0);
    EXPECT_LT(percents.back(), 98);

    // A cancelled thread reads nothing more.
    record.cancel = false;
    record.HoldInMemory();
    CHiResThread cancelled(record, HiResCallFor(record, product_converters(), {}));
    // The cancel comes before the start, so the thread has to find it already set when it begins
    // to run.
    cancelled.RespondToCancelEvent();
    cancelled.start();
    ASSERT_TRUE(pump_until([&] { return cancelled.isFinished(); }));
    EXPECT_TRUE(cancelled.outcome().cancelled);
}

TEST(HiResThread, ACancelEndsAConverterThatSaysNothingAtOnce)
{
    HiResDataRecord record;
    record.width = 3;
    record.height = 3;
    record.channels = 3;
    record.bytesPerSample = 1;
    record.HoldInMemory();
    // A converter that never writes a byte: only ending it ends the read.
    CHiResThread thread(record, {"/bin/sleep", {"30"}});
    thread.start();
    // Gives the thread time to start the program and block in its read; a cancel before that would
    // test a different path.
    QThread::msleep(200);
    QElapsedTimer timer;
    timer.start();
    thread.RespondToCancelEvent();
    // Both limits lie far below the 30 seconds of the sleep, so a read that merely waits for the
    // program to end fails here.
    ASSERT_TRUE(thread.wait(5000));
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_TRUE(thread.outcome().cancelled);
}

namespace {

/// Whether a process runs: it is there and is no zombie, whose state follows its name in brackets.
bool Runs(int pid)
{
    // The line reads like "123 (sh) S 1 ...". The name may hold brackets itself, so the last
    // closing one is looked for; the state letter stands two places after it. A process that is
    // gone has no file, and the read fails.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return false;
    const std::size_t name_end = line.rfind(')');
    return name_end != std::string::npos && name_end + 2 < line.size() && line[name_end + 2] != 'Z';
}

} // namespace

TEST(HiResThread, ACancelEndsAConverterScriptAndWhatItStartedAtOnce)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("wide.png");
    QImage image(200, 300, QImage::Format_RGB888);
    image.fill(QColor(9, 8, 7));
    ASSERT_TRUE(image.save(path, "PNG"));
    const std::string pngraster = (product_converters().folder / "pngraster").string();
    // The script waits in a child that holds the pipe: before the stream's first byte, or after the header and part
    // of the rows that the real converter gave.
    struct Case {
        const char* stall;
        std::string first;
        bool rows;
    };
    // The picture has 200 * 300 * 3 = 180000 bytes. Cut at 60000, the stream gives the header and
    // at most 99 whole rows of 600 bytes, and then stalls.
    for (const Case& c : {Case{"before the header", "", false},
                          Case{"within the rows", "\"$2\" -profile \"$3\" | head -c 60000\n", true}}) {
        SCOPED_TRACE(c.stall);
        // Named by the case, so that the second does not find the process number that the first
        // left behind.
        const std::string pid_file = folder.filePath(QStringLiteral("child of %1").arg(c.rows)).toStdString();
        HiResDataRecord record;
        record.width = 200;
        record.height = 300;
        record.channels = 3;
        record.bytesPerSample = 1;
        record.HoldInMemory();
        // For sh -c, the word after the script is $0; $1 is the file for the process number, $2
        // the real converter and $3 the picture. The sleep inherits the script's output, so ending
        // the shell alone would leave the pipe open and the read waiting.
        const std::string script = c.first + "sleep 30 &\necho $! > \"$1\"\nwait\n";
        CHiResThread thread(record, {"/bin/sh", {"-c", script, "converter", pid_file, pngraster, path.toStdString()}});
        // Atomic because the direct connection sets it in the thread that emits, while the test's
        // thread reads it.
        std::atomic<bool> reading_rows = false;
        QObject::connect(
            &thread, &CHiResThread::ReportProgress, &thread, [&](int) { reading_rows = true; }, Qt::DirectConnection);
        thread.start();
        int child = 0;
        ASSERT_TRUE(pump_until(
            [&] {
                // Until the file is there and filled, the read fails and child stays 0. The second
                // condition then holds the cancel back until the rows have begun, or confirms that
                // none came before the header.
                std::ifstream(pid_file) >> child;
                return child > 0 && reading_rows == c.rows;
            },
            std::chrono::seconds(10)));
        // Without this, a child that had never run would pass the last check.
        ASSERT_TRUE(Runs(child));

        QElapsedTimer timer;
        timer.start();
        thread.RespondToCancelEvent();
        ASSERT_TRUE(thread.wait(10000)) << "the read waits for the converter's child";
        EXPECT_LT(timer.elapsed(), 5000);
        EXPECT_TRUE(thread.outcome().cancelled);
        // An ended child can remain a zombie until its new parent collects it, which is why Runs
        // counts that as ended.
        EXPECT_TRUE(pump_until([&] { return !Runs(child); }, std::chrono::seconds(2)))
            << "the converter's child runs on";
    }
}
