/*
 * Decodes the bytes of a 'qmgd' tag into Lab patches and works out which tint drives their rows
 * and columns stand for. read_gray_chart takes the paper from behind the patches before it
 * converts any of them, since each conversion divides by it. DriveAxis then describes one step
 * under a layout that may differ from the chart's own kind. Its coordinates are fractions of the
 * way between the two ends from drive_range, and drive_at turns them back into drives.
 */
#include "profilekit/gray/chart.h"

#include "numerics/lightness.h"
#include "profilekit/encoding.h"
#include "profilekit/profile/records.h"

namespace ov::profilekit {
namespace {

constexpr int kFixedSizes[] = {7, 9, 11, 13, 13, 15, 15, 15, 15, 13, 13, 11, 9, 7, 7, 7};
// The squares of kFixedSizes add up to 2176 patches; the paper and the darkest patch make it 2178.
constexpr int kFixedMeasurements = 2178;
constexpr std::size_t kMeasurementSize = 12;
constexpr float kMaxDrive = 255;
constexpr float kCentreDrive = 128;

icXYZNumber read_measurement(ByteReader& in)
{
    return {in.i32(), in.i32(), in.i32()};
}

Patch xyzToLab16(const icXYZNumber& xyz, const icXYZNumber& paper)
{
    const double fx = numerics::lab_f(static_cast<double>(xyz.X) / paper.X);
    const double fy = numerics::lab_f(static_cast<double>(xyz.Y) / paper.Y);
    const double fz = numerics::lab_f(static_cast<double>(xyz.Z) / paper.Z);
    return {static_cast<float>((116 * fy - 16) * kLabLightnessUnit),
            static_cast<float>(500 * (fx - fy) * kLabChromaUnit + kLabNeutral),
            static_cast<float>(200 * (fy - fz) * kLabChromaUnit + kLabNeutral)};
}

/// Sets the nodes closer together near the middle.
double warp(double x)
{
    // The pieces have slopes 1.5, 1, 0.5, 1 and 1.5 and meet at about 0.25, 0.4167, 0.5833 and
    // 0.75, so the result climbs from 0 to 1 without a jump.
    if (x <= 1.0 / 6)
        return 1.5 * x;
    if (x <= 1.0 / 3)
        return x - 1.0 / 6 + 0.25;
    if (x < 2.0 / 3)
        return (x - 1.0 / 3) * 0.5 + 0.4167;
    if (x <= 5.0 / 6)
        return x - 2.0 / 3 + 0.58333;
    return (x - 5.0 / 6) * 1.5 + 0.75;
}

float fixedChartNodeDrive(int gray_level, double x)
{
    // With 16 steps, gray_level / 15 runs from 1 to 16. Level 120 gets an amplitude of 16.9 and so
    // the ends 111 and 145; level 15 gets 5.3 and the ends 123 and 133.
    const double off_middle = 2 * (gray_level / 15) / 17.0 - 1;
    const double amplitude = 2 + 15 * (1 - (off_middle < 0 ? off_middle * off_middle : off_middle));
    return kCentreDrive + static_cast<float>(std::round((2 * warp(x) - 1) * amplitude));
}

std::pair<float, float> drive_range(const GrayStep& step, ChartKind layout)
{
    const int half = (step.size - 1) / 2;
    switch (layout) {
    case ChartKind::Centred: {
        // Nodes lie a whole number of drives apart. Where half divides 128 the pitch drops by one,
        // because a reach of 128 would end at 256: size 9 gives 4 * 31 = 124, and size 7 gives 3 *
        // 42 = 126.
        const auto reach = static_cast<float>(half * (128 / half - (128 % half == 0 ? 1 : 0)));
        return {kCentreDrive - reach, kCentreDrive + reach};
    }
    case ChartKind::Fixed:
        return {fixedChartNodeDrive(step.gray_level, 0), fixedChartNodeDrive(step.gray_level, 1)};
    case ChartKind::Simple: {
        const int reach = half * std::max(1, static_cast<int>(0.1 * step.gray_level + 0.5));
        const auto drive = [&](int offset) {
            return static_cast<float>(static_cast<int>(0.4 * step.gray_level + offset + 0.5) & 255);
        };
        return {drive(-reach), drive(reach)};
    }
    default:
        return {0, graded_drive_range(step)};
    }
}

} // namespace

GrayChart read_gray_chart(ByteView tag)
{
    ByteReader in = tag_reader(tag);
    require(in.u32() == 'qmgd', icBadTag);
    in.skip(4);
    const int size = in.u16();
    const int kind = in.u8();
    const int steps = in.u8();

    GrayChart chart{.kind = kind == 1 ? ChartKind::Centred : kind == 2 ? ChartKind::Fixed : ChartKind::Graded};
    const bool fixed = chart.kind == ChartKind::Fixed;
    require(fixed ? size == kFixedMeasurements && steps == std::ssize(kFixedSizes) : size >= 3 && steps >= 2, icBadTag);
    // The 64-bit factor comes first because 65535 * 65535 alone would overflow an int.
    const std::uint64_t patch_count = fixed ? size - 2 : std::uint64_t{1} * size * size * steps;

    // A second reader fetches the last two measurements, so that `in` stays at the first patch.
    ByteReader ends = in.slice(in.position() + patch_count * kMeasurementSize, 2 * kMeasurementSize);
    const icXYZNumber paper = read_measurement(ends);
    require(paper.X > 0 && paper.Y > 0 && paper.Z > 0, icBadTag);
    chart.darkest = xyzToLab16(read_measurement(ends), paper);

    for (int index = 0; index < steps; ++index) {
        // The levels leave out both ends, which belong to the paper and the darkest patch: 16
        // steps give 15, 30 and so on up to 240.
        GrayStep step{.gray_level = 255 * (index + 1) / (steps + 1), .size = fixed ? kFixedSizes[index] : size};
        for (int i = 0; i < step.size * step.size; ++i)
            step.patches.push_back(xyzToLab16(read_measurement(in), paper));
        chart.steps.push_back(std::move(step));
    }
    return chart;
}

float graded_drive_range(const GrayStep& step)
{
    // Size 9 at level 240 gives 4 * 4 * 240 / 15 = 256, just past the limit, so DriveAxis has to
    // cut the last coordinate to 255 / 256.
    return static_cast<float>((step.size == 9 ? 4 : 6) * ((step.size - 1) / 2) * step.gray_level) / 15;
}

DriveAxis::DriveAxis(const GrayChart& chart, std::size_t index, ChartKind layout)
{
    const GrayStep& step = chart.steps[index];
    std::tie(low, high) = drive_range(step, layout);

    // The last row and column of the two darkest 7 by 7 steps would need more drive than there is.
    const int usable = layout != ChartKind::Fixed && step.size == 7 && index > 13 ? 6 : step.size;
    for (int node = 0; node < usable; ++node) {
        const double x = static_cast<double>(node) / (step.size - 1);
        // Even spacing does not hold for fixed charts, whose drives are warped and rounded: at
        // level 120, node 1 of 15 has drive 115 and the coordinate 4 / 34 = 0.118, not 1 / 14.
        auto coordinate = static_cast<float>(x);
        if (layout == ChartKind::Fixed)
            coordinate = (fixedChartNodeDrive(step.gray_level, x) - low) / (high - low);
        else if (layout == ChartKind::Graded && high > kMaxDrive)
            coordinate = std::min(coordinate, kMaxDrive / high);
        // Further nodes at the highest drive repeat the same patch.
        if (!nodes.empty() && coordinate <= nodes.back())
            break;
        nodes.push_back(coordinate);
    }
}

float DriveAxis::drive_at(float coordinate) const
{
    return std::min(low + (high - low) * coordinate, kMaxDrive);
}

} // namespace ov::profilekit
