/*
 * Checks the way of a relay page from a message in the mailslot to an opening request. A
 * RelayMailslot, read by hand or by a COVRelayListeningThread, queues into Requests, a recorder
 * that opens nothing; the refusal test puts a real COpeningThread there and looks at the regions
 * its host receives. Tests with a thread first wait for the slot's file under "run", since the
 * listener creates the slot itself and a message needs it to exist. Requests and LogLines may be
 * filled on the listener's thread while the test reads them, so a mutex guards each.
 */
#include "formats/relay_port.h"
#include "import/model/relay/relay_listening_thread.h"
#include "recording_import_host.h"
#include "spool/relay/cutter.h"
#include "spool/relay/handover.h"
#include "tests/support/support.h"

#include <gmock/gmock.h>

#include <QImage>

#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace ov::app {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

/// What the opening thread would get, in order; the listener's thread queues.
class Requests : public OpeningQueue {
public:
    OpeningQueue& queue() { return *this; }
    bool QueueOpen(SOpenFileRequest request) override
    {
        // Both lists grow under one lock, so a reader that finds a request at an index finds its
        // time at the same index.
        const std::lock_guard lock(mutex_);
        requests_.push_back(std::move(request));
        queued_at_.push_back(std::chrono::steady_clock::now());
        return true;
    }
    bool QueuePastePosition(QSizeF, int) override { return false; }
    SOpenFileRequest PdfPageRequest(const QString&, int, bool) const override { return {}; }
    int PdfPageCount(const QString&) override { return 0; }
    MultiPageAnswer AskMultiPage(const QString&, bool) override { return {}; }
    std::vector<SOpenFileRequest> taken() const
    {
        const std::lock_guard lock(mutex_);
        return requests_;
    }
    /// When the request at `index` was queued, which is during the listener's pass that read it.
    std::chrono::steady_clock::time_point queued_at(std::size_t index) const
    {
        const std::lock_guard lock(mutex_);
        // at() throws for an index not queued yet, so a test first waits until taken() is long
        // enough.
        return queued_at_.at(index);
    }
    std::vector<std::string> paths() const
    {
        std::vector<std::string> paths;
        // taken() locks for itself; holding the mutex here as well would lock it twice on one
        // thread, which std::mutex doesn't allow.
        for (const SOpenFileRequest& request : taken())
            paths.push_back(request.path.toStdString());
        return paths;
    }

private:
    mutable std::mutex mutex_;
    std::vector<SOpenFileRequest> requests_;
    std::vector<std::chrono::steady_clock::time_point> queued_at_;
};

// Writes each unit low byte first: U+6F22 becomes 0x22, 0x6F, and a character beyond U+FFFF
// becomes two units and so four bytes.
Bytes utf16(std::u16string_view text)
{
    Bytes bytes;
    for (const char16_t unit : text)
        bytes.insert(bytes.end(), {static_cast<std::uint8_t>(unit & 0xFF), static_cast<std::uint8_t>(unit >> 8)});
    return bytes;
}

/// A page file as the relay leaves it in the spool's "tmp" folder.
fs::path relay_page(const test::TempDataRoot& root, int number)
{
    return root.write(fs::path("spool/tmp") / relay_folder_page_name("Studio", number), "page");
}

TEST(RelayMailslot, QueuesEveryWaitingPageInOrderInOnePass)
{
    const test::TempDataRoot root;
    Requests requests;
    RelayMailslot slot(requests.queue());
    ASSERT_TRUE(slot.CreateRelayMailslot());
    // An empty slot is no failure: the read succeeds and queues nothing.
    EXPECT_TRUE(slot.ReadRelayMailslot());
    EXPECT_TRUE(requests.taken().empty());

    std::vector<std::string> pages;
    for (const int number : {1, 2, 3}) {
        pages.push_back(relay_page(root, number).string());
        // All three messages wait before the next read, so one call has to drain the slot rather
        // than take one message.
        ASSERT_TRUE(send_to_mailslot(kRelayMailslotName, encode_relay_mailslot_message(pages.back())));
    }
    EXPECT_TRUE(slot.ReadRelayMailslot());
    const std::vector<SOpenFileRequest> taken = requests.taken();
    EXPECT_EQ(requests.paths(), pages);
    // A message names only a path, so apart from autoPlace the request has to come out bare: no
    // preview, no PDF page, no converter command.
    for (const SOpenFileRequest& request : taken) {
        EXPECT_TRUE(request.autoPlace);
        EXPECT_TRUE(request.preview.isNull());
        EXPECT_FALSE(request.isPdfPage);
        EXPECT_EQ(request.firstPage, 0);
        EXPECT_TRUE(request.converterCommand.isEmpty());
    }
    EXPECT_TRUE(slot.ReadRelayMailslot());
    EXPECT_EQ(requests.taken().size(), pages.size());
}

