/*
 * Moves PDF pages by drag and drop between a label that shows one page, the scroll area around it
 * and the strip. Both widgets pass their enter and drop events to the same two free functions, so
 * they accept the same data; a drop that qualifies ends in the strip's loadPage signal. In the
 * other direction, the label starts a drag of its own from documentPath and pageNumber.
 */
#include "import/ui/pdf_label.h"

#include "canvas/records/drag_formats.h"
#include "import/ui/sequential_page_widget.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace ov::app {

void AcceptPdfPageDrag(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(kPdfDragFormat))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TakePdfPageDrop(QDropEvent* event, SequentialPageWidget& strip)
{
    const QMimeData* data = event->mimeData();
    if (!data->hasFormat(kPdfDragFormat)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The label's own drag has the label as its source, so dropping it back here loads nothing;
    // only a drag begun by this strip passes.
    if (event->source() != &strip || data->urls().isEmpty())
        return;
    // Of several dragged pages, the first in the list is loaded.
    const std::vector<int> pages = DecodePdfPages(data->data(kPdfDragFormat));
    if (!pages.empty())
        strip.emitLoadPage(data->urls().front().toLocalFile(), QString::number(pages.front()));
}

CPDFLabel::CPDFLabel(SequentialPageWidget& strip, QWidget* parent) : QLabel(parent), strip_(strip)
{
    setAcceptDrops(true);
    setMouseTracking(true);
    setStyleSheet("background-color: white");
    // With its size hint ignored, the label takes the size it is given, and the scaled contents
    // stretch the picture to fill it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setScaledContents(true);
}

void CPDFLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressPosition_ = event->pos();
    QLabel::mousePressEvent(event);
}

void CPDFLabel::mouseDoubleClickEvent(QMouseEvent*)
{
    emit doubleClicked();
}

void CPDFLabel::mouseMoveEvent(QMouseEvent* event)
{
    // Page 0 is a valid page; the initial -1 and empty path keep a label without a page from
    // starting a drag.
    if (!(event->buttons() & Qt::LeftButton) || documentPath.isEmpty() || pageNumber < 0 ||
        (event->pos() - pressPosition_).manhattanLength() < QApplication::startDragDistance())
        return;
    auto* data = new QMimeData;
    data->setData(kPdfDragFormat, EncodePdfPages({pageNumber}));
    data->setUrls({QUrl::fromLocalFile(documentPath)});
    // Page 4 of a file gives the text "path;4".
    data->setText(documentPath + ';' + QString::number(pageNumber));
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

void CPDFLabel::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptPdfPageDrag(event);
}

void CPDFLabel::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}

void CPDFLabel::dropEvent(QDropEvent* event)
{
    TakePdfPageDrop(event, strip_);
}

CPDFScrollArea::CPDFScrollArea(SequentialPageWidget& strip, QWidget* parent) : QScrollArea(parent), strip_(strip)
{
    setAcceptDrops(true);
    setMouseTracking(true);
    setBackgroundRole(QPalette::Dark);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void CPDFScrollArea::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptPdfPageDrag(event);
}

void CPDFScrollArea::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}

void CPDFScrollArea::dropEvent(QDropEvent* event)
{
    TakePdfPageDrop(event, strip_);
}

} // namespace ov::app
