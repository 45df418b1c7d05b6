#include "converters/pdf/colour/colour_map.h"

#include <lcms2.h>

#include <algorithm>
#include <cmath>

namespace ov::pdf {
namespace {

using Values = std::array<double, gfxColorMaxComps>;

constexpr std::string_view kAllInks = "All";
constexpr std::string_view kNoInk = "None";
constexpr unsigned kProcessChannels = 0x0F;
constexpr unsigned kAllChannels = 0xFF;

std::uint8_t to_byte(double value)
{
    return value > 0 ? static_cast<std::uint8_t>(std::min(value, 1.0) * 255 + 0.5) : 0;
}

Lab lab_under_d50(const cmsCIEXYZ& colour, const cmsCIEXYZ& white)
{
    cmsCIEXYZ adapted = colour;
    cmsAdaptToIlluminant(&adapted, &white, cmsD50_XYZ(), &colour);
    cmsCIELab lab;
    cmsXYZ2Lab(cmsD50_XYZ(), &lab, &adapted);
    return {lab.L, lab.a, lab.b};
}

double linear(double value, double gamma)
{
    return std::pow(std::clamp(value, 0.0, 1.0), gamma);
}

/// For the spaces that are defined by colorimetry alone; black for any other.
Lab cie_colour(GfxColorSpace& space, const double* values)
{
    if (space.getMode() == csLab)
        return {values[0], values[1], values[2]};
    if (space.getMode() == csCalGray) {
        const double y = linear(values[0], static_cast<GfxCalGrayColorSpace&>(space).getGamma());
        return lab_under_d50({cmsD50X * y, y, cmsD50Z * y}, *cmsD50_XYZ());
    }
    if (space.getMode() == csCalRGB) {
        const auto& rgb = static_cast<GfxCalRGBColorSpace&>(space);
        const double r = linear(values[0], rgb.getGammaR());
        const double g = linear(values[1], rgb.getGammaG());
        const double b = linear(values[2], rgb.getGammaB());
        const double* m = rgb.getMatrix();
        return lab_under_d50(
            {m[0] * r + m[3] * g + m[6] * b, m[1] * r + m[4] * g + m[7] * b, m[2] * r + m[5] * g + m[8] * b},
            {rgb.getWhiteX(), rgb.getWhiteY(), rgb.getWhiteZ()});
    }
    return {};
}

/// How named inks look on a device that lacks them.
struct Alternate {
    GfxColorSpace* space;
    const Function* tint_transform;

