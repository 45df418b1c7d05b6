/*
 * Shows one colour in a sunken frame and exchanges it by drag and drop. A press records its
 * position, and a move beyond the platform's drag distance starts a copy drag with the colour. A
 * valid colour that is dropped is stored, painted and then reported with colorDropped.
 */
#include "colour/ui/color_show_label.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace ov::app {

namespace {

// Data without a colour gives an invalid QColor, by which both the enter and the drop handler
// refuse it.
QColor DroppedColour(const QMimeData* data)
{
    return data ? qvariant_cast<QColor>(data->colorData()) : QColor();
}

} // namespace

QColorShowLabel::QColorShowLabel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setAcceptDrops(true);
}

void QColorShowLabel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    drawFrame(&painter);
    painter.fillRect(contentsRect() & event->rect(), colour_);
}

void QColorShowLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = true;
    pressPosition_ = event->pos();
}

void QColorShowLabel::mouseReleaseEvent(QMouseEvent*)
{
    pressed_ = false;
}

void QColorShowLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_ || (pressPosition_ - event->pos()).manhattanLength() <= QApplication::startDragDistance())
        return;
    auto* data = new QMimeData;
    data->setColorData(colour_);
    QPixmap picture(30, 20);
    picture.fill(colour_);
    {
        // The inner scope ends the painter before the pixmap is handed to the drag.
        QPainter painter(&picture);
        painter.drawRect(0, 0, picture.width() - 1, picture.height() - 1);
    }
    // Cleared before exec(), which runs its own event loop and takes the release that ends the
    // drag.
    pressed_ = false;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(picture);
    drag->exec(Qt::CopyAction);
}

void QColorShowLabel::dragEnterEvent(QDragEnterEvent* event)
{
    if (DroppedColour(event->mimeData()).isValid())
        event->accept();
    else
        event->ignore();
}

void QColorShowLabel::dropEvent(QDropEvent* event)
{
    const QColor colour = DroppedColour(event->mimeData());
    if (!colour.isValid()) {
        event->ignore();
        return;
    }
    colour_ = colour;
    repaint();
    emit colorDropped(colour_.rgb());
    event->accept();
}

} // namespace ov::app
