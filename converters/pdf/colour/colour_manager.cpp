/*
 * Builds pixel converters out of ICC profiles and falls back on plain PDF arithmetic where a
 * profile is missing or does not fit. A Route holds the way from a source to the connection space,
 * the steps that join both ends there, and the way on to the output device; run_route sends pixels
 * through it in chunks. ColourManager picks the route for a kind of samples, stores the finished
 * conversion under its mutex and hands out a reference that callers use without the lock. Lab
 * colours take a route of their own, set up once.
 */
#include "converters/pdf/colour/colour_manager.h"

#include "numerics/lightness.h"
#include "profilekit/builtin_srgb/srgb.h"
#include "profilekit/profilekit.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

namespace ov::pdf {
namespace {

ColourProfile open_profile(ByteView bytes)
{
    icProfile_t_tag* profile = nullptr;
    if (bytes.empty() || icProfileLoadFromBuffer(nullptr, bytes.data(), bytes.size(), &profile) != icOk)
        return nullptr;
    return ColourProfile(profile, icProfileFree);
}

// Gives 0 for a null profile, an unreadable header or another colour space, so comparing the
// result with a real channel count is also the null check.
int components_of(const ColourProfile& profile)
{
    icHeader header{};
    if (!profile || icProfileGetHeader(profile.get(), &header) != icOk)
        return 0;
    switch (header.colorSpace) {
    case 'GRAY':
        return kGray;
    case 'RGB ':
        return kRgb;
    case 'CMYK':
        return kCmyk;
    default:
        return 0;
    }
}

ColourProfile open_profile(ByteView bytes, int components)
{
    ColourProfile profile = open_profile(bytes);
    return components_of(profile) == components ? profile : nullptr;
}

ColourTransform own_transform(icXform_t_tag* transform)
{
    return transform ? ColourTransform(transform, [](icXform_t_tag* made) { icXformFree(made); }) : nullptr;
}

/// One way through a profile, or null.
ColourTransform profile_step(const ColourProfile& profile, int intent, icTransType direction)
{
    if (intent < icPerceptual || intent > icAbsoluteColorimetric)
        intent = icPerceptual;
    icXform_t_tag* step = nullptr;
    if (!profile || icXformGet(profile.get(), static_cast<icRenderingIntent>(intent), direction, &step) != icOk)
        return nullptr;
    return own_transform(step);
}

/// Works on samples of the connection space, in place or from one buffer into another.
using PcsStep = std::function<void(const std::uint16_t* in, std::uint16_t* out, int count)>;

/// From a device or the connection space to a device or the connection space. Each profile's own tables or curves
/// are run as they are, with the connection space between them in 16 bits, so nothing is resampled.
struct Route {
    /// Null when the input is Lab.
    ColourTransform to_pcs;
    // Run in order between to_pcs and to_device; empty when both ends share an encoding and the
    // intent is not absolute.
    std::vector<PcsStep> connection;
    /// Null when the output is Lab.
    ColourTransform to_device;
};

constexpr icWhitePoint kD50 = {31595, 32768, 27030};

std::uint16_t to_u16(double value)
{
    // The half is added before truncation, which rounds to the nearest step: 99.6 becomes 100, -3
    // becomes 0 and 70000 becomes 65535.
    return static_cast<std::uint16_t>(std::clamp(value + 0.5, 0.0, 65535.0));
}

// Lab and XYZ in the encodings of the connection space, relative to D50. Lab is not bounded by the white here, so
// that what lies beyond it keeps its hue; only the encoding clips.
constexpr double kXyzOne = 32768;
constexpr std::array<double, 3> kD50Xyz = {0.9642, 1, 0.8249};

void lab_of_xyz(const std::uint16_t* in, std::uint16_t* out, int count)
{
    for (int i = 0; i < count; ++i, in += 3, out += 3) {
        // The three inputs are read into f before the first output is written, which is what lets
        // in and out be the same buffer.
        std::array<double, 3> f{};
        for (std::size_t c = 0; c < f.size(); ++c)
            f[c] = numerics::lab_f(in[c] / kXyzOne / kD50Xyz[c]);
        out[0] = to_u16((116 * f[1] - 16) * 652.8);
        out[1] = to_u16(500 * (f[0] - f[1]) * 256 + 32768);
        out[2] = to_u16(200 * (f[1] - f[2]) * 256 + 32768);
    }
}

void xyz_of_lab(const std::uint16_t* in, std::uint16_t* out, int count)
{
    for (int i = 0; i < count; ++i, in += 3, out += 3) {
        // Undoes lab_of_xyz: 65280 / 652.8 is L* 100, so fy is 116 / 116 = 1 and Y comes out as
        // 32768.
        const double fy = (in[0] / 652.8 + 16) / 116;
        const std::array<double, 3> f = {fy + (in[1] - 32768) / 256.0 / 500, fy, fy - (in[2] - 32768) / 256.0 / 200};
        for (std::size_t c = 0; c < f.size(); ++c)
            out[c] = to_u16(numerics::lab_f_inverse(f[c]) * kD50Xyz[c] * kXyzOne);
    }
}

/// What joins two ends in the connection space, with the absolute intent's scaling from one paper to the other.
std::optional<std::vector<PcsStep>> connection(icSignature from, const icWhitePoint& from_white, icSignature to,
                                               const icWhitePoint& to_white, bool absolute)
{
    std::vector<PcsStep> steps;
    icSignature space = from;
    // Adds a step if the encoding differs from the current one, and tracks where the samples
    // stand. Lab to Lab therefore needs no step, or three with absolute intent: to XYZ, the
    // scaling, and back to Lab.
    const auto change_to = [&](icSignature wanted) {
        if (space != wanted)
            steps.push_back(wanted == 'XYZ ' ? PcsStep(xyz_of_lab) : PcsStep(lab_of_xyz));
        space = wanted;
        return true;
    };
    // The scaling has to happen in XYZ, where a change of white is a plain factor on each axis.
    if (absolute) {
        if (!change_to('XYZ '))
            return std::nullopt;
        std::array<float, 3> gains{};
        // A source white of 30000 against an output white of 24000 gives a gain of 1.25, so 20000
        // becomes 25000. An output white of 0 leaves its axis unscaled.
        for (std::size_t c = 0; c < gains.size(); ++c)
            gains[c] = to_white[c] > 0 ? static_cast<float>(from_white[c]) / to_white[c] : 1;
        steps.push_back([gains](const std::uint16_t* in, std::uint16_t* out, int count) {
            for (int i = 0; i < count * 3; ++i)
                out[i] = static_cast<std::uint16_t>(std::min(in[i] * gains[i % 3] + 0.5f, 65535.0f));
        });
    }
    if (!change_to(to))
        return std::nullopt;
    return steps;
}

std::optional<Route> make_route(ColourTransform to_pcs, icSignature from_space, const icWhitePoint& from_white,
                                ColourTransform to_device, icSignature to_space, const icWhitePoint& to_white,
                                int intent)
{
    std::optional<std::vector<PcsStep>> steps =
        connection(from_space, from_white, to_space, to_white, intent == icAbsoluteColorimetric);
    if (!steps)
        return std::nullopt;
    return Route{std::move(to_pcs), std::move(*steps), std::move(to_device)};
}

/// Null when the profiles cannot be joined.
std::optional<Route> make_route(const ColourProfile& from, const ColourProfile& to, int intent)
{
    ColourTransform to_pcs = profile_step(from, intent, icDeviceToPcs);
    ColourTransform to_device = profile_step(to, intent, icPcsToDevice);
    if (!to_pcs || !to_device)
        return std::nullopt;
    // Copied out before the moves below, since a moved-from pointer is null and the order in which
    // arguments are evaluated is not fixed.
    const icSignature from_space = to_pcs->outSpace, to_space = to_device->inSpace;
    const icWhitePoint from_white = to_pcs->mediaWhite, to_white = to_device->mediaWhite;
    return make_route(std::move(to_pcs), from_space, from_white, std::move(to_device), to_space, to_white, intent);
}

/// The samples of a transform's own channel counts and size, in 8 or 16 bits.
template <class In, class Out>
void evaluate(const ColourTransform& transform, const In* in, Out* out, std::size_t count)
{
    const icPixelLayout_t from = icPackedLayout(in, transform->inChannels, static_cast<int>(count));
    const icPixelLayout_t to = icPackedLayout(out, transform->outChannels, static_cast<int>(count));
    // Layouts that fit the transform are all that its evaluation checks.
    icEvaluate(transform.get(), &from, &to, nullptr, nullptr);
}

/// 8-bit device samples, or 16-bit Lab at an end that has no transform.
template <class In, class Out>
void run_route(const Route& route, const In* in, Out* out, std::size_t count)
{
    // Chunks bound the two scratch buffers whatever the count: 600 pixels run as 256, 256 and 88.
    constexpr std::size_t kChunk = 256;
    const int in_channels = route.to_pcs ? route.to_pcs->inChannels : 3;
    const int out_channels = route.to_device ? route.to_device->outChannels : 3;
    std::array<std::array<std::uint16_t, kChunk * 3>, 2> buffers;
    for (std::size_t done = 0; done < count; done += kChunk) {
        const std::size_t pixels = std::min(kChunk, count - done);
        std::uint16_t* pcs = buffers[0].data();
        std::uint16_t* spare = buffers[1].data();
        // Without to_pcs, 16-bit input is already Lab and is copied in. For 8-bit input this
        // branch is compiled out, so such a route needs a to_pcs to fill the buffer.
        if constexpr (std::is_same_v<In, std::uint16_t>) {
            if (!route.to_pcs)
                std::copy_n(in + done * 3, pixels * 3, pcs);
        }
        if (route.to_pcs)
            evaluate(route.to_pcs, in + done * in_channels, pcs, pixels);
        for (const PcsStep& step : route.connection) {
            // Each step writes to the spare buffer and the swap makes that the current one, so pcs
            // holds the latest result even after no steps.
            step(pcs, spare, static_cast<int>(pixels));
            std::swap(pcs, spare);
        }
        if (route.to_device)
            evaluate(route.to_device, pcs, out + done * out_channels, pixels);
        else if constexpr (std::is_same_v<Out, std::uint16_t>)
            std::copy_n(pcs, pixels * 3, out + done * 3);
    }
}

PixelConversion run_transform(std::optional<Route> route)
{
    if (!route)
        return nullptr;
    return [route = std::move(*route)](const std::uint8_t* in, std::uint8_t* out, std::size_t count) {
        run_route(route, in, out, count);
    };
}

void plain_to_rgb(const std::uint8_t* in, int components, std::uint8_t* rgb)
{
    // CMYK subtracts ink and black from white and stops at 0: cyan 100 with black 50 leaves red at
    // 105, cyan 200 with black 100 leaves 0.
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
        // Takes the whole gray part out as black: RGB 200, 100, 50 becomes C 0, M 100, Y 150, K
        // 55, which plain_to_rgb turns back into the same RGB.
        const std::uint8_t lightest = std::max({rgb[0], rgb[1], rgb[2]});
        for (int c = 0; c < kRgb; ++c)
            out[c] = lightest - rgb[c];
        out[3] = 255 - lightest;
    }
}

/// The arithmetic that PDF defines between its device colour spaces.
PixelConversion plain_conversion(int from, int to)
{
    // Equal spaces are copied, as the way through RGB would alter CMYK: inks 100, 100, 100, 0
    // would come back as 0, 0, 0, 100.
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
        // Holds three bytes a pixel and is allocated on each call. from_rgb must not be null;
        // build_conversion and from_srgb meet that by ending in plain arithmetic at worst.
        Bytes rgb(count * kRgb);
        to_rgb(in, rgb.data(), count);
        from_rgb(rgb.data(), out, count);
    };
}

} // namespace

