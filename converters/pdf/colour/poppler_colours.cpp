/*
 * Gets our colours into Poppler's painting by writing two of its protected members. One function
 * sets the overprint mask of a colour space. ShadingColours replaces a shading's colour space from
 * its constructor to its destructor, and its getters answer through pixel_of, which converts with
 * the map made at construction.
 */
#include "converters/pdf/colour/poppler_colours.h"

#include <algorithm>

namespace ov::pdf {
namespace {

// Poppler has no setters for these two protected members. A derived class may name them, and the pointers that it
// gets are valid for any object of the base class.
struct SpaceMembers : GfxColorSpace {
    static constexpr unsigned GfxColorSpace::*kOverprintMask = &SpaceMembers::overprintMask;
};
struct ShadingMembers : GfxShading {
    static constexpr GfxColorSpace* GfxShading::*kColourSpace = &ShadingMembers::colorSpace;
};

} // namespace

void set_overprinted_channels(GfxColorSpace& space, const ColourTarget& target)
{
    // For a palette, the mask is worked out from the palette itself but stored in the space of its
    // entries.
    base_space(space).*SpaceMembers::kOverprintMask = overprinted_channels(space, target);
}

ShadingColours::ShadingColours(GfxShading& shading, const ColourTarget& target)
    : shading_(shading), original_(shading.getColorSpace()), components_(original_->getNComps()),
      map_(make_colour_map(*original_, target)), last_pixel_(map_colour(map_, last_colour_, components_))
{
    overprintMask = overprinted_channels(*original_, target);
    shading_.*ShadingMembers::kColourSpace = this;
}

// The shading must outlive this object, since its own colour space is written back here.
ShadingColours::~ShadingColours()
{
    shading_.*ShadingMembers::kColourSpace = original_;
}

const Pixel& ShadingColours::pixel_of(const GfxColor& colour) const
{
    // The remembered pair starts as the mapped all-zero colour, so it matches even on the first
    // call. A call with another colour overwrites the pixel behind references returned earlier.
    if (!std::equal(colour.c, colour.c + components_, last_colour_.c)) {
        std::copy_n(colour.c, components_, last_colour_.c);
        last_pixel_ = map_colour(map_, colour, components_);
    }
    return last_pixel_;
}

void ShadingColours::getGray(const GfxColor* colour, GfxGray* gray) const
{
    *gray = byteToCol(pixel_of(*colour)[0]);
}

void ShadingColours::getRGB(const GfxColor* colour, GfxRGB* rgb) const
{
    const Pixel& pixel = pixel_of(*colour);
    *rgb = {byteToCol(pixel[0]), byteToCol(pixel[1]), byteToCol(pixel[2])};
}

void ShadingColours::getCMYK(const GfxColor* colour, GfxCMYK* cmyk) const
{
    const Pixel& pixel = pixel_of(*colour);
    *cmyk = {byteToCol(pixel[0]), byteToCol(pixel[1]), byteToCol(pixel[2]), byteToCol(pixel[3])};
}

void ShadingColours::getDeviceN(const GfxColor* colour, GfxColor* inks) const
{
    const Pixel& pixel = pixel_of(*colour);
    // Writes all eight channels; byteToCol widens 255 to 65536, Poppler's full value.
    std::transform(pixel.begin(), pixel.end(), inks->c, byteToCol);
}

} // namespace ov::pdf
