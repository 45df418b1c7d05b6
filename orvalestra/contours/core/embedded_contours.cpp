/*
 * Flattens Bezier paths, given as fractions of a picture, into contours in pixels and applies the
 * cutter settings written in the path names. Each polyline takes its path's index as `id`, and
 * once BuildContourSet has made the entries, that `id` leads back to the name whose settings they
 * get. Contours that already come as a set take a shorter way through AdoptFileContours, which
 * limits, marks and scales them without reading any names.
 */
#include "contours/core/embedded_contours.h"

#include "contours/core/contour_geometry.h"

#include <cctype>
#include <charconv>

namespace ov::app {
namespace {

// A minus counts only with a digit right after it; a plus sign or a leading space makes the field
// no number.
bool starts_with_number(std::string_view text)
{
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    return (!text.empty() && digit(text[0])) || (text.size() > 1 && text[0] == '-' && digit(text[1]));
}

// `word` must be in lower case, since only `text` is lowered before comparing.
bool starts_with_word(std::string_view text, std::string_view word)
{
    if (text.size() < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i])
            return false;
    return true;
}

std::int32_t leading_number(std::string_view text)
{
    // Reading stops at the first character that is no digit, so "12:5" gives 12.
    std::int32_t value = 0;
    // A number too large for the field reads as none.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{})
        return -1;
    return value;
}

} // namespace

PathCutOverrides PathCutOverridesOfName(std::string_view name)
{
    PathCutOverrides overrides;
    std::size_t found = std::string_view::npos;
    for (std::size_t at = 0; at + 6 <= name.size() && found == std::string_view::npos; ++at)
        if (starts_with_word(name.substr(at), "ovcut-"))
            found = at;
    if (found == std::string_view::npos)
        return overrides;
    // Any text between the prefix and the colon is skipped. "Ovcut-A:120:16" leaves "120:16",
    // which sets force 120 and spacing 16, while the size stays -1.
    const std::size_t colon = name.find(':', found + 6);
    if (colon == std::string_view::npos)
        return overrides;
    std::string_view rest = name.substr(colon + 1);
    if (starts_with_number(rest)) {
        std::int32_t* fields[] = {&overrides.force, &overrides.hangerSpacing, &overrides.hangerSize};
        for (std::int32_t* field : fields) {
            *field = leading_number(rest);
            const std::size_t next = rest.find(':');
            // An empty or wordy field ends the list instead of being skipped: "80::4" sets only
            // the force. Numbers after the third are ignored.
            if (next == std::string_view::npos || !starts_with_number(rest.substr(next + 1)))
                break;
            rest.remove_prefix(next + 1);
        }
    } else if (starts_with_word(rest, "tearoff")) {
        overrides.hangerSpacing = 16;
        overrides.hangerSize = 4;
    } else if (starts_with_word(rest, "punchout")) {
        overrides.hangerSpacing = 64;
        overrides.hangerSize = 3;
    }
    return overrides;
}

CContourSet ContoursFromCutPaths(const CutPathBlock& paths, std::int32_t width, std::int32_t height,
                                 std::size_t max_count)
{
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // Contour sets count y upward from the lower left corner.
    const auto point_at = [w, h](const std::vector<float>& values, std::size_t at) {
        // Flips y while scaling: 0.25 of a height of 400 becomes 300.
        return ContourPoint{values[at] * w, h - values[at + 1] * h};
    };
    std::vector<ContourPolyline> polylines;
    std::int32_t id = -1;
    for (const CutPath& path : paths) {
        // Counts every path, even one whose subpaths are all skipped, so that `id` stays a valid
        // index into `paths`.
        ++id;
        for (const CutSubpath& subpath : path.subpaths) {
            const std::vector<float>& values = subpath.values;
            // A start point takes two values and each curve six more, so 8, 14 and 20 fit. Testing
            // for 8 first also keeps the unsigned subtraction from wrapping.
            if (values.size() < 8 || (values.size() - 2) % 6 != 0)
                continue;
            ContourPolyline polyline;
            polyline.id = id;
            polyline.closed = subpath.closed ? 1 : 0;
            polyline.name = path.name;
            ContourPoint start = point_at(values, 0);
            polyline.vertices.push_back({start.x, start.y});
            bool finite = true;
            for (std::size_t at = 2; at + 6 <= values.size() && finite; at += 6) {
                CBezierFlattener curve(start, point_at(values, at), point_at(values, at + 2), point_at(values, at + 4));
                // One failed curve ends the loop and drops the whole subpath below, including the
                // vertices already added; other subpaths of the path still count.
                finite = curve.Flatten(kCutPathTolerance);
                // The flattened curve begins with its start, which the previous curve ended with.
                for (std::size_t i = 1; i < curve.output().size(); ++i)
                    polyline.vertices.push_back({curve.output()[i].x, curve.output()[i].y});
                start = point_at(values, at + 4);
            }
            if (!finite)
                continue;
            const ContourVertex first = polyline.vertices.front();
            const ContourVertex& last = polyline.vertices.back();
            // The first vertex is repeated at the end of open subpaths too, so only the `closed`
            // flag tells them apart.
            if (last.x != first.x || last.y != first.y)
                polyline.vertices.push_back(first);
            polylines.push_back(std::move(polyline));
        }
    }
    CContourSet set;
    set.RefWidth = width;
    set.RefHeight = height;
    BuildContourSet(std::move(polylines), kKeepInteriors, set);
    // Cutting comes after building, so the limit counts finished entries rather than subpaths, and
    // the dropped ones are those at the end.
    if (set.entries.size() > max_count)
        set.entries.resize(max_count);
    set.MarkAll(true);
    for (CContourEntry& entry : set.entries) {
        // Relies on every entry carrying an `id` set above. All contours of one path get the same
        // settings.
        const PathCutOverrides overrides = PathCutOverridesOfName(paths[static_cast<std::size_t>(entry.id)].name);
        entry.force = overrides.force;
        entry.hangerSpacing = overrides.hangerSpacing;
        entry.hangerSize = overrides.hangerSize;
    }
    return set;
}

void AdoptFileContours(CContourSet& set, std::int32_t width, std::int32_t height, std::size_t max_count)
{
    if (set.entries.size() > max_count)
        set.entries.resize(max_count);
    set.MarkAll(true);
    // Scaling comes before the new reference size is stored, so ScaleTo still finds the one the
    // set came with.
    set.ScaleTo(width, height);
    set.RefWidth = width;
    set.RefHeight = height;
}

} // namespace ov::app
