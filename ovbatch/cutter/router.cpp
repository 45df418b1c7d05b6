/*
 * Plans how the tool travels between two points with the pen up, going round the boxes along
 * horizontal and vertical stretches, and sends the result as M commands. A request's entry boxes,
 * or boxes given directly, go to plan_pen_up, which keeps those overlapping the area spanned by
 * the start's and the end's box. From these it builds a graph of box sides, area sides and rays
 * cast from corners, and shortest_path picks the way through it. Nodes are numbered from 1
 * throughout, because 0 marks the end of a path. Where no way can be planned, the answer is a
 * single straight move to the end.
 */
#include "ovbatch/cutter/router.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <queue>

namespace ov::cutter {
namespace {

// Direction of an edge, compared in shortest_path to notice a turn.
enum Label { kVertical = 0, kHorizontal = 1 };

bool contains(const StepBox& box, StepPoint p)
{
    return box.min_x <= p.x && p.x <= box.max_x && box.min_y <= p.y && p.y <= box.max_y;
}

// The boundary counts as on the edge, the interior does not: for a box from 0 to 10 both ways,
// (10, 4) passes and (5, 5) fails.
bool on_edge(const StepBox& box, StepPoint p)
{
    return contains(box, p) && (p.x == box.min_x || p.x == box.max_x || p.y == box.min_y || p.y == box.max_y);
}

// Boxes that merely share a side or a corner do not overlap: 0 to 10 and 10 to 20 fail the strict
// comparison.
bool interiors_overlap(const StepBox& a, const StepBox& b)
{
    return a.min_x < b.max_x && b.min_x < a.max_x && a.min_y < b.max_y && b.min_y < a.max_y;
}

// Takes doubles because the middle of a stretch can fall on half a step. Running exactly along a
// side is not inside, which is what lets a way follow a box.
bool strictly_inside(const StepBox& box, double x, double y)
{
    return box.min_x < x && x < box.max_x && box.min_y < y && y < box.max_y;
}

/// A straight stretch of the graph on which nodes are placed; consecutive nodes along it are joined.
struct Line {
    bool horizontal = true;
    /// The fixed coordinate, and the stretch along the other.
    int at = 0;
    int from = 0;
    int to = 0;
    bool is_area_side = false;
    std::vector<int> nodes;
};

/// The boxes by the cells of a coarse grid over the area, so that a question about a point or a ray looks at the
/// boxes near it only.
class BoxGrid {
public:
    // A box is listed in each cell it touches, so one lookup finds all candidates for a point. The
    // grid has about as many cells as boxes: 10 boxes give a side of 3, and no boxes still give
    // one cell.
    BoxGrid(const std::vector<StepBox>& boxes, StepBox area) : boxes_(boxes), area_(area)
    {
        side_ = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(boxes.size()))));
        cells_.resize(static_cast<std::size_t>(side_) * side_);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (int row = row_of(boxes[i].min_y); row <= row_of(boxes[i].max_y); ++row)
                for (int column = column_of(boxes[i].min_x); column <= column_of(boxes[i].max_x); ++column)
                    cells_[static_cast<std::size_t>(row) * side_ + column].push_back(static_cast<int>(i));
    }

    // One cell is enough: box sides are whole steps, so a box strictly around x also reaches the
    // floor of x, the value that chose the cell.
    bool strictly_inside_any(double x, double y) const
    {
        const auto& cell = cells_[static_cast<std::size_t>(row_of(y)) * side_ + column_of(x)];
        return std::ranges::any_of(cell, [&](int i) { return strictly_inside(boxes_[i], x, y); });
    }

    /// The nearest side met by a ray from `from` along x (`along_x`) or y, in direction `way`, up to `limit`.
    /// `owner` is never met.
    int ray_end(StepPoint from, bool along_x, int way, int limit, std::size_t owner) const
    {
        const int fixed = along_x ? from.y : from.x;
        const int start = along_x ? from.x : from.y;
        int best = limit;
        const int fixed_cell = along_x ? row_of(fixed) : column_of(fixed);
        for (int cell = along_x ? column_of(start) : row_of(start); cell >= 0 && cell < side_; cell += way) {
            const std::size_t index = along_x ? static_cast<std::size_t>(fixed_cell) * side_ + cell
                                              : static_cast<std::size_t>(cell) * side_ + fixed_cell;
            for (const int i : cells_[index]) {
                const StepBox& box = boxes_[i];
                if (static_cast<std::size_t>(i) == owner)
                    continue;
                const int low = along_x ? box.min_y : box.min_x;
                const int high = along_x ? box.max_y : box.max_x;
                // A box whose side lies along the ray stops it too, since both limits are
                // inclusive; the way can then go on along that side.
                if (fixed < low || fixed > high)
                    continue;
                const int side = way < 0 ? (along_x ? box.max_x : box.max_y) : (along_x ? box.min_x : box.min_y);
                // A side at the start itself counts, giving a ray of no length that add_ray drops.
                // A box already reached into at the start has its near side behind the ray and is
                // not met.
                if (way < 0 ? (side <= start && side > best) : (side >= start && side < best))
                    best = side;
            }
            // Boxes that first appear in later cells begin beyond this one.
            const int edge = along_x ? column_edge(cell, way) : row_edge(cell, way);
            // Stopping is right once the best side lies within the cells walked so far. A
            // nearer-looking side beyond this cell's edge must wait, because a box listed in the
            // next cell could still come before it.
            if (way < 0 ? best >= edge : best <= edge)
                break;
        }
        return best;
    }

