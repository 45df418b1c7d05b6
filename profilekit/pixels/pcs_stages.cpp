/*
 * Converts block samples between XYZ and Lab, and adjusts flare, whites and lightness ranges. The
 * curved steps are precomputed by SampleTables, one table per channel, indexed by the whole part
 * of a sample. XyzToLab and LabToXyz combine such tables with linear arithmetic, in opposite
 * orders. Veils and white scalings also report a matrix through affine(), which leaves out their
 * rounding and clipping.
 */
#include "profilekit/pixels/pcs_stages.h"

#include "numerics/lightness.h"
#include "numerics/rounding.h"
#include "platform/simd.h"
#include "profilekit/profile/tone_curve.h"

#include <span>

namespace ov::profilekit {
namespace {

using numerics::round_to_u16;

// Between XYZ and Lab, the CIE function f is held with 1.0 at 65280.
constexpr int kFOne = kLabWhite;
// L = 116 f - 16 in samples: f 1.0 gives 65280 * 1.16 - 10444.8 = 65280, which is L* 100. One unit
// of a or b is 256 samples, so a = 500 (fx - fy) makes kAPerF 500 * 256 / 65280, and 200 in place
// of 500 makes kBPerF.
constexpr float kLPerF = 1.16f;
constexpr float kAPerF = 1.9607843f;
constexpr float kBPerF = 0.7843137f;
constexpr float kLOffset = 10444.8f;

// Applied to the fraction of the white, it keeps black and white in place and takes half of the
// white down to about 46 percent.
constexpr double kShadowPower = 1.1092;

float truncated(float value)
{
    return static_cast<float>(static_cast<int>(value));
}

/// Halves go upward above zero; below it the result is cut towards zero.
float rounded(float value)
{
    // 2.7 gives 3, but -2.7 becomes -2.2 and then -2.
    return truncated(value + 0.5f);
}

/// A combined transform has no white of its own, and a damaged profile may have none.
icWhitePoint usable(const icWhitePoint& white)
{
    // A single zero replaces the whole white, as XyzToLab and MakeWhiteFlare divide by each
    // channel of it.
    return white[0] && white[1] && white[2] ? white : kD50;
}

/// Each channel's sample is an index into a table; past the table's end its last entry holds.
class SampleTables final : public Stage {
public:
    template <class Function>
    void add(int last_index, Function value_at)
    {
        // One entry for each sample from 0 to last_index, both included. The order of the calls
        // assigns the tables to channels.
        Table& table = tables_.emplace_back(last_index + 1);
        for (int i = 0; i <= last_index; ++i)
            table[i] = round_to_u16(value_at(i));
    }

    void apply(Block& block) const override
    {
        for (std::size_t channel = 0; channel < tables_.size(); ++channel)
            look_up(tables_[channel].data(), tables_[channel].size(), block.planes[channel], block.count);
    }

    /// The table added last follows this line, but for its rounding and the ends that its samples clip.
    void call_straight(double factor, double offset) { lines_.push_back({factor, offset}); }

    std::optional<AffineMatrix> affine() const override
    {
        // One table added without call_straight makes the counts differ, and the stage then has no
        // matrix. Without any tables the result is the identity, in keeping with apply, which then
        // changes nothing.
        if (lines_.size() != tables_.size() || tables_.size() > 3)
            return std::nullopt;
        AffineMatrix matrix{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
        for (std::size_t channel = 0; channel < lines_.size(); ++channel) {
            matrix[channel][channel] = static_cast<float>(lines_[channel].first);
            matrix[channel][3] = static_cast<float>(lines_[channel].second);
        }
        return matrix;
    }

private:
    OV_VECTORIZED static void look_up(const std::uint16_t* table, std::size_t entries, float* plane, int count)
    {
        const auto last = static_cast<float>(entries - 1);
        alignas(64) int samples[kBlockPixels];
        // Limiting comes before the cast and the lookup, so the index stays within the table.
        for (int i = 0; i < count; ++i)
            samples[i] = static_cast<int>(limited(plane[i], last));
#pragma GCC unroll 8
        for (int i = 0; i < count; ++i)
            samples[i] = table[samples[i]];
        for (int i = 0; i < count; ++i)
            plane[i] = static_cast<float>(samples[i]);
    }

    std::vector<Table> tables_;
    std::vector<std::pair<double, double>> lines_;
};

class XyzToLab final : public Stage {
public:
    explicit XyzToLab(const icWhitePoint& white)
    {
        for (const int top : white)
            f_.add(top, [top](int sample) { return numerics::lab_f(static_cast<double>(sample) / top) * kFOne; });
    }

