/*
 * Takes snapshots of a region's position, scale, rotation, crop and tiling as undo states, without
 * changing the region. The states share one general record whose X, Y and arrays mean something
 * else in each function, so a state must be read back by the rules of the function that made it.
 * Positions are mostly stored relative to a page, through one shared helper; the two fit states
 * keep layout coordinates instead.
 */
#include "layout/model/undo/region_states.h"

namespace ov::app {
namespace {

QPointF origin_of(const Cv10Region& region)
{
    CRegionGeometry geometry;
    region.GetGeometry(geometry);
    return {geometry.x, geometry.y};
}

/// The origin relative to the page that holds it, with that page.
CRegionUndoState page_relative(const Cv10Region& region, const UndoLayout& layout)
{
    const QPointF origin = origin_of(region);
    CRegionUndoState state;
    state.Page = layout.PageAt(origin);
    // With no page under the origin, 0 and 0 are subtracted and the layout position is kept.
    // Otherwise an origin at x 10 on a page starting at 8.5 gives 1.5.
    const QPointF page = state.Page >= 0 ? layout.PageOrigin(state.Page) : QPointF();
    state.X = origin.x() - page.x();
    state.Y = origin.y() - page.y();
    return state;
}

} // namespace

CRegionUndoState position_state(const Cv10Region& region, const UndoLayout& layout)
{
    // A picture in a template frame stands where its template background stands.
    const Cv10Region* owner =
        region.State().flags.has(RegionFlag::InTemplateFrame) ? region.OwnerTemplateBackground() : nullptr;
    CRegionUndoState state = page_relative(owner ? *owner : region, layout);
    // The rotation is the region's own, even when the position came from its template background.
    state.Rotate = region.State().placement.rotation;
    return state;
}

CRegionUndoState scale_state(const Cv10Region& region, const UndoLayout& layout)
{
    CRegionGeometry geometry;
    region.GetGeometry(geometry);
    const CRegionUndoState where = page_relative(region, layout);
    CRegionUndoState state;
    state.X = geometry.scale_x;
    state.Y = geometry.scale_y;
    state.Page = where.Page;
    // X and Y are taken by the scale, so the position moves to the arrays.
    state.Array1 = {where.X};
    state.Array2 = {where.Y};
    return state;
}

CRegionUndoState rotate_state(const Cv10Region& region)
{
    CRegionUndoState state;
    state.Rotate = region.State().placement.rotation;
    return state;
}

CRegionUndoState fit_state(const Cv10Region& region)
{
    CRegionGeometry geometry;
    region.GetGeometry(geometry);
    CRegionUndoState state;
    state.X = geometry.x;
    state.Y = geometry.y;
    state.Array1 = {geometry.scale_x};
    state.Array2 = {geometry.scale_y};
    return state;
}

CRegionUndoState fit_to_margins_state(const Cv10Region& region)
{
    CRegionUndoState state = fit_state(region);
    double left = 0, top = 0, width = 1, height = 1;
    region.GetCrop(left, top, width, height);
    // Array1 becomes horizontal scale, left, width and Array2 vertical scale, top, height; the
    // scales stay first, as in the plain fit state.
    state.Array1 << left << width;
    state.Array2 << top << height;
    return state;
}

CRegionUndoState tile_spacing_state(const Cv10Region& region)
{
    CRegionUndoState state;
    state.X = region.State().placement.spacingX;
    state.Y = region.State().placement.spacingY;
    return state;
}

CRegionUndoState tile_geometry_state(const Cv10Region& region, const UndoLayout& layout)
{
    CStepAndRepeatState tiles;
    region.GetStepAndRepeat(tiles);
    const CRegionUndoState where = page_relative(region, layout);
    CRegionUndoState state;
    state.X = tiles.width;
    state.Y = tiles.height;
    state.Page = where.Page;
    state.Array1 = {where.X};
    state.Array2 = {where.Y};
    return state;
}

CDeleteState delete_state(const Cv10Region& region, const UndoLayout& layout, bool deleted)
{
    return {deleted, layout.IndexOf(region)};
}

} // namespace ov::app
