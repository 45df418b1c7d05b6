#include "ovbatch/cutter/cut_request.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ov::cutter {
namespace {

/// Farther than any sheet reaches. Within it, sums and differences of lengths in steps fit an int.
constexpr float kFarthestIn = 20000;
constexpr int kMostMarks = 64;

/// A line of the cut block that does not say what the file holds.
struct Unreadable {
    std::string line;
};

[[noreturn]] void unreadable(const JobText& text, std::size_t index)
{
    throw Unreadable{text.line(index)};
}

/// The numbers of one line, in order; throws Unreadable when one is missing or something else stands between them.
class LineNumbers {
public:
    LineNumbers(const JobText& text, std::size_t index) : text_(text), index_(index), rest_(text.value(index)) {}

    template <class T>
    T next()
    {
        const std::optional<T> number = scan_number<T>(rest_);
        if (!number)
            unreadable(text_, index_);
        return *number;
    }

    template <class T>
    std::optional<T> maybe()
    {
        return scan_number<T>(rest_);
    }

    /// A length or position in inches.
    float inches() { return within(next<float>()); }

    float within(float inches) const
    {
        if (!(std::fabs(inches) <= kFarthestIn))
            unreadable(text_, index_);
        return inches;
    }

    /// Throws when anything but blanks is left.
    void end() const
    {
        if (!trim(rest_).empty())
            unreadable(text_, index_);
    }

