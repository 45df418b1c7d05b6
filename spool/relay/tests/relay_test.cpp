/*
 * Tests the relay in three layers: the cutter alone with a sink that keeps the finished files, the
 * handover's roads behind a real cutter, and the mailslot between threads, processes and users.
 * `document` builds print data whose pixels name their own page, row and column, so a byte that is
 * lost or out of place shows in the TIFF. Each test has a temporary folder or data root of its
 * own, so none depends on what another left behind.
 */
#include "formats/byte_io.h"
#include "formats/job_text.h"
#include "formats/queue_files.h"
#include "formats/spool_names.h"
#include "platform/files.h"
#include "platform/mailslot.h"
#include "spool/relay/handover.h"
#include "tests/support/support.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace ov;
using namespace ov::relay;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// Width and height differ, and the stride of 3 * 5 + 2 = 17 is no multiple of 3, so that swapped
// axes or padding left in would shift the pixels.
constexpr std::uint32_t kWidth = 5;
constexpr std::uint32_t kHeight = 4;
constexpr std::uint32_t kPadding = 2;
constexpr std::uint32_t kStride = 3 * kWidth + kPadding;

RelayPortHeader small_page(std::uint32_t padding = kPadding)
{
    const std::uint32_t stride = 3 * kWidth + padding;
    return {.page_size = stride * kHeight,
            .row_stride = stride,
            .width = kWidth,
            .height = kHeight,
            .media_width_in = 8.5f,
            .media_height_in = 11,
            .page_width_in = 8,
            .page_height_in = 10.5f,
            .left_offset_in = 0.25f,
            .top_offset_in = 0.25f,
            .image_resolution = 300.7f,
            .print_resolution = 360};
}

/// Rows whose pixels tell page, row and column apart, and whose padding is 0xEE.
Bytes page_rows(int page, std::uint32_t padding)
{
    // Row 1 of page 2 is 2 1 0, 2 1 1 and so on up to 2 1 4, then the padding.
    Bytes rows;
    for (std::uint32_t y = 0; y < kHeight; ++y) {
        for (std::uint32_t x = 0; x < kWidth; ++x)
            rows.insert(rows.end(),
                        {static_cast<std::uint8_t>(page), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x)});
        rows.insert(rows.end(), padding, 0xEE);
    }
    return rows;
}

Bytes document(int pages, const RelayPortHeader& header = small_page())
{
    Bytes bytes = encode_relay_header(header);
    for (int page = 1; page <= pages; ++page) {
        // A header that lies about its stride gets the usual rows.
        const std::uint32_t row = 3 * header.width;
        // The comparison guards an unsigned subtraction: a stride of 0 less a row of 15 would wrap
        // round to a padding of some four billion bytes.
        const Bytes rows = page_rows(page, header.row_stride >= row ? header.row_stride - row : kPadding);
        bytes.insert(bytes.end(), rows.begin(), rows.end());
    }
    return bytes;
}

/// Keeps each page's TIFF in a folder of its own.
class FolderSink : public PageSink {
public:
    explicit FolderSink(const fs::path& folder) : folder_(folder) {}

    fs::path start_page(const RelayPortHeader&, int page) override
    {
        current_ = folder_ / fmt::format("page-{}.tif", page);
        return current_;
    }
    // Reading at the handover shows whether the file is whole at that moment, and keeps its
    // content although a later `cut` in the same folder writes the same names again.
    void finish_page() override { finished.push_back(read_file(current_)); }
    // Only counts. Removing nothing lets a test see what the cutter itself leaves in the folder.
    void abandon_page() noexcept override { ++abandoned; }

    std::vector<std::string> finished;
    int abandoned = 0;

private:
    fs::path folder_;
    fs::path current_;
};

