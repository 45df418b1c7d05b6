#include "layout/ui/page_item.h"

#include "layout/ui/canvas_cursors.h"
#include "layout/ui/canvas_pens.h"
#include "layout/ui/device_picture.h"
#include "layout/ui/drop_action.h"
#include "layout/ui/picture_drawing.h"
#include "shell/records/app_preferences.h"
#include "shell/records/painting_helpers.h"

#include <QAction>
#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QMimeData>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ov::app {
namespace {

constexpr const char* kFilmStripeDrag = "quillmere/film_stripe_drag";
constexpr const char* kPdfDrag = "quillmere/pdf_drag";
constexpr const char* kUriList = "text/uri-list";

const QColor kHatch(255, 168, 168, 128);
const QColor kOverhangPaper(192, 192, 192);
const QColor kDropTarget(159, 159, 159);
const QColor kTakenVeil(159, 159, 159, 191);
const QColor kGridLine(128, 128, 128);

/// The page's outlines: 2 scene units, or one device pixel where that is wider.
QPen outline_pen(const QPainter& painter, const QColor& colour)
{
    const double zoom = ZoomOf(painter);
    const double width = zoom > 0 ? std::max(2.0, 1.0 / zoom) : 2.0;
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

Cv10Page::Cv10Page(PageHost& host) : host_(host)
{
    setAcceptDrops(true);
    setZValue(1.0);
    pasteAction_ = new QAction(tr("Paste"), this);
    shuffleAction_ = new QAction(tr("Shuffle"), this);
    newItemActions_ = {new QAction(tr("Add Text"), this), new QAction(tr("Add Boundary"), this)};
    connect(pasteAction_, &QAction::triggered, this, &Cv10Page::OnPaste);
    connect(shuffleAction_, &QAction::triggered, this, &Cv10Page::OnShuffle);
    connect(newItemActions_[0], &QAction::triggered, this, &Cv10Page::OnAddText);
    connect(newItemActions_[1], &QAction::triggered, this, &Cv10Page::OnAddBoundaryArea);
    if (host_.ToolFlags() == kTextTool)
        setCursor(TextToolCursor());
}

void Cv10Page::SetGeometry(double width, double height, double left, double right, double top, double bottom)
{
    prepareGeometryChange();
    width_ = width;
    height_ = height;
    marginLeft_ = left;
    marginRight_ = right;
    marginTop_ = top;
    marginBottom_ = bottom;
}

PageItemGeometry Cv10Page::Geometry() const
{
    const PageRectContext context = host_.RectContext();
    PageItemGeometry g;
    g.width = width_;
    g.height = height_;
    g.marginLeft = marginLeft_;
    g.marginRight = marginRight_;
    g.marginTop = marginTop_;
    g.marginBottom = marginBottom_;
    g.pageIndex = pageIndex_;
    g.pos = pos();
    g.borderless = context.borderless;
    g.bookMode = context.bookMode;
    g.bookGap = context.bookGap;
    g.origin = context.origin;
    return g;
}

QRectF Cv10Page::boundingRect() const
{
    return Geometry().BoundingRect();
}

QRectF Cv10Page::MarginsRect() const
{
    return Geometry().MarginsRect();
}

QRectF Cv10Page::PrintableRect() const
{
    return Geometry().PrintableRect();
}

bool Cv10Page::IsInMarginArea(const QRectF& rect) const
{
    return Geometry().IsInMarginArea(rect);
}

void Cv10Page::SetPlace(int page_index, int column, int row)
{
    pageIndex_ = page_index;
    column_ = column;
    row_ = row;
}

void Cv10Page::UpdateToolTip()
{
    setToolTip(tr("Page %1 (%2, %3)").arg(pageIndex_ + 1).arg(column_ + 1).arg(row_ + 1));
}

void Cv10Page::SetHighlighted(bool on)
{
    takenMark_ = on;
    update();
}

void Cv10Page::SetTextCursor()
{
    setCursor(TextToolCursor());
}

void Cv10Page::SetCursorShape()
{
    setCursor(Qt::ArrowCursor);
}

bool Cv10Page::IsAcceptedDrag(const QMimeData& data)
{
    return data.hasFormat(QString::fromLatin1(kUriList)) || data.hasFormat(QString::fromLatin1(kFilmStripeDrag)) ||
           data.hasFormat(QString::fromLatin1(kPdfDrag));
}

QPointF Cv10Page::OriginInItem() const
{
    return Geometry().PaperRect().topLeft() + host_.PlacementOrigin();
}

void Cv10Page::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPainter& p = *painter;
    p.save();
    const PageItemGeometry g = Geometry();
    const QRectF item = g.BoundingRect();
    p.setClipRect(item);
    p.setBackgroundMode(Qt::TransparentMode);
    const QRectF paper = g.PaperRect();
    const bool overhang = g.marginLeft < 0 || g.marginRight < 0 || g.marginTop < 0 || g.marginBottom < 0;

    if (overhang) {
        p.fillRect(paper, kOverhangPaper);
    } else {
        PaintHatch(p, item);
    }

    p.setPen(outline_pen(p, QColor(0, 0, 0)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(paper);

    p.fillRect(g.PrintableFill(), dragOver_ ? kDropTarget : QColor(255, 255, 255));

    p.setPen(outline_pen(p, overhang ? QColor(255, 0, 0) : QColor(0, 0, 0)));
    p.drawRect(g.MarginsLine());

    p.setPen(outline_pen(p, QColor(0, 0, 0)));
    PaintOriginMarker(p);
    PaintPlaceholderCells(p);
    PaintGrid(p);

    if (takenMark_)
        p.fillRect(item, kTakenVeil);
    p.restore();
}

namespace {

/// The hatch over `item`; `quick`, in lines one device pixel wide without smoothing, as a stand-in for a frame.
void draw_hatch(QPainter& p, const QRectF& item, bool quick = false)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, !quick);
    const double step = (item.width() + item.height()) / 48;
    p.setPen(QPen(QBrush(kHatch), quick ? 0 : step / 32));
    p.setBrush(Qt::NoBrush);
    p.drawRect(item.adjusted(0, 0, -1, -1));
    const double h = item.height();
    for (int k = 1; k <= 48; ++k) {
        p.drawLine(QPointF(k * step, 0), QPointF(0, k * step));
        p.drawLine(QPointF(0, h - k * step), QPointF(k * step, h));
    }
    p.restore();
}

/// The quick hatch of a zoom step's frame, drawn only in the bands that the printable area, painted over it next,
/// leaves: stroking the lines across the whole page cost a step as much as all its labels.
void draw_quick_hatch(QPainter& p, const QRectF& item, const QRectF& printable)
{
    const QRectF inner = printable.intersected(item);
    if (inner.isEmpty()) {
        draw_hatch(p, item, true);
        return;
    }
    // A device pixel into the printable area, which covers it again.
    const double dx = 1 / std::max(std::abs(p.worldTransform().m11()), 1e-9);
    const double dy = 1 / std::max(std::abs(p.worldTransform().m22()), 1e-9);
    const QRectF open = inner.adjusted(dx, dy, -dx, -dy);
    const QRectF bands[] = {
        QRectF(item.left(), item.top(), item.width(), open.top() - item.top()),
        QRectF(item.left(), open.bottom(), item.width(), item.bottom() - open.bottom()),
        QRectF(item.left(), open.top(), open.left() - item.left(), open.height()),
        QRectF(open.right(), open.top(), item.right() - open.right(), open.height()),
    };
    for (const QRectF& band : bands) {
        if (band.width() <= 0 || band.height() <= 0)
            continue;
        p.save();
        p.setClipRect(band, Qt::IntersectClip);
        draw_hatch(p, item, true);
        p.restore();
    }
}

} // namespace

void Cv10Page::PaintHatch(QPainter& p, const QRectF& item) const
{
    // Kept only over a view's plain background, on screen, where the page is the first thing drawn on its pixels.
    const auto* viewport = dynamic_cast<const QWidget*>(p.device());
    const auto* view = viewport ? qobject_cast<const QGraphicsView*>(viewport->parentWidget()) : nullptr;
    const QTransform t = p.worldTransform();
    if (viewport && t.type() <= QTransform::TxScale && !p.viewTransformEnabled()) {
        // A zoom step's frame: stroking every line at the new scale is the following frame's work.
        const bool rescaled = hatchScaleX_ != t.m11() || hatchScaleY_ != t.m22();
        // Only a view that zooms, not two views at their own scales, has a frame stand in; and only the step's
        // frame: a page that a scroll after it brings into the view is hatched as the frames after it show it.
        const bool first = hatchScaleX_ == 0 || hatchViewport_ != viewport;
        hatchViewport_ = viewport;
        hatchScaleX_ = t.m11();
        hatchScaleY_ = t.m22();
        if (rescaled && !first && PaintedOver::InZoomStep(*this, p.device())) {
            draw_quick_hatch(p, item, Geometry().PrintableFill());
            if (!hatchRedraw_) {
                hatchRedraw_ = true;
                QMetaObject::invokeMethod(
                    const_cast<Cv10Page*>(this),
                    [this] {
                        hatchRedraw_ = false;
                        const_cast<Cv10Page*>(this)->update();
                    },
                    Qt::QueuedConnection);
            }
            return;
        }
    }
    const QBrush background = view ? view->backgroundBrush() : QBrush();
    PageHatches* hatches = host_.Hatches();
    if (!hatches || !view || view->viewport() != viewport || background.style() != Qt::SolidPattern ||
        !p.hasClipping() || p.clipRegion().rectCount() != 1 || t.type() > QTransform::TxScale ||
        p.viewTransformEnabled() || viewport->devicePixelRatioF() != 1.0 ||
        (scene() && scene()->backgroundBrush().style() != Qt::NoBrush)) {
        draw_hatch(p, item);
        return;
    }
    p.save();
    p.setWorldTransform(QTransform());
    const QRect clip = p.clipBoundingRect().toAlignedRect();
    p.restore();
    hatches->Paint(*this, p, item, *viewport, clip, background.color().rgba());
}

void PageHatches::Paint(const Cv10Page& page, QPainter& p, const QRectF& item, const QWidget& viewport,
                        const QRect& clip, QRgb background)
{
    const QTransform t = p.worldTransform();
    const QRect device(QPoint(0, 0), viewport.size());
    const QRect area = clip.intersected(device);
    if (area.isEmpty())
        return;
    if (viewport_ != &viewport || size_ != device.size() || background_ != background) {
        viewport_ = &viewport;
        size_ = device.size();
        background_ = background;
        pages_.clear();
        drawn_ = QImage();
    }
    const auto pixels = [](const QRect& r) { return static_cast<qint64>(r.width()) * r.height(); };
    // A page that shows small strokes its hatch in well under a millisecond, but a layout of twenty such pages spent
    // a sixth of each frame on them while the turned pictures of a shuffle came in: it keeps its part too, on the heap.
    const bool small = pixels(area) * kKeptShare < pixels(device);
    const auto found = pages_.find(&page);
    if (found == pages_.end() || found->second.transform != t || found->second.item != item ||
        found->second.clip != clip) {
        // A page in a new place or at a new scale, as in a zoom step, is drawn straight; the next frame that shows it
        // the same keeps it.
        draw_hatch(p, item);
        pages_[&page] = Kept{t, item, clip, {}, {}, ++clock_};
        return;
    }
    Kept& kept = found->second;
    kept.used = ++clock_;
    if (kept.picture.isNull()) {
        // Drawn in a picture of the device's size, so that strokes are cut at the same edges as when drawn straight.
        // That picture stays for the next page and frame: one made and dropped for each page whenever the pages
        // moved, as when the layout gains a page, waited each time for the address space behind the workers that
        // turn pictures meanwhile. Only the page's part of it is filled and drawn.
        if (drawn_.size() != device.size())
            drawn_ = NewPicture(device.size(), true);
        QImage part = NewPicture(area.size(), !small);
        if (drawn_.isNull() || part.isNull()) {
            draw_hatch(p, item);
            return;
        }
        {
            QPainter d(&drawn_);
            d.setWorldTransform(t);
            d.setClipRect(item);
            // The device's pixels before the page: the view's background, within the page's clip alone.
            d.save();
            d.setWorldTransform(QTransform());
            d.setCompositionMode(QPainter::CompositionMode_Source);
            d.fillRect(area, QColor::fromRgba(background));
            d.restore();
            draw_hatch(d, item);
        }
        {
            QPainter copy(&part);
            copy.setCompositionMode(QPainter::CompositionMode_Source);
            copy.drawImage(QPoint(0, 0), drawn_, area);
        }
        kept.area = area;
        kept.picture = std::move(part);
        // The parts of the pages that the view shows cover its pixels once, but for the rows and columns at the
        // edges that neighbours' parts share: what is above twice that belongs to pages that left the view or went,
        // the longest unseen first. Two pages that show, a large one and a small one below it, would otherwise push
        // each other out at every frame.
        qint64 held = 0;
        for (const auto& [held_for, its] : pages_)
            held += pixels(its.area);
        while (held > 2 * pixels(device)) {
            auto oldest = pages_.end();
            for (auto it = pages_.begin(); it != pages_.end(); ++it)
                if (it->first != &page && !it->second.picture.isNull() &&
                    (oldest == pages_.end() || it->second.used < oldest->second.used))
                    oldest = it;
            if (oldest == pages_.end())
                break;
            held -= pixels(oldest->second.area);
            pages_.erase(oldest);
        }
    }
    // Through the page's clip: only the pixels that the strokes would reach are written.
    p.save();
    p.setWorldTransform(QTransform());
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(kept.area.topLeft(), kept.picture);
    p.restore();
}

void Cv10Page::PaintOriginMarker(QPainter& p) const
{
    const double zoom = ZoomOf(p);
    const double m = zoom > 0 && zoom < 1 ? std::max(16.0 / zoom, 16.0) : 16.0;
    if (m > width_ / 10 || m > height_ / 10)
        return;
    const double a = std::max(m / 4 + 1, 4.0);
    const double c = std::max(a / 2 - 1, 2.0);
    const QPointF o = OriginInItem();
    p.save();
    p.setPen(QPen(QBrush(QColor(0, 0, 0)), std::max(std::trunc(c * 0.2), 1.0)));
    p.setBrush(QColor(0, 0, 255));
    DrawArrow(p, o, o + QPointF(m, 0), a, false);
    DrawArrow(p, o, o + QPointF(0, m), a, false);
    p.drawEllipse(o, c, c);
    p.restore();
}

void Cv10Page::PaintPlaceholderCells(QPainter& p) const
{
    const SAppPreferences& prefs = host_.Preferences();
    if (!prefs.DoUsePlaceHolders || prefs.LockedWidth <= 0.1 || prefs.LockedHeight <= 0.1)
        return;
    const double cw = prefs.LockedWidth * 1000.0, ch = prefs.LockedHeight * 1000.0;
    const double gx = prefs.GutterLeftRight * 1000.0, gy = prefs.GutterTopBottom * 1000.0;
    const QPointF o = OriginInItem();
    const QRectF printable = PrintableRect();
    const auto cell = [&](double x, double y, double w, double h) {
        p.drawRect(QRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)));
    };
    p.save();
    p.setBrush(Qt::NoBrush);
    if (prefs.DoAutoCenter) {
        if (printable.width() >= cw && printable.height() >= ch) {
            const QPointF centre = printable.center() - pos();
            cell(centre.x() - cw / 2, centre.y() - ch / 2, cw, ch);
        }
        p.restore();
        return;
    }
    const bool proof = prefs.ProofMode == 3 || ((prefs.ProofMode == 6 || prefs.ProofMode == 7) && prefs.DoCropAndZoom);
    if (!proof) {
        p.restore();
        return;
    }
    const auto count = [](double first_edge, double limit, double pitch) {
        int n = 0;
        for (double edge = first_edge; limit >= edge && pitch > 0; edge += pitch)
            ++n;
        return n;
    };
    const int columns = count(x() + o.x() + cw, printable.right(), gx + cw);
    const int rows = count(y() + o.y() + ch, printable.bottom(), gy + ch);
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i)
            cell(o.x() + i * (gx + cw), o.y() + j * (gy + ch), cw, ch);
    if (prefs.ProofMode == 7 && printable.height() - rows * (gy + ch) >= cw) {
        // The strip below the rows takes turned cells.
        const double top = o.y() + rows * (gy + ch);
        const int turned_columns = count(x() + o.x() + ch, printable.right(), gx + ch);
        const int turned_rows = count(y() + top + cw, printable.bottom(), gy + cw);
        for (int j = 0; j < turned_rows; ++j)
            for (int i = 0; i < turned_columns; ++i)
                cell(o.x() + i * (gx + ch), top + j * (gy + cw), ch, cw);
    }
    p.restore();
}

