#include "canvas/ui/regions_view.h"
#include "canvas/ui/canvas_guides.h"

#include "layout/ui/drop_action.h"

#include "canvas/model/drop_opening.h"
#include "canvas/records/drag_formats.h"
#include "canvas/ui/canvas_painting.h"
#include "canvas/ui/regions_scene.h"
#include "shell/model/shell_host.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace ov::app {
namespace {

/// Files and PDF pages may be dropped anywhere on the canvas; borders and contours only where an item takes them.
bool OpensAnywhere(DropKind kind)
{
    return kind == DropKind::Files || kind == DropKind::FilmStrip || kind == DropKind::PdfPages;
}

} // namespace

Cv10RegionsView::Cv10RegionsView(Cv10RegionsScene* scene, QWidget* parent) : QGraphicsView(scene, parent)
{
    setObjectName(QStringLiteral("Cv10RegionsView"));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMinimumSize(400, 400);
    setMouseTracking(true);
    setAcceptDrops(true);
    setViewportUpdateMode(FullViewportUpdate);
    setCacheMode(CacheNone);
    // Every item of the canvas leaves the painter as it found it: a thousand marks and labels saved and restored it
    // for nothing at each frame.
    setOptimizationFlag(DontSavePainterState);
    const QColor surround(QStringLiteral("#31363b"));
    setBackgroundBrush(surround);
    // The viewport fills itself with the same colour before each frame, which the frame's background then leaves as
    // it is (`drawBackground`).
    QPalette filled = viewport()->palette();
    filled.setColor(viewport()->backgroundRole(), surround);
    viewport()->setPalette(filled);
    setDragMode(NoDrag);
    sinceFrame_.setSingleShot(true);
    sinceFrame_.setInterval(0);
    sinceFrame_.callOnTimeout(this, [this] {
        if (!std::exchange(held_, false) || !spaced_)
            return;
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(spaced_, &request);
    });
    if (scene)
        connect(this, &Cv10RegionsView::SignalAddGuideFromDrag, &scene->Guides(), &CanvasGuides::SlotAddGuideFromDrag);
}

Cv10RegionsScene* Cv10RegionsView::Layout() const
{
    return qobject_cast<Cv10RegionsScene*>(scene());
}

void Cv10RegionsView::ScaleBy(double factor)
{
    RepaintWhole();
    zoom_ = factor;
    scale(factor, factor);
}

double Cv10RegionsView::InverseZoomFactor() const
{
    if (zoom_ >= 1.0)
        return 1.0;
    return std::clamp(1.0 / zoom_, 2.0, 10.0);
}

void Cv10RegionsView::RepaintChangedItemsOnly()
{
    if (!itemsOnly_) {
        itemsOnly_ = true;
        setViewportUpdateMode(BoundingRectViewportUpdate);
    }
    // The scene hands its changed items to the view in a call that the first of them queued, ahead of this one,
    // which goes back to repainting the whole view. Items that change once the scene has handed over the last ones,
    // while that way back is still queued, are handed over after it: only the latest call's goes back.
    const std::uint64_t request = ++itemsOnlyRequests_;
    QMetaObject::invokeMethod(
        this,
        [this, request] {
            if (request == itemsOnlyRequests_)
                RepaintWhole();
        },
        Qt::QueuedConnection);
}

void Cv10RegionsView::RepaintWhole()
{
    if (!itemsOnly_)
        return;
    itemsOnly_ = false;
    setViewportUpdateMode(FullViewportUpdate);
}

void Cv10RegionsView::SetHandDrag(bool on)
{
    setDragMode(on ? ScrollHandDrag : NoDrag);
}

void Cv10RegionsView::UpdateHorizontalRulerPages(std::vector<double>& edges) const
{
    const Cv10RegionsScene* layout = Layout();
    if (!layout)
        return;
    for (const LayoutPage& page : layout->PageLayout().Pages())
        if (page.row == 0)
            if (const PageFrame* frame = layout->PageLayout().PageFrameAt(page.index))
                edges.push_back(mapFromScene(frame->scene).boundingRect().left());
}

void Cv10RegionsView::UpdateVerticalRulerPages(std::vector<double>& edges) const
{
    const Cv10RegionsScene* layout = Layout();
    if (!layout)
        return;
    for (const LayoutPage& page : layout->PageLayout().Pages())
        if (page.column == 0)
            if (const PageFrame* frame = layout->PageLayout().PageFrameAt(page.index))
                edges.push_back(mapFromScene(frame->scene).boundingRect().top());
}

void Cv10RegionsView::SceneToViewScale(double& width1, double& width2, double& height1, double& height2) const
{
    const auto mapped = [this](double width, double height) {
        return mapFromScene(QRectF(0, 0, std::abs(width), std::abs(height))).boundingRect().size();
    };
    const auto signed_as = [](double value, int pixels) { return value < 0 ? -pixels : pixels; };
    const QSize first = mapped(width1, height1);
    const QSize second = mapped(width2, height2);
    width1 = signed_as(width1, first.width());
    height1 = signed_as(height1, first.height());
    width2 = signed_as(width2, second.width());
    height2 = signed_as(height2, second.height());
}

