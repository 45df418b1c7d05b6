/*
 * Checks saved jobs from the text of an option file, through the listings of the local queue
 * folder and of a server, to the layout that a rebuild makes and the TIFF that this layout prints.
 * Jobs go through a real spooler on a private data root and port. A job sent to RealSpool::kRemote
 * lands in the same queue folder as the local ones, so the tests can read the server's copies
 * directly. The listener must be started before anything is sent to that address or queried from
 * it.
 */
#include "real_spool.h"
#include "rebuild_fixture.h"

#include "formats/option_file.h"
#include "platform/host.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "platform/socket.h"
#include "printing/model/job_regions.h"
#include "printing/model/saved_jobs.h"
#include "spool/client/client.h"
#include "spool/client/submit.h"

#include <QBuffer>

#include <chrono>
#include <ctime>

#include <gtest/gtest.h>

namespace ov::app::testing {
namespace {

namespace fs = std::filesystem;

TEST(SavedJobRecord, NameTimeAndTransferCountOnlyAtTheStartOfALine)
{
    // The expected time lacks the weekday: "Thu Jan 15 12:00:00 2026" becomes "Jan 15 12:00:00
    // 2026". A carriage return at the end of a line is not part of the value, and a line that is
    // absent leaves its field empty or false.
    const struct {
        const char* text;
        SavedJobRecord record;
    } cases[] = {
        {"J harbour\nh 0\nu 0\nH studio1\nU studio\nt 1768478400\nT Thu Jan 15 12:00:00 2026\nO -N\n",
         {"harbour", "Jan 15 12:00:00 2026", false}},
        // The later name wins; "-t" among other options marks a transfer.
        {"J first\nJ second\nO -t -N\n", {"second", "", true}},
        {"J harbour\r\nT Thu Jan 15 12:00:00 2026\r\nO -N -t\r\n", {"harbour", "Jan 15 12:00:00 2026", true}},
        // Names of a job, a host and a user that look like other lines stay names.
        {"J T Mon Feb 02 10:00:00 2026 O -t\nH hostJ evil\nU userT 123456\n",
         {"T Mon Feb 02 10:00:00 2026 O -t", "", false}},
        {"", {"", "", false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadSavedJobRecord(c.text), c.record) << c.text;
}

// Gives the listing tests a queue with a spooler behind it, without the scene that RebuildFixture
// brings.
class SavedJobsServer : public ::testing::Test {
protected:
    static constexpr const char* kRemote = RealSpool::kRemote;

    int Save(const std::string& name, const std::string& host = "localhost", std::vector<fs::path> images = {})
    {
        // The description is the same with or without pictures: these tests look at the files that
        // the server keeps and the rows it lists, not at what a job prints.
        return spool.Save(name, host, "IMAGES:0\n", std::move(images));
    }
    void StartListener() { spool.StartListener(); }

    // Declared before the port and the spooler so that the data root is there when they start and
    // is removed only after they have ended.
    ov::test::TempDataRoot root;
    PrivatePort port;
    RealSpool spool;
    QueueFolder queue{kRebuildPrinter};
};

TEST_F(SavedJobsServer, SavedJobsListByFileNameWithTheirNamesAndTimesAndOneWithoutItsOptionFileStillShows)
{
    // Ten jobs are the fewest that tell order by text from order by number, since 10 then comes
    // between 1 and 2.
    for (int job = 1; job <= 10; ++job)
        Save("job " + std::to_string(job));
    // Job 3 keeps its description but loses the file that holds its name and time. It stays in its
    // place, row 3 after 1, 10 and 2, with both fields blank.
    fs::remove(queue.option_file(JobPlace::Saved, 3));

    const std::vector<SavedJobRow> rows = ListLocalSavedJobs(kRebuildPrinter);
    std::vector<std::string> numbers;
    for (const SavedJobRow& row : rows)
        numbers.push_back(row.job);
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "10", "2", "3", "4", "5", "6", "7", "8", "9"}));
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0].path, queue.description(JobPlace::Saved, 1).string());
    EXPECT_EQ(rows[1].name, "job 10");
    EXPECT_FALSE(rows[1].transferred);
    // The time as the option file's calendar line has it, less its weekday.
    const std::string options = ReadBytes(queue.option_file(JobPlace::Saved, 10));
    // Searching with the line break in front finds the T line itself and not a "T " inside another
    // line.
    const std::size_t calendar = options.find("\nT ");
    ASSERT_NE(calendar, std::string::npos);
    // The 7 skips the line break, "T " and a weekday with its space, 1 + 2 + 4 characters. The
    // search for the end starts one further on, or it would find the line break that opened the
    // match.
    EXPECT_EQ(rows[1].posted, options.substr(calendar + 7, options.find('\n', calendar + 1) - calendar - 7));
    EXPECT_EQ(rows[1].posted.size(), 20u);
    EXPECT_EQ(rows[3], (SavedJobRow{queue.description(JobPlace::Saved, 3).string(), "3", "", "", false}));
    // A printer without a queue folder gives an empty list and not an error.
    EXPECT_TRUE(ListLocalSavedJobs("Nobody").empty());
}

