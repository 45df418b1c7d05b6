// Getting a transform from a profile, storing one in it, and a transform's life.
#include "profilekit/profile/lut_tag.h"
#include "profilekit/transforms/builders.h"

#include <atomic>

using namespace ov;
using namespace ov::profilekit;

namespace {

/// Absolute colorimetric rendering uses the relative table.
std::optional<icTagSignature> lut_signature(icRenderingIntent intent, icTransType direction)
{
    // One gamut tag serves every intent, so the intent is not checked first.
    if (direction == icGamutCheck)
        return 'gamt';
    if ((direction != icDeviceToPcs && direction != icPcsToDevice) || intent < 0 || intent > icAbsoluteColorimetric)
        return std::nullopt;
    // Adding the intent to the signature changes its last character: saturation, 2, turns 'A2B0'
    // into 'A2B2'. Absolute, 3, is mapped to 1 and shares 'A2B1'.
    return (direction == icDeviceToPcs ? 'A2B0' : 'B2A0') + (intent == icAbsoluteColorimetric ? 1 : int{intent});
}

// Tries the wanted intent, then perceptual, relative colorimetric and saturation, and takes the
// first whose tag the profile has. A profile with only 'B2A1' thus answers a saturation request
// after 'B2A2' and 'B2A0' have failed. An intent out of range is passed over like a missing tag.
std::optional<icTagSignature> find_lut(const icProfileInternal& profile, icRenderingIntent intent,
                                       icTransType direction)
{
    for (const icRenderingIntent candidate : {intent, icPerceptual, icRelativeColorimetric, icSaturation}) {
        if (const auto sig = lut_signature(candidate, direction); sig && profile.has(*sig))
            return sig;
    }
    return std::nullopt;
}

/// The plain request takes a display to be seen with eyes that are adapted to its white.
enum class DisplayWhite { Illuminant, AsTagged };

// Has to run before build, which looks up tags by the intent and direction set here and reads
// tables by the two spaces.
icXformInternal describe(const icProfileInternal& profile, icRenderingIntent intent, icTransType direction,
                         DisplayWhite display_white)
{
    const icHeader& header = profile.header;
    icXformInternal xform{.illuminant = white_point_of(header.illuminant),
                          .mediaWhite = white_point_of(header.illuminant),
                          .intent = intent,
                          .direction = direction,
                          .inSpace = header.colorSpace,
                          .outSpace = header.pcs,
                          .deviceClass = header.deviceClass};
    const bool is_rgb_display = header.deviceClass == 'mntr' && header.colorSpace == 'RGB ';
    // The result of guarded is not looked at: when 'wtpt' cannot be read or parsed, the assignment
    // is not reached and the illuminant set above stays as the media white.
    if (!is_rgb_display || display_white == DisplayWhite::AsTagged)
        guarded([&] { xform.mediaWhite = white_point_of(parse_xyz_tag(profile.read('wtpt'))); });
    // The spaces above are set for device to PCS; these two directions read from the PCS instead.
    // A gamut check gives no device values, so its output is named gray.
    if (direction == icPcsToDevice || direction == icGamutCheck) {
        xform.inSpace = header.pcs;
        xform.outSpace = direction == icGamutCheck ? icSignature{'GRAY'} : header.colorSpace;
    }
    return xform;
}

// Picks the source of the kernel in a fixed order: a table, then toning for a gray profile with
// 'qmgd', then curves and a matrix. A gray profile that has a table for the direction therefore
// ignores the toning.
void build(const icProfileInternal& profile, const Toning& toning, icXformInternal& xform)
{
    if (const auto sig = find_lut(profile, xform.intent, xform.direction)) {
        const Bytes tag = profile.read(*sig);
        xform.kind = tag_reader(tag).u32();
        // Another tag type leaves the kind set but no data, without an error here;
        // icCheckXformChain refuses such a record later.
        if (is_lut_type(xform.kind))
            build_lut(read_lut_tag(tag, xform.inSpace, xform.outSpace), interpolation_from(xform.inSpace), xform);
    } else if (xform.direction != icDeviceToPcs && xform.direction != icPcsToDevice) {
        // Curves and a matrix cannot stand in for a gamut table, so the record stays without data.
        return;
    } else if (profile.header.colorSpace == 'GRAY' && profile.has('qmgd')) {
        build_toned_gray(profile, toning, xform);
    } else {
        (xform.direction == icDeviceToPcs ? build_trc_matrix : build_matrix_trc)(profile, xform.intent, xform);
    }
}

/// The channels of a colour space that the header may name; nothing for a space that no profile names.
std::optional<int> channels_of_space(icSignature space)
{
    switch (space) {
    case 'GRAY':
        return 1;
    case 'XYZ ':
    case 'Lab ':
    case 'Luv ':
    case 'YCbr':
    case 'Yxy ':
    case 'RGB ':
    case 'HSV ':
    case 'HLS ':
    case 'CMY ':
        return 3;
    case 'CMYK':
    case 'LuvK':
        return 4;
    default:
        break;
    }
    // Takes upper case only: '9' gives 9, 'A' gives 10 and 'F' gives 15. '0' and other characters
    // give nothing, so 'MCH0' counts as an unknown space.
    const auto hexadecimal = [](int digit) -> std::optional<int> {
        if (digit >= '1' && digit <= '9')
            return digit - '0';
        if (digit >= 'A' && digit <= 'F')
            return digit - 'A' + 10;
        return std::nullopt;
    };
    // '2CLR' to 'FCLR' name their count in the first character, 'MCH1' to 'MCHF' in the last.
    if ((space & 0x00FFFFFF) == 0x00434C52 && (space >> 24) != '1')
        return hexadecimal(static_cast<int>(space >> 24));
    if ((space & 0xFFFFFF00) == 0x4D434800)
        return hexadecimal(static_cast<int>(space & 0xFF));
    return std::nullopt;
}

/// A header that names another colour space than the one that the tags work in, or one that no profile names, is
/// damaged: the transform would read or write pixels of a width that nobody knows.
void require_header_fits(const icXformInternal& xform)
{
    const auto fits = [](icSignature space, int channels) {
        const std::optional<int> expected = channels_of_space(space);
        return expected && *expected == channels;
    };
    // For a gamut check describe puts in 'GRAY' itself, so the output space is no claim of the
    // header's to be tested.
    const bool checks_output = xform.direction != icGamutCheck;
    require(fits(xform.inSpace, xform.inChannels) && (!checks_output || fits(xform.outSpace, xform.outChannels)),
            icBadProfile);
}

// The icXformGet overloads end here. The width check must follow build, because the channel counts
// that it compares are set along with the kernel.
int get_xform(const icProfile_t_tag* profile, icRenderingIntent intent, icTransType direction, const Toning& toning,
              icXform_t_tag** result, DisplayWhite display_white = DisplayWhite::AsTagged)
{
    return guarded_make(result, [&] {
        icXformInternal xform = describe(valid(profile), intent, direction, display_white);
        build(*profile, toning, xform);
        // A toned gray drives several gray inks from the one gray of its header.
        if (xform.data && xform.kind != 'KtoL' && xform.kind != 'LtoK')
            require_header_fits(xform);
        return handle_of(std::move(xform));
    });
}

} // namespace

