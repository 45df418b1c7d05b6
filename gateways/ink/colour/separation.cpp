/*
 * Builds the table for each ink and runs rows through a stage and then those tables. A table
 * already joins split and output, so an ink costs one look-up per pixel.
 */
#include "gateways/ink/colour/separation.h"

namespace ov::ink {

InkSources direct_inks(const InkTables& output)
{
    InkSources inks;
    for (const Table& table : output)
        inks.push_back({static_cast<int>(inks.size()), table});
    return inks;
}

InkSources split_inks(const Splits& splits, const InkTables& output)
{
    InkSources inks(output.size());
    for (const Ink ink : {Cyan, Magenta, Yellow, Black})
        inks[ink] = {ink, output[ink]};
    // An empty part changes nothing: a dark ink then keeps the whole channel through its output
    // table, and a light ink keeps an empty source.
    const auto feed = [&](Ink ink, Ink channel, const Table& part) {
        if (!part.empty())
            inks.at(ink) = {channel, compose(part, output.at(ink))};
    };
    feed(Cyan, Cyan, splits.cyan.dark);
    feed(LightCyan, Cyan, splits.cyan.light);
    feed(Magenta, Magenta, splits.magenta.dark);
    feed(LightMagenta, Magenta, splits.magenta.light);
    feed(Black, Black, splits.black.dark);
    feed(LightBlack, Black, splits.black.light);
    feed(LightLightBlack, Black, splits.black.lightest);
    return inks;
}

// Keeps a reference, so the separation must outlive the row.
Separation::Row::Row(const Separation& separation, std::size_t columns)
    : separation_(separation), channels_(separation.stage->channels(), columns),
      inks_(static_cast<int>(separation.inks.size()), columns)
{
}

// The result is the row's own buffer, which the next call overwrites.
const PlanarRow& Separation::Row::convert(Pixels pixels, int row)
{
    separation_.stage->convert(pixels, row, channels_);
    for (std::size_t ink = 0; ink < separation_.inks.size(); ++ink) {
        const InkSource& source = separation_.inks[ink];
        if (source.table.empty())
            continue;
        // The table is indexed unchecked and needs an entry for every value the stage can give.
        const std::span<const std::uint16_t> channel = channels_[source.channel];
        const std::uint16_t* const table = source.table.data();
        std::uint16_t* const out = inks_[ink].data();
        // Look-ups go one by one; unrolled, the loop's own counting no longer costs as much as they do.
#pragma GCC unroll 8
        for (std::size_t i = 0; i < channel.size(); ++i)
            out[i] = table[channel[i]];
    }
    return inks_;
}

} // namespace ov::ink
