/*
 * Draws a scale along one edge of the view and acts as both source and target of guide drags. The
 * setters store scale, geometry and marker and ask for a repaint; painting then goes page by page
 * through PageMarks, which turns the stored values into ticks, labels and shaded spans. Label
 * glyphs are kept between paints, as their shape depends on the number and the font alone. A press
 * records where a drag may begin, and a move far enough from it starts the drag.
 */
#include "canvas/ui/ruler.h"

#include "canvas/records/drag_formats.h"
#include "layout/ui/canvas_fonts.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace ov::app {
namespace {

const QColor kTicks(192, 192, 192);
const QColor kLabels(102, 204, 255);
const QColor kShade(80, 80, 80, 127);
const QColor kMarker(255, 0, 0);

/// The largest "Helvetica" from 12 points down whose lines stay below 16 pixels; 6 points at the least.
QFont ruler_font()
{
    // "Helvetica" is the canvas's own name for its sans-serif face, not whatever the system offers under it.
    MapCanvasFonts();
    QFont font(QStringLiteral("Helvetica"));
    font.setWeight(QFont::Normal);
    for (int points = 12; points >= 6; --points) {
        font.setPointSize(points);
        // The height is rounded first, so 15.4 passes as 15 while 15.5 counts as 16 and goes on to
        // the next smaller size.
        if (std::lround(QFontMetricsF(font).height()) < 16)
            break;
    }
    return font;
}

} // namespace

// font_ has to stay declared before metrics_, which is built from it: members are initialised in
// the order of their declaration.
CRuler::CRuler(QWidget* parent, bool vertical)
    : QFrame(parent), vertical_(vertical), font_(ruler_font()), metrics_(font_)
{
    setAcceptDrops(true);
    setObjectName(vertical ? QStringLiteral("CRuler vertical") : QStringLiteral("CRuler horizontal"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(1);
    setMidLineWidth(1);
    setBackgroundRole(QPalette::Light);
    setMinimumSize(kThickness, kThickness);
    // With the minimum set above, this fixes the size across the ruler at 28 pixels and leaves its
    // length to the layout.
    if (vertical)
        setMaximumWidth(kThickness);
    else
        setMaximumHeight(kThickness);
}

void CRuler::SetScale(double pixels)
{
    scale_ = ScaleFor(pixels);
    update();
}

void CRuler::SetGeometry(const RulerGeometry& geometry, int page_count)
{
    geometry_ = geometry;
    pageCount_ = page_count;
    update();
}

void CRuler::SetMarker(int marker)
{
    // The marker follows the pointer, so an unchanged coordinate must not cost a repaint of all
    // pages.
    if (marker_ == marker)
        return;
    marker_ = marker;
    update();
}

void CRuler::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(kTicks);
    painter.setFont(font_);
    for (int page = 0; page < pageCount_; ++page)
        PaintPage(painter, page);
    // Zero is a valid place, the first pixel of the ruler; a negative marker draws no line.
    if (marker_ >= 0) {
        painter.setPen(kMarker);
        if (vertical_)
            painter.drawLine(QPointF(0, marker_), QPointF(width(), marker_));
        else
            painter.drawLine(QPointF(marker_, 0), QPointF(marker_, height()));
    }
}

// Shapes a number on its first use and returns the stored glyphs afterwards. The reference stays
// good while further labels are added, because an unordered_map does not move its elements when it
// grows.
const CRuler::Label& CRuler::LabelOf(int value)
{
    const auto [found, added] = labels_.try_emplace(value);
    if (added) {
        const QString text = QString::number(value);
        QTextLayout layout(text, font_);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        // From the baseline, as a text is drawn from a point.
        for (QGlyphRun run : layout.glyphRuns()) {
            QVector<QPointF> positions = run.positions();
            // The layout gives positions from the top of the line. Taking off the ascent puts y =
            // 0 on the baseline: with an ascent of 11, a glyph at y 11 moves to 0.
            for (QPointF& at : positions)
                at.ry() -= line.ascent();
            run.setPositions(positions);
            found->second.glyphs.push_back(std::move(run));
        }
        found->second.advance = metrics_.horizontalAdvance(text);
    }
    return found->second;
}

// Paints one page's part of the ruler. With a thickness t of 28, major ticks run from 7 to the far
// edge, half ticks from 14 and quarter ticks from 21. The margin shades are half transparent and
// come last, so they dim the ticks and labels beneath them.
void CRuler::PaintPage(QPainter& painter, int page)
{
    const double t = vertical_ ? width() : height();
    const RulerPageMarks marks = PageMarks(geometry_, page, scale_, t, LineHeight(), vertical_);
    // Along the ruler at `along`, across it from `from` to the far edge.
    const auto tick = [&](double along, double from) {
        if (vertical_)
            painter.drawLine(QPointF(from, along), QPointF(t, along));
        else
            painter.drawLine(QPointF(along, from), QPointF(along, t));
    };
    painter.setPen(kTicks);
    for (const double x : marks.major)
        tick(x, t / 4);
    for (const double x : marks.half)
        tick(x, t / 2);
    for (const double x : marks.quarter)
        tick(x, 3 * t / 4);
    painter.setPen(kLabels);
    for (const RulerLabel& label : marks.labels) {
        const Label& shaped = LabelOf(label.value);
        // A horizontal label ends 1.3 pixels before its place: at 100 with an advance of 12 it
        // begins at 86.7. A vertical one sits 2 pixels above its place, cut to a whole pixel, so
        // 50.7 gives a baseline of 48.
        const QPointF baseline =
            vertical_ ? QPointF(3, std::trunc(label.at - 2)) : QPointF(label.at - 1.3 - shaped.advance, 3 * t / 4);
        for (const QGlyphRun& run : shaped.glyphs)
            painter.drawGlyphRun(baseline, run);
    }
    const auto shade = [&](const RulerSpan& span) {
        if (span.length <= 0)
            return;
        if (vertical_)
            painter.fillRect(QRectF(0, span.start, kThickness, span.length), kShade);
        else
            painter.fillRect(QRectF(span.start, 0, span.length, kThickness), kShade);
    };
    shade(marks.leadingShade);
    shade(marks.trailingShade);
}

void CRuler::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressPoint_ = event->pos();
    QFrame::mousePressEvent(event);
}

