/*
 * Provides two colour stages and pairs each with the ink sources that its channels need. The toned
 * stage looks up four base amounts by gray and shifts three of them by the tint. The mixed stage
 * runs a row through two complete separations and then takes all inks of a pixel from one or the
 * other. Its channels are therefore finished inks, which pass on unchanged.
 */
#include "gateways/ink/colour/gray_rows.h"

#include <algorithm>

namespace ov::ink {

namespace {

/// The channels are light cyan, light magenta, yellow and black.
class TonedGrayStage : public ColourStage {
public:
    TonedGrayStage(int samples, const GrayCurves& balance)
        : samples_(samples), light_cyan_(spline_curve_table(balance.light_cyan, Rounding::Down)),
          light_magenta_(spline_curve_table(balance.light_magenta, Rounding::Down)),
          yellow_(spline_curve_table(balance.yellow, Rounding::Down)),
          black_(spline_curve_table(balance.black, Rounding::Down))
    {
    }

    int channels() const override { return 4; }

    void convert(Pixels pixels, int, PlanarRow& channels) const override
    {
        for (std::size_t x = 0; x < channels.width(); ++x) {
            const std::uint16_t* const pixel = &pixels[x * samples_];
            const int gray = pixel[0];
            // The shift is also scaled by gray, so a pixel without gray gets no tint. With gray
            // 40000 and this axis 10000 above neutral, yellow gains 5728 while light cyan and
            // light magenta lose 2864 each, before clamping.
            const double to_yellow = samples_ > 1 ? (pixel[1] - kNeutralTint) * kTintPerUnit : 0;
            const double to_magenta = samples_ > 1 ? (pixel[2] - kNeutralTint) * kTintPerUnit : 0;
            const auto tinted = [gray](const Table& base, double tint) {
                return static_cast<std::uint16_t>(std::clamp(base[gray] + static_cast<int>(gray * tint), 0, kFullInk));
            };
            channels[Cyan][x] = tinted(light_cyan_, -kRootHalf * to_magenta - kRootSixth * to_yellow);
            channels[Magenta][x] = tinted(light_magenta_, kRootHalf * to_magenta - kRootSixth * to_yellow);
            channels[Yellow][x] = tinted(yellow_, kRootTwoThirds * to_yellow);
            channels[Black][x] = black_[gray];
        }
    }

private:
    static constexpr double kTintPerUnit = 1.7540167e-05;
    // The two axes span the plane in which the three colours add up to nothing.
    static constexpr double kRootHalf = 0.7071068;
    static constexpr double kRootSixth = 0.4082479;
    static constexpr double kRootTwoThirds = 0.8164969;

    int samples_;
    Table light_cyan_;
    Table light_magenta_;
    Table yellow_;
    Table black_;
};

/// The channels are finished inks.
class MixedStage : public ColourStage {
public:
    MixedStage(Separation gray, Separation colour, const ThresholdArray& choice, bool transposed)
        : gray_(std::move(gray)), colour_(std::move(colour)), choice_(choice), transposed_(transposed)
    {
        // `convert` copies as many inks as the colour separation has from whichever row it chose,
        // so the gray one must have the same number.
        gray_.inks.resize(colour_.inks.size());
    }

    int channels() const override { return static_cast<int>(colour_.inks.size()); }

    void convert(Pixels pixels, int row, PlanarRow& inks) const override
    {
        Separation::Row gray_row(gray_, inks.width());
        Separation::Row colour_row(colour_, inks.width());
        const PlanarRow& gray = gray_row.convert(three_samples(pixels, kFirstGraySample), row);
        const PlanarRow& colour = colour_row.convert(three_samples(pixels, kFirstColourSample), row);
        for (std::size_t x = 0; x < inks.width(); ++x) {
            // The columns of the array run on from one row into the next.
            const int column = static_cast<int>((row * inks.width() + x) % choice_.columns);
            const PlanarRow& chosen = threshold(row, column) + pixels[x * kSamples] < kFullInk ? gray : colour;
            for (int ink = 0; ink < channels(); ++ink)
                inks[ink][x] = chosen[ink][x];
        }
    }

private:
    static constexpr std::size_t kSamples = 7;
    static constexpr std::size_t kFirstGraySample = 1;
    static constexpr std::size_t kFirstColourSample = 4;

    // Packs three of every seven samples, since each separation reads its own pixels without gaps.
    // `pixels` must hold whole groups of seven, as three samples are copied from each start.
    static std::vector<std::uint16_t> three_samples(Pixels pixels, std::size_t first)
    {
        std::vector<std::uint16_t> samples;
        for (std::size_t i = first; i < pixels.size(); i += kSamples)
            samples.insert(samples.end(), &pixels[i], &pixels[i] + 3);
        return samples;
    }

    int threshold(int row, int column) const
    {
        const int level = transposed_ ? choice_.at(column, row) : choice_.at(row, column);
        // Levels from 0 to `top` are spread over 0 to one below full ink, rounded to the nearest.
        // A selector of 0 thus never reaches full ink in the comparison and gives gray, while a
        // full selector gives colour at every threshold.
        return (level * (kFullInk - 1) + choice_.top / 2) / choice_.top;
    }

    Separation gray_;
    Separation colour_;
    const ThresholdArray& choice_;
    bool transposed_;
};

} // namespace

Separation toned_gray(int samples, const GrayCurves& balance, const InkSplit& black, const InkTables& output)
{
    const InkSplit light_ink_alone{.light = identity_table()};
    InkSources inks = split_inks({light_ink_alone, light_ink_alone, black}, output);
    // The first two channels are amounts of the light inks, so the entries for cyan and magenta
    // themselves are emptied.
    inks[Cyan] = inks[Magenta] = {};
    return {std::make_shared<TonedGrayStage>(samples, balance), std::move(inks)};
}

// The stage keeps a reference to `choice`, which must outlive the separation that is returned.
Separation gray_with_colour(Separation gray, Separation colour, const ThresholdArray& choice, bool transposed)
{
    // Both separations have applied their own output tables by now, so identity tables keep that
    // from happening twice. They are made before `colour` is moved away, because its ink count is
    // needed.
    const InkTables unchanged(colour.inks.size(), identity_table());
    return {std::make_shared<MixedStage>(std::move(gray), std::move(colour), choice, transposed),
            direct_inks(unchanged)};
}

} // namespace ov::ink