int icXformGet(const icProfile_t_tag* profile, icRenderingIntent intent, icTransType direction, icXform_t_tag** xform)
{
    static constexpr float kThirds[] = {0.333f, 0.667f};
    // Only a pointer to this array goes into the toning, so it has to live until get_xform
    // returns.
    std::array<std::uint16_t, 8> neutral;
    neutral.fill(kLabNeutral);
    const Toning toning{.blend = TintBlend::Segments,
                        .tint = neutral.data(),
                        .segments = direction == icDeviceToPcs ? 3 : 2,
                        .ranges = kThirds};
    // This overload alone asks for DisplayWhite::Illuminant, so an RGB display keeps the
    // illuminant as its media white; the others try 'wtpt' for every device.
    return get_xform(profile, intent, direction, toning, xform, DisplayWhite::Illuminant);
}

int icXformGet(const icProfile_t_tag* profile, icRenderingIntent intent, icTransType direction,
               const std::uint16_t* tint, icXform_t_tag** xform)
{
    return get_xform(profile, intent, direction, {.blend = TintBlend::Single, .tint = tint, .contrast = 0.0f}, xform);
}

int icXformGet(const icProfile_t_tag* profile, icRenderingIntent intent, icTransType direction,
               const std::uint16_t* tint, const float* lCurve, icXform_t_tag** xform)
{
    return get_xform(profile, intent, direction, {.blend = TintBlend::Single, .tint = tint, .l_curve = lCurve}, xform);
}

