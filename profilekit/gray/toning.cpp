/*
 * Works out the a and b wanted at one darkness by blending the caller's tint pairs and then fading
 * the blend. target_tint checks that there are pairs before a blend function reads them.
 */
#include "profilekit/gray/toning.h"

#include "profilekit/encoding.h"
#include "profilekit/failure.h"

#include <cmath>

namespace ov::profilekit {
namespace {

constexpr Tint kNeutral{kLabNeutral, kLabNeutral};

Tint mix(Tint from, Tint to, float share)
{
    return {from.a + (to.a - from.a) * share, from.b + (to.b - from.b) * share};
}

Tint pair_at(const Toning& toning, int index)
{
    return {static_cast<float>(toning.tint[2 * index]), static_cast<float>(toning.tint[2 * index + 1])};
}

Tint blend_by_gamma(const Toning& toning, float darkness)
{
    // A gamma of 50 gives exponent 1, 100 gives 4 and 0 gives 1/4. At gamma 100 and half darkness,
    // only 1/16 of the first pair is left.
    const float steepness = 1 + 3 * std::abs(toning.gamma - 50) / 50;
    const float exponent = toning.gamma >= 50 ? steepness : 1 / steepness;
    return mix(pair_at(toning, 1), pair_at(toning, 0), std::pow(1 - darkness, exponent));
}

Tint blend_by_segments(const Toning& toning, float darkness)
{
    if (toning.segments == 0)
        return pair_at(toning, 0);
    const auto within = [&](int segment, float start, float end) {
        // An empty segment takes its first pair, which avoids a division by zero.
        const float share = end > start ? (darkness - start) / (end - start) : 0;
        return mix(pair_at(toning, segment), pair_at(toning, segment + 1), share);
    };
    if (toning.segments == 1)
        return within(0, 0, 1);
    require(toning.ranges, icBadTransform);
    if (darkness < toning.ranges[0])
        return within(0, 0, toning.ranges[0]);
    if (toning.segments == 2)
        return within(1, toning.ranges[0], 1);
    return darkness < toning.ranges[1] ? within(1, toning.ranges[0], toning.ranges[1]) : within(2, toning.ranges[1], 1);
}

} // namespace

Tint target_tint(const Toning& toning, float darkness, Tint dark_end)
{
    require(toning.tint, icBadTransform);
    const float off_middle = 2 * (darkness - 0.5f);
    if (toning.blend == TintBlend::Single)
        return mix(mix(kNeutral, pair_at(toning, 0), 0.5f), kNeutral, std::abs(off_middle));

    const Tint full =
        toning.blend == TintBlend::Gamma ? blend_by_gamma(toning, darkness) : blend_by_segments(toning, darkness);
    if (off_middle < 0)
        return mix(full, kNeutral, off_middle * off_middle);
    // This is 0 up to darkness 0.75, 0.5 at 0.875 and 1 at the end. Cubed, it mixes in only 1/8 of
    // `dark_end` at 0.875 but all of it at 1.
    const float into_last_quarter = std::max(4 * (darkness - 0.75f), 0.0f);
    return mix(full, mix(kNeutral, dark_end, std::pow(into_last_quarter, 3.0f)), off_middle);
}

} // namespace ov::profilekit