    /// A count that the rest of the line must be able to hold, a number taking at least two characters.
    std::size_t count(std::size_t numbers_each)
    {
        const int count = next<int>();
        if (count < 0 || static_cast<std::size_t>(count) * numbers_each > rest_.size())
            unreadable(text_, index_);
        return static_cast<std::size_t>(count);
    }

private:
    const JobText& text_;
    std::size_t index_;
    std::string_view rest_;
};

template <class T>
std::optional<T> read_number(const JobText& text, std::string_view keyword)
{
    const std::optional<std::size_t> index = text.find_keyword(keyword);
    if (!index)
        return std::nullopt;
    LineNumbers numbers(text, *index);
    const T value = numbers.next<T>();
    return value;
}

template <class T>
void read_into(const JobText& text, std::string_view keyword, T& field)
{
    if (const std::optional<T> value = read_number<T>(text, keyword))
        field = *value;
}

void read_inches(const JobText& text, std::string_view keyword, float& field)
{
    if (const std::optional<std::size_t> index = text.find_keyword(keyword))
        field = LineNumbers(text, *index).inches();
}

void read_flag(const JobText& text, std::string_view keyword, bool& field)
{
    if (const std::optional<int> value = read_number<int>(text, keyword))
        field = *value != 0;
}

/// The next line at or after `from` that holds the keyword.
std::optional<std::size_t> next_line(const JobText& text, std::string_view keyword, std::size_t from)
{
    return text.find_keyword(keyword, {from, text.size()});
}

std::vector<ContourMapEntry> read_contour_map(const JobText& text)
{
    std::vector<ContourMapEntry> map;
    const std::optional<std::size_t> head = text.find_keyword("CUT_CONTOUR_MAP");
    if (!head)
        return map;
    const int count = LineNumbers(text, *head).next<int>();
    const std::span<const std::size_t> lines = text.find_all("CUT_CONTOUR_MAP_ENTRY");
    const auto first = std::ranges::upper_bound(lines, *head);
    if (count < 0 || lines.end() - first < count)
        unreadable(text, *head);
    for (auto line = first; line != first + count; ++line) {
        LineNumbers numbers(text, *line);
        ContourMapEntry entry{.entry = numbers.next<int>()};
        entry.sets.resize(numbers.count(2));
        for (int& set : entry.sets)
            set = numbers.next<int>();
        numbers.end();
        map.push_back(std::move(entry));
    }
    return map;
}

RegistrationMarks read_marks(const JobText& text)
{
    constexpr std::string_view kKeyword = "REG_MARKS";
    RegistrationMarks marks;
    const std::optional<std::size_t> index = text.find_keyword(kKeyword);
    // A line that names the marks without a colon would leave them where the job did not ask for them.
    for (std::size_t line = 0; line < index.value_or(text.size()); ++line)
        if (text.line(line).find(kKeyword) != std::string::npos && text.line(line).find(':') == std::string::npos)
            unreadable(text, line);
    if (!index)
        return marks;
    // Values that the line leaves out keep their defaults.
    LineNumbers numbers(text, *index);
    if (const auto count = numbers.maybe<int>()) {
        if (*count < 0 || *count > kMostMarks)
            unreadable(text, *index);
        marks.count = *count;
        if (const auto kind = numbers.maybe<int>()) {
            marks.kind = *kind;
            for (float* value : {&marks.across_in, &marks.along_in, &marks.origin_x_in, &marks.origin_y_in}) {
                const auto number = numbers.maybe<float>();
                if (!number)
                    break;
                *value = numbers.within(*number);
            }
        }
    }
    numbers.end();
    return marks;
}

StepBox grown_box(const CutEntry& entry, float spread)
{
    return {to_steps(entry.left - spread), to_steps(entry.right + spread), to_steps(entry.top - spread),
            to_steps(entry.bottom + spread)};
}

/// The arithmetic of these forms is in single precision throughout.
ArcSegment arc_from_bulge(InchPoint start, InchPoint end, float bulge)
{
    ArcSegment segment{.start = start, .end = end, .bulge = bulge};
    if (bulge == 0)
        return segment;
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    const float chord = std::sqrt(dx * dx + dy * dy);
    if (chord == 0)
        return segment;
    const float magnitude = std::fabs(bulge);
    const float angle = 4 * std::atan(magnitude);
    const InchPoint normal = bulge >= 0 ? InchPoint{-dy / chord, dx / chord} : InchPoint{dy / chord, -dx / chord};
    const InchPoint midpoint{(start.x + end.x) / 2, (start.y + end.y) / 2};
    const float height = magnitude * chord / 2;
    segment.middle = {midpoint.x + normal.x * height, midpoint.y + normal.y * height};
    const float distance = chord / 2 * std::tan(std::numbers::pi_v<float> / 2 - angle / 2);
    segment.centre = {midpoint.x - normal.x * distance, midpoint.y - normal.y * distance};
    segment.radius = distance + height;
    const float towards_middle = std::atan2(segment.middle.y - segment.centre.y, segment.middle.x - segment.centre.x);
    segment.start_angle = bulge < 0 ? towards_middle - angle / 2 : towards_middle + angle / 2;
    segment.end_angle = bulge < 0 ? towards_middle + angle / 2 : towards_middle - angle / 2;
    return segment;
}

struct PathPoint {
    InchPoint at;
    float bulge = 0;
};

void turn_to_leftmost_point(std::vector<PathPoint>& points)
{
    const auto leftmost =
        std::ranges::min_element(points, [](const PathPoint& a, const PathPoint& b) { return a.at.x < b.at.x; });
    std::rotate(points.begin(), leftmost, points.end());
}

/// Starts a closed curve path at the curve whose first point lies leftmost. Its last point repeats its first.
void turn_curves_to_leftmost(std::vector<InchPoint>& points)
{
    if (points.size() < 4 || (points.size() - 1) % 3 != 0)
        return;
    points.pop_back();
    const auto leftmost =
        std::ranges::min_element(points, [](const InchPoint& a, const InchPoint& b) { return a.x < b.x; });
    const auto start = leftmost - points.begin();
    std::rotate(points.begin(), points.begin() + (start - start % 3), points.end());
    points.push_back(points.front());
}

struct ContourGroup {
    int kind = 0;
    std::vector<ContourPath> closed;
    std::vector<ContourPath> open;
    std::string svg_path;
    int svg_orientation = 0;
};

class ContourGroupReader {
public:
    ContourGroupReader(const JobText& text, const CutEntry& entry) : text_(text), entry_(entry) {}

