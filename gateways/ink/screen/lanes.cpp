/*
 * Works out once which pixels each lane shows, then copies them for every ink row. The constructor
 * merges equal neighbouring lanes, and deal() fills one plane for each lane that is left.
 */
#include "gateways/ink/screen/lanes.h"

#include <algorithm>

namespace ov::ink {

Lanes::Lanes(const DotMap& map, int lanes)
{
    for (int lane = 0; lane < lanes; ++lane) {
        Source source = source_of(map, lane, lanes);
        // Looking at the last source is enough, as dots of one pixel lie side by side. At 720 dots
        // on 360 pixels, 8 lanes without leading dots become 4 planes.
        if (sources_.empty() || sources_.back() != source)
            sources_.push_back(std::move(source));
        plane_of_.push_back(distinct() - 1);
    }
}

Lanes::Source Lanes::source_of(const DotMap& map, int lane, int lanes)
{
    Source source;
    for (std::int64_t dot = lane - map.leading_dots; dot < map.image_dots; dot += lanes) {
        if (dot < 0)
            ++source.first_place;
        else
            source.pixels.push_back(static_cast<int>(dot * map.pixels_per_inch / map.dots_per_inch));
    }
    // One step along the lane is then exactly one pixel, as with 4 lanes at 1440 on 360, and
    // deal() can copy a block.
    source.consecutive = !source.pixels.empty() && lanes * map.pixels_per_inch == map.dots_per_inch;
    return source;
}

void Lanes::deal(std::span<const std::uint16_t> ink, PlanarRow& dealt) const
{
    for (std::size_t plane = 0; plane < sources_.size(); ++plane) {
        const Source& source = sources_[plane];
        std::uint16_t* const out = dealt[plane].data() + source.first_place;
        if (source.consecutive)
            std::copy_n(&ink[source.pixels.front()], source.pixels.size(), out);
        else
            std::transform(source.pixels.begin(), source.pixels.end(), out, [ink](int pixel) { return ink[pixel]; });
    }
}

} // namespace ov::ink
