// The three channel curves that a printer profile's private data give the gateways that print RGB: items 71, 72 and
// 73, each of 256 points, spread by the natural spline over every 16-bit sample.
#pragma once

#include "formats/ink_data.h"

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace ov::ink {

class ChannelTables {
public:
    static constexpr std::size_t kEntries = 65536;
    static constexpr std::array<std::uint16_t, 3> kItems = {71, 72, 73};

    /// The curve whose point i is 257 i, the same for R, G and B: samples pass unchanged.
    static ChannelTables identity();
    /// Nothing unless all three items are there with 256 values or more; the first 256 count.
    static std::optional<ChannelTables> from_items(const QmdtTable& items);
    /// Nothing for an empty path, and for a profile that does not load or lacks an item.
    static std::optional<ChannelTables> load(const std::filesystem::path& profile);

    /// Interleaved R, G, B in place. An 8-bit sample v takes the high byte of the entry at 256 v.
    void apply(std::span<std::uint16_t> samples) const;
    void apply(std::span<std::uint8_t> samples) const;

    std::span<const std::uint16_t> table(int channel) const { return tables_[static_cast<std::size_t>(channel)]; }
    /// What an 8-bit sample becomes in a channel: the high byte of the entry at 256 v.
    std::span<const std::uint8_t, 256> narrow_table(int channel) const
    {
        return narrow_[static_cast<std::size_t>(channel)];
    }

private:
    void make_narrow();

    std::array<std::vector<std::uint16_t>, 3> tables_;
    std::array<std::array<std::uint8_t, 256>, 3> narrow_{};
};

/// A curve of 256 points (i / 255, curve[i]) through the natural spline, at t / 65535 for every t, rounded and kept
/// within 16 bits.
std::vector<std::uint16_t> spline_table(std::span<const std::uint16_t> curve);

} // namespace ov::ink