int output_components(ByteView bytes)
{
    const ColourProfile profile = open_profile(bytes);
    const int components = components_of(profile);
    // A profile counts as an output only when colours can be brought into it, so a trial route
    // from sRGB is built and thrown away; without one the result is 0.
    const bool usable = components != 0 && make_route(open_profile(builtin_srgb_profile()), profile, icPerceptual);
    return usable ? components : 0;
}

ColourManager::ColourManager(const ColourSettings& settings, StreamReader read_profile)
    : ColourManager(settings, false, std::move(read_profile))
{
}

ColourManager ColourManager::for_plates(const ColourSettings& settings, StreamReader read_profile)
{
    // Returned as a fresh object because the mutex and the once_flag can be neither copied nor
    // moved.
    return ColourManager(settings, true, std::move(read_profile));
}

// components_ is declared before output_ in the class, so it is set by the time the output profile
// is checked against it.
ColourManager::ColourManager(const ColourSettings& settings, bool separates, StreamReader read_profile)
    : components_(separates ? kCmyk : settings.components), separates_(separates),
      read_profile_(std::move(read_profile)), output_(open_profile(settings.output_profile, components_)),
      srgb_(open_profile(builtin_srgb_profile())), blend_(open_profile(settings.blend_profile, kCmyk))
{
    // The intent is stored even where the profile stays null, since through_profile also uses it
    // for embedded, sRGB and blend profiles. keeps_cmyk relies on the null left when input and
    // output profile have the same bytes.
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
    // Held through the build, so two threads never build the same conversion at once. A
    // read_profile_ that called back into conversion would deadlock. Later insertions into a
    // std::map leave the returned reference valid.
    const std::lock_guard lock(mutex_);
    PixelConversion& known = conversions_[{space.components, space.profile}];
    if (!known)
        known = build_conversion(space);
    return known;
}