TEST(RelayMailslot, TakesThePathOfAMessageAsItWasSent)
{
    struct Case {
        Bytes message;
        std::u16string path;
    };
    // The last case gives its length, 13, because a view made from the literal alone would end at
    // the inner zero: 8 units of path, the zero and 4 of "rest".
    const std::vector<Case> cases = {
        {encode_relay_mailslot_message("/tmp/Job_A_1.tif"), u"/tmp/Job_A_1.tif"},
        // Outside ASCII, a pair of surrogates included.
        {utf16(u"/tmp/Zw\u00f6lf \u6f22 \U0001F5A8.tif\0"), u"/tmp/Zw\u00f6lf \u6f22 \U0001F5A8.tif"},
        // Sent without the zero; an odd last byte is no character.
        {[] {
             Bytes message = utf16(u"/tmp/bare");
             message.push_back('x');
             return message;
         }(),
         u"/tmp/bare"},
        {utf16(std::u16string_view(u"/tmp/cut\0rest", 13)), u"/tmp/cut"},
    };
    // The path ends at the first zero or at the last whole unit. "/tmp/bare" has 9 units, so its
    // message is 18 bytes and the 'x'; the 19th byte has no partner and is dropped.
    for (const Case& c : cases)
        EXPECT_EQ(RelayMailslot::RequestOfMessage(c.message).path, QString::fromStdU16String(c.path));
}

