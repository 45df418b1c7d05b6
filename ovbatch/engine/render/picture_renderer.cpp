/*
 * Maps an area of the placed picture back to the source pixels it needs, and renders those pixels
 * into the page's samples. source_of and resample both go through needed_for, so the rows fetched
 * for an area fit what its rendering reads. Inside, resample sharpens and scales in the scaler's
 * coordinates, which start at the picture's own corner. Each scaled row then goes either through
 * the colour pipeline or through the screen.
 */
#include "ovbatch/engine/render/picture_renderer.h"

#include "ovbatch/engine/render/blending.h"
#include "ovbatch/engine/render/turning.h"

namespace ov::engine {
namespace {

imaging::Scaler make_scaler(const Picture& picture, Size source, int channels)
{
    const Size target = size_of(picture.fills);
    return imaging::Scaler({.x = {.input_size = source.width, .output_size = target.width},
                            .y = {.input_size = source.height, .output_size = target.height},
                            .channels = channels,
                            .mode = picture.scale_mode});
}

template <class Sample>
DeepPixels deepened(Window<const Sample> window)
{
    DeepPixels deep(window.area, window.channels);
    for (int row = window.area.rows.begin; row < window.area.rows.end; ++row) {
        // Either depth ends up as 16-bit samples, so the alpha arithmetic needs one version.
        if constexpr (sizeof(Sample) == 1)
            imaging::widen_samples(window.row(row), deep.window().row(row));
        else
            std::copy(window.row(row).begin(), window.row(row).end(), deep.window().row(row).begin());
    }
    return deep;
}

} // namespace

double source_pixels_per_row(const Picture& picture)
{
    // An average: a crop of 2000 by 1500 placed on 500 rows gives 6000. It holds for turned
    // pictures too, as turning keeps the pixel count.
    return static_cast<double>(pixel_count(picture.crop)) / picture.fills.rows.size();
}

// Members are initialised in the order of their declaration, so channels_ and source_size_ must
// stay declared before scaler_.
PictureRenderer::PictureRenderer(const Picture& picture, DeviceSpace space)
    : picture_(picture), device_(traits_of(space)), channels_(imaging::channel_count(picture.decoding.space())),
      source_size_(picture.orientation.applied_to(size_of(picture.crop))),
      scaler_(make_scaler(picture, source_size_, channels_))
{
    if (picture.sharpening)
        sharpener_ =
            imaging::Sharpener::for_picture({source_size_.width, source_size_.height, channels_}, *picture.sharpening);
    if (picture.uses_alpha())
        alpha_scaler_ = make_scaler(picture, source_size_, 1);
    // Exactly one of pipeline_ and screen_ gets a value, and render relies on that when it picks
    // how to finish a row.
    if (const auto* colour = std::get_if<ColourPlan>(&picture.finish)) {
        pipeline_.emplace(colour->picture, *colour->chain);
        if (colour->display)
            display_ = *colour->display;
    } else {
        screen_.emplace(std::get<ScreenSettings>(picture.finish));
    }
}

Area PictureRenderer::to_scaled(Area area) const
{
    // If the picture begins at column 200 of the placement, column 250 becomes 50.
    return shifted(area, -picture_.fills.columns.begin, -picture_.fills.rows.begin);
}

Area PictureRenderer::needed_for(Area scaled) const
{
    // Goes backwards through the rendering: first what the scaler reads, then what the sharpener
    // reads to make that.
    const Area sharp = scaler_.source_of(scaled);
    return sharpener_ ? sharpener_->source_of(sharp) : sharp;
}

Area PictureRenderer::source_of(Area area) const
{
    // The orientation works within the crop, so the crop's corner is added last to reach the
    // coordinates of the stream.
    const Area in_crop = picture_.orientation.source_of(needed_for(to_scaled(area)), source_size_);
    return shifted(in_crop, picture_.crop.columns.begin, picture_.crop.rows.begin);
}

void PictureRenderer::render(const SourceRows& rows, DeepWindow colour, DeepWindow alpha) const
{
    const Area area = colour.area;
    const DeepPixels scaled(to_scaled(area), channels_);
    // The window is a copy, so this renames the coordinates without moving pixels. The scaler
    // addresses its output by the scaled area, and the caller's alpha window must have the same
    // size.
    if (alpha_scaler_)
        alpha.area = to_scaled(area);
    if (picture_.decoding.header.bytes_per_sample == 1)
        resample<std::uint8_t>(rows, scaled.window(), alpha);
    else
        resample<std::uint16_t>(rows, scaled.window(), alpha);

    for (int y = area.rows.begin; y < area.rows.end; ++y) {
        const std::span<const std::uint16_t> row = scaled.view().row(y - picture_.fills.rows.begin);
        if (screen_)
            screen_row(row, area.columns.begin, y, colour.row(y));
        else
            convert_row(row, colour.row(y));
    }
}

template <class Sample>
void PictureRenderer::resample(const SourceRows& rows, DeepWindow colour, DeepWindow alpha) const
{
    const Area needed = needed_for(colour.area);
    const int samples = picture_.decoding.format().channels;
    // Colour comes after alpha within a pixel: with 4 samples and 3 channels it starts at sample
    // 1, and without alpha at sample 0.
    const auto source = turned<Sample>(rows, {samples - channels_, samples}, picture_.orientation, needed, channels_);
    DeepPixels source_alpha;
    if (alpha_scaler_) {
        source_alpha = deepened(turned<Sample>(rows, {0, samples}, picture_.orientation, needed, 1).view());
        alpha_scaler_->scale(source_alpha.view(), alpha);
    }

    if (sharpener_) {
        // The sharpener reads the wider needed area and fills just what the scaler takes in.
        const DeepPixels sharp(scaler_.source_of(colour.area), channels_);
        sharpener_->sharpen(source.view(), sharp.window());
        scale_colour(sharp.view(), source_alpha.view(), colour);
    } else {
        scale_colour(source.view(), source_alpha.view(), colour);
    }

    // Unmixing waits until colour and alpha are both scaled, so that they still match. Paper is
    // full in every colour space but CMYK, where it is zero; colours weighted by scale_colour had
    // a backdrop of zeros.
    const bool over_paper = picture_.alpha == AlphaUse::OverPaper;
    if (over_paper || weighs_by_alpha()) {
        const bool paper_is_full = over_paper && picture_.decoding.space() != imaging::ColourSpace::Cmyk;
        for (int y = colour.area.rows.begin; y < colour.area.rows.end; ++y)
            unmix(colour.row(y), alpha.row(y), paper_is_full ? kFullScale : 0);
    }
}

bool PictureRenderer::weighs_by_alpha() const
{
    // Weights matter where neighbouring pixels are averaged. An opaque 1000 beside a transparent
    // 60000 would average to 30500. Weighted, they give 500 at half alpha, which unmix turns back
    // into 1000.
    return picture_.alpha == AlphaUse::Straight && !scaler_.passes_through() &&
           picture_.scale_mode != imaging::ScaleMode::Nearest;
}

template <class Sample>
void PictureRenderer::scale_colour(Window<const Sample> colour, Window<const std::uint16_t> alpha, DeepWindow out) const
{
    if (!weighs_by_alpha())
        return scaler_.scale(colour, out);
    const DeepPixels weighted = deepened(colour);
    // After sharpening, the alpha may cover a wider area than the colour, so its row is cut to the
    // colour's columns.
    for (int y = colour.area.rows.begin; y < colour.area.rows.end; ++y)
        mix_with_zero(weighted.window().row(y), alpha.row(y, colour.area.columns));
    scaler_.scale(weighted.view(), out);
}

void PictureRenderer::convert_row(std::span<const std::uint16_t> in, std::span<std::uint16_t> out) const
{
    pipeline_->ConvertToPrinter(in, out);
    // Works in place on the row that the pipeline has just filled.
    imaging::EvaluateRow16To16(display_, out, out);
}

void PictureRenderer::screen_row(std::span<const std::uint16_t> gray, int left, int y,
                                 std::span<std::uint16_t> out) const
{
    auto to = out.begin();
    for (int x = 0; x < std::ssize(gray); ++x) {
        // The screen gets the position in the placement, not in the band, so its pattern runs on
        // across band edges. Gray is turned round into an amount of ink: full gives 0.
        const bool inked = screen_->is_inked(left + x, y, kFullScale - gray[x]);
        for (const std::uint16_t sample : std::span(inked ? device_.black : device_.paper).first(device_.samples))
            *to++ = sample;
    }
}

} // namespace ov::engine
