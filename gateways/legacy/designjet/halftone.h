// A multi-level ordered dither: each ink reads one threshold matrix at a shift of its own, and its level is sent as
// two bit planes. No error is diffused, so a row depends on its number alone, and rows may be halftoned side by side.
#pragma once

#include "gateways/ink/planar_row.h"
#include "platform/bytes.h"

#include <array>

namespace ov::designjet {

inline constexpr int kInks = 6;

/// The planes of one row: for each ink, its bit 0 and then its bit 1.
class RowPlanes {
public:
    RowPlanes(ByteView bytes, std::size_t plane_bytes) : bytes_(bytes), plane_bytes_(plane_bytes) {}

    std::size_t plane_bytes() const { return plane_bytes_; }
    ByteView plane(int ink, int bit) const { return bytes_.subspan((2 * ink + bit) * plane_bytes_, plane_bytes_); }
    /// 0 to 3.
    int level(int ink, std::size_t x) const
    {
        const auto mask = static_cast<std::uint8_t>(0x80 >> (x % 8));
        return (plane(ink, 0)[x / 8] & mask ? 1 : 0) | (plane(ink, 1)[x / 8] & mask ? 2 : 0);
    }

private:
    ByteView bytes_;
    std::size_t plane_bytes_;
};

class Halftone {
public:
    /// `levels` is 2 or 3; the finest resolution has a larger tile.
    Halftone(int width, int levels, int resolution);

    /// Bytes in one bit plane of a row, and in all twelve.
    std::size_t plane_bytes() const { return plane_bytes_; }
    std::size_t row_bytes() const { return 2 * kInks * plane_bytes_; }

    /// `inks` has the six inks of the row, `width` values each; `row` counts the rows halftoned before it. Every
    /// byte of `planes`, which has room for `row_bytes()`, is written.
    void dither_row(const ink::PlanarRow& inks, int row, ByteSpan planes) const;

private:
    int width_;
    int tile_;
    std::size_t plane_bytes_;
    int columns_;                       ///< of the matrix
    std::vector<std::uint16_t> matrix_; ///< 1.5 tiles and the margins on each axis
    std::vector<std::uint8_t> levels_;  ///< of an ink value plus a threshold
    std::array<std::array<int, 2>, kInks> shifts_;
};

} // namespace ov::designjet
