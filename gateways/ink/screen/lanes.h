// Deals the pixels of an ink row out to lanes, so that packing dots into bytes takes no shuffling.
//
// With n lanes, lane k holds the values of the dots k, k + n, k + 2n, ... A packed byte takes one dot from each of four
// or eight lanes, all at the same index. Where a pixel spans several dots their lanes are equal, and are kept once.
#pragma once

#include "gateways/ink/planar_row.h"

namespace ov::ink {

/// Which pixel each dot of a row shows.
struct DotMap {
    int leading_dots = 0;
    int image_dots = 0;
    int pixels_per_inch = 1;
    int dots_per_inch = 1;

    int dots() const { return leading_dots + image_dots; }
};

class Lanes {
public:
    Lanes(const DotMap& map, int lanes);

    int distinct() const { return static_cast<int>(sources_.size()); }
    /// The plane of a dealt row that holds a lane.
    int plane_of(int lane) const { return plane_of_[lane]; }

    /// Fills the `distinct()` planes of `dealt`. Places outside the image are left alone.
    void deal(std::span<const std::uint16_t> ink, PlanarRow& dealt) const;

private:
    struct Source {
        std::size_t first_place = 0;
        std::vector<int> pixels;
        bool consecutive = false;

        bool operator==(const Source&) const = default;
    };

    static Source source_of(const DotMap& map, int lane, int lanes);

    std::vector<Source> sources_;
    std::vector<int> plane_of_;
};

} // namespace ov::ink
