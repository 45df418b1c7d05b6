// The layout as the undo commands see it: page origins, the list of regions, and the refreshes after a region's
// state was put back. Regions that undo takes out and brings back leave and enter the scene through it.
#pragma once

#include "layout/model/undo/undo_layout.h"

namespace ov::app {

class CanvasHeldRefreshes;
class Cv10RegionsScene;

class CanvasUndoLayout : public UndoLayout {
public:
    CanvasUndoLayout(Cv10RegionsScene& scene, CanvasHeldRefreshes& refreshes) : scene_(scene), refreshes_(refreshes) {}

    QPointF PageOrigin(int page_index) const override;
    int PageAt(QPointF point_in) const override;
    void RemoveRegion(Cv10Region& region) override;
    void InsertRegion(Cv10Region& region, int index) override;
    bool ContainsRegion(const Cv10Region& region) const override;
    int IndexOf(const Cv10Region& region) const override;
    void RefreshRegion(Cv10Region& region) override;
    void HoldRefreshes() override;
    void ReleaseRefreshes() override;

private:
    Cv10RegionsScene& scene_;
    CanvasHeldRefreshes& refreshes_;
};

} // namespace ov::app
