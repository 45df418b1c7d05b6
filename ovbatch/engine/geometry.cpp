/*
 * Joins two areas into their bounding box and turns a job's flip letter into an orientation.
 */
#include "ovbatch/engine/geometry.h"

#include "formats/job_description.h"

namespace ov::engine {

Area enclosing(Area a, Area b)
{
    // An empty area must not stretch the result with its coordinates; two empty ones give b.
    if (a.empty() || b.empty())
        return a.empty() ? b : a;
    const auto span = [](Range x, Range y) { return Range{std::min(x.begin, y.begin), std::max(x.end, y.end)}; };
    return {span(a.columns, b.columns), span(a.rows, b.rows)};
}

Orientation orientation_of(int quarter_turns, std::optional<char> flip)
{
    return Orientation::turned(quarter_turns, flip == JobRegionRecord::kFlipLeftToRight,
                               flip == JobRegionRecord::kFlipTopToBottom);
}

} // namespace ov::engine
