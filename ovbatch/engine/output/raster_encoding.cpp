/*
 * Turns a band of 16-bit page pixels into the samples that its destination expects, and describes
 * them in the raster header. The device space and the destination, fixed at construction, choose
 * between inverting, converting to Lab and passing through; narrowing to 8 bits comes last.
 */
#include "ovbatch/engine/output/raster_encoding.h"

#include "ovbatch/engine/failure.h"

namespace ov::engine {
namespace {

void gray_to_amount(std::span<std::uint16_t> pixels)
{
    for (std::uint16_t& sample : pixels)
        sample = kFullScale - sample;
}

/// A gray ink set reads three samples as an amount and two tints, and would print white RGB as black.
void rgb_to_amount(std::span<std::uint16_t> pixels)
{
    constexpr int kSamples = 3;
    // Without saturation the three samples are the same gray, so the first one is enough below.
    imaging::ApplySaturation(0, imaging::ColourSpace::Rgb, pixels);
    for (std::size_t at = 0; at < pixels.size(); at += kSamples) {
        pixels[at] = kFullScale - pixels[at];
        pixels[at + 1] = pixels[at + 2] = kNoTint;
    }
}

ByteView narrow_in_place(std::span<std::uint16_t> pixels)
{
    // The bytes fill the front half of the same memory. Sample n lies at byte 2n and its result
    // goes to byte n, so writing never overtakes the samples still to be read; `piece` keeps a
    // step from overwriting its own source.
    const ByteSpan narrow = writable_bytes_of(pixels).first(pixels.size());
    std::array<std::uint8_t, 4096> piece;
    for (std::size_t at = 0; at < pixels.size(); at += piece.size()) {
        const std::size_t count = std::min(piece.size(), pixels.size() - at);
        imaging::narrow_samples(pixels.subspan(at, count), ByteSpan(piece).first(count));
        std::copy_n(piece.begin(), count, &narrow[at]);
    }
    return narrow;
}

} // namespace

RasterEncoding::RasterEncoding(DeviceSpace space, Destination destination) : space_(space), destination_(destination)
{
    if (space == DeviceSpace::TonedGray && destination.kind == Destination::ColourInks)
        fail("the printer profile is for a gray ink set, but the job's ink set is not one.");
}

GatewayRasterHeader RasterEncoding::header_for(const Page& page) const
{
    return {.rows = page.size.height,
            .columns = page.size.width,
            .x_resolution = page.dpi,
            .y_resolution = page.dpi,
            .samples_per_pixel = traits_of(space_).samples,
            .bytes_per_sample = destination_.sixteen_bits ? 2 : 1};
}

// The result is a view into `pixels`, whose old values are gone: use it before the memory is
// filled again, and encode a band once.
ByteView RasterEncoding::encode(std::span<std::uint16_t> pixels) const
{
    if (space_ == DeviceSpace::Gray && destination_.kind != Destination::File)
        gray_to_amount(pixels);
    if (space_ == DeviceSpace::Rgb && destination_.kind == Destination::GrayInks) {
        if (destination_.lab)
            imaging::rgb_to_inverted_lab(*destination_.lab, pixels);
        else
            rgb_to_amount(pixels);
    }
    return destination_.sixteen_bits ? bytes_of(pixels) : narrow_in_place(pixels);
}

} // namespace ov::engine
