/*
 * Joins a strip of PDF pages in a scroll area to a zoom field, a page field and a status line.
 * Control runs both ways: the fields and buttons set the strip's zoom or the scroll bar, and the
 * strip's signals write the resulting zoom and visible pages back into the texts. The handlers for
 * zooming therefore don't touch the zoom field themselves. One document object serves for the
 * widget's whole life, and open() loads each file into it.
 */
#include "import/ui/multi_page_pdf_preview.h"

#include "import/model/pdf/pdf_document.h"
#include "import/ui/sequential_page_widget.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace ov::app {
namespace {

QToolButton* zoom_button(const QString& icon, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setCheckable(false);
    return button;
}

} // namespace

CMultiPagePDFPreview::CMultiPagePDFPreview(QWidget* parent, OpeningQueue* queue, ShellHost* shell)
    : QWidget(parent), toolRow_(new QWidget(this)), scrollArea_(new QScrollArea(this)),
      status_(new QLabel(tr("Status"), this)), pages_(new SequentialPageWidget(scrollArea_, queue, shell)),
      document_(new CPDFDocument(this))
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);

    auto* tools = new QHBoxLayout(toolRow_);
    tools->setContentsMargins(1, 1, 1, 1);
    tools->addWidget(new QLabel(tr("Pages' preview:"), toolRow_));
    tools->addStretch();
    zoomOut_ = zoom_button(":/import/zoom_out.svg", toolRow_);
    zoomField_ = new QLineEdit(toolRow_);
    zoomField_->setMaximumWidth(50);
    zoomField_->setAlignment(Qt::AlignCenter);
    zoomIn_ = zoom_button(":/import/zoom_in.svg", toolRow_);
    auto* separator = new QFrame(toolRow_);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    pageField_ = new QLineEdit(toolRow_);
    pageField_->setMaximumWidth(50);
    pageField_->setAlignment(Qt::AlignCenter);
    for (QWidget* widget :
         {static_cast<QWidget*>(zoomOut_), static_cast<QWidget*>(zoomField_), static_cast<QWidget*>(zoomIn_),
          static_cast<QWidget*>(separator), static_cast<QWidget*>(pageField_)})
        tools->addWidget(widget);
    tools->addWidget(new QLabel(tr("Page"), toolRow_));

    scrollArea_->setObjectName("scrollArea");
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHorizontalStretch(2);
    scrollArea_->setSizePolicy(policy);
    scrollArea_->setAcceptDrops(true);
    // A bar that came and went would change the width left for the pages.
    scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setWidget(pages_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    layout->addWidget(toolRow_);
    layout->addWidget(scrollArea_);
    layout->addWidget(status_);

    // Queued, as is the next one, so that the handler runs from the event loop and not in the
    // middle of the strip's own work; pageDropped() moves the scroll bar, which the strip may be
    // busy with.
    connect(pages_, &SequentialPageWidget::showingPageRange, this, &CMultiPagePDFPreview::showingPageRange,
            Qt::QueuedConnection);
    connect(pages_, &SequentialPageWidget::documentPageDropped, this, &CMultiPagePDFPreview::pageDropped,
            Qt::QueuedConnection);
    connect(pages_, &SequentialPageWidget::zoomChanged, this, &CMultiPagePDFPreview::zoomChanged);
    connect(pages_, &SequentialPageWidget::documentDropped, this, &CMultiPagePDFPreview::open);
    connect(zoomField_, &QLineEdit::returnPressed, this, &CMultiPagePDFPreview::zoomEdited);
    connect(pageField_, &QLineEdit::returnPressed, this, &CMultiPagePDFPreview::onPageGo);
    connect(zoomOut_, &QToolButton::clicked, this, &CMultiPagePDFPreview::onZoomOut);
    connect(zoomIn_, &QToolButton::clicked, this, &CMultiPagePDFPreview::onZoomIn);
    // Comes after the connections, so that a signal raised by taking the document already reaches
    // its handler.
    pages_->setDocument(document_);
}

// Does nothing for a URL that is not a local file, or for the file already shown, which keeps its
// scroll position.
void CMultiPagePDFPreview::open(QUrl docLocation)
{
    if (!docLocation.isLocalFile() || docLocation.toLocalFile() == pages_->documentPath())
        return;
    // Override cursors stack up, so each needs its restore; an early return added before the end
    // would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    document_->Open(docLocation.toLocalFile());
    pages_->setDocumentPath(docLocation.toLocalFile());
    scrollArea_->verticalScrollBar()->setValue(0);
    scrollArea_->verticalScrollBar()->show();
    QApplication::restoreOverrideCursor();
}

// Scrolls so that the page's middle meets the viewport's middle. For a page at 1000 that is 400
// high in a viewport of 600, the bar goes to 1000 - 100 = 900. A page 800 high gives 1000 + 100 =
// 1100, with its top edge out of view. The scroll bar clamps a negative result for the first page
// to its minimum.
void CMultiPagePDFPreview::centrePage(int page)
{
    if (pages_->pageCount() == 0)
        return;
    const int viewport = scrollArea_->viewport()->height();
    scrollArea_->verticalScrollBar()->setValue(int(pages_->pageTop(page)) -
                                               int((viewport - pages_->pageSize(page).height()) / 2));
}

void CMultiPagePDFPreview::pageDropped(int page)
{
    centrePage(page);
}

// With 2, 3 and 4 the status reads "Pages 3 to 5" and the page field 4.
void CMultiPagePDFPreview::showingPageRange(int start, int middle, int end)
{
    // The strip counts its pages from 0; the user counts them from 1.
    status_->setText(start == end ? tr("Page %1").arg(start + 1) : tr("Pages %1 to %2").arg(start + 1).arg(end + 1));
    pageField_->setText(QString::number(middle + 1));
}

// A factor of 1.5 shows as "150%". Setting the text does not emit returnPressed, so this never
// leads back into zoomEdited().
void CMultiPagePDFPreview::zoomChanged(double factor)
{
    zoomField_->setText(QString::number(factor * 100, 'f', 0) + "%");
}

void CMultiPagePDFPreview::zoomEdited()
{
    bool ok = false;
    // The percent sign is optional: "150%" and "150" both give 1.5. Text that is not a number
    // leaves the zoom alone.
    const double percent = zoomField_->text().remove('%').toDouble(&ok);
    if (ok)
        pages_->setZoom(percent / 100);
}

void CMultiPagePDFPreview::onZoomIn()
{
    // Two steps double the size: 100%, 141%, 200%. Zooming out divides by the same root, so one
    // step each way cancels out.
    pages_->setZoom(pages_->zoom() * std::sqrt(2.0));
}

void CMultiPagePDFPreview::onZoomOut()
{
    pages_->setZoom(pages_->zoom() / std::sqrt(2.0));
}

void CMultiPagePDFPreview::onPageGo()
{
    bool ok = false;
    const int page = pageField_->text().toInt(&ok, 10);
    // Typed pages count from 1, so 5 centres page index 4. Anything outside the document is
    // ignored, and with no pages nothing passes.
    if (ok && page >= 1 && page <= pages_->pageCount())
        centrePage(page - 1);
}

} // namespace ov::app
