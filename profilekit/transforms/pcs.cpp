/*
 * Builds transforms between and within Lab and XYZ out of white points, bit depths or the
 * behaviour of another transform. Most of them fill in the descriptive fields and pass through
 * with_stage, which wraps a single pixel stage in a kernel and attaches it. The range transforms
 * first run their source on its extreme inputs to learn its darkest and lightest colours, and the
 * bit depth transform is expressed as a small LUT for build_lut. The exported functions at the end
 * turn these values into handles.
 */
#include "profilekit/transforms/pcs.h"

#include "numerics/lightness.h"
#include "numerics/rounding.h"
#include "profilekit/pixels/pcs_stages.h"
#include "profilekit/profile/lut_tag.h"
#include "profilekit/transforms/builders.h"

namespace ov::profilekit {
namespace {

// `channels` is both the input and the output count, so this suits only stages that keep the
// number of channels. The caller sets the kind and the spaces beforehand, because attach is given
// the kind from `xform`.
icXformInternal with_stage(icXformInternal xform, std::unique_ptr<Stage> stage, int channels = 3)
{
    icKernel kernel{.in_channels = channels, .out_channels = channels};
    kernel.body.push_back(std::move(stage));
    attach(xform.kind, std::move(kernel), xform);
    return xform;
}

LabColour lab_of(const std::uint16_t* samples, const icXformInternal& source)
{
    // Any output space but XYZ is taken to hold Lab samples already, which pass through
    // unconverted.
    if (source.outSpace != 'XYZ ')
        return {samples[0], samples[1], samples[2]};
    const auto f = [&](int channel) {
        // The floor of 1 prevents a division by zero for an empty illuminant channel, and the cap
        // of 1.0 keeps anything brighter than white at L* 100. A sample equal to the illuminant
        // gives f = 1, thus 116 - 16 = 100.
        return numerics::lab_f(std::min(samples[channel] / std::max<double>(source.illuminant[channel], 1), 1.0));
    };
    const auto chroma = [](double value) {
        return std::clamp(kLabNeutral + static_cast<int>(value * kLabChromaUnit), 0, kFullScale);
    };
    return {numerics::round_to_u16((116 * f(1) - 16) * kLabLightnessUnit), chroma(500 * (f(0) - f(1))),
            chroma(200 * (f(1) - f(2)))};
}

/// What the source makes of all channels at zero and at full scale.
LabRange MakeLabRange(const icXformInternal& source)
{
    // Exactly three output channels are required because `colours` has room for two pixels of
    // three samples.
    require(source.data && source.outChannels == 3, icBadTransform);
    Table extremes(source.inChannels, 0);
    // Appends a second pixel behind the first: with three input channels the table reads 0, 0, 0
    // and then three times full scale.
    extremes.resize(2 * extremes.size(), kFullScale);
    std::uint16_t colours[6];
    source.data->convert(extremes.data(), colours, 2);
    const LabColour at_zero = lab_of(colours, source);
    const LabColour at_full = lab_of(colours + 3, source);
    // The lighter colour goes first. Additive sources are lighter at full scale and inks at zero,
    // so the measured lightness decides and not the colour space.
    return at_full[0] > at_zero[0] ? LabRange{at_full, at_zero} : LabRange{at_zero, at_full};
}

icXformInternal range_xform(icSignature kind, const icXformInternal& source)
{
    const LabRange range = MakeLabRange(source);
    return with_stage({.kind = kind,
                       .illuminant = source.illuminant,
                       .mediaWhite = source.mediaWhite,
                       .inSpace = 'Lab ',
                       .outSpace = 'Lab '},
                      kind == 'PtoR' ? make_range_compression(range) : make_range_expansion(range));
}

icXformInternal bit_depth_xform(const std::array<int, 3>& bits)
{
    LutTag lut = blank_lut16(3, 2, 2, 3, 2);
    for (std::size_t channel = 0; channel < 3; ++channel) {
        // Fills the eight corners so that each maps to itself, and interpolation between them
        // returns the input. The first channel is the highest bit of the index: corner 5, binary
        // 101, has channels 0 and 2 at full scale and channel 1 at zero.
        for (std::size_t corner = 0; corner < 8; ++corner)
            lut.grid[corner * 3 + channel] = corner & (4 >> channel) ? kFullScale : 0;
        // The top of the output curve is the largest number of that many bits, so 8 gives 255 and
        // 0 gives 0. The clamp keeps the shift valid and the result within 16 bits.
        lut.last[channel].back() = (1 << std::clamp(bits[channel], 0, 16)) - 1;
    }
    icXformInternal xform{.illuminant = kD50,
                          .mediaWhite = kD50,
                          .intent = icAbsoluteColorimetric,
                          .direction = icCombined,
                          .inSpace = 'Lab ',
                          .outSpace = 'Lab '};
    build_lut(std::move(lut), Interpolation::Multilinear, xform);
    return xform;
}

template <class Make>
icXformInternal* handle_or_null(Make make)
{
    // The result of guarded_make is dropped here, so the pointer, which starts out null, is all
    // the caller has to judge success by.
    icXformInternal* xform = nullptr;
    guarded_make(&xform, [&] { return handle_of(make()); });
    return xform;
}

icWhitePoint white_at(const std::uint16_t* xyz)
{
    return {xyz[0], xyz[1], xyz[2]};
}

} // namespace

icXformInternal lab_to_xyz_xform(const icWhitePoint& illuminant, const icWhitePoint& media_white, bool full_range_l)
{
    return with_stage(
        {.kind = 'LtoX', .illuminant = illuminant, .mediaWhite = media_white, .inSpace = 'Lab ', .outSpace = 'XYZ '},
        MakeLabToXyz(illuminant, full_range_l));
}

icXformInternal xyz_to_lab_xform(const icWhitePoint& illuminant, const icWhitePoint& media_white)
{
    return with_stage(
        {.kind = 'XtoL', .illuminant = illuminant, .mediaWhite = media_white, .inSpace = 'XYZ ', .outSpace = 'Lab '},
        MakeXyzToLab(illuminant));
}

icXformInternal icGetFlareXform(const icXformInternal& like, float amount)
{
    const icXformInternal flare{.kind = 'Flar',
                                .illuminant = like.illuminant,
                                .mediaWhite = like.mediaWhite,
                                .inSpace = 'XYZ ',
                                .outSpace = 'XYZ '};
    // This stage works on the input channels of `like`, so it takes their count instead of the
    // usual three.
    if (like.intent == icPerceptual)
        return with_stage(flare, MakeFlare(like.illuminant, like.inChannels, amount), like.inChannels);
    return with_stage(flare, MakeWhiteFlare(like.illuminant, amount));
}

icXformInternal icGetAbsoluteXform(const icWhitePoint& from, const icWhitePoint& to, icRenderingIntent intent)
{
    // The target white becomes the illuminant of the result, and the white being scaled from is
    // recorded as its media white.
    return with_stage(
        {.kind = 'AbsX', .illuminant = to, .mediaWhite = from, .intent = intent, .inSpace = 'XYZ ', .outSpace = 'XYZ '},
        make_white_scaling(from, to));
}

} // namespace ov::profilekit