    ContourGroup read(std::size_t head)
    {
        LineNumbers numbers(text_, head);
        numbers.next<int>();
        const int count = numbers.next<int>();
        if (count < 0)
            unreadable(text_, head);
        position_ = head + 1;
        ContourGroup group;
        for (int path = 0; path < count; ++path)
            read_path(group);
        expect("CONTOURS_END");
        return group;
    }

private:
    std::size_t expect(std::string_view keyword)
    {
        if (position_ >= text_.size())
            unreadable(text_, text_.size() - 1);
        if (text_.keyword(position_) != keyword)
            unreadable(text_, position_);
        return position_++;
    }

    std::size_t find(std::string_view keyword)
    {
        const std::optional<std::size_t> line = next_line(text_, keyword, position_);
        if (!line)
            unreadable(text_, position_ - 1);
        position_ = *line + 1;
        return *line;
    }

    InchPoint placed(float x, float y) const
    {
        return {entry_.left + (entry_.right - entry_.left) * x, entry_.top + (entry_.bottom - entry_.top) * y};
    }

    void read_path(ContourGroup& group)
    {
        const std::size_t head = find("CONTOUR");
        LineNumbers numbers(text_, head);
        std::array<int, 7> values{};
        for (int& value : values)
            value = numbers.next<int>();
        numbers.end();
        const auto [form, serial, count, condition, spacing, size, closed] = values;
        if (count == -1) {
            group.kind = static_cast<int>(ContourForm::Svg);
            group.svg_path = std::string(text_.value(find("CONTOUR_DATA_SVG")));
            group.svg_orientation = LineNumbers(text_, find("CONTOUR_SVG_ROTATE")).next<int>();
            find("CONTOUR_END");
            return;
        }
        if (count < 0)
            unreadable(text_, head);
        group.kind = form;
        const std::size_t per_point = form == 0 ? 3 : 2;
        std::vector<PathPoint> points;
        while (points.size() < static_cast<std::size_t>(count)) {
            const std::size_t line = expect("CONTOUR_DATA");
            LineNumbers data(text_, line);
            const std::size_t on_line = data.count(per_point * 2);
            if (points.size() + on_line > static_cast<std::size_t>(count))
                unreadable(text_, line);
            for (std::size_t i = 0; i < on_line; ++i) {
                const float x = data.next<float>();
                const float y = data.next<float>();
                const InchPoint at = placed(x, y);
                data.within(at.x);
                data.within(at.y);
                const float bulge = per_point == 3 ? data.next<float>() : 0.0f;
                // A bulge is the tangent of a quarter of the arc's angle: a whole circle is 1, and more is a loop.
                if (!(std::fabs(bulge) <= 1000))
                    unreadable(text_, line);
                points.push_back({at, bulge});
            }
            data.end();
            if (on_line == 0)
                break;
        }
        if (points.size() != static_cast<std::size_t>(count))
            unreadable(text_, head);
        if (count == 0 && position_ < text_.size() && text_.keyword(position_) == "CONTOUR_DATA")
            ++position_;
        expect("CONTOUR_END");

        ContourPath path{
            .closed = closed != 0, .condition = condition, .perforation_spacing = spacing, .perforation_size = size};
        if (form == 0) {
            if (path.closed && !points.empty())
                turn_to_leftmost_point(points);
            for (std::size_t i = 0; i < points.size(); ++i) {
                path.segments.push_back(
                    arc_from_bulge(points[i].at, points[(i + 1) % points.size()].at, points[i].bulge));
                const InchPoint middle = path.segments.back().middle;
                if (!(std::fabs(middle.x) <= kFarthestIn && std::fabs(middle.y) <= kFarthestIn))
                    unreadable(text_, head);
            }
        } else {
            for (const PathPoint& point : points)
                path.points.push_back(point.at);
            if (path.closed)
                turn_curves_to_leftmost(path.points);
        }
        (path.closed ? group.closed : group.open).push_back(std::move(path));
    }

