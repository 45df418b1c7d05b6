// The hot folder of the real window, printing through the real print server of a private data root whose printer is
// paused, so that the jobs stay in its queue.
#include "canvas/ui/canvas_page_items.h"
#include "canvas/ui/regions_scene.h"
#include "formats/spool_folder.h"
#include "layout/model/clipboard/layout_clipboard.h"
#include "layout/model/templates/layout_templates.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/socket.h"
#include "printing/records/printer_table.h"
#include "shell/model/layout_stores.h"
#include "shell/ui/layout_program.h"
#include "shell/ui/main_window.h"
#include "shell/ui/panel/roll_of_settings.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <string_view>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ov::app {
namespace {

using namespace std::chrono_literals;

constexpr const char* kPrinters =
    "FILTER:tifraster:TIFF:tif\nFILTER:jpgraster:JPEG:jpg\nFILTER:pngraster:PNG:png\nFILTER:pdfraster:PDF:pdf\n"
    "PRINTER:127.0.0.1:Epson3880:Epson3880:127.0.0.1/9100:epson3880:spool/jobclient -p Epson3880:compress:NONE\n";

class HotFolderWindow : public testing::Test {
protected:
    HotFolderWindow()
    {
        RegisterShellTypes();
        root_.write("ov_config", kPrinters);
        std::filesystem::create_directories(folder_);
    }
    void SetUp() override
    {
        if (std::string(testing::UnitTest::GetInstance()->current_test_info()->name()).find("Fail") ==
            std::string::npos)
            root_.write("spool/printers/Epson3880/que", "");
    }
    ~HotFolderWindow() override
    {
        window_.reset();
        test::end_processes_in(root_.path());
    }

    void Start(HotFolderSettings settings, HotFolderTimes times)
    {
        window_ = std::make_unique<Cv10Window>(context_, printers_, Cv10Window::Options{.splash = false});
        ASSERT_TRUE(window_->StartUp({"Orvalestra"}));
        settings.folder = folder_.string();
        ASSERT_TRUE(window_->StartListening(settings, times));
    }

    /// A PNG of `width` by `height` pixels, made outside the folder.
    std::string Picture(const std::string& name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(30, 120, 200));
        const std::filesystem::path path = dir_ / name;
        EXPECT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
        return read_file(path);
    }

    std::vector<std::string> Queued() const
    {
        std::vector<std::string> jobs;
        const QueueFolder queue("Epson3880");
        for (int job = 1; std::filesystem::exists(queue.description(JobPlace::Queued, job)); ++job)
            jobs.push_back(read_file(queue.description(JobPlace::Queued, job)));
        return jobs;
    }

    /// No dialog of any kind came up.
    static int OpenDialogs()
    {
        int open = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            open += widget->isVisible() && qobject_cast<QDialog*>(widget) ? 1 : 0;
        return open;
    }

    static void Pump(std::chrono::milliseconds time);

    test::TempDataRoot root_;
    test::TempDir dir_;
    std::filesystem::path folder_ = dir_ / "hot";
    SettingsFiles files_{.current = QString::fromStdString((dir_ / "store.ini").string())};
    CGlobalSettings store_{files_};
    CScreenInfo screens_;
    LayoutStores stores;
    ProgramContext context_{.settings = store_, .screens = screens_, .layout_stores = &stores};
    PrinterTable printers_;
    std::unique_ptr<Cv10Window> window_;
};

/// Handles events until `condition` holds; false when it did not within `limit`.
bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

const HotFolderTimes kQuick{.afterClose = 300ms, .unchanged = 1500ms, .look = 50ms, .relist = 200ms, .minute = 1h};

void HotFolderWindow::Pump(std::chrono::milliseconds time)
{
    PumpUntil([] { return false; }, time);
}

