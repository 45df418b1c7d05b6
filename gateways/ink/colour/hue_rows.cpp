#include "gateways/ink/colour/hue_rows.h"

#include "numerics/rounding.h"

#include <algorithm>

namespace ov::ink {

namespace {

constexpr int kStepsPerSector = 4;

/// Cyan, magenta and yellow.
using Colours = std::array<int, 3>;

struct ColourOrder {
    Sector sector;
    Ink largest;
    Ink middle;
    Ink smallest;
};

/// By the largest colour, then the smallest.
constexpr ColourOrder kOrders[3][3] = {
    {{NoSector, Cyan, Magenta, Yellow}, {GreenToCyan, Cyan, Yellow, Magenta}, {CyanToBlue, Cyan, Magenta, Yellow}},
    {{MagentaToRed, Magenta, Yellow, Cyan}, {}, {BlueToMagenta, Magenta, Cyan, Yellow}},
    {{RedToYellow, Yellow, Magenta, Cyan}, {YellowToGreen, Yellow, Cyan, Magenta}, {}},
};

struct Hue {
    ColourOrder order;
    int gray = 0; ///< the smallest colour
    int step = 0;
    float fraction = 0; ///< 0 at the sector's primary, 1 at its secondary
    float saturation = 0;
};

Hue hue_of(const Colours& colours, HueBorders borders)
{
    const auto [cyan, magenta, yellow] = colours;
    const int high = std::max({cyan, magenta, yellow});
    const int low = std::min({cyan, magenta, yellow});
    // Of equal colours cyan comes first, then yellow. Noise decides these tests, so they are sums and not branches.
    const int largest = (cyan != high) * (1 + (yellow == high));
    const int smallest = (cyan != low) * (1 + (yellow == low));
    Hue hue{.order = kOrders[largest][smallest], .gray = low};
    const int range = high - low;
    if (range == 0)
        return hue;

    const int above_low = cyan + magenta + yellow - high - 2 * low;
    const int from_primary = kStepsPerSector * above_low / range;
    const int from_secondary = kStepsPerSector * (range - above_low) / range;
    const int rising = borders == HueBorders::Ascending ? from_primary : kStepsPerSector - 1 - from_secondary;
    const int begins_at_primary = hue.order.sector % 2;
    const int step =
        hue.order.sector * kStepsPerSector + from_secondary + begins_at_primary * (rising - from_secondary);
    hue.step = step == kHueSteps ? 0 : step;
    hue.fraction = static_cast<float>(above_low) / static_cast<float>(range);
    hue.saturation = static_cast<float>(range) / static_cast<float>(kFullInk - low);
    return hue;
}

int between(int from, int to, float share)
{
    return static_cast<int>(static_cast<float>(from) + static_cast<float>(to - from) * share);
}

/// Takes gray out of the colours, and returns the black that stands in for it.
int replace_with_black(const BlackRemoval& tables, const Hue& hue, Colours& colours)
{
    const int neutral = tables.removal[hue.gray];
    const auto remove = [&](Ink colour, int amount) { colours[colour] = std::max(colours[colour] - amount, 0); };
    if (!tables.saturated) {
        for (const Ink colour : {Cyan, Magenta, Yellow})
            remove(colour, neutral);
        return tables.black[hue.gray];
    }
    const int largest = between(neutral, tables.saturated->from_largest[hue.gray], hue.saturation);
    const int smallest = between(neutral, tables.saturated->from_smallest[hue.gray], hue.saturation);
    const int middle_start = tables.middle == BlackRemoval::Middle::FromSmallest ? smallest : neutral;
    remove(hue.order.largest, largest);
    remove(hue.order.middle, between(middle_start, largest, hue.fraction));
    remove(hue.order.smallest, smallest);
    return between(tables.black[hue.gray], tables.saturated->black[hue.gray], hue.saturation);
}

std::uint16_t weighted(const Cmy& weights, const Colours& colours)
{
    return numerics::round_to_u16(weights[Cyan] * static_cast<float>(colours[Cyan]) +
                                  weights[Magenta] * static_cast<float>(colours[Magenta]) +
                                  weights[Yellow] * static_cast<float>(colours[Yellow]));
}

/// The channels are cyan, magenta, yellow and black; or the six basic inks where the split depends on the hue.
class HueStage : public ColourStage {
public:
    explicit HueStage(HuePath path) : path_(std::move(path)) {}

