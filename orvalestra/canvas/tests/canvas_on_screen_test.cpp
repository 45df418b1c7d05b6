// The canvas in a real window, driven by real input: xdotool moves and presses the X pointer, and drag_source offers
// files from a process of its own as a file manager does. These run on a display (canvas_on_screen_test.py starts
// one); elsewhere they skip.
#include "canvas/ui/regions_view.h"
#include "scene_fixture.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"

#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace ov::app::testing {
namespace {

/// The canvas as the main window lays it out: the rulers' corner, the rulers above and left of the view.
class CanvasHost : public QWidget {
public:
    explicit CanvasHost(Cv10RegionsScene& scene) : view(&scene, this)
    {
        setWindowTitle(QStringLiteral("Orvalestra canvas"));
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(1, 1, 1, 1);
        grid->setSpacing(1);
        corner.setFixedSize(24, 24);
        horizontalRuler.setFixedHeight(24);
        verticalRuler.setFixedWidth(24);
        for (QWidget* ruler : {&corner, &horizontalRuler, &verticalRuler}) {
            ruler->setAutoFillBackground(true);
            ruler->setPalette(QPalette(QColor(0x45, 0x4a, 0x50)));
        }
        grid->addWidget(&corner, 0, 0);
        grid->addWidget(&horizontalRuler, 0, 1);
        grid->addWidget(&verticalRuler, 1, 0, -1, 1, Qt::AlignJustify);
        grid->addWidget(&view, 1, 1);
        setGeometry(0, 0, 1500, 1000);
    }

    /// The screen point of a scene point.
    QPoint Screen(QPointF scene_point) const { return view.viewport()->mapToGlobal(view.mapFromScene(scene_point)); }

    QWidget corner;
    QWidget horizontalRuler;
    QWidget verticalRuler;
    Cv10RegionsView view;
};

class CanvasOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs a display: canvas_on_screen_test.py or scripts/screenshots give one";
        xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xdotool_.isEmpty())
            GTEST_SKIP() << "xdotool is not installed";
        host_ = std::make_unique<CanvasHost>(*f.scene);
        host_->show();
        ASSERT_TRUE(test::process_until([&] { return host_->isActiveWindow() || host_->isVisible(); }));
        // The letter page fills 680 x 880 pixels, a second page beside it reaches 1360.
        host_->view.ScaleBy(0.08);
        wait_for([] { return false; }, 300);
    }

    /// Runs xdotool with `arguments` while the canvas goes on handling events.
    void Xdotool(const QStringList& arguments)
    {
        QProcess process;
        process.start(xdotool_, arguments);
        ASSERT_TRUE(process.waitForStarted());
        ASSERT_TRUE(test::process_until([&] { return process.state() == QProcess::NotRunning; }));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }

    /// Presses in the drag source's window and releases at `target` (screen), moving in steps.
    void DragFromSource(QProcess& source, QPoint target)
    {
        ASSERT_TRUE(test::process_until([&] { return source.canReadLine(); })) << "drag_source did not start";
        source.readLine();
        const QPoint from(1700, 100);
        QStringList steps{"mousemove", "--sync", QString::number(from.x()), QString::number(from.y()),
                          "mousedown", "1"};
        for (int i = 1; i <= 8; ++i) {
            const QPoint at = from + (target - from) * i / 8;
            steps << "sleep"
                  << "0.05"
                  << "mousemove"
                  << "--sync" << QString::number(at.x()) << QString::number(at.y());
        }
        steps << "sleep"
              << "0.2"
              << "mouseup"
              << "1";
        Xdotool(steps);
        ASSERT_TRUE(test::process_until([&] {
            dropped_ += QString::fromUtf8(source.readAllStandardOutput());
            return dropped_.contains(QLatin1String("dropped"));
        })) << "the drag did not end";
    }

    /// Starts drag_source with a window at (1600, 50) offering `files`.
    void StartSource(QProcess& source, const QStringList& files, bool film_strip)
    {
        QStringList arguments{"--x", "1600", "--y", "50"};
        if (film_strip)
            arguments << "--film-strip";
        source.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        source.start(QString::fromStdString((test::tools_dir() / "drag_source").string()), arguments + files);
        ASSERT_TRUE(source.waitForStarted());
    }

    QString File(const char* name)
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        return path;
    }

    ~CanvasOnScreen() override
    {
        if (source.state() != QProcess::NotRunning && !source.waitForFinished(10000))
            source.kill();
    }

    SceneFixture f;
    std::unique_ptr<CanvasHost> host_;
    QString xdotool_;
    /// What drag_source said when its drag ended.
    QString dropped_;
    /// The drag source, which goes on offering its data a little after the drop.
    QProcess source;
    QTemporaryDir dir_;
};

TEST_F(CanvasOnScreen, FilesFromAnotherProgramOpenOnEmptyCanvas)
{
    const QStringList files{File("one;two.jpg"), File("three.tif")};
    StartSource(source, files, false);
    // Right of the page: empty canvas.
    DragFromSource(source, host_->Screen(QPointF(11000, 3000)));
    ASSERT_TRUE(wait_for([&] { return f.shell.opened.size() == 2; })) << dropped_.toStdString();
    EXPECT_EQ(f.shell.opened, files);
    EXPECT_TRUE(f.opening.queued.empty());
    test::screenshot(*host_, "canvas_drop_empty");
}

TEST_F(CanvasOnScreen, AFilmStripDroppedOnAPageOpensFromThatPage)
{
    f.scene->AddPage();
    const QStringList files{File("a.png"), File("b.png")};
    StartSource(source, files, true);
    DragFromSource(source, host_->Screen(QPointF(8500 + 4000, 5000)));
    ASSERT_TRUE(wait_for([&] { return f.opening.queued.size() == 2; })) << dropped_.toStdString();
    for (const SOpenFileRequest& request : f.opening.queued)
        EXPECT_EQ(request.firstPage, 1);
    EXPECT_EQ(f.opening.queued[0].path, files[0]);
    EXPECT_TRUE(f.shell.opened.isEmpty());
    test::screenshot(*host_, "canvas_drop_page");
}

} // namespace
} // namespace ov::app::testing