TEST_F(SavedJobsServer, AnotherComputersServerListsTheJobsSentFromHereAsTransferred)
{
    StartListener();
    const fs::path picture = WritePicture(root.path() / "p.png", 30, 20, Qt::blue);
    const int local = Save("kept here");
    const int sent = Save("sent over", kRemote, {picture});
    // The server took the picture as the job's own copy.
    EXPECT_EQ(ReadBytes(queue.image(sent, 0)), ReadBytes(picture));
    // The "-t" among the options is what ReadSavedJobRecord takes as the mark of a transfer.
    const std::vector<std::string> sent_options =
        get_print_options(ReadBytes(queue.option_file(JobPlace::Saved, sent)));
    EXPECT_NE(std::find(sent_options.begin(), sent_options.end(), "-t"), sent_options.end());

    const RemoteSavedJobs listing = QueryRemoteSavedJobs(kRemote, kRebuildPrinter);
    EXPECT_EQ(listing.complaint, RemoteSavedJobs::Complaint::None);
    ASSERT_EQ(listing.rows.size(), 2u);
    std::vector<SavedJobRow> rows = listing.rows;
    // The order of the server's answer is not relied on. The numbers are sorted as text, which
    // suits the two single-digit numbers of a fresh queue.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.job < b.job; });
    // A row from a server has no file path but "r-" and the job's number, such as r-1.
    EXPECT_EQ(rows[0].path, "r-" + std::to_string(local));
    EXPECT_EQ(rows[0].job, std::to_string(local));
    EXPECT_EQ(rows[0].name, "kept here");
    EXPECT_EQ(rows[1].name, "sent over");
    // Both rows count as transferred, also the job that was saved locally and has no such mark of
    // its own.
    EXPECT_TRUE(rows[0].transferred && rows[1].transferred);
    // Month, day and time, as this computer's clock shows the posting: when the server wrote the option file, which
    // may be a second after the time that the client put in the file.
    const auto written = fs::last_write_time(queue.option_file(JobPlace::Saved, local));
    // The file's time is moved to the system clock and cut down to whole seconds, so that a write
    // at 12:00:00.9 counts as 12:00:00.
    const std::time_t posted = std::chrono::system_clock::to_time_t(
        std::chrono::floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(written)));
    // ctime gives "Thu Jan 15 12:00:00 2026"; 15 characters from the fifth are "Jan 15 12:00:00".
    // A server's listing has no year, unlike the local one.
    EXPECT_EQ(rows[0].posted, std::string(std::ctime(&posted)).substr(4, 15));
}

TEST(RemoteSavedJobs, AHostThatIsNotThereOrDoesNotListenIsReported)
{
    ov::test::TempDataRoot root;
    // No spooler is started in this test, so nothing listens on the private port and the
    // connection below is refused.
    const PrivatePort port;
    // Names under .invalid are reserved and do not resolve. That is a warning, while a host that
    // resolves but refuses is critical.
    const RemoteSavedJobs unknown = QueryRemoteSavedJobs("no-such-host.invalid", kRebuildPrinter);
    EXPECT_EQ(unknown.complaint, RemoteSavedJobs::Complaint::Warning);
    EXPECT_EQ(unknown.message, "Could not resolve printer host name.");
    const RemoteSavedJobs refused = QueryRemoteSavedJobs("127.0.0.1", kRebuildPrinter);
    EXPECT_EQ(refused.complaint, RemoteSavedJobs::Complaint::Critical);
    EXPECT_EQ(refused.message, "Couldn't connect socket trying communicate with remote host");
    EXPECT_TRUE(refused.rows.empty());
}

