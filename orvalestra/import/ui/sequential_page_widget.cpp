/*
 * Paints the pages of a document in a column and drives their rendering. The widget's y() is the
 * scroll offset, from which paintEvent works out the pages in view; for a page without a cached
 * image it emits requestPage, and the answer comes back through pageLoaded, which stores the image
 * and repaints. A change of zoom or document passes through invalidate, which drops cached images
 * and outstanding requests. The renderer's thread reads a locked copy of the geometry instead of
 * the widget's own members. The mouse handlers keep a selection that drags and double clicks use.
 */
#include "import/ui/sequential_page_widget.h"

#include "canvas/records/drag_formats.h"
#include "import/model/opening_queue.h"
#include "import/model/pdf/page_renderer.h"
#include "import/model/pdf/pdf_document.h"
#include "layout/ui/drop_action.h"
#include "shell/model/shell_host.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

// Stands outside the namespace because Q_INIT_RESOURCE declares a function in the enclosing scope
// and would not link from within one.
static void init_import_pictures()
{
    Q_INIT_RESOURCE(import_pictures);
}

namespace ov::app {
namespace {

constexpr int kBusyIconSide = 32;
constexpr int kSelectedIconSide = 48;

} // namespace

SequentialPageWidget::SequentialPageWidget(QWidget* parent, OpeningQueue* queue, ShellHost* shell)
    : QWidget(parent), screenFactor_(QGuiApplication::primaryScreen()->logicalDotsPerInch() / 72.0), queue_(queue),
      shell_(shell), renderer_(new PageRenderer(this))
{
    init_import_pictures();
    busy_ = QIcon(":/import/busy.svg");
    selected_ = QIcon(":/import/selected.svg");
    // Queued connections run the slots from the receiver's event loop. By the time an image
    // arrives, the zoom or the document may have changed, which pageLoaded has to check.
    connect(renderer_, &PageRenderer::pageReady, this, &SequentialPageWidget::pageLoaded, Qt::QueuedConnection);
    connect(renderer_, &PageRenderer::jobKilled, this, &SequentialPageWidget::pageRequestCancelled,
            Qt::QueuedConnection);
    connect(this, &SequentialPageWidget::requestPage, renderer_, &PageRenderer::requestPageSlot, Qt::QueuedConnection);
    connect(this, &SequentialPageWidget::abortRender, renderer_, &PageRenderer::abortRender, Qt::QueuedConnection);
    setAcceptDrops(true);
    publishGeometry();
}

SequentialPageWidget::~SequentialPageWidget()
{
    // The renderer is deleted here and not left to QWidget's cleanup of children: that runs after
    // geometryLock_ and geometry_ are destroyed, while the renderer can still call isPageVisible.
    renderer_->cleanup();
    delete renderer_;
}

void SequentialPageWidget::setDocument(CPDFDocument* document)
{
    document_ = document;
    connect(document, &CPDFDocument::StateChanged, this, &SequentialPageWidget::documentStatusChanged);
    // A document that is already open may send no further StateChanged, so its state is read at
    // once.
    documentStatusChanged();
}

void SequentialPageWidget::setDocumentPath(const QString& path)
{
    path_ = path;
    renderer_->setDocumentPath(path);
}

// Rounds each page to whole pixels, and the layout sums these rounded heights so that painting and
// hit tests agree. At 96 dpi the factor is 1.333, so a page 842 points high at zoom 0.5 takes 561
// rows. The index is not checked here.
int SequentialPageWidget::rowsOf(int page) const
{
    return static_cast<int>(std::lround(pageSizes_[page].height() * screenFactor_ * zoom_));
}

int SequentialPageWidget::columnsOf(int page) const
{
    return static_cast<int>(std::lround(pageSizes_[page].width() * screenFactor_ * zoom_));
}

QSizeF SequentialPageWidget::pageSize(int page) const
{
    if (page < 0 || page >= pageCount())
        return {};
    return {double(columnsOf(page)), double(rowsOf(page))};
}

// Adds up the pages above and their gaps: with heights of 100 and 200, page 0 starts at 3, page 1
// at 106, and page 2 or beyond gives 309.
double SequentialPageWidget::pageTop(int page) const
{
    double top = kGap;
    for (int i = 0; i < std::min(page, pageCount()); ++i)
        top += rowsOf(i) + kGap;
    return top;
}

int SequentialPageWidget::pageAt(double y) const
{
    double top = kGap;
    for (int page = 0; page < pageCount(); ++page) {
        const int rows = rowsOf(page);
        // The gap counts with the page above it: with a first page of 100 rows, y = 104 still
        // gives page 0. So does a y above the first page.
        if (top + rows + kGap >= y)
            return page;
        top += rows + kGap;
    }
    return pageCount();
}

std::optional<int> SequentialPageWidget::pageUnder(double y) const
{
    const int page = pageAt(y);
    if (page >= pageCount())
        return std::nullopt;
    return page;
}

// Inside a scroll area the parent is the viewport, while the strip itself is as tall as its pages
// together.
int SequentialPageWidget::viewportHeight() const
{
    return parentWidget() ? parentWidget()->height() : height();
}

// Must run whenever sizes, zoom, position or viewport change, or the renderer would judge
// visibility by old positions.
void SequentialPageWidget::publishGeometry()
{
    Geometry geometry;
    double top = kGap;
    for (int page = 0; page < pageCount(); ++page) {
        geometry.tops.append(top);
        geometry.heights.append(rowsOf(page));
        top += rowsOf(page) + kGap;
    }
    geometry.top = y();
    geometry.viewportHeight = viewportHeight();
    // The copy is built before the lock is taken, so the renderer's thread waits for no more than
    // the move.
    const QMutexLocker lock(&geometryLock_);
    geometry_ = std::move(geometry);
}

// Runs on the renderer's thread, so it reads nothing but the snapshot; the index is checked
// against the snapshot too, as pageSizes_ may already differ. Scrolled down by 500, the strip's
// top is -500, and a page at 600 lies at 100 in the viewport.
bool SequentialPageWidget::isPageVisible(int page) const
{
    const QMutexLocker lock(&geometryLock_);
    if (page < 0 || page >= geometry_.tops.size())
        return false;
    const double top = geometry_.top + geometry_.tops[page];
    return top + geometry_.heights[page] > 0 && top < geometry_.viewportHeight;
}

qreal SequentialPageWidget::renderScale() const
{
    // Pages are drawn in the screen's own pixels, so that they stay sharp where it has more than one to a point.
    return screenFactor_ * zoom_ * devicePixelRatioF();
}

// A text that is not a number becomes page 0, as toInt returns 0 on failure.
void SequentialPageWidget::emitLoadPage(const QString& path, const QString& page)
{
    emit loadPage(page.toInt(), path);
}

void SequentialPageWidget::setZoom(qreal factor)
{
    emit abortRender();
    // Read before the zoom changes, because the next paint sets middle_ anew. The page is
    // announced at the end, once the new sizes are in place; before a first paint it is page 0.
    const int middle = middle_;
    zoom_ = factor;
    emit zoomChanged(factor);
    invalidate();
    emit documentPageDropped(middle < 0 ? 0 : middle);
}

void SequentialPageWidget::invalidate()
{
    int widest = 0;
    int total = kGap;
    for (int page = 0; page < pageCount(); ++page) {
        widest = std::max(widest, columnsOf(page));
        total += rowsOf(page) + kGap;
    }
    setMinimumSize(widest, total);
    // Emitted here as well because documentStatusChanged sets zoom_ without going through setZoom.
    emit zoomChanged(zoom_);
    // These go together: storingOrder_ lists the keys of images_, and a page left in pending_
    // would not be requested again by paintEvent.
    images_.clear();
    storingOrder_.clear();
    pending_.clear();
    publishGeometry();
    update();
}

void SequentialPageWidget::hideEvent(QHideEvent* event)
{
    // Pages out of sight need no server; those the strip shows again are asked for again.
    emit abortRender();
    pending_.clear();
    // Posted to the renderer after abortRender, so it is handled after the abort.
    QMetaObject::invokeMethod(renderer_, &PageServerPool::endIdleServers, Qt::QueuedConnection);
    QWidget::hideEvent(event);
}

// Once off the pending list, the page is requested again by the next paint that finds it in view
// without an image.
void SequentialPageWidget::pageRequestCancelled(int page)
{
    pending_.removeAll(page);
}

void SequentialPageWidget::documentStatusChanged()
{
    emit abortRender();
    pageSizes_.clear();
    selection_.clear();
    storingOrder_.clear();
    pending_.clear();
    firstVisible_ = 0;
    if (document_) {
        cacheLimit_ = document_->pageCount();
        // In any other state pageSizes_ stays empty, and the strip paints just its background.
        if (document_->state() == CPDFDocument::StateOpen) {
            pageSizes_ = document_->pageSizes();
            const int viewportWidth = parentWidget() ? parentWidget()->width() : width();
            const double firstWidth = std::round(pageSizes_.isEmpty() ? 0 : pageSizes_[0].width());
            // Fits the first page to the viewport's width. With a viewport of 805 pixels, a gap of
            // 3, a page 600 points wide and a factor of 4/3, this is 800 / 600 / 1.333 = 1, which
            // gives 800 columns.
            if (firstWidth > 0)
                zoom_ = (viewportWidth - 2 * kGap + 1) / firstWidth / screenFactor_;
        }
    }
    invalidate();
}

void SequentialPageWidget::pageLoaded(int page, qreal zoom, QImage image)
{
    // Drops an image rendered for an earlier zoom or screen, or for a page the present document
    // lacks. Scales are floating point, hence the tolerance.
    if (std::abs(zoom - renderScale()) > 1e-6 || page < 0 || page >= pageCount())
        return;
    // The image has the screen's own pixels: at a ratio of 2, one 1600 pixels wide is drawn 800
    // wide.
    image.setDevicePixelRatio(devicePixelRatioF());
    const double top = y() + pageTop(page);
    const bool outside = top + rowsOf(page) <= 0 || top >= viewportHeight();
    // Once the cache is over its limit, an image out of view is not kept, and a new one in view
    // replaces the earliest stored. As the test is "greater than", up to cacheLimit_ + 1 images
    // are held.
    if (images_.size() > cacheLimit_ && outside)
        return;
    if (!images_.contains(page)) {
        if (images_.size() > cacheLimit_ && !storingOrder_.isEmpty())
            images_.remove(storingOrder_.takeFirst());
        storingOrder_.append(page);
    }
    images_.insert(page, std::move(image));
    update();
}

void SequentialPageWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), background_);
    if (pageCount() == 0)
        return;
    publishGeometry();
    const int top = y();
    const int viewport = viewportHeight();
    // Both values are in the strip's coordinates. With a viewport of 600 and the strip at -1000,
    // the centre is 1300 and the last visible row 1599.
    const int centre = (viewport - 2 * top) / 2;
    const int visibleEnd = viewport - 1 - top;

    int page = 0;
    double pageY = kGap;
    while (page < pageCount() && pageY + rowsOf(page) - 1 < -top) {
        pageY += rowsOf(page) + kGap;
        ++page;
    }
    firstVisible_ = page;
    middle_ = -1;
    int last = page;
    const QRect area = event->rect();
    for (; page < pageCount() && pageY <= visibleEnd; ++page) {
        last = page;
        const int rows = rowsOf(page);
        const int columns = columnsOf(page);
        const QRect pageRect((width() - columns) / 2, int(pageY), columns, rows);
        // A partial repaint draws and requests just the pages it touches, but the loop still walks
        // the whole viewport, so the reported page range does not depend on the repainted area.
        if (pageRect.bottom() >= area.top() && pageRect.top() <= area.bottom()) {
            if (const auto image = images_.constFind(page); image != images_.constEnd()) {
                const QSize imageSize = (QSizeF(image->size()) / image->devicePixelRatio()).toSize();
                const QRect imageRect(QPoint((width() - imageSize.width()) / 2, int(pageY)), imageSize);
                painter.fillRect(imageRect, Qt::white);
                painter.drawImage(imageRect.topLeft(), *image);
                if (selection_.contains(page)) {
                    // Centres the icon in the viewport rather than on the page, so it stays in
                    // sight when the strip is wider than the viewport.
                    const int middleX = parentWidget() ? parentWidget()->width() / 2 - x() : width() / 2;
                    selected_.paint(&painter, QRect(middleX - kSelectedIconSide / 2,
                                                    imageRect.center().y() - kSelectedIconSide / 2, kSelectedIconSide,
                                                    kSelectedIconSide));
                }
            } else {
                painter.fillRect(pageRect, placeholder_);
                busy_.paint(&painter, QRect(pageRect.center().x() - kBusyIconSide / 2,
                                            pageRect.center().y() - kBusyIconSide / 2, kBusyIconSide, kBusyIconSide));
                // Repaints that come before the image arrives would otherwise request the page
                // again.
                if (!pending_.contains(page)) {
                    pending_.append(page);
                    emit requestPage(page, renderScale(), 0);
                }
            }
        }
        if (centre > pageY && centre < pageY + rows)
            middle_ = page;
        pageY += rows + kGap;
    }
    lastVisible_ = last;
    // The centre can fall in a gap or below the last page; the last page in view then counts as
    // the middle one.
    if (middle_ < 0)
        middle_ = lastVisible_;
    emit showingPageRange(firstVisible_, middle_, lastVisible_);
}

