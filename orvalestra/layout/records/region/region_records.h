// The value records that make up a region besides its placement. Copying a region is assigning them.
#pragma once

#include "import/records/image_description.h"
#include "layout/records/region/region_flags.h"
#include "layout/records/region/region_pages.h"
#include "layout/records/region/region_sizing.h"
#include "layout/records/region/region_tiling.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace ov::app {

/// What the region shows.
struct RegionSource {
    /// Its preview pixels are shared with copies until one of them changes them.
    CImageDescription description;
    QString displayName;
    std::uint8_t opacity = 255;
};

/// A border picture: the outer size of a bordered region.
struct RegionBorder {
    CImageDescription description;
    RegionBorderGeometry geometry;
};

/// The region's state that a copy takes over as it stands.
struct RegionState {
    RegionFlags flags;
    RegionSource source;
    RegionPlacement placement;
    std::optional<RegionBorder> border;
    RegionNudge nudge;

    RegionShape shape() const { return {placement, border ? std::optional(border->geometry) : std::nullopt}; }
    void set_shape(const RegionShape& shape)
    {
        placement = shape.placement;
        if (border && shape.border)
            border->geometry = *shape.border;
    }
};

} // namespace ov::app
