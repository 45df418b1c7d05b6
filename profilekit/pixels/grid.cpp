/*
 * Replaces a block's input channels by output channels interpolated in a table of grid values.
 * Grid::apply first has locate turn each pixel's samples into the index of its cell and its
 * fractions within it, and only then writes results, since these land in the same planes that held
 * the inputs. Both interpolations read nothing but those cells, the axes and the values, and work
 * through the outputs in groups of four. The constructor fixes the strides and pads the values
 * that this relies on.
 */
#include "profilekit/pixels/grid.h"

#include "platform/simd.h"

// The vectors of block.h never cross a call.
#pragma GCC diagnostic ignored "-Wpsabi"

// Cells and weights are found for many pixels at once. The corners are then blended pixel by pixel, four outputs at
// once: they lie side by side in the grid, which makes that much cheaper than gathering each output on its own.

namespace ov::profilekit {
namespace {

constexpr int kLanes = 4;
using Lanes = float __attribute__((vector_size(kLanes * sizeof(float))));

constexpr int kMaxSimplexInputs = 4;

template <class T>
struct alignas(64) Plane {
    T at[kBlockPixels];
};

/// Where the pixels of a block lie in the grid.
struct Cells {
    // Index in the values of the cell's lowest corner, at its first output.
    Plane<std::uint32_t> origin;
    // One plane per input; from 0 to 1, and slightly above 1 where an overshooting sample
    // continues the last cell.
    Plane<float> fraction[kMaxChannels];
};

/// The corners around each pixel, and what each counts for.
struct Simplices {
    Plane<std::uint32_t> corner[kMaxSimplexInputs + 1];
    Plane<float> weight[kMaxSimplexInputs + 1];
};

// Copies instead of dereferencing a vector pointer, since `values` need not be aligned. Four
// values are read in any case, even where fewer outputs are left.
[[gnu::always_inline]] inline Lanes lanes_at(const float* values)
{
    Lanes lanes;
    std::memcpy(&lanes, values, sizeof lanes);
    return lanes;
}

OV_VECTORIZED void locate(const Block& __restrict block, std::span<const Grid::Axis> axes, Cells& __restrict cells)
{
    // Curves can overshoot a little, and the last cell is continued for that; a matrix can overshoot without bound.
    constexpr float kMaxOvershoot = kFullScale + 257;
    // Whole vectors, up to the end of the last one: the planes have room, and what lies past `count` is not used.
    const int count = block.count;
    // The origins are summed up over the inputs, so they start from zero.
    std::fill_n(cells.origin.at, kBlockPixels, 0);
    for (std::size_t input = 0; input < axes.size(); ++input) {
        const Grid::Axis axis = axes[input];
        const Ints last = Ints{} + (axis.points - 2);
        for (int i = 0; i < count; i += kFloatLanes) {
            const Floats position = limited(floats_at(&block.planes[input][i]), kMaxOvershoot) * axis.scale;
            const Ints truncated = __builtin_convertvector(position, Ints);
            // n points make n - 1 cells, the last being n - 2. With 5 points, position 4.0 is
            // taken as cell 3 with fraction 1, not as cell 4, whose upper corner would lie past
            // the grid.
            const Ints cell = truncated < last ? truncated : last;
            const Floats fraction = position - __builtin_convertvector(cell, Floats);
            Ints origin;
            std::memcpy(&origin, &cells.origin.at[i], sizeof origin);
            origin += cell * axis.stride;
            std::memcpy(&cells.fraction[input].at[i], &fraction, sizeof fraction);
            std::memcpy(&cells.origin.at[i], &origin, sizeof origin);
        }
    }
}

// Walks from the cell's origin along the inputs in order of falling fraction. Each weight is the
// drop from one sorted fraction to the next, with 1 before the first and 0 after the last, so they
// add up to 1. Fractions 0.2, 0.7, 0.5 sort to 0.7, 0.5, 0.2: the steps go along the second input,
// the third and the first, and the corners weigh 0.3, 0.2, 0.3 and 0.2.
template <int Inputs>
[[gnu::always_inline]] inline void find_simplices(const Cells& __restrict cells, const Grid::Axis* __restrict axes,
                                                  int count, Simplices& __restrict simplices)
{
    for (int i = 0; i < count; ++i) {
        float fraction[Inputs];
        int stride[Inputs];
#pragma GCC unroll 4
        for (int input = 0; input < Inputs; ++input) {
            fraction[input] = cells.fraction[input].at[i];
            stride[input] = axes[input].stride;
        }
        // An insertion sort into falling order, without branches.
#pragma GCC unroll 4
        for (int sorted = 1; sorted < Inputs; ++sorted) {
#pragma GCC unroll 4
            // Runs to the front even when the order already holds, so that the work does not
            // depend on the data: three comparisons for three inputs, six for four.
            for (int k = sorted; k > 0; --k) {
                const float left = fraction[k - 1], right = fraction[k];
                // The differing bits when the pair must be swapped, otherwise 0; XORed into both
                // strides below, it swaps them or leaves them. Strides have to move with their
                // fractions, for they say which way to step.
                const int difference = (stride[k - 1] ^ stride[k]) & -static_cast<int>(right > left);
                fraction[k - 1] = right > left ? right : left;
                fraction[k] = left < right ? left : right;
                stride[k - 1] ^= difference;
                stride[k] ^= difference;
            }
        }

        std::uint32_t corner = cells.origin.at[i];
        float remaining = 1;
#pragma GCC unroll 4
        for (int k = 0; k < Inputs; ++k) {
            simplices.corner[k].at[i] = corner;
            simplices.weight[k].at[i] = remaining - fraction[k];
            corner += stride[k];
            remaining = fraction[k];
        }
        simplices.corner[Inputs].at[i] = corner;
        simplices.weight[Inputs].at[i] = remaining;
    }
}

template <int Inputs>
[[gnu::always_inline]] inline void blend_simplices(const float* values, const Simplices& simplices, int count,
                                                   float* __restrict blended)
{
#pragma GCC unroll 2
    for (int i = 0; i < count; ++i) {
        Lanes sum = lanes_at(values + simplices.corner[0].at[i]) * simplices.weight[0].at[i];
#pragma GCC unroll 4
        for (int k = 1; k <= Inputs; ++k)
            sum += lanes_at(values + simplices.corner[k].at[i]) * simplices.weight[k].at[i];
        std::memcpy(&blended[i * kLanes], &sum, sizeof sum);
    }
}

// Writes whole groups: with three outputs, plane 3 is overwritten as well, with values that mean
// nothing.
[[gnu::always_inline]] inline void spread_lanes(const float* __restrict blended, int first_output, Block& block)
{
    const int count = block.count;
    for (int i = 0; i < count; ++i) {
#pragma GCC unroll 4
        for (int lane = 0; lane < kLanes; ++lane)
            block.planes[first_output + lane][i] = blended[i * kLanes + lane];
    }
}

template <int Inputs>
[[gnu::always_inline]] inline void interpolate_simplex(const float* values, const Grid::Axis* axes, int outputs,
                                                       const Cells& cells, Block& block)
{
    Simplices simplices;
    // Corners and weights hold for every output, so they are found once; only the start in
    // `values` moves on by four.
    find_simplices<Inputs>(cells, axes, block.count, simplices);
    alignas(64) float blended[kBlockPixels * kLanes];
    for (int output = 0; output < outputs; output += kLanes) {
        blend_simplices<Inputs>(values + output, simplices, block.count, blended);
        spread_lanes(blended, output, block);
    }
}

// Expects three or four axes; by_simplex_ is set for no other count.
OV_VECTORIZED void interpolate_simplex(const float* values, std::span<const Grid::Axis> axes, int outputs,
                                       const Cells& cells, Block& block)
{
    if (axes.size() == 3)
        interpolate_simplex<3>(values, axes.data(), outputs, cells, block);
    else
        interpolate_simplex<4>(values, axes.data(), outputs, cells, block);
}

/// One pixel's way through the inputs that are left of a multilinear interpolation.
struct Descent {
    const float* corner;
    const Grid::Axis* axis;
    const Plane<float>* fraction;
    int pixel;

