// Pictures that are pulled row by row through a chain of stages, each of which owns the one before it.
#pragma once

#include "imaging/scaler.h"
#include "imaging/sharpener.h"
#include "platform/bytes.h"

#include <memory>

namespace ov::imaging {

/// A picture delivered top to bottom.
class RowSource {
public:
    virtual ~RowSource() = default;
    virtual const RasterFormat& format() const = 0;
    /// Fills `row` with the next row. Throws StreamError when the picture ends
    /// early.
    virtual void get_scanline(ByteSpan row) = 0;
};

/// How the pixels lie in the memory that a chain starts from.
enum class PixelPacking {
    Packed,
    /// The pixels of a screen image: three 8-bit samples and a byte that is left out.
    ThreeOfFourBytes,
};

/// Starts a chain from rows that follow each other in memory, which must outlive it.
std::unique_ptr<RowSource> InitRowPassThrough(ByteView pixels, const RasterFormat& format,
                                              PixelPacking packing = PixelPacking::Packed);

// The stages pull no row before one is asked of them, and no more than that one needs. They throw ImagingError for
// what they cannot do, and then leave `source` with the caller, untouched.

/// The input size and the channels in `params` are taken from the source.
std::unique_ptr<RowSource> make_s2f(std::unique_ptr<RowSource>&& source, ScaleParams params);
/// `strength` and `kernel_size` are those of Sharpener.
std::unique_ptr<RowSource> newhp(std::unique_ptr<RowSource>&& source, float strength, int kernel_size);

} // namespace ov::imaging
