#include "gateways/ink/stylus10000/tuning.h"

#include "gateways/ink/stylus10000/removal_chains.h"
#include "numerics/rounding.h"

#include <algorithm>
#include <cmath>
#include <tuple>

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
    /// Where the curves rise with density: their input at half way is taken as this, so that below a half the light
    /// tones get a little less ink.
    double density_middle = 0.5;
    /// What the hue model hands each colour of a full gray.
    float full_corner = HueLevels{}.full_corner;
};

constexpr InkValues kNoLimits{65535, 65535, 65535, 65535, 65535, 65535};

/// Yellow stops at two thirds of a solid cyan, and cyan and magenta catch up with their own limits only in the darkest
/// grays: a gray is handed a little less colour than usual, so that it stays short of where they do.
constexpr CurveRecipe k1270{{58596, 65535, 37779, 41634, 65535, 65535},
                            0.95f,
                            InkValues{13677, 16981, 8928, 11272, 27277, 25828},
                            kLinearInLightness,
                            0.5,
                            0.8f};
constexpr CurveRecipe k5500{{58596, 60909, 46260, 53970, 57825, 57825}, 0.71f};
constexpr CurveRecipe k2000{kNoLimits, 0.9f};
constexpr CurveRecipe kDye1440{
    {37779, 37779, 37779, 37779, 53199, 53199}, 0.9f, InkValues{23635, 23753, 17041, 20720, 28545, 27696}};
constexpr CurveRecipe kDye720{{53970, 55512, 55512, 55512, 65535, 65535}, 0.9f};
constexpr CurveRecipe kDye360{{47802, 47802, 47802, 47802, 65535, 65535}, 0.85f};
// The photo sets serve the 10600's density path and the 10000's path that reads colour as lightness, on which light
// colours would print too dark with curves made for density alone.
constexpr double kPhotoDensityMiddle = 0.49;
constexpr CurveRecipe kPhoto1440{
    {45489, 45489, 45489, 45489, 54741, 54741}, 0.9f, std::nullopt, kLinearInLightness, kPhotoDensityMiddle};
constexpr CurveRecipe kPhoto720{kNoLimits, 0.85f, std::nullopt, kLinearInLightness, kPhotoDensityMiddle};
constexpr CurveRecipe kPhoto360{
    {65535, 65535, 63222, 65535, 65535, 65535}, 0.82f, std::nullopt, kLinearInLightness, kPhotoDensityMiddle};
constexpr CurveRecipe kMatte1440{{53199, 53199, 53199, 53199, 65535, 65535}, 0.9f};
constexpr CurveRecipe kMatte720{kNoLimits, 0.9f};
constexpr CurveRecipe kMatte360{kNoLimits, 1.0f};
/// The pigment set holds two-colour mixtures to 0.78 of full and reads colour as lightness, so its curves rise faster
/// than lightness would: mixtures, and the colours with gray in them, come out as deep as they are; the black
/// generation takes out the colour that this would add to grays.
constexpr CurveRecipe kPigment{{48573, 53970, 50886, 41634, 53970, 53970}, 0.78f, std::nullopt, 0.45};
/// The older build's pigment set is its own. Its splits are given, and its cyan and magenta curves are worked out to
/// match yellow through them; its full corner is 1, so it rises less fast than the newer set, which leaves the light
/// ink room to give way to dark ink without a step.
constexpr CurveRecipe kOlderPigment{kPigment.ends, kPigment.secondary_level, std::nullopt, 0.39};
constexpr CurveRecipe kOlderDye1440{{26214, 37008, 29298, 37008, 53199, 53199}, 0.95f};

constexpr double kDyeMaxDensity = 2.4;
constexpr double kPhotoMaxDensity = 1.95;
constexpr double kMatteMaxDensity = 1.7;

