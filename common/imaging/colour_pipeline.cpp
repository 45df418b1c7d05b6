/*
 * Takes 16-bit pixels through tone tables, cast, saturation and toning to the printer's channels.
 * The constructors decide which steps a picture needs, and ConvertToPrinter runs those on a copy
 * of the input, block by block, ahead of the transform. With no step to run, the input goes to the
 * transform directly.
 */
#include "imaging/colour_pipeline.h"

#include <algorithm>
#include <cmath>

namespace ov::imaging {

namespace {

/// A block goes through all the steps while it is in the processor's nearest cache.
constexpr std::size_t kBlockPixels = 1024;
constexpr std::size_t kMostChannels = 4;
constexpr float kUnnoticedSaturation = 1e-5f;

/// Makes a table of ink amounts into one of light, which saves inverting every sample before and after it.
void complement(ToneTable& table)
{
    // Light is the complement of ink on both sides of the table, so entries change places as well
    // as values: the new first entry is 65535 less the old last one.
    std::reverse(table.begin(), table.end());
    for (std::uint16_t& entry : table)
        entry = static_cast<std::uint16_t>(UINT16_MAX - entry);
}

/// a* and b* are neutral at 128 * 256, which widening has made 128 * 257.
void recentre_lab(std::span<std::uint16_t> lab)
{
    // L* is skipped. A neutral 32896 comes back as 32768. The length must be a multiple of three.
    for (std::size_t i = 0; i < lab.size(); i += 3)
        for (std::uint16_t& sample : lab.subspan(i + 1, 2))
            sample = static_cast<std::uint16_t>((sample * 256 + kWidening / 2) / kWidening);
}

void repeat_samples(std::span<const std::uint16_t> in, std::size_t times, std::span<std::uint16_t> out)
{
    if (times == 1)
        std::copy(in.begin(), in.end(), out.begin());
    else
        for (std::size_t i = 0; i < in.size(); ++i)
            std::fill_n(&out[i * times], times, in[i]);
}

} // namespace

Corrections::Corrections(const CCorrectionParams& set, ColourSpace space) : space_(space)
{
    if (space == ColourSpace::Lab)
        return;
    if (changes_tones(set.tone, channel_count(space)))
        tables_ = ExpandCorrectionLuts16(set.tone, channel_count(space));
    // Gray and RGB samples hold light, but the tables are made for ink.
    if (space != ColourSpace::Cmyk)
        std::for_each(tables_.begin(), tables_.end(), complement);

    if (space == ColourSpace::Gray)
        return;
    if (const auto cast = ColorCastParams::FromCastControls(set); cast.changes_colours())
        cast_ = cast;
    if (std::abs(set.cast.Saturation - 1) > kUnnoticedSaturation)
        saturation_ = set.cast.Saturation;
}

void Corrections::apply(std::span<std::uint16_t> pixels) const
{
    ApplyToneTables(tables_, pixels);
    if (cast_)
        ApplyColorCast(*cast_, space_, pixels);
    if (saturation_)
        ApplySaturation(*saturation_, space_, pixels);
}

// The parameter has been moved from by the time corrections_ is made, so the later initialisers
// read chain_, which must stay declared ahead of them.
ColourPipeline::ColourPipeline(const PictureColour& picture, PrintChain chain)
    : chain_(std::move(chain)), corrections_(picture.corrections, chain_.space),
      recentres_lab_(picture.widened && chain_.space == ColourSpace::Lab)
{
    if (tones(picture)) {
        toning_ = picture.toning;
        if (std::optional<Toner> toner = Toner::BuildLabTransforms(*picture.toning, *chain_.source, chain_.intent))
            toner_ = std::make_shared<const Toner>(std::move(*toner));
    }
}

ColourPipeline::ColourPipeline(const PictureColour& picture, PrintChain chain, const ColourPipeline& earlier)
    : chain_(std::move(chain)), corrections_(picture.corrections, chain_.space),
      recentres_lab_(picture.widened && chain_.space == ColourSpace::Lab)
{
    if (!tones(picture))
        return;
    toning_ = picture.toning;
    // toning_ is kept even when no toner could be built, so a matching earlier pipeline then hands
    // on its empty toner_ and the build is not tried again. An earlier pipeline that did not tone
    // has no toning_ and cannot match.
    if (earlier.toning_ == toning_ && earlier.chain_.source == chain_.source && earlier.chain_.intent == chain_.intent)
        toner_ = earlier.toner_;
    else if (std::optional<Toner> toner = Toner::BuildLabTransforms(*picture.toning, *chain_.source, chain_.intent))
        toner_ = std::make_shared<const Toner>(std::move(*toner));
}

bool ColourPipeline::tones(const PictureColour& picture) const
{
    // Both constructors dereference the toning and the source once this holds, so it has to test
    // them.
    return picture.toning && chain_.space == ColourSpace::Rgb && chain_.source && !chain_.printer_has_gray_data;
}

void ColourPipeline::ConvertToPrinter(std::span<const std::uint16_t> in, std::span<std::uint16_t> out) const
{
    const std::size_t in_channels = input_channels();
    const std::size_t out_channels = output_channels();
    if (out.size() < in.size() / in_channels * out_channels)
        throw std::out_of_range("converted pixels do not fit their buffer");
    if (!corrections_.changes_pixels() && !toner_ && !recentres_lab_)
        return transform(in, out);

    // The input is read-only and the steps work in place, hence the copy. 2500 pixels go as 1024,
    // 1024 and 452; a count of 0 ends the loop.
    std::array<std::uint16_t, kBlockPixels * kMostChannels> storage;
    while (const std::size_t count = std::min(in.size() / in_channels, kBlockPixels)) {
        const std::span block(storage.data(), count * in_channels);
        std::copy_n(in.begin(), block.size(), block.begin());
        if (recentres_lab_)
            recentre_lab(block);
        corrections_.apply(block);
        if (toner_)
            toner_->apply(block);
        transform(block, out);
        in = in.subspan(block.size());
        out = out.subspan(count * out_channels);
    }
}

void ColourPipeline::transform(std::span<const std::uint16_t> in, std::span<std::uint16_t> out) const
{
    // Without a transform each sample is repeated, as one gray into three equal channels. The
    // division is whole, so the output channels must then be a multiple of the input's.
    if (chain_.transform)
        EvaluateRow16To16(chain_.transform, in, out);
    else
        repeat_samples(in, output_channels() / input_channels(), out);
}

} // namespace ov::imaging
