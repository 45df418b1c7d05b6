/*
 * Samples a curve once at every integer input, so that converting a sample later is a single table
 * read. One maker goes from working values or density codes to samples and another goes back, and
 * each sits behind its own cache, which builds a table at the first request for its parameters.
 * Curves for showing ink reuse the forward maker but bypass the caches, and the caller gets its
 * own copy.
 */
#include "imaging/gamma_tables.h"

#include "numerics/rounding.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace ov::imaging {

namespace {

using Table = std::vector<std::uint16_t>;

constexpr int kMaxWorkingValue = 65535;
constexpr int kMaxDensityCode = 4095;
constexpr double kDensityRange = 4;

int max_sample(const GammaParams& params)
{
    return (1 << params.bits) - 1;
}

std::uint16_t swapped(int value)
{
    return static_cast<std::uint16_t>(value >> 8 | value << 8);
}

/// `curve`, from 0..1 to 0..1, as a table from 0..`max_in` to 0..`max_out`.
template <class Curve>
Table tabulate(int max_in, int max_out, Curve curve)
{
    Table table(max_in + 1);
    for (int i = 0; i <= max_in; ++i)
        table[i] = numerics::round_to_u16(std::min(curve(static_cast<double>(i) / max_in), 1.0) * max_out);
    return table;
}

Table make_gamma_table(const GammaParams& params)
{
    if (params.kind == GammaKind::Power)
        return tabulate(kMaxWorkingValue, max_sample(params), [&](double x) {
            const double y = std::pow(x, 1 / params.gamma);
            return params.inverted ? 1 - y : y;
        });

    // Dividing by gamma here undoes the multiplication in the inverse table. With gamma 1, code 0
    // gives the full sample and code 4095 gives 10^-4 of it, which is 7 at 16 bits.
    Table table = tabulate(kMaxDensityCode, max_sample(params),
                           [&](double x) { return std::pow(10.0, -x * kDensityRange / params.gamma); });
    if (params.inverted)
        std::transform(table.begin(), table.end(), table.begin(), swapped);
    return table;
}

Table make_inverse_gamma_table(const GammaParams& params)
{
    const int max = max_sample(params);
    if (params.kind == GammaKind::Power)
        return tabulate(max, kMaxWorkingValue,
                        [&](double x) { return std::pow(params.inverted ? 1 - x : x, params.gamma); });

    const double darkest = std::min(params.gamma * kDensityRange, params.maximum_density) / kDensityRange;
    // Sample 0 has no finite logarithm, so the loop skips it and it keeps this fill value, which
    // also caps the other entries. With gamma 1 and a maximum density of 3 it is floor(0.75 x
    // 4095) = 3071.
    Table table(max + 1, numerics::round_to_u16(std::floor(darkest * kMaxDensityCode)));
    for (int i = 1; i <= max; ++i) {
        const double light = static_cast<double>(params.inverted ? swapped(i) : i) / max;
        const double density = std::min(-std::log10(light) * params.gamma / kDensityRange, 1.0);
        table[i] = std::min(numerics::round_to_u16(density * kMaxDensityCode), table[0]);
    }
    return table;
}

class TableCache {
public:
    explicit TableCache(Table (*make)(const GammaParams&)) : make_(make) {}

    const Table& find_or_make(const GammaParams& params)
    {
        // The lock is held while a table is made, so two threads asking for the same parameters
        // cannot both build it. The returned reference outlives the lock because a std::map never
        // moves its elements and nothing is erased here.
        const std::lock_guard lock(mutex_);
        const auto found = tables_.find(params);
        return found != tables_.end() ? found->second : tables_.emplace(params, make_(params)).first->second;
    }

private:
    Table (*make_)(const GammaParams&);
    std::mutex mutex_;
    std::map<GammaParams, Table> tables_;
};

} // namespace

const CGammaTable& FindOrMakeGammaTable(const GammaParams& params)
{
    static TableCache cache(make_gamma_table);
    return cache.find_or_make(params);
}

const CInverseGammaTable& FindOrMakeInverseGammaTable(const GammaParams& params)
{
    static TableCache cache(make_inverse_gamma_table);
    return cache.find_or_make(params);
}

CGammaTable BuildGammaCurve(GammaParams params)
{
    const bool mirrored = params.inverted && params.kind == GammaKind::Power;
    params.inverted = false;
    if (params.bits != 12 && params.bits != 16)
        params.bits = 8;
    Table table = make_gamma_table(params);
    // Reversing the plain table inverts the input instead of the output. With gamma 2 and 8 bits,
    // entry 16384 becomes 255 x sqrt(0.75), about 221, where the inverted gamma table has about
    // 128.
    if (mirrored)
        std::reverse(table.begin(), table.end());
    return table;
}

} // namespace ov::imaging