    Values operator()(const double* tints) const
    {
        Values values{};
        tint_transform->transform(tints, values.data());
        return values;
    }
};

Alternate alternate_of(GfxColorSpace& space)
{
    if (space.getMode() == csSeparation) {
        auto& separation = static_cast<GfxSeparationColorSpace&>(space);
        return {separation.getAlt(), separation.getFunc()};
    }
    auto& inks = static_cast<GfxDeviceNColorSpace&>(space);
    return {inks.getAlt(), inks.getTintTransformFunc()};
}

unsigned channels_of_colorant(std::string_view name, const ColourTarget& target)
{
    if (name == kAllInks)
        return kAllChannels;
    const std::optional<int> channel = target.channel_of(name);
    return channel ? 1u << *channel : 0;
}

/// Puts each tint on the channel of its ink.
ColourMap tint_map(const std::vector<std::string>& names, const ColourTarget& target)
{
    std::vector<unsigned> channels;
    for (const std::string& name : names)
        channels.push_back(channels_of_colorant(name, target));
    return [channels](const double* tints) {
        Pixel pixel{};
        for (std::size_t ink = 0; ink < channels.size(); ++ink)
            for (int channel = 0; channel < kPlateChannels; ++channel)
                if (channels[ink] >> channel & 1)
                    pixel[channel] = to_byte(tints[ink]);
        return pixel;
    };
}

ColourMap named_ink_map(GfxColorSpace& space, const std::vector<std::string>& names, const ColourTarget& target)
{
    if (!target.plates.empty())
        return tint_map(names, target);
    if (target.manager->keeps_cmyk() && std::none_of(names.begin(), names.end(), is_spot_name))
        return tint_map(names, {.plates = {kProcessInks.begin(), kProcessInks.end()}});
    const Alternate alternate = alternate_of(space);
    return [alternate, map = make_colour_map(*alternate.space, target)](const double* tints) {
        return map(alternate(tints).data());
    };
}

ColourMap palette_map(GfxIndexedColorSpace& palette, const ColourTarget& target)
{
    Values low{};
    Values range{};
    palette.getBase()->getDefaultRanges(low.data(), range.data(), palette.getIndexHigh());
    return [&palette, low, range, map = make_colour_map(*palette.getBase(), target)](const double* index) {
        const int components = palette.getBase()->getNComps();
        const int entry = index[0] > 0 ? static_cast<int>(std::min<double>(index[0] + 0.5, palette.getIndexHigh())) : 0;
        Values values{};
        for (int c = 0; c < components; ++c)
            values[c] = low[c] + palette.getLookup()[entry * components + c] * range[c] / 255;
        return map(values.data());
    };
}

} // namespace

std::optional<int> ColourTarget::channel_of(std::string_view ink) const
{
    const auto found = std::find(plates.begin(), plates.end(), ink);
    if (found == plates.end() || ink == kNoInk)
        return std::nullopt;
    return static_cast<int>(found - plates.begin());
}

std::optional<SampleSpace> sample_space(GfxColorSpace& space)
{
    switch (space.getMode()) {
    case csDeviceGray:
    case csDeviceRGB:
    case csDeviceCMYK:
        return SampleSpace{.components = space.getNComps()};
    case csICCBased: {
        auto& embedded = static_cast<GfxICCBasedColorSpace&>(space);
        if (embedded.getAlt()->getMode() == csLab)
            return std::nullopt;
        return SampleSpace{space.getNComps(), embedded.getProfile(), embedded.getRef().num};
    }
    default:
        return std::nullopt;
    }
}

ColourMap make_colour_map(GfxColorSpace& space, const ColourTarget& target)
{
    if (const std::optional<SampleSpace> samples = sample_space(space)) {
        return [&convert = target.manager->conversion(*samples), components = samples->components](const double* in) {
            std::array<std::uint8_t, kCmyk> bytes{};
            std::transform(in, in + components, bytes.begin(), to_byte);
            Pixel pixel{};
            convert(bytes.data(), pixel.data(), 1);
            return pixel;
        };
    }
    if (space.getMode() == csICCBased)
        return make_colour_map(*static_cast<GfxICCBasedColorSpace&>(space).getAlt(), target);
    if (space.getMode() == csIndexed)
        return palette_map(static_cast<GfxIndexedColorSpace&>(space), target);
    if (const std::vector<std::string> names = colorant_names(space); !names.empty())
        return named_ink_map(space, names, target);
    return [&space, manager = target.manager](const double* values) {
        Pixel pixel{};
        manager->convert(cie_colour(space, values), pixel.data());
        return pixel;
    };
}

Pixel map_colour(const ColourMap& map, const GfxColor& colour, int components)
{
    Values values;
    std::transform(colour.c, colour.c + components, values.begin(), colToDbl);
    return map(values.data());
}

unsigned overprinted_channels(GfxColorSpace& space, const ColourTarget& target)
{
    GfxColorSpace& base = base_space(space);
    if (target.plates.empty())
        return base.getOverprintMask();
    const std::vector<std::string> names = colorant_names(base);
    unsigned channels = names.empty() ? kProcessChannels : 0;
    for (const std::string& name : names)
        channels |= channels_of_colorant(name, target);
    return channels;
}

GfxColorSpace& base_space(GfxColorSpace& space)
{
    return space.getMode() == csIndexed ? *static_cast<GfxIndexedColorSpace&>(space).getBase() : space;
}

std::vector<std::string> colorant_names(GfxColorSpace& space)
{
    std::vector<std::string> names;
    if (space.getMode() == csSeparation)
        names.push_back(static_cast<GfxSeparationColorSpace&>(space).getName()->toStr());
    if (space.getMode() == csDeviceN)
        for (int i = 0; i < space.getNComps(); ++i)
            names.push_back(static_cast<GfxDeviceNColorSpace&>(space).getColorantName(i));
    return names;
}

bool is_spot_name(std::string_view colorant)
{
    return colorant != kAllInks && colorant != kNoInk &&
           std::find(kProcessInks.begin(), kProcessInks.end(), colorant) == kProcessInks.end();
}

std::optional<std::string> cut_colour_name(GfxColorSpace& space)
{
    const std::vector<std::string> names = colorant_names(base_space(space));
    if (names.size() == 1 && names.front().starts_with(kCutColourPrefix))
        return names.front();
    return std::nullopt;
}

Lab colorant_lab(GfxColorSpace& space, std::size_t colorant, ColourManager& manager)
{
    Values tints{};
    tints[colorant] = 1;
    const Alternate alternate = alternate_of(space);
    const Values values = alternate(tints.data());
    if (const std::optional<SampleSpace> samples = sample_space(*alternate.space))
        return manager.lab_of(*samples, values.data());
    if (alternate.space->getMode() == csICCBased)
        return cie_colour(*static_cast<GfxICCBasedColorSpace*>(alternate.space)->getAlt(), values.data());
    return cie_colour(*alternate.space, values.data());
}

} // namespace ov::pdf