constexpr int kMonochromeMiddle = 30542;
/// Where light ink gives way, the number of dots rises only a little faster than the tone. With one dot size, a patch's
/// coverage varies from place to place by more than that, so the dark ink comes in sooner.
constexpr double kOneDotLightUse = 0.7;
constexpr double kLastPoint = kCurvePoints - 1;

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

/// Rises `rise` times as fast as a curve with this `middle` would, then bends over to reach the limit at the end, still
/// rising there so that the darkest inputs stay apart. Its input is first bent through `input_middle` at half way.
Curve rising_curve(int limit, double middle, double rise, const DotRule& rule, double input_middle = 0.5)
{
    constexpr double kEven = 1 + 1e-6;
    if (rise <= kEven)
        return tone_curve(limit, middle, rule);
    constexpr double kEndSlope = 0.4;
    const double bend_width = 2 * (rise - 1) / (rise - kEndSlope);
    const double knee = 1 - bend_width;
    const double bending = (rise - 1) / (bend_width * bend_width);
    const auto share = [=](double x) { return rise * x - (x > knee ? bending * (x - knee) * (x - knee) : 0); };
    const InkResponse screen(identity_curve(), rule);
    const double full = screen(static_cast<double>(limit) / kFullInk);
    return curve_of([&](double x) { return screen.input_for(full * bend(share(bend(x, input_middle)), middle)); });
}

/// The cubic from (x0, y0) rising at m0 to (x1, y1) rising at m1, at x.
double cubic_between(double x, double x0, double y0, double m0, double x1, double y1, double m1)
{
    const double width = x1 - x0;
    const double t = (x - x0) / width;
    const double t2 = t * t;
    const double t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * y0 + (t3 - 2 * t2 + t) * width * m0 + (3 * t2 - 2 * t3) * y1 +
           (t3 - t2) * width * m1;
}

