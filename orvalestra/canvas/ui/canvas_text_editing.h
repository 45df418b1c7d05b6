// The text editor on the canvas: the page's "Add Text" opens it where the text is to go, a text region's edit action
// and a click on a text while it is open load that text into it. It stands beside the scene, and the editor makes and
// updates its region through the scene.
#pragma once

#include "layout/ui/text_region.h"

#include <QObject>
#include <QPointer>

class QGraphicsView;

namespace ov::app {

class Cv10RegionsScene;

class CanvasTextEditing : public QObject, public TextEditorHost {
    Q_OBJECT

public:
    /// Takes the scene's text requests; the editor opens on `view`.
    CanvasTextEditing(Cv10RegionsScene& scene, QGraphicsView& view, QObject* parent = nullptr);

    /// A new editor for a new text at `scene_point`, in place of one that is open.
    CTextRegion& Open(QPointF scene_point);
    /// Loads a text region into the open editor, or into a new one beside it.
    void Edit(Cv10Region& region);
    /// Loads the region when an editor is open; false, and nothing happens, otherwise.
    bool EditInOpenEditor(Cv10Region& region);
    CTextRegion* Editor() const { return editor_; }

    // TextEditorHost
    void AddTextRegion(Cv10Region*& region, const CTextSettings& text, QPointF at) override;
    void DiscardTextRegion(Cv10Region& region) override;

signals:
    /// An editor opened, for whoever drives it.
    void EditorOpened(CTextRegion* editor);

private:
    CTextRegion& NewEditor(QPointF scene_point);

    Cv10RegionsScene& scene_;
    QGraphicsView& view_;
    QPointer<CTextRegion> editor_;
};

} // namespace ov::app