void Cv10RegionsView::mouseMoveEvent(QMouseEvent* event)
{
    QGraphicsView::mouseMoveEvent(event);
    emit SignalMousePos(event->pos());
}

void Cv10RegionsView::dragEnterEvent(QDragEnterEvent* event)
{
    const DropKind kind = ReadDrop(*event->mimeData()).kind;
    if (kind == DropKind::Border || kind == DropKind::Contour) {
        QGraphicsView::dragEnterEvent(event);
    } else if (OpensAnywhere(kind)) {
        QGraphicsView::dragEnterEvent(event);
        AcceptAsCopy(*event);
    } else if (kind == DropKind::Guide) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void Cv10RegionsView::dragMoveEvent(QDragMoveEvent* event)
{
    const DropKind kind = ReadDrop(*event->mimeData()).kind;
    if (OpensAnywhere(kind)) {
        QGraphicsView::dragMoveEvent(event);
        AcceptAsCopy(*event);
    } else if (kind == DropKind::Guide) {
        event->acceptProposedAction();
    } else {
        QGraphicsView::dragMoveEvent(event);
    }
}

void Cv10RegionsView::dragLeaveEvent(QDragLeaveEvent* event)
{
    QGraphicsView::dragLeaveEvent(event);
    event->accept();
}

void Cv10RegionsView::dropEvent(QDropEvent* event)
{
    const DropData drop = ReadDrop(*event->mimeData());
    if (drop.kind == DropKind::Guide) {
        const bool vertical = drop.text == kVerticalGuideText;
        QPoint at = event->pos();
        (vertical ? at.ry() : at.rx()) = 0;
        emit SignalAddGuideFromDrag(mapToScene(at), vertical);
        event->acceptProposedAction();
        return;
    }
    if (drop.kind == DropKind::None)
        return;
    // The page or region under the pointer has the first say.
    event->ignore();
    QGraphicsView::dropEvent(event);
    if (event->isAccepted() || !OpensAnywhere(drop.kind) || !AcceptAsCopy(*event))
        return;
    if (Cv10RegionsScene* layout = Layout())
        OpenDrop(drop, ViewDropRules(drop.kind), layout->Opening(), layout->Shell());
    else
        event->ignore();
}

void Cv10RegionsView::drawBackground(QPainter* painter, const QRectF& rect)
{
    // A frame on the viewport lies over the viewport's own fill: where that is the background already, filling the
    // whole view again would only cost the frame a pass over all of its pixels.
    const QWidget* shown = viewport();
    const bool filled = painter->device() == shown && shown->autoFillBackground() &&
                        backgroundBrush().style() == Qt::SolidPattern && backgroundBrush().isOpaque() &&
                        shown->palette().brush(shown->backgroundRole()) == backgroundBrush();
    if (!filled)
        QGraphicsView::drawBackground(painter, rect);
    if (Cv10RegionsScene* layout = Layout())
        layout->Painting().BeginFrame(*painter, rect);
}

void Cv10RegionsView::drawForeground(QPainter* painter, const QRectF& rect)
{
    QGraphicsView::drawForeground(painter, rect);
    if (Cv10RegionsScene* layout = Layout())
        layout->Painting().EndFrame();
    if (QWidget* top = window(); top != spaced_) {
        if (spaced_)
            spaced_->removeEventFilter(this);
        spaced_ = top;
        top->installEventFilter(this);
    }
    if (QObject* shown = scene(); shown != watchedScene_) {
        if (watchedScene_)
            watchedScene_->removeEventFilter(this);
        watchedScene_ = shown;
        if (shown)
            shown->installEventFilter(this);
    }
    sceneCallSinceFrame_ = false;
    sinceFrame_.start();
}

bool Cv10RegionsView::eventFilter(QObject* watched, QEvent* event)
{
    // The scene hands its changes to the views in calls of its own, and each paints the window at once: changes that
    // came in one go of the posted events, as a shuffle's turned pictures and their copies do, painted the whole
    // view again and again while the timers and the user's events waited, since the event loop hands out every
    // posted event before any timer. A request that such a call makes before the loop has come to its timers since
    // the last frame is held until it has; any other, as a repaint's, is answered at once.
    if (watched == watchedScene_ && event->type() == QEvent::MetaCall) {
        sceneCallSinceFrame_ = true;
    } else if (watched == spaced_ && event->type() == QEvent::UpdateRequest && sceneCallSinceFrame_ &&
               sinceFrame_.isActive()) {
        held_ = true;
        return true;
    }
    return QGraphicsView::eventFilter(watched, event);
}

void Cv10RegionsView::scrollContentsBy(int dx, int dy)
{
    // A scroll repaints the whole view, as any change but an item's own.
    RepaintWhole();
    QGraphicsView::scrollContentsBy(dx, dy);
    if (Cv10RegionsScene* layout = Layout())
        layout->Shell().UpdateRulerRanges();
}

} // namespace ov::app
