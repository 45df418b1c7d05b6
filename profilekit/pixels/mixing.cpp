/*
 * Applies a 3x4 matrix or a set of straight lines to a block in place, pixel by pixel and without
 * rounding the results.
 */
#include "profilekit/pixels/mixing.h"

#include "platform/simd.h"

namespace ov::profilekit {
namespace {

OV_VECTORIZED void multiply(const AffineMatrix matrix, Block& block)
{
    const int count = block.count;
    for (int i = 0; i < count; ++i) {
        // All three inputs are read before row 0 overwrites the first of them.
        const float x = block.planes[0][i];
        const float y = block.planes[1][i];
        const float z = block.planes[2][i];
#pragma GCC unroll 3
        for (int row = 0; row < 3; ++row)
            block.planes[row][i] = matrix[row][0] * x + matrix[row][1] * y + matrix[row][2] * z + matrix[row][3];
    }
}

OV_VECTORIZED void scale_plane(const float* __restrict source, Spread::Line line, float* __restrict target, int count)
{
    for (int i = 0; i < count; ++i)
        target[i] = limited(source[i], kFullScale) * line.factor + line.offset;
}

} // namespace

void MatrixStage::apply(Block& block) const
{
    multiply(matrix_, block);
}

void Spread::apply(Block& block) const
{
    // An output may land on the source plane, as output 0 does with source 0, while later ones
    // still need it.
    float source[kBlockPixels];
    std::copy_n(block.planes[source_], block.count, source);
    for (std::size_t channel = 0; channel < outputs_.size(); ++channel)
        scale_plane(source, outputs_[channel], block.planes[channel], block.count);
}

} // namespace ov::profilekit
