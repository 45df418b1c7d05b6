/*
 * Pairs simple per-pixel stages with one table for each ink. The stages copy samples into
 * channels, turn 8-bit RGB into four inks, or weigh a pixel into one darkness. Curve, split and
 * limit are folded into a single look-up by composing tables in the order in which they apply. The
 * channel numbers in the ink sources must fit the stage they are paired with.
 */
#include "gateways/ink/colour/plain_rows.h"

#include "gateways/ink/curves/balance.h"

#include <algorithm>

namespace ov::ink {

namespace {

constexpr int kFullByte = 255;

/// Each sample is a channel.
class SampleStage : public ColourStage {
public:
    explicit SampleStage(int samples) : samples_(samples) {}

    int channels() const override { return samples_; }

    void convert(Pixels pixels, int, PlanarRow& channels) const override
    {
        for (int sample = 0; sample < samples_; ++sample) {
            const std::span<std::uint16_t> channel = channels[sample];
            for (std::size_t x = 0; x < channel.size(); ++x)
                channel[x] = pixels[x * samples_ + sample];
        }
    }

private:
    int samples_;
};

// Gray is the least of the three inks. For RGB 102, 50, 0 it is 255 - 102 = 153, a third of the
// way from 102 to 255, so black is 85 and 69 comes off each colour: cyan 84, magenta 136, yellow
// 186. Removal ends at 207, so a black pixel keeps 48 of each colour under full black.
class Rgb8Stage : public ColourStage {
public:
    int channels() const override { return 4; }

    void convert(Pixels pixels, int, PlanarRow& channels) const override
    {
        for (std::size_t x = 0; x < channels.width(); ++x) {
            const std::uint16_t* const rgb = &pixels[3 * x];
            const int gray = kFullByte - std::max({rgb[0], rgb[1], rgb[2]});
            for (const Ink colour : {Cyan, Magenta, Yellow})
                channels[colour][x] = static_cast<std::uint16_t>(kFullByte - rgb[colour] - removal_[gray]);
            channels[Black][x] = black_[gray];
        }
    }

private:
    static constexpr int kBlackStart = 102;
    static constexpr int kFullRemoval = 207;

    static Table ramp_to(double end)
    {
        return make_table([end](int gray) { return end * (gray - kBlackStart) / (kFullByte - kBlackStart); },
                          kCurvePoints);
    }

    Table black_ = ramp_to(kFullByte);
    Table removal_ = ramp_to(kFullRemoval);
};

/// One channel: how dark an RGB or CMYK pixel looks.
class DarknessStage : public ColourStage {
public:
    explicit DarknessStage(int samples) : samples_(samples) {}

    int channels() const override { return 1; }

    void convert(Pixels pixels, int, PlanarRow& channels) const override
    {
        const std::span<std::uint16_t> darkness = channels[0];
        for (std::size_t x = 0; x < darkness.size(); ++x) {
            const std::uint16_t* const pixel = &pixels[x * samples_];
            // For CMYK this weighs the inks instead of the light, so the next line turns it over
            // and scales it by what black leaves. The product of two 16-bit amounts fits in 32
            // bits only unsigned.
            const unsigned luma = (299u * pixel[0] + 587u * pixel[1] + 114u * pixel[2] + 500) / 1000;
            const unsigned lightness = samples_ == 3 ? luma : (kFullInk - luma) * (kFullInk - pixel[Black]) / kFullInk;
            darkness[x] = static_cast<std::uint16_t>(kFullInk - lightness);
        }
    }

private:
    int samples_;
};

} // namespace

Separation colour_8_bit(int samples, const CmykCurves& curves, int limit_percent, int light_blacks)
{
    const double ratio = end_ratio(curves);
    const InkSplit colour = make_split_tables_8(ratio);
    const InkSplit black = shrunk(balanced_black_split(InkResponse::linear(), light_blacks), ratio);
    // One table per ink, light blacks included, since split_inks reaches for them with at(): two
    // light blacks make eight tables.
    const InkTables limit(kBasicInks + light_blacks, make_ink_density_table(limit_percent));
    Separation separation{.inks = split_inks({colour, colour, black}, limit), .sample_bits = 8};
    // The curve goes in front of split and limit, and is picked by channel, so light cyan follows
    // the curve of cyan.
    for (InkSource& ink : separation.inks)
        ink.table = compose(curves[ink.channel], ink.table);
    if (samples == 3)
        separation.stage = std::make_shared<Rgb8Stage>();
    else
        separation.stage = std::make_shared<SampleStage>(samples);
    return separation;
}

Separation inks_8_bit(int samples, int limit_percent)
{
    // At 100 percent the factor is 257, which takes 255 to 65535; the float rounds off what the
    // decimal product leaves over.
    const double factor = static_cast<float>(limit_percent * 2.57);
    const Table scale = make_table([factor](int value) { return value * factor; }, kCurvePoints);
    return {std::make_shared<SampleStage>(samples), direct_inks(InkTables(samples, scale)), 8};
}

Separation inks_16_bit(const InkTables& output)
{
    return {std::make_shared<SampleStage>(static_cast<int>(output.size())), direct_inks(output)};
}

Separation six_grays(const Curve& curve, int limit_percent)
{
    const Table tone = spline_curve_table(curve);
    const Table limit = make_ink_density_table(limit_percent);
    Separation separation{std::make_shared<SampleStage>(1)};
    for (const Table& part : make_grey_split_tables())
        separation.inks.push_back({0, compose(compose(tone, part), limit)});
    return separation;
}

Separation blacks_only(int samples, const InkSplit& black, const InkTables& output)
{
    Separation separation{.inks = split_inks({.black = black}, output)};
    // The channel is tested before it is replaced: inks on the Black channel move to the stage's
    // only channel, and the others are emptied but keep their places, so that ink numbers still
    // hold.
    for (InkSource& ink : separation.inks)
        ink = ink.channel == Black ? InkSource{0, std::move(ink.table)} : InkSource{};
    if (samples == 1)
        separation.stage = std::make_shared<SampleStage>(1);
    else
        separation.stage = std::make_shared<DarknessStage>(samples);
    return separation;
}

} // namespace ov::ink
