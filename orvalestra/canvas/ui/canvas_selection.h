// The selection of the canvas's regions: which are selected, their extent, and lining them up with the current one.
#pragma once

#include <QPointF>
#include <QSizeF>

namespace ov::app {

class Cv10Region;
class Cv10RegionsScene;

class CanvasSelection {
public:
    explicit CanvasSelection(Cv10RegionsScene& scene) : scene_(scene) {}

    /// Selected by a press or as the only new region.
    static bool IsSelected(const Cv10Region& region);
    static void SetSelected(Cv10Region& region, bool selected);
    int Count() const;
    void DeselectAllExcept(Cv10Region* region);
    /// The region leaves the selection while current: another selected one becomes current.
    void MakeAnotherSelectedCurrent(Cv10Region* leaving);
    /// Over the selected regions with their backgrounds; a size of (-1, -1) without any.
    void Extent(QSizeF& size, QPointF& origin) const;
    /// Lines the selected regions up with the current one.
    void SlotAlignmentSelected(unsigned alignment);

private:
    Cv10RegionsScene& scene_;
};

} // namespace ov::app
