/*
 * Computes any area of a resized picture, filtering across first and then down. Each `scale`
 * overload gives the Scaler to `render_area`, and `make_pass` picks a plain copy or a ScalePass to
 * produce the rows. A ScalePass looks up the source rows of an output row in the vertical taps and
 * sends those it does not hold yet through the horizontal taps. It keeps them in a ring, so that
 * neighbouring output rows share the work.
 */
#include "imaging/scaler.h"

#include "imaging/row_pass.h"
#include "platform/simd.h"

#include <array>
#include <cstring>

namespace ov::imaging {

namespace {

/// Up to four channels of a pixel are filtered at once. Lanes beyond the pixel hold rubbish that the next one
/// overwrites, so rows of floats have room for a whole vector after their end.
constexpr int kLanes = 4;
using Lanes = float __attribute__((vector_size(kLanes * sizeof(float))));

/// The vertical filter takes this many rows in one sweep: all that a cubic has.
constexpr int kRowsAtOnce = 4;

struct WeightedRows {
    std::array<const float*, kRowsAtOnce> rows;
    std::array<float, kRowsAtOnce> weights;

    float add_to(float sum, std::size_t i) const
    {
        return sum + weights[0] * rows[0][i] + weights[1] * rows[1][i] + weights[2] * rows[2][i] +
               weights[3] * rows[3][i];
    }
};

OV_VECTORIZED void to_floats(std::span<const std::uint16_t> in, float* out)
{
    for (std::size_t i = 0; i < in.size(); ++i)
        out[i] = in[i];
}

/// `in` starts with the first source pixel that these columns need.
OV_VECTORIZED void convolve_row(const TapTable& table, Range columns, int channels, const float* in, float* out)
{
    // Taps count pixels from the picture's left edge, so the start of the first one is taken off:
    // if that is 40, a tap that begins at 42 reads from two pixels into `in`.
    const int first_column = table.source_of(columns).begin;
    for (const ScaleTap& tap : table.taps(columns)) {
        const std::span<const float> weights = table.weights(tap);
        const float* const pixels = in + static_cast<std::ptrdiff_t>(tap.source.begin - first_column) * channels;
        // With five channels the second round writes lanes 4 to 7, three of them past the pixel,
        // so pixels have to be written from left to right.
        for (int channel = 0; channel < channels; channel += kLanes) {
            const auto term = [&](std::size_t k) {
                Lanes samples;
                std::memcpy(&samples, pixels + k * channels + channel, sizeof samples);
                return weights[k] * samples;
            };
            Lanes sum{};
            if (weights.size() == 4)
                sum = term(0) + term(1) + term(2) + term(3);
            else
                for (std::size_t k = 0; k < weights.size(); ++k)
                    sum += term(k);
            std::memcpy(out + channel, &sum, sizeof sum);
        }
        out += channels;
    }
}

OV_VECTORIZED void accumulate_rows(const WeightedRows terms, std::span<float> sums)
{
    for (std::size_t i = 0; i < sums.size(); ++i)
        sums[i] = terms.add_to(sums[i], i);
}

OV_VECTORIZED void finish_row(const WeightedRows terms, const float* sums, int max_sample, std::span<std::uint16_t> out)
{
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The cast cuts toward zero, so the half rounds 99.6 to 100. A cubic's negative weights
        // can push a sum below 0 or above the largest sample, which the narrowing cast would wrap
        // without the clamp.
        const int rounded = static_cast<int>(terms.add_to(sums[i], i) + 0.5f);
        out[i] = static_cast<std::uint16_t>(std::min(std::max(rounded, 0), max_sample));
    }
}

/// Filters each source row across once, and keeps it in a ring for as long as output rows need it.
class ScalePass final : public RowPass {
public:
    // Members are set up in the order of their declarations, and `samples_in` already reads
    // `scaler_`, so that has to stay first. The ring has at least four slots because the rows of a
    // sweep are read together, and at least the overlap so that shared rows are not filtered
    // again.
    ScalePass(const Scaler& scaler, Range columns, int max_sample)
        : scaler_(scaler), columns_(columns), max_sample_(max_sample),
          float_row_(samples_in(scaler.horizontal().source_of(columns)) + kLanes), sums_(samples_in(columns)),
          ring_(std::max(scaler.vertical().overlap(), kRowsAtOnce),
                {.samples = std::vector<float>(sums_.size() + kLanes)})
    {
    }