    const JobText& text_;
    const CutEntry& entry_;
    std::size_t position_ = 0;
};

void read_cut_contours(const JobText& text, std::vector<ContourMapEntry> map, CutJobRecord& record)
{
    const std::optional<int> count = read_number<int>(text, "CUT_CONTOURS");
    record.closed_map = map;
    record.open_map = map;
    if (!count || *count <= 0)
        return;
    const std::span<const std::size_t> heads = text.find_all("CONTOURS");
    for (int g = 0; g < *count && g < std::ssize(heads); ++g) {
        const std::size_t head = heads[g];
        const int group_number = LineNumbers(text, head).next<int>();
        for (std::size_t m = 0; m < map.size(); ++m) {
            for (std::size_t place = 0; place < map[m].sets.size(); ++place) {
                if (map[m].sets[place] != group_number)
                    continue;
                const CutEntry& entry = record.entries[map[m].entry];
                ContourGroup group = ContourGroupReader(text, entry).read(head);
                int& closed_place = record.closed_map[m].sets[place];
                int& open_place = record.open_map[m].sets[place];
                closed_place = open_place = -1;
                if (!group.closed.empty() || group.kind == static_cast<int>(ContourForm::Svg)) {
                    closed_place = static_cast<int>(record.closed_sets.size());
                    record.closed_sets.push_back(
                        {group.kind, std::move(group.closed), group_number, group.svg_path, group.svg_orientation});
                }
                if (!group.open.empty()) {
                    open_place = static_cast<int>(record.open_sets.size());
                    record.open_sets.push_back({group.kind, std::move(group.open), group_number, "", 0});
                }
            }
        }
    }
}

CutEntry read_entry(const JobText& text, std::size_t index)
{
    if (text.keyword(index) != "CUT_ENTRY")
        unreadable(text, index);
    LineNumbers numbers(text, index);
    CutEntry entry{.kind = numbers.next<int>()};
    const std::size_t count = numbers.count(2);
    entry.value = numbers.inches();
    if (count < 4)
        unreadable(text, index);
    entry.left = numbers.inches();
    entry.right = numbers.inches();
    entry.top = numbers.inches();
    entry.bottom = numbers.inches();
    for (std::size_t i = 4; i < count; ++i)
        numbers.next<float>();
    numbers.end();
    return entry;
}

/// A corner never reaches past the middle of the box's shorter side, nor turns inside out.
int bounded_radius(int radius, const StepBox& box)
{
    const int shorter = std::min(box.max_x - box.min_x, box.max_y - box.min_y);
    return std::clamp(radius, 0, std::max(shorter, 0) / 2);
}

void add_edges(const CutJobRecord& record, std::vector<EdgeSegment>& horizontal, std::vector<EdgeSegment>& vertical,
               std::vector<CornerArc>& corners)
{
    const bool rounded = record.type == static_cast<int>(EntryKind::RoundedRectangle);
    for (const CutEntry& entry : record.entries) {
        const StepBox& b = entry.box;
        const int r = rounded ? bounded_radius(to_steps(entry.value + record.spread_in), b) : 0;
        if (entry.active) {
            horizontal.push_back({true, {b.min_x + r, b.min_y}, {b.max_x - r, b.min_y}});
            horizontal.push_back({true, {b.min_x + r, b.max_y}, {b.max_x - r, b.max_y}});
            vertical.push_back({false, {b.min_x, b.min_y + r}, {b.min_x, b.max_y - r}});
            vertical.push_back({false, {b.max_x, b.min_y + r}, {b.max_x, b.max_y - r}});
        }
        if (rounded) {
            corners.push_back({0, 900, b.max_x - r, b.max_y - r, r});
            corners.push_back({900, 1800, b.max_x - r, b.min_y + r, r});
            corners.push_back({1800, 2700, b.min_x + r, b.min_y + r, r});
            corners.push_back({2700, 3600, b.min_x + r, b.max_y - r, r});
        }
    }
}

CutJobRecord read_record(const JobText& text)
{
    CutJobRecord record;
    std::vector<ContourMapEntry> map = read_contour_map(text);
    read_flag(text, "CUT_REGISTRATION_OFF", record.registration_off);
    read_flag(text, "CUT_NO_CONTOUR_SORT", record.no_contour_sort);
    read_into(text, "CUT_PARAMS_STDMOVE", record.standard_move);
    read_into(text, "CUT_PARAMS_STDCUT", record.standard_cut);
    read_into(text, "CUT_PARAMS_TYPE", record.type);
    read_into(text, "CUT_MODE", record.mode);
    read_flag(text, "CUT_PARAMS_BOTH", record.both);
    record.marks = read_marks(text);
    read_inches(text, "CUT_SPREAD", record.spread_in);
    read_inches(text, "CUT_HANGER_SIZE", record.hanger_size_in);
    read_inches(text, "CUT_HANGER_SPACING", record.hanger_spacing_in);

    const std::size_t data_line = *text.find_keyword("CUT_DATA");
    const int count = LineNumbers(text, data_line).next<int>();
    if (count < 0)
        unreadable(text, data_line);
    if (count > 0) {
        const std::optional<std::size_t> first = next_line(text, "CUT_ENTRY", data_line);
        if (!first || text.size() - *first < static_cast<std::size_t>(count))
            unreadable(text, data_line);
        for (int i = 0; i < count; ++i)
            record.entries.push_back(read_entry(text, *first + i));
    }
    for (const ContourMapEntry& entry : map)
        if (entry.entry < 0 || entry.entry >= count)
            unreadable(text, *text.find_keyword("CUT_CONTOUR_MAP"));

    for (std::size_t i = 0; i < record.entries.size(); ++i) {
        CutEntry& entry = record.entries[i];
        const bool mapped = std::ranges::any_of(map, [&](const ContourMapEntry& m) { return m.entry == int(i); });
        entry.active = record.both || !mapped;
        entry.box = grown_box(entry, record.spread_in);
        record.active_count += entry.active ? 1 : 0;
    }
    record.order.resize(record.entries.size());
    for (std::size_t i = 0; i < record.order.size(); ++i)
        record.order[i] = static_cast<int>(i);
    std::ranges::stable_sort(record.order, [&](int a, int b) {
        const CutEntry& p = record.entries[a];
        const CutEntry& q = record.entries[b];
        return p.top != q.top ? p.top < q.top : p.left < q.left;
    });

    const bool shared_edges =
        record.standard_cut == 0 && (record.type == static_cast<int>(EntryKind::Rectangle) ||
                                     record.type == static_cast<int>(EntryKind::RoundedRectangle));
    if (shared_edges) {
        std::vector<EdgeSegment> horizontal;
        std::vector<EdgeSegment> vertical;
        add_edges(record, horizontal, vertical, record.corners);
        if (record.active_count > 0) {
            record.horizontal_edges = merge_edges(std::move(horizontal), true, record.marks.across_in);
            record.vertical_edges = merge_edges(std::move(vertical), false, record.marks.across_in);
        }
    }
    if (!map.empty())
        read_cut_contours(text, std::move(map), record);
    return record;
}

} // namespace

