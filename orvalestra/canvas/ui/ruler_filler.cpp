/*
 * Lets the user choose the page grid by dragging from the corner between the rulers. A press shows
 * a popup in the window, each move sizes it from the press point through GridFromDrag, and the
 * release hides it and emits the chosen grid packed into one number. The popup holds the grid
 * during the drag, and the filler reads it back at the end. The popup is made on the first press
 * and used again afterwards.
 */
#include "canvas/ui/ruler_filler.h"

#include "shell/records/painting_helpers.h"

#include <QMouseEvent>
#include <QPainter>

namespace ov::app {

CTransparentPages::CTransparentPages(QWidget* parent, bool book_mode) : QWidget(parent), bookMode_(book_mode)
{
    grid_.columns = 0;
    grid_.rows = 0;
    grid_.columnMajor = !book_mode;
}

void CTransparentPages::SetGridFromRect(const QRect& rect)
{
    const FillerGrid grid = GridFromDrag(rect.width(), rect.height(), bookMode_);
    // A change of direction can leave the size as it was, and then setGeometry alone brings no
    // repaint, so the arrows and the text would stay old.
    const bool turned = grid.columnMajor != grid_.columnMajor;
    grid_ = grid;
    setGeometry(rect.x(), rect.y(), grid.width, grid.height);
    if (turned)
        update();
}

void CTransparentPages::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.fillRect(rect(), QColor(127, 127, 127, 127));
    for (int c = 0; c < grid_.columns; ++c)
        for (int r = 0; r < grid_.rows; ++r) {
            // The inset of 4 pixels on each side leaves 8 between the outlines of neighbouring
            // pages.
            const QRectF cell = QRectF(c * kFillerCellWidth, r * kFillerCellHeight, kFillerCellWidth, kFillerCellHeight)
                                    .adjusted(4, 4, -4, -4);
            p.drawRect(cell);
            p.fillRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), Qt::white);
        }
    p.setPen(QColor(128, 0, 0));
    // The lower half takes the odd pixel: a height of 151 splits into 75 and 76.
    const QRect upper(0, 0, width(), height() / 2);
    const QRect lower(0, height() / 2, width(), height() - height() / 2);
    // One column shows no text, two show the count, and three or more also show the direction.
    if (grid_.columns > 1)
        p.drawText(upper, Qt::AlignHCenter | Qt::AlignBottom, tr("%1 by %2").arg(grid_.columns).arg(grid_.rows));
    if (grid_.columns > 2)
        p.drawText(lower, Qt::AlignHCenter | Qt::AlignTop,
                   grid_.columnMajor ? tr("Grows horizontally") : tr("Grows vertically"));
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(QColor(0, 0, 0));
    if (grid_.columnMajor) {
        for (int r = 0; r < grid_.rows; ++r) {
            const double y = r * kFillerCellHeight + kFillerCellHeight / 2.0;
            DrawArrow(p, QPointF(width() - 15, y), QPointF(width() - 1, y), 7, false);
        }
    } else {
        for (int c = 0; c < grid_.columns; ++c) {
            const double x = c * kFillerCellWidth + kFillerCellWidth / 2.0;
            DrawArrow(p, QPointF(x, height() - 15), QPointF(x, height() - 1), 7, false);
        }
    }
}

// Three columns by two rows growing sideways give 3 + 512 + 65536 = 0x10203. Counts are cut to 8
// bits, so 256 would read as 0.
std::uint32_t CRulerFiller::LayoutMask(int columns, int rows, bool column_major)
{
    return (static_cast<std::uint32_t>(columns) & 0xFF) | ((static_cast<std::uint32_t>(rows) & 0xFF) << 8) |
           (column_major ? 0x10000u : 0u);
}

CRulerFiller::CRulerFiller(QWidget* parent, QWidget* window, std::function<bool()> book_mode)
    : QFrame(parent), window_(window), bookMode_(std::move(book_mode))
{
    setToolTip(tr("Click and drag to set layout of pages."));
    setMinimumSize(21, 21);
    setBackgroundRole(QPalette::Dark);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(1);
    setMidLineWidth(1);
}

void CRulerFiller::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(192, 192, 192), 1));
    const double w = width(), h = height();
    // Cells and gaps share the width in sevenths and the height in fifths: at 35 by 25, cells of 5
    // by 5 start at x 5, 15 and 25 and at y 5 and 15.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) {
            const QRectF cell(w / 7 + j * 2 * w / 7, h / 5 + i * 2 * h / 5, w / 7, h / 5);
            p.drawRect(cell);
            p.fillRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), Qt::white);
        }
}

void CRulerFiller::mousePressEvent(QMouseEvent* event)
{
    // The popup is a child of window_, so the point is kept in that window's coordinates. mapTo
    // needs window_ to be an ancestor of this widget.
    pressPoint_ = mapTo(window_, event->pos());
    const bool book = bookMode_ && bookMode_();
    if (!popup_)
        popup_ = new CTransparentPages(window_, book);
    // The mode is asked anew at each press and must be set before SetGridFromRect, which computes
    // the grid with it.
    popup_->SetBookMode(book);
    popup_->show();
    popup_->raise();
    popup_->SetGridFromRect(QRect(pressPoint_, QSize(0, 0)));
}

void CRulerFiller::mouseMoveEvent(QMouseEvent* event)
{
    if (!popup_ || popup_->isHidden())
        return;
    const QPoint now = mapTo(window_, event->pos());
    // The size is a plain difference and turns negative when the pointer goes left of or above the
    // press point.
    popup_->SetGridFromRect(QRect(pressPoint_, QSize(now.x() - pressPoint_.x(), now.y() - pressPoint_.y())));
}

void CRulerFiller::mouseReleaseEvent(QMouseEvent*)
{
    if (!popup_)
        return;
    // Hiding leaves the grid untouched, so the mask below still describes the last step of the
    // drag.
    popup_->hide();
    emit SignalPagesLayoutChanged(LayoutMask(popup_->Columns(), popup_->Rows(), popup_->ColumnMajor()));
}

} // namespace ov::app
