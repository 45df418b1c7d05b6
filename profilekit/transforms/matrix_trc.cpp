// Transforms from a profile's tone curves and colorants, or from its one gray curve.
#include "numerics/lightness.h"
#include "numerics/matrix.h"
#include "numerics/rounding.h"
#include "profilekit/pixels/mixing.h"
#include "profilekit/transforms/builders.h"

namespace ov::profilekit {
namespace {

bool is_gray(const icProfileInternal& profile)
{
    return profile.header.colorSpace == 'GRAY';
}

ToneCurve read_curve_tag(const icProfileInternal& profile, icTagSignature sig)
{
    const Bytes tag = profile.read(sig);
    ByteReader in = tag_reader(tag);
    return read_tone_curve(in);
}

/// Stretches the lightness of a gray table so that its ends are black and white.
void rescale_to_full_range(Table& table, bool holds_lightness)
{
    const auto lightness = [&](double entry) {
        return holds_lightness ? entry / kFullScale : numerics::lstar_from_y(entry / kFullScale);
    };
    // Both ends are measured before the loop overwrites them. Taking the smaller and larger of the
    // two keeps a falling table falling.
    const double low = lightness(std::min(table.front(), table.back()));
    const double high = lightness(std::max(table.front(), table.back()));
    // A table with equal ends has no range to stretch, and the division below would be by zero, so
    // it stays as it is.
    if (low == high)
        return;
    for (std::uint16_t& entry : table) {
        // With lightness ends at 0.1 and 0.9, an entry at 0.3 becomes (0.3 - 0.1) / 0.8 = 0.25.
        // The stretch is done in lightness even when the table holds luminance, which is converted
        // there and back.
        const double stretched = (lightness(entry) - low) / (high - low);
        entry = numerics::round_to_u16((holds_lightness ? stretched : numerics::y_from_lstar(stretched)) * kFullScale);
    }
}

std::vector<ToneCurve> read_curves(const icProfileInternal& profile, icRenderingIntent intent)
{
    // The order red, green, blue must match the columns that read_colorants fills, since each
    // curve feeds the matrix column of the same index.
    if (!is_gray(profile))
        return {read_curve_tag(profile, 'rTRC'), read_curve_tag(profile, 'gTRC'), read_curve_tag(profile, 'bTRC')};
    ToneCurve curve = read_curve_tag(profile, 'kTRC');
    // A curve without a table has no entries to stretch and passes unchanged, as do curves for the
    // other intents.
    if (intent == icPerceptual && !curve.table.empty())
        rescale_to_full_range(curve.table, profile.header.pcs == 'Lab ');
    return {curve};
}

/// All curves are sampled as finely as the first.
int table_length(const std::vector<ToneCurve>& curves)
{
    return static_cast<int>(curves.front().table.empty() ? kSampledCurveSize : curves.front().table.size());
}

// `how` selects the direction: ToneCurve::sampled for device to PCS, ToneCurve::sampled_inverse
// for the way back. Both directions thus share one length rule.
std::unique_ptr<Curves> sample(const std::vector<ToneCurve>& curves,
                               std::vector<float> (ToneCurve::*how)(std::size_t) const)
{
    std::vector<std::vector<float>> tables;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        // A curve equal to its predecessor reuses that result instead of being sampled again. Only
        // neighbours are compared, so in the order A, B, A the third is sampled anew.
        const bool repeats = i > 0 && curves[i] == curves[i - 1];
        tables.push_back(repeats ? tables.back() : (curves[i].*how)(table_length(curves)));
    }
    return std::make_unique<Curves>(std::move(tables));
}

/// From linear device samples to XYZ samples.
numerics::Matrix3x3 read_colorants(const icProfileInternal& profile)
{
    // Colorants are fixed-point numbers with 65536 for 1.0, while XYZ samples have 32768 for 1.0,
    // hence the 2. A full-scale device sample times a colorant of 65536 gives kFullScale * 65536 /
    // (2 * kFullScale) = 32768.
    constexpr float kFixedPerSampleRatio = 2.0f * kFullScale;
    numerics::Matrix3x3 matrix{};
    std::size_t column = 0;
    for (const icTagSignature sig : {'rXYZ', 'gXYZ', 'bXYZ'}) {
        const icXYZNumber colorant = parse_xyz_tag(profile.read(sig));
        // The matrix is stored row by row, so a colorant fills one column: green, as column 1,
        // lands at indices 1, 4 and 7 for X, Y and Z.
        matrix[column] = static_cast<float>(colorant.X) / kFixedPerSampleRatio;
        matrix[column + 3] = static_cast<float>(colorant.Y) / kFixedPerSampleRatio;
        matrix[column + 6] = static_cast<float>(colorant.Z) / kFixedPerSampleRatio;
        ++column;
    }
    return matrix;
}

std::unique_ptr<Stage> matrix_stage(const numerics::Matrix3x3& m)
{
    // The fourth number of each row is the offset. It is zero, so device black maps to XYZ zero
    // and the inverse needs no offset either.
    return std::make_unique<MatrixStage>(
        AffineMatrix{{{m[0], m[1], m[2], 0}, {m[3], m[4], m[5], 0}, {m[6], m[7], m[8], 0}}});
}

std::unique_ptr<Stage> linear_to_pcs(const icProfileInternal& profile)
{
    if (!is_gray(profile))
        return matrix_stage(read_colorants(profile));
    // Gives the line through zero that takes a full-scale gray to `top`. For XYZ the three tops
    // are the components of D50, so every gray has the hue of the white point.
    const auto up_to = [](int top) { return Spread::Line{.factor = static_cast<float>(top) / kFullScale}; };
    if (profile.header.pcs == 'XYZ ')
        return std::make_unique<Spread>(0, std::vector{up_to(kD50[0]), up_to(kD50[1]), up_to(kD50[2])});
    // With a factor of 0 the gray sample has no influence, and both chroma channels stay at
    // neutral while only lightness follows the curve.
    const Spread::Line neutral{.factor = 0, .offset = kLabNeutral};
    return std::make_unique<Spread>(0, std::vector{up_to(kLabWhite), neutral, neutral});
}

std::unique_ptr<Stage> pcs_to_linear(const icProfileInternal& profile)
{
    // Colorants that cannot be inverted raise no error here: the value-initialised matrix takes
    // the place of the inverse.
    if (!is_gray(profile))
        return matrix_stage(numerics::Invert3x3(read_colorants(profile)).value_or(numerics::Matrix3x3{}));
    const bool from_lab = profile.header.pcs == 'Lab ';
    const Spread::Line to_full_scale{.factor = static_cast<float>(kFullScale) / (from_lab ? kLabWhite : kXyzOne)};
    // Gray is read from a single PCS channel, L* at index 0 for Lab or Y at index 1 for XYZ. The
    // factor brings white in that encoding up to full scale, where the inverse curve is then
    // looked up.
    return std::make_unique<Spread>(from_lab ? 0 : 1, std::vector{to_full_scale});
}

} // namespace

