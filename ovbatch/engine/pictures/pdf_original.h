// A PDF page, the content that the layout program draws, and the planes of a separated page. The converter crops and
// turns them and renders them at the size of the print.
#pragma once

#include "ovbatch/engine/pictures/original.h"

namespace ov::engine {

class PdfOriginal : public Original {
public:
    PdfOriginal(const PictureRequest& request, const OriginalContext& context);

    Size natural_size() const override;
    Picture plan(Size size, Area shown) const override;

private:
    using Options = std::vector<std::string>;

    Options page_options(double dpi, double x_scale, double y_scale) const;
    /// The options that deliver `window` of a picture of `size` with this many quarter turns.
    Options geometry_options(int quarter_turns, Size size, Area window) const;
    Decoding decode(const Options& options) const;

    void plan_page(Picture& picture, Options options) const;
    void plan_film(Picture& picture, Options options) const;

    /// The page as it lies before turning.
    double width_in_ = 0;
    double height_in_ = 0;
    /// In pixels at the page's resolution.
    Size source_;
    Area crop_;
};

} // namespace ov::engine
