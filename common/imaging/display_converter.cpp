#include "imaging/display_converter.h"

#include "numerics/matrix.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace ov::imaging {

namespace {

constexpr int kOutputs = 3;

constexpr int factorial(int n)
{
    return n <= 1 ? 1 : n * factorial(n - 1);
}

constexpr int power(int base, int exponent)
{
    int result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

/// The simplices of a cell are the orders of its channels' fractions, largest first. A simplex runs from the cell's
/// first corner through the corners reached by stepping its channels one after another, to the last corner, so its
/// interpolation is exact at those corners and two simplices agree on the face they share.
template <int Channels>
struct Simplices {
    static constexpr int kCount = factorial(Channels);

    using Order = std::array<int, Channels>;

    std::array<Order, kCount> orders{};
    /// For each simplex, the factors of the system whose rows are its corners' fractions and 1.
    std::vector<numerics::LuFactors> factors;

    Simplices()
    {
        Order order;
        std::iota(order.begin(), order.end(), 0);
        for (int index = 0; index < kCount; ++index) {
            orders[index] = order;
            std::next_permutation(order.begin(), order.end());
        }
        for (const Order& each : orders) {
            numerics::Matrix system(Channels + 1, Channels + 1);
            for (int corner = 0; corner <= Channels; ++corner) {
                for (int step = 0; step < corner; ++step)
                    system[corner][each[step]] = 1;
                system[corner][Channels] = 1;
            }
            factors.push_back(*numerics::lu_decompose(std::move(system)));
        }
    }

    /// The corner numbers of a simplex, each the sum of 2^c over the channels c stepped.
    std::array<int, Channels + 1> corners(int simplex) const
    {
        std::array<int, Channels + 1> numbers{};
        for (int corner = 1; corner <= Channels; ++corner)
            numbers[corner] = numbers[corner - 1] | 1 << orders[simplex][corner - 1];
        return numbers;
    }

    /// The simplex that holds a point of these fractions: its channels sorted by falling fraction, ties keeping the
    /// lower channel first. Points on a shared face give the same value in either simplex.
    static int select(const std::array<float, Channels>& fractions)
    {
        Order order;
        std::iota(order.begin(), order.end(), 0);
        // An insertion sort: there are at most four channels.
        for (int i = 1; i < Channels; ++i)
            for (int j = i; j > 0 && fractions[order[j]] > fractions[order[j - 1]]; --j)
                std::swap(order[j], order[j - 1]);
        // The rank of the order among all orders in lexicographic order, which is how they are numbered.
        int rank = 0;
        for (int i = 0; i < Channels; ++i) {
            int smaller_after = 0;
            for (int j = i + 1; j < Channels; ++j)
                smaller_after += order[j] < order[i];
            rank += smaller_after * factorial(Channels - 1 - i);
        }
        return rank;
    }
};

template <int Channels>
const Simplices<Channels>& simplices()
{
    static const Simplices<Channels> made;
    return made;
}

template <int Channels>
class Converter final : public CBlowBack {
public:
    static constexpr int kSimplices = Simplices<Channels>::kCount;
    /// Per cell: for each output, for each simplex, a coefficient per channel and a constant.
    static constexpr int kCellFloats = kOutputs * kSimplices * (Channels + 1);

    Converter(int grid_points, std::span<const float> outputs) : CBlowBack(grid_points)
    {
        const int n = grid_points;
        if (n < 2 || outputs.size() != static_cast<std::size_t>(power(n, Channels)) * kOutputs)
            throw std::invalid_argument("the grid outputs are not those of the grid");
        for (int v = 0; v < 256; ++v) {
            const int cell = v == 255 ? n - 2 : v * (n - 1) / 255;
            cell_of_[v] = cell;
            fraction_[v] = v == 255 ? 1.0f : static_cast<float>(v * (n - 1) % 255) / 255.0f;
        }
        for (int c = 0; c < Channels; ++c)
            cell_stride_[c] = power(n - 1, c);
        build_cells(outputs);
    }

    void Convert8(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) const override
    {
        convert(in, out, [](std::uint8_t sample) { return sample; });
    }

    void Convert16(std::span<const std::uint16_t> in, std::span<std::uint8_t> out) const override
    {
        convert(in, out, [](std::uint16_t sample) { return static_cast<std::uint8_t>(sample >> 8); });
    }

    std::unique_ptr<CBlowBack> Clone() const override { return std::make_unique<Converter>(*this); }

    int channels() const override { return Channels; }

private:
    void build_cells(std::span<const float> outputs)
    {
        const int n = GridPoints();
        const int cells = power(n - 1, Channels);
        const Simplices<Channels>& shapes = simplices<Channels>();
        std::array<std::array<int, Channels + 1>, kSimplices> corners;
        for (int s = 0; s < kSimplices; ++s)
            corners[s] = shapes.corners(s);
        // The grid point of each of a cell's 2^Channels corners, relative to its first.
        std::array<int, 1 << Channels> corner_offset{};
        for (int corner = 0; corner < (1 << Channels); ++corner)
            for (int c = 0; c < Channels; ++c)
                if (corner & 1 << c)
                    corner_offset[corner] += power(n, c);

        coefficients_.resize(static_cast<std::size_t>(cells) * kCellFloats);
        std::array<float, Channels + 1> values;
        for (int cell = 0; cell < cells; ++cell) {
            int first_point = 0;
            for (int c = 0, rest = cell; c < Channels; ++c, rest /= n - 1)
                first_point += rest % (n - 1) * power(n, c);
            float* block = &coefficients_[static_cast<std::size_t>(cell) * kCellFloats];
            for (int k = 0; k < kOutputs; ++k) {
                for (int s = 0; s < kSimplices; ++s) {
                    for (int corner = 0; corner <= Channels; ++corner)
                        values[corner] = outputs[(first_point + corner_offset[corners[s][corner]]) * kOutputs + k];
                    numerics::lu_back_substitute(shapes.factors[s], values);
                    std::copy(values.begin(), values.end(), block + (k * kSimplices + s) * (Channels + 1));
                }
            }
        }
    }

    template <class Sample, class HighByte>
    void convert(std::span<const Sample> in, std::span<std::uint8_t> out, HighByte high_byte) const
    {
        const std::size_t count = in.size() / Channels;
        const int step = output_bytes();
        if (out.size() < count * step)
            throw std::out_of_range("the output row is shorter than the pixels");
        std::array<float, Channels> fractions;
        // Flat areas (a mask, the ground around a logo) repeat one pixel over and over: it converts as the one before.
        std::array<std::uint8_t, Channels> pixel;
        std::array<std::uint8_t, Channels> last{};
        for (std::size_t i = 0; i < count; ++i) {
            for (int c = 0; c < Channels; ++c)
                pixel[c] = high_byte(in[i * Channels + c]);
            std::uint8_t* to = &out[i * step];
            if (i > 0 && pixel == last) {
                std::copy_n(to - step, step, to);
                continue;
            }
            last = pixel;
            int cell = 0;
            for (int c = 0; c < Channels; ++c) {
                cell += cell_of_[pixel[c]] * cell_stride_[c];
                fractions[c] = fraction_[pixel[c]];
            }
            const int simplex = kSimplices == 1 ? 0 : Simplices<Channels>::select(fractions);
            const float* block = &coefficients_[static_cast<std::size_t>(cell) * kCellFloats];
            for (int k = 0; k < kOutputs; ++k) {
                const float* coefficient = block + (k * kSimplices + simplex) * (Channels + 1);
                float value = coefficient[Channels];
                for (int c = 0; c < Channels; ++c)
                    value += coefficient[c] * fractions[c];
                // Inside a simplex the value lies between its corners' outputs; only float error can leave 0..255.
                to[k] = static_cast<std::uint8_t>(std::clamp(std::trunc(value + 0.5f), 0.0f, 255.0f));
            }
            if (!NoAlpha)
                to[kOutputs] = 255;
        }
    }

    std::array<int, 256> cell_of_{};
    std::array<float, 256> fraction_{};
    std::array<int, Channels> cell_stride_{};
    std::vector<float> coefficients_;
};

/// A grid point's colour as it stands: gray repeated, RGB as it is, CMYK as inks laid on white. Blue first.
void unmanaged(int channels, std::span<const std::uint16_t> pixel, std::span<std::uint8_t> bgr)
{
    const auto byte = [](double value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
    };
    switch (channels) {
    case 1:
        bgr[0] = bgr[1] = bgr[2] = static_cast<std::uint8_t>(pixel[0] >> 8);
        break;
    case 3:
        bgr[0] = static_cast<std::uint8_t>(pixel[2] >> 8);
        bgr[1] = static_cast<std::uint8_t>(pixel[1] >> 8);
        bgr[2] = static_cast<std::uint8_t>(pixel[0] >> 8);
        break;
    default: {
        const double white = 1 - pixel[3] / 65535.0;
        bgr[0] = byte(255 * (1 - pixel[2] / 65535.0) * white);
        bgr[1] = byte(255 * (1 - pixel[1] / 65535.0) * white);
        bgr[2] = byte(255 * (1 - pixel[0] / 65535.0) * white);
    }
    }
}

} // namespace

std::unique_ptr<CBlowBack> CBlowBack_Gray(int grid_points, std::span<const float> grid_outputs)
{
    return std::make_unique<Converter<1>>(grid_points, grid_outputs);
}

std::unique_ptr<CBlowBack> CBlowBack_RGB(int grid_points, std::span<const float> grid_outputs)
{
    return std::make_unique<Converter<3>>(grid_points, grid_outputs);
}

std::unique_ptr<CBlowBack> CBlowBack_CMYK(int grid_points, std::span<const float> grid_outputs)
{
    return std::make_unique<Converter<4>>(grid_points, grid_outputs);
}

int display_grid_points(int channels)
{
    switch (channels) {
    case 1:
        return 256;
    case 3:
        return 11;
    case 4:
        return 10;
    default:
        throw std::invalid_argument("display converters take 1, 3 or 4 channels");
    }
}

std::vector<std::uint16_t> display_grid_samples(int channels, int grid_points)
{
    const int points = static_cast<int>(std::lround(std::pow(grid_points, channels)));
    std::vector<std::uint16_t> samples(static_cast<std::size_t>(points) * channels);
    for (int point = 0; point < points; ++point)
        for (int c = 0, rest = point; c < channels; ++c, rest /= grid_points)
            samples[static_cast<std::size_t>(point) * channels + c] =
                static_cast<std::uint16_t>(rest % grid_points * 65535 / (grid_points - 1));
    return samples;
}

std::unique_ptr<CBlowBack> MakeDisplayConverter(int channels, const GridChain& chain)
{
    const int n = display_grid_points(channels);
    std::vector<std::uint16_t> samples = display_grid_samples(channels, n);
    const std::size_t points = samples.size() / channels;
    std::vector<std::uint8_t> bgr(points * kOutputs);
    for (std::size_t point = 0; point < points; ++point)
        unmanaged(channels, std::span(samples).subspan(point * channels, channels),
                  std::span(bgr).subspan(point * kOutputs, kOutputs));
    if (chain)
        chain(samples, bgr);
    const std::vector<float> outputs(bgr.begin(), bgr.end());
    switch (channels) {
    case 1:
        return CBlowBack_Gray(n, outputs);
    case 3:
        return CBlowBack_RGB(n, outputs);
    default:
        return CBlowBack_CMYK(n, outputs);
    }
}

GridChain DisplayChain(std::shared_ptr<const ColourPipeline> pipeline, Transform monitor)
{
    return [pipeline = std::move(pipeline), monitor = std::move(monitor)](std::span<std::uint16_t> samples,
                                                                          std::span<std::uint8_t> bgr) {
        const std::size_t points = samples.size() / pipeline->input_channels();
        std::vector<std::uint16_t> printer(points * pipeline->output_channels());
        pipeline->ConvertToPrinter(samples, printer);
        EvaluateRow16ToReversed8(monitor, printer, bgr);
    };
}

} // namespace ov::imaging
