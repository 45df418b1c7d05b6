/*
 * Cuts the contour sets mapped to a cut entry, choosing an order for closed ones. Contours first
 * filters a set into parallel lists of paths, boxes and starts, which both strategies address by
 * the same index. When no two boxes overlap, the paths are cut from corner to corner by rising y,
 * with pen-up routes between them; otherwise a tour over the box centres gives the order, and each
 * path is entered and left near its neighbours. Open sets keep their stored order. A
 * CutConditionScope around each path's cut sets its perforation and condition.
 */
#include "ovbatch/cutter/contour_order.h"

#include "ovbatch/cutter/router.h"
#include "ovbatch/cutter/svg_contour.h"
#include "ovbatch/cutter/tour.h"

#include <fmt/core.h>

#include <algorithm>

namespace ov::cutter {
namespace {

// Starts inside out, so the first point included sets all four sides.
struct ContourBox {
    float min_x = 1e37f;
    float max_x = -1e37f;
    float min_y = 1e37f;
    float max_y = -1e37f;

    void include(InchPoint p)
    {
        min_x = std::min(min_x, p.x);
        max_x = std::max(max_x, p.x);
        min_y = std::min(min_y, p.y);
        max_y = std::max(max_y, p.y);
    }

    StepBox steps() const { return {to_steps(min_x), to_steps(max_x), to_steps(min_y), to_steps(max_y)}; }
    InchPoint centre() const { return {(min_x + max_x) * 0.5f, (min_y + max_y) * 0.5f}; }
};

/// The points at which a cut of the path may begin: segment starts, or the first points of curves.
std::vector<InchPoint> start_points(const CutContourSet& set, const ContourPath& path)
{
    std::vector<InchPoint> points;
    if (set.has_arc_segments()) {
        for (const ArcSegment& segment : path.segments)
            points.push_back(segment.start);
    } else {
        for (std::size_t i = 0; i < curve_count(path); ++i)
            points.push_back(path.points[3 * i]);
    }
    return points;
}

// The move ends in a comma instead of ETX, so the next command joins it: y 2 and x 1 inch give
// "M508,254,".
std::string move(InchPoint p)
{
    return "M" + yx(p) + ",";
}

std::string move(StepPoint p)
{
    return fmt::format("M{},{},", p.y, p.x);
}

bool has_start(const CutContourSet& set, const ContourPath& path)
{
    return set.has_arc_segments() ? !path.segments.empty() : curve_count(path) > 0;
}

float squared_distance(InchPoint a, InchPoint b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Ties go to the lowest index. An empty list gives 0 too, so callers need at least one point;
// Contours keeps only paths that have a start.
std::size_t nearest(const std::vector<InchPoint>& points, InchPoint to)
{
    std::size_t best = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (squared_distance(points[i], to) < squared_distance(points[best], to))
            best = i;
    return best;
}

/// The closed paths of a set that can be cut, with their boxes and starts.
struct Contours {
    const CutContourSet& set;
    std::vector<const ContourPath*> paths;
    std::vector<ContourBox> boxes;
    std::vector<std::vector<InchPoint>> starts;

    // Keeps a reference to the set and pointers to its paths, so the set must outlive it and stay
    // unchanged. Paths that cannot start are dropped, so an index here may differ from one into
    // set.paths.
    Contours(const CutContourSet& s) : set(s)
    {
        for (const ContourPath& path : set.paths) {
            if (!has_start(set, path))
                continue;
            paths.push_back(&path);
            ContourBox box;
            // Curve boxes take in the control points, which a Bezier curve cannot pass, so the box
            // may be larger than the curve. Line and arc paths count the segment ends only.
            if (set.has_arc_segments())
                for (const ArcSegment& segment : path.segments)
                    box.include(segment.end);
            else
                for (const InchPoint& p : path.points)
                    box.include(p);
            boxes.push_back(box);
            starts.push_back(start_points(set, path));
        }
    }

    std::size_t size() const { return paths.size(); }

    /// Where the tour enters or leaves path i, nearest `to`. A curve path is entered at the curve that holds its
    /// nearest point, control points included; its closing point is its first.
    std::size_t tour_place(std::size_t i, InchPoint to) const
    {
        if (set.has_arc_segments())
            return nearest(starts[i], to);
        // With 4 curves, points 3 to 5 lead to curve 1, and the closing point 12 gives 4, which
        // the remainder turns into 0.
        return nearest(paths[i]->points, to) / 3 % starts[i].size();
    }

    /// The whole closed path from one start on, round to it again. Line and arc paths begin with a move to their
    /// start; curves only when `lead_move` asks for one.
    void cut_from(CommandSink& sink, std::size_t i, std::size_t first, bool lead_move = false) const
    {
        PathText text(sink);
        const ContourPath& path = *paths[i];
        if (set.has_arc_segments()) {
            write_arc_segments(text, path, first, path.segments.size());
        } else {
            if (lead_move)
                text.append(move(starts[i][first]));
            write_curves(text, path, first, curve_count(path));
        }
        text.finish();
    }
};

// Compares each pair with strict signs, so boxes that only share an edge do not overlap.
bool any_overlap(const std::vector<ContourBox>& boxes)
{
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].min_x < boxes[j].max_x && boxes[j].min_x < boxes[i].max_x && boxes[i].min_y < boxes[j].max_y &&
                boxes[j].min_y < boxes[i].max_y)
                return true;
    return false;
}

// Each path is reached at the corner of its box with the smallest x and y, cut from the start
// nearest to that corner, and left by a move back to it. `order` must not be empty, and `boxes` is
// indexed by path, not by place in the order.
void cut_by_corner_order(CommandSink& sink, const Contours& contours, const std::vector<std::size_t>& order,
                         float hanger_spacing_in, float hanger_size_in)
{
    const ContourBox& first_box = contours.boxes[order.front()];
    sink.send(fmt::format("M{},{}{}", to_steps(first_box.min_y), to_steps(first_box.min_x), kEtx));
    std::vector<StepBox> boxes;
    for (const ContourBox& box : contours.boxes)
        boxes.push_back(box.steps());
    StepPoint position{boxes[order.front()].min_x, boxes[order.front()].min_y};
    for (const std::size_t i : order) {
        const StepPoint corner{boxes[i].min_x, boxes[i].min_y};
        // The travel comes before the scope, so it runs outside this path's perforation and
        // condition.
        route_pen_up(sink, boxes, position, corner);
        const CutConditionScope scope(sink, *contours.paths[i], hanger_spacing_in, hanger_size_in);
        const std::size_t start = nearest(contours.starts[i], {contours.boxes[i].min_x, contours.boxes[i].min_y});
        contours.cut_from(sink, i, start);
        sink.send(move(corner));
        position = corner;
    }
    route_pen_up(sink, boxes, position, {boxes[order.front()].min_x, boxes[order.front()].min_y});
}

/// The straight pieces of a path, for the test of whether it stands between two centres.
std::vector<std::pair<InchPoint, InchPoint>> chords(const CutContourSet& set, const ContourPath& path)
{
    std::vector<std::pair<InchPoint, InchPoint>> pieces;
    if (set.has_arc_segments())
        for (const ArcSegment& segment : path.segments)
            pieces.emplace_back(segment.start, segment.end);
    else
        for (std::size_t i = 1; i < path.points.size(); ++i)
            pieces.emplace_back(path.points[i - 1], path.points[i]);
    return pieces;
}

/// From place `from` to place `to` of a closed path of `count` starts, the shorter way round, one move per start.
void walk(CommandSink& sink, const std::vector<InchPoint>& starts, std::size_t from, std::size_t to)
{
    const long m = static_cast<long>(starts.size());
    long d = static_cast<long>(to) - static_cast<long>(from);
    if (d < 0)
        d += m;
    // From 1 to 6 of 8 starts d is 5, not under 4, so the walk goes back in 3 moves: 1, 0, 7.
    // `from` is included and `to` left out.
    const bool forward = d < m / 2;
    const long moves = forward ? d : m - d;
    for (long k = 0; k < moves; ++k) {
        const long place = ((static_cast<long>(from) + (forward ? k : -k)) % m + m) % m;
        sink.send(move(starts[place]));
    }
}

// Works in three steps: a cost for each pair of centres, a tour given the first path of the corner
// order, and a place to enter and leave each path. Overlapping boxes need two paths, so n is at
// least 2 here. After the last path the pen returns to the first one and walks towards the place
// where that was entered.
void cut_by_tour(CommandSink& sink, const Contours& contours, const std::vector<std::size_t>& order,
                 const ShapeBox& entry_box, float hanger_spacing_in, float hanger_size_in)
{
    const std::size_t n = contours.size();
    std::vector<InchPoint> centres;
    for (const ContourBox& box : contours.boxes)
        centres.push_back(box.centre());
    std::vector<std::vector<std::pair<InchPoint, InchPoint>>> pieces;
    for (const ContourPath* path : contours.paths)
        pieces.push_back(chords(contours.set, *path));

    std::vector<int> costs(n * n, 0);
    for (std::size_t a = 0; a < n; ++a) {
        for (std::size_t b = a + 1; b < n; ++b) {
            const InchPoint p = centres[a];
            const InchPoint q = centres[b];
            // A path whose box misses the rectangle between both centres cannot cross the line,
            // which saves testing its pieces.
            const ContourBox span{std::min(p.x, q.x), std::max(p.x, q.x), std::min(p.y, q.y), std::max(p.y, q.y)};
            bool blocked = false;
            for (std::size_t k = 0; k < n && !blocked; ++k) {
                const ContourBox& box = contours.boxes[k];
                if (k == a || k == b || box.max_x < span.min_x || box.min_x > span.max_x || box.max_y < span.min_y ||
                    box.min_y > span.max_y)
                    continue;
                for (const auto& [s, e] : pieces[k])
                    if (segments_cross(p, q, s, e)) {
                        blocked = true;
                        break;
                    }
            }
            // The cost counts obstruction, not distance: 1 for a clear line, 2 for one that a
            // third path crosses.
            costs[a * n + b] = costs[b * n + a] = blocked ? 2 : 1;
        }
    }
    const std::vector<int> tour = shortest_tour(static_cast<int>(order.front()), costs, static_cast<int>(n));

    // The remainder lets the last path look ahead to the first: with n = 3, at(3) is at(0).
    const auto at = [&](std::size_t k) { return static_cast<std::size_t>(tour[k % n]); };
    std::vector<std::size_t> entries(n);
    std::vector<std::size_t> exits(n);
    for (std::size_t k = 0; k < n; ++k) {
        const InchPoint from = k == 0 ? InchPoint{entry_box.left, entry_box.top} : centres[at(k - 1)];
        entries[k] = contours.tour_place(at(k), from);
        exits[k] = contours.tour_place(at(k), centres[at(k + 1)]);
    }
    const std::size_t return_entry = contours.tour_place(at(0), centres[at(n - 1)]);

    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = at(k);
        const CutConditionScope scope(sink, *contours.paths[i], hanger_spacing_in, hanger_size_in);
        contours.cut_from(sink, i, entries[k], true);
        walk(sink, contours.starts[i], entries[k], exits[k]);
    }
    sink.send(move(contours.starts[at(0)][return_entry]));
    walk(sink, contours.starts[at(0)], return_entry, entries[0]);
}