ColourProfile ColourManager::embedded_profile(const SampleSpace& space)
{
    if (space.profile.number < 0 || !read_profile_)
        return nullptr;
    // Expects mutex_ to be held. A null result is stored too, so a stream that gives no fitting
    // profile is not read again.
    const auto [known, is_new] = embedded_.try_emplace(space.profile);
    if (is_new)
        known->second = open_profile(read_profile_(space.profile), space.components);
    return known->second;
}

PixelConversion ColourManager::build_conversion(const SampleSpace& space)
{
    const int from = space.components;
    // Plates leave gray and CMYK to arithmetic even when profiles are present: gray 0 becomes K
    // 255 with C, M and Y at 0, and CMYK is copied. Without an output profile RGB goes the same
    // way.
    if (!output_ || (separates_ && from != kRgb))
        return plain_conversion(from, components_);
    for (const ColourProfile& profile : {embedded_profile(space), inputs_[from].profile})
        if (PixelConversion managed = through_profile(profile, from))
            return managed;

    if (from == components_ || (from == kGray && components_ == kCmyk))
        return plain_conversion(from, components_);
    // The nested call asks for RGB without an embedded profile. It cannot come back to this
    // branch, and it takes no lock.
    if (from == kGray)
        return by_way_of_rgb(from, build_conversion({.components = kRgb}));
    if (from == kRgb)
        return from_srgb();
    // CMYK gets here when the output is gray or RGB. The blend profile then says how the inks
    // look; arithmetic is the last resort.
    const PixelConversion blended = through_profile(blend_, kCmyk);
    return blended ? blended : by_way_of_rgb(from, from_srgb());
}

