/*
 * Runs an opening thread against a host that records what it is told. A test queues requests, the
 * thread converts, places or submits them in order, and pumping the test's event loop lets the
 * results land in the host's lists, which the test then reads. Since the thread waits for the host
 * at some points, a test must keep pumping until the count it expects is there. A second fixture
 * adds a data root with one printer, so that submitted jobs can be looked up in a real queue
 * folder.
 */
#include "import/model/opening_thread.h"
#include "recording_import_host.h"

#include "formats/ov_config.h"
#include "formats/spool_folder.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tests/support/support.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace ov;
using namespace ov::app;
using namespace std::chrono_literals;
using namespace ov::app::import_testing;

namespace {

// Members are destroyed in reverse order, so the thread goes before the host it was given and
// before the folder whose files it reads. A new member that the thread uses belongs above it.
struct OpeningThread : testing::Test {
    QTemporaryDir folder;
    RecordingHost host;
    COpeningThread thread{host, product_converters()};

    /// A PNG of `width` by `height` pixels at 100 dots per inch, under a name that another converter would take.
    QString picture(const QString& name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB888);
        image.fill(QColor(200, 40, 10));
        // 3937 dots a metre times 0.0254 is 99.9998 dots an inch, so 300 pixels measure 3.000006
        // inches. The tolerance of 1e-4 in the size checks takes up that difference.
        image.setDotsPerMeterX(3937);
        image.setDotsPerMeterY(3937);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    SOpenFileRequest open(const QString& path)
    {
        SOpenFileRequest request;
        request.path = path;
        return request;
    }

    // Starting the thread here and not in a constructor lets a derived fixture be built completely
    // first, so the data root and printer of PrintingThread are in place before the thread runs.
    void SetUp() override { thread.Start(); }
};

} // namespace

TEST_F(OpeningThread, OpensAndPlacesFilesOneAfterAnotherWithinOneBusyPeriod)
{
    ASSERT_TRUE(thread.QueueOpen(open(picture("a.tif", 300, 200))));
    ASSERT_TRUE(thread.QueueOpen(open(picture("b.jpg", 300, 200))));
    ASSERT_TRUE(pump_until([&] { return host.disables.size() == 2; }));
    // The host hears true when the thread takes up work and false when nothing is left. Two files
    // in one busy period therefore give one pair; a thread that went idle between them would give
    // two.
    EXPECT_THAT(host.disables, testing::ElementsAre(true, false));
    ASSERT_EQ(host.regions.size(), 2u);
    for (const CImageDescription& d : host.regions) {
        EXPECT_EQ(d.valid, 1);
        EXPECT_EQ(d.sourceKind, 6);
        EXPECT_NEAR(d.placedWidthInches, 3.0, 1e-4);
        EXPECT_NEAR(d.placedHeightInches, 2.0, 1e-4);
        EXPECT_EQ(d.previewColumns, 300);
    }
    // The second saw the first: they do not overlap.
    EXPECT_GE(std::abs(host.regions[1].posX - host.regions[0].posX) +
                  std::abs(host.regions[1].posY - host.regions[0].posY),
              2.0);
    EXPECT_EQ(host.pagesAdded, 0);
}

TEST_F(OpeningThread, RendersAPdfPageInTheColoursItsRegionWillTake)
{
    // The first entry of the command is the program to run, so it is skipped and the arguments
    // alone are compared. The lambda builds the request anew at each call and so sees the colours
    // the host has at that moment.
    const auto arguments = [this] {
        const SOpenFileRequest request = thread.PdfPageRequest("/pictures/brochure.pdf", 2, true);
        return QStringList(request.converterCommand.begin() + 1, request.converterCommand.end());
    };
    // While the host gives no colours, there are no profile arguments and the output intent is
    // ignored. Page 2 is passed on as "2", without a shift between counting from 0 and from 1.
    EXPECT_EQ(arguments(), QStringList({"-page", "2", "-tn", "1536", "-dpi", "360", "-ep", "Ignore", "-contoursOff",
                                        "-sendSpots", "/pictures/brochure.pdf"}));

    host.pdfPageColours = PdfRegionColours{
        .profiles = {.rgb = PdfProfile{"/colour/rgb.icc", 2}, .proofer = PdfProfile{"/colour/proofer.icc", 1}},
        .apply_output_intent = true,
        .output_intent_intent = 3};
    // Each profile now brings its path and its intent as a pair. Applying the output intent
    // changes "Ignore" to "Apply" and adds "-ei" with the intent 3. The file name stays last.
    EXPECT_EQ(arguments(), QStringList({"-page",
                                        "2",
                                        "-brp",
                                        "/colour/rgb.icc",
                                        "-bri",
                                        "2",
                                        "-pp",
                                        "/colour/proofer.icc",
                                        "-pi",
                                        "1",
                                        "-tn",
                                        "1536",
                                        "-dpi",
                                        "360",
                                        "-ep",
                                        "Apply",
                                        "-ei",
                                        "3",
                                        "-contoursOff",
                                        "-sendSpots",
                                        "/pictures/brochure.pdf"}));
}

