/*
 * Decides the dot size for an ink value at a threshold, and inverts that decision. dot_code() is
 * the rule itself; last_value_below() searches it for the cuts that the screen compares against.
 * mean_ink() gives the average ink of the same tiers without looking at positions.
 */
#include "gateways/ink/screen/dot_rule.h"

#include "gateways/ink/inks.h"

#include <algorithm>

namespace ov::ink {

namespace {

constexpr int kTier = kFullInk / 3;

/// `offset` runs from just below a tier's height, on the position that is filled first, down to 0.
int tiered_code(const DotTiers& tiers, int value, int offset)
{
    // A larger dot spreads from the high offsets downwards. `was_filled` marks the positions that
    // the size before had taken by the end of its tier. small_share must not exceed medium_share,
    // or some small dots would vanish when the third tier begins.
    const auto reaches = [&](int within_tier, double share) { return within_tier * share + offset >= kTier; };
    const auto was_filled = [&](float share) { return offset >= kTier * (1 - share); };
    if (value <= kTier)
        return reaches(value, tiers.small_share) ? 1 : 0;
    if (value <= 2 * kTier)
        return reaches(value - kTier, tiers.medium_share) ? 2 : was_filled(tiers.small_share) ? 1 : 0;
    return reaches(value - 2 * kTier, 1) ? 3 : was_filled(tiers.medium_share) ? 2 : 0;
}

} // namespace

int DotRule::dot_code(int value, int threshold, int top_threshold) const
{
    const double span = static_cast<double>(kFullInk) / dot_sizes - 1;
    const double step = static_cast<float>(span * coverage / top_threshold);
    if (dot_sizes == 1)
        return value > static_cast<int>(threshold * step + 0.5) ? 1 : 0;

    const int offset = static_cast<int>(span - threshold * step + 0.5);
    // Only a coverage above 1 leads here: the highest thresholds are stretched past the span, and
    // their positions stay empty at any value.
    if (offset < 0)
        return 0;
    return tiers ? tiered_code(*tiers, value, offset) : ((value + offset) * dot_sizes - 1) / kFullInk;
}

std::uint16_t DotRule::last_value_below(int size, int threshold, int top_threshold) const
{
    // Builds the answer bit by bit from the top, which needs a dot_code() that never falls. If
    // `size` starts at 5, then 4 is kept while 6 and 5 are refused. A size that is never reached
    // gives 65535, which no value exceeds.
    int value = 0;
    for (int bit = 0x8000; bit != 0; bit >>= 1)
        if (dot_code(value | bit, threshold, top_threshold) < size)
            value |= bit;
    return static_cast<std::uint16_t>(value);
}

double DotRule::mean_ink(double value) const
{
    if (!tiers)
        return value;
    const double shares[] = {0, tiers->small_share, tiers->medium_share, 1};
    const int size = std::min(static_cast<int>(3 * value) + 1, 3);
    // With shares 0.5 and 0.8, the value 0.5 is halfway through tier 2: medium dots fill 0.4,
    // small ones keep 0.1, and the mean is (2 * 0.4 + 0.1) / 3 = 0.3.
    const double filled = (3 * value - (size - 1)) * shares[size];
    return (size * filled + (size - 1) * std::max(shares[size - 1] - filled, 0.0)) / 3;
}

} // namespace ov::ink
