#include "profilekit/generator/test_profiles.h"

#include "formats/ink_data.h"
#include "profilekit/generator/printer_model.h"

#include <cmath>

namespace ov::profile_generator {
namespace {

/// A slightly bluish paper.
constexpr Triple kPaper = {0.87, 0.90, 0.77};
/// The library's Lab has L* 100 at 65280.
constexpr double kLabTop = 65280.0 / 65535;

constexpr std::uint32_t kPhotoInkSet = 0;
constexpr std::uint32_t kPrinterTypeCode = 50;
constexpr std::uint16_t kFirstChannelCurveItem = 71;

Values encode_lab(const Triple& lab)
{
    return {lab[0] / 100 * kLabTop, (lab[1] + 128) / 255 * kLabTop, (lab[2] + 128) / 255 * kLabTop};
}

Triple decode_lab(const Values& values)
{
    return {values[0] / kLabTop * 100, values[1] / kLabTop * 255 - 128, values[2] / kLabTop * 255 - 128};
}

/// An RGB printer is driven by the light that its inks leave; the step is its own inverse.
Values flip_if_rgb(Values values)
{
    for (double& value : values)
        value = values.size() == 3 ? 1 - value : value;
    return values;
}

/// Profiles made by simple tools often hold only a few points an axis in the tables from the connection space.
ProfileWriter colour_printer(icSignature space, const std::string& description, int to_pcs_points = 17,
                             int from_pcs_points = 33)
{
    const int inks = space == 'CMYK' ? 4 : 3;
    const PrinterModel model(inks);
    // Output tables that are no straight line make these profiles as costly to use as measured ones.
    constexpr double kOutputGamma = 1.2;
    const auto from_lab = [&](double black) {
        const auto grid = [&model, black](const Values& lab) {
            Triple xyz = xyz_of(decode_lab(lab));
            for (std::size_t i = 0; i < 3; ++i)
                xyz[i] += black * (kD50[i] - xyz[i]);
            Values device = flip_if_rgb(model.inks_for(xyz));
            for (double& value : device)
                value = std::pow(value, 1 / kOutputGamma);
            return device;
        };
        return LutRecipe{.outputs = inks, .grid_points = from_pcs_points, .grid = grid, .output_curve = [](double x) {
                             return std::pow(x, kOutputGamma);
                         }};
    };
    const auto to_lab = [&](const Values& device) {
        return encode_lab(lab_of(model.xyz_of_inks(flip_if_rgb(device))));
    };

    ProfileWriter profile('prtr', space, 'Lab ', description, kPaper);
    profile.add_lut({'A2B0', 'A2B1', 'A2B2'}, {.inputs = inks, .grid_points = to_pcs_points, .grid = to_lab});
    profile.add_lut({'B2A0', 'B2A2'}, from_lab(model.black()));
    profile.add_lut({'B2A1'}, from_lab(0));
    return profile;
}

/// The ink set and printer type, and three channel curves that differ from each other.
Bytes ink_data_tag()
{
    QmdtWriter tag;
    tag.u32s(kQmdtUint32s, std::array<std::uint32_t, 5>{kPhotoInkSet, 0, 0, kPrinterTypeCode, 0});
    std::uint16_t item = kFirstChannelCurveItem;
    for (const double gamma : {0.9, 1.0, 1.1})
        tag.u16s(item++, sample_curve([&](double x) { return std::pow(x, gamma); }, QmdtTable::kCurveLength));
    return tag.tag();
}

/// All that the six-ink Stylus gateways take from a profile: six ink curves, the light and dark splits of cyan and
/// magenta, the black generation pair and the hue model's two levels.
Bytes six_ink_data_tag()
{
    const auto curve = [](auto shape) { return sample_curve(shape, QmdtTable::kCurveLength); };
    QmdtWriter tag;
    for (std::uint16_t ink = 0; ink < 6; ++ink)
        tag.u16s(ink, curve([&](double x) { return std::pow(x, 0.8 + 0.1 * ink) * 0.9; }));
    tag.u16s(7, curve([](double x) { return x < 0.5 ? 2 * x : 2 - 2 * x; }));
    tag.u16s(8, curve([](double x) { return std::max(0.0, 2 * x - 1); }));
    tag.u16s(9, curve([](double x) { return x < 0.5 ? 2 * x : 2 - 2 * x; }));
    tag.u16s(10, curve([](double x) { return std::max(0.0, 2 * x - 1); }));
    tag.u16s(13, curve([](double x) { return 1 - x * x; }));
    tag.u16s(14, curve([](double x) { return x * x; }));
    tag.fixed16s(std::array{0.9f, 1.0f});
    return tag.tag();
}

/// What the DesignJet gateway takes from a profile: six ink curves, the three factors whose last is the paper's darkest
/// density, a grid of inks over RGB and the inks of each gray.
/// The three channel curves of an RGB printer's gateway: one rises faster than light, one slower, one has a knee.
Bytes rgb_curves_data_tag()
{
    const auto curve = [](auto shape) { return sample_curve(shape, QmdtTable::kCurveLength); };
    QmdtWriter tag;
    tag.u16s(71, curve([](double x) { return std::pow(x, 0.7); }));
    tag.u16s(72, curve([](double x) { return std::pow(x, 1.6); }));
    tag.u16s(73, curve([](double x) { return x < 0.6 ? 0.4 * x : 0.24 + 1.9 * (x - 0.6); }));
    return tag.tag();
}

Bytes designjet_data_tag()
{
    constexpr int kGridPoints = 5;
    const auto curve = [](auto shape) { return sample_curve(shape, QmdtTable::kCurveLength); };
    QmdtWriter tag;
    for (std::uint16_t ink = 0; ink < 6; ++ink)
        tag.u16s(ink, curve([&](double x) { return std::pow(x, 1.3 - 0.1 * ink) * 0.8; }));
    tag.fixed16s(std::array{0.9f, 0.85f, 2.0f});
    tag.u32s(kQmdtUint32s, std::array<std::uint32_t, 5>{1, 2, 3, 4, 5});
    // Each ink follows the darkest of the three inputs; the lights take half of cyan and magenta.
    std::vector<std::uint16_t> grid;
    for (int i2 = 0; i2 < kGridPoints; ++i2)
        for (int i1 = 0; i1 < kGridPoints; ++i1)
            for (int i0 = 0; i0 < kGridPoints; ++i0) {
                const auto amount = [](int i) { return static_cast<std::uint16_t>(i * 65535 / (kGridPoints - 1)); };
                const std::uint16_t black = amount(std::min({i0, i1, i2}));
                grid.insert(grid.end(),
                            {amount(i0), amount(i1), amount(i2), black, static_cast<std::uint16_t>(amount(i0) / 2),
                             static_cast<std::uint16_t>(amount(i1) / 2)});
            }
    tag.grid(kGridPoints, grid);
    std::vector<std::uint16_t> gray;
    for (const double share : {1.0, 0.3, 0.3, 0.2}) {
        const std::vector<std::uint16_t> ink = curve([&](double x) { return x * share; });
        gray.insert(gray.end(), ink.begin(), ink.end());
    }
    tag.u16s(kQmdtU16s45, gray);
    return tag.tag();
}

void write_measurement(ByteWriter& out, const Triple& lab)
{
    const Triple relative = xyz_of(lab);
    for (std::size_t i = 0; i < 3; ++i)
        out.i32(static_cast<std::int32_t>(std::lround(relative[i] / kD50[i] * kPaper[i] * 65536)));
}

} // namespace

Bytes gray_chart_tag(GrayChartKind kind)
{
    constexpr int kSteps = 16;
    constexpr int kSize = 9;
    constexpr int kFixedMeasurements = 2178;
    constexpr int kFixedSizes[kSteps] = {7, 9, 11, 13, 13, 15, 15, 15, 15, 13, 13, 11, 9, 7, 7, 7};
    const bool fixed = kind == GrayChartKind::Fixed;

    ByteWriter out(std::endian::big);
    out.u32('qmgd').u32(0).u16(fixed ? kFixedMeasurements : kSize).u8(static_cast<std::uint8_t>(kind)).u8(kSteps);
    for (int step = 0; step < kSteps; ++step) {
        const int size = fixed ? kFixedSizes[step] : kSize;
        const auto tint = [&](int node) { return 2.0 * node / (size - 1) - 1; };
        for (int patch = 0; patch < size * size; ++patch)
            write_measurement(out, toned_gray_lab((step + 1.0) / (kSteps + 1), tint(patch / size), tint(patch % size)));
    }
    write_measurement(out, toned_gray_lab(0, 0, 0));
    write_measurement(out, toned_gray_lab(1, 0, 0));
    return out.take();
}

void write_test_profiles(const std::filesystem::path& folder)
{
    colour_printer('RGB ', "Test RGB Printer").save(folder / "rgb_printer.icm");
    colour_printer('CMYK', "Test CMYK Printer").save(folder / "cmyk_printer.icm");
    constexpr int kCoarsePoints = 5;
    colour_printer('CMYK', "Test CMYK Printer With Coarse Tables", 17, kCoarsePoints)
        .save(folder / "coarse_cmyk_printer.icm");

    // A gray printer that goes by lightness: its curve runs from its black's L* to its paper's, which is 100.
    constexpr double kBlackLightness = 0.12;
    constexpr int kCurveEntries = 256;
    ProfileWriter lightness_gray('prtr', 'GRAY', 'Lab ', "Test Gray Printer By Lightness", kPaper);
    const auto lightness = [](double x) {
        return (kBlackLightness + (1 - kBlackLightness) * std::pow(x, 0.8)) * kLabTop;
    };
    lightness_gray.add_curve('kTRC', sample_curve(lightness, kCurveEntries));
    lightness_gray.save(folder / "gray_lab_printer.icm");

    // Another gray printer, whose dots spread: its middle tones print far darker than the first one's.
    ProfileWriter spreading_gray('prtr', 'GRAY', 'Lab ', "Test Gray Printer With Dot Gain", kPaper);
    const auto spread = [](double x) { return (kBlackLightness + (1 - kBlackLightness) * x * x) * kLabTop; };
    spreading_gray.add_curve('kTRC', sample_curve(spread, kCurveEntries));
    spreading_gray.save(folder / "gray_dot_gain_printer.icm");

    ProfileWriter with_ink_data = colour_printer('RGB ', "Test RGB Printer With Ink Data");
    with_ink_data.add_bytes(kQmdtSignature, ink_data_tag());
    with_ink_data.save(folder / "rgb_printer_qmdt.icm");

    ProfileWriter with_six_inks = colour_printer('RGB ', "Test Six-Ink Printer With Ink Data");
    with_six_inks.add_bytes(kQmdtSignature, six_ink_data_tag());
    with_six_inks.save(folder / "six_ink_printer_qmdt.icm");

    ProfileWriter with_designjet_inks = colour_printer('RGB ', "Test DesignJet Printer With Ink Data");
    with_designjet_inks.add_bytes(kQmdtSignature, designjet_data_tag());
    with_designjet_inks.save(folder / "designjet_printer_qmdt.icm");

    ProfileWriter with_rgb_curves = colour_printer('RGB ', "Test RGB Printer With Channel Curves");
    with_rgb_curves.add_bytes(kQmdtSignature, rgb_curves_data_tag());
    with_rgb_curves.save(folder / "rgb_curves_printer_qmdt.icm");

    // A printer described by a matrix and curves alone, as simple profiling tools make them: Adobe RGB's primaries,
    // wide enough for toned pictures of sRGB, and a gamma of 1.8.
    constexpr std::uint16_t kGamma18 = 461;
    ProfileWriter matrix('prtr', 'RGB ', 'XYZ ', "Test Matrix RGB Printer");
    const numerics::Matrix to_xyz = rgb_to_xyz(kAdobeRgbPrimaries);
    matrix.add_xyz('rXYZ', to_xyz * Triple{1, 0, 0});
    matrix.add_xyz('gXYZ', to_xyz * Triple{0, 1, 0});
    matrix.add_xyz('bXYZ', to_xyz * Triple{0, 0, 1});
    for (const icTagSignature sig : {'rTRC', 'gTRC', 'bTRC'})
        matrix.add_curve(sig, {kGamma18});
    matrix.save(folder / "matrix_printer.icm");

    ProfileWriter gray('prtr', 'GRAY', 'Lab ', "Test Toned Gray Printer", kPaper);
    gray.add_bytes('qmgd', gray_chart_tag(GrayChartKind::Centred));
    gray.save(folder / "gray_printer_qmgd.icm");
}

} // namespace ov::profile_generator