TEST_F(OpeningThread, StaysDisabledWhileTheHotFolderListens)
{
    thread.SetListening(true);
    ASSERT_TRUE(thread.QueueOpen(open(picture("a.png", 30, 20))));
    ASSERT_TRUE(pump_until([&] { return host.regions.size() == 1; }));
    // There is no event to wait for when something must not happen, so the loop runs 300 ms longer
    // to give a wrong false the time to arrive.
    pump_until([] { return false; }, 300ms);
    EXPECT_THAT(host.disables, testing::ElementsAre(true));

    thread.SetListening(false);
    ASSERT_TRUE(thread.QueueOpen(open(picture("b.png", 30, 20))));
    ASSERT_TRUE(pump_until([&] { return host.disables.size() == 3; }));
    // The second file reports true again although the host was not enabled in between, and the
    // false follows because listening has ended. That makes three entries, not two.
    EXPECT_THAT(host.disables, testing::ElementsAre(true, true, false));
}

TEST_F(OpeningThread, AddsAPageOnlyWithAutoFlow)
{
    // A footprint as large as the printable area leaves no room on the page, so the next region
    // has to go elsewhere.
    host.layout.pages[0].footprints = {host.layout.pages[0].printable};
    host.layout.pages[0].jobEntries = 1;
    ASSERT_TRUE(thread.QueueOpen(open(picture("a.png", 300, 200))));
    ASSERT_TRUE(pump_until([&] { return host.regions.size() == 1; }));
    EXPECT_EQ(host.pagesAdded, 1);
    // Positions run on down the layout from page to page, so 12 inches or more lies past the first
    // page, on the one just added.
    EXPECT_GE(host.regions[0].posY, 12.0);

    host.layout.preferences.doAutoFlow = false;
    // The index 1 is valid because the first half of the test added that page. Filling it too
    // leaves no room anywhere, so a further page would be needed if auto flow were still on.
    host.layout.pages[1].footprints = {host.layout.pages[1].printable};
    host.layout.pages[1].jobEntries = 1;
    ASSERT_TRUE(thread.QueueOpen(open(picture("b.png", 300, 200))));
    ASSERT_TRUE(pump_until([&] { return host.regions.size() == 2; }));
    EXPECT_EQ(host.pagesAdded, 1);
    // Without auto flow and without room the picture still becomes a valid region; what is left
    // out is the new page.
    EXPECT_EQ(host.regions[1].valid, 1);
}

TEST_F(OpeningThread, LeavesUnreadableFilesInvalidAndUnplaced)
{
    const QString text = folder.filePath("notes.png");
    // The name promises a PNG but the content is plain text, and the SVG below breaks off inside
    // its first tag. Neither can be read, whichever way the converter is chosen.
    replace_file(text.toStdString(), "not a picture");
    const QString drawing = folder.filePath("broken.svg");
    replace_file(drawing.toStdString(), "<svg");
    // With the page full, placing either file would need a new page. The count of added pages
    // staying 0 thus shows that no place was looked for.
    host.layout.pages[0].footprints = {host.layout.pages[0].printable};
    ASSERT_TRUE(thread.QueueOpen(open(text)));
    ASSERT_TRUE(thread.QueueOpen(open(drawing)));
    ASSERT_TRUE(pump_until([&] { return host.regions.size() == 2; }));
    for (const CImageDescription& d : host.regions) {
        EXPECT_EQ(d.valid, 0);
        EXPECT_EQ(d.posX, 0);
    }
    EXPECT_EQ(host.regions[0].filePath, text);
    EXPECT_EQ(host.pagesAdded, 0);
}

