// Times the layout tools in the layout program's own window, offscreen, started as the program starts it on the data
// root of its environment, whose printer "Roll" takes a 44 x 60 inch page: 200 pictures with crop marks on it, fitted
// to the roll's width, in a window of 1920 x 1080 whose view shows some 890 x 900 pixels beside the docks. Prints
// lines of "NAME VALUE", times in milliseconds:
//   text_p99 / text_median   a 40-line text with a drop shadow, one key typed into the editor: from the editor's timer
//                            to the view repainted with the text drawn anew, over 100 keys; the view shows the text
//                            and the editor stands below it
//   typing_stall             the longest the GUI thread went without handling its events while 30 keys a second were
//                            typed into that editor for ten seconds, its updates included
//   marks_worst / marks_median  the crop marks' length typed into the panel: the marks rebuilt and the view repainted,
//                            over 40 changes
//   marks_count              the crop marks on the page
//   schemes_worst / schemes_median  "Rotate to fit" chosen as the layout type: its schemes listed and the panel
//                            repainted, over 20 choices, with 1000 schemes of that type in the layouts folder
//   schemes_listed           the entries of the scheme box then, "No Name" aside
// Ends with 1, and says why on the error stream, when the window does not start or a step does not happen.
#include "canvas/records/layout_scheme.h"
#include "canvas/ui/canvas_page_actions.h"
#include "canvas/ui/canvas_refreshes.h"
#include "canvas/ui/crop_mark.h"
#include "canvas/ui/crop_marks_chooser.h"
#include "canvas/ui/image_imports_chooser.h"
#include "canvas/ui/layouts_chooser.h"
#include "canvas/ui/regions_scene.h"
#include "canvas/ui/regions_view.h"
#include "canvas_stand_ins.h"
#include "earlier_run.h"
#include "layout/model/region/cv10_region.h"
#include "layout/ui/text_region.h"
#include "layout/ui/text_region_advanced_features.h"
#include "printing/records/printer_table.h"
#include "samples.h"
#include "shell/model/layout_stores.h"
#include "shell/records/global_settings.h"
#include "shell/records/screen_info.h"
#include "shell/ui/layout_program.h"
#include "shell/ui/main_window.h"
#include "shell/ui/panel/roll_of_settings.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace ov::app {
namespace {

constexpr double kPageWidth = 44;
constexpr double kPageHeight = 60;
constexpr int kColumns = 10;
constexpr int kRows = 20;
constexpr int kSchemes = 1000;
constexpr int kTextLines = 40;

bool WaitFor(const std::function<bool()>& condition, int milliseconds)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

int Fail(const char* why)
{
    fmt::print(stderr, "{}\n", why);
    return 1;
}

/// Notes when the text editor's update timer fires: the single-shot timers of its delay, as the application delivers
/// their events.
class TimerWatch : public QObject {
public:
    TimerWatch() { qApp->installEventFilter(this); }
    ~TimerWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            if (auto* timer = qobject_cast<QTimer*>(watched);
                timer && timer->isSingleShot() && timer->interval() == CTextRegion::kUpdateDelayMs)
                fired = clock.nsecsElapsed();
        return false;
    }

    QElapsedTimer clock;
    qint64 fired = -1;
};

/// The pictures, 3.9 x 2.6 inches each in a grid over the page, each with a stand-in photograph.
void AddPictures(Cv10RegionsScene& scene)
{
    QRandomGenerator random(41);
    const double pitch_x = (kPageWidth - 1) / kColumns;
    const double pitch_y = (kPageHeight - 1) / kRows;
    for (int i = 0; i < kColumns * kRows; ++i) {
        CImageDescription description;
        description.valid = 1;
        description.filePath = QStringLiteral("/photographs/photo%1.tif").arg(i);
        description.widthInches = pitch_x - 0.4;
        description.heightInches = pitch_y - 0.35;
        description.posX = 0.5 + (i % kColumns) * pitch_x;
        description.posY = 0.5 + (i / kColumns) * pitch_y;
        description.previewColumns = description.pixelColumns = 768;
        description.previewRows = description.pixelRows = 512;
        Cv10Region* region = scene.AddRegion(description);
        if (!region)
            continue;
        RegionPictures pictures;
        pictures.preview = ov::bench::stand_in_photograph(768, 512, random, 6);
        region->SetPictures(std::move(pictures));
    }
}

