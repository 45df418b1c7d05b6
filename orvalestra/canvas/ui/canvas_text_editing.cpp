#include "canvas/ui/canvas_text_editing.h"

#include "canvas/ui/canvas_page_actions.h"
#include "canvas/ui/regions_scene.h"
#include "canvas/ui/regions_view.h"

#include <QGraphicsView>
#include <QTextEdit>

namespace ov::app {

CanvasTextEditing::CanvasTextEditing(Cv10RegionsScene& scene, QGraphicsView& view, QObject* parent)
    : QObject(parent), scene_(scene), view_(view)
{
    connect(&scene_.PageActions(), &CanvasPageActions::TextRequested, this, [this](QPointF at) { Open(at); });
}

CTextRegion& CanvasTextEditing::NewEditor(QPointF scene_point)
{
    if (editor_)
        editor_->Reject();
    editor_ = new CTextRegion(scene_.Context().settings.Preferences, *this, view_.viewport());
    editor_->SetPosition(scene_point);
    editor_->move(view_.mapFromScene(scene_point));
    editor_->show();
    editor_->raise();
    editor_->Box().setFocus();
    emit EditorOpened(editor_);
    return *editor_;
}

CTextRegion& CanvasTextEditing::Open(QPointF scene_point)
{
    return NewEditor(scene_point);
}

void CanvasTextEditing::Edit(Cv10Region& region)
{
    if (!EditInOpenEditor(region))
        NewEditor(region.pos()).EditRegion(region, region.State().source.textSettings);
}

bool CanvasTextEditing::EditInOpenEditor(Cv10Region& region)
{
    if (!editor_ || !region.State().flags.has(RegionFlag::Text))
        return false;
    editor_->EditRegion(region, region.State().source.textSettings);
    return true;
}

void CanvasTextEditing::AddTextRegion(Cv10Region*& region, const CTextSettings& text, QPointF at)
{
    const bool made = region == nullptr;
    scene_.AddTextRegion(region, text, at);
    // A text changed in place touches its own rectangle, its marks and the selection's outlines, all items that
    // repaint their own rectangles: the view need not repaint the whole canvas at each key.
    if (!made)
        if (auto* canvas = qobject_cast<Cv10RegionsView*>(&view_))
            canvas->RepaintChangedItemsOnly();
    // An editor whose region goes closes with it.
    if (made && region && editor_)
        connect(region, &QObject::destroyed, editor_.data(), &QObject::deleteLater);
}

void CanvasTextEditing::DiscardTextRegion(Cv10Region& region)
{
    if (!scene_.ContainsRegion(region))
        return;
    scene_.SetActiveRegion(&region);
    // Deleting the region stops its rendering first.
    delete scene_.DeleteCurrentRegion(false);
}

} // namespace ov::app
