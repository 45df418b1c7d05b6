// Paints one image of a page on the current bitmap, through its clip, masks and blend mode.
#pragma once

#include "converters/pdf/images/image_placement.h"

class Splash;

namespace ov::pdf {

class ImagePainter {
public:
    /// `object` is the image's reference in the document, or null for an inline image.
    ImagePainter(Splash& splash, GfxState& state, const Object* object, ImageStore& store, bool smooth);

    /// When false, nothing needs to be decoded.
    bool visible() const { return !bounds_.empty(); }

    void set_colours(const ImageSource& source, GfxImageColorMap& colours, const ColourTarget& target);
    /// For a stencil, which has no colours of its own.
    void set_solid_colour(const Pixel& colour) { solid_ = colour; }
    void set_mask(const ImageSource& source, const SampleMeaning& meaning);
    /// The colour that the image's pixels were already blended with, by its mask.
    void set_matte(const Pixel& colour) { matte_ = colour; }

    /// Channels outside `overprinted_channels` keep what they have.
    void paint(unsigned overprinted_channels);

private:
    ImageLayer load(const ImageSource& source, const void* target, const std::function<SampleMeaning()>& meaning);
    bool replaces_pixels() const;
    void copy_tile(const Window& tile);
    void blend_tile(const Window& tile);

    Splash& splash_;
    GfxState& state_;
    std::optional<int> object_;
    ImageStore& store_;
    bool smooth_;
    ImagePlacement placement_;
    Window bounds_;
    int channels_;

    ImageLayer colours_;
    Pixel solid_{};
    ImageLayer mask_;
    std::optional<Pixel> matte_;
};

inline constexpr unsigned kNoOverprint = ~0u;

} // namespace ov::pdf
