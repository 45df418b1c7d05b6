/*
 * Applies one interpolated table to each plane of a block. The constructor works out for each
 * table its scale and whether it changes anything, so that apply only has to choose between
 * limiting and looking up. Table i belongs to plane i, and planes without a table are left as they
 * are.
 */
#include "profilekit/pixels/curves.h"

#include "numerics/rounding.h"
#include "platform/simd.h"

#include <algorithm>

// The vectors of block.h never cross a call.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace ov::profilekit {
namespace {

bool is_ramp(const std::vector<float>& table)
{
    // The comparison is exact: one entry that differs from the ramp sends the channel through the
    // full lookup.
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i] != ramp_value(i, table.size()))
            return false;
    }
    return true;
}

std::vector<std::vector<float>> as_floats(const std::vector<Table>& tables)
{
    std::vector<std::vector<float>> floats;
    for (const Table& table : tables)
        floats.emplace_back(table.begin(), table.end());
    return floats;
}

OV_VECTORIZED void limit_plane(float* plane, int count)
{
    for (int i = 0; i < count; ++i)
        plane[i] = limited(plane[i], kFullScale);
}

OV_VECTORIZED void look_up(const float* table, int entries, float scale, float* __restrict plane, int count)
{
    // Whole vectors, up to the end of the last one: the planes have room, and what lies past `count` is not used.
    alignas(64) std::uint32_t index[kBlockPixels];
    // Stopping at the second to last entry keeps `below + 1` inside the table. With 256 entries,
    // position 255 becomes index 254 with fraction 1, which yields entry 255. A table needs at
    // least two entries.
    const Ints last = Ints{} + (entries - 2);
    for (int i = 0; i < count; i += kFloatLanes) {
        const Floats position = limited(floats_at(&plane[i]), kFullScale) * scale;
        const Ints truncated = __builtin_convertvector(position, Ints);
        const Ints below = truncated < last ? truncated : last;
        const Floats fraction = position - __builtin_convertvector(below, Floats);
        std::memcpy(&index[i], &below, sizeof below);
        // From here to the last loop the plane holds the fractions, not the samples.
        std::memcpy(&plane[i], &fraction, sizeof fraction);
    }

    // Only this loop has to go pixel by pixel, and one load brings both neighbours.
    alignas(64) float neighbours[2 * kBlockPixels];
#pragma GCC unroll 8
    for (int i = 0; i < count; ++i)
        std::memcpy(&neighbours[2 * i], &table[index[i]], 2 * sizeof(float));

    for (int i = 0; i < count; ++i)
        plane[i] = neighbours[2 * i] + plane[i] * (neighbours[2 * i + 1] - neighbours[2 * i]);
}

} // namespace

Curves::Curves(std::vector<std::vector<float>> tables, int top) : top_(top)
{
    for (std::vector<float>& table : tables) {
        // Scale and identity are worked out before the table is moved away. A ramp with a smaller
        // `top` is no identity: if `top` is about half of full scale, it doubles its input.
        const float scale = position_scale(static_cast<int>(table.size()), top);
        const bool is_identity = top == kFullScale && is_ramp(table);
        channels_.push_back({std::move(table), scale, is_identity});
    }
}

Curves::Curves(const std::vector<Table>& tables, int top) : Curves(as_floats(tables), top) {}

void Curves::apply(Block& block) const
{
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        const Channel& channel = channels_[i];
        if (channel.is_identity)
            limit_plane(block.planes[i], block.count);
        else
            look_up(channel.table.data(), static_cast<int>(channel.table.size()), channel.scale, block.planes[i],
                    block.count);
    }
}

bool Curves::only_limits() const
{
    return std::all_of(channels_.begin(), channels_.end(), [](const Channel& channel) { return channel.is_identity; });
}

std::vector<Table> Curves::resampled(std::size_t entries) const
{
    std::vector<Table> tables;
    for (const Channel& channel : channels_) {
        // The distance in the old table between two new entries. With 256 old entries, 4096 new
        // ones and a full-scale `top`, it is 255 / 4095, about 0.062. `entries` must be at least
        // 2, or the division is by zero.
        const double step = static_cast<double>(channel.table.size() - 1) / static_cast<double>(entries - 1) *
                            (static_cast<double>(kFullScale) / top_);
        Table& table = tables.emplace_back(entries);
        for (std::size_t i = 0; i < entries; ++i)
            table[i] = numerics::round_to_u16(interpolate(channel.table, static_cast<double>(i) * step));
    }
    return tables;
}

} // namespace ov::profilekit
