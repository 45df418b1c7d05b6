/*
 * Keeps the chain as two vectors, the boxes in chain order and the links between neighbours, and
 * mirrors both in the scene. ShowTemplates, TakeDrop and Unlink change the boxes and then call
 * Relayout, which places them and makes every link anew. Drags from the templates list are known
 * by their format and source widget, drags of a box by their text. The view deletes its boxes and
 * links itself while the scene is still there.
 */
#include "layout/ui/templates/linked_templates_view.h"

#include "layout/model/templates/template_chain.h"
#include "layout/ui/templates/linked_template_item.h"
#include "layout/ui/templates/template_link_item.h"

#include <QDragEnterEvent>
#include <QMimeData>

namespace ov::app {

CLinkedTemplatesView::CLinkedTemplatesView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent)
{
    setObjectName(QStringLiteral("CLinkedTemplatesView"));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMouseTracking(true);
    setAcceptDrops(true);
    setViewportUpdateMode(FullViewportUpdate);
    setCacheMode(CacheNone);
    setBackgroundBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
}

CLinkedTemplatesView::~CLinkedTemplatesView()
{
    // A scene that went first took its items with it.
    if (scene())
        Clear();
}

// removeItem hands the link back to the caller, so the delete here is needed as well.
void CLinkedTemplatesView::ClearLinks()
{
    for (CLink* link : links_) {
        if (link->scene())
            link->scene()->removeItem(link);
        delete link;
    }
    links_.clear();
}

// No layout follows, so the scene rectangle stays that of the last chain until the next Relayout.
void CLinkedTemplatesView::Clear()
{
    ClearLinks();
    for (CLinkedTemplate* item : items_) {
        if (item->scene())
            item->scene()->removeItem(item);
        delete item;
    }
    items_.clear();
}

void CLinkedTemplatesView::ShowTemplates(const QStringList& names)
{
    Clear();
    for (const QString& name : names) {
        auto* item = new CLinkedTemplate(name);
        scene()->addItem(item);
        items_.push_back(item);
    }
    Relayout();
}

QStringList CLinkedTemplatesView::TemplateNames() const
{
    QStringList names;
    for (const CLinkedTemplate* item : items_)
        names << item->Name();
    return names;
}

// An unknown name leaves the boxes as they are, and the chain is only laid out again.
void CLinkedTemplatesView::Unlink(const QString& name)
{
    const auto found = std::find_if(items_.begin(), items_.end(), [&](auto* item) { return item->Name() == name; });
    if (found != items_.end()) {
        // The links point at the boxes, so they go first.
        ClearLinks();
        scene()->removeItem(*found);
        delete *found;
        items_.erase(found);
    }
    Relayout();
}

// Must run after each change to items_, as links_ and the positions follow from it. Three boxes
// get two links, while one box or none gets no link.
void CLinkedTemplatesView::Relayout()
{
    ClearLinks();
    const ChainLayout layout = LayOutChain(width(), static_cast<int>(items_.size()));
    for (std::size_t i = 0; i < items_.size(); ++i) {
        CLinkedTemplate* item = items_[i];
        // Without an x from the layout a box keeps its own. Both ends of a link must be placed
        // before it is made, because CLink reads their positions once, in its constructor.
        item->setPos(layout.x.value_or(item->x()), layout.ys[i]);
        if (i == 0)
            continue;
        auto* link = new CLink(items_[i - 1], item);
        scene()->addItem(link);
        links_.push_back(link);
    }
    setSceneRect(layout.sceneRect);
    ensureVisible(QRectF(-115, -15, 220, 20), 50, 50);
}

bool CLinkedTemplatesView::FromTemplatesList(const QMimeData& data, const QObject* source) const
{
    // A drag from another program has a null source; testing source_ first keeps that from
    // matching a list that was never set.
    return data.hasFormat(QString::fromLatin1(kItemModelFormat)) && source_ && source == source_;
}

// The same template may be dropped twice and then has two boxes. False means that the chain was
// left alone.
bool CLinkedTemplatesView::TakeDrop(const QMimeData& data, const QObject* source)
{
    if (!FromTemplatesList(data, source))
        return false;
    const QString name = DraggedTemplateName(data);
    if (name.isEmpty())
        return false;
    auto* item = new CLinkedTemplate(name);
    scene()->addItem(item);
    items_.push_back(item);
    Relayout();
    return true;
}

void CLinkedTemplatesView::dragEnterEvent(QDragEnterEvent* event)
{
    if (FromTemplatesList(*event->mimeData(), event->source()))
        event->acceptProposedAction();
    else
        QGraphicsView::dragEnterEvent(event);
}

void CLinkedTemplatesView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasText()) {
        // The base class hands the move to the scene, which may refuse it, so the acceptance has
        // to come afterwards.
        QGraphicsView::dragMoveEvent(event);
        event->acceptProposedAction();
    } else if (FromTemplatesList(*event->mimeData(), event->source())) {
        event->accept();
    } else {
        QGraphicsView::dragMoveEvent(event);
    }
}

void CLinkedTemplatesView::dragLeaveEvent(QDragLeaveEvent* event)
{
    QGraphicsView::dragLeaveEvent(event);
}

void CLinkedTemplatesView::dropEvent(QDropEvent* event)
{
    // A box let go over its own chain changes nothing here, since its drag does not come from the
    // list.
    TakeDrop(*event->mimeData(), event->source());
    QGraphicsView::dropEvent(event);
}

} // namespace ov::app
