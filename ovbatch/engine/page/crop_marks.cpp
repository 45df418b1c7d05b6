#include "ovbatch/engine/page/crop_marks.h"

namespace ov::engine {
namespace {

/// One side of the picture, and the way that leads away from it.
struct Side {
    int edge;
    int outwards;
    double distance_in;

    /// Turns dots that are counted outwards from the edge into dots of the page.
    Range on_page(Range away) const
    {
        return outwards > 0 ? shifted(away, edge) : Range{edge - away.end, edge - away.begin};
    }
};

/// What a corner's lines cover on the axis that leads away from one side.
struct Strokes {
    /// The line that runs along that side.
    Range thickness;
    /// The line that runs away from it.
    Range length;
};

Strokes strokes_at(const Side& side, const JobCropMarks& marks, int dpi)
{
    // Marks that stay outside keep the whole pen outside; those that reach in are centred on the edge.
    // Either way the pen is square, so a line is longer by its own thickness.
    const double pen_start_in = side.distance_in - (marks.cut > 0 ? marks.thickness / 2.0 : 0);
    const int pen = std::max(to_dots(marks.thickness, dpi), 1);
    const int across = to_dots(pen_start_in, dpi);
    const int along = to_dots(pen_start_in - marks.cut, dpi);
    return {side.on_page({across, across + pen}), side.on_page({along, along + to_dots(marks.length, dpi) + pen})};
}

} // namespace

bool has_crop_marks(const JobRegionRecord& region)
{
    return !region.deny_crop_marks && !region.in_template && !region.enclosed_in_boundary;
}

bool lie_on_top(const JobCropMarks& marks)
{
    return marks.distance < 0 || marks.distance_bottom < 0 || marks.distance_left_right < 0;
}

std::vector<Area> crop_mark_lines(const JobCropMarks& marks, Area extent, bool is_boundary, int dpi)
{
    const auto distance = [&](float inches) { return is_boundary ? 0.0 : inches; };
    const Side left{extent.columns.begin, -1, distance(marks.distance_left_right)};
    const Side right{extent.columns.end, 1, distance(marks.distance_left_right)};
    const Side top{extent.rows.begin, -1, distance(marks.distance)};
    const Side bottom{extent.rows.end, 1, distance(marks.distance_bottom)};

    std::vector<Area> lines;
    for (const Side& vertical_side : {left, right}) {
        for (const Side& horizontal_side : {top, bottom}) {
            const Strokes x = strokes_at(vertical_side, marks, dpi);
            const Strokes y = strokes_at(horizontal_side, marks, dpi);
            lines.push_back({x.thickness, y.length});
            lines.push_back({x.length, y.thickness});
        }
    }
    return lines;
}

} // namespace ov::engine
