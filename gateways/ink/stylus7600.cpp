/*
 * Turns the samples of a raster into amounts of ink for up to ten planes, and picks the screen
 * that places them. A short-lived Separator settles the tone curves first, from the job's profile
 * or from built-in limits, and then chooses a path by the number of samples and the mode. Unless a
 * profile supplies them, the splits and the black generation are worked out from those same
 * curves. The built-in curves and the screen share one dot rule, so a change to it reaches both.
 */
#include "gateways/ink/stylus7600.h"

#include "gateways/ink/colour/gray_rows.h"
#include "gateways/ink/colour/hue_rows.h"
#include "gateways/ink/colour/plain_rows.h"
#include "gateways/ink/curves/balance.h"
#include "gateways/ink/errors.h"
#include "gateways/ink/resampler.h"
#include "gateways/ink/screen/stylus_screens.h"

#include <algorithm>
#include <limits>

namespace ov::ink {

namespace {

using Mode = Stylus7600Inks::Mode;

// In gray mode the seven samples are a selector, an amount of gray with its two tint axes, and
// RGB. In the other modes they are seven inks.
constexpr int kMixedSamples = 7;

/// Where the curves of the dark and of the light colours end.
struct InkLimit {
    int dark;
    int light;
};

/// The more ink a mode could lay down, the less of it the paper takes.
struct ModeLimits {
    int small_dots_per_square_inch; ///< at most; a large dot counts as three
    InkLimit by_kind[3];            ///< in the order of Stylus7600Inks::Kind
};

// Rows must stay in rising order, because built_in_curves() takes the first one that is large
// enough. The maximum of int in the last row ends that search for any resolution. At 1440 x 1440
// with three dot sizes the count is 6220800, exactly the third row's bound, so dark photo inks end
// at 27293.
constexpr ModeLimits kModeLimits[] = {
    {1440 * 1440, {{65535, 65535}, {65535, 65535}, {55512, 65535}}},
    {2880 * 1440, {{45489, 54741}, {53199, 65535}, {37779, 53199}}},
    {3 * 1440 * 1440, {{27293, 32845}, {31919, 39321}, {22667, 31919}}},
    {std::numeric_limits<int>::max(), {{16376, 19707}, {19152, 23593}, {13600, 19152}}},
};

/// Without a light black, dots of black would show in the lighter grays.
constexpr BlackGeneration kSixInkBlack{.start = 0.35, .remainder = 0.15};

DotRule dot_rule(const Stylus7600Inks& inks)
{
    return {.dot_sizes = inks.variable_dots ? 3 : 1, .coverage = inks.screen_factor};
}

CurveSet built_in_curves(Resolution print, const Stylus7600Inks& inks)
{
    const DotRule rule = dot_rule(inks);
    const ModeLimits* mode = kModeLimits;
    while (mode->small_dots_per_square_inch < print.x * print.y * rule.dot_sizes)
        ++mode;
    const InkLimit limit = mode->by_kind[static_cast<int>(inks.kind)];
    const Curve dark = tone_curve(limit.dark, kLinearInLightness, rule);
    const Curve light = tone_curve(limit.light, kLinearInLightness, rule);
    // The order is cyan, magenta, yellow, black, light cyan, light magenta; the light blacks get
    // no entry of their own here.
    return {dark, dark, dark, dark, light, light};
}

/// Chooses among the colour paths, and supplies what the job's profiles do not.
class Separator {
public:
    // The members are initialised in the order of their declaration, so profile_ has to stay
    // declared before curves_, which reads it. The inks and options are held by reference and must
    // outlive this object.
    Separator(Resolution print, const Stylus7600Inks& inks, const InkOptions& options)
        : inks_(inks), options_(options), profile_(read_profile_inks(options.profile)),
          gray_profile_(read_profile_inks(options.gray_profile)),
          curves_(profile_ ? profile_->curves : built_in_curves(print, inks))
    {
        if (inks.calibration)
            corrections_ = LoadCalibration(options.printer_folder, *inks.calibration, options.warn);
    }

    Separation separate(const RasterFormat& raster) const
    {
        switch (raster.samples) {
        case 1:
            return inks_.mode == Mode::Gray ? gray(1, curves_) : blacks(1);
        case 3:
            return inks_.mode == Mode::Gray ? gray(3, curves_) : picture(raster);
        case 4:
            return picture(raster);
        case kMixedSamples:
            return inks_.mode == Mode::Gray ? mixed() : given_inks(raster);
        case 6:
        case 8:
        case 10:
            return given_inks(raster);
        default:
            throw UnsupportedRaster();
        }
    }

private:
    // Ten planes are four more than the basic six, but just two of those count as light blacks.
    // Eight planes give two, or one with seven_inks, and six give none.
    int light_blacks() const { return std::clamp(inks_.planes - kBasicInks, 0, inks_.seven_inks ? 1 : 2); }
    InkResponse response(Ink ink) const { return {curves_[ink], dot_rule(inks_)}; }
    InkSplit black_split() const { return balanced_black_split(response(Black), light_blacks()); }
    HueLevels hue_levels() const { return profile_ ? profile_->hue_levels.value_or(HueLevels()) : HueLevels(); }

    InkTables output(const CurveSet& curves) const
    {
        return make_output_tables(curves, corrections_, options_.limit_percent, inks_.planes);
    }

    Separation blacks(int samples) const { return blacks_only(samples, black_split(), output(curves_)); }

