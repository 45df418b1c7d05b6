// The PackBits run-length code of TIFF, Photoshop, ESC/P and HP-RTL.
#pragma once

#include "platform/bytes.h"

namespace ov {

/// The most that `pack_row` writes for a row of `size` bytes.
constexpr std::size_t packed_size_limit(std::size_t size)
{
    return size + size / 128 + 2;
}

/// Compresses `row` into `out`, which has room for `packed_size_limit`, and returns the number of bytes written.
std::size_t pack_row(ByteSpan out, ByteView row);

/// Fills `row` from `packed` and returns the number of bytes used. A packet that runs over the row's end is cut.
/// Throws StreamError when `packed` ends first.
std::size_t unpack_row(ByteSpan row, ByteView packed);

} // namespace ov