TEST(SavedJobRebuild, AJobRebuiltHereAndFromTheCopyTheServerTookGivesTheSameRegions)
{
    RebuildFixture f;
    const PrivatePort port;
    RealSpool spool;
    spool.StartListener();
    const fs::path first = WritePicture(f.dir.filePath("first.png").toStdString(), 300, 200, Qt::blue);
    const fs::path second = WritePicture(f.dir.filePath("second.png").toStdString(), 200, 300, Qt::green);
    const fs::path text = WritePdf(f.dir.filePath("text.pdf").toStdString(), {Qt::red});
    // The upright 200 x 300 picture goes into a 720 x 480 box that lies on its side, which fits
    // because of the turn.
    JobRegionRecord turned = ImageBlock(2, second, {1440, 360, 720, 480});
    turned.placement.rotation = 3;
    const JobDescription job =
        Job({ImageBlock(0, first, {360, 360, 720, 480}), TextBlock(1, {0, 1440, 1080, 720}), turned});
    const std::string description = write_job(job);
    const std::string text_bytes = ReadBytes(text);
    const std::vector<Bytes> texts{Bytes(text_bytes.begin(), text_bytes.end())};
    // No pictures go with the local job, since its description names the files where they are.
    const int here = spool.Save("harbour", "localhost", description, {}, texts);
    // The client sends the last picture first, so that the first block's becomes image 0.
    const int sent = spool.Save("harbour", RealSpool::kRemote, description, {second, first}, texts);

    ASSERT_TRUE(f.Rebuild(f.queue.description(JobPlace::Saved, here)));
    ASSERT_TRUE(f.errors.isEmpty()) << f.errors.join("\n").toStdString();
    // Compared without file names, because the second rebuild reads its pictures from the queue
    // folder.
    const std::vector<RebuiltShape> local = f.Shapes(false);
    ASSERT_EQ(local.size(), 3u);
    // With the originals gone, the second rebuild can succeed only from the copies that the server
    // took.
    fs::remove(first);
    fs::remove(second);
    const std::vector<SavedJobRow> rows = ListLocalSavedJobs(kRebuildPrinter);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_TRUE(rows[1].transferred);
    ASSERT_TRUE(f.Rebuild(rows[1].path, rows[1].transferred));
    ASSERT_TRUE(f.errors.isEmpty()) << f.errors.join("\n").toStdString();
    // Three regions again and not six: a rebuild replaces the layout of the one before.
    EXPECT_EQ(f.Shapes(false), local);
    const QList<Cv10Region*> regions = f.scene->Regions();
    // The pictures were sent as second, first, so block 0 finds its picture as image 1 and block 2
    // finds its own as image 0. The text block reads side file 0.
    EXPECT_EQ(regions[0]->State().source.description.filePath.toStdString(), f.queue.image(sent, 1).string());
    EXPECT_EQ(regions[1]->State().source.description.filePath.toStdString(), f.queue.text(sent, 0).string());
    EXPECT_EQ(regions[2]->State().source.description.filePath.toStdString(), f.queue.image(sent, 0).string());
}

/// The epson3880's Letter sheet, printed into `folder`.
JobHeaderRecord LetterToFolder(const fs::path& folder)
{
    JobHeaderRecord header;
    header.job_name = "harbour";
    // The printer, media, resolution and paper size are repeated in WrittenAgain. Change them in
    // both places, or the two jobs are no longer the same print.
    header.printer_type = 103824901;
    header.media_type = 1;
    header.ink_set = 0;
    header.paper_source = 0;
    header.pages = {{0, 0, 8.5f, 11}};
    header.margins = JobPageMargins{0.117f, 0.117f, 0.117f, 0.117f};
    header.media_size = 1;
    header.dpi = 360;
    header.cut_sheet = true;
    header.inked_area = false;
    header.print_to_file = folder.string();
    return header;
}

