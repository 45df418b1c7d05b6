/*
 * Sharpens or smooths samples by their difference from the mean of the square around them. The
 * constructor turns strength and kernel size into a gain and a radius, and a radius of 0 makes
 * `make_pass` choose a plain copy. Otherwise a SharpenPass turns each source row into sums over
 * the width of the square, keeps totals of these over its height, and applies the gain. The totals
 * move only downward, so a pass has to render its rows one after another from the top of its area.
 */
#include "imaging/sharpener.h"

#include "imaging/row_pass.h"
#include "platform/simd.h"

#include <cmath>

namespace ov::imaging {

namespace {

constexpr int kSmallestSide = 3;
/// Far beyond what turns every difference into black or white, and small enough for a sample's change to fit 32 bits.
constexpr double kMaxGain = 16384;

/// `range` and what lies within `radius` of it, in a picture of `size`.
Range surroundings(Range range, int radius, int size)
{
    return {std::max(range.begin - radius, 0), std::min(range.end + radius, size)};
}

OV_VECTORIZED void add_row_sums(std::span<const std::int32_t> row, std::span<std::int32_t> totals)
{
    for (std::size_t i = 0; i < row.size(); ++i)
        totals[i] += row[i];
}

OV_VECTORIZED void sub_row_sums(std::span<const std::int32_t> row, std::span<std::int32_t> totals)
{
    for (std::size_t i = 0; i < row.size(); ++i)
        totals[i] -= row[i];
}

/// `totals` are sums of `count` samples. Doubles hold the product exactly, so this is integer arithmetic in effect,
/// with a division that vectorises.
OV_VECTORIZED void apply_hp(const std::uint16_t* in, const std::int32_t* totals, int count, double gain, int max_sample,
                            std::span<std::uint16_t> out)
{
    for (std::size_t i = 0; i < out.size(); ++i) {
        // A sample of 100 in a 3 by 3 square that adds up to 810 becomes 100 + (900 - 810) * 2 / 9
        // = 120 with a gain of 2. At the largest square, 181 * 181 * 65535 = 2146992135 still fits
        // an int.
        const int sharpened = in[i] + static_cast<int>((in[i] * count - totals[i]) * gain / count);
        out[i] = static_cast<std::uint16_t>(std::min(std::max(sharpened, 0), max_sample));
    }
}

/// Running sums across and down make the work for a sample the same for any size of square.
class SharpenPass final : public RowPass {
public:
    SharpenPass(const Sharpener& sharpener, Range columns, int max_sample)
        : format_(sharpener.format()), radius_(sharpener.radius()), side_(2 * radius_ + 1), gain_(sharpener.gain()),
          max_sample_(max_sample), columns_(columns), source_columns_(surroundings(columns, radius_, format_.width)),
          totals_(static_cast<std::size_t>(columns.size()) * format_.channels),
          sum_ring_(side_, std::vector<std::int32_t>(totals_.size())),
          input_ring_(radius_ + 1, std::vector<std::uint16_t>(totals_.size()))
    {
    }

    void render(int y, const RowReader& source, std::span<std::uint16_t> out) override
    {
        const Range wanted = surroundings({y, y + 1}, radius_, format_.height);
        // A pass may begin in the middle of the picture, so the totals start at the square of its
        // first row.
        if (rows_.empty())
            rows_ = {wanted.begin, wanted.begin};
        // Rows leave before others enter: rows y - radius - 1 and y + radius share a slot, so
        // taking the new one first would overwrite sums that are still to be subtracted.
        for (; rows_.begin < wanted.begin; ++rows_.begin)
            sub_row_sums(sum_ring_[rows_.begin % side_], totals_);
        for (; rows_.end < wanted.end; ++rows_.end)
            take_row(rows_.end, source(rows_.end).data());
        // Row sums stand for a whole side even at the left and right borders, so only missing rows
        // lower the count: with radius 1 it is 2 * 3 in row 0 and 3 * 3 in row 1.
        apply_hp(input(y).data(), totals_.data(), rows_.size() * side_, gain_, max_sample_, out);
    }

private:
    std::vector<std::uint16_t>& input(int y) { return input_ring_[y % input_ring_.size()]; }

    void take_row(int y, const std::uint16_t* samples)
    {
        std::vector<std::int32_t>& sums = sum_ring_[y % side_];
        for (int channel = 0; channel < format_.channels; ++channel)
            box_sum(samples + channel, sums.data() + channel);
        add_row_sums(sums, totals_);
        std::copy_n(samples + (columns_.begin - source_columns_.begin) * format_.channels, totals_.size(),
                    input(y).begin());
    }