TEST_F(HotFolderWindow, APictureCopiedInPrintsWholeWithNoWindowOpened)
{
    Start({.imagesThresholdOn = true, .images = 1}, kQuick);
    const std::string bytes = Picture("harbour.png", 600, 400);
    WriteFile(folder_ / "harbour.png", bytes);
    ASSERT_TRUE(PumpUntil([&] { return Queued().size() == 1; }, 20s));
    const std::string job = Queued()[0];
    // Named, as the panel names the layout, by its picture; the hot folder's jobs always carry the page.
    EXPECT_NE(job.find("JOBNAME:harbour_png_pg1\n"), std::string::npos) << job;
    EXPECT_NE(job.find((folder_ / "harbour.png").string()), std::string::npos) << job;
    EXPECT_EQ(window_->Scene().Regions().size(), 1);
    const CImageDescription& placed = window_->Scene().Regions()[0]->State().source.description;
    EXPECT_EQ(placed.pixelRows * placed.pixelColumns, 600 * 400);
    EXPECT_EQ(OpenDialogs(), 0);

    // The page is taken: a second picture goes onto it and prints nothing more.
    WriteFile(folder_ / "second.png", Picture("second.png", 200, 100));
    ASSERT_TRUE(PumpUntil([&] { return window_->Scene().Regions().size() == 2; }, 20s));
    Pump(500ms);
    EXPECT_EQ(Queued().size(), 1U);
}

TEST_F(HotFolderWindow, APictureWrittenSlowlyOrCutOffNeverPrintsInPart)
{
    Start({.imagesThresholdOn = true, .images = 1}, kQuick);
    const std::string bytes = Picture("slow.png", 1200, 800);
    {
        // Written over ten seconds, in twenty pieces, through one open file.
        std::ofstream out(folder_ / "slow.png", std::ios::binary);
        const std::size_t piece = bytes.size() / 20 + 1;
        for (std::size_t done = 0; done < bytes.size(); done += piece) {
            out.write(bytes.data() + done, static_cast<std::streamsize>(std::min(piece, bytes.size() - done)));
            out.flush();
            Pump(500ms);
            ASSERT_TRUE(Queued().empty()) << "printed after " << done << " of " << bytes.size() << " bytes";
        }
    }
    ASSERT_TRUE(PumpUntil([&] { return Queued().size() == 1; }, 20s));
    ASSERT_EQ(window_->Scene().Regions().size(), 1);
    // Whole: all of its pixels, whichever way placement turned it.
    const CImageDescription& placed = window_->Scene().Regions()[0]->State().source.description;
    EXPECT_EQ(placed.pixelRows * placed.pixelColumns, 1200 * 800);

    // A copy killed halfway leaves half a picture, which is never placed nor printed; the user is told.
    window_->Scene().PageItems().DeleteAllPages();
    test::MessageBoxes boxes;
    const std::string half = bytes.substr(0, bytes.size() / 2);
    WriteFile(dir_ / "half.png", half);
    QProcess copy;
    copy.start("sh", {"-c", QString("cat '%1' > '%2'; exec sleep 60")
                                .arg(QString::fromStdString((dir_ / "half.png").string()),
                                     QString::fromStdString((folder_ / "cut.png").string()))});
    ASSERT_TRUE(copy.waitForStarted());
    Pump(300ms);
    copy.kill();
    copy.waitForFinished();
    const std::vector<std::string> shown = boxes.await();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_NE(shown[0].find("cut.png"), std::string::npos) << shown[0];
    Pump(1s);
    EXPECT_EQ(Queued().size(), 1U);
    for (const Cv10Region* region : window_->Scene().Regions())
        EXPECT_NE(region->State().source.description.filePath.toStdString(), (folder_ / "cut.png").string());
}

TEST_F(HotFolderWindow, AnUnreadableFilesMessageWaitsForTheUserWhileTheNextPicturePrints)
{
    Start({.imagesThresholdOn = true, .images = 1}, kQuick);
    WriteFile(folder_ / "broken.png", "not a picture");
    // Nobody answers the message; once it is up the next picture comes, and it is closed only after that printed
    // or after a long while.
    const auto since = std::chrono::steady_clock::now();
    bool next_written = false;
    bool printed_meanwhile = false;
    std::vector<std::string> told;
    QTimer night;
    night.callOnTimeout([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (!std::exchange(next_written, true))
            WriteFile(folder_ / "harbour.png", Picture("harbour.png", 600, 400));
        printed_meanwhile = Queued().size() == 1;
        if (printed_meanwhile || std::chrono::steady_clock::now() - since > 30s) {
            told.push_back(box->text().toStdString());
            box->close();
        }
    });
    night.start(50);
    ASSERT_TRUE(PumpUntil([&] { return !told.empty(); }, 40s));
    EXPECT_TRUE(printed_meanwhile);
    EXPECT_NE(told[0].find("broken.png"), std::string::npos) << told[0];
    ASSERT_EQ(window_->Scene().Regions().size(), 1);
    EXPECT_EQ(window_->Scene().Regions()[0]->State().source.description.filePath.toStdString(),
              (folder_ / "harbour.png").string());
    EXPECT_NE(Queued()[0].find("JOBNAME:harbour_png_pg1\n"), std::string::npos) << Queued()[0];
}

