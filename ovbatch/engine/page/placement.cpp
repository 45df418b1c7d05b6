/*
 * Lays out the copies of a picture and works out which part of it they show. place() settles the
 * size of a copy, has the copy grid spread it over the page, and last makes room for a gallery
 * wrap inside each copy. shown_in() goes the other way, from the page back to the picture, by way
 * of the corner that each stamp records.
 */
#include "ovbatch/engine/page/placement.h"

#include "imaging/copy_grid.h"

namespace ov::engine {
namespace {

imaging::CopyAxis copy_axis(const JobTileAxis& axis)
{
    return {axis.start, axis.extent, axis.copies, axis.copy_size, axis.spacing};
}

/// The stretch that the picture takes of a wrap's length.
Range inside_wrap(int length, float depth)
{
    // The depth is a fraction of the inner picture, not of the whole length: 1200 dots at 0.1 give
    // 1200 / 1.2 = 1000 dots of picture between margins of 100. A negative depth counts as none.
    const double fraction = std::max(depth, 0.0f);
    const int size = std::max(to_dots(length / (1 + 2 * fraction), 1), 1);
    const int margin = to_dots(size * fraction, 1);
    return {margin, margin + size};
}

void wrap_around(std::array<float, 2> depth, Placement& placement)
{
    const Area inner{inside_wrap(placement.picture.width, depth[0]), inside_wrap(placement.picture.height, depth[1])};
    // The boxes keep their full size. Only the picture shrinks and its corner moves inwards, which
    // leaves the band around it to be filled by mirroring.
    placement.picture = size_of(inner);
    for (Stamp& stamp : placement.stamps) {
        stamp.left += inner.columns.begin;
        stamp.top += inner.rows.begin;
    }
}

} // namespace

Placement place(const JobPlacement& wanted, Size natural, const GalleryWrap& wrap, int dpi)
{
    const JobBox& position = wanted.position;
    const Size copy{position.width == JobBox::kNaturalSize ? natural.width : position.width,
                    position.height == JobBox::kNaturalSize ? natural.height : position.height};
    Placement placement{.picture = copy};
    // Without a size there is nothing to repeat, so the result has no stamps and an empty extent.
    if (copy.area().empty())
        return placement;
    imaging::CopyGrid grid =
        imaging::copy_grid(copy_axis(wanted.across), copy_axis(wanted.down),
                           shifted(copy.area(), position.left, position.top), wanted.tile_mode, dpi);
    // The wrap must start from the grid's copy size, which replaces the wanted one.
    placement.picture = {grid.copy_width, grid.copy_height};
    placement.extent = grid.extent;
    for (const imaging::CopyStamp& stamp : grid.stamps)
        placement.stamps.push_back({stamp.box, stamp.left, stamp.top});
    if (wrap)
        wrap_around(*wrap, placement);
    return placement;
}

Area Placement::shown_in(Area page_area) const
{
    Area shown;
    for (const Stamp& stamp : stamps) {
        const Area visible = intersection(stamp.box, page_area);
        if (visible.empty())
            continue;
        // From page to picture: for a stamp at left 500, page columns 600 to 700 are picture
        // columns 100 to 200.
        const Area wanted = shifted(visible, -stamp.left, -stamp.top);
        // Part of the mirrored band shows, so the whole picture is asked for, and no other copy
        // can add to that.
        if (!picture.area().contains(wanted))
            return picture.area();
        shown = enclosing(shown, wanted);
    }
    return shown;
}

} // namespace ov::engine