/// The newer build's 5500 reads colour as lightness and hands a gray of v to each colour as full_corner * v, which
/// would leave photographs light; so its curves rise faster than lightness up to the deep tones, as the older build's
/// do. Its black at its limit lays down less than the colour of a full gray, and the worked-out splits let cyan and
/// magenta, whose limits are above yellow's, pass it as yellow nears its own limit. So the rise eases off before the
/// darkest gray, which lays down only kGrayShare of the limit, and the rest is left to saturated colours.
Curve gray_held_curve(int limit, double middle, double full_corner, const DotRule& rule)
{
    constexpr double kRise = 1.2;
    constexpr double kKnee = 0.6;
    constexpr double kGrayShare = 0.91;
    constexpr double kGraySlope = 0.4;
    constexpr double kEndSlope = 0.4;
    const auto share = [=](double x) {
        if (x <= kKnee)
            return kRise * x;
        if (x <= full_corner)
            return cubic_between(x, kKnee, kRise * kKnee, kRise, full_corner, kGrayShare, kGraySlope);
        return cubic_between(x, full_corner, kGrayShare, kGraySlope, 1, 1, kEndSlope);
    };
    const InkResponse screen(identity_curve(), rule);
    const double full = screen(static_cast<double>(limit) / kFullInk);
    return curve_of([&](double x) { return screen.input_for(full * bend(share(x), middle)); });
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

struct DarkAndLight {
    Curve dark;
    Curve light;
};

/// The curves of a colour's dark and light inks that, under a split that is given, lay down as much as yellow does, so
/// that grays stay gray: light ink alone where the split gives no dark ink, then dark ink for the rest.
DarkAndLight curves_under_split(const InkSplit& split, const InkResponse& yellow, const DotRule& dark_rule,
                                const DotRule& light_rule, int dark_limit, int light_limit)
{
    const InkResponse dark_screen(identity_curve(), dark_rule);
    const InkResponse light_screen(identity_curve(), light_rule);
    const double dark_full = dark_screen(static_cast<double>(dark_limit) / kFullInk);
    const double light_full = light_screen(static_cast<double>(light_limit) / kFullInk);
    // As in balanced_split: a dark ink with a limit other than yellow's departs from it only in the darkest tones.
    constexpr double kSurplusPower = 4;
    const double surplus = std::max(dark_full / yellow.full() - 1, -1 / kSurplusPower);
    const auto wanted = [&](double amount) {
        const double share = yellow(amount) / yellow.full();
        return dark_full * (share + surplus * std::pow(share, kSurplusPower)) / (1 + surplus);
    };
    const auto part = [](const Table& table, double amount) {
        return table[static_cast<std::size_t>(std::lround(amount * kFullInk))] / static_cast<double>(kFullInk);
    };
    // The amount at which a rising stretch of the split reaches `value`.
    const auto amount_for = [&](const Table& table, double value, double from, double to) {
        for (int halving = 0; halving < 40; ++halving) {
            const double middle = (from + to) / 2;
            (part(table, middle) < value ? from : to) = middle;
        }
        return to;
    };
    double dark_start = 0;
    while (dark_start < 1 && part(split.dark, dark_start + 1.0 / kLastPoint) == 0)
        dark_start += 1.0 / kLastPoint;
    const double light_at_start = part(split.light, dark_start);
    // Light ink as much as the gray needs up to where dark ink begins, and no more beyond; past what the split ever
    // asks for, the curve runs on to its limit.
    const double light_peak = *std::max_element(split.light.begin(), split.light.end()) / static_cast<double>(kFullInk);
    const auto light_ink = [&](double value) {
        const double held = std::min(wanted(amount_for(split.light, std::min(value, light_at_start), 0, dark_start)) /
                                         kLightInkStrength,
                                     light_full);
        return value <= light_peak ? held : std::lerp(held, light_full, (value - light_peak) / (1 - light_peak));
    };
    // Dark ink for the rest. Were light ink as strong as dark ink, there would be never less in all than before, and
    // never more than the dark ink's limit: where light ink gives way in the darkest tones, those are a little lighter.
    constexpr double kEndRise = 0.05;
    constexpr double kStep = 5e-4;
    DarkAndLight curves{{}, curve_of([&](double value) { return light_screen.input_for(light_ink(value)); })};
    double most = 0;
    for (int point = 1; point < kCurvePoints; ++point) {
        const double amount = amount_for(split.dark, point / kLastPoint, dark_start, 1);
        const double light = light_ink(part(split.light, amount));
        const double ceiling = dark_full * (1 - kEndRise * (1 - amount));
        const double tone = std::min(wanted(amount), ceiling - (1 - kLightInkStrength) * light);
        const double dark = std::clamp(std::max(tone - kLightInkStrength * light, most + kStep * dark_full - light),
                                       0.0, ceiling - light);
        most = std::max(most, dark + light);
        curves.dark[point] = numerics::round_to_u16(kFullInk * dark_screen.input_for(dark));
    }
    // Neither curve falls.
    for (Curve* curve : {&curves.dark, &curves.light})
        for (int point = 1; point < kCurvePoints; ++point)
            (*curve)[point] = std::max((*curve)[point], (*curve)[point - 1]);
    curves.dark.back() = static_cast<std::uint16_t>(dark_limit);
    return curves;
}

void apply_older_build(const CurveRecipe& recipe, const ScreenDesign& screen, Tuning& tuning)
{
    tuning.hue_levels = older_hue_levels(recipe);
    tuning.has_hue_splits = false;
    // The hue model hands a gray of v to each colour as full_corner * v. Where this build holds the full corner further
    // back than usual (the 5500, and dye at 720 x 360), the curves make up for it, so that grays and the pale colours
    // near them lay down what one colour of the same lightness would.
    if (!recipe.middles && tuning.hue_levels.full_corner < HueLevels{}.full_corner) {
        const double rise = 1 / tuning.hue_levels.full_corner;
        for (int ink = 0; ink < kBasicInks; ++ink)
            tuning.curves[ink] = rising_curve(recipe.ends[ink], recipe.lightness_middle, rise, screen.planes[ink].rule);
    }
    if (&recipe == &k5500) {
        tuning.curves[Cyan] = curve_through(kOlder5500Cyan);
        tuning.curves[LightMagenta] = curve_through(kOlder5500LightMagenta);
    }
    if (&recipe == &kOlderPigment) {
        tuning.splits = {curve_through(kOlderPigmentLightCyan), curve_through(kOlderPigmentDarkCyan),
                         curve_through(kOlderPigmentLightMagenta), curve_through(kOlderPigmentDarkMagenta)};
        const Splits splits = make_split_tables_16(*tuning.splits);
        const InkResponse yellow(tuning.curves[Yellow], screen.planes[Yellow].rule);
        for (const auto& [split, dark, light] :
             {std::tuple{&splits.cyan, Cyan, LightCyan}, std::tuple{&splits.magenta, Magenta, LightMagenta}}) {
            const auto [dark_curve, light_curve] =
                curves_under_split(*split, yellow, screen.planes[dark].rule, screen.planes[light].rule,
                                   recipe.ends[dark], recipe.ends[light]);
            tuning.curves[dark] = dark_curve;
            tuning.curves[light] = light_curve;
        }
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

namespace {

/// The newer build's sets for dye, photo and matte ink serve both wide models, whichever colour path each takes with
/// them; they are made for the density paths of the 10600.
std::optional<double> density_of_set(const Stylus10000Inks& inks)
{
    if (!is_wide(inks.model) || inks.build == Build::Older)
        return std::nullopt;
    switch (inks.ink_set) {
    case InkSet::Dye:
        return kDyeMaxDensity;
    case InkSet::Photo:
        return kPhotoMaxDensity;
    case InkSet::Matte:
        return kMatteMaxDensity;
    default:
        return std::nullopt;
    }
}

} // namespace

Tuning tuning_for(const Stylus10000Inks& inks, Resolution print, const ScreenDesign& screen)
{
    const CurveRecipe& recipe = recipe_for(inks, print);
    const RemovalTuning removal = removal_for(inks, print);
    Tuning tuning{.hue_levels = {.secondary = recipe.secondary_level, .full_corner = recipe.full_corner},
                  .black = removal.black,
                  .true_grays = removal.true_grays,
                  .chains = removal.chains,
                  .has_hue_splits = is_wide(inks.model) && &recipe != &kPigment};

    // A density path hands a gray of density D to each colour ink as full_corner * D / max_density. For the ink to lay
    // down D again, its share of the limit must rise max_density / (full_corner * kSolidDensity) times as fast.
    const std::optional<double> set_density = density_of_set(inks);
    const bool by_density = set_density.has_value();
    const double rise = by_density ? *set_density / (tuning.hue_levels.full_corner * kSolidDensity) : 1;
    for (int ink = 0; ink < kBasicInks; ++ink) {
        const DotRule& rule = screen.planes[ink].rule;
        if (recipe.middles)
            tuning.curves[ink] = bent_curve((*recipe.middles)[ink], recipe.ends[ink]);
        else
            tuning.curves[ink] = rising_curve(recipe.ends[ink], by_density ? kLinearInDensity : recipe.lightness_middle,
                                              rise, rule, by_density ? recipe.density_middle : 0.5);
    }
    if (inks.model == Model::Stylus5500 && inks.build == Build::Newer)
        for (int ink = 0; ink < kBasicInks; ++ink)
            tuning.curves[ink] = gray_held_curve(recipe.ends[ink], recipe.lightness_middle,
                                                 tuning.hue_levels.full_corner, screen.planes[ink].rule);
    if (!inks.variable_dots)
        tuning.light_use = kOneDotLightUse;
    if (inks.build == Build::Older)
        apply_older_build(recipe, screen, tuning);
    return tuning;
}

Curve monochrome_curve()
{
    return bent_curve(kMonochromeMiddle, kFullInk);
}

} // namespace ov::ink::stylus10000