// The sign of the turn from p0 over p1 to p2. For points on one line it tells where p2 lies: with
// p0 at (0,0) and p1 at (2,0), (-1,0) gives -1, (3,0) gives 1, and (1,0), between the two, gives
// 0.
int orient(InchPoint p0, InchPoint p1, InchPoint p2)
{
    const float dx1 = p1.x - p0.x;
    const float dy1 = p1.y - p0.y;
    const float dx2 = p2.x - p0.x;
    const float dy2 = p2.y - p0.y;
    const float first = dx1 * dy2;
    const float second = dy1 * dx2;
    if (first > second)
        return 1;
    if (first < second)
        return -1;
    if (dx1 * dx2 < 0 || dy1 * dy2 < 0)
        return -1;
    if (dx1 * dx1 + dy1 * dy1 < dx2 * dx2 + dy2 * dy2)
        return 1;
    return 0;
}

// Calls `cut` for the sets of each record of the entry, in map order, skipping negative indices:
// sets 2, -1, 0 cut 2 and then 0. True means that a record was there, even if it named no set to
// cut.
template <class Cut>
bool cut_mapped_sets(const std::vector<ContourMapEntry>& map, int entry, Cut cut)
{
    bool found = false;
    for (const ContourMapEntry& record : map) {
        if (record.entry != entry)
            continue;
        found = true;
        for (const int set : record.sets)
            if (set >= 0)
                cut(set);
    }
    return found;
}

} // namespace