private:
    // Clamping puts coordinates outside the area into the border cells, so boxes that stick out of
    // the area are still found. With an area from 0 to 100 and a side of 4, 24 falls in cell 0, 25
    // in cell 1 and 100 in cell 3, not 4.
    int place(long value, int low, int high) const
    {
        const long span = std::max<long>(high - low, 1);
        return static_cast<int>(std::clamp((value - low) * side_ / span, 0L, static_cast<long>(side_ - 1)));
    }
    int column_of(double x) const { return place(static_cast<long>(std::floor(x)), area_.min_x, area_.max_x); }
    int row_of(double y) const { return place(static_cast<long>(std::floor(y)), area_.min_y, area_.max_y); }
    /// The smallest coordinate of a cell when walking down, the largest when walking up.
    int column_edge(int cell, int way) const { return edge(cell, way, area_.min_x, area_.max_x); }
    int row_edge(int cell, int way) const { return edge(cell, way, area_.min_y, area_.max_y); }
    // Matches the division in place: with an area from 0 to 100 and a side of 4, cell 1 begins at
    // 25 walking down and cell 0 ends at 24 walking up. The outermost cells get the integer limits
    // because clamping makes them hold everything beyond the area, so the walk ends there.
    int edge(int cell, int way, int low, int high) const
    {
        const long span = std::max<long>(high - low, 1);
        if (way < 0)
            return cell == 0 ? INT32_MIN : static_cast<int>(low + (cell * span + side_ - 1) / side_);
        return cell == side_ - 1 ? INT32_MAX : static_cast<int>(low + ((cell + 1) * span) / side_ - 1);
    }

    // A reference, so the vector must outlive the grid and keep its order: the cells hold indices
    // into it.
    const std::vector<StepBox>& boxes_;
    StepBox area_;
    int side_ = 1;
    std::vector<std::vector<int>> cells_;
};

// Nodes are points, and edges join neighbouring nodes on one line. Sides pick up every node that
// lies on them, whichever came first, while a ray joins just its two ends.
class VisibilityGraph {
public:
    VisibilityGraph(std::vector<StepBox> obstacles, StepBox area)
        : obstacles_(std::move(obstacles)), area_(area), grid_(obstacles_, area_)
    {
        add_box_lines(area_, true);
        for (const StepBox& box : obstacles_)
            add_box_lines(box, false);
        for (std::size_t i = 0; i < obstacles_.size(); ++i)
            cast_rays(i);
    }

    // Gives the number of a point, adding it on first use; a known point keeps its number. A new
    // node is also entered on each side it lies on, so the start and end must be added before
    // edges() is called.
    int node(StepPoint p)
    {
        const auto [place, added] = ids_.try_emplace({p.x, p.y}, static_cast<int>(points_.size()) + 1);
        if (added) {
            points_.push_back(p);
            by_y_[p.y].push_back(place->second);
            by_x_[p.x].push_back(place->second);
            for (const bool horizontal : {true, false})
                if (const auto lines = lines_at_.find({horizontal, horizontal ? p.y : p.x}); lines != lines_at_.end())
                    for (const std::size_t index : lines->second)
                        if (lies_on(lines_[index], p))
                            lines_[index].nodes.push_back(place->second);
        }
        return place->second;
    }

