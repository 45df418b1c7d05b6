/*
 * Picks the halftone screen for a printer, ink set and print resolution. Three separate choices
 * are made: a kernel with the plane shifts and dot tiers, a coverage factor, and a threshold tile.
 * stylus10000_screen joins the first two into a dot rule for each basic ink and hands the rules to
 * stylus_screen, which builds the planes. The separation works out ink curves from these same
 * rules, so a change here can move the curves too.
 */
#include "gateways/ink/screen/stylus_screens.h"
#include "gateways/ink/stylus10000/tuning.h"

namespace ov::ink {

using namespace stylus10000;

namespace {

constexpr float kUsualCoverage = 20.0f / 17;

/// The dot rules of the variable dots. An ink without tiers goes by the level table.
struct Kernel {
    StylusShifts shifts;
    // Indexed by ink. Entries left out of an initializer are empty, so kPigmentKernel has no tiers
    // for the third, fifth and sixth inks.
    std::optional<DotTiers> tiers[kBasicInks];
};

constexpr DotTiers k5500Dark{0.389f, 0.389f};
constexpr DotTiers k5500Light{0.96f, 0.96f};
constexpr DotTiers kHalf{0.5f, 1};
constexpr DotTiers kMatte{0.6f, 1};
constexpr DotTiers kOlderDye{0.375f, 1};

constexpr Kernel kOneBitKernel{StylusShifts::OneBit};
constexpr Kernel kLevelTableKernel{StylusShifts::LevelTable};
constexpr Kernel k5500Kernel{StylusShifts::Stylus5500,
                             {k5500Dark, k5500Dark, k5500Light, k5500Dark, k5500Light, k5500Light}};
constexpr Kernel kPigmentKernel{StylusShifts::Tiered, {kHalf, kHalf, {}, kHalf}};
constexpr Kernel kDyeAndPhotoKernel{StylusShifts::Tiered, {kHalf, kHalf, kHalf, kHalf}};
constexpr Kernel kMatteKernel{StylusShifts::Tiered, {kMatte, kMatte, kMatte, kMatte}};
constexpr Kernel kOlderDyeKernel{StylusShifts::LevelTable, {{}, {}, {}, kOlderDye}};
constexpr Kernel kOlderPigmentKernel{StylusShifts::Tiered, {{}, {}, {}, kHalf}};

const Kernel& kernel_for(const Stylus10000Inks& inks)
{
    // This test has to come first: with one-bit dots all models share one kernel, whatever their
    // ink set or build.
    if (!inks.variable_dots)
        return kOneBitKernel;
    if (!is_wide(inks.model))
        return inks.model == Model::Stylus5500 ? k5500Kernel : kLevelTableKernel;
    if (inks.build == Build::Older)
        return inks.ink_set == InkSet::Dye ? kOlderDyeKernel : kOlderPigmentKernel;
    if (inks.ink_set == InkSet::Dye || inks.ink_set == InkSet::Photo)
        return kDyeAndPhotoKernel;
    return inks.ink_set == InkSet::Matte ? kMatteKernel : kPigmentKernel;
}

float coverage_for(Resolution print, const Stylus10000Inks& inks)
{
    switch (inks.model) {
    case Model::Stylus5500:
        return print.x == 2880 ? 4 : print.x == 1440 ? kUsualCoverage : 1;
    case Model::Stylus10000:
        // Dye is settled before the resolution is looked at, so on this model it does not get the
        // factor of 4 that the other sets have at 2880.
        if (inks.ink_set == InkSet::Dye)
            return inks.build == Build::Older ? 1 : kUsualCoverage;
        return print.x == 2880 ? 4 : kUsualCoverage;
    case Model::Stylus10600:
        return print.x == 360 && inks.ink_set == InkSet::Matte ? 1 : kUsualCoverage;
    default:
        return inks.ink_set == InkSet::Monochrome ? 2 : kUsualCoverage;
    }
}

StylusTile tile_for(Resolution print, Model model)
{
    if (model == Model::Stylus5500)
        return StylusTile::Stylus5500;
    if (print == Resolution{720, 720})
        return StylusTile::Square;
    // Wide is also the fallback: 1440 x 720 lands here, and so does 360 x 360.
    return print == Resolution{360, 720} ? StylusTile::Tall : StylusTile::Wide;
}

} // namespace

ScreenDesign stylus10000_screen(Resolution print, const Stylus10000Inks& inks)
{
    const Kernel& kernel = kernel_for(inks);
    const int dot_sizes = !inks.variable_dots ? 1 : inks.model == Model::Stylus2000 ? 2 : 3;
    std::vector<DotRule> rules;
    for (const std::optional<DotTiers>& tiers : kernel.tiers)
        rules.push_back({dot_sizes, coverage_for(print, inks), tiers});
    return stylus_screen(tile_for(print, inks.model), kernel.shifts, rules);
}

} // namespace ov::ink