PixelConversion ColourManager::through_profile(const ColourProfile& profile, int components) const
{
    if (components_of(profile) != components)
        return nullptr;
    return run_transform(make_route(profile, output_, inputs_[components].intent));
}

PixelConversion ColourManager::from_srgb() const
{
    const PixelConversion managed = through_profile(srgb_, kRgb);
    return managed ? managed : plain_conversion(kRgb, components_);
}

void ColourManager::convert(const Lab& colour, std::uint8_t* out)
{
    // The first Lab colour builds the route, to sRGB when there is no output profile. If no route
    // can be made, from_lab_ stays empty, later calls do not try again, and device keeps its
    // zeros.
    std::call_once(lab_prepared_, [this] {
        const std::lock_guard lock(mutex_);
        const int intent = inputs_[kRgb].intent;
        ColourTransform to_device = profile_step(output_ ? output_ : srgb_, intent, icPcsToDevice);
        if (!to_device)
            return;
        const icSignature to_space = to_device->inSpace;
        const icWhitePoint to_white = to_device->mediaWhite;
        // With D50 as the source white, absolute intent scales Lab from D50 to the output's paper;
        // with other intents the whites have no effect.
        std::optional<Route> route =
            make_route(nullptr, 'Lab ', kD50, std::move(to_device), to_space, to_white, intent);
        if (route)
            from_lab_ = [route = std::move(*route)](const std::uint16_t* lab, std::uint8_t* device) {
                run_route(route, lab, device, 1);
            };
    });
    // L* 100 at 65280, a* and b* 0 at 32768 in steps of 256.
    const auto encoded = [](double value, double scale, double offset) {
        return static_cast<std::uint16_t>(std::lround(std::clamp(value * scale + offset, 0.0, 65535.0)));
    };
    const std::array<std::uint16_t, 3> lab{encoded(colour.l, 652.8, 0), encoded(colour.a, 256, 32768),
                                           encoded(colour.b, 256, 32768)};
    std::array<std::uint8_t, kCmyk> device{};
    if (from_lab_)
        from_lab_(lab.data(), device.data());
    if (output_)
        std::copy_n(device.begin(), components_, out);
    else
        plain_from_rgb(device.data(), components_, out);
}