TEST_F(OpeningThread, GoesOnPastAFifoOrAFolderUnderAPicturesName)
{
    // Nobody ever writes to the FIFO: a converter that opened it would wait, and the thread behind it, for good.
    const QString fifo = folder.filePath("stall.tif");
    ASSERT_EQ(::mkfifo(fifo.toStdString().c_str(), 0600), 0);
    const QString folder_path = folder.filePath("folder.tif");
    ASSERT_TRUE(QDir().mkdir(folder_path));
    ASSERT_TRUE(thread.QueueOpen(open(fifo)));
    ASSERT_TRUE(thread.QueueOpen(open(folder_path)));
    ASSERT_TRUE(thread.QueueOpen(open(picture("after.tif", 30, 20))));
    // Regions arrive in the order of the queue, so the valid third one proves that the thread got
    // past both entries before it.
    ASSERT_TRUE(pump_until([&] { return host.regions.size() == 3; }, 10s));
    EXPECT_EQ(host.regions[0].valid, 0);
    EXPECT_EQ(host.regions[1].valid, 0);
    EXPECT_EQ(host.regions[2].valid, 1);
}

TEST_F(OpeningThread, SizesDrawingsAtTheirOwnSizeShowsThemAndTakesAGivenPreview)
{
    // A length without a unit is a 72nd of an inch; a side that is not given follows from the view box's shape; with
    // neither the view box, or what is drawn from the origin on, counts 72 units an inch.
    struct Case {
        const char* root;
        const char* drawn;
        double width;
        double height;
    };
    // The rectangle covers 200 of the 400 units across and the full 300 down, which is the left
    // half of the view box.
    const char* half = "<rect x='0' y='0' width='200' height='300' fill='#ff0000'/>";
    // The 10 cm width is 3.937 inches, and 300 / 400 of it gives a height of 2.953. The height of
    // 54 pt is 0.75 inch, and 400 / 300 of it gives a width of 1. The view box of 144 by 108 units
    // gives 2 by 1.5 inches. In the last case the shapes reach 216 by 144 units, so 3 by 2 inches;
    // its second rectangle has no fill and widens the extent without colouring the right half.
    const Case cases[] = {
        {"width='4in' height='3in' viewBox='0 0 400 300'", half, 4, 3},
        {"width='500' height='250' viewBox='0 0 400 300'", half, 500 / 72.0, 250 / 72.0},
        {"width='10cm' viewBox='0 0 400 300'", half, 10 / 2.54, 10 / 2.54 * 0.75},
        {"height='54pt' viewBox='0 0 400 300'", half, 1, 0.75},
        {"viewBox='0 0 144 108'", "<rect x='0' y='0' width='72' height='108' fill='#ff0000'/>", 2, 1.5},
        {"",
         "<rect x='0' y='0' width='108' height='144' fill='#ff0000'/><rect x='108' y='72' width='108' height='1' "
         "fill='none'/>",
         3, 2},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The left half red, the right half empty.
        const QString drawing = folder.filePath(QStringLiteral("d%1.svg").arg(n++));
        replace_file(drawing.toStdString(),
                     std::string("<svg xmlns='http://www.w3.org/2000/svg' ") + c.root + ">" + c.drawn + "</svg>");
        SOpenFileRequest request = open(drawing);
        request.previewBitmapSize = 400;
        ASSERT_TRUE(thread.QueueOpen(request));
    }
    const QString broken = folder.filePath("broken.svg");
    replace_file(broken.toStdString(), "<svg xmlns='http://www.w3.org/2000/svg'");
    ASSERT_TRUE(thread.QueueOpen(open(broken)));
    SOpenFileRequest with_preview = open(picture("c.png", 400, 100));
    // The preview has the picture's 4 to 1 shape but a size and colour of its own, so the result
    // shows whether it was taken or made anew from the file.
    with_preview.preview = QImage(16, 4, QImage::Format_RGB32);
    with_preview.preview.fill(QColor(1, 2, 3));
    ASSERT_TRUE(thread.QueueOpen(with_preview));
    const std::size_t drawings = std::size(cases);
    // The two beyond the table are the broken drawing and the picture with a preview, in that
    // order, which is why they are read below at drawings and drawings + 1.
    ASSERT_TRUE(pump_until([&] { return host.regions.size() == drawings + 2; }));

    for (std::size_t i = 0; i < drawings; ++i) {
        const CImageDescription& svg = host.regions[i];
        const Case& c = cases[i];
        ASSERT_EQ(svg.valid, 1) << c.root;
        EXPECT_EQ(svg.sourceKind, 2);
        EXPECT_NEAR(svg.placedWidthInches, c.width, 1e-6) << c.root;
        EXPECT_NEAR(svg.placedHeightInches, c.height, 1e-6) << c.root;
        // The preview is the drawing, 400 pixels along its longer side: red where it draws, clear white elsewhere.
        EXPECT_EQ(std::max(svg.previewColumns, svg.previewRows), 400) << c.root;
        EXPECT_NEAR(double(svg.previewColumns) / svg.previewRows, c.width / c.height, 0.01) << c.root;
        const int row = svg.previewRows / 2;
        // Pixels are three bytes each in rows without padding, so column x of a row starts at (row
        // * columns + x) * 3. The alpha plane has one byte a pixel and uses the same index without
        // the factor.
        const auto pixel = [&](int x) { return svg.previewPixels.mid((row * svg.previewColumns + x) * 3, 3); };
        const auto alpha = [&](int x) {
            // Where char is signed, an alpha of 255 would read as -1, so the byte is cast before
            // it is compared.
            return static_cast<std::uint8_t>(svg.previewAlpha[row * svg.previewColumns + x]);
        };
        // A quarter across is red in each case, even where the page's shape differs from the view
        // box. For 500 by 250 units the fitted box is 333 wide and centred, so its red runs from
        // 83 to 250, and a quarter is 125.
        EXPECT_EQ(pixel(svg.previewColumns / 4), QByteArray("\xFF\x00\x00", 3)) << c.root;
        EXPECT_EQ(alpha(svg.previewColumns / 4), 255) << c.root;
        EXPECT_EQ(pixel(svg.previewColumns * 3 / 4), QByteArray("\xFF\xFF\xFF", 3)) << c.root;
        EXPECT_EQ(alpha(svg.previewColumns * 3 / 4), 0) << c.root;
    }
    const CImageDescription& refused = host.regions[drawings];
    EXPECT_EQ(refused.valid, 0);
    EXPECT_FALSE(refused.failure.isEmpty()) << "a drawing that does not load says why";

    const CImageDescription& given = host.regions[drawings + 1];
    // The source size still comes from the file, 400 pixels across, while the preview keeps the 16
    // columns it was given.
    EXPECT_EQ(given.sourceColumns, 400);
    EXPECT_EQ(given.previewColumns, 16);
    EXPECT_EQ(given.previewPixels.left(3), QByteArray("\x01\x02\x03", 3));
}

