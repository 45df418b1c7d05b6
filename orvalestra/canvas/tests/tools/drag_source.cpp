// drag_source [--film-strip] [--x X --y Y] FILE...: a small window in a process of its own that offers FILEs as a
// file manager does, as URLs, once the mouse is pressed in it and moved; with --film-strip also as the image
// browsers' film strip. It prints "ready" once shown and "dropped N" (N the drop action, 0 for none) when the drag
// ends, and quits a few seconds later.

#include "canvas/records/drag_formats.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {

class Source : public QWidget {
public:
    Source(QStringList paths, bool film_strip) : paths_(std::move(paths)), film_strip_(film_strip)
    {
        setWindowTitle(QStringLiteral("drag_source"));
        setFixedSize(200, 120);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, QColor(40, 120, 200));
        setPalette(colours);
        setAutoFillBackground(true);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { press_ = event->pos(); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!(event->buttons() & Qt::LeftButton) || dragging_)
            return;
        if ((event->pos() - press_).manhattanLength() < QApplication::startDragDistance())
            return;
        dragging_ = true;
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (const QString& path : paths_)
            urls << QUrl::fromLocalFile(path);
        data->setUrls(urls);
        if (film_strip_)
            data->setData(ov::app::kFilmStripDragFormat, paths_.join('\n').toUtf8());
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
        std::printf("dropped %d\n", static_cast<int>(action));
        std::fflush(stdout);
        // The target asks for the data after the drop: it stays on offer a while longer.
        QTimer::singleShot(3000, qApp, &QApplication::quit);
    }

private:
    QStringList paths_;
    bool film_strip_ = false;
    bool dragging_ = false;
    QPoint press_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    bool film_strip = false;
    QPoint at(0, 0);
    QStringList paths;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--film-strip"))
            film_strip = true;
        else if (argument == QLatin1String("--x") && i + 1 < arguments.size())
            at.setX(arguments[++i].toInt());
        else if (argument == QLatin1String("--y") && i + 1 < arguments.size())
            at.setY(arguments[++i].toInt());
        else
            paths << argument;
    }
    Source source(paths, film_strip);
    source.move(at);
    source.show();
    QTimer::singleShot(0, [] {
        std::printf("ready\n");
        std::fflush(stdout);
    });
    return QApplication::exec();
}