int Run()
{
    // What the user chose in an earlier run: the roll printer at 44 x 60 inches, crop marks on; not the first run,
    // whose arrangement of the docks a moment after the start would narrow the view again.
    SaveEarlierRollRun(kPageWidth, kPageHeight, [](SAppPreferences& prefs) {
        prefs.PrintAnnotation = false;
        prefs.InitialWindowsPositionsSet = true;
    });

    RegisterShellTypes();
    CScreenInfo screens;
    CGlobalSettings settings;
    PrinterTable printers;
    LayoutStores stores;
    ProgramContext context{.settings = settings, .screens = screens, .layout_stores = &stores};
    Cv10Window window(context, printers, Cv10Window::Options{.splash = false});
    if (!window.StartUp({QStringLiteral("Orvalestra")}))
        return Fail("the window did not start");
    CRollOfSettings& panel = window.Panel();
    if (!WaitFor([&] { return panel.isEnabled(); }, 30000))
        return Fail("the panel did not restore its settings");
    window.resize(1920, 1080);
    Cv10RegionsScene& scene = window.Scene();
    const LayoutPageSize page = scene.PageLayout().PageSize();
    if (std::abs(page.page.width - kPageWidth) > 0.01 || std::abs(page.page.length - kPageHeight) > 0.01)
        return Fail("the page is not 44 x 60 inches");
    AddPictures(scene);
    scene.Refreshes().RespondToCropMarks();
    // The pictures' previews made for the printer first, as they are by the time the user turns to the tools.
    const auto prepared = [&] {
        return std::none_of(scene.Regions().begin(), scene.Regions().end(), [](Cv10Region* region) {
            return region->Tasks().IsRunning(RegionTasks::Slot::Preparation);
        });
    };
    if (!WaitFor(prepared, 60000))
        return Fail("the pictures' previews were not made");
    Cv10RegionsView& view = window.View();
    ov::bench::settle();
    view.resetTransform();
    view.ScaleBy(view.viewport()->width() / (kPageWidth * 1000 + 200));
    view.centerOn(kPageWidth * 500, 5000);
    ov::bench::settle();
    const auto marks = [&] {
        const QList<QGraphicsItem*> items = scene.items();
        return std::count_if(items.begin(), items.end(),
                             [](const QGraphicsItem* item) { return item->type() == CCropMark::kType; });
    };

    // For a closer look at one of them, TOOLS_WINDOW_ONLY names it: text, marks or schemes.
    const QString only = qEnvironmentVariable("TOOLS_WINDOW_ONLY");
    const auto runs = [&only](const char* part) { return only.isEmpty() || only == QLatin1String(part); };

    if (runs("text")) {
        // The text, through the page's "Add Text" as its menu gives it, near the top of what the view shows.
        scene.PageActions().AddText(QPointF(kPageWidth * 500, 2000));
        auto* editor = view.viewport()->findChild<CTextRegion*>();
        if (!editor)
            return Fail("the text editor did not open");
        editor->Advanced().DropShadow().setChecked(true);
        QStringList lines;
        for (int i = 1; i <= kTextLines; ++i)
            lines << QStringLiteral("Line %1 of the caption, in the shadow").arg(i);
        editor->Box().setPlainText(lines.join('\n'));
        editor->Box().moveCursor(QTextCursor::End);
        if (!WaitFor([&] { return editor->Region() && !editor->UpdatePending(); }, 5000))
            return Fail("the text region was not made");
        Cv10Region& text = *editor->Region();
        const auto drawn = [&] {
            return !text.Tasks().IsRunning(RegionTasks::Slot::Preparation) &&
                   text.State().source.textSettings.text == editor->Box().toPlainText();
        };
        if (!WaitFor(drawn, 5000))
            return Fail("the text was not drawn");
        // The text in the view, and the editor below it rather than over it, so that each repaint draws the text.
        view.centerOn(&text);
        ov::bench::settle();
        const auto text_shown = [&] {
            const QRect shown = view.mapFromScene(text.sceneBoundingRect()).boundingRect();
            return view.viewport()->rect().contains(shown) && !editor->geometry().intersects(shown);
        };
        editor->move(editor->x(), view.mapFromScene(text.sceneBoundingRect()).boundingRect().bottom() + 40);
        if (!text_shown())
            return Fail("the view does not show the text clear of its editor");

        TimerWatch watch;
        watch.clock.start();
        std::vector<double> text_times;
        for (int i = 0; i < 100; ++i) {
            watch.fired = -1;
            QTest::keyClick(&editor->Box(), static_cast<char>('a' + i % 26));
            if (!WaitFor([&] { return watch.fired >= 0 && !editor->UpdatePending(); }, 5000) || !WaitFor(drawn, 5000))
                return Fail("a typed key did not reach the text");
            view.viewport()->repaint();
            text_times.push_back(static_cast<double>(watch.clock.nsecsElapsed() - watch.fired) / 1e6);
        }
        if (!text_shown())
            return Fail("the text went out of the view or under its editor");

        // 30 keys a second for ten seconds, while a timer of a millisecond notes the longest wait between its calls.
        double stall = 0;
        {
            QElapsedTimer clock;
            clock.start();
            qint64 last = clock.nsecsElapsed();
            QTimer tick;
            tick.setTimerType(Qt::PreciseTimer);
            tick.callOnTimeout([&] {
                const qint64 now = clock.nsecsElapsed();
                stall = std::max(stall, static_cast<double>(now - last) / 1e6);
                last = now;
            });
            int typed = 0;
            QTimer keys;
            keys.setTimerType(Qt::PreciseTimer);
            keys.callOnTimeout([&] {
                QTest::keyClick(&editor->Box(), typed % 40 == 39 ? ' ' : static_cast<char>('a' + typed % 26));
                ++typed;
            });
            tick.start(1);
            keys.start(1000 / 30);
            WaitFor([&] { return typed >= 300; }, 20000);
            keys.stop();
            WaitFor([&] { return !editor->UpdatePending() && drawn(); }, 5000);
            tick.stop();
        }
        editor->Accept();
        WaitFor([&] { return !view.viewport()->findChild<CTextRegion*>(); }, 5000);
        fmt::print("text_p99 {:.2f}\ntext_median {:.2f}\n", ov::bench::percentile(text_times, 0.99),
                   ov::bench::percentile(text_times, 0.5));
        fmt::print("typing_stall {:.2f}\n", stall);
    }

    if (runs("marks")) {

        // The crop marks' length, typed into its field as the user leaves it.
        CCropMarksChooser& chooser = panel.CropMarks();
        const QList<QLineEdit*> fields = chooser.findChildren<QLineEdit*>();
        QLineEdit* length = nullptr;
        for (QLineEdit* field : fields)
            if (field->text() == QLocale().toString(0.25, 'f', 3))
                length = field;
        if (!length)
            return Fail("the crop marks' length field was not found");
        std::vector<double> marks_times;
        for (int i = 0; i < 40; ++i) {
            const double inches = i % 2 == 0 ? 0.3 : 0.25;
            length->setText(QLocale().toString(inches, 'f', 3));
            QElapsedTimer clock;
            clock.start();
            emit length->editingFinished();
            view.viewport()->repaint();
            marks_times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
            if (std::abs(context.settings.Preferences.CropLength - inches) > 1e-9)
                return Fail("the typed length did not reach the preferences");
            ov::bench::settle();
        }

        fmt::print("marks_worst {:.2f}\nmarks_median {:.2f}\nmarks_count {}\n",
                   *std::max_element(marks_times.begin(), marks_times.end()), ov::bench::percentile(marks_times, 0.5),
                   marks());
    }

    if (runs("schemes")) {
        // The schemes: written by the program's own writer, then listed as the type is chosen.
        CLayoutsChooser& layouts = panel.ImageImports().Layouts();
        QDir().mkpath(layouts.Folder());
        for (int i = 0; i < kSchemes; ++i) {
            LayoutScheme scheme;
            scheme.TAG = kLayoutSchemeTag;
            scheme.LayoutMode = 1;
            scheme.LockedWidth = 4 + static_cast<float>(i % 7);
            scheme.GutterLeft = 0.125f;
            scheme.UseAutoFlow = true;
            if (!WriteLayoutScheme(
                    scheme, QDir(layouts.Folder()).filePath(QStringLiteral("Scheme %1").arg(i, 4, 10, QChar('0')))))
                return Fail("a scheme could not be written");
        }
        std::vector<double> scheme_times;
        int listed = 0;
        for (int i = 0; i < 20; ++i) {
            for (const int type : {0, 1}) {
                layouts.TypeBox().setCurrentIndex(type);
                QElapsedTimer clock;
                clock.start();
                emit layouts.TypeBox().activated(type);
                panel.repaint();
                if (type == 1) {
                    scheme_times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
                    listed = layouts.SchemeBox().count() - 1;
                }
                ov::bench::settle();
            }
        }

        fmt::print("schemes_worst {:.2f}\nschemes_median {:.2f}\nschemes_listed {}\n",
                   *std::max_element(scheme_times.begin(), scheme_times.end()),
                   ov::bench::percentile(scheme_times, 0.5), listed);
    }
    return 0;
}

} // namespace
} // namespace ov::app

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A screen at 100 %, where the editor's box and the view's pictures are as large as they come on most screens.
    qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    return ov::app::Run();
}