    void apply(Block& block) const override
    {
        f_.apply(block);
        f_to_lab(block);
    }

private:
    OV_VECTORIZED static void f_to_lab(Block& block)
    {
        const int count = block.count;
        for (int i = 0; i < count; ++i) {
            const float fx = block.planes[0][i], fy = block.planes[1][i], fz = block.planes[2][i];
            // L is neither rounded nor limited: black has f = 16/116, stored as 9004, and comes
            // out as -0.16.
            block.planes[0][i] = fy * kLPerF - kLOffset;
            block.planes[1][i] = kLabNeutral + rounded((fx - fy) * kAPerF);
            block.planes[2][i] = kLabNeutral + rounded((fy - fz) * kBPerF);
        }
    }

    SampleTables f_;
};

class LabToXyz final : public Stage {
public:
    // Both pairs undo L = 116 f - 16 and lead L* 100 to 65280: (65280 + 10444.8) * 0.862069, or
    // (65535 + 10485.6) * 0.8587146 for the full range.
    LabToXyz(const icWhitePoint& white, bool full_range_l)
        : l_offset_(full_range_l ? 10485.6f : kLOffset), l_scale_(full_range_l ? 0.8587146f : 0.862069f)
    {
        for (const int top : white)
            inverse_f_.add(kFOne,
                           [top](int f) { return numerics::lab_f_inverse(static_cast<double>(f) / kFOne) * top; });
    }

    void apply(Block& block) const override
    {
        lab_to_f(l_offset_, l_scale_, block);
        inverse_f_.apply(block);
    }

private:
    OV_VECTORIZED static void lab_to_f(float l_offset, float l_scale, Block& block)
    {
        const int count = block.count;
        for (int i = 0; i < count; ++i) {
            const float l = block.planes[0][i], a = block.planes[1][i], b = block.planes[2][i];
            const float fy = limited(rounded((l + l_offset) * l_scale), kFullScale);
            // fx and fz may leave the range here; the tables of inverse_f_ limit them.
            block.planes[0][i] = fy + rounded((a - kLabNeutral) / kAPerF);
            block.planes[1][i] = fy;
            block.planes[2][i] = fy - rounded((b - kLabNeutral) / kBPerF);
        }
    }

