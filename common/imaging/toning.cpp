/*
 * Replaces the colour of each pixel with a tint looked up by its lightness. The work on the tints
 * is done once, in BuildToningTable; Toner::apply then takes pixels from RGB through XYZ to Lab,
 * overwrites a and b, and goes back the same way. The transforms in both directions come from the
 * same source profile and intent.
 */
#include "imaging/toning.h"

#include <algorithm>
#include <cmath>

namespace ov::imaging {

namespace {

constexpr int kLightnesses = 65536;
constexpr std::size_t kBlockPixels = 512;

/// 1/4 at a blend of 0, 1 at 50, 4 at 100.
double blend_exponent(double blend)
{
    // A blend of 25 gives a steepness of 2.5 and an exponent of 0.4; a blend of 75 gives 2.5.
    const double steepness = 1 + 3 * std::abs(blend - 50) / 50;
    return blend < 50 ? 1 / steepness : steepness;
}

double tint_strength(double lightness)
{
    // The fall from the middle is a parabola on the dark side and a straight line on the light
    // side: 0.75 at a lightness of 0.25, but 0.5 at 0.75.
    const double from_middle = 2 * lightness - 1;
    return from_middle < 0 ? 1 - from_middle * from_middle : 1 - from_middle;
}

std::uint16_t encoded(double a_or_b)
{
    // Zero is stored as 32768 and each unit takes 256 steps, so 10 becomes 35328. The limits are
    // needed before the cast: 128 would give 65536, one more than fits.
    return static_cast<std::uint16_t>(std::min(std::max(0.0, a_or_b * 256 + 32768), 65535.0));
}

} // namespace

ToningTable BuildToningTable(const GlobalToning& toning)
{
    const double exponent = blend_exponent(toning.blend);
    ToningTable table(kLightnesses);
    for (int i = 0; i < kLightnesses; ++i) {
        const double lightness = static_cast<double>(i) / kLightnesses;
        // With a blend of 50, shadow a of 10 and highlight a of -10, a lightness of 0.25 has a
        // share of 0.75. The mix is 5, the strength 0.75, and 3.75 is stored as 33728.
        const double shadow_share = std::pow(1 - lightness, exponent);
        const auto mixed = [&](double shadow, double highlight) {
            return encoded((highlight + (shadow - highlight) * shadow_share) * tint_strength(lightness));
        };
        table[i] = {mixed(toning.shadow.a, toning.highlight.a), mixed(toning.shadow.b, toning.highlight.b)};
    }
    return table;
}

std::optional<Toner> Toner::BuildLabTransforms(const GlobalToning& toning, const Profile& source,
                                               icRenderingIntent intent)
{
    if (source.space() != ColourSpace::Rgb)
        return std::nullopt;
    icOwned<icXform_t_tag> to_pcs;
    Toner toner;
    // to_pcs serves only to supply the illuminant and the media white for the two Lab steps. A
    // failure of any of these calls means that the picture is not toned, not an error.
    if (icXformGet(source.handle(), intent, icDeviceToPcs, icOut(to_pcs)) != icOk ||
        icBuildTrcMatrixXform(source.handle(), &toner.device_to_xyz_, intent) != icOk ||
        icBuildMatrixTrcXform(source.handle(), &toner.xyz_to_device_, intent) != icOk)
        return std::nullopt;

    toner.xyz_to_lab_.reset(icGetXyzToLabXform(to_pcs->illuminant.data(), to_pcs->mediaWhite.data()));
    toner.lab_to_xyz_.reset(icGetLabToXyzXform(to_pcs->illuminant.data(), to_pcs->mediaWhite.data(), false));
    if (!toner.xyz_to_lab_ || !toner.lab_to_xyz_)
        return std::nullopt;
    toner.table_ = BuildToningTable(toning);
    return toner;
}

void Toner::apply(std::span<std::uint16_t> rgb) const
{
    std::array<std::uint16_t, 3 * kBlockPixels> xyz;
    std::array<std::uint16_t, 3 * kBlockPixels> lab;
    // The fixed buffers hold 512 pixels, so 1000 pixels take passes of 512 and 488. A count of 0
    // ends the loop; one or two samples left over at the end stay as they are.
    while (const int count = static_cast<int>(std::min(rgb.size() / 3, kBlockPixels))) {
        icConvertTrcMatrix(device_to_xyz_.data.get(), rgb.data(), xyz.data(), count);
        icConvertXYZToLab(xyz_to_lab_->data.get(), xyz.data(), lab.data(), count);
        for (int i = 0; i < 3 * count; i += 3)
            std::copy_n(table_[lab[i]].begin(), 2, &lab[i + 1]);
        icConvertLabToXyz(lab_to_xyz_->data.get(), lab.data(), xyz.data(), count);
        icConvertMatrixTrc(xyz_to_device_.data.get(), xyz.data(), rgb.data(), count);
        rgb = rgb.subspan(3 * count);
    }
}

} // namespace ov::imaging
