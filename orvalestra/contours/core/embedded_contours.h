// The cut paths that a converter finds in a picture file, as the contour set of a picture of a given pixel size.
#pragma once

#include "contours/core/contour_set.h"
#include "formats/converter_stream.h"

#include <cstddef>
#include <string_view>

namespace ov::app {

/// How far, in pixels, a flattened curve may stray from the path.
inline constexpr float kCutPathTolerance = 0.5f;

/// What a path group's name asks of the cutter for its contours; -1 where the job's setting holds.
struct PathCutOverrides {
    std::int32_t force = -1;
    std::int32_t hangerSpacing = -1;
    std::int32_t hangerSize = -1;
    bool operator==(const PathCutOverrides&) const = default;
};

/// Read from the first "ovcut-" in the name, in any letter case: after the next ":" come up to three whole numbers
/// separated by ":" (force, hanger spacing, hanger size), ending at the first field that is no number, or the word
/// "tearoff" (hangers 16 apart, of size 4) or "punchout" (64 apart, of size 3).
PathCutOverrides PathCutOverridesOfName(std::string_view name);

/// The subpaths of `paths` (fractions of the picture from its top left corner) on a picture of `width` × `height`
/// pixels: largest first, holes kept, at most `max_count`, every entry marked as read from the file and given the
/// overrides of its path's name, with the path's place (from 0) as its `id`. An open subpath is an open entry; closed
/// ones without area are left out. The set's reference size is the picture's.
CContourSet ContoursFromCutPaths(const CutPathBlock& paths, std::int32_t width, std::int32_t height,
                                 std::size_t max_count);

/// Keeps the `max_count` first entries, marks every entry as read from the file and brings them to `width` ×
/// `height`, as a contour document that a picture file carries needs.
void AdoptFileContours(CContourSet& set, std::int32_t width, std::int32_t height, std::size_t max_count);

} // namespace ov::app
