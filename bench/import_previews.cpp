// Times what a user waits for when pictures come in: the first preview of a large picture through the converters,
// a folder browser filling with thumbnails, and a PDF's page strip scrolling. Prints "name value" lines.
//
//   import_previews first <filters folder> <file>...   seconds until each file's screen preview is read
//   import_previews browser <folder>                   seconds until every thumbnail is there, and the longest pause
//                                                      of the GUI thread meanwhile in milliseconds
//   import_previews strip <pdf>                        frame times of a strip scrolled at 60 frames a second
#include "import/core/converter_runs.h"
#include "import/model/browser/browser_kinds.h"
#include "import/model/pdf/pdf_document.h"
#include "import/ui/folders_browser.h"
#include "import/ui/icon_provider_proxy.h"
#include "import/ui/sequential_page_widget.h"
#include "shell/records/app_preferences.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileSystemModel>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The longest interval between two turns of the event loop while it runs.
class PauseWatch {
public:
    PauseWatch()
    {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const auto now = Clock::now();
            const double pause = std::chrono::duration<double, std::milli>(now - last_).count();
            if (pause > longest_)
                at_ = std::chrono::duration<double, std::milli>(now - start_).count();
            longest_ = std::max(longest_, pause);
            last_ = now;
        });
        timer_.start();
    }
    double longest_ms() const { return longest_; }
    double longest_at_ms() const { return at_; }

private:
    QTimer timer_;
    Clock::time_point start_ = Clock::now();
    Clock::time_point last_ = start_;
    double longest_ = 0;
    double at_ = 0;
};

int first_previews(const std::filesystem::path& filters, const QStringList& files)
{
    const ov::app::ConverterList list{
        filters, {"", "tifraster", "svgraster", "pdfraster", "jpgraster", "psdraster", "pngraster"}};
    for (const QString& file : files) {
        const auto start = Clock::now();
        const auto picture = ov::app::ReadThroughConverters(list, file.toStdString(), false,
                                                            {.limit = 1536, .printer_dpi = 360}, {}, {});
        std::printf("%s %.4f\n", QFileInfo(file).fileName().toUtf8().constData(),
                    picture ? seconds_since(start) : -1.0);
    }
    return 0;
}

int fill_browser(const QString& folder)
{
    ov::app::SAppPreferences preferences;
    ov::app::CMyFoldersBrowser browser(ov::app::kImageBrowser, preferences, nullptr, {});
    browser.SetIconSize(0);
    browser.resize(1900, 1060);
    // The program has been running: its window is up, and the user turns to the folder.
    browser.SetRootFolder(QDir::tempPath() + "/no such folder");
    browser.show();
    for (const auto warm = Clock::now(); seconds_since(warm) < 0.5;)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    const int files = QDir(folder).entryList(QDir::Files).size();
    int arrived = 0;
    QEventLoop loop;
    QObject::connect(&browser.icons(), &ov::app::CIconProviderProxy::hasIcon, [&] {
        if (++arrived == files)
            loop.quit();
    });
    // Once the loads in view have come back, the view moves on, as a user who scrolls through the folder would.
    int shown = 0;
    QTimer scroller;
    scroller.setInterval(20);
    QObject::connect(&scroller, &QTimer::timeout, [&] {
        const QAbstractItemModel& model = *browser.view().model();
        const int rows = model.rowCount(browser.view().rootIndex());
        if (rows > 0 && browser.icons().pendingLoads() == 0) {
            shown = std::min(rows - 1, shown + 40);
            browser.view().scrollTo(model.index(shown, 0, browser.view().rootIndex()));
        }
    });
    QTimer::singleShot(600'000, &loop, &QEventLoop::quit);
    const auto start = Clock::now();
    browser.SetRootFolder(folder);
    scroller.start();
    PauseWatch pauses;
    loop.exec();
    std::printf("fill_seconds %.3f\nlongest_pause_ms %.1f\nlongest_pause_at_ms %.0f\n", seconds_since(start),
                pauses.longest_ms(), pauses.longest_at_ms());
    return arrived == files ? 0 : 1;
}

int scroll_strip(const QString& pdf)
{
    QScrollArea area;
    area.resize(900, 1000);
    ov::app::CPDFDocument document;
    auto* strip = new ov::app::SequentialPageWidget(&area);
    area.setWidget(strip);
    area.setWidgetResizable(true);
    area.show();
    strip->setDocument(&document);
    strip->setDocumentPath(pdf);
    document.Open(pdf);
    while (document.state() == ov::app::CPDFDocument::StateOpening)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    QScrollBar& bar = *area.verticalScrollBar();
    std::vector<double> frames;
    // Ten pixels a frame, down the whole document.
    for (int value = 0; value <= bar.maximum(); value += 10) {
        const auto start = Clock::now();
        bar.setValue(value);
        strip->repaint();
        QApplication::processEvents();
        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        const auto next = start + std::chrono::microseconds(16'667);
        while (Clock::now() < next)
            QApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    std::sort(frames.begin(), frames.end());
    const double within =
        double(std::count_if(frames.begin(), frames.end(), [](double f) { return f <= 16.7; })) / double(frames.size());
    std::printf("frames %zu\nwithin_16_7 %.4f\nslowest_ms %.2f\n", frames.size(), within, frames.back());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() >= 4 && arguments[1] == "first")
        return first_previews(arguments[2].toStdString(), arguments.mid(3));
    if (arguments.size() == 3 && arguments[1] == "browser")
        return fill_browser(arguments[2]);
    if (arguments.size() == 3 && arguments[1] == "strip")
        return scroll_strip(arguments[2]);
    std::fprintf(stderr, "usage: import_previews first <filters> <file>... | browser <folder> | strip <pdf>\n");
    return 2;
}
