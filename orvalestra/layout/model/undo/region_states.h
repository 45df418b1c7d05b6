// The states that drags, the scene's actions and the palettes record before and after a change, one way for all.
#pragma once

#include "layout/model/region/cv10_region.h"
#include "layout/model/undo/undo_layout.h"
#include "layout/records/undo/region_undo_state.h"

#include <QVariant>

namespace ov::app {

/// The origin that `SetPosition` takes back (the border's for a bordered region), relative to the page that holds
/// it, and the rotation. A picture in a template frame gives its template background's origin.
CRegionUndoState position_state(const Cv10Region& region, const UndoLayout& layout);
/// The scales, and the origin as `position_state` gives it.
CRegionUndoState scale_state(const Cv10Region& region, const UndoLayout& layout);
CRegionUndoState rotate_state(const Cv10Region& region);
/// Position in the layout and scales.
CRegionUndoState fit_state(const Cv10Region& region);
/// Position in the layout, scales and crop.
CRegionUndoState fit_to_margins_state(const Cv10Region& region);
CRegionUndoState tile_spacing_state(const Cv10Region& region);
/// The tiled size, and the origin as `position_state` gives it.
CRegionUndoState tile_geometry_state(const Cv10Region& region, const UndoLayout& layout);
CDeleteState delete_state(const Cv10Region& region, const UndoLayout& layout, bool deleted);

/// As a command keeps it.
inline QVariant stored(const CRegionUndoState& state)
{
    return RegionStateToJson(state);
}
inline QVariant stored(const CDeleteState& state)
{
    return DeleteStateToJson(state);
}

} // namespace ov::app