// Each segment must have the other's ends on different sides or on itself. The <= makes a touch
// count: (0,0)-(2,0) and (1,0)-(1,1) cross, as orient gives 0 for (1,0).
bool segments_cross(InchPoint a1, InchPoint a2, InchPoint b1, InchPoint b2)
{
    return orient(a1, a2, b1) * orient(a1, a2, b2) <= 0 && orient(b1, b2, a1) * orient(b1, b2, a2) <= 0;
}

void cut_closed_contours(CommandSink& sink, const CutContourSet& set, const ShapeBox& entry_box,
                         float hanger_spacing_in, float hanger_size_in)
{
    const InchPoint corner{entry_box.left, entry_box.top};
    sink.send(move(corner));
    const Contours contours(set);
    if (contours.size() == 0)
        return;
    std::vector<std::size_t> order(contours.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const bool overlapping = any_overlap(contours.boxes);
    // Equal corners keep their stored order. Corners (y,x) of (2,1), (1,5) and (1,3) give the
    // order 2, 1, 0.
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
        const ContourBox& p = contours.boxes[a];
        const ContourBox& q = contours.boxes[b];
        return p.min_y != q.min_y ? p.min_y < q.min_y : p.min_x < q.min_x;
    });
    if (!overlapping)
        cut_by_corner_order(sink, contours, order, hanger_spacing_in, hanger_size_in);
    else
        cut_by_tour(sink, contours, order, entry_box, hanger_spacing_in, hanger_size_in);
    sink.send(move(corner));
}

