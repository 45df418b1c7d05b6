/*
 * Turns a PDF colour space into a function from one colour's values to an output pixel or to ink
 * plates. make_colour_map picks the way: device and ICC samples go through the manager's stored
 * conversion, indexed and named-ink spaces lead back to it with their base or alternate, and the
 * rest are computed as Lab. Many of the maps refer to the colour space or the manager without
 * owning them, so both must outlive the maps. The other functions work from ink names to find
 * overprinted channels, spot and cut colours, and the Lab of a single ink.
 */
#include "converters/pdf/colour/colour_map.h"

#include "numerics/lightness.h"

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
    // The test is also false for NaN, which becomes 0 like a negative value; 0.5 becomes 128.
    return value > 0 ? static_cast<std::uint8_t>(std::min(value, 1.0) * 255 + 0.5) : 0;
}

using Xyz = std::array<double, 3>;
using Matrix3 = std::array<Xyz, 3>;

constexpr Xyz kD50 = {0.9642, 1, 0.8249};
/// From XYZ to the cone responses of the Bradford method, and back.
constexpr Matrix3 kToCones = {{{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}}};
Xyz times(const Matrix3& matrix, const Xyz& vector)
{
    Xyz product{};
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            product[row] += matrix[row][column] * vector[column];
    return product;
}

constexpr Matrix3 inverse(const Matrix3& m)
{
    Matrix3 result{};
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column) {
            // Cyclic indices give each cofactor its sign, and taking rows from column and columns
            // from row transposes them. Row 0, column 1 is m[2][1] * m[0][2] - m[2][2] * m[0][1].
            const std::size_t r1 = (column + 1) % 3, r2 = (column + 2) % 3;
            const std::size_t c1 = (row + 1) % 3, c2 = (row + 2) % 3;
            result[row][column] = m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1];
        }
    const double determinant = m[0][0] * result[0][0] + m[0][1] * result[1][0] + m[0][2] * result[2][0];
    for (Xyz& row : result)
        for (double& value : row)
            value /= determinant;
    return result;
}

constexpr Matrix3 kFromCones = inverse(kToCones);

/// Adapts a colour seen under `white` to D50 by scaling the cone responses.
Lab lab_under_d50(const Xyz& colour, const Xyz& white)
{
    Xyz adapted = colour;
    const Xyz white_cones = times(kToCones, white);
    // A white without positive cone responses gives no usable scale, so the colour is then taken
    // as already seen under D50.
    if (white_cones[0] > 0 && white_cones[1] > 0 && white_cones[2] > 0) {
        const Xyz d50_cones = times(kToCones, kD50);
        Xyz cones = times(kToCones, colour);
        for (std::size_t i = 0; i < 3; ++i)
            cones[i] *= d50_cones[i] / white_cones[i];
        adapted = times(kFromCones, cones);
    }
    const auto f = [&](std::size_t i) { return numerics::lab_f(adapted[i] / kD50[i]); };
    return {116 * f(1) - 16, 500 * (f(0) - f(1)), 200 * (f(1) - f(2))};
}

double linear(double value, double gamma)
{
    // Clamped first, as a negative base with a fractional exponent would give NaN.
    return std::pow(std::clamp(value, 0.0, 1.0), gamma);
}

/// For the spaces that are defined by colorimetry alone; black for any other.
Lab cie_colour(GfxColorSpace& space, const double* values)
{
    if (space.getMode() == csLab)
        return {values[0], values[1], values[2]};
    if (space.getMode() == csCalGray) {
        // Gray is a multiple of the white, which adaptation carries to the same multiple of D50,
        // so the space's own white is not needed.
        const double y = linear(values[0], static_cast<GfxCalGrayColorSpace&>(space).getGamma());
        return lab_under_d50({kD50[0] * y, y, kD50[2] * y}, kD50);
    }
    if (space.getMode() == csCalRGB) {
        const auto& rgb = static_cast<GfxCalRGBColorSpace&>(space);
        const double r = linear(values[0], rgb.getGammaR());
        const double g = linear(values[1], rgb.getGammaG());
        const double b = linear(values[2], rgb.getGammaB());
        // The matrix runs by primaries: m[0] to m[2] are the XYZ of full red, then come green and
        // blue.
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
    // What is not Separation is taken to be DeviceN, so callers must pass a space with named inks.
    // The space keeps ownership of both pointers.
    auto& inks = static_cast<GfxDeviceNColorSpace&>(space);
    return {inks.getAlt(), inks.getTintTransformFunc()};
}

unsigned channels_of_colorant(std::string_view name, const ColourTarget& target)
{
    if (name == kAllInks)
        return kAllChannels;
    // None and inks without a plate get no bits, so their tints are dropped; an ink on the third
    // plate gives 1 << 2 = 4.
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
        // Channels that no ink claims stay 0. Inks that share a channel do not add up: the later
        // one in the list wins.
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
    // Tints can serve as CMYK numbers if the output keeps those and no spot ink needs its
    // alternate. tint_map looks at the plates alone, so this target needs no manager.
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
        // Rounds and bounds the index: 2.6 becomes 3, values past the last entry give the last,
        // and negative ones give 0.
        const int entry = index[0] > 0 ? static_cast<int>(std::min<double>(index[0] + 0.5, palette.getIndexHigh())) : 0;
        Values values{};
        // A byte spans the base's range: with low -100 and range 200, byte 51 gives -100 + 40 =
        // -60.
        for (int c = 0; c < components; ++c)
            values[c] = low[c] + palette.getLookup()[entry * components + c] * range[c] / 255;
        return map(values.data());
    };
}

} // namespace

std::optional<int> ColourTarget::channel_of(std::string_view ink) const
{
    const auto found = std::find(plates.begin(), plates.end(), ink);
    // None is refused even if a plate bears that name, since in PDF it leaves no mark.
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
        // Lab values go beyond 0 to 1 and to_byte would clip them, so make_colour_map takes such a
        // space through its alternate instead.
        if (embedded.getAlt()->getMode() == csLab)
            return std::nullopt;
        return SampleSpace{space.getNComps(), {embedded.getRef().num, embedded.getRef().gen}};
    }
    default:
        return std::nullopt;
    }
}

ColourMap make_colour_map(GfxColorSpace& space, const ColourTarget& target)
{
    if (const std::optional<SampleSpace> samples = sample_space(space)) {
        // The reference points into the manager's own store and stays valid as long as the
        // manager. Channels past the output's count stay 0.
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
    // components must not exceed gfxColorMaxComps; the values after them are left unset.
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
    // Spaces without named inks paint the four process plates, while named inks touch just their
    // own: the second and fifth plate give 2 | 16 = 18.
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
    // The order matches the tints, and an empty list tells callers that the space has no named
    // inks.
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
    // Several inks together are never a cut colour, even if the first bears the prefix.
    const std::vector<std::string> names = colorant_names(base_space(space));
    if (names.size() == 1 && names.front().starts_with(kCutColourPrefix))
        return names.front();
    return std::nullopt;
}

Lab colorant_lab(GfxColorSpace& space, std::size_t colorant, ColourManager& manager)
{
    // One ink at full strength with the others at 0; colorant must be below the space's ink count.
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
