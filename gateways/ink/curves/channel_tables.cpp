/*
 * Spreads 256-point channel curves over 65536-entry tables and replaces interleaved R, G, B
 * samples by what they find there. `identity` and `from_items` fill the three wide tables through
 * `spline_table` and must then call `make_narrow`, which derives the 8-bit tables from them;
 * without it, 8-bit samples would all become 0. `load` only adds the reading of a profile in front
 * of `from_items`.
 */
#include "gateways/ink/curves/channel_tables.h"

#include "gateways/ink/curves/profile_inks.h"
#include "numerics/spline.h"

#include <algorithm>
#include <cmath>

namespace ov::ink {
namespace {

constexpr std::size_t kPoints = 256;

} // namespace

std::vector<std::uint16_t> spline_table(std::span<const std::uint16_t> curve)
{
    std::vector<float> x(curve.size());
    std::vector<float> y(curve.size());
    for (std::size_t i = 0; i < curve.size(); ++i) {
        // The last point must land on 1, where the last table entry is looked up, hence the
        // division by one less than the size. That takes at least two points.
        x[i] = static_cast<float>(i) / static_cast<float>(curve.size() - 1);
        y[i] = curve[i];
    }
    std::vector<float> y2(curve.size());
    numerics::spline_second_derivs(x, y, y2);
    std::vector<std::uint16_t> table(ChannelTables::kEntries);
    numerics::SplineWalk curve_at(x, y, y2);
    for (std::size_t t = 0; t < table.size(); ++t) {
        const float value = curve_at(static_cast<double>(t) / 65535.0);
        // Between its points the spline can swing below 0 or above 65535, so the rounded value is
        // clamped before the cast, which is undefined for a float out of range.
        table[t] = static_cast<std::uint16_t>(std::clamp(std::floor(value + 0.5f), 0.0f, 65535.0f));
    }
    return table;
}

ChannelTables ChannelTables::identity()
{
    std::vector<std::uint16_t> curve(kPoints);
    // Point 255 becomes 255 * 257 = 65535, so the points lie on a straight line over the full
    // range.
    for (std::size_t i = 0; i < kPoints; ++i)
        curve[i] = static_cast<std::uint16_t>(i * 257);
    ChannelTables tables;
    tables.tables_[0] = spline_table(curve);
    tables.tables_[1] = tables.tables_[2] = tables.tables_[0];
    tables.make_narrow();
    return tables;
}

std::optional<ChannelTables> ChannelTables::from_items(const QmdtTable& items)
{
    ChannelTables tables;
    try {
        for (std::size_t channel = 0; channel < kItems.size(); ++channel) {
            const std::vector<std::uint16_t> values = items.get_qmdt_u16s(kItems[channel]);
            // `first(kPoints)` needs that many values, so the length has to be checked before it.
            if (values.size() < kPoints)
                return std::nullopt;
            tables.tables_[channel] = spline_table(std::span(values).first(kPoints));
        }
    } catch (const QmdtError&) {
        return std::nullopt;
    }
    tables.make_narrow();
    return tables;
}

void ChannelTables::make_narrow()
{
    // Sample 128 reads entry 32768; in the identity that entry is 32768, whose high byte is 128
    // again. Sample 255 reads entry 65280, so the entries above that have no influence on 8-bit
    // output.
    for (std::size_t channel = 0; channel < tables_.size(); ++channel)
        for (std::size_t v = 0; v < 256; ++v)
            narrow_[channel][v] = static_cast<std::uint8_t>(tables_[channel][v * 256] >> 8);
}

std::optional<ChannelTables> ChannelTables::load(const std::filesystem::path& profile)
{
    if (profile.empty())
        return std::nullopt;
    try {
        return from_items(load_qmdt_tag(profile));
    } catch (const QmdtError&) {
        return std::nullopt;
    }
}

void ChannelTables::apply(std::span<std::uint16_t> samples) const
{
    // One or two samples left over at the end, too few for a pixel, stay as they are.
    for (std::size_t at = 0; at + 3 <= samples.size(); at += 3)
        for (std::size_t channel = 0; channel < 3; ++channel)
            samples[at + channel] = tables_[channel][samples[at + channel]];
}

void ChannelTables::apply(std::span<std::uint8_t> samples) const
{
    for (std::size_t at = 0; at + 3 <= samples.size(); at += 3)
        for (std::size_t channel = 0; channel < 3; ++channel)
            samples[at + channel] = narrow_[channel][samples[at + channel]];
}

} // namespace ov::ink