    StepPoint point(int id) const { return points_[id - 1]; }

    std::vector<GraphEdge> edges() const
    {
        std::vector<GraphEdge> edges;
        for (const Line& line : lines_) {
            std::vector<int> nodes = line.nodes;
            std::ranges::sort(nodes, {}, [&](int id) { return along(line, point(id)); });
            for (std::size_t i = 1; i < nodes.size(); ++i) {
                const int from = along(line, point(nodes[i - 1]));
                const int to = along(line, point(nodes[i]));
                if (from == to)
                    continue;
                // A side that runs inside another box, where boxes overlap, is no way round it.
                if (crosses_a_box(line, from, to))
                    continue;
                // The weight is the length in steps, positive because the nodes were sorted along
                // the line.
                edges.push_back({nodes[i - 1], nodes[i], to - from, line.horizontal ? kHorizontal : kVertical});
            }
        }
        return edges;
    }

    int node_count() const { return static_cast<int>(points_.size()); }

private:
    static int along(const Line& line, StepPoint p) { return line.horizontal ? p.x : p.y; }

    static bool lies_on(const Line& line, StepPoint p)
    {
        const int fixed = line.horizontal ? p.y : p.x;
        const int position = along(line, p);
        return fixed == line.at && line.from <= position && position <= line.to;
    }

    bool crosses_a_box(const Line& line, int from, int to) const
    {
        // The middle stands for the whole stretch. Dividing by 2.0 keeps the half, so a stretch
        // from 0 to 1 is tested at 0.5 and not at one of its ends.
        const double middle = (from + to) / 2.0;
        const double x = line.horizontal ? middle : line.at;
        const double y = line.horizontal ? line.at : middle;
        return grid_.strictly_inside_any(x, y);
    }

    void add_line(bool horizontal, int at, int from, int to, bool is_area_side)
    {
        Line line{horizontal, at, std::min(from, to), std::max(from, to), is_area_side, {}};
        // Nodes made before this line are collected here; later ones are entered by node(), which
        // finds the line through lines_at_.
        const auto& candidates = horizontal ? by_y_ : by_x_;
        if (const auto points = candidates.find(at); points != candidates.end())
            for (const int id : points->second)
                if (lies_on(line, point(id)))
                    line.nodes.push_back(id);
        lines_at_[{horizontal, at}].push_back(lines_.size());
        lines_.push_back(std::move(line));
    }

    void add_box_lines(const StepBox& box, bool is_area)
    {
        add_line(true, box.min_y, box.min_x, box.max_x, is_area);
        add_line(true, box.max_y, box.min_x, box.max_x, is_area);
        add_line(false, box.min_x, box.min_y, box.max_y, is_area);
        add_line(false, box.max_x, box.min_y, box.max_y, is_area);
        for (const StepPoint corner : {StepPoint{box.min_x, box.min_y}, StepPoint{box.min_x, box.max_y},
                                       StepPoint{box.max_x, box.max_y}, StepPoint{box.max_x, box.min_y}})
            node(corner);
        if (is_area)
            return;
        // Where the area's sides run into or out of this box.
        for (const int y : {area_.min_y, area_.max_y})
            if (box.min_y <= y && y <= box.max_y)
                for (const int x : {box.min_x, box.max_x})
                    if (area_.min_x <= x && x <= area_.max_x)
                        node({x, y});
        // Example: an area reaching x = 100 and a box from x 90 to 120, y 40 to 60. Nodes appear
        // at (100, 40) and (100, 60), so a way down the area's side can turn onto the box there,
        // while the stretch between them is dropped as inside the box.
        for (const int x : {area_.min_x, area_.max_x})
            if (box.min_x <= x && x <= box.max_x)
                for (const int y : {box.min_y, box.max_y})
                    if (area_.min_y <= y && y <= area_.max_y)
                        node({x, y});
    }

