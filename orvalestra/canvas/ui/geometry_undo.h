// One undo step for a region's geometry typed into a palette: taken before the change, pushed after it as "Scale"
// when the size changed, else "Move" when the place did, else nothing.
#pragma once

#include "layout/core/region_geometry.h"
#include "layout/records/undo/region_undo_state.h"

#include <QPointer>

namespace ov::app {

class Cv10Region;
class Cv10RegionsScene;

class GeometryUndo {
public:
    /// Notes the region's geometry as it is now.
    GeometryUndo(Cv10RegionsScene& scene, Cv10Region& region);
    /// Compares with the geometry now and pushes the step, if any.
    void Push();

private:
    Cv10RegionsScene& scene_;
    QPointer<Cv10Region> region_;
    CRegionGeometry before_;
    CRegionUndoState movedFrom_;
    CRegionUndoState scaledFrom_;
};

} // namespace ov::app