void build_trc_matrix(const icProfileInternal& profile, icRenderingIntent intent, icXformInternal& xform)
{
    const std::vector<ToneCurve> curves = read_curves(profile, intent);
    // One curve means a gray profile and three mean RGB, so the number of curves is also the
    // number of device channels.
    icKernel kernel{.in_channels = static_cast<int>(curves.size()),
                    .entry = sample(curves, &ToneCurve::sampled),
                    .out_byte_step = 256,
                    .out_byte_step_from_bytes = 256};
    kernel.body.push_back(linear_to_pcs(profile));
    attach('TrcM', std::move(kernel), xform);
    xform.gridPoints = xform.outCurveSize = 0;
    xform.inCurveSize = table_length(curves);
}

void build_matrix_trc(const icProfileInternal& profile, icRenderingIntent intent, icXformInternal& xform)
{
    // This mirrors build_trc_matrix: the matrix or gray line runs first as the body, and the
    // inverted curves come last as the exit.
    const std::vector<ToneCurve> curves = read_curves(profile, intent);
    icKernel kernel{.out_channels = static_cast<int>(curves.size()),
                    .exit = sample(curves, &ToneCurve::sampled_inverse),
                    .in_byte_step = is_gray(profile) ? 256 : 257,
                    .out_byte_step_from_bytes = 256};
    kernel.body.push_back(pcs_to_linear(profile));
    attach('MatT', std::move(kernel), xform);
    xform.gridPoints = xform.inCurveSize = 0;
    xform.outCurveSize = table_length(curves);
}

} // namespace ov::profilekit

using namespace ov::profilekit;

int icBuildTrcMatrixXform(const icProfileInternal* profile, icXformInternal* xform, icRenderingIntent intent)
{
    // `xform` must point to a live object, since the build writes its result into it. The check of
    // the profile runs inside the guarded call together with the build.
    return guarded([&] { build_trc_matrix(valid(profile), intent, *xform); });
}

int icBuildMatrixTrcXform(const icProfileInternal* profile, icXformInternal* xform, icRenderingIntent intent)
{
    return guarded([&] { build_matrix_trc(valid(profile), intent, *xform); });
}
