// The two black lines at each corner of a picture that show where to trim it.
#pragma once

#include "formats/job_description.h"
#include "ovbatch/engine/geometry.h"

namespace ov::engine {

bool has_crop_marks(const JobRegionRecord& region);
/// Marks lie under all pictures, unless a negative distance moves them into their own: then they lie on top of it.
bool lie_on_top(const JobCropMarks& marks);

/// The eight lines around `extent`. The marks of a boundary area keep no distance from it.
std::vector<Area> crop_mark_lines(const JobCropMarks& marks, Area extent, bool is_boundary, int dpi);

} // namespace ov::engine
