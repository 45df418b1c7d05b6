// One tile of a corrections view made as the region's preview is made: the full-resolution pixels of the tile's part of
// the picture through the region's colour plan with the window's settings in it, then to the monitor. Pure pixel work
// on values that the caller snapshots, so that it runs on any thread.
#pragma once

#include "corrections/core/hires_data_record.h"
#include "jobcolour/preview_image.h"

#include <optional>

namespace ov::app {

/// What a view's tiles go through. Cheap to copy; tasks share the chains.
struct ViewColours {
    jobcolour::ColourPlan plan;
    /// Never null.
    jobcolour::ChainCache::MonitorChain monitor;
    std::optional<imaging::Sharpening> sharpening;
};

/// The part of the picture that a tile of `area` reads: the area, with the sharpening's margin inside the picture.
imaging::Area ViewTileSource(const HiResDataRecord& picture, const ViewColours& colours, imaging::Area area);

/// Nothing when `cancel` was set before the tile was done. Throws ImagingError as previews do, std::out_of_range for an
/// area outside the picture and std::system_error when its work file fails. The tiles of one set of colours may share
/// `pipeline`, made from the colours' plan, rather than each make its own.
std::optional<jobcolour::PreviewImage> MakeViewTile(const HiResDataRecord& picture, const ViewColours& colours,
                                                    imaging::Area area, const jobcolour::CancelToken& cancel = {},
                                                    std::shared_ptr<const imaging::ColourPipeline> pipeline = nullptr);

} // namespace ov::app