TEST_F(OpeningThread, FindsAPastePositionOnTheFirstPageWithRoom)
{
    host.layout.pages[0].footprints = {host.layout.pages[0].printable};
    ASSERT_TRUE(thread.QueuePastePosition(QSizeF(2, 2), 0));
    ASSERT_TRUE(pump_until([&] { return host.pasted.has_value(); }));
    EXPECT_EQ(host.pagesAdded, 1);
    // The size of 2 by 2 inches would fit an empty page. Page one is full, so the position lies on
    // the added page, past 12 inches.
    EXPECT_GE(host.pasted->y(), 12.0);
}

TEST_F(OpeningThread, DeploysTemplatesFilledByTheirBackgroundPicture)
{
    // A picture of 3 x 2 inches fills a template of 2 x 2: scaled by 1 and cut to its middle two thirds across.
    SDeployTemplate filled{.widthInches = 2, .heightInches = 2, .hasBackground = true};
    filled.background.type = static_cast<std::int32_t>(BackgroundType::Image);
    filled.background.imagePath = picture("back.png", 300, 200);
    const SDeployTemplate plain{.widthInches = 4, .heightInches = 5};
    // Both templates travel in one request, so the second is placed with the first already
    // counted, and the host's lists keep their order.
    ASSERT_TRUE(thread.QueueOperation(SDeployTemplatesRequest{{filled, plain}}));
    ASSERT_TRUE(pump_until([&] { return host.deployed.size() == 2; }));
    const CImageDescription& back = host.deployed[0];
    EXPECT_EQ(back.valid, 1);
    EXPECT_NEAR(back.scaleX, 1.0, 1e-4);
    // Crop values are shares of the picture: 2 of its 3 inches leave 2/3, and the rest is split
    // evenly, so the cut starts at (1 - 2/3) / 2 = 1/6. The height fits exactly and stays whole at
    // 1.
    EXPECT_NEAR(back.cropWidth, 2.0 / 3.0, 1e-4);
    EXPECT_NEAR(back.cropX, 1.0 / 6.0, 1e-4);
    EXPECT_DOUBLE_EQ(back.cropHeight, 1.0);
    EXPECT_DOUBLE_EQ(host.deployed[1].placedWidthInches, 4.0);
    // One entry for each template: the one with a background picture is visible, the plain one is
    // not.
    EXPECT_THAT(host.visible, testing::ElementsAre(true, false));
    // The second template was placed beside the first.
    EXPECT_GE(std::abs(host.deployed[1].posX - back.posX) + std::abs(host.deployed[1].posY - back.posY), 2.0);
}

