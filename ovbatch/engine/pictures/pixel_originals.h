// The files that the engine crops and turns itself: pictures of pixels, and SVG drawings.
#pragma once

#include "ovbatch/engine/pictures/original.h"

namespace ov::engine {

class RasterOriginal : public Original {
public:
    RasterOriginal(const PictureRequest& request, const OriginalContext& context);

    Size natural_size() const override;
    Picture plan(Size size, Area shown) const override;

private:
    Decoding decoding_;
    Area crop_;
};

/// Drawn at the resolution at which it need not be enlarged.
class SvgOriginal : public Original {
public:
    SvgOriginal(const PictureRequest& request, const OriginalContext& context);

    Size natural_size() const override;
    Picture plan(Size size, Area shown) const override;

private:
    Decoding drawn_at(double dpi) const;

    /// In pixels at the page's resolution.
    Size source_;
    Area crop_;
};

} // namespace ov::engine