void CRuler::mouseMoveEvent(QMouseEvent* event)
{
    // The distance is the sum of both directions: with a start distance of 10, a move of 6 across
    // and 3 down is still no drag.
    if (!(event->buttons() & Qt::LeftButton) ||
        (event->pos() - pressPoint_).manhattanLength() < QApplication::startDragDistance()) {
        QFrame::mouseMoveEvent(event);
        return;
    }
    auto* data = new QMimeData;
    // The payload is empty because the format alone marks a new guide; its direction travels in
    // the text.
    data->setData(kGuideDragFormat, QByteArray());
    data->setText(vertical_ ? kVerticalGuideText : kHorizontalGuideText);
    QPixmap picture(vertical_ ? QSize(4, 128) : QSize(128, 4));
    picture.fill(Qt::white);
    {
        // The inner block ends the painter before the pixmap is handed to the drag.
        QPainter p(&picture);
        p.setPen(QPen(QBrush(kTicks), 2, Qt::DashDotLine));
        if (vertical_)
            p.drawLine(QPointF(2, 0), QPointF(2, 128));
        else
            p.drawLine(QPointF(0, 2), QPointF(128, 2));
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(picture);
    // The hot spot lies on the dashed line, so the line and not the picture's corner is under the
    // pointer.
    drag->setHotSpot(vertical_ ? QPoint(2, 0) : QPoint(0, 2));
    drag->exec(Qt::MoveAction);
}

void CRuler::dragEnterEvent(QDragEnterEvent* event)
{
    // Only a guide of this program is taken: its drag comes from one of the program's own widgets.
    if (event->mimeData()->hasFormat(kGuideDeleteDragFormat) && event->source())
        event->acceptProposedAction();
    else
        event->ignore();
}

void CRuler::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(kGuideDeleteDragFormat) && event->source())
        event->acceptProposedAction();
    else
        QFrame::dragMoveEvent(event);
}

void CRuler::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(kGuideDeleteDragFormat) || !event->source()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The identity bytes are passed on unread; finding the guide that they name is left to the
    // remover.
    if (remover_)
        remover_(event->mimeData()->data(kGuideDeleteDragFormat));
}

} // namespace ov::app