// Scrolling moves the strip within its parent, so the published offset has to follow.
void SequentialPageWidget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    publishGeometry();
}

void SequentialPageWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    publishGeometry();
}

void SequentialPageWidget::mousePressEvent(QMouseEvent* event)
{
    pressPosition_ = event->pos();
    pressButtons_ = event->buttons();
    dragStarted_ = false;
}

void SequentialPageWidget::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (!(pressButtons_ & Qt::LeftButton) || !(event->buttons() & Qt::LeftButton) ||
        (event->pos() - pressPosition_).manhattanLength() < QApplication::startDragDistance())
        return;
    dragStarted_ = true;
    if (path_.isEmpty())
        return;
    QMimeData* data = makeDragData(event->pos().y());
    if (!data)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

// A selection is dragged whole, wherever the drag began. Pages 5 and 2 of a file travel in
// document order, with the text "path;2;5". The caller takes over the returned data.
QMimeData* SequentialPageWidget::makeDragData(double y)
{
    std::vector<int> pages;
    if (selection_.isEmpty()) {
        if (const auto page = pageUnder(y))
            pages.push_back(*page);
    } else {
        std::sort(selection_.begin(), selection_.end());
        pages.assign(selection_.begin(), selection_.end());
    }
    if (pages.empty() || path_.isEmpty())
        return nullptr;
    QString text = path_;
    for (const int page : pages)
        text += ';' + QString::number(page);
    auto* data = new QMimeData;
    data->setData(kPdfDragFormat, EncodePdfPages(pages));
    data->setUrls({QUrl::fromLocalFile(path_)});
    data->setText(text);
    return data;
}

