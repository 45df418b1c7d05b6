// Which dot an ink value puts on a position with a given threshold.
#pragma once

#include <cstdint>
#include <optional>

namespace ov::ink {

/// Holds back the smaller of three dot sizes: each may fill only a share of the positions before the next takes over.
struct DotTiers {
    float small_share;
    float medium_share;

    bool operator==(const DotTiers&) const = default;
};

struct DotRule {
    /// 1, 2 or 3. Each size has an equal part of the range of ink values.
    int dot_sizes = 1;
    /// Stretches the thresholds, so that at most 1 / coverage of the positions ever get a dot.
    float coverage = 1;
    /// Only with three sizes. Without tiers, each size fills all positions before the next appears.
    std::optional<DotTiers> tiers;

    bool operator==(const DotRule&) const = default;

    /// 0 for no dot, else the size. It never falls as the value rises, and is 0 for the value 0.
    int dot_code(int value, int threshold, int top_threshold) const;
    /// The highest value whose dot is smaller than `size`.
    std::uint16_t last_value_below(int size, int threshold, int top_threshold) const;
    /// The ink that a value from 0 to 1 lays down, 1 being the largest dot on every position that can get one.
    double mean_ink(double value) const;
};

} // namespace ov::ink
