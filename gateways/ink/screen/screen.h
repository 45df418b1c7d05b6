// Threshold screening: rows of ink values become packed rows of dots.
#pragma once

#include "gateways/ink/screen/design.h"
#include "gateways/ink/screen/lanes.h"
#include "platform/bytes.h"

namespace ov::ink {

/// Whatever its rule, a position is reduced in advance to one cut for each dot size: the highest ink value that does
/// not reach that size. A dot's code is the number of cuts that its value exceeds, so one kernel serves every rule.
class Screen {
public:
    Screen(const ScreenDesign& design, const DotMap& map, int interleave);

    int planes() const { return static_cast<int>(planes_.size()); }
    int interleave() const { return interleave_; }
    int bits_per_dot() const { return bits_per_dot_; }
    int dots_per_row() const { return dots_per_row_; }
    std::size_t plane_bytes() const { return plane_bytes_; }
    /// About what a Row takes up.
    std::size_t loaded_row_bytes() const { return planes() * lanes_.distinct() * plane_bytes_ * sizeof(std::uint16_t); }

    /// An ink row made ready for any number of dot rows.
    class Row {
    public:
        explicit Row(const Screen& screen);

        void load(const PlanarRow& inks);
        /// Writes the phases of dot row `number`, each plane after plane.
        void halftone_row(int number, ByteSpan out) const;
        /// Writes the `plane_bytes()` of one plane in one phase.
        void halftone_plane(int number, int plane, int phase, ByteSpan out) const;

    private:
        const Screen& screen_;
        std::vector<PlanarRow> dealt_;
        std::vector<bool> has_ink_;
    };

private:
    struct Plane {
        std::size_t cut_table;
        int row_shift;
    };

    int dots_per_byte() const { return 8 / bits_per_dot_; }
    int dot_sizes() const { return (1 << bits_per_dot_) - 1; }
    /// The cuts of one phase of a row of the tile.
    std::size_t cuts_per_phase() const;
    std::vector<std::int16_t> make_cuts(const ScreenDesign& design, const PlaneScreen& plane) const;

    int bits_per_dot_;
    int interleave_;
    int dots_per_row_;
    std::size_t plane_bytes_;
    int tile_rows_;
    int tile_blocks_;
    Lanes lanes_;
    std::vector<Plane> planes_;
    /// Each by row of the tile, phase, block of bytes, dot of the byte, dot size and byte of the block, biased as the
    /// kernels compare them. Planes that differ only in their row shift share one.
    std::vector<std::vector<std::int16_t>> cuts_;
};

} // namespace ov::ink
