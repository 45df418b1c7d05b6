// From raster pixels at the printer's resolution to six amounts of ink: cyan, magenta, yellow, black, light cyan and
// light magenta. Every path ends with each ink's curve, its calibration and the ink limit.
#pragma once

#include "gateways/ink/colour/separation.h"
#include "gateways/ink/curves/profile_inks.h"
#include "gateways/legacy/designjet/settings.h"

namespace ov::designjet {

/// The samples of a raster, which choose the path.
struct PixelLayout {
    int samples = 3;
    int bytes_per_sample = 1;
};

/// Ends the program for a layout that this printer cannot take.
void check_layout(const JobSettings& settings, const PixelLayout& layout);

/// The inks of a `-P` or `-N` profile; nothing unless it has the six ink curves and the three factors.
std::optional<ink::ProfileInks> profile_inks(const std::filesystem::path& profile);

ink::Separation make_separation(const JobSettings& settings, const PixelLayout& layout);

// The pieces, for tests.

/// Ten curves of 65536 entries: colour cyan, magenta, yellow, black, light cyan, light magenta, then gray yellow,
/// black, light cyan and light magenta. The 8-bit paths use four of 256 instead.
struct InkCurves {
    std::array<ink::Table, 10> tables;
    ink::CmykCurves curves_8_bit;
    /// What the hue model keeps of a secondary colour.
    float saturation = 0.9f;
};

InkCurves build_ink_curves(const JobSettings& settings, const PixelLayout& layout,
                           const std::optional<ink::ProfileInks>& profile,
                           const std::optional<ink::ProfileInks>& gray_profile);

/// The calibration files' name, if the quality has any.
std::optional<ink::CalibrationName> calibration_name(const JobSettings& settings);

/// RGB becomes amounts of colour that are even in lightness, up to this density.
inline constexpr double kDefaultMaxDensity = 2.6;
ink::Table make_lightness_table(double max_density);

/// Six 16-bit inks at each point of a cube of g × g × g, looked up by tetrahedra.
class Lut3d {
public:
    static constexpr int kChannels = 6;

    /// `grid` has g³ points of six values; the first input varies fastest.
    Lut3d(int g, std::span<const std::uint16_t> grid);

    void eval(int c0, int c1, int c2, std::uint16_t* out) const;

private:
    int gm_;
    std::vector<std::int32_t> coefficients_; ///< per cell, tetrahedron and channel: a, b, c (× 1024) and d
    std::vector<std::uint16_t> index_;
    std::vector<std::uint16_t> position_;
};

inline constexpr int kBuiltInGridPoints = 31;
/// The inks that print each colour that reaches the grid as it was in the raster, up to `max_density`: worked out from
/// black generation, the split of cyan and magenta and the ink curves.
std::vector<std::uint16_t> built_in_grid(int ink_set, const std::array<ink::Table, 10>& curves, double max_density);

} // namespace ov::designjet
