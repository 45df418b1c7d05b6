#include "ovbatch/engine/geometry.h"

#include "formats/job_description.h"

namespace ov::engine {
namespace {

Area with_mirrors(const Orientation& orientation, Area area, Size size)
{
    return {orientation.mirror_x ? mirrored(area.columns, size.width) : area.columns,
            orientation.mirror_y ? mirrored(area.rows, size.height) : area.rows};
}

Area with_transposition(const Orientation& orientation, Area area)
{
    return orientation.transposed ? Area{area.rows, area.columns} : area;
}

} // namespace

Area enclosing(Area a, Area b)
{
    if (a.empty() || b.empty())
        return a.empty() ? b : a;
    const auto span = [](Range x, Range y) { return Range{std::min(x.begin, y.begin), std::max(x.end, y.end)}; };
    return {span(a.columns, b.columns), span(a.rows, b.rows)};
}

Orientation Orientation::of(int quarter_turns, std::optional<char> flip)
{
    constexpr Orientation kTurns[] = {
        {},
        {.transposed = true, .mirror_y = true},
        {.mirror_x = true, .mirror_y = true},
        {.transposed = true, .mirror_x = true},
    };
    Orientation orientation = kTurns[quarter_turns & 3];
    orientation.mirror_x ^= flip == JobRegionRecord::kFlipLeftToRight;
    orientation.mirror_y ^= flip == JobRegionRecord::kFlipTopToBottom;
    return orientation;
}

Area Orientation::source_of(Area area, Size size) const
{
    return with_transposition(*this, with_mirrors(*this, area, size));
}

Area Orientation::result_of(Area area, Size size) const
{
    return with_mirrors(*this, with_transposition(*this, area), applied_to(size));
}

} // namespace ov::engine