TEST_F(HotFolderWindow, TheTimerPrintsTheFirstPageOnce)
{
    HotFolderTimes times = kQuick;
    times.minute = 1500ms;
    Start({.imagesThresholdOn = true, .images = 5, .timeThresholdOn = true, .minutes = 1}, times);
    WriteFile(folder_ / "harbour.png", Picture("harbour.png", 600, 400));
    ASSERT_TRUE(PumpUntil([&] { return Queued().size() == 1; }, 20s));
    EXPECT_NE(Queued()[0].find("JOBNAME:harbour_png_pg1\n"), std::string::npos) << Queued()[0];
    // Later periods, and more pictures that reach the images threshold, print the page no more.
    for (int more = 0; more < 5; ++more)
        WriteFile(folder_ / ("more" + std::to_string(more) + ".png"), Picture("more.png", 100, 100));
    Pump(4s);
    EXPECT_EQ(Queued().size(), 1U);
    EXPECT_EQ(OpenDialogs(), 0);
}

TEST_F(HotFolderWindow, PrintFailuresStayInTheirProgressDialogAndNothingIsQueuedInPart)
{
    // First a printer that the server does not have, then a data root that the server cannot work in.
    std::optional<test::ScopedEnv> broken;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"refused", [] {}},
        {"unusable data root",
         [&] {
             WriteFile(dir_ / "not-a-folder", "");
             broken.emplace("ZEDIDIRI", (dir_ / "not-a-folder").string());
         }},
    };
    store_.Preferences.DoNotShowPrintIntent = true;
    window_ = std::make_unique<Cv10Window>(context_, printers_, Cv10Window::Options{.splash = false});
    ASSERT_TRUE(window_->StartUp({"Orvalestra"}));
    WriteFile(dir_ / "harbour.png", Picture("harbour.png", 600, 400));
    window_->OpenFile(QString::fromStdString((dir_ / "harbour.png").string()));
    ASSERT_TRUE(PumpUntil([&] { return window_->Scene().Regions().size() == 1; }, 20s));
    for (const auto& [what, spoil] : cases) {
        spoil();
        test::MessageBoxes boxes;
        window_->Action("actionPrint")->trigger();
        QProgressDialog* dialog = nullptr;
        ASSERT_TRUE(PumpUntil(
            [&] {
                for (QWidget* widget : QApplication::topLevelWidgets())
                    if (auto* shown = qobject_cast<QProgressDialog*>(widget);
                        shown && shown->isVisible() && shown->labelText().startsWith("Couldn"))
                        dialog = shown;
                return dialog != nullptr;
            },
            20s))
            << what;
        Pump(500ms);
        EXPECT_TRUE(dialog->isVisible()) << what;
        if (std::string_view(what) == "refused")
            test::screenshot(*dialog, "print_refused");
        EXPECT_EQ(dialog->windowTitle(), "Printing harbour_png") << what;
        EXPECT_TRUE(boxes.take().empty()) << what << ": told in the dialog, not in a box";
        EXPECT_TRUE(Queued().empty()) << what;
        dialog->cancel();
        Pump(100ms);
    }
}

