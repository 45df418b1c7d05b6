// Global toning: an RGB picture keeps its lightness and takes its colour from two tints.
#pragma once

#include "imaging/profile.h"

#include <vector>

namespace ov::imaging {

struct GlobalToning {
    /// CIE L*a*b*. The lightness is kept for the controls and has no effect.
    struct Tint {
        float L = 75.83f;
        float a = 0;
        float b = 0;

        bool operator==(const Tint&) const = default;
    };

    Tint shadow;
    Tint highlight;
    /// 0 to 100. Below 50 the shadow tint reaches further, above it the highlight tint.
    float blend = 50;

    bool operator==(const GlobalToning&) const = default;
};

/// Encoded a and b for each encoded L. The tint is full at middle gray and vanishes toward black and white.
using ToningTable = std::vector<std::array<std::uint16_t, 2>>;

ToningTable BuildToningTable(const GlobalToning& toning);

/// Never changes once it is made, so threads may share it.
class Toner {
public:
    /// Nothing unless `source` is an RGB profile with a matrix and curves: such a picture is not toned.
    static std::optional<Toner> BuildLabTransforms(const GlobalToning& toning, const Profile& source,
                                                   icRenderingIntent intent);

    /// In place.
    void apply(std::span<std::uint16_t> rgb) const;

private:
    Toner() = default;

    ToningTable table_;
    icXformInternal device_to_xyz_;
    icXformInternal xyz_to_device_;
    icOwned<icXform_t_tag> xyz_to_lab_;
    icOwned<icXform_t_tag> lab_to_xyz_;
};

} // namespace ov::imaging