// Keeps the selection free of duplicates, on which the Control branch relies when it removes a
// single entry. Alt, Meta and combinations of modifiers leave the selection as it is.
void SequentialPageWidget::click(int page, Qt::KeyboardModifiers modifiers)
{
    modifiers &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // With nothing selected, a Shift-click has no page to reach from: it selects as a plain click does.
    if (modifiers == Qt::ShiftModifier && selection_.isEmpty())
        modifiers = Qt::NoModifier;
    if (modifiers == Qt::NoModifier) {
        selection_ = {page};
    } else if (modifiers == Qt::ShiftModifier) {
        // Extends from the nearest selected page; on a tie the later entry wins. With 2 and 9
        // selected, a click on 5 picks 2 and appends 5, 4 and 3. No page in between can already be
        // selected, as it would be nearer; clicking a selected page adds nothing.
        int nearest = selection_.front();
        for (const int selected : selection_)
            if (std::abs(selected - page) <= std::abs(nearest - page))
                nearest = selected;
        const int step = nearest > page ? 1 : -1;
        for (int p = page; p != nearest; p += step)
            selection_.append(p);
    } else if (modifiers == Qt::ControlModifier) {
        if (!selection_.removeOne(page))
            selection_.append(page);
    }
}

// The selection changes on release and not on press, so a drag carries what was selected before
// the button went down.
void SequentialPageWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (path_.isEmpty())
        return;
    if (const auto page = pageUnder(event->pos().y()))
        click(*page, event->modifiers());
    else if ((event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ==
             Qt::NoModifier)
        // Below the last page there is no page to select.
        selection_.clear();
    update();
}

void SequentialPageWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (path_.isEmpty())
        return;
    // The first release of a plain double click has already selected the page. The page under the
    // cursor is needed when the selection is empty, for instance after a Control-click took the
    // page out.
    QList<int> pages = selection_;
    if (pages.isEmpty())
        if (const auto page = pageUnder(event->pos().y()))
            pages = QList<int>{*page};
    for (const int page : pages) {
        if (queue_)
            queue_->QueueOpen(queue_->PdfPageRequest(path_, page, true));
        if (shell_)
            shell_->AddRecentFile(path_);
    }
}

void SequentialPageWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(kUriListFormat))
        AcceptAsCopy(*event);
    else
        event->ignore();
}

void SequentialPageWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    // The strip's own drags carry a file address too, so without the source check a drop on itself
    // would announce its own document as new.
    if (event->source() == this || !data->hasFormat(kUriListFormat) || data->urls().isEmpty()) {
        event->ignore();
        return;
    }
    // A document from a file manager stays where it is: a move would have the file manager delete it.
    if (!AcceptAsCopy(*event))
        return;
    // The document is announced before the page, so that the page number refers to the document
    // just dropped.
    emit documentDropped(data->urls().front());
    // Pages dragged from another strip come in the PDF drag's own data.
    if (data->hasFormat(kPdfDragFormat))
        if (const std::vector<int> pages = DecodePdfPages(data->data(kPdfDragFormat)); !pages.empty())
            emit documentPageDropped(pages.front());
}

} // namespace ov::app