// Writes `bytes` in pieces whose sizes are taken from `pieces` in turn, starting over at its end:
// {40, 1} writes 40, 1, 40, 1 and so on. The list must not be empty, and a list of zeros alone
// would never get to the end.
std::vector<std::string> cut(ByteView bytes, const std::vector<std::size_t>& pieces, const fs::path& folder)
{
    FolderSink sink(folder);
    PageCutter cutter(sink);
    std::size_t at = 0;
    for (std::size_t piece = 0; at < bytes.size(); ++piece) {
        const std::size_t size = std::min(pieces[piece % pieces.size()], bytes.size() - at);
        cutter.write(bytes.subspan(at, size));
        at += size;
    }
    cutter.finish();
    return sink.finished;
}

/// The strip of a relay page's TIFF file, which starts at byte 24, and the numerator of its resolution.
struct TiffContent {
    std::string strip;
    std::uint32_t x_resolution = 0;
};
TiffContent read_tiff(const std::string& file)
{
    ByteReader in(bytes_of(file), std::endian::little);
    // The writer puts the x resolution right behind the 8-byte TIFF header, so its numerator is
    // the number at byte 8.
    in.seek(8);
    const std::uint32_t numerator = in.u32();
    // Takes 3 * 5 * 4 = 60 bytes, a page without padding.
    return {file.substr(24, std::size_t{3} * kWidth * kHeight), numerator};
}

} // namespace

TEST(RelayCutter, GivesTheSameFilesHoweverTheBytesArrive)
{
    const test::TempDir folder;
    // Rows without padding are taken many at a time, up to the end of their page.
    for (const std::uint32_t padding : {kPadding, 0u}) {
        const Bytes bytes = document(2, small_page(padding));
        // The result of one single write is what the other feeds must match byte for byte.
        const std::vector<std::string> whole = cut(bytes, {bytes.size()}, folder.path());
        ASSERT_EQ(whole.size(), 2u);
        const TiffContent first = read_tiff(whole[0]);
        // The header's 300.7 is cut to 300, which the file holds as the numerator 30000.
        EXPECT_EQ(first.x_resolution, 30000u);
        // Row 1, column 2 of page 1; the padding is gone.
        EXPECT_EQ(first.strip.substr(3 * (kWidth + 2), 3), std::string("\x01\x01\x02", 3)) << padding;
        // The strip of page 2 opens with its page number and ends with its last column, 4. Page 2
        // must therefore start exactly where page 1 stopped.
        EXPECT_EQ(read_tiff(whole[1]).strip[0], '\x02');
        EXPECT_EQ(read_tiff(whole[1]).strip.back(), '\x04');

        // The fixed seed gives the same pieces on each run, so that a failure can be repeated.
        std::mt19937 random(26);
        std::vector<std::size_t> pieces(64);
        for (std::size_t& piece : pieces)
            piece = std::uniform_int_distribution<std::size_t>(1, 40)(random);
        const std::size_t stride = 3 * kWidth + padding;
        // The fourth feed holds back the last byte of the header. The random sizes, 1 to 40, end
        // now inside a row and now past one or two.
        const std::vector<std::vector<std::size_t>> feeds = {
            {1}, {stride}, {3 * stride}, {kRelayHeaderSize - 1, 1}, {3808 + 1}, pieces};
        for (const auto& feed : feeds)
            EXPECT_EQ(cut(bytes, feed, folder.path()), whole)
                << "padding " << padding << ", pieces of " << feed.front();
    }
}

