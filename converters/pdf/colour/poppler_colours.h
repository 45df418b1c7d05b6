// The two places where Poppler's painting consults a colour space itself, and how ours gets in.
#pragma once

#include "converters/pdf/colour/colour_map.h"

namespace ov::pdf {

/// Makes fills, strokes and text in this space overprint the channels that `target` gives its inks.
void set_overprinted_channels(GfxColorSpace& space, const ColourTarget& target);

/// While it lives, it stands in for the colour space of a shading and answers with the pixels of `target`.
class ShadingColours final : public GfxColorSpace {
public:
    ShadingColours(GfxShading& shading, const ColourTarget& target);
    ~ShadingColours() override;

    GfxColorSpace* copy() const override { return original_->copy(); }
    /// A kind for which Poppler has no short cut past the methods below.
    GfxColorSpaceMode getMode() const override { return csLab; }
    int getNComps() const override { return components_; }
    bool isNonMarking() const override { return original_->isNonMarking(); }
    void getDefaultColor(GfxColor* colour) const override { original_->getDefaultColor(colour); }
    void createMapping(std::vector<GfxSeparationColorSpace*>*, int) override {}

    void getGray(const GfxColor* colour, GfxGray* gray) const override;
    void getRGB(const GfxColor* colour, GfxRGB* rgb) const override;
    void getCMYK(const GfxColor* colour, GfxCMYK* cmyk) const override;
    void getDeviceN(const GfxColor* colour, GfxColor* inks) const override;

private:
    const Pixel& pixel_of(const GfxColor& colour) const;

    GfxShading& shading_;
    GfxColorSpace* original_;
    int components_;
    ColourMap map_;
    // Neighbouring pixels of a gradient often have the same colour.
    mutable GfxColor last_colour_{};
    mutable Pixel last_pixel_;
};

} // namespace ov::pdf