/// Log lines of the listener's thread.
class LogLines {
public:
    // Qt takes a plain function as its handler, with no object to go with it, so the lines are
    // static: they outlive an instance, and a later one starts with what is there.
    LogLines() { previous_ = qInstallMessageHandler(&LogLines::take); }
    ~LogLines() { qInstallMessageHandler(previous_); }
    static std::vector<std::string> lines()
    {
        const std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    static void take(QtMsgType, const QMessageLogContext&, const QString& line)
    {
        const std::lock_guard lock(mutex_);
        lines_.push_back(line.toStdString());
    }
    static inline std::mutex mutex_;
    static inline std::vector<std::string> lines_;
    QtMessageHandler previous_;
};

/// Anybody of the data root's group may send a message: only the relay's own pages are opened, and what else a
/// message names holds up nothing.
TEST(RelayListener, RefusesAllButTheRelaysPagesAndPlacesTheNextPageAtOnce)
{
    // Only root (the system's or a user namespace's) can give a page another owner; everything else holds for any user.
    const std::optional<std::string> no_root = test::why_root_is_out_of_reach();
    const test::TempDataRoot root;
    const test::TempDir elsewhere;
    const fs::path tmp = root.path() / "spool/tmp";
    const auto page_path = [&](int number) { return tmp / relay_folder_page_name("Studio", number); };
    // PNG is named because QImage would otherwise pick the format by the file's ending, and some
    // of these names end in .tif.
    const auto picture = [](const fs::path& path) {
        QImage image(30, 20, QImage::Format_RGB888);
        image.fill(QColor(20, 140, 60));
        ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
    };
    fs::create_directories(tmp);
    // The first three have a fitting name but are no plain files: opening a pipe for reading waits
    // for a writer, and /dev/zero has no end, so either could hold the listener up for good.
    ASSERT_EQ(::mkfifo(page_path(1).c_str(), 0660), 0);
    fs::create_symlink("/dev/zero", page_path(2));
    fs::create_directory(page_path(3));
    // Real pictures from here on, so that a refusal has to come from the folder, the owner or the
    // name, not from a failed decoding.
    picture(elsewhere / relay_folder_page_name("Studio", 4));
    if (!no_root) {
        picture(page_path(5));
        ASSERT_EQ(test::run_as_root({"chown", "65534:65534", page_path(5)}), 0);
    }
    picture(tmp / "Job_Studio_6.png");
    picture(tmp / "Job_Studio_06.tif");
    picture(page_path(7));
    std::vector<fs::path> refused = {page_path(1),
                                     page_path(2),
                                     page_path(3),
                                     elsewhere / relay_folder_page_name("Studio", 4),
                                     tmp / "Job_Studio_6.png",
                                     tmp / "Job_Studio_06.tif",
                                     tmp / ".." / relay_folder_page_name("Studio", 8),
                                     relay_folder_page_name("Studio", 9)};
    if (!no_root)
        refused.push_back(page_path(5));

    // Locals are destroyed in reverse order: the listener goes before the slot it reads, the slot
    // before the opening thread it queues into, and the log handler last.
    const LogLines log;
    import_testing::RecordingHost host;
    COpeningThread opening(host, import_testing::product_converters());
    opening.Start();
    RelayMailslot slot(opening);
    COVRelayListeningThread listener(slot);
    listener.start();
    ASSERT_TRUE(test::eventually([&] { return fs::exists(root.path() / "run/OVRelay_mailslot.mailslot"); }));
    for (const fs::path& path : refused)
        ASSERT_TRUE(send_to_mailslot(kRelayMailslotName, encode_relay_mailslot_message(path.string())));
    // The good page goes last, so it is placed only once the listener has got past every refused
    // message.
    ASSERT_TRUE(send_to_mailslot(kRelayMailslotName, encode_relay_mailslot_message(page_path(7).string())));
    const auto sent = std::chrono::steady_clock::now();
    // One pass of the listener, and the opening of a small picture.
    ASSERT_TRUE(import_testing::pump_until([&] { return !host.regions.empty(); }, std::chrono::seconds(2)));
    EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(2));
    ASSERT_EQ(host.regions.size(), 1u);
    EXPECT_EQ(host.regions[0].filePath.toStdString(), page_path(7).string());
    EXPECT_EQ(host.regions[0].valid, 1);

    const std::vector<std::string> lines = LogLines::lines();
    for (const fs::path& path : refused)
        EXPECT_EQ(std::ranges::count_if(lines,
                                        [&](const std::string& line) {
                                            return line.starts_with("Relay page refused: " + path.string() + ": ");
                                        }),
                  1)
            << path;
    // Without root the owner check can't be made, and the test fails rather than pass quietly; it
    // does so last, after the other checks have run.
    if (no_root)
        FAIL() << "another user's page was left out: " << *no_root;
}

TEST(RelayMailslot, LeavesTheRelayToTheFirstProgram)
{
    const test::TempDataRoot root;
    Requests first_requests;
    Requests second_requests;
    RelayMailslot first(first_requests.queue());
    RelayMailslot second(second_requests.queue());
    ASSERT_TRUE(first.CreateRelayMailslot());
    // The failure is reported on standard output, so the capture must start before the second
    // attempt and be ended right after it.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(second.CreateRelayMailslot());
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("CreateMailslot failed with "));
    const std::string page = relay_page(root, 1).string();
    ASSERT_TRUE(send_to_mailslot(kRelayMailslotName, encode_relay_mailslot_message(page)));
    EXPECT_FALSE(second.ReadRelayMailslot());
    EXPECT_TRUE(first.ReadRelayMailslot());
    EXPECT_THAT(first_requests.paths(), ElementsAre(page));
    EXPECT_TRUE(second_requests.taken().empty());
}