TEST_F(OpeningThread, SpreadsSeparationPlanesOverThePagesInPlaceOfTheirReference)
{
    SSpawnSeparationsRequest request;
    request.image.valid = 1;
    request.image.placedWidthInches = 5;
    request.image.placedHeightInches = 5;
    // The planes are deliberately out of numerical order. The host must get them as 1, 0, 2, which
    // a thread that sorted them by index would not deliver.
    request.planes = {{1, "Magenta"}, {0, "Cyan"}, {2, "Yellow"}};
    request.planeBytes = {"c", "m", "y"};
    // Planes, bytes and parameters are parallel lists, so each needs three entries.
    request.params.resize(3);
    ASSERT_TRUE(thread.QueueOperation(std::move(request)));
    ASSERT_TRUE(pump_until([&] { return host.finished == 1; }));
    EXPECT_EQ(host.detached, 1);
    // The reference is detached once for the whole set, not once for each plane.
    EXPECT_THAT(host.planes, testing::ElementsAre(1, 0, 2));
    // A letter page takes two of the 5-inch planes; the third goes on a new page.
    EXPECT_EQ(host.pagesAdded, 1);
}

TEST_F(OpeningThread, StopsWithinTwoSecondsWhileFiftyFilesWait)
{
    const QString path = picture("big.png", 3000, 3000);
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(thread.QueueOpen(open(path)));
    QElapsedTimer timer;
    // Stop comes while the thread waits for its region to be made, as a window that closes.
    host.onFirstRegion = [&] {
        // This runs on the test's thread while the opening thread is waiting for it. Stop must
        // break that wait off; if it merely waited for the thread to end, each would wait for the
        // other.
        timer.start();
        thread.Stop();
    };
    ASSERT_TRUE(pump_until([&] { return !host.regions.empty(); }));
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_FALSE(thread.QueueOpen(open(path)));
    const std::size_t made = host.regions.size();
    // Delivers calls that were already posted when Stop returned. None of them may make another
    // region.
    QCoreApplication::processEvents();
    EXPECT_EQ(host.regions.size(), made);
}

TEST_F(OpeningThread, StopBreaksOffAConverterRun)
{
    // A converter that never answers.
    const std::filesystem::path converters = folder.filePath("filters").toStdString();
    std::filesystem::create_directories(converters);
    // With exec the shell becomes the sleep itself, so ending the converter's process leaves no
    // child asleep behind it.
    replace_file(converters / "hangs", "#!/bin/sh\nexec sleep 60\n");
    // A freshly written file is not executable, and without that right the converter would fail at
    // once instead of hanging.
    std::filesystem::permissions(converters / "hangs", std::filesystem::perms::owner_all);
    COpeningThread hanging(host, ConverterList{converters, {"", "hangs"}});
    hanging.Start();
    ASSERT_TRUE(hanging.QueueOpen(open(picture("d.png", 10, 10))));
    // The first snapshot shows that the thread has taken up the request. The 100 ms after it give
    // the converter time to start, so that Stop meets a running process.
    ASSERT_TRUE(pump_until([&] { return host.snapshots > 0; }));
    std::this_thread::sleep_for(100ms);
    QElapsedTimer timer;
    timer.start();
    hanging.Stop();
    // Well short of the converter's minute, with room for a busy machine.
    EXPECT_LT(timer.elapsed(), 20000);
}

namespace {

/// A paused printer of this computer, so that jobs stay in its queue.
struct PrintingThread : OpeningThread {
    test::TempDataRoot root;
    std::string description = read_file(test::source_dir() / "examples/layout-job.txt");