    int channels() const override { return path_.hue_splits ? kBasicInks : 4; }

protected:
    HueBorders borders() const { return path_.borders; }

    void store(const Hue& hue, const Colours& colours, int black, PlanarRow& channels, std::size_t x) const
    {
        for (const Ink colour : {Cyan, Magenta, Yellow})
            channels[colour][x] = weighted(path_.model[hue.step][colour], colours);
        channels[Black][x] = static_cast<std::uint16_t>(black);
        if (path_.hue_splits) {
            split(hue, &Splits::cyan, channels[Cyan][x], channels[LightCyan][x]);
            split(hue, &Splits::magenta, channels[Magenta][x], channels[LightMagenta][x]);
        }
    }

private:
    /// `dark` comes in as the whole amount.
    void split(const Hue& hue, InkSplit Splits::*colour, std::uint16_t& dark, std::uint16_t& light) const
    {
        const HueSplits& by_hue = *path_.hue_splits;
        const Splits* const sets[] = {&path_.splits, &by_hue.x, &by_hue.y};
        const HueSplits::Pair pair = hue.order.sector == NoSector ? HueSplits::Pair{} : by_hue.pairs[hue.order.sector];
        const auto blend = [&, amount = dark](Table InkSplit::*ink) {
            const auto part = [&](HueSplits::Set set) { return (sets[set]->*colour.*ink)[amount]; };
            const int saturated = between(part(pair.primary), part(pair.secondary), hue.fraction);
            return static_cast<std::uint16_t>(between(part(HueSplits::Base), saturated, hue.saturation));
        };
        dark = blend(&InkSplit::dark);
        light = blend(&InkSplit::light);
    }

    HuePath path_;
};

class CmykStage : public HueStage {
public:
    using HueStage::HueStage;

    void convert(Pixels pixels, int, PlanarRow& channels) const override
    {
        for (std::size_t x = 0; x < channels.width(); ++x) {
            const std::uint16_t* const pixel = &pixels[4 * x];
            const Colours colours{pixel[Cyan], pixel[Magenta], pixel[Yellow]};
            store(hue_of(colours, borders()), colours, pixel[Black], channels, x);
        }
    }
};

class RgbStage : public HueStage {
public:
    RgbStage(Table transfer, BlackRemoval removal, HuePath path)
        : HueStage(std::move(path)), transfer_(std::move(transfer)), removal_(std::move(removal))
    {
    }

    void convert(Pixels pixels, int, PlanarRow& channels) const override
    {
        for (std::size_t x = 0; x < channels.width(); ++x) {
            const std::uint16_t* const rgb = &pixels[3 * x];
            Colours colours{colour_of(rgb[0]), colour_of(rgb[1]), colour_of(rgb[2])};
            const Hue hue = hue_of(colours, borders());
            const int black = replace_with_black(removal_, hue, colours);
            store(hue, colours, black, channels, x);
        }
    }

private:
    int colour_of(int sample) const { return transfer_.empty() ? kFullInk - sample : transfer_[sample]; }

    Table transfer_;
    BlackRemoval removal_;
};

InkSources inks_after(const HuePath& path, const InkTables& output)
{
    return path.hue_splits ? direct_inks(output) : split_inks(path.splits, output);
}

} // namespace

Separation cmyk_16_bit(HuePath path, const InkTables& output)
{
    InkSources inks = inks_after(path, output);
    return {std::make_shared<CmykStage>(std::move(path)), std::move(inks)};
}

Separation rgb_16_bit(Table transfer, BlackRemoval removal, HuePath path, const InkTables& output)
{
    InkSources inks = inks_after(path, output);
    return {std::make_shared<RgbStage>(std::move(transfer), std::move(removal), std::move(path)), std::move(inks)};
}

} // namespace ov::ink