    /// For one channel. Near an edge, the sum of the samples that exist is scaled up to a whole side.
    void box_sum(const std::uint16_t* samples, std::int32_t* sums) const
    {
        const std::ptrdiff_t step = format_.channels;
        const int radius = radius_;
        const int first = source_columns_.begin;
        const auto sample = [&](int x) { return samples[(x - first) * step]; };

        // Between columns, the sum holds the next box without its last sample.
        int sum = 0;
        // For column 10 with radius 2 this adds samples 8 to 11, and sample 12 comes in when the
        // column is computed.
        for (int x = first; x < std::min(columns_.begin + radius, format_.width); ++x)
            sum += sample(x);
        // With radius 1, samples 10 and 20 at the left border add up to 30 over two columns, and
        // 30 * 3 / 2 stores 45.
        const auto near_edge = [&](int x) {
            const Range box = surroundings({x, x + 1}, radius, format_.width);
            sum += x + radius < format_.width ? sample(x + radius) : 0;
            *sums = sum * side_ / box.size();
            sum -= x - radius >= 0 ? sample(x - radius) : 0;
        };

        int x = columns_.begin;
        for (; x < std::min(radius, columns_.end); ++x, sums += step)
            near_edge(x);
        // The box lies wholly inside the picture here, so no bounds are checked. If the picture is
        // narrower than the box, this loop does not run and the last one does the rest.
        for (const int end = std::min(format_.width - radius, columns_.end); x < end; ++x, sums += step) {
            const int entering = sample(x + radius);
            *sums = sum + entering;
            sum += entering - sample(x - radius);
        }
        for (; x < columns_.end; ++x, sums += step)
            near_edge(x);
    }

    RasterFormat format_;
    int radius_;
    int side_;
    double gain_;
    int max_sample_;
    Range columns_;
    Range source_columns_;
    /// The source rows that are in the totals.
    Range rows_;
    std::vector<std::int32_t> totals_;
    std::vector<std::vector<std::int32_t>> sum_ring_;
    // Row y is still needed when row y + radius has been read, hence radius + 1 slots.
    std::vector<std::vector<std::uint16_t>> input_ring_;
};

} // namespace

std::unique_ptr<RowPass> make_pass(const Sharpener& sharpener, Range columns, int max_sample)
{
    return sharpener.radius() == 0 ? make_copy_pass() : std::make_unique<SharpenPass>(sharpener, columns, max_sample);
}

Sharpener::Sharpener(const RasterFormat& format, float strength, int kernel_size) : format_(format)
{
    if (kernel_size % 2 == 0)
        throw ImagingError("kernel size must be odd in newhp.");
    if (kernel_size < 1 || kernel_size > kMaxKernelSize || !std::isfinite(strength))
        throw ImagingError("the sharpening is out of range");
    if (format.channels < 1 || (format.bytes_per_sample != 1 && format.bytes_per_sample != 2))
        throw ImagingError("unsupported pixels size in init_hp.");

    const double one = format.bytes_per_sample == 1 ? 256 : 65536;
    // A strength of 0.5 at 8 bits gives trunc(512.5) / 256 = 2, while 0.0004 gives trunc(0.9096) =
    // 0, and the picture then passes unchanged.
    gain_ = std::clamp(std::trunc(4 * one * strength + 0.5) / one, -kMaxGain, kMaxGain);
    const bool active = format.width >= kSmallestSide && format.height >= kSmallestSide && gain_ != 0;
    // A kernel size of 1 gives 0 as well, since a lone sample is its own mean.
    radius_ = active ? kernel_size / 2 : 0;
}

std::optional<Sharpener> Sharpener::for_picture(const RasterFormat& format, Sharpening settings)
{
    // The constructor would throw for an even size, so it is sorted out first. A size over the
    // limit still throws.
    if (settings.kernel_size % 2 == 0)
        return std::nullopt;
    const Sharpener sharpener(format, settings.amount / 2, settings.kernel_size);
    return sharpener.radius() > 0 ? std::optional(sharpener) : std::nullopt;
}

Area Sharpener::source_of(Area output) const
{
    return {surroundings(output.columns, radius_, format_.width), surroundings(output.rows, radius_, format_.height)};
}

void Sharpener::sharpen(Window<const std::uint8_t> source, Window<std::uint8_t> output) const
{
    render_area(*this, format_, source, output);
}

void Sharpener::sharpen(Window<const std::uint16_t> source, Window<std::uint16_t> output) const
{
    render_area(*this, format_, source, output);
}

void Sharpener::sharpen(Window<const std::uint8_t> source, Window<std::uint16_t> output) const
{
    render_area(*this, format_, source, output);
}

} // namespace ov::imaging