    // P is the one printer the data root knows. Jobs for "Nowhere" are refused because no such
    // entry exists.
    PrintingThread() { root.write("spool/printers/P/que", ""); }

    // The data root goes before the thread of the base: the thread, and the servers it started, end first, or a
    // late log line would make the removed data root again.
    void TearDown() override
    {
        thread.Stop();
        test::end_processes_in(root.path());
    }

    // The id comes back in the host's endedJobs and failedJobs, which is how the tests tell jobs
    // apart. It is not the number under which the queue stores the job.
    SSubmitJobRequest job(const std::string& printer, int id, bool listen = false)
    {
        return {
            .job = {.job_name = "harbour", .printer = printer, .printer_host = "LOCALHOST", .description = description},
            .progressId = id,
            .listenJob = listen};
    }
};

} // namespace

TEST_F(PrintingThread, ReportsFinishedJobsOnceAndOnlyWhenAllReachedTheServerWhole)
{
    ASSERT_TRUE(thread.QueueOperation(job("P", 1)));
    ASSERT_TRUE(thread.QueueOperation(job("P", 2)));
    // Waiting for the false that ends the busy period matters as much as the two ended jobs,
    // because the report of finished jobs concerns the period as a whole.
    ASSERT_TRUE(pump_until([&] { return host.endedJobs.size() == 2 && host.disables.size() == 2; }));
    QCoreApplication::processEvents();
    // Two jobs in one busy period count as one report. Had each job reported for itself, this
    // would be 2.
    EXPECT_EQ(host.jobsSubmitted, 1);
    EXPECT_THAT(host.endedJobs, testing::ElementsAre(1, 2));
    EXPECT_EQ(read_file(QueueFolder("P").description(JobPlace::Queued, 1)), description);
    EXPECT_EQ(read_file(QueueFolder("P").description(JobPlace::Queued, 2)), description);

    // A failed job and a listen job clear no pages.
    ASSERT_TRUE(thread.QueueOperation(job("P", 3)));
    ASSERT_TRUE(thread.QueueOperation(job("Nowhere", 4)));
    // Job 3 is complete, but job 4 fails in the same busy period, so the period brings no report
    // and the count stays at 1.
    ASSERT_TRUE(pump_until([&] { return host.endedJobs.size() == 4 && host.disables.size() == 4; }));
    // The listen job is queued after the last period has closed, so it has a period to itself and
    // cannot be held back by the failure of job 4.
    ASSERT_TRUE(thread.QueueOperation(job("P", 5, true)));
    ASSERT_TRUE(pump_until([&] { return host.endedJobs.size() == 5 && host.disables.size() == 6; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(host.jobsSubmitted, 1);
    EXPECT_FALSE(host.errors.empty());

    // Nor does a complete job while the hot folder listens.
    thread.SetListening(true);
    ASSERT_TRUE(thread.QueueOperation(job("P", 6)));
    ASSERT_TRUE(pump_until([&] { return host.endedJobs.size() == 6; }));
    // While the folder listens no false arrives to mark the end of work, so a fixed time stands in
    // for it.
    pump_until([] { return false; }, 200ms);
    EXPECT_EQ(host.jobsSubmitted, 1);
}

TEST_F(PrintingThread, ReadsThePrinterProfileWhenItSubmitsAndTellsARefusedJobsFailureToItsProgress)
{
    const QString profile = folder.filePath("studio-luster.icc");
    {
        // The inner block closes the file, which writes out its bytes before the thread can read
        // the profile.
        QFile file(profile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("profile bytes");
    }
    SSubmitJobRequest first = job("P", 1);
    first.job.profile_name = "studio-luster.icc";
    first.profilePath = profile;
    ASSERT_TRUE(thread.QueueOperation(std::move(first)));
    // A job for a printer the server does not have is refused, and none of it stays.
    ASSERT_TRUE(thread.QueueOperation(job("Nowhere", 2)));
    // A profile that cannot be read leaves the job without one.
    SSubmitJobRequest third = job("P", 3);
    third.job.profile_name = "gone.icc";
    third.profilePath = folder.filePath("gone.icc");
    ASSERT_TRUE(thread.QueueOperation(std::move(third)));
    ASSERT_TRUE(pump_until([&] { return host.endedJobs.size() == 3; }));
    QCoreApplication::processEvents();

    // The profile is stored in the colour folder under the job's profile_name, with the bytes read
    // from profilePath.
    EXPECT_EQ(read_file(GetColorFolder() / "studio-luster.icc"), "profile bytes");
    EXPECT_FALSE(std::filesystem::exists(GetColorFolder() / "gone.icc"));
    EXPECT_THAT(host.failedJobs, testing::Contains(2));
    EXPECT_THAT(host.failedJobs, testing::Not(testing::Contains(1)));
    EXPECT_TRUE(std::filesystem::exists(QueueFolder("P").description(JobPlace::Queued, 1)));
    // The refusal must not leave so much as a queue folder for the unknown printer behind.
    EXPECT_FALSE(std::filesystem::exists(QueueFolder("Nowhere").path()));
}

TEST_F(PrintingThread, AHotFolderPicturePrintsThePagesThatItsThresholdsFindReady)
{
    // The host hands this job out when the thread asks which pages are complete. Its progress id
    // is 0, yet it is found under number 1, since the queue counts for itself.
    host.readyJobs.push_back(job("P", 0));
    SOpenFileRequest placed = open(picture("hot.png", 30, 20));
    placed.fromHotFolder = true;
    ASSERT_TRUE(thread.QueueOpen(placed));
    // A picture opened otherwise asks nothing.
    ASSERT_TRUE(thread.QueueOpen(open(picture("dropped.png", 30, 20))));
    ASSERT_TRUE(pump_until([&] { return host.regions.size() == 2 && host.disables.size() >= 1; }));
    ASSERT_TRUE(pump_until([&] { return std::filesystem::exists(QueueFolder("P").description(JobPlace::Queued, 1)); }));
    pump_until([] { return false; }, 200ms);
    // Two pictures were placed and one check was made, the one for the picture marked
    // fromHotFolder.
    EXPECT_EQ(host.completedPageChecks, 1);
    // The hot folder's job keeps the layout's pages.
    EXPECT_EQ(host.jobsSubmitted, 0);
}

TEST_F(PrintingThread, AnUnreadableHotFolderFileLeavesItsMessageWaitingAndTheNextFilePrints)
{
    host.readyJobs.push_back(job("P", 0));
    const QString broken = folder.filePath("broken.png");
    replace_file(broken.toStdString(), "not a picture");
    // P starts with an empty queue, so number 1 is the job that the good picture sets off.
    const auto queued = [] { return std::filesystem::exists(QueueFolder("P").description(JobPlace::Queued, 1)); };
    // Nobody answers the message: it stays up, with its own event loop, until the good file has printed. It is a
    // real message box, as the window's is: a bare loop of processEvents that posts nothing of its own never runs
    // the calls that the thread queued before the message came up, and would hold the next file back.
    std::vector<QString> told;
    bool printedMeanwhile = false;
    host.onUnreadable = [&](const CImageDescription& image) {
        told.push_back(image.filePath);
        QMessageBox message(QMessageBox::Critical, "Orvalestra", image.filePath);
        QElapsedTimer waited;
        waited.start();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &message, [&] {
            printedMeanwhile = host.regions.size() == 2 && queued();
            // The message closes as soon as the good file is placed and its job is queued. The
            // limit of 10000 ms lets the test end with a failure, not hang, if that does not
            // happen.
            if (printedMeanwhile || waited.elapsed() > 10000)
                message.done(QMessageBox::Ok);
        });
        poll.start(10);
        message.exec();
    };
    for (const QString& path : {broken, picture("good.png", 30, 20)}) {
        SOpenFileRequest request = open(path);
        request.autoPlace = true;
        request.fromHotFolder = true;
        ASSERT_TRUE(thread.QueueOpen(request));
    }
    // The message runs its loop inside this call, so pump_until looks at its condition again after
    // the message has closed. By then printedMeanwhile has its final value.
    ASSERT_TRUE(pump_until([&] { return !told.empty(); }));
    EXPECT_TRUE(printedMeanwhile);
    EXPECT_THAT(told, testing::ElementsAre(broken));
    ASSERT_EQ(host.regions.size(), 2u);
    EXPECT_EQ(host.regions[0].valid, 0);
    EXPECT_EQ(host.regions[1].valid, 1);
    // Only the placed picture asks for the pages that are ready.
    EXPECT_EQ(host.completedPageChecks, 1);
}