// The entry's box is read before the map is searched, so `entry` must be a valid index even when
// no set belongs to it. An SVG set goes its own way whatever standard_move says, and only that way
// receives the spread.
bool cut_closed_contour_sets(CommandSink& sink, const CutJobRecord& record, int entry, float hanger_size_in,
                             float hanger_spacing_in)
{
    const ShapeBox box = ShapeBox::of(record.entries[entry]);
    return cut_mapped_sets(record.closed_map, entry, [&](int index) {
        const CutContourSet& set = record.closed_sets[index];
        if (set.is_svg())
            cut_svg_contour(sink, set.svg_path, set.svg_orientation, box, record.spread_in, hanger_size_in,
                            hanger_spacing_in);
        else if (record.standard_move != 0)
            cut_contours_in_order(sink, set, hanger_spacing_in, hanger_size_in);
        else
            cut_closed_contours(sink, set, box, hanger_spacing_in, hanger_size_in);
    });
}

// Open paths are cut in stored order whatever standard_move says; the sorting and the tour are for
// closed sets.
bool cut_open_contour_sets(CommandSink& sink, const CutJobRecord& record, int entry, float hanger_size_in,
                           float hanger_spacing_in)
{
    return cut_mapped_sets(record.open_map, entry, [&](int index) {
        cut_contours_in_order(sink, record.open_sets[index], hanger_spacing_in, hanger_size_in);
    });
}

} // namespace ov::cutter