    /// From a corner away from its box, in x and in y, to the nearest side of another box or to the area's side.
    void cast_rays(std::size_t owner)
    {
        const StepBox& box = obstacles_[owner];
        struct Corner {
            StepPoint at;
            int dx, dy;
        };
        const Corner corners[] = {{{box.min_x, box.min_y}, -1, -1},
                                  {{box.min_x, box.max_y}, -1, 1},
                                  {{box.max_x, box.max_y}, 1, 1},
                                  {{box.max_x, box.min_y}, 1, -1}};
        for (const Corner& c : corners) {
            // A corner on or beyond the area's side in either outward direction casts no ray at
            // all, as one of its two rays would leave the area.
            const bool inside_x = c.dx < 0 ? area_.min_x < c.at.x : c.at.x < area_.max_x;
            const bool inside_y = c.dy < 0 ? area_.min_y < c.at.y : c.at.y < area_.max_y;
            if (!inside_x || !inside_y)
                continue;
            const int corner = node(c.at);
            const int end_x = grid_.ray_end(c.at, true, c.dx, c.dx < 0 ? area_.min_x : area_.max_x, owner);
            // The ray's end lies on a side of another box or of the area, so node() joins it to
            // that side and the way can continue from there.
            const int ray_x = node({end_x, c.at.y});
            add_ray(corner, ray_x, true);
            const int end_y = grid_.ray_end(c.at, false, c.dy, c.dy < 0 ? area_.min_y : area_.max_y, owner);
            const int ray_y = node({c.at.x, end_y});
            add_ray(corner, ray_y, false);
        }
    }

    void add_ray(int corner, int end, bool horizontal)
    {
        const StepPoint a = point(corner);
        const StepPoint b = point(end);
        if (a == b)
            return;
        // Rays are left out of lines_at_, so nodes added later do not split them and two crossing
        // rays do not meet.
        lines_.push_back(Line{horizontal,
                              horizontal ? a.y : a.x,
                              horizontal ? std::min(a.x, b.x) : std::min(a.y, b.y),
                              horizontal ? std::max(a.x, b.x) : std::max(a.y, b.y),
                              false,
                              {corner, end}});
    }

    // Must stay declared before grid_, which is built from this member and keeps a reference to
    // it.
    std::vector<StepBox> obstacles_;
    StepBox area_;
    BoxGrid grid_;
    std::vector<Line> lines_;
    std::vector<StepPoint> points_;
    std::map<std::pair<int, int>, int> ids_;
    std::map<int, std::vector<int>> by_x_;
    std::map<int, std::vector<int>> by_y_;
    std::map<std::pair<bool, int>, std::vector<std::size_t>> lines_at_;
};

// The first match in list order wins where boxes share the point; null means that no box holds it.
const StepBox* box_of(std::span<const StepBox> boxes, StepPoint p, bool on_boundary)
{
    for (const StepBox& box : boxes)
        if (on_boundary ? on_edge(box, p) : contains(box, p))
            return &box;
    return nullptr;
}

// Commands carry y before x: the point (30, 70) is sent as "M70,30,", while the trace lists x
// first. An empty list sends and traces nothing.
void send_moves(CommandSink& sink, const std::vector<StepPoint>& moves)
{
    std::string trace;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        trace += fmt::format("{}: {}, {}\n", i, moves[i].x, moves[i].y);
        sink.send(fmt::format("M{},{},", moves[i].y, moves[i].x));
    }
    if (!moves.empty())
        sink.trace(stdout, trace + "\n");
}

} // namespace

// Dijkstra's algorithm with one extra step charged per turn, so 150 steps with one turn (151) beat
// 150 steps with three (153). The result runs from target back to source and ends with 0; an
// unreachable target gives just the target and 0.
std::vector<int> shortest_path(int node_count, std::span<const GraphEdge> edges, int source, int target)
{
    struct Neighbour {
        int node, weight, label;
    };
    std::vector<std::vector<Neighbour>> adjacent(node_count + 1);
    const auto add = [&](int from, int to, int weight, int label) {
        auto& list = adjacent[from];
        // Coinciding sides of two boxes yield the same edge twice. The weight need not be
        // compared, since it is the distance between the same two nodes.
        if (std::ranges::any_of(list, [&](const Neighbour& n) { return n.node == to && n.label == label; }))
            return;
        list.push_back({to, weight, label});
    };
    for (const GraphEdge& edge : edges) {
        add(edge.from, edge.to, edge.weight, edge.label);
        add(edge.to, edge.from, edge.weight, edge.label);
    }
    // Higher node numbers are tried first. Because an equal offer does not replace an earlier one,
    // this order helps to decide between ways of equal cost.
    for (auto& list : adjacent)
        std::ranges::sort(list, std::greater{}, &Neighbour::node);

    constexpr long kUnreached = INT64_MAX;
    std::vector<long> distance(node_count + 1, kUnreached);
    std::vector<int> previous(node_count + 1, 0);
    std::vector<int> arrived_by(node_count + 1, -1);
    std::vector<bool> done(node_count + 1, false);
    using Entry = std::pair<long, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> heap;
    distance[source] = 0;
    heap.push({0, source});
    while (!heap.empty()) {
        const auto [d, u] = heap.top();
        heap.pop();
        // An improved node is pushed again instead of being updated in the heap, so outdated
        // entries are skipped here.
        if (done[u] || d != distance[u])
            continue;
        done[u] = true;
        if (u == target)
            break;
        for (const Neighbour& n : adjacent[u]) {
            if (done[n.node])
                continue;
            // Leaving the source is free of the turn charge, as no direction has been taken yet.
            const long offer = d + n.weight + (u != source && n.label != arrived_by[u] ? 1 : 0);
            if (offer < distance[n.node]) {
                distance[n.node] = offer;
                previous[n.node] = u;
                arrived_by[n.node] = n.label;
                heap.push({offer, n.node});
            }
        }
    }
    std::vector<int> path;
    for (int node = target; node != 0; node = node == source ? 0 : previous[node]) {
        path.push_back(node);
        if (distance[target] == kUnreached)
            break;
    }
    path.push_back(0);
    return path;
}