// An input profile with the same bytes as the output profile was not stored, so output_ stands in
// for it in the search below.
Lab ColourManager::lab_of(const SampleSpace& space, const double* values)
{
    const std::lock_guard lock(mutex_);
    const int from = space.components;
    std::array<std::uint8_t, kCmyk> pixel{};
    for (int c = 0; c < from; ++c)
        pixel[c] = std::lround(std::clamp(values[c], 0.0, 1.0) * 255);

    const auto measure = [](const ColourProfile& profile, int components,
                            const std::uint8_t* samples) -> std::optional<Lab> {
        if (components_of(profile) != components)
            return std::nullopt;
        // The intent is fixed here, whatever the settings say, so the paper's own colour does not
        // enter and bare paper measures about L* 100.
        ColourTransform to_pcs = profile_step(profile, icRelativeColorimetric, icDeviceToPcs);
        if (!to_pcs)
            return std::nullopt;
        const icSignature from_space = to_pcs->outSpace;
        const icWhitePoint from_white = to_pcs->mediaWhite;
        const std::optional<Route> route =
            make_route(std::move(to_pcs), from_space, from_white, nullptr, 'Lab ', kD50, icRelativeColorimetric);
        if (!route)
            return std::nullopt;
        // L* 100 at 65280, a* and b* 0 at 32768 in steps of 256.
        std::array<std::uint16_t, 3> lab{};
        run_route(*route, samples, lab.data(), 1);
        return Lab{lab[0] * 100.0 / 65280, (lab[1] - 32768) / 256.0, (lab[2] - 32768) / 256.0};
    };
    // A profile of another colour space does not join, so the first that fits is taken.
    for (const ColourProfile& profile : {embedded_profile(space), inputs_[from].profile, output_, blend_})
        if (const std::optional<Lab> lab = measure(profile, from, pixel.data()))
            return *lab;
    std::array<std::uint8_t, kRgb> rgb;
    plain_to_rgb(pixel.data(), from, rgb.data());
    return measure(srgb_, kRgb, rgb.data()).value_or(Lab{});
}

} // namespace ov::pdf