    Descent low() const { return {corner, axis + 1, fraction + 1, pixel}; }
    Descent high() const { return {corner + axis->stride, axis + 1, fraction + 1, pixel}; }
    Lanes between(Lanes low, Lanes high) const { return low + (high - low) * fraction->at[pixel]; }
};

// Splits on the first input that is left, down to 2^Inputs corners, which are then blended in
// pairs on the way back.
template <int Inputs>
[[gnu::always_inline]] inline Lanes blend_cell(const Descent& at)
{
    if constexpr (Inputs == 0)
        return lanes_at(at.corner);
    else
        return at.between(blend_cell<Inputs - 1>(at.low()), blend_cell<Inputs - 1>(at.high()));
}

// The same descent with the count known only at run time. It needs at least one input, as it stops
// at 1.
Lanes blend_cell(const Descent& at, std::size_t inputs)
{
    if (inputs == 1)
        return blend_cell<1>(at);
    return at.between(blend_cell(at.low(), inputs - 1), blend_cell(at.high(), inputs - 1));
}

/// Gray, tables from Lab and CMYK have their descent unrolled; `Inputs` 0 serves any count.
template <int Inputs>
[[gnu::always_inline]] inline void blend_cells(const float* values, std::span<const Grid::Axis> axes,
                                               const Cells& cells, int count, float* __restrict blended)
{
    for (int i = 0; i < count; ++i) {
        const Descent start{values + cells.origin.at[i], axes.data(), cells.fraction, i};
        const Lanes lanes = Inputs > 0 ? blend_cell<Inputs>(start) : blend_cell(start, axes.size());
        std::memcpy(&blended[i * kLanes], &lanes, sizeof lanes);
    }
}

OV_VECTORIZED void interpolate_multilinear(const float* values, std::span<const Grid::Axis> axes, int outputs,
                                           const Cells& cells, Block& block)
{
    alignas(64) float blended[kBlockPixels * kLanes];
    for (int output = 0; output < outputs; output += kLanes) {
        if (axes.size() == 1)
            blend_cells<1>(values + output, axes, cells, block.count, blended);
        else if (axes.size() == 3)
            blend_cells<3>(values + output, axes, cells, block.count, blended);
        else if (axes.size() == 4)
            blend_cells<4>(values + output, axes, cells, block.count, blended);
        else
            blend_cells<0>(values + output, axes, cells, block.count, blended);
        spread_lanes(blended, output, block);
    }
}

} // namespace

Grid::Grid(const std::vector<int>& points, int outputs, const Table& values, Interpolation interpolation)
    : axes_(points.size()), outputs_(outputs),
      // The unused lanes of the last grid point need something to read.
      values_(values.size() + kLanes - 1),
      by_simplex_(interpolation == Interpolation::Simplex && (points.size() == 3 || points.size() == 4))
{
    std::copy(values.begin(), values.end(), values_.begin());
    // The last input varies fastest, so strides are built from the back: points 3, 4, 5 with 3
    // outputs give strides 60, 15 and 3.
    int stride = outputs;
    for (std::size_t input = points.size(); input-- > 0; stride *= points[input])
        axes_[input] = {.points = points[input], .stride = stride, .scale = position_scale(points[input])};
}

void Grid::apply(Block& block) const
{
    Cells cells;
    locate(block, axes_, cells);
    if (by_simplex_)
        interpolate_simplex(values_.data(), axes_, outputs_, cells, block);
    else
        interpolate_multilinear(values_.data(), axes_, outputs_, cells, block);
}

} // namespace ov::profilekit
