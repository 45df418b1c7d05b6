#include "profilekit/generator/printer_model.h"

#include <algorithm>
#include <cmath>

namespace ov::profile_generator {
namespace {

/// Of all three colour inks together, in every band.
constexpr double kOverprintDensity = 1.7;
constexpr double kBlackDensity = 1.1;
/// Below this density there is no black ink.
constexpr double kBlackStart = 0.3;
constexpr double kBlackShare = 0.55;
constexpr double kLeastReflectance = 1e-3;

constexpr double kDarkestGray = 14;
constexpr double kWidestTint = 16;

numerics::Matrix ink_densities()
{
    // A row for each band (red, green, blue), a column for each ink.
    return {{1.50f, 0.16f, 0.04f}, {0.30f, 1.32f, 0.08f}, {0.10f, 0.35f, 1.25f}};
}

} // namespace

PrinterModel::PrinterModel(int inks)
    : black_density_(inks == 4 ? kBlackDensity : 0), densities_(ink_densities()),
      inverse_densities_(matrix_inverse(densities_).value()), bands_to_xyz_(rgb_to_xyz(kAdobeRgbPrimaries)),
      xyz_to_bands_(xyz_to_rgb(kAdobeRgbPrimaries))
{
}

Triple PrinterModel::xyz_of_inks(const Values& inks) const
{
    Triple bands = densities_ * Triple{inks[0], inks[1], inks[2]};
    const double black = inks.size() > 3 ? inks[3] * black_density_ : 0;
    for (double& band : bands)
        band = std::pow(10, -band - black);
    return bands_to_xyz_ * bands;
}

Values PrinterModel::inks_for(const Triple& xyz) const
{
    Triple density = xyz_to_bands_ * xyz;
    for (double& band : density)
        band = -std::log10(std::max(band, kLeastReflectance));
    const double neutral = *std::min_element(density.begin(), density.end());
    const double black = std::clamp((neutral - kBlackStart) * kBlackShare, 0.0, black_density_);

    Values inks;
    for (const double amount : inverse_densities_* Triple{density[0] - black, density[1] - black, density[2] - black})
        inks.push_back(std::clamp(amount, 0.0, 1.0));
    if (black_density_ > 0)
        inks.push_back(black / black_density_);
    return inks;
}

double PrinterModel::black() const
{
    return std::pow(10, -kOverprintDensity - black_density_);
}

Triple toned_gray_lab(double gray, double row_tint, double column_tint)
{
    // Dots gain, so the first ink darkens most; and the ink itself is a little warm.
    const double darkness = gray * (1.3 - 0.3 * gray);
    const double room = 4 * gray * (1 - gray);
    return {100 - (100 - kDarkestGray) * darkness, room * (0.5 + kWidestTint * column_tint),
            room * (1.5 + kWidestTint * row_tint)};
}

} // namespace ov::profile_generator