    void render(int y, const RowReader& source, std::span<std::uint16_t> out) override
    {
        const ScaleTap& tap = scaler_.vertical().taps({y, y + 1}).front();
        std::span<const float> weights = scaler_.vertical().weights(tap);
        int row = tap.source.begin;
        // The test is for more than four, so that one to four weights are left for `finish_row`:
        // nine weights make two sweeps here and leave one.
        for (; weights.size() > kRowsAtOnce; weights = weights.subspan(kRowsAtOnce), row += kRowsAtOnce)
            accumulate_rows(weighted_rows(row, weights, source), sums_);
        finish_row(weighted_rows(row, weights, source), sums_.data(), max_sample_, out);
        if (row != tap.source.begin)
            std::fill(sums_.begin(), sums_.end(), 0.0f);
    }

private:
    struct FilteredRow {
        // Matches no row, so that row 0 is not taken for one already filtered.
        int y = -1;
        std::vector<float> samples;
    };

    std::size_t samples_in(Range columns) const
    {
        return static_cast<std::size_t>(columns.size()) * scaler_.params().channels;
    }

    /// Where fewer weights remain than a sweep takes, the first row fills the gap with a weight of 0.
    WeightedRows weighted_rows(int first_row, std::span<const float> weights, const RowReader& source)
    {
        WeightedRows terms;
        for (int k = 0; k < kRowsAtOnce; ++k) {
            const bool used = k < std::ssize(weights);
            // The filler row is in the ring since the first round, so it costs no filtering and
            // pushes out no row in use.
            terms.rows[k] = filtered_row(used ? first_row + k : first_row, source);
            terms.weights[k] = used ? weights[k] : 0;
        }
        return terms;
    }

    const float* filtered_row(int y, const RowReader& source)
    {
        FilteredRow& row = ring_[y % ring_.size()];
        if (row.y != y) {
            to_floats(source(y).first(float_row_.size() - kLanes), float_row_.data());
            convolve_row(scaler_.horizontal(), columns_, scaler_.params().channels, float_row_.data(),
                         row.samples.data());
            row.y = y;
        }
        return row.samples.data();
    }

    // Not owned: the Scaler has to outlive the pass.
    const Scaler& scaler_;
    Range columns_;
    int max_sample_;
    std::vector<float> float_row_;
    /// Zeros between rows.
    std::vector<float> sums_;
    std::vector<FilteredRow> ring_;
};

RasterFormat output_format(const ScaleParams& params)
{
    return {params.x.output_size, params.y.output_size, params.channels};
}

} // namespace

std::unique_ptr<RowPass> make_pass(const Scaler& scaler, Range columns, int max_sample)
{
    return scaler.passes_through() ? make_copy_pass() : std::make_unique<ScalePass>(scaler, columns, max_sample);
}

// Each axis chooses its filter by its own sizes. In Interpolating mode with the filter on, a
// picture reduced across and enlarged down gets the kernel for one and a cubic for the other.
Scaler::Scaler(const ScaleParams& params)
    : params_(params), horizontal_(params.x, params.mode, params.kernel_parameter),
      vertical_(params.y, params.mode, params.kernel_parameter)
{
    if (params.channels < 1)
        throw ImagingError("a picture without channels cannot be scaled");
}

bool Scaler::passes_through() const
{
    return params_.x.input_size == params_.x.output_size && params_.y.input_size == params_.y.output_size;
}

Area Scaler::source_of(Area output) const
{
    // The tables would follow the window and ask for neighbouring pixels, and a copy does neither.
    return passes_through() ? output : Area{horizontal_.source_of(output.columns), vertical_.source_of(output.rows)};
}

void Scaler::scale(Window<const std::uint8_t> source, Window<std::uint8_t> output) const
{
    render_area(*this, output_format(params_), source, output);
}

void Scaler::scale(Window<const std::uint16_t> source, Window<std::uint16_t> output) const
{
    render_area(*this, output_format(params_), source, output);
}

void Scaler::scale(Window<const std::uint8_t> source, Window<std::uint16_t> output) const
{
    render_area(*this, output_format(params_), source, output);
}

} // namespace ov::imaging