TEST(RelayListener, PlacesWhatArrivesAtItsNextPassAndStopsAtOnce)
{
    constexpr auto kInterval = COVRelayListeningThread::kReadInterval;
    const test::TempDataRoot root;
    Requests requests;
    RelayMailslot slot(requests.queue());
    auto listener = std::make_unique<COVRelayListeningThread>(slot);
    listener->start();
    ASSERT_TRUE(test::eventually([&] { return fs::exists(root.path() / "run/OVRelay_mailslot.mailslot"); }));
    std::vector<std::string> pages;
    for (const int number : {1, 2, 3})
        pages.push_back(relay_page(root, number).string());
    // The first page goes alone: its arrival marks when a pass took place, and the next one is due
    // an interval later.
    ASSERT_TRUE(send_to_mailslot(kRelayMailslotName, encode_relay_mailslot_message(pages[0])));
    ASSERT_TRUE(test::eventually([&] { return requests.taken().size() == 1; }));

    // What comes after a pass is placed by the next one, one wait later. A listener that slept twice as long, or
    // read only once, misses this however slow the machine is; the bound is counted from the pass, not the sending.
    const auto first_pass = requests.queued_at(0);
    for (const std::string& path : {pages[1], pages[2]})
        ASSERT_TRUE(send_to_mailslot(kRelayMailslotName, encode_relay_mailslot_message(path)));
    ASSERT_TRUE(test::eventually([&] { return requests.taken().size() == 3; }));
    const auto last_pass = requests.queued_at(2);
    EXPECT_LT(last_pass - first_pass, 2 * kInterval);
    EXPECT_EQ(requests.paths(), pages);

    // Stopped while it waits, it ends before its wait would have: a listener that slept its wait out could not end
    // sooner than one interval after the pass that placed the last file.
    listener.reset();
    // The clock is read after the listener's destructor has returned, so the time covers the whole
    // stop.
    EXPECT_LT(std::chrono::steady_clock::now() - last_pass, kInterval);
    EXPECT_EQ(requests.taken().size(), 3u);
}

/// The pages of a relay printer set to hand its jobs to the layout program, through the relay's own road.
TEST(RelayListener, PlacesThePagesThatTheRelayAnnounces)
{
    const test::TempDataRoot root;
    root.write("color/Printer.icc", "profile");
    Requests requests;
    RelayMailslot slot(requests.queue());
    COVRelayListeningThread listener(slot);
    listener.start();
    ASSERT_TRUE(test::eventually([&] { return fs::exists(root.path() / "run/OVRelay_mailslot.mailslot"); }));

    constexpr std::uint32_t kWidth = 3;
    constexpr std::uint32_t kHeight = 2;
    // Three bytes a pixel: a row takes 9 bytes and a page 18, so both sizes follow from the width
    // and height and must stay in step with them.
    RelayPortHeader header{.page_size = 3 * kWidth * kHeight,
                           .row_stride = 3 * kWidth,
                           .width = kWidth,
                           .height = kHeight,
                           .media_width_in = 8.5f,
                           .media_height_in = 11,
                           .page_width_in = 8,
                           .page_height_in = 10.5f,
                           .image_resolution = 300,
                           .print_resolution = 360};
    header.output_profile = "Printer.icc";
    header.folder_mode = 1;
    header.open_in_layout = 1;
    Bytes document = encode_relay_header(header);
    // Two pages' worth of samples follow the header: 2 × 18 = 36 bytes, which have to come out as
    // two files.
    document.resize(document.size() + 2 * header.page_size, 0x80);

    relay::RelayHandover road({.printer = "Epson3880",
                               .host = "elsewhere",
                               .document = "Doc",
                               .notify_wait = std::chrono::milliseconds(200)});
    // The test sends no message itself: the two requests it waits for have to come from the cutter
    // and the handover.
    relay::PageCutter cutter(road);
    cutter.write(document);
    cutter.finish();
    const fs::path tmp = root.path() / "spool/tmp";
    ASSERT_TRUE(test::eventually([&] { return requests.taken().size() == 2; }));
    EXPECT_THAT(requests.paths(),
                ElementsAre((tmp / "Job_Epson3880_1.tif").string(), (tmp / "Job_Epson3880_2.tif").string()));
    EXPECT_TRUE(requests.taken().front().autoPlace);
}

} // namespace
} // namespace ov::app