void Cv10Page::PaintGrid(QPainter& p) const
{
    const SAppPreferences& prefs = host_.Preferences();
    if (!prefs.DoUseGrid)
        return;
    const double sx = prefs.GridSpaceX * 1000.0, sy = prefs.GridSpaceY * 1000.0;
    const QRectF paper = Geometry().PaperRect();
    p.save();
    p.setPen(QPen(QBrush(kGridLine), ScreenPixels(p), Qt::DashLine));
    if (sx > 0)
        for (double x = paper.left(); x < paper.right(); x += sx)
            p.drawLine(QPointF(x, paper.top()), QPointF(x, paper.bottom()));
    if (sy > 0)
        for (double y = paper.top(); y < paper.bottom(); y += sy)
            p.drawLine(QPointF(paper.left(), y), QPointF(paper.right(), y));
    p.restore();
}

void Cv10Page::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    QMenu menu;
    const PageHost::Clipboard clipboard = host_.ClipboardContents();
    if (clipboard != PageHost::Clipboard::Empty) {
        pasteAction_->setText(clipboard == PageHost::Clipboard::Template ? tr("Paste template") : tr("Paste"));
        menu.addAction(pasteAction_);
    }
    shuffleAction_->setEnabled(host_.Offers(PageHost::PageTool::Shuffle));
    newItemActions_[0]->setEnabled(host_.Offers(PageHost::PageTool::AddText));
    newItemActions_[1]->setEnabled(host_.Offers(PageHost::PageTool::AddBoundary));
    menu.addAction(shuffleAction_);
    menu.addActions(newItemActions_);
    clickPoint_ = event->scenePos();
    host_.SetClickPoint(clickPoint_);
    menu.exec(event->screenPos());
}