TEST(RelayCutter, FailsAndAbandonsAPageThatIsCutShort)
{
    const test::TempDir folder;
    // Cut inside page 2's last row, and inside its first, before the page has a file.
    for (const auto& [cut_off, message, abandoned] :
         {std::tuple{kStride + 1, "inside page 2, after 2 of its 4 rows", 1},
          std::tuple{kHeight * kStride - 1, "inside page 2, after 0 of its 4 rows", 0}}) {
        Bytes bytes = document(2);
        // The first case leaves 68 - 18 = 50 bytes of page 2: two rows of 17, and 16 bytes that
        // wait for their last one. The second leaves 1 byte, which is no row, so the page was
        // never started and there is nothing to abandon.
        bytes.resize(bytes.size() - cut_off);
        FolderSink sink(folder.path());
        PageCutter cutter(sink);
        cutter.write(bytes);
        try {
            cutter.finish();
            ADD_FAILURE() << "a short page was taken";
        } catch (const RelayError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
        EXPECT_EQ(sink.finished.size(), 1u);
        EXPECT_EQ(sink.abandoned, abandoned);
        // The sink removes nothing, so in the first case the unfinished file must have gone with
        // the cutter's TIFF writer.
        EXPECT_FALSE(fs::exists(folder / "page-2.tif"));
    }
}

TEST(RelayCutter, FailsAPageWhoseTiffCannotBeWrittenInsteadOfHandingItOver)
{
    // A file that opens but takes no byte, as on a full disk.
    class FullDisk : public FolderSink {
    public:
        using FolderSink::FolderSink;
        fs::path start_page(const RelayPortHeader&, int) override { return "/dev/full"; }
    };
    const test::TempDir folder;
    FullDisk sink(folder.path());
    PageCutter cutter(sink);
    try {
        // The error comes out of `write`: a page is finished as soon as its last row is in,
        // without waiting for `finish`.
        cutter.write(document(1));
        FAIL() << "a page that was not written was handed over";
    } catch (const RelayError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Page 1 cannot be written"));
    }
    EXPECT_TRUE(sink.finished.empty());
    EXPECT_EQ(sink.abandoned, 1);
}

TEST(RelayCutter, RefusesDataWithoutAValidHeader)
{
    const test::TempDir folder;
    const std::pair<Bytes, const char*> cases[] = {
        {Bytes(64, 0x41), "do not begin with a relay header"},
        {[] {
             // The header is decoded only when complete, so one byte less passes `write` and fails
             // in `finish`.
             Bytes bytes = document(1);
             bytes.resize(kRelayHeaderSize - 1);
             return bytes;
         }(),
         "inside the relay header"},
        {Bytes(), "empty"},
        {encode_relay_header(small_page()), "no page"},
        {[] {
             RelayPortHeader header = small_page();
             // This has to fail with the header, before any row is taken: the row loop of `write`
             // would not move on with a stride of 0.
             header.row_stride = 0;
             return document(1, header);
         }(),
         "stride"},
    };
    for (const auto& [bytes, message] : cases) {
        FolderSink sink(folder.path());
        PageCutter cutter(sink);
        try {
            cutter.write(bytes);
            cutter.finish();
            ADD_FAILURE() << message;
        } catch (const RelayError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
        EXPECT_TRUE(sink.finished.empty());
    }
}

namespace {

/// A data root with one queue and the colour profile that the pages name.
class RelayRoad : public ::testing::Test {
protected:
    RelayRoad() { root_.write("color/Printer.icc", "profile"); }

    RelayHandover handover(std::string host = "127.0.0.1")
    {
        // `warn` keeps a pointer to the fixture, so the handover must not outlive the test. The
        // short wait matters because no print server runs here, and each queued page tries to
        // reach one.
        return RelayHandover({.printer = "Epson3880",
                              .host = std::move(host),
                              .document = "Doc",
                              .notify_wait = std::chrono::milliseconds(200),
                              .warn = [this](const std::string& text) { warnings_.push_back(text); }});
    }

    /// The print data name folders of their own, which the relay must not follow.
    RelayPortHeader page(int folder_mode = 0, int announce = 0) const
    {
        RelayPortHeader header = small_page();
        for (std::string* folder : {&header.spool_folder, &header.product_folder, &header.image_folder})
            *folder = elsewhere().string();
        header.output_profile = "Printer.icc";
        header.folder_mode = folder_mode;
        header.open_in_layout = announce;
        return header;
    }

    // No test creates this folder. If it exists afterwards, a path from the header was followed.
    fs::path elsewhere() const { return root_.path() / "elsewhere"; }

    test::TempDataRoot root_;
    std::vector<std::string> warnings_;
};

} // namespace

TEST_F(RelayRoad, QueuesEachPageAsTheNextJobAndWarnsWhenNoServerAnswers)
{
    const QueueFolder queue("Epson3880");
    ensure_folder(queue.path());
    // The file holds the next number to give out, so three pages become jobs 7, 8 and 9.
    replace_file(queue.seqfile(), "7\n");
    RelayHandover road = handover();
    PageCutter cutter(road);
    cutter.write(document(3, page()));
    cutter.finish();

    EXPECT_THAT(road.queued_jobs(), ElementsAre(7, 8, 9));
    EXPECT_THAT(get_que(queue), ElementsAre(7, 8, 9));
    // `job - 6` is the page's number: job 7 carries page 1, in its name as in its pixels.
    for (const int job : {7, 8, 9}) {
        const JobText description(read_file(queue.description(JobPlace::Queued, job)));
        EXPECT_EQ(description.value(*description.find_keyword("JOBNAME")), fmt::format("page {} - Doc", job - 6));
        EXPECT_EQ(description.value(*description.find_keyword("FILENAME")), "Does not matter");
        EXPECT_EQ(read_tiff(read_file(queue.image(job, 0))).strip[0], job - 6);
        EXPECT_THAT(read_file(queue.option_file(JobPlace::Queued, job)), HasSubstr("\nO -t\nO -N\n"));
    }
    // One warning for each page. The jobs checked above are queued all the same.
    ASSERT_EQ(warnings_.size(), 3u);
    EXPECT_THAT(warnings_[0], HasSubstr("Job 7 waits in the queue of Epson3880"));
    EXPECT_FALSE(fs::exists(elsewhere()));
}

TEST_F(RelayRoad, LeavesNothingOfAFailedPageAndKeepsTheEarlierOnes)
{
    const QueueFolder queue("Epson3880");
    RelayHandover road = handover();
    {
        PageCutter cutter(road);
        Bytes bytes = document(2, page());
        // Page 2 keeps three rows and 12 bytes of the fourth, so its job number is taken and its
        // files exist when `finish` fails.
        bytes.resize(bytes.size() - 5);
        cutter.write(bytes);
        EXPECT_THROW(cutter.finish(), RelayError);
    }
    // Without a sequence file the numbers start at 1. Number 2 was given out, but a job enters the
    // queue only when its page is whole.
    EXPECT_THAT(get_que(queue), ElementsAre(1));
    EXPECT_TRUE(fs::exists(queue.image(1, 0)));
    for (const fs::path& file :
         {queue.image(2, 0), queue.description(JobPlace::Queued, 2), queue.option_file(JobPlace::Queued, 2)})
        EXPECT_FALSE(fs::exists(file)) << file;
}

TEST_F(RelayRoad, FailsAPageThatJobclientCannotSendAndRemovesItsFiles)
{
    // The "invalid" domain is reserved and names no host, so the page takes the jobclient road and
    // cannot arrive.
    RelayHandover road = handover("host.invalid");
    PageCutter cutter(road);
    try {
        cutter.write(document(1, page()));
        FAIL() << "a page that jobclient did not send counts as printed";
    } catch (const RelayError& error) {
        EXPECT_THAT(error.what(), HasSubstr("jobclient could not send the page to host.invalid"));
    }
    // `road` is still alive here: the files went when the page failed, not in its destructor.
    EXPECT_TRUE(fs::is_empty(root_.path() / "spool/tmp"));
}

TEST_F(RelayRoad, FailsAPageWhileTheQueueStaysLockedAndQueuesNothing)
{
    const QueueFolder queue("Epson3880");
    ensure_folder(queue.path());
    const std::optional<NamedLock> held = acquire_que_lock("Epson3880");
    ASSERT_TRUE(held);
    // `held` keeps the lock until the test ends, so the handover waits its full time: 100 ms here
    // instead of the default 90 seconds.
    RelayHandover road({.printer = "Epson3880",
                        .host = "127.0.0.1",
                        .document = "Doc",
                        .queue_lock_wait = std::chrono::milliseconds(100)});
    PageCutter cutter(road);
    try {
        cutter.write(document(1, page()));
        FAIL() << "a page was numbered without the queue's lock";
    } catch (const RelayError& error) {
        EXPECT_THAT(error.what(), HasSubstr("acquire_que_lock"));
    }
    // The number is taken under the lock, so without the lock not even the sequence file appears.
    EXPECT_FALSE(fs::exists(queue.seqfile()));
    EXPECT_TRUE(get_que(queue).empty());
}

TEST_F(RelayRoad, TakesOnlyProfilesOfTheColourFolder)
{
    // "Missing.icc" is a plain name without a file; the other three are refused for their form,
    // before the disk is asked.
    for (const char* name : {"../../etc/passwd", "Missing.icc", "", ".."}) {
        RelayPortHeader header = page();
        header.input_profile = name;
        RelayHandover road = handover();
        PageCutter cutter(road);
        EXPECT_THROW(cutter.write(document(1, header)), RelayError) << name;
    }
    // The profiles are checked before a road is chosen, so the queue is not touched.
    EXPECT_FALSE(fs::exists(QueueFolder("Epson3880").que()));
}

TEST_F(RelayRoad, StoresFolderPagesUnderNewNamesAndAnnouncesThemWhenAsked)
{
    // It has to exist before the pages are sent, but is read only at the end: the announcements
    // wait in it meanwhile.
    Mailslot listener = Mailslot::create(kRelayMailslotName);
    for (const int announce : {0, 1}) {
        // The host is not this computer, yet no jobclient is started: folder mode counts before
        // the host.
        RelayHandover road = handover("elsewhere");
        PageCutter cutter(road);
        cutter.write(document(2, page(1, announce)));
        cutter.finish();
        EXPECT_EQ(road.stored_files().size(), 2u);
    }
    const fs::path tmp = root_.path() / "spool/tmp";
    // The second document starts counting at 1 again, finds two names taken, and stores its pages
    // as 3 and 4. Those are also the only ones announced.
    for (const int number : {1, 2, 3, 4})
        EXPECT_TRUE(fs::exists(tmp / fmt::format("Job_Epson3880_{}.tif", number))) << number;
    std::vector<std::string> announced;
    for (const Bytes& message : listener.read_all())
        announced.push_back(decode_relay_mailslot_message(message));
    EXPECT_THAT(announced, ElementsAre((tmp / "Job_Epson3880_3.tif").string(), (tmp / "Job_Epson3880_4.tif").string()));
    EXPECT_FALSE(fs::exists(elsewhere()));
}

TEST(RelayMailslot, BelongsToOneOwnerAndTellsSendersWhenNobodyListens)
{
    const test::TempDataRoot root;
    const Bytes hello = {'h', 'i'};
    EXPECT_FALSE(send_to_mailslot("Slot", hello));
    {
        Mailslot slot = Mailslot::create("Slot");
        // One owner at a time: the second `create` fails for as long as `slot` lives. Once it is
        // gone, sending returns false again, as it did before.
        EXPECT_THROW(Mailslot::create("Slot"), std::system_error);
        EXPECT_TRUE(slot.read_all().empty());
        EXPECT_TRUE(send_to_mailslot("Slot", hello));
        EXPECT_TRUE(send_to_mailslot("Slot", Bytes{'2'}));
        // Two sends stay two messages, in the order sent.
        EXPECT_THAT(slot.read_all(), ElementsAre(hello, Bytes{'2'}));
    }
    EXPECT_FALSE(send_to_mailslot("Slot", hello));
}

TEST(RelayMailslot, PassesToTheNextOwnerWhenTheLastOneWasKilled)
{
    const test::TempDataRoot root;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t owner = ::fork();
    if (owner == 0) {
        const Mailslot slot = Mailslot::create("Slot");
        ::write(ready[1], "!", 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char mark = 0;
    // Waits until the child has made its mailslot. As the parent closed its own write end, a child
    // that dies early ends the read with 0 instead of leaving the test hanging.
    ASSERT_EQ(::read(ready[0], &mark, 1), 1);
    ::close(ready[0]);
    // The owner is alive at this point, so its mailslot cannot be taken over.
    EXPECT_THROW(Mailslot::create("Slot"), std::system_error);
    ::kill(owner, SIGKILL);
    ::waitpid(owner, nullptr, 0);
    // The killed owner left its socket file behind; the next owner replaces it.
    ASSERT_TRUE(fs::exists(root.path() / "run/Slot.mailslot"));
    Mailslot slot = Mailslot::create("Slot");
    EXPECT_TRUE(send_to_mailslot("Slot", Bytes{'x'}));
    EXPECT_THAT(slot.read_all(), ElementsAre(Bytes{'x'}));
    // On Linux, connecting to a socket file needs write permission on it, so the group could not
    // send without this bit.
    EXPECT_EQ(fs::status(root.path() / "run/Slot.mailslot").permissions() & fs::perms::group_write,
              fs::perms::group_write);
}

TEST(RelayMailslot, MakesASenderWaitForRoomRatherThanLoseAPage)
{
    const test::TempDataRoot root;
    Mailslot slot = Mailslot::create("Slot");
    // Far more pages than the socket holds before the listener's next look.
    constexpr int kPages = 40;
    std::string failure;
    std::thread sender([&] {
        // An exception that left the thread would end the whole test program, so its text is kept
        // and looked at after the join.
        try {
            for (int page = 0; page < kPages; ++page)
                send_to_mailslot("Slot", Bytes{static_cast<std::uint8_t>(page)});
        } catch (const std::exception& error) {
            failure = error.what();
        }
    });
    // Gives the sender time to run ahead, so that it meets a full socket before anything is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::vector<Bytes> heard;
    EXPECT_TRUE(test::eventually([&] {
        for (Bytes& message : slot.read_all())
            heard.push_back(std::move(message));
        return heard.size() == kPages;
    }));
    // Joining comes after the reading: a sender that waits for room would not end before somebody
    // reads.
    sender.join();
    EXPECT_EQ(failure, "");
    // Page n must be message n, so this finds messages that are swapped or doubled as well as lost
    // ones.
    for (int page = 0; page < static_cast<int>(heard.size()); ++page)
        EXPECT_EQ(heard[static_cast<std::size_t>(page)], Bytes{static_cast<std::uint8_t>(page)});
}

TEST(RelayMailslot, HearsOnlyItsUserRootAndTheDataRootsGroup)
{
    if (const auto why = test::why_root_is_out_of_reach())
        FAIL() << "starting senders of other users: " << *why;
    const test::TempDataRoot root;
    Mailslot slot = Mailslot::create("Slot");
    constexpr gid_t kGroup = 4321;
    ASSERT_EQ(test::run_as_root({"chgrp", std::to_string(kGroup), root.path()}), 0);
    // The sender connects before it becomes the stranger: only the mailslot's own check can turn it away.
    const auto send_as = [&](gid_t group, char mark) {
        return test::run_as_root({test::tools_dir() / "platform_probe", "send-as", "65534", std::to_string(group),
                                  root.path() / "run/Slot.mailslot", std::string(1, mark)}) == 0;
    };
    // Both senders get their message off, the stranger's too; which of them is heard shows only
    // when the owner reads.
    ASSERT_TRUE(send_as(kGroup, '1'));
    ASSERT_TRUE(send_as(kGroup + 1, '2'));
    // Sent by the owner's own user, which needs no membership of the group. Coming last, it also
    // shows that the message turned away does not block those behind it.
    send_to_mailslot("Slot", Bytes{'3'});
    EXPECT_THAT(slot.read_all(), ElementsAre(Bytes{'1'}, Bytes{'3'}));
}