int icXformGet(const icProfile_t_tag* profile, icRenderingIntent intent, icTransType direction,
               const std::uint16_t* tint, float tintGamma, const float* lCurve, icXform_t_tag** xform)
{
    const Toning toning{.blend = TintBlend::Gamma, .tint = tint, .gamma = tintGamma, .l_curve = lCurve};
    return get_xform(profile, intent, direction, toning, xform);
}

int icXformGet(const icProfile_t_tag* profile, icRenderingIntent intent, icTransType direction,
               const std::uint16_t* tint, float tintGamma, icXform_t_tag** xform, int useToneCurve, float contrast)
{
    Toning toning{.blend = TintBlend::Gamma, .tint = tint, .gamma = tintGamma};
    // With useToneCurve at zero the argument is ignored and contrast keeps the default of Toning.
    if (useToneCurve)
        toning.contrast = contrast;
    return get_xform(profile, intent, direction, toning, xform);
}

int icXformGet(const icProfile_t_tag* profile, icRenderingIntent intent, icTransType direction,
               const std::uint16_t* tint, int tintSegments, const float* tintRanges, const float* lCurve,
               icXform_t_tag** xform)
{
    const Toning toning{
        .blend = TintBlend::Segments, .tint = tint, .segments = tintSegments, .ranges = tintRanges, .l_curve = lCurve};
    return get_xform(profile, intent, direction, toning, xform);
}

int icXformGet(const icProfile_t_tag* profile, icRenderingIntent intent, icTransType direction,
               const std::uint16_t* tint, int tintSegments, const float* tintRanges, icXform_t_tag** xform,
               int useToneCurve, float contrast)
{
    Toning toning{.blend = TintBlend::Segments, .tint = tint, .segments = tintSegments, .ranges = tintRanges};
    if (useToneCurve)
        toning.contrast = contrast;
    return get_xform(profile, intent, direction, toning, xform);
}

int icXformSet(icProfile_t_tag* profile, icTagTypeSignature type, icRenderingIntent intent, icTransType direction,
               const icXform_t_tag* xform)
{
    return guarded([&] {
        require(valid(profile).editable, icBadProfile);
        // What gets stored is the table itself, so a transform whose kernel holds none cannot be
        // set.
        require(xform && xform->data && xform->data->table, icBadTransform);
        // An absolute intent gives the relative tag, so setting it replaces the relative
        // colorimetric table.
        const auto sig = lut_signature(intent, direction);
        // The type is compared with the kind only when it is a table type. write_lut_tag is not
        // told the type, so it has no say in what is written.
        require(sig && (!is_table_lut_type(type) || type == xform->kind), icBadTransform);
        profile->put(*sig, write_lut_tag(*xform->data->table, xform->outSpace));
    });
}

int icXformGetDesc(const icXform_t_tag* xform, icXformDesc_t* desc)
{
    if (!xform || !desc)
        return icBadTransform;
    *desc = {xform->kind,     xform->intent,     xform->direction,  xform->inSpace,
             xform->outSpace, xform->inChannels, xform->outChannels};
    return icOk;
}

void icXformInc(icXform_t_tag* xform)
{
    // refCount is a plain member, so while threads share a transform, changes to it must go
    // through atomic_ref, as here and in icXformFree.
    if (xform)
        ++std::atomic_ref(xform->refCount);
}

void icXformFree(icXform_t_tag* xform)
{
    // The test uses the value that the atomic decrement returns, so of several threads letting go
    // at once, only the one that takes the count from 1 to 0 deletes. Reading refCount again
    // afterwards could touch a record that is already gone.
    if (xform && --std::atomic_ref(xform->refCount) < 1)
        delete xform;
}