TEST_F(HotFolderWindow, AServerThatCannotBeReachedIsToldInTheProgressDialogAndNothingIsQueued)
{
    // The printer is another computer's, and on its listener's port another program answers, as when something
    // else took the port before the listener could start.
    root_.write("ov_config", "FILTER:pngraster:PNG:png\n"
                             "PRINTER:127.0.0.2:Epson3880:Epson3880:127.0.0.1/9100:epson3880:spool/jobclient -p "
                             "Epson3880:compress:NONE\n");
    const Fd other = tcp_listen("127.0.0.2", 0);
    std::atomic<bool> done = false;
    std::jthread answering([&] {
        while (!done) {
            try {
                const Fd peer = tcp_accept(other.get(), {.timeout = 100ms});
                write_all(peer.get(), std::string_view("SSH-2.0-other\r\n"));
            } catch (const std::system_error&) {
                // Nobody came, or the caller went.
            }
        }
    });
    const auto stop = qScopeGuard([&] { done = true; });
    const test::ScopedEnv port(kTcpmuxPortVariable, std::to_string(local_endpoint(other.get()).port));
    store_.Preferences.DoNotShowPrintIntent = true;
    window_ = std::make_unique<Cv10Window>(context_, printers_, Cv10Window::Options{.splash = false});
    ASSERT_TRUE(window_->StartUp({"Orvalestra"}));
    WriteFile(dir_ / "harbour.png", Picture("harbour.png", 600, 400));
    window_->OpenFile(QString::fromStdString((dir_ / "harbour.png").string()));
    // The panel stays disabled until the opening thread has finished with the picture, a moment after its region
    // came, and a click on a disabled button does nothing.
    ASSERT_TRUE(PumpUntil(
        [&] { return window_->Scene().Regions().size() == 1 && window_->Panel().PrintButton().isEnabled(); }, 20s));

    test::MessageBoxes boxes;
    window_->Panel().PrintButton().click();
    QProgressDialog* dialog = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* shown = qobject_cast<QProgressDialog*>(widget);
                    shown && shown->isVisible() && shown->labelText().startsWith("Couldn"))
                    dialog = shown;
            return dialog != nullptr;
        },
        20s));
    Pump(500ms);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Printing harbour_png");
    // Whether the other program's close reads as the end or as a reset, the dialog says that no server answered.
    EXPECT_TRUE(
        dialog->labelText().startsWith("Couldn't connect to remote print server.\nPrintClient: No data from server."))
        << dialog->labelText().toStdString();
    EXPECT_TRUE(boxes.take().empty()) << "told in the dialog, not in a box";
    EXPECT_TRUE(Queued().empty());
    EXPECT_FALSE(std::filesystem::exists(root_.path() / "spool/printers/Epson3880/reqs"));
    dialog->cancel();
}

TEST_F(HotFolderWindow, AJobThatThePrinterRefusesSaysWhyInTheWindow)
{
    // A port that is bound and never listens refuses every connection.
    const int refusing = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(refusing, 0);
    const auto close_port = qScopeGuard([&] { ::close(refusing); });
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    ASSERT_EQ(::bind(refusing, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(::getsockname(refusing, reinterpret_cast<sockaddr*>(&address), &length), 0);
    // Installed as the set-up program installs it, with its scripts and an enabled queue.
    std::filesystem::remove(root_.path() / "ov_config");
    const QString install = QCoreApplication::applicationDirPath() + "/install_printer";
    ASSERT_EQ(QProcess::execute(install, {}), 0);
    ASSERT_EQ(
        QProcess::execute(install, {"Epson3880", "epson3880", QString("127.0.0.1/%1").arg(ntohs(address.sin_port))}),
        0);

    store_.Preferences.DoNotShowPrintIntent = true;
    window_ = std::make_unique<Cv10Window>(context_, printers_, Cv10Window::Options{.splash = false});
    ASSERT_TRUE(window_->StartUp({"Orvalestra"}));
    WriteFile(dir_ / "harbour.png", Picture("harbour.png", 600, 400));
    window_->OpenFile(QString::fromStdString((dir_ / "harbour.png").string()));
    // A click on the panel, disabled until the opening thread is done with the picture, would do nothing.
    ASSERT_TRUE(PumpUntil(
        [&] { return window_->Scene().Regions().size() == 1 && window_->Panel().PrintButton().isEnabled(); }, 20s));

    window_->Panel().PrintButton().click();
    // The server takes the job whole; only the scheduler finds that the printer cannot be reached, and the window
    // says so beside itself, without holding the user up.
    const auto told = [&] {
        std::vector<std::string> texts;
        for (const QMessageBox* box : window_->findChildren<QMessageBox*>())
            if (box->isVisible() && !box->isModal())
                texts.push_back((box->windowTitle() + ": " + box->text()).toStdString());
        return texts;
    };
    ASSERT_TRUE(PumpUntil([&] { return !told().empty(); }, 60s))
        << Queued().size() << " queued; the spool's log: " << std::ifstream(root_.path() / "spool/log").rdbuf();
    ASSERT_EQ(told().size(), 1u);
    const std::string text = told()[0];
    EXPECT_EQ(text, "Print failed: Job r-1 has not printed on Epson3880: Job r-1 finished with error # 130: Error: the "
                    "gateway epson3880 ended with code 7 before it had taken the page.")
        << "the scheduler's reason, as the queue viewer shows it";
    EXPECT_EQ(Queued().size(), 1U) << "the job stays in its queue";
    EXPECT_EQ(window_->statusBar()->currentMessage().toStdString(), text.substr(text.find(": ") + 2));
}

} // namespace
} // namespace ov::app
