// The colours of a corrections view: the region's own plan, as its preview and the job have it, with the window's
// settings in place of the region's, so that the after view shows what closing the window will print.
#pragma once

#include "corrections/core/view_tile.h"
#include "layout/records/region/region_records.h"

#include <QStringList>

namespace ov::app {

/// What the window sets for one view.
struct ViewSettings {
    /// The correction set, sharpening and global toning.
    RegionCorrections corrections;
    /// The narrow-gamut tints.
    std::array<std::uint16_t, 8> grayAB{32768, 32768, 32768, 32768, 32768, 32768, 32768, 32768};
    std::int32_t grayRangeCount = 3;
    std::array<float, 2> grayRanges{0.3333f, 0.6666f};
    bool contrastOn = false;
    float contrast = 0;
    /// Off, the picture goes straight to the monitor, the monitor standing in for the printer.
    bool includePrinterProfile = true;
};

/// The after view's start: the region's own settings.
ViewSettings AfterViewSettings(const RegionState& region);
/// The source view: no corrections, toning or sharpening, and the default tints with the region's contrast.
ViewSettings SourceViewSettings(const RegionState& region);

/// The region with the view's settings in place of its own.
RegionState ViewState(const RegionState& region, const ViewSettings& settings);

/// The plan of the picture's block for a full-resolution picture of `bytes_per_sample`, and its monitor chain. A
/// monitor profile that gives no chain gives way to sRGB with its message in `messages`, as a region's preview does.
/// Throws ImagingError, and ProgramError for a profile that is missing or damaged, as the job's plan does.
ViewColours PlanViewColours(const RegionState& region, const ViewSettings& settings, int bytes_per_sample,
                            const std::shared_ptr<jobcolour::ChainCache>& chains,
                            const std::optional<imaging::Profile>& monitor, QStringList& messages);

} // namespace ov::app