void Cv10Page::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The page keeps the press, and so the grab, whatever the tool.
    if (host_.ToolFlags() == kTextTool) {
        clickPoint_ = event->scenePos();
        host_.SetClickPoint(clickPoint_);
        host_.AddText(clickPoint_);
    }
}

void Cv10Page::OnAddText()
{
    host_.AddText(clickPoint_);
}

void Cv10Page::OnAddBoundaryArea()
{
    host_.AddBoundary(clickPoint_);
}

void Cv10Page::OnPaste()
{
    host_.Paste(pageIndex_);
}

void Cv10Page::OnShuffle()
{
    host_.Shuffle(*this);
}

void Cv10Page::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    if (IsAcceptedDrag(*event->mimeData()) && AcceptAsCopy(*event)) {
        dragOver_ = true;
        update();
        return;
    }
    QGraphicsObject::dragEnterEvent(event);
}

void Cv10Page::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (IsAcceptedDrag(*event->mimeData()) && AcceptAsCopy(*event)) {
        dragOver_ = true;
        update();
    }
    QGraphicsObject::dragMoveEvent(event);
}

void Cv10Page::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    event->acceptProposedAction();
    QGraphicsObject::dragLeaveEvent(event);
    dragOver_ = false;
    update();
}

void Cv10Page::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    if (IsAcceptedDrag(*event->mimeData()) && (event->possibleActions() & (Qt::CopyAction | Qt::LinkAction)) &&
        host_.OpenDropped(*event->mimeData(), pageIndex_))
        AcceptAsCopy(*event);
    else
        event->ignore();
    QGraphicsObject::dropEvent(event);
    dragOver_ = false;
    update();
}

} // namespace ov::app