CutRequestSummary summarise_cut_request(const JobText& text)
{
    CutRequestSummary summary;
    const auto number = [&](std::string_view keyword) {
        const std::optional<std::size_t> index = text.find_keyword(keyword);
        return index ? leading_number<int>(text.value(*index)).value_or(0) : 0;
    };
    summary.model = number("CUT_PARAMS_MODEL");
    summary.entry_count = number("CUT_DATA");
    if (const std::optional<std::size_t> index = text.find_keyword("CUT_PARAMS_CONNECTION"))
        summary.connection = std::string(text.value(*index));
    return summary;
}

CutRequest read_cut_request(const JobText& text)
{
    if (!text.find_keyword("CUT_DATA"))
        return {std::nullopt, "Error: The job was neither printed nor designated for \"blind cut\"!\n"};
    try {
        return {read_record(text), ""};
    } catch (const Unreadable& bad) {
        return {std::nullopt, cannot_parse_message(bad.line)};
    }
}

CutRequest read_cut_request(const std::filesystem::path& path)
{
    try {
        return read_cut_request(get_strings(path));
    } catch (const std::system_error& error) {
        return {std::nullopt,
                fmt::format("Error: couldn't read the cut request {} ({}).\n", path.string(), error.code().message())};
    }
}

EdgeLineSet merge_edges(std::vector<EdgeSegment> segments, bool horizontal, float across_in)
{
    // Positions along the line and of the line itself.
    const auto along = [horizontal](const StepPoint& p) -> int { return horizontal ? p.x : p.y; };
    const auto line_of = [horizontal](const EdgeSegment& s) -> int { return horizontal ? s.a.y : s.a.x; };
    const auto make = [horizontal](int line, int from, int to) {
        return horizontal ? EdgeSegment{true, {from, line}, {to, line}} : EdgeSegment{false, {line, from}, {line, to}};
    };
    for (EdgeSegment& s : segments)
        if (along(s.b) < along(s.a))
            std::swap(s.a, s.b);
    std::ranges::stable_sort(segments, {}, line_of);

    // Lines within a step of each other are one line: they are moved onto the first of them before the stretches
    // along it are joined, so that only what some edge covers is cut.
    EdgeLineSet set;
    for (std::size_t first = 0; first < segments.size();) {
        const int line = line_of(segments[first]);
        std::size_t last = first;
        while (last < segments.size() && line_of(segments[last]) - line <= 1)
            ++last;
        std::vector<std::pair<int, int>> stretches;
        for (std::size_t i = first; i < last; ++i)
            stretches.emplace_back(along(segments[i].a), along(segments[i].b));
        std::ranges::sort(stretches);
        std::optional<std::pair<int, int>> open;
        const auto close = [&] {
            if (open && open->second > open->first)
                set.segments.push_back(make(line, open->first, open->second));
        };
        for (const auto& [from, to] : stretches) {
            if (open && from <= open->second) {
                open->second = std::max(open->second, to);
                continue;
            }
            close();
            open = {from, to};
        }
        close();
        first = last;
    }

    if (set.segments.empty())
        return set;
    set.low_x = set.low_y = INT32_MAX;
    set.high_x = set.high_y = INT32_MIN;
    for (const EdgeSegment& s : set.segments) {
        set.low_x = std::min({set.low_x, s.a.x, s.b.x});
        set.high_x = std::max({set.high_x, s.a.x, s.b.x});
        set.low_y = std::min({set.low_y, s.a.y, s.b.y});
        set.high_y = std::max({set.high_y, s.a.y, s.b.y});
    }
    set.low_x = 0;
    set.high_x = static_cast<int>(across_in);
    const int centre_x = (set.low_x + set.high_x) / 2;
    const int centre_y = (set.low_y + set.high_y) / 2;
    const auto farther_end = [&](const EdgeSegment& s) {
        return horizontal ? std::max(std::abs(s.a.x - centre_x), std::abs(s.b.x - centre_x))
                          : std::max(std::abs(s.a.y - centre_y), std::abs(s.b.y - centre_y));
    };
    std::ranges::stable_sort(set.segments, [&](const EdgeSegment& p, const EdgeSegment& q) {
        if (horizontal) {
            const int dp = std::abs(p.a.y - centre_y);
            const int dq = std::abs(q.a.y - centre_y);
            return dp != dq ? dp > dq : farther_end(p) < farther_end(q);
        }
        const int dp = std::abs(p.a.x - centre_x);
        const int dq = std::abs(q.a.x - centre_x);
        return dp != dq ? dp < dq : farther_end(p) > farther_end(q);
    });
    return set;
}

} // namespace ov::cutter