using namespace ov::profilekit;

icXformInternal* icGetLabToXyzXform(const std::uint16_t* illuminant, const std::uint16_t* mediaWhite, bool fullRangeL)
{
    return handle_or_null([&] { return lab_to_xyz_xform(white_at(illuminant), white_at(mediaWhite), fullRangeL); });
}

icXformInternal* icGetXyzToLabXform(const std::uint16_t* illuminant, const std::uint16_t* mediaWhite)
{
    return handle_or_null([&] { return xyz_to_lab_xform(white_at(illuminant), white_at(mediaWhite)); });
}

icXform_t_tag* icGetPerceptualToRelativeXform(const icXform_t_tag* source)
{
    // A null source and any source that is not RGB yield null. The opposite direction below
    // refuses only null.
    return source && source->inSpace == 'RGB ' ? handle_or_null([&] { return range_xform('PtoR', *source); }) : nullptr;
}

icXform_t_tag* icGetRelativeToPerceptualXform(const icXform_t_tag* source)
{
    return source ? handle_or_null([&] { return range_xform('RtoP', *source); }) : nullptr;
}

int icMakeLabXform(int bitsL, int bitsA, int bitsB, icXform_t_tag** xform)
{
    return guarded_make(xform, [&] { return handle_of(bit_depth_xform({bitsL, bitsA, bitsB})); });
}
