// A multi-level ordered dither: each ink reads one threshold matrix at a shift of its own, and its level is sent as
// two bit planes. No error is diffused, so a row depends on its number alone.
#pragma once

#include "gateways/ink/planar_row.h"
#include "platform/bytes.h"

#include <array>

namespace ov::designjet {

inline constexpr int kInks = 6;

class Halftone {
public:
    /// `levels` is 2 or 3; the finest resolution has a larger tile.
    Halftone(int width, int levels, int resolution);

    /// Bytes in one bit plane of a row.
    std::size_t plane_bytes() const { return plane_bytes_; }
    /// The planes of ink k: its bit 0, then its bit 1, each `plane_bytes()` long.
    ByteView planes(int ink) const
    {
        return ByteView(planes_).subspan(2 * plane_bytes_ * static_cast<std::size_t>(ink), 2 * plane_bytes_);
    }

    /// `inks` has the six inks of the row, `width` values each. Consecutive calls take consecutive matrix rows.
    void dither_row(const ink::PlanarRow& inks);

private:
    int width_;
    int tile_;
    std::size_t plane_bytes_;
    int columns_;                       ///< of the matrix
    std::vector<std::uint16_t> matrix_; ///< 1.5 tiles and the margins on each axis
    std::vector<std::uint8_t> levels_;  ///< of an ink value plus a threshold
    std::array<std::array<int, 2>, kInks> shifts_;
    Bytes planes_;
    int row_ = 0;
};

} // namespace ov::designjet
