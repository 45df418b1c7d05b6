// The cut paths that a converter finds in a picture file, as the contour set of a picture of a given pixel size.
#pragma once

#include "contours/core/contour_set.h"
#include "formats/converter_stream.h"

#include <cstddef>

namespace ov::app {

/// How far, in pixels, a flattened curve may stray from the path.
inline constexpr float kCutPathTolerance = 0.25f;

/// The closed subpaths of `paths` (fractions of the picture from its top left corner) on a picture of `width` ×
/// `height` pixels: largest first, holes kept, at most `max_count`, every entry marked as read from the file. Open
/// subpaths and those without area are left out; the set's reference size is the picture's.
CContourSet ContoursFromCutPaths(const CutPathBlock& paths, std::int32_t width, std::int32_t height,
                                 std::size_t max_count);

/// Keeps the `max_count` first entries, marks every entry as read from the file and brings them to `width` ×
/// `height`, as a contour document that a picture file carries needs.
void AdoptFileContours(CContourSet& set, std::int32_t width, std::int32_t height, std::size_t max_count);

} // namespace ov::app