/// Queues the job on this computer, or sends it with its pictures and side files, and waits until it is printed and
/// saved; gives its number and the TIFF it printed.
std::pair<int, std::string> PrintAndSave(const std::string& host, const PageJob& job, const fs::path& folder)
{
    // The folder must exist before the wait below, because fs::is_empty throws on a path that does
    // not.
    fs::create_directories(folder);
    std::vector<Bytes> texts;
    for (const QByteArray& text : job.sideFiles)
        texts.emplace_back(text.begin(), text.end());
    std::vector<fs::path> images(job.imageFiles.begin(), job.imageFiles.end());
    Quiet quiet;
    // Pictures are sent only to another host; a local job is read from the paths in its
    // description.
    const spool::Submitted submitted =
        spool::submit_job({.job_name = "harbour",
                           .printer = kRebuildPrinter,
                           .printer_host = host,
                           .description = job.text,
                           .texts = texts,
                           .images = host == "localhost" ? std::vector<fs::path>{} : images},
                          quiet);
    EXPECT_TRUE(submitted.complete);
    // Without a job number this is -1, for which no description is ever saved, so the wait runs
    // out and the failure is reported there.
    const int number = submitted.job.value_or(-1);
    const QueueFolder queue(kRebuildPrinter);
    // Both conditions are needed: the caller rebuilds from the saved description and compares the
    // printed file.
    const bool printed = ov::test::eventually(
        [&] { return fs::exists(queue.description(JobPlace::Saved, number)) && !fs::is_empty(folder); },
        std::chrono::seconds(120));
    EXPECT_TRUE(printed) << ReadBytes(ov::data_root() / "spool/log");
    std::string tiff;
    // The last entry wins, so the folder may hold only one print; each call therefore gets a
    // folder of its own. An empty string means that nothing was printed.
    for (const auto& entry : fs::directory_iterator(folder))
        tiff = ReadBytes(entry.path());
    return {number, tiff};
}

PageJob JobOf(const JobDescription& description)
{
    PageJob job;
    job.description = description;
    job.text = write_job(description);
    const std::vector<std::string> files = image_files(description);
    // The files are listed last first, the order in which the client sends them: pictures a, b go
    // out as b, a.
    job.imageFiles.assign(files.rbegin(), files.rend());
    return job;
}

/// The page's job written from the rebuilt layout, as the print action writes it, for the same printer and sheet.
PageJob WrittenAgain(const Cv10RegionsScene& scene, const fs::path& folder)
{
    std::vector<const Cv10Region*> regions(scene.Regions().begin(), scene.Regions().end());
    // Only the regions on the first page are taken, which is the single sheet these jobs use.
    const std::vector<JobRegionSource> sources = PageRegionSources(regions, *scene.PageLayout().PageFrameAt(0), false);
    PrintContext context;
    context.jobName = "harbour";
    context.hostName = "127.0.0.1";
    context.mediaType = 1;
    context.printerType = 103824901;
    context.dpi = 360;
    const PageMarginsF& margins = scene.PageLayout().PageSize().printerMargins;
    // The order here is left, right, top, bottom.
    context.mediaMargins = {margins.left, margins.right, margins.top, margins.bottom};
    context.sheetPaper = true;
    context.paperSizeSelected = 1;
    context.printToFolder = folder.string();
    PageJob job = WritePageJob(sources, context);
    EXPECT_TRUE(job.failure.empty()) << job.failure;
    return job;
}