    float l_offset_;
    float l_scale_;
    SampleTables inverse_f_;
};

/// A stage that changes three-channel pixels one by one.
template <class Change>
std::unique_ptr<Stage> make_pixel_stage(Change change)
{
    // `change` gets pointers into the planes and works in place. As apply is const, it must be
    // callable as a const object.
    struct PixelStage final : Stage {
        explicit PixelStage(Change change) : change(change) {}

        void apply(Block& block) const override
        {
            for (int i = 0; i < block.count; ++i)
                change(std::array{&block.planes[0][i], &block.planes[1][i], &block.planes[2][i]});
        }

        Change change;
    };
    return std::make_unique<PixelStage>(change);
}

using Pixel = std::array<float*, 3>;

/// (sample + k top) / (1 + k) with k = amount / (1 - amount).
void add_veil(SampleTables& tables, int top, float amount)
{
    // 1 / (1 + k) is 1 - amount, so no division is needed. With amount 0.1 and top 50000, 0
    // becomes 5000 and 50000 stays.
    tables.add(top, [=](int sample) { return sample + static_cast<double>(amount) * (top - sample); });
    tables.call_straight(1 - static_cast<double>(amount), static_cast<double>(amount) * top);
}

} // namespace

std::unique_ptr<Stage> MakeXyzToLab(const icWhitePoint& white)
{
    return std::make_unique<XyzToLab>(usable(white));
}

std::unique_ptr<Stage> MakeLabToXyz(const icWhitePoint& white, bool full_range_l)
{
    return std::make_unique<LabToXyz>(usable(white), full_range_l);
}

std::unique_ptr<Stage> MakeWhiteFlare(const icWhitePoint& white, float amount)
{
    auto tables = std::make_unique<SampleTables>();
    for (const int top : usable(white)) {
        if (amount >= 0)
            add_veil(*tables, top, amount);
        else
            tables->add(top,
                        [top](int sample) { return std::pow(static_cast<double>(sample) / top, kShadowPower) * top; });
    }
    return tables;
}

std::unique_ptr<Stage> MakeFlare(const icWhitePoint& white, int channels, float amount)
{
    if (amount < 0 && channels == 3)
        return MakeWhiteFlare(white, amount);
    auto tables = std::make_unique<SampleTables>();
    // With amount 0, or a negative one and a channel count other than 3, no table is added and the
    // stage leaves its block as it is.
    for (int channel = 0; amount > 0 && channel < channels; ++channel)
        add_veil(*tables, kFullScale, amount);
    return tables;
}

std::unique_ptr<Stage> make_white_scaling(const icWhitePoint& from, const icWhitePoint& to)
{
    /// Each channel times its ratio of whites, in whole samples.
    class WhiteScaling final : public Stage {
    public:
        WhiteScaling(const icWhitePoint& from, const icWhitePoint& to) : from_(from), to_(to) {}

        void apply(Block& block) const override
        {
            for (int channel = 0; channel < 3; ++channel) {
                if (from_[channel] == 0)
                    continue;
                // Multiplied in 64 bits, since 65535 * 65535 exceeds a signed 32-bit number, and
                // divided last, which cuts the fraction: 1001 * 60000 / 50000 gives 1201.
                for (float& sample : std::span(block.planes[channel], block.count))
                    sample = static_cast<float>(static_cast<std::int64_t>(sample) * to_[channel] / from_[channel]);
            }
        }

        std::optional<AffineMatrix> affine() const override
        {
            AffineMatrix matrix{};
            for (int channel = 0; channel < 3; ++channel)
                matrix[channel][channel] =
                    from_[channel] == 0 ? 1 : static_cast<float>(static_cast<double>(to_[channel]) / from_[channel]);
            return matrix;
        }

    private:
        icWhitePoint from_, to_;
    };
    return std::make_unique<WhiteScaling>(from, to);
}

std::unique_ptr<Stage> make_range_compression(const LabRange& range)
{
    return make_pixel_stage([range](Pixel lab) {
        // Taken before lab[0] is overwritten below, since all three channels depend on the
        // lightness that came in.
        const float t = *lab[0] / kLabWhite;
        const auto along_range = [&](int channel, int origin) {
            const auto span = static_cast<float>(range.light[channel] - range.dark[channel]);
            // With L from 6528 to 62016, a sample of 32640 has t = 0.5 and goes to 34272. For a
            // and b this is how far the range's axis lies from neutral at that lightness, which is
            // added to the colour.
            return truncated(span * t + static_cast<float>(range.dark[channel] - origin));
        };
        *lab[0] = limited(along_range(0, 0), kLabWhite);
        for (const int channel : {1, 2})
            *lab[channel] = limited(*lab[channel] + along_range(channel, kLabNeutral), kLabWhite);
    });
}

std::unique_ptr<Stage> make_range_expansion(const LabRange& range)
{
    const auto dark = static_cast<float>(range.dark[0]);
    const auto span = static_cast<float>(range.light[0] - range.dark[0]);
    return make_pixel_stage([dark, span](Pixel lab) {
        // A range without extent would divide by zero, so its lightness passes unchanged.
        if (span != 0)
            *lab[0] = truncated(limited((*lab[0] - dark) / span * kLabWhite, kLabWhite));
        for (const int channel : {1, 2})
            *lab[channel] = limited(*lab[channel], kLabWhite);
    });
}

} // namespace ov::profilekit
