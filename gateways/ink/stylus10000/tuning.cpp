#include "gateways/ink/stylus10000/tuning.h"

#include "gateways/ink/stylus10000/removal_chains.h"

#include <algorithm>

namespace ov::ink::stylus10000 {

namespace {

using InkValues = std::array<int, kBasicInks>;

struct CurveRecipe {
    InkValues ends;
    float secondary_level;
    /// At point 128. Without them, the curves are worked out from the screen.
    std::optional<InkValues> middles;
    /// Where the colour is read as lightness: the share of the limit that the middle of the curve lays down.
    double lightness_middle = kLinearInLightness;
};

constexpr InkValues kNoLimits{65535, 65535, 65535, 65535, 65535, 65535};

constexpr CurveRecipe k1270{
    {58596, 65535, 37779, 41634, 65535, 65535}, 0.95f, InkValues{13677, 16981, 8928, 11272, 27277, 25828}};
constexpr CurveRecipe k5500{{58596, 60909, 46260, 53970, 57825, 57825}, 0.71f};
constexpr CurveRecipe k2000{kNoLimits, 0.9f};
constexpr CurveRecipe kDye1440{
    {37779, 37779, 37779, 37779, 53199, 53199}, 0.9f, InkValues{23635, 23753, 17041, 20720, 28545, 27696}};
constexpr CurveRecipe kDye720{{53970, 55512, 55512, 55512, 65535, 65535}, 0.9f};
constexpr CurveRecipe kDye360{{47802, 47802, 47802, 47802, 65535, 65535}, 0.85f};
constexpr CurveRecipe kPhoto1440{{45489, 45489, 45489, 45489, 54741, 54741}, 0.9f};
constexpr CurveRecipe kPhoto720{kNoLimits, 0.85f};
constexpr CurveRecipe kPhoto360{{65535, 65535, 63222, 65535, 65535, 65535}, 0.82f};
constexpr CurveRecipe kMatte1440{{53199, 53199, 53199, 53199, 65535, 65535}, 0.9f};
constexpr CurveRecipe kMatte720{kNoLimits, 0.9f};
constexpr CurveRecipe kMatte360{kNoLimits, 1.0f};
/// The pigment set holds two-colour mixtures to 0.78 of full and reads colour as lightness, so its curves rise faster
/// than lightness would: mixtures, and the colours with gray in them, come out as deep as they are; the black
/// generation takes out the colour that this would add to grays.
constexpr CurveRecipe kPigment{{48573, 53970, 50886, 41634, 53970, 53970}, 0.78f, std::nullopt, 0.45};
/// The older build's pigment set is its own; its splits are given.
constexpr CurveRecipe kOlderPigment{kPigment.ends, kPigment.secondary_level};
constexpr CurveRecipe kOlderDye1440{{26214, 37008, 29298, 37008, 53199, 53199}, 0.95f};

constexpr double kDyeMaxDensity = 2.4;
constexpr double kPhotoMaxDensity = 1.95;
constexpr double kMatteMaxDensity = 1.7;

constexpr int kMonochromeMiddle = 30542;
/// With these, the older build's pigment splits make the lightest grays neutral.
constexpr int kOlderPigmentLightCyanMiddle = 21580;
constexpr int kOlderPigmentLightMagentaMiddle = 20720;

// clang-format off
constexpr Knot kOlder5500Cyan[] = {
    {0, 0}, {1, 135}, {2, 269}, {3, 402}, {4, 534}, {5, 664}, {6, 792}, {7, 917}, {64, 9500}, {128, 23000},
    {192, 36500}, {252, 47417}, {253, 49665}, {254, 56769}, {255, 58596}};
constexpr Knot kOlder5500LightMagenta[] = {
    {0, 0}, {1, 138}, {2, 277}, {3, 415}, {4, 553}, {5, 691}, {6, 828}, {7, 964}, {128, 22500},
    {252, 64248}, {253, 64648}, {254, 65077}, {255, 65535}};

constexpr Knot kOlderPigmentLightCyan[] = {
    {0, 0}, {1, 421}, {2, 841}, {3, 1262}, {4, 1682}, {5, 2103}, {6, 2523}, {7, 2944},
    {40, 16820}, {64, 26700}, {96, 35500}, {128, 38000}, {160, 34500}, {192, 26500}, {224, 14800}, {255, 0}};
constexpr Knot kOlderPigmentDarkCyan[] = {
    {0, 0}, {64, 0}, {96, 4100}, {128, 14400}, {160, 28500}, {192, 42700}, {224, 55300},
    {252, 64764}, {253, 65021}, {254, 65278}, {255, 65535}};
constexpr Knot kOlderPigmentLightMagenta[] = {
    {0, 0}, {1, 449}, {2, 897}, {3, 1346}, {4, 1794}, {5, 2243}, {6, 2691}, {7, 3140},
    {40, 17940}, {64, 28500}, {96, 37500}, {128, 40000}, {160, 36500}, {192, 28000}, {224, 15600}, {255, 0}};
constexpr Knot kOlderPigmentDarkMagenta[] = {
    {0, 0}, {64, 0}, {96, 3000}, {128, 12600}, {160, 26100}, {192, 40400}, {224, 53700},
    {252, 64764}, {253, 65021}, {254, 65278}, {255, 65535}};
// clang-format on

/// Rises `rise` times as fast as the ink's share of its limit, then bends over to reach the limit at the end, still
/// rising there so that the darkest inputs stay apart.
Curve density_curve(int limit, double rise, const DotRule& rule)
{
    constexpr double kEven = 1 + 1e-6;
    if (rise <= kEven)
        return tone_curve(limit, kLinearInDensity, rule);
    constexpr double kEndSlope = 0.4;
    const double bend_width = 2 * (rise - 1) / (rise - kEndSlope);
    const double knee = 1 - bend_width;
    const double bending = (rise - 1) / (bend_width * bend_width);
    const auto share = [=](double x) { return rise * x - (x > knee ? bending * (x - knee) * (x - knee) : 0); };
    const InkResponse screen(identity_curve(), rule);
    const double full = screen(static_cast<double>(limit) / kFullInk);
    return curve_of([&](double x) { return screen.input_for(full * share(x)); });
}

const CurveRecipe& recipe_for(const Stylus10000Inks& inks, Resolution print)
{
    if (!is_wide(inks.model))
        return inks.model == Model::Stylus1270 ? k1270 : inks.model == Model::Stylus5500 ? k5500 : k2000;
    const bool fine = print.x == 1440;
    const bool square = print == Resolution{720, 720};
    switch (inks.ink_set) {
    case InkSet::Dye:
        if (inks.build == Build::Older)
            return fine ? kOlderDye1440 : square ? kDye720 : kDye360;
        return fine ? kDye1440 : print.y == 720 ? kDye720 : kDye360;
    case InkSet::Photo:
        return fine ? kPhoto1440 : square ? kPhoto720 : kPhoto360;
    case InkSet::Matte:
        return fine ? kMatte1440 : square ? kMatte720 : kMatte360;
    default:
        return inks.build == Build::Older ? kOlderPigment : kPigment;
    }
}

/// The older build sets the level of the full corner too.
HueLevels older_hue_levels(const CurveRecipe& recipe)
{
    const std::pair<const CurveRecipe*, HueLevels> kLevels[] = {
        {&k1270, {0.95f, 0.95f}},   {&k5500, {0.71f, 0.77f}},   {&kOlderPigment, {0.78f, 1.0f}},
        {&kDye720, {0.95f, 0.85f}}, {&kDye360, {0.85f, 0.78f}},
    };
    for (const auto& [candidate, levels] : kLevels)
        if (candidate == &recipe)
            return levels;
    return {.secondary = recipe.secondary_level};
}

void apply_older_build(const CurveRecipe& recipe, Tuning& tuning)
{
    tuning.hue_levels = older_hue_levels(recipe);
    tuning.has_hue_splits = false;
    if (&recipe == &k5500) {
        tuning.curves[Cyan] = curve_through(kOlder5500Cyan);
        tuning.curves[LightMagenta] = curve_through(kOlder5500LightMagenta);
    }
    if (&recipe == &kOlderPigment) {
        tuning.curves[LightCyan] = bent_curve(kOlderPigmentLightCyanMiddle, recipe.ends[LightCyan]);
        tuning.curves[LightMagenta] = bent_curve(kOlderPigmentLightMagentaMiddle, recipe.ends[LightMagenta]);
        tuning.splits = {curve_through(kOlderPigmentLightCyan), curve_through(kOlderPigmentDarkCyan),
                         curve_through(kOlderPigmentLightMagenta), curve_through(kOlderPigmentDarkMagenta)};
    }
}

} // namespace

RgbPath rgb_path(const Stylus10000Inks& inks)
{
    if (inks.build == Build::Older || inks.model == Model::Stylus1270)
        return RgbPath::Hue;
    if (!is_wide(inks.model) || inks.ink_set == InkSet::Pigment)
        return RgbPath::Neutral;
    if (inks.ink_set == InkSet::Dye)
        return RgbPath::Density;
    if (inks.model == Model::Stylus10000 || inks.ink_set == InkSet::Fifth)
        return RgbPath::Hue;
    return inks.ink_set == InkSet::Photo ? RgbPath::Density : RgbPath::Matte;
}

double max_density(const Stylus10000Inks& inks)
{
    if (rgb_path(inks) == RgbPath::Matte)
        return kMatteMaxDensity;
    return inks.ink_set == InkSet::Photo ? kPhotoMaxDensity : kDyeMaxDensity;
}

Tuning tuning_for(const Stylus10000Inks& inks, Resolution print, const ScreenDesign& screen)
{
    const CurveRecipe& recipe = recipe_for(inks, print);
    const RemovalTuning removal = removal_for(inks, print);
    Tuning tuning{.hue_levels = {.secondary = recipe.secondary_level},
                  .black = removal.black,
                  .true_grays = removal.true_grays,
                  .chains = removal.chains,
                  .has_hue_splits = is_wide(inks.model) && &recipe != &kPigment};

    const RgbPath path = rgb_path(inks);
    // A density path hands a gray of density D to each colour ink as full_corner * D / max_density. For the ink to lay
    // down D again, its share of the limit must rise max_density / (full_corner * kSolidDensity) times as fast.
    const bool by_density = path == RgbPath::Density || path == RgbPath::Matte;
    const double rise = max_density(inks) / (tuning.hue_levels.full_corner * kSolidDensity);
    for (int ink = 0; ink < kBasicInks; ++ink) {
        const DotRule& rule = screen.planes[ink].rule;
        if (recipe.middles)
            tuning.curves[ink] = bent_curve((*recipe.middles)[ink], recipe.ends[ink]);
        else if (by_density)
            tuning.curves[ink] = density_curve(recipe.ends[ink], rise, rule);
        else
            tuning.curves[ink] = tone_curve(recipe.ends[ink], recipe.lightness_middle, rule);
    }
    if (inks.build == Build::Older)
        apply_older_build(recipe, tuning);
    return tuning;
}

Curve monochrome_curve()
{
    return bent_curve(kMonochromeMiddle, kFullInk);
}

} // namespace ov::ink::stylus10000
