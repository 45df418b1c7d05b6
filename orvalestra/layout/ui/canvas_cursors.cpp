#include "layout/ui/canvas_cursors.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The pictures live in a static library, whose resources only a program that asks for them keeps.
static void init_layout_pictures()
{
    Q_INIT_RESOURCE(layout_ui);
}

namespace ov::app {

void InitLayoutPictures()
{
    init_layout_pictures();
}

namespace {

QCursor drawn_cursor(const QString& picture, int side, QPoint hot_spot)
{
    init_layout_pictures();
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(picture);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(0, 0, side, side));
    painter.end();
    return QCursor(pixmap, hot_spot.x(), hot_spot.y());
}

} // namespace

const QCursor& TextToolCursor()
{
    static const QCursor cursor = drawn_cursor(QStringLiteral(":/layout/text_tool.svg"), 21, {0, 0});
    return cursor;
}

const QCursor& ColourSamplerCursor()
{
    static const QCursor cursor = drawn_cursor(QStringLiteral(":/layout/colour_sampler.svg"), 16, {0, 15});
    return cursor;
}

} // namespace ov::app