// A planned way includes the start as its first point, whereas the straight fallback holds the end
// alone. No points are returned when start and end coincide.
std::vector<StepPoint> plan_pen_up(std::span<const StepBox> boxes, StepPoint start, StepPoint end, bool on_boundary)
{
    if (start == end)
        return {};
    const StepBox* start_box = box_of(boxes, start, on_boundary);
    const StepBox* end_box = box_of(boxes, end, on_boundary);
    if (!start_box || !end_box)
        return {end};
    const StepBox area{std::min(start_box->min_x, end_box->min_x), std::max(start_box->max_x, end_box->max_x),
                       std::min(start_box->min_y, end_box->min_y), std::max(start_box->max_y, end_box->max_y)};
    std::vector<StepBox> obstacles;
    for (const StepBox& box : boxes)
        if (interiors_overlap(box, area))
            obstacles.push_back(box);
    // Order by position decides the node numbers, and these decide between equal ways, so the
    // result depends less on the order in which the boxes were given.
    std::ranges::stable_sort(obstacles, [](const StepBox& a, const StepBox& b) {
        return a.min_x != b.min_x ? a.min_x < b.min_x : a.min_y < b.min_y;
    });

    VisibilityGraph graph(std::move(obstacles), area);
    const int source = graph.node(start);
    const int target = graph.node(end);
    const std::vector<GraphEdge> edges = graph.edges();
    std::vector<int> path = shortest_path(graph.node_count(), edges, source, target);
    // Removes the closing 0, which is no node and must not reach point(). After reversing, a front
    // other than the source means the target was not reached.
    path.pop_back();
    std::ranges::reverse(path);
    if (path.front() != source)
        return {end};

    std::vector<StepPoint> points;
    for (const int id : path)
        points.push_back(graph.point(id));
    if (points.size() <= 2)
        return points;
    // Only the points where the way turns.
    std::vector<StepPoint> turns{points.front()};
    // Consecutive points share x or y, so a turn is where equal y changes to unequal or back:
    // (0,0), (5,0), (9,0), (9,4) becomes (0,0), (9,0), (9,4).
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        if ((points[i - 1].y == points[i].y) != (points[i].y == points[i + 1].y))
            turns.push_back(points[i]);
    turns.push_back(points.back());
    return turns;
}

void route_pen_up(CommandSink& sink, std::span<const StepBox> boxes, StepPoint start, StepPoint end, bool on_boundary)
{
    send_moves(sink, plan_pen_up(boxes, start, end, on_boundary));
}

// Both points must lie exactly on the edge of some entry's box, grown by the spread, or the move
// is straight. Entries that are not active are avoided as well. With standard_move at 1 the
// command is sent even when start and end are equal.
void route_pen_up_between_entries(CommandSink& sink, const CutJobRecord& record, StepPoint start, StepPoint end)
{
    if (record.standard_move == 1) {
        sink.send(fmt::format("M{},{},", end.y, end.x));
        return;
    }
    std::vector<StepBox> boxes;
    boxes.reserve(record.entries.size());
    for (const CutEntry& entry : record.entries)
        boxes.push_back(entry.box);
    route_pen_up(sink, boxes, start, end, true);
}

} // namespace ov::cutter
