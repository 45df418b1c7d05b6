// What a region rebuilt from a saved job takes of the job's entry, worked out on the region's records alone: the
// colour, corrections, opacity and drawn picture, and the crop window of its placement. The region applies the
// entry's scale, turn, mirror and copies itself, through its own operations, in the order in which the print applies
// them.
#pragma once

#include "colour/model/job_colour_record.h"
#include "imaging/orientation.h"
#include "layout/records/region/region_records.h"

#include <optional>

namespace ov::app {

/// `state` with the entry's colour, corrections, toning, sharpening, opacity and drawn picture; `shape_file` is the
/// job's side file of a drawn picture, which is printed in its place.
RegionState StateOfJobEntry(RegionState state, const JobRegionRecord& entry, const JobProfileLookup& lookup,
                            const QString& shape_file);

/// The crop of the entry's window of the source's own pixels, for a region placed as `placement` (turned as the entry
/// is); nothing for an entry without one or a window of no area.
std::optional<imaging::CropFractions> CropOfJobEntry(const JobRegionRecord& entry, const RegionPlacement& placement,
                                                     const CImageDescription& description);

} // namespace ov::app
