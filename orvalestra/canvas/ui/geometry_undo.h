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

/// Puts the region where a palette's typed geometry says, as one undo step, and shows it: a template's background and
/// a picture in a template's frame by their place alone, since their size follows the template; any other by the whole
/// geometry, `keep_aspect` and `from_corner` as `Cv10Region::ApplyGeometry` takes them.
void ApplyTypedGeometry(Cv10RegionsScene& scene, Cv10Region& region, const CRegionGeometry& typed, bool keep_aspect,
                        bool from_corner);

} // namespace ov::app
