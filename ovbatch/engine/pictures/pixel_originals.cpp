/*
 * Settles a picture's crop from the converter's header when the object is made, then answers size
 * questions and plans from it. A raster keeps the one decoding it was opened with, and the placed
 * size only sets what its crop has to fill. A drawing is measured at the page's resolution and
 * requested again in plan at a resolution that suits the size, with the crop carried over to the
 * new pixels.
 */
#include "ovbatch/engine/pictures/pixel_originals.h"

#include <fmt/core.h>

namespace ov::engine {
namespace {

Size size_of(const ConverterRasterHeader& header)
{
    return {header.data_columns, header.data_rows};
}

/// Keeps at least one pixel.
Range rescaled(Range range, int old_length, int new_length)
{
    const double factor = static_cast<double>(new_length) / old_length;
    // Cutting 100 pixels down to 10 turns the range 98 to 100 into 9 to 10: the begin is held at
    // the last pixel, and the end at least one beyond it.
    const int begin = std::min(to_dots(range.begin, factor), new_length - 1);
    return {begin, std::max(to_dots(range.end, factor), begin + 1)};
}

} // namespace

RasterOriginal::RasterOriginal(const PictureRequest& request, const OriginalContext& context)
    : Original(request, context)
{
    std::vector<std::string> options = {"-profile"};
    if (request.region.use_alpha)
        options.emplace_back("-alpha");
    decoding_.call = context.converters.call(request.region.file_kind, options, request.file);
    decoding_.header = context.converters.header_of(decoding_.call);
    crop_ = crop_of(size_of(decoding_.header));
}

Size RasterOriginal::natural_size() const
{
    const ConverterRasterHeader& header = decoding_.header;
    // Without a resolution of its own, a pixel is a dot.
    const auto dots = [&](double inches, int pixels) { return inches > 0 ? inches * context_.dpi / pixels : 1; };
    // Each axis has its own factor, so pixels that are not square keep their shape. At 600 dpi,
    // 300 pixels over 2 inches give 2 * 600 / 300 = 4 dots for each.
    return turned_dots(crop_, dots(header.width_in, header.data_columns), dots(header.height_in, header.data_rows));
}

Picture RasterOriginal::plan(Size size, Area shown) const
{
    const JobRegionRecord& region = request_.region;
    Picture picture{.decoding = decoding_,
                    .crop = crop_,
                    .orientation = orientation(),
                    .fills = size.area(),
                    .shown = shown,
                    .scale_mode = context_.scale_mode,
                    .alpha = region.use_alpha && decoding_.has_alpha() ? AlphaUse::Straight : AlphaUse::None};
    finish_in_colour(picture, PictureSamples::File, region.profiles.apply_embedded.value_or(false));
    return picture;
}

// The base comes first because drawn_at reads its request and context, and source_ must stay
// declared before crop_, which is computed from it.
SvgOriginal::SvgOriginal(const PictureRequest& request, const OriginalContext& context)
    : Original(request, context), source_(size_of(drawn_at(context.dpi).header)), crop_(crop_of(source_))
{
}

Decoding SvgOriginal::drawn_at(double dpi) const
{
    const ConverterCall call = context_.converters.call(FileKind::Svg, {"-dpi", fmt::format("{}", dpi)}, request_.file);
    return {.call = call, .header = context_.converters.header_of(call)};
}

Size SvgOriginal::natural_size() const
{
    return turned_dots(crop_, 1, 1);
}

Picture SvgOriginal::plan(Size size, Area shown) const
{
    const Size natural = natural_size();
    // The larger ratio wins, so neither axis is enlarged afterwards. From 100 by 200 dots to 200
    // by 300 the ratios are 2 and 1.5, and a 300 dpi page asks for 600 dpi.
    const double scale = std::max(1.0 * size.width / natural.width, 1.0 * size.height / natural.height);
    const Decoding decoding = drawn_at(context_.dpi * scale);
    // The crop is rescaled to the size that the header reports, not to source_ times the scale, as
    // the converter delivers whole pixels.
    const Size drawn = size_of(decoding.header);
    Picture picture{.decoding = decoding,
                    .crop = {rescaled(crop_.columns, source_.width, drawn.width),
                             rescaled(crop_.rows, source_.height, drawn.height)},
                    .orientation = orientation(),
                    .fills = size.area(),
                    .shown = shown,
                    .scale_mode = context_.scale_mode,
                    // A drawing has no colour where it is transparent, so its alpha always counts.
                    .alpha = decoding.has_alpha() ? AlphaUse::Straight : AlphaUse::None};
    finish_in_colour(picture, PictureSamples::Drawn, false);
    return picture;
}

} // namespace ov::engine