    Separation picture(const RasterFormat& raster) const
    {
        if (inks_.mode == Mode::Blacks)
            return blacks(raster.samples);
        // Without curves of its own, an 8-bit raster is widened and prints just like the same picture in 16 bits.
        if (raster.bytes_per_sample == 1)
            if (const std::optional<CmykCurves> curves = find_8_bit_curves(profile_, options_))
                return colour_8_bit(raster.samples, corrected(*curves, corrections_), options_.limit_percent,
                                    light_blacks());
        return raster.samples == 3 ? rgb() : cmyk_16_bit(hue_path(), output(curves_));
    }

    Separation rgb() const { return rgb_16_bit(make_plain_transfer(), black_removal(), hue_path(), output(curves_)); }

    HuePath hue_path() const
    {
        const HueLevels levels = hue_levels();
        const auto make_ramps = inks_.shaped_hues ? make_vertex_ramps_shaped : make_vertex_ramps;
        HuePath path{.model = build_hue_model(make_ramps(levels.secondary), levels.full_corner)};
        if (profile_ && profile_->splits)
            path.splits = make_split_tables_16(*profile_->splits);
        else
            path.splits = {balanced_split(response(Cyan), response(LightCyan), response(Yellow)),
                           balanced_split(response(Magenta), response(LightMagenta), response(Yellow))};
        // Set last, because both branches assign the splits as a whole and would drop a black
        // split set before.
        path.splits.black = black_split();
        return path;
    }

    BlackRemoval black_removal() const
    {
        if (profile_ && profile_->black)
            return neutral_removal(*profile_->black);
        // With light blacks, all gray is printed in blacks: it is then neutral on any paper and in any light.
        BlackRemoval tables{identity_table(), identity_table()};
        if (light_blacks() == 0)
            tables = neutral_removal(
                balanced_black_curves(kSixInkBlack, response(Black), response(Yellow), hue_levels().full_corner));
        // The strongest colour of a saturated pixel is kept, or dark colours would turn gray.
        tables.saturated = {Table(kFullInk + 1), tables.removal, tables.black};
        // For a dark red of RGB 30000, 0, 0 the inks are 35535 cyan and full magenta and yellow.
        // With light blacks, all the cyan goes and black takes its place, while magenta and yellow
        // stay whole. The saturated tables copy the other two, so they are filled in after the
        // last change to those.
        return tables;
    }

    GrayCurves gray_balance() const
    {
        // The gray profile comes first, then the colour profile; one that is there but has no gray
        // curves is passed over. Without either, neutral gray is printed in blacks, with no light
        // colours mixed in.
        for (const auto* profile : {&gray_profile_, &profile_})
            if (*profile && (*profile)->gray)
                return *(*profile)->gray;
        return {.black = identity_curve()};
    }

    Separation gray(int samples, const CurveSet& curves) const
    {
        // Balances on the curves passed in and not on curves_, since mixed() may print its grays
        // with those of the gray profile. The split and the output tables must come from one set.
        const InkSplit black = balanced_black_split({curves[Black], dot_rule(inks_)}, light_blacks());
        return toned_gray(samples, gray_balance(), black, output(curves));
    }

    Separation mixed() const
    {
        return gray_with_colour(gray(3, gray_profile_ ? gray_profile_->curves : curves_), rgb(), kDesignJetScreen,
                                true);
    }

    Separation given_inks(const RasterFormat& raster) const
    {
        if (raster.samples > inks_.planes)
            throw UnsupportedRaster("To many samples per pixel for ink set in get_image()\n.");
        InkTables tables =
            options_.linear ? InkTables(inks_.planes, make_ink_density_table(options_.limit_percent)) : output(curves_);
        tables.resize(raster.samples);
        Separation separation =
            raster.bytes_per_sample == 1 ? inks_8_bit(raster.samples, options_.limit_percent) : inks_16_bit(tables);
        for (int ink = 0; ink < raster.samples; ++ink)
            if (!is_in_use(ink))
                separation.inks[ink] = {};
        return separation;
    }

    bool is_in_use(int ink) const
    {
        // Asked before the mode, so that light light black stays in use in Blacks mode too, unless
        // seven_inks leaves it empty.
        if (ink == LightLightBlack)
            return !inks_.seven_inks;
        return inks_.mode != Mode::Blacks || ink == Black || ink == LightBlack;
    }

    const Stylus7600Inks& inks_;
    const InkOptions& options_;
    std::optional<ProfileInks> profile_;
    std::optional<ProfileInks> gray_profile_;
    CurveSet curves_;
    std::optional<Corrections> corrections_;
};

} // namespace

Separation stylus7600_separation(const RasterFormat& raster, Resolution print, const Stylus7600Inks& inks,
                                 const InkOptions& options)
{
    return Separator(print, inks, options).separate(raster);
}

ScreenDesign stylus7600_screen(Resolution print, const Stylus7600Inks& inks)
{
    const StylusTile tile = print.x > print.y   ? StylusTile::Wide
                            : print.x < print.y ? StylusTile::Tall
                                                : StylusTile::Square;
    return stylus_screen(tile, inks.variable_dots ? StylusShifts::LevelTable : StylusShifts::OneBit,
                         std::vector(inks.planes, dot_rule(inks)));
}

InkPipeline make_stylus7600_pipeline(const RasterFormat& raster, const DotLayout& layout, const Stylus7600Inks& inks,
                                     const InkOptions& options)
{
    Separation separation = stylus7600_separation(raster, layout.resolution, inks, options);
    // The separation decides how many bits it wants, as an 8-bit picture may be processed in 16,
    // so the resampler is made from it. Its sample_bits are read before the separation is moved
    // away below.
    const Resampler resampler(raster, separation.sample_bits);
    return {resampler, std::move(separation), stylus7600_screen(layout.resolution, inks), layout};
}

} // namespace ov::ink
