// Copies into the layout's clipboard, and pastes from it: a picture where the opening thread finds room or where the
// user points, a template with its pictures in their frames.
#pragma once

#include <QPointF>

namespace ov::app {

class Cv10Region;
class Cv10RegionsScene;

class CanvasClipboard {
public:
    explicit CanvasClipboard(Cv10RegionsScene& scene) : scene_(scene) {}

    void CopyRegion(Cv10Region* region);
    /// A copied picture goes where the opening thread finds room from the page on; a template is placed at once.
    void Paste(int page_index);
    void PasteAtCurrent();
    /// The copied picture at a point in inches, current and focused.
    void SlotToPasteRegion(QPointF point_in);

private:
    Cv10RegionsScene& scene_;
};

} // namespace ov::app
