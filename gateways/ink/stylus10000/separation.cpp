/*
 * Turns a raster's samples into ink amounts for the six-ink Stylus printers. Separator first
 * gathers the screen, an optional profile and the tuning, then chooses a route by sample count,
 * ink set and sample size. Given inks go straight to ink tables, one monochrome sample becomes six
 * grays, and 16-bit colour passes through a hue path, with black removal for RGB. The pipeline
 * function adds a resampler and the same screen to the result.
 */
#include "gateways/ink/colour/hue_rows.h"
#include "gateways/ink/colour/plain_rows.h"
#include "gateways/ink/errors.h"
#include "gateways/ink/resampler.h"
#include "gateways/ink/stylus10000/tuning.h"

namespace ov::ink {

using namespace stylus10000;

namespace {

/// How much light ink saturated colours get, beside grays.
constexpr double kLightUseX = 0.6;
constexpr double kLightUseY = 0.8;

using SectorPairs = std::array<HueSplits::Pair, SectorCount>;
constexpr HueSplits::Pair kBaseToX{HueSplits::Base, HueSplits::X};
constexpr HueSplits::Pair kBaseToY{HueSplits::Base, HueSplits::Y};
constexpr HueSplits::Pair kYToX{HueSplits::Y, HueSplits::X};
constexpr HueSplits::Pair kAllX{HueSplits::X, HueSplits::X};
constexpr SectorPairs kCmykPairs{kYToX, kYToX, kBaseToX, kBaseToX, kBaseToX, kBaseToX};
constexpr SectorPairs kDensityPairs{kYToX, kYToX, kBaseToX, kBaseToX, kBaseToX, kBaseToY};
constexpr SectorPairs kMattePairs{kAllX, kAllX, kAllX, kAllX, kAllX, kAllX};

/// These printers take all of a profile's ink data or none.
std::optional<ProfileInks> read_stylus_profile_curves(const std::filesystem::path& path)
{
    std::optional<ProfileInks> profile = read_profile_inks(path);
    // A profile lacking any one of these parts is dropped whole. The unchecked dereferences of
    // hue_levels and black further down rely on this.
    return profile && profile->splits && profile->black && profile->hue_levels ? profile : std::nullopt;
}

class Separator {
public:
    Separator(Resolution print, const Stylus10000Inks& inks, const InkOptions& options)
        : inks_(inks), options_(options), screen_(stylus10000_screen(print, inks)),
          profile_(read_stylus_profile_curves(options.profile)), tuning_(tuning_for(inks, print, screen_))
    {
        if (is_monochrome()) {
            tuning_.curves.fill(identity_curve());
            tuning_.curves[0] = monochrome_curve();
        }
        // Comes after the monochrome curves, so a profile's curves replace those as well. The
        // worked-out hue splits are switched off because they would be mixed with splits that are
        // given.
        if (profile_) {
            tuning_.curves = profile_->curves;
            tuning_.hue_levels = *profile_->hue_levels;
            tuning_.splits = profile_->splits;
            tuning_.has_hue_splits = false;
        }
    }

    Separation separate(const RasterFormat& raster) const
    {
        const bool has_8_bits = raster.bytes_per_sample == 1;
        // Six samples are taken as finished ink amounts, so this comes before the monochrome test:
        // a monochrome raster with six samples is passed through here, and only one with a single
        // sample reaches six_grays.
        if (raster.samples == kBasicInks)
            return has_8_bits ? inks_8_bit(kBasicInks, options_.limit_percent) : inks_16_bit(given_ink_tables());
        if (is_monochrome()) {
            if (raster.samples != 1)
                throw UnsupportedRaster("Samples Per Pixel must be 1 or 6 for monochrome inkset.\n");
            return six_grays(tuning_.curves[0], options_.limit_percent);
        }
        if (raster.samples != 3 && raster.samples != 4)
            throw UnsupportedRaster();
        if (has_8_bits)
            return colour_8_bit(raster.samples, curves_8_bit(), options_.limit_percent);
        return raster.samples == 3 ? rgb() : cmyk();
    }

private:
    bool is_monochrome() const { return inks_.ink_set == InkSet::Monochrome; }
    InkResponse response(Ink ink) const { return {tuning_.curves[ink], screen_.planes[ink].rule}; }
    InkTables output() const { return make_output_tables(tuning_.curves, {}, options_.limit_percent); }

    InkTables given_ink_tables() const
    {
        // With linear output the tuned curves are bypassed, but the ink limit still applies.
        return options_.linear ? InkTables(kBasicInks, make_ink_density_table(options_.limit_percent)) : output();
    }

