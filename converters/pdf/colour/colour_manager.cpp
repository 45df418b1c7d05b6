#include "converters/pdf/colour/colour_manager.h"

#include <lcms2.h>

#include <algorithm>
#include <cmath>

namespace ov::pdf {
namespace {

CmsHandle own_profile(cmsHPROFILE profile)
{
    return profile ? CmsHandle(profile, cmsCloseProfile) : nullptr;
}

int components_of(const CmsHandle& profile)
{
    if (!profile)
        return 0;
    switch (cmsGetColorSpace(profile.get())) {
    case cmsSigGrayData:
        return kGray;
    case cmsSigRgbData:
        return kRgb;
    case cmsSigCmykData:
        return kCmyk;
    default:
        return 0;
    }
}

CmsHandle open_profile(ByteView bytes)
{
    return bytes.empty() ? nullptr : own_profile(cmsOpenProfileFromMem(bytes.data(), bytes.size()));
}

CmsHandle open_profile(ByteView bytes, int components)
{
    const CmsHandle profile = open_profile(bytes);
    return components_of(profile) == components ? profile : nullptr;
}

cmsUInt32Number pixel_format(int components)
{
    return components == kGray ? TYPE_GRAY_8 : components == kRgb ? TYPE_RGB_8 : TYPE_CMYK_8;
}

/// Null when the profiles cannot be joined. Without its one-pixel cache a transform can be shared by threads.
CmsHandle make_transform(const CmsHandle& from, cmsUInt32Number from_format, const CmsHandle& to,
                         cmsUInt32Number to_format, int intent, cmsUInt32Number flags = 0)
{
    if (!from || !to)
        return nullptr;
    if (intent < INTENT_PERCEPTUAL || intent > INTENT_ABSOLUTE_COLORIMETRIC)
        intent = INTENT_PERCEPTUAL;
    const cmsHTRANSFORM transform =
        cmsCreateTransform(from.get(), from_format, to.get(), to_format, intent, flags | cmsFLAGS_NOCACHE);
    return transform ? CmsHandle(transform, cmsDeleteTransform) : nullptr;
}

void plain_to_rgb(const std::uint8_t* in, int components, std::uint8_t* rgb)
{
    for (int c = 0; c < kRgb; ++c)
        rgb[c] = components == kGray ? in[0] : components == kRgb ? in[c] : std::max(255 - in[c] - in[3], 0);
}

void plain_from_rgb(const std::uint8_t* rgb, int components, std::uint8_t* out)
{
    if (components == kGray) {
        out[0] = (30 * rgb[0] + 59 * rgb[1] + 11 * rgb[2] + 50) / 100;
    } else if (components == kRgb) {
        std::copy_n(rgb, kRgb, out);
    } else {
        const std::uint8_t lightest = std::max({rgb[0], rgb[1], rgb[2]});
        for (int c = 0; c < kRgb; ++c)
            out[c] = lightest - rgb[c];
        out[3] = 255 - lightest;
    }
}

/// The arithmetic that PDF defines between its device colour spaces.
PixelConversion plain_conversion(int from, int to)
{
    if (from == to)
        return [from](const std::uint8_t* in, std::uint8_t* out, std::size_t count) {
            std::copy_n(in, count * from, out);
        };
    return [from, to](const std::uint8_t* in, std::uint8_t* out, std::size_t count) {
        std::array<std::uint8_t, kRgb> rgb;
        for (std::size_t i = 0; i < count; ++i) {
            plain_to_rgb(in + i * from, from, rgb.data());
            plain_from_rgb(rgb.data(), to, out + i * to);
        }
    };
}

PixelConversion by_way_of_rgb(int from, PixelConversion from_rgb)
{
    return [to_rgb = plain_conversion(from, kRgb), from_rgb](const std::uint8_t* in, std::uint8_t* out,
                                                             std::size_t count) {
        Bytes rgb(count * kRgb);
        to_rgb(in, rgb.data(), count);
        from_rgb(rgb.data(), out, count);
    };
}

} // namespace

int output_components(ByteView bytes)
{
    const CmsHandle profile = open_profile(bytes);
    const int components = components_of(profile);
    const bool usable = components != 0 && make_transform(own_profile(cmsCreate_sRGBProfile()), TYPE_RGB_8, profile,
                                                          pixel_format(components), 0, cmsFLAGS_NOOPTIMIZE);
    return usable ? components : 0;
}

ColourManager::ColourManager(const ColourSettings& settings) : ColourManager(settings, false) {}

ColourManager ColourManager::for_plates(const ColourSettings& settings)
{
    return ColourManager(settings, true);
}

ColourManager::ColourManager(const ColourSettings& settings, bool separates)
    : components_(separates ? kCmyk : settings.components), separates_(separates),
      output_(open_profile(settings.output_profile, components_)), srgb_(own_profile(cmsCreate_sRGBProfile())),
      lab_(own_profile(cmsCreateLab4Profile(nullptr))), blend_(open_profile(settings.blend_profile, kCmyk))
{
    for (const auto& [components, input] :
         {std::pair{kGray, &settings.gray}, {kRgb, &settings.rgb}, {kCmyk, &settings.cmyk}}) {
        inputs_[components].intent = input->intent;
        // A round trip through one profile would only lose precision, and the black generation.
        if (input->profile != settings.output_profile)
            inputs_[components].profile = open_profile(input->profile, components);
    }
}

const PixelConversion& ColourManager::conversion(const SampleSpace& space)
{
    const std::lock_guard lock(mutex_);
    PixelConversion& known = conversions_[{space.components, space.profile_object}];
    if (!known)
        known = build_conversion(space);
    return known;
}

PixelConversion ColourManager::build_conversion(const SampleSpace& space) const
{
    const int from = space.components;
    if (!output_ || (separates_ && from != kRgb))
        return plain_conversion(from, components_);
    for (const CmsHandle& profile : {space.profile, inputs_[from].profile})
        if (PixelConversion managed = through_profile(profile, from))
            return managed;

    if (from == components_ || (from == kGray && components_ == kCmyk))
        return plain_conversion(from, components_);
    if (from == kGray)
        return by_way_of_rgb(from, build_conversion({.components = kRgb}));
    if (from == kRgb)
        return from_srgb();
    const PixelConversion blended = through_profile(blend_, kCmyk);
    return blended ? blended : by_way_of_rgb(from, from_srgb());
}

PixelConversion ColourManager::through_profile(const CmsHandle& profile, int components) const
{
    const CmsHandle transform = make_transform(profile, pixel_format(components), output_, pixel_format(components_),
                                               inputs_[components].intent);
    if (!transform)
        return nullptr;
    return [transform](const std::uint8_t* in, std::uint8_t* out, std::size_t count) {
        cmsDoTransform(transform.get(), in, out, count);
    };
}

PixelConversion ColourManager::from_srgb() const
{
    const PixelConversion managed = through_profile(srgb_, kRgb);
    return managed ? managed : plain_conversion(kRgb, components_);
}

void ColourManager::convert(const Lab& colour, std::uint8_t* out)
{
    std::call_once(lab_prepared_, [this] {
        const std::lock_guard lock(mutex_);
        from_lab_ =
            make_transform(lab_, TYPE_Lab_DBL, output_ ? output_ : srgb_, pixel_format(output_ ? components_ : kRgb),
                           inputs_[kRgb].intent, cmsFLAGS_NOOPTIMIZE);
    });
    const cmsCIELab lab{colour.l, colour.a, colour.b};
    std::array<std::uint8_t, kRgb> rgb{};
    if (from_lab_)
        cmsDoTransform(from_lab_.get(), &lab, output_ ? out : rgb.data(), 1);
    if (!output_)
        plain_from_rgb(rgb.data(), components_, out);
}

Lab ColourManager::lab_of(const SampleSpace& space, const double* values)
{
    const std::lock_guard lock(mutex_);
    const int from = space.components;
    std::array<std::uint8_t, kCmyk> pixel{};
    for (int c = 0; c < from; ++c)
        pixel[c] = std::lround(std::clamp(values[c], 0.0, 1.0) * 255);

    cmsCIELab lab{};
    const auto measure = [&](const CmsHandle& profile, int components, const std::uint8_t* samples) {
        const CmsHandle transform = make_transform(profile, pixel_format(components), lab_, TYPE_Lab_DBL,
                                                   INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE);
        if (transform)
            cmsDoTransform(transform.get(), samples, &lab, 1);
        return transform != nullptr;
    };
    // A profile of another colour space does not join, so the first that fits is taken.
    for (const CmsHandle& profile : {space.profile, inputs_[from].profile, output_, blend_})
        if (measure(profile, from, pixel.data()))
            return {lab.L, lab.a, lab.b};
    std::array<std::uint8_t, kRgb> rgb;
    plain_to_rgb(pixel.data(), from, rgb.data());
    measure(srgb_, kRgb, rgb.data());
    return {lab.L, lab.a, lab.b};
}

} // namespace ov::pdf
