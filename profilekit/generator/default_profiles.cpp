#include "profilekit/generator/default_profiles.h"

#include "formats/byte_io.h"
#include "platform/files.h"
#include "profilekit/generator/profile_writer.h"

namespace ov::profile_generator {
namespace {

/// The length that readers of the converter stream know the built-in profile by.
constexpr std::size_t kSrgbProfileSize = 3144;
constexpr int kSrgbCurveEntries = 1024;
constexpr std::uint16_t kGamma22 = 563;
/// The XYZ of 1.0 in a table, where the top sample is nearly 2.
constexpr double kXyzOne = 32768.0 / 65535;

ProfileWriter rgb_display(const std::string& description, const Primaries& primaries,
                          const std::vector<std::uint16_t>& curve)
{
    ProfileWriter profile('mntr', 'RGB ', 'XYZ ', description);
    const numerics::Matrix matrix = rgb_to_xyz(primaries);
    profile.add_xyz('rXYZ', matrix * Triple{1, 0, 0});
    profile.add_xyz('gXYZ', matrix * Triple{0, 1, 0});
    profile.add_xyz('bXYZ', matrix * Triple{0, 0, 1});
    for (const icTagSignature sig : {'rTRC', 'gTRC', 'bTRC'})
        profile.add_curve(sig, curve);
    return profile;
}

void pad_profile(const std::filesystem::path& path, std::size_t size)
{
    const std::string content = read_file(path);
    if (content.size() > size)
        throw std::length_error(path.string() + " has outgrown its size");
    ByteWriter padded(std::endian::big);
    padded.bytes(content).zeros(size - content.size()).patch_u32(0, static_cast<std::uint32_t>(size));
    replace_file(path, text_of(padded.data()));
}

ProfileWriter gray_display()
{
    ProfileWriter profile('mntr', 'GRAY', 'XYZ ', "Gray Gamma 2.2");
    profile.add_curve('kTRC', {kGamma22});
    return profile;
}

/// A printer that takes sRGB. As tables it is sampled finely when it is combined; and with the matrix and the curves
/// ahead of a grid that changes nothing, colours outside sRGB are clipped cleanly and those inside pass unchanged.
ProfileWriter default_printer()
{
    const numerics::Matrix to_xyz = rgb_to_xyz(kSrgbPrimaries);
    numerics::Matrix from_xyz = xyz_to_rgb(kSrgbPrimaries);
    for (std::size_t row = 0; row < 3; ++row) {
        for (float& factor : from_xyz[row])
            factor /= static_cast<float>(kXyzOne);
    }
    const auto linear_to_xyz = [&](const Values& rgb) {
        const Triple xyz = to_xyz * Triple{rgb[0], rgb[1], rgb[2]};
        return Values{xyz[0] * kXyzOne, xyz[1] * kXyzOne, xyz[2] * kXyzOne};
    };

    ProfileWriter profile('prtr', 'RGB ', 'XYZ ', "No Paper Profile Selected");
    profile.add_lut({'A2B0', 'A2B1', 'A2B2'},
                    {.grid_points = 17, .grid = linear_to_xyz, .input_curve = srgb_to_linear});
    profile.add_lut({'B2A0', 'B2A1', 'B2A2'},
                    {.grid_points = 33, .grid = std::identity(), .matrix = from_xyz, .input_curve = linear_to_srgb});
    return profile;
}

} // namespace

void write_default_profiles(const std::filesystem::path& folder)
{
    const std::filesystem::path srgb = folder / "sRGB Color Space Profile.icm";
    rgb_display("sRGB IEC61966-2.1", kSrgbPrimaries, sample_curve(srgb_to_linear, kSrgbCurveEntries)).save(srgb);
    pad_profile(srgb, kSrgbProfileSize);
    rgb_display("Adobe RGB (1998)", kAdobeRgbPrimaries, {kGamma22}).save(folder / "AdobeRGB1998.icc");
    gray_display().save(folder / "Gray Gamma 2.2.icc");
    default_printer().save(folder / "defaultprinter.icm");
}

} // namespace ov::profile_generator
