/*
 * Draws an image into a Splash bitmap in tiles, either by overwriting the pixels or by blending
 * them. The constructor fixes the transform and the visible bounds; the setters then load a colour
 * layer and a mask through the image store, reduced to about the size on the page. Painting comes
 * last and resamples those layers for each tile. Without a colour layer the solid colour shows
 * through the mask.
 */
#include "converters/pdf/images/image_painter.h"

#include "converters/pdf/document.h"

#include <splash/Splash.h>
#include <splash/SplashBitmap.h>

#include <algorithm>

namespace ov::pdf {
namespace {

/// Small enough that the part of an image under a tile is small at any angle.
constexpr int kTileSide = 512;
/// From this enlargement on, an image that does not ask for interpolation is meant to show its pixels: a bar code.
constexpr double kBlockyEnlargement = 4;

Window clip_bounds(Splash& splash)
{
    SplashClip& clip = *splash.getClip();
    // Splash's limits are inclusive, so 10 to 19 makes 10 columns. An empty clip has its limits
    // crossed, and becomes a size of 0.
    return {clip.getXMinI(), clip.getYMinI(), std::max(clip.getXMaxI() - clip.getXMinI() + 1, 0),
            std::max(clip.getYMaxI() - clip.getYMinI() + 1, 0)};
}

int channels_of(const SplashBitmap& bitmap)
{
    // Holds for rows without padding, which copy_tile also assumes when it steps by width times
    // channels.
    return bitmap.getRowSize() / bitmap.getWidth();
}

/// Leaves less than two stored pixels to a pixel of the bitmap, which interpolation can bridge.
int reduction_factor(int samples, double length_px)
{
    constexpr double kRoundingSlack = 1e-6;
    // 1000 samples over 300 pixels are reduced by 3, and 599 by 1. The slack lets 600 samples over
    // 300.0000001 pixels still be reduced by 2. A length of zero gives infinity, which the clamp
    // brings down to the upper limit; `samples` must be at least 1, or the limits would cross.
    return static_cast<int>(
        std::clamp<double>(samples / length_px + kRoundingSlack, 1, std::min(samples, Reduction::kLargest)));
}

// Undoes the blending: over a matte of 0, sample 64 at opacity 128 was 64 * 255 / 128 = 127. Where
// the opacity is 0 the colour cannot be recovered and the sample stays, but the pointer still
// moves on.
void remove_matte(const Pixel& matte, int channels, SplashBitmap& tile)
{
    std::uint8_t* sample = tile.getDataPtr();
    for (const int opacity : ByteView(tile.getAlphaPtr(), tile.getWidth() * tile.getHeight()))
        for (int c = 0; c < channels; ++c, ++sample)
            if (opacity != 0)
                *sample = std::clamp(matte[c] + (*sample - matte[c]) * 255 / opacity, 0, 255);
}

} // namespace

ImagePainter::ImagePainter(Splash& splash, GfxState& state, const Object* object, ImageStore& store, bool smooth)
    : splash_(splash), state_(state), store_(store), smooth_(smooth), placement_(state.getCTM()),
      bounds_(placement_.bounds(clip_bounds(splash))), channels_(channels_of(*splash.getBitmap()))
{
    // Without a reference there is no key for the store, and load decodes the image afresh.
    if (object && object->isRef())
        object_ = object->getRefNum();
}

ImageLayer ImagePainter::load(const ImageSource& source, const void* target,
                              const std::function<SampleMeaning()>& meaning)
{
    // Poppler lets a soft mask of no pixels through; there would be nothing to reduce it by.
    if (source.columns < 1 || source.rows < 1)
        throw PdfError("the page is damaged: an image has an impossible layout");
    Reduction reduction;
    if (smooth_)
        reduction = {reduction_factor(source.columns, placement_.width_px()),
                     reduction_factor(source.rows, placement_.height_px())};
    // The meaning is asked for inside the decoding, so its tables are not built unless the samples
    // are to be unpacked.
    const auto decode = [&] { return decode_image(source, meaning(), reduction, store_.space()); };
    const bool blocky = placement_.width_px() >= kBlockyEnlargement * source.columns ||
                        placement_.height_px() >= kBlockyEnlargement * source.rows;
    // The sizes stay fractional: 10 columns reduced by 4 are 2.5 wide though 3 are stored, because
    // the last box covers only half as much of the image. Rounded sizes would stretch it.
    return {.image = object_ ? store_.find_or_decode({*object_, target, reduction.across, reduction.down}, decode)
                             : decode(),
            .columns = static_cast<double>(source.columns) / reduction.across,
            .rows = static_cast<double>(source.rows) / reduction.down,
            .interpolated = smooth_ && (source.interpolate || !blocky)};
}

void ImagePainter::set_colours(const ImageSource& source, GfxImageColorMap& colours, const ColourTarget& target)
{
    // Process colours are the same in every pass over the plates.
    const bool has_named_inks = !colorant_names(base_space(*colours.getColorSpace())).empty();
    const void* converted_for = has_named_inks ? static_cast<const void*>(&target) : target.manager;
    colours_ = load(source, converted_for, [&] { return colour_samples(colours, target); });
}

void ImagePainter::set_mask(const ImageSource& source, const SampleMeaning& meaning)
{
    // The null target keeps a mask apart from colours made of the same object. The key says
    // nothing of `meaning`, so one object must come with the same meaning each time.
    mask_ = load(source, nullptr, [&] { return meaning; });
}

void ImagePainter::paint(unsigned overprinted_channels)
{
    splash_.setOverprintMask(overprinted_channels, false);
    for (int top = bounds_.top; top < bounds_.bottom(); top += kTileSide) {
        for (int left = bounds_.left; left < bounds_.right(); left += kTileSide) {
            const Window tile{left, top, std::min(kTileSide, bounds_.right() - left),
                              std::min(kTileSide, bounds_.bottom() - top)};
            if (overprinted_channels == kNoOverprint && replaces_pixels())
                copy_tile(tile);
            else
                blend_tile(tile);
        }
    }
}

bool ImagePainter::replaces_pixels() const
{
    // Overwriting is right only where nothing below shows through and the tile is filled to its
    // edges, hence no mask, no slant and no clip path. copy_tile reads the colour layer, so an
    // image in a solid colour needs a mask.
    return !mask_.image && placement_.upright() && splash_.getFillAlpha() == 1 && !splash_.getBlendFunc() &&
           !splash_.getSoftMask() && !state_.getTransfer()[0] && splash_.getClip()->getNumPaths() == 0;
}

void ImagePainter::copy_tile(const Window& tile)
{
    SplashBitmap& bitmap = *splash_.getBitmap();
    const std::size_t width = bitmap.getWidth();
    const std::size_t corner = tile.top * width + tile.left;
    placement_.resample(colours_, tile, {bitmap.getDataPtr() + corner * channels_, channels_, width * channels_});
    if (std::uint8_t* alpha = bitmap.getAlphaPtr())
        for (int row = 0; row < tile.rows; ++row)
            std::fill_n(alpha + corner + row * width, tile.columns, 255);
}

void ImagePainter::blend_tile(const Window& tile)
{
    // At right angles and without a mask, the bounds alone give the image's shape.
    const bool has_opacity = mask_.image || !placement_.upright();
    const std::size_t width = tile.columns;
    const std::size_t count = width * tile.rows;
    SplashBitmap pixels(tile.columns, tile.rows, 1, splash_.getBitmap()->getMode(), has_opacity);
    if (!pixels.getDataPtr())
        throw std::bad_alloc();

    if (has_opacity) {
        std::uint8_t* opacity = pixels.getAlphaPtr();
        if (mask_.image)
            placement_.resample(mask_, tile, {opacity, 1, width});
        else
            std::fill_n(opacity, count, 255);
        placement_.trim(tile, opacity);
        // The opacity is made first, so that a tile with nothing to show skips the resampling of
        // colours.
        if (std::all_of(opacity, opacity + count, [](std::uint8_t value) { return value == 0; }))
            return;
    }
    if (colours_.image)
        placement_.resample(colours_, tile, {pixels.getDataPtr(), channels_, width * channels_});
    else
        for (std::size_t i = 0; i < count; ++i)
            std::copy_n(solid_.begin(), channels_, pixels.getDataPtr() + i * channels_);
    // The division needs the tile's opacity, so a matte must come with a mask.
    if (matte_)
        remove_matte(*matte_, channels_, pixels);
    splash_.blitImage(&pixels, has_opacity, tile.left, tile.top);
}

} // namespace ov::pdf