TEST(SavedJobRebuild, AJobRebuiltHereOrFromItsTransferredCopyPrintsAgainTheSameTiff)
{
    RebuildFixture f;
    // The Letter sheet of the epson3880, whose printable area the job's dots count from.
    const PageMarginsF margins{0.117f, 0.117f, 0.117f, 0.117f};
    // Set before any rebuild, with the same 0.117 inch margins as the job's header, so that the
    // blocks return to the places they were printed from.
    f.scene->PageLayout().SetPageSize({{8.5f, 11, margins.left, margins.right, margins.top, margins.bottom}, margins});
    const PrivatePort port;
    RealSpool spool;
    spool.StartListener();
    // This test needs jobs to be printed and not just saved, so the printer's scheduling is
    // enabled first.
    spool::Client::start_local_server().send_sched_cmd(kRebuildPrinter, spool::SchedCommand::Enable);
    const fs::path prints = f.root.path() / "prints";
    const fs::path first = WritePicture(f.dir.filePath("first.png").toStdString(), 300, 200, Qt::blue);
    const fs::path second = WritePicture(f.dir.filePath("second.png").toStdString(), 200, 300, Qt::darkGreen);
    JobRegionRecord turned = ImageBlock(1, second, {1080, 360, 540, 360});
    turned.placement.rotation = 1;
    // The crop stays inside the 200 x 300 picture, 10 + 180 across and 20 + 270 down. Its 180 x
    // 270, turned on its side, has the 3 to 2 shape of the 540 x 360 box.
    turned.placement.crop = JobBox{10, 20, 180, 270};
    JobRegionRecord mirrored = ImageBlock(0, first, {360, 1080, 720, 480});
    mirrored.flip = JobRegionRecord::kFlipLeftToRight;
    // Stepped 2.5 across and twice down with gaps, half transparent.
    JobRegionRecord tiled = ImageBlock(3, first, {360, 2700, 360, 240});
    // In inches: the start is 360 / 360 = 1.0, and 2.5 copies of 1.0 with two gaps of 0.1 span
    // 2.7. Down, the start is 2700 / 360 = 7.5, and two copies of 0.667 with one gap span 1.433.
    // These must agree with the box above.
    tiled.placement.across = {1.0f, 2.7f, 2.5f, 1.0f, 0.1f};
    tiled.placement.down = {7.5f, 2 * 240 / 360.0f + 0.1f, 2, 240 / 360.0f, 0.1f};
    tiled.opacity = 128 / 255.0f;
    // The second page of a PDF.
    const fs::path pages = WritePdf(f.dir.filePath("pages.pdf").toStdString(), {Qt::yellow, Qt::magenta});
    JobRegionRecord page_two = ImageBlock(4, pages, {1800, 2700, 540, 360}, FileKind::Pdf);
    // Pages count from 0.
    page_two.page_number = 1;
    const fs::path text = WritePdf(f.dir.filePath("text.pdf").toStdString(), {Qt::red});
    JobDescription original = Job({TextBlock(0, {360, 1800, 1080, 720}), mirrored, turned, tiled, page_two});
    // The text block has taken number 0, so the two pictures built as 0 and 1 move up by one; the
    // last two blocks already carry 3 and 4.
    original.regions[1].number = 1;
    original.regions[2].number = 2;
    original.header = LetterToFolder(prints / "original");
    // The new header replaces the one that Job made, and its count of blocks with it, so the count
    // is set again.
    original.header.images = 5;
    PageJob printed_job = JobOf(original);
    printed_job.sideFiles = {QByteArray::fromStdString(ReadBytes(text))};

    const auto [here, printed] = PrintAndSave("localhost", printed_job, prints / "original");
    ASSERT_FALSE(printed.empty());
    ASSERT_TRUE(f.Rebuild(f.queue.description(JobPlace::Saved, here)));
    ASSERT_TRUE(f.errors.isEmpty()) << f.errors.join("\n").toStdString();
    ASSERT_EQ(f.scene->Regions().size(), 5);
    const RegionState& steps = f.scene->Regions()[1]->State();
    // The fractional copies across come back as steps, the whole ones down as repeats, and the
    // opacity 128 / 255 as the value 128.
    EXPECT_EQ(steps.placement.steps, 2.5);
    EXPECT_EQ(steps.placement.repeats, 2);
    EXPECT_EQ(steps.source.opacity, 128);
    const auto [again, reprinted] =
        PrintAndSave("localhost", WrittenAgain(*f.scene, prints / "again"), prints / "again");
    // Compared inside EXPECT_TRUE so that a failure does not print the bytes of two TIFFs.
    EXPECT_TRUE(reprinted == printed) << "the rebuilt job printed another TIFF";

    JobDescription sent_job = original;
    // Only the output folder differs from the original job. It has to change before JobOf, which
    // writes the description's text.
    sent_job.header.print_to_file = (prints / "sent").string();
    PageJob sent_page = JobOf(sent_job);
    sent_page.sideFiles = printed_job.sideFiles;
    const auto [sent, sent_tiff] = PrintAndSave(RealSpool::kRemote, sent_page, prints / "sent");
    // All the picture files go, the PDF included, so the rebuild below depends on the server's
    // copies.
    fs::remove(first);
    fs::remove(second);
    fs::remove(pages);
    ASSERT_TRUE(f.Rebuild(f.queue.description(JobPlace::Saved, sent), true));
    ASSERT_TRUE(f.errors.isEmpty()) << f.errors.join("\n").toStdString();
    const auto [from_copy, copy_tiff] =
        PrintAndSave("localhost", WrittenAgain(*f.scene, prints / "from-copy"), prints / "from-copy");
    // Compared with the very first print, so the sent job, its rebuild and the new print together
    // must lose nothing.
    EXPECT_TRUE(copy_tiff == printed) << "the job rebuilt from its copies printed another TIFF";
}

} // namespace
} // namespace ov::app::testing
