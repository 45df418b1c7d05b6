/*
 * Turns rows of RGB or CMYK samples into ink channels, one batch of pixels at a time. The base
 * stage fixes the order of the steps, and the derived stages supply the loading and, for RGB, the
 * black. Where a path has hue splits, dark and light inks are parted here, pixel by pixel;
 * otherwise that is left to the tables built along with the stage, so the two must agree on what
 * the channels mean. Converting changes nothing in the stage, since its working data sits in a
 * local batch.
 */
#include "gateways/ink/colour/hue_rows.h"

#include "platform/simd.h"

#include <algorithm>

namespace ov::ink {

namespace {

/// Narrows the amounts of a batch into the channels, on vectors.
OV_VECTORIZED void store_amounts(const HueBatch& batch, std::size_t count, PlanarRow& channels, std::size_t first)
{
    for (const Ink ink : {Cyan, Magenta, Yellow, Black}) {
        std::uint16_t* const out = &channels[ink][first];
        for (std::size_t i = 0; i < count; ++i)
            out[i] = static_cast<std::uint16_t>(batch.amounts[ink][i]);
    }
}

/// The channels are cyan, magenta, yellow and black; or the six basic inks where the split depends on the hue.
class HueStage : public ColourStage {
public:
    HueStage(int samples, HuePath path) : samples_(samples), path_(std::move(path)), weights_(path_.model) {}

    int channels() const override { return path_.hue_splits ? kBasicInks : 4; }

    void convert(Pixels pixels, int, PlanarRow& channels) const override
    {
        // Past the row's end, the last batch holds what the one before left, which the steps took as well; a row of
        // one batch finds zeros there.
        HueBatch batch;
        if (channels.width() < HueBatch::kPixels)
            batch = {};
        for (std::size_t first = 0; first < channels.width(); first += HueBatch::kPixels) {
            const std::size_t count = std::min(HueBatch::kPixels, channels.width() - first);
            load(pixels.subspan(first * samples_, count * samples_), batch);
            find_hues(batch, path_.borders);
            generate_black(batch);
            apply_hue_model(batch, weights_);
            // Comes before the split, which reads the whole amounts back from the cyan and magenta
            // channels and overwrites them with the dark part.
            store_amounts(batch, count, channels, first);
            if (path_.hue_splits) {
                split(batch, &Splits::cyan, channels[Cyan].subspan(first, count), &channels[LightCyan][first]);
                split(batch, &Splits::magenta, channels[Magenta].subspan(first, count), &channels[LightMagenta][first]);
            }
        }
    }

private:
    virtual void load(Pixels pixels, HueBatch& batch) const = 0;
    virtual void generate_black(HueBatch&) const {}

    /// `dark` comes in as the whole amounts.
    void split(const HueBatch& batch, InkSplit Splits::*colour, std::span<std::uint16_t> dark,
               std::uint16_t* light) const
    {
        // Only called where hue_splits is set. The dark and light tables of all three splits are
        // indexed unchecked, so none of them may be empty here, unlike in split_inks.
        const HueSplits& by_hue = *path_.hue_splits;
        // In the order of HueSplits::Set, whose values index it.
        const InkSplit* const sets[] = {&(path_.splits.*colour), &(by_hue.x.*colour), &(by_hue.y.*colour)};
        for (std::size_t i = 0; i < dark.size(); ++i) {
            const HueSplits::Pair pair = by_hue.pairs[batch.sector[i]];
            // `amount` is a copy, because dark[i] is overwritten before the light ink is looked up
            // from the same amount.
            const auto blend = [&, amount = dark[i]](Table InkSplit::*ink) {
                const auto part = [&](HueSplits::Set set) { return (sets[set]->*ink)[amount]; };
                // The sector's two splits are blended first, and the result then with the base
                // split by saturation.
                const int saturated = between(part(pair.primary), part(pair.secondary), batch.fraction[i]);
                return static_cast<std::uint16_t>(between(part(HueSplits::Base), saturated, batch.saturation[i]));
            };
            dark[i] = blend(&InkSplit::dark);
            light[i] = blend(&InkSplit::light);
        }
    }

    std::size_t samples_;
    HuePath path_;
    // Must stay declared after path_, from whose model it is built.
    HueWeights weights_;
};

class CmykStage : public HueStage {
public:
    explicit CmykStage(HuePath path) : HueStage(4, std::move(path)) {}

private:
    void load(Pixels pixels, HueBatch& batch) const override
    {
        // Takes the values of Ink from Cyan to Black as the places of the samples in a pixel.
        for (const Ink ink : {Cyan, Magenta, Yellow, Black})
            for (std::size_t i = 0; i < pixels.size() / 4; ++i)
                batch.amounts[ink][i] = pixels[4 * i + ink];
    }
};

/// The plain transfer, without looking it up.
OV_VECTORIZED void load_complements(Pixels pixels, HueBatch& batch)
{
    for (const Ink colour : {Cyan, Magenta, Yellow})
        for (std::size_t i = 0; i < pixels.size() / 3; ++i)
            batch.amounts[colour][i] = kFullInk - pixels[3 * i + colour];
}

class RgbStage : public HueStage {
public:
    RgbStage(Table transfer, BlackRemoval removal, HuePath path)
        : HueStage(3, std::move(path)), transfer_(std::move(transfer)), removal_(std::move(removal)),
          complements_(transfer_ == make_plain_transfer())
    {
    }

private:
    void load(Pixels pixels, HueBatch& batch) const override
    {
        if (complements_)
            return load_complements(pixels, batch);
        for (const Ink colour : {Cyan, Magenta, Yellow})
            for (std::size_t i = 0; i < pixels.size() / 3; ++i)
                batch.amounts[colour][i] = transfer_[pixels[3 * i + colour]];
    }

    void generate_black(HueBatch& batch) const override { removal_.apply(batch); }

    Table transfer_;
    GrayReplacement removal_;
    // Must stay declared after transfer_: it is set from the member, as the parameter has been
    // moved from by then.
    bool complements_;
};

InkSources inks_after(const HuePath& path, const InkTables& output)
{
    // With hue splits each channel is already one ink, so `output` may have no more tables than
    // the stage has channels.
    return path.hue_splits ? direct_inks(output) : split_inks(path.splits, output);
}

} // namespace

Separation cmyk_16_bit(HuePath path, const InkTables& output)
{
    // Worked out first, since `path` is then moved into the stage.
    InkSources inks = inks_after(path, output);
    return {std::make_shared<CmykStage>(std::move(path)), std::move(inks)};
}

Separation rgb_16_bit(Table transfer, BlackRemoval removal, HuePath path, const InkTables& output)
{
    InkSources inks = inks_after(path, output);
    return {std::make_shared<RgbStage>(std::move(transfer), std::move(removal), std::move(path)), std::move(inks)};
}

} // namespace ov::ink