    CmykCurves curves_8_bit() const
    {
        const Curve straight = identity_curve();
        // The 8-bit route does not use tuning_.curves; where no curves are found, the four inks
        // run straight.
        return find_8_bit_curves(profile_, options_).value_or(CmykCurves{straight, straight, straight, straight});
    }

    Splits balanced_splits(double light_use) const
    {
        // Yellow has no light ink, so its response is the reference that both dark and light pairs
        // are balanced against.
        return {balanced_split(response(Cyan), response(LightCyan), response(Yellow), light_use),
                balanced_split(response(Magenta), response(LightMagenta), response(Yellow), light_use)};
    }

    HuePath hue_path(HueBorders borders, const SectorPairs* pairs = nullptr) const
    {
        const HueLevels levels = tuning_.hue_levels;
        HuePath path{.model = build_hue_model(make_vertex_ramps(levels.secondary), levels.full_corner),
                     .borders = borders,
                     .splits =
                         tuning_.splits ? make_split_tables_16(*tuning_.splits) : balanced_splits(tuning_.light_use)};
        // Both conditions are needed: the caller must offer pairs and the tuning must allow them.
        // The older build clears has_hue_splits, so its CMYK keeps the plain splits although
        // cmyk() passes pairs.
        if (pairs && tuning_.has_hue_splits)
            path.hue_splits = {balanced_splits(kLightUseX), balanced_splits(kLightUseY), *pairs};
        return path;
    }

    Separation cmyk() const
    {
        const HueBorders borders = inks_.build == Build::Older ? HueBorders::Descending : HueBorders::Ascending;
        return cmyk_16_bit(hue_path(borders, &kCmykPairs), output());
    }

    BlackCurves black_curves() const
    {
        const double full_corner = tuning_.hue_levels.full_corner;
        if (tuning_.true_grays)
            return lightness_black_curves(tuning_.black, response(Black), response(Yellow), full_corner,
                                          response(Cyan).full(), kSolidDensity);
        return balanced_black_curves(tuning_.black, response(Black), response(Yellow), full_corner);
    }

    BlackRemoval black_removal(RgbPath path) const
    {
        const BlackCurves curves = profile_ ? *profile_->black : black_curves();
        // The saturated tables below are made from these neutral ones, so this step must stay
        // ahead of them.
        BlackRemoval tables =
            neutral_removal(curves, path == RgbPath::Matte ? BlackStart::AsGiven : BlackStart::WithRemoval);
        // The chains come from the tuning even when a profile supplies the black curves.
        if (path != RgbPath::Neutral)
            tables.saturated = make_hue_ucr_tables(tuning_.chains, tables);
        if (path == RgbPath::Hue)
            tables.middle = BlackRemoval::Middle::FromNeutral;
        return tables;
    }

    Separation rgb() const
    {
        const RgbPath path = rgb_path(inks_);
        // These two paths pass no pairs, so they use one set of splits for all hues. The newer
        // 10000 with photo ink is such a case in RGB, while its CMYK does use pairs.
        if (path == RgbPath::Neutral || path == RgbPath::Hue)
            return rgb_16_bit(make_plain_transfer(), black_removal(path), hue_path(HueBorders::Descending), output());
        const bool matte = path == RgbPath::Matte;
        // The transfer must share its maximum density with the curves in tuning_for, which rise by
        // that figure so that grays come out at the density asked for: 1.95 for photo ink, 1.7 for
        // matte on the 10600.
        return rgb_16_bit(make_density_transfer(max_density(inks_)), black_removal(path),
                          hue_path(HueBorders::Ascending, matte ? &kMattePairs : &kDensityPairs), output());
    }

    // Held by reference, so a Separator must not outlive the arguments it was built from;
    // stylus10000_separation uses it as a temporary.
    const Stylus10000Inks& inks_;
    const InkOptions& options_;
    // Members are initialized in the order declared here, and tuning_ is worked out from screen_,
    // so screen_ has to stay above it.
    ScreenDesign screen_;
    std::optional<ProfileInks> profile_;
    Tuning tuning_;
};

} // namespace

Separation stylus10000_separation(const RasterFormat& raster, Resolution print, const Stylus10000Inks& inks,
                                  const InkOptions& options)
{
    return Separator(print, inks, options).separate(raster);
}

InkPipeline make_stylus10000_pipeline(const RasterFormat& raster, const DotLayout& layout, const Stylus10000Inks& inks,
                                      const InkOptions& options)
{
    Separation separation = stylus10000_separation(raster, layout.resolution, inks, options);
    // Reads sample_bits before the separation is moved into the pipeline on the next line.
    const Resampler resampler(raster, separation.sample_bits);
    return {resampler, std::move(separation), stylus10000_screen(layout.resolution, inks), layout};
}

} // namespace ov::ink
