// What the colour library's tests share: profiles, hand-made tags, and short ways to get and run transforms.
#pragma once

#include "formats/byte_io.h"
#include "profilekit/profilekit.h"
#include "tests/support/support.h"

#include <gmock/gmock.h>

namespace ov::test {

using Profile = icOwned<icProfile_t_tag>;
using Xform = icOwned<icXform_t_tag>;
using Samples = std::vector<std::uint16_t>;
using Samples8 = std::vector<std::uint8_t>;
using Tags = std::vector<std::pair<icTagSignature, Bytes>>;

inline constexpr std::uint16_t kD50[] = {31595, 32768, 27030};

/// Of the machine's packages, of a new data root, and of the printer model.
std::filesystem::path system_profile(const std::string& name);
std::filesystem::path default_profile(const std::string& name);
std::filesystem::path model_profile(const std::string& name);
std::filesystem::path srgb_profile();
std::filesystem::path press_profile();

// These throw when the library answers with an error.
Profile load(const std::filesystem::path& path);
Profile make_profile(icSignature device_class, icSignature space, icSignature pcs, const Tags& tags);
/// A display with the primaries of sRGB.
Profile rgb_profile(const Bytes& red_curve, const Bytes& green_curve, const Bytes& blue_curve);
Bytes saved(const Profile& profile);
Xform get(const Profile& profile, icTransType direction, icRenderingIntent intent = icRelativeColorimetric);
Xform get(const std::filesystem::path& path, icTransType direction, icRenderingIntent intent = icRelativeColorimetric);
/// Without `flare`, by the plain form.
Xform combine(std::vector<icXform_t_tag*> chain, std::optional<int> flare = 0, unsigned flags = 0);
Xform join(const std::filesystem::path& source, const std::filesystem::path& target,
           icRenderingIntent intent = icRelativeColorimetric, std::optional<int> flare = 0, unsigned flags = 0);
void require_ok(int code);

template <class Out = std::uint16_t, class In = std::uint16_t>
std::vector<Out> run(const Xform& xform, const std::vector<In>& in)
{
    const int count = static_cast<int>(in.size()) / xform->inChannels;
    std::vector<Out> out(count * xform->outChannels);
    const icPixelLayout_t from = icPackedLayout(in.data(), xform->inChannels, count);
    const icPixelLayout_t to = icPackedLayout(out.data(), xform->outChannels, count);
    require_ok(icEvaluate(xform.get(), &from, &to, nullptr, nullptr));
    return out;
}

Samples random_samples(std::size_t count);
int largest_difference(const Samples& a, const Samples& b);

/// Matches samples that each lie within `tolerance` of those expected.
MATCHER_P2(SamplesNear, expected, tolerance, "")
{
    return largest_difference(Samples(arg.begin(), arg.end()), expected) <= tolerance;
}

Bytes curve_tag(const Samples& entries);
Bytes parametric_tag(int function, const std::vector<double>& parameters);
Bytes xyz_tag(double x, double y, double z);
/// All inputs share one table, and so do all outputs.
Bytes lut16_tag(int inputs, int outputs, int points, const Samples& grid, const Samples& input_table = {0, 65535},
                const Samples& output_table = {0, 65535});

/// An 'mAB ' or 'mBA ' tag. Each set of curves is one curve repeated; what is empty is absent.
struct StagedLut {
    icTagTypeSignature type;
    int inputs = 3;
    int outputs = 3;
    Bytes a_curve, m_curve, b_curve;
    std::vector<double> matrix;
    std::vector<std::uint8_t> points;
    int grid_bytes = 2;
    Samples grid;

    Bytes tag() const;
};

/// The values of a grid that holds `value(position from 0 to 1 along each input, output)`.
Samples fill_grid(const std::vector<std::uint8_t>& points, int outputs,
                  const std::function<double(const std::vector<double>&, int)>& value);

} // namespace ov::test
