/*
 * Finds, for each gray step of a chart, the pair of tint drives that comes closest to the wanted
 * tint, and returns them as knots over the gray scale. ChartFit walks from the paper to the
 * darkest patch. For each step it derives a target tint from the darkness, picks the best measured
 * node, and refines it with minimise on the step's surface. The point found and the lightness of
 * the newest knot carry over to the next step, so the steps can't be fitted out of order or on
 * their own.
 */
#include "profilekit/gray/knots.h"

#include "profilekit/gray/step_fit.h"

#include <algorithm>
#include <cmath>

namespace ov::profilekit {
namespace {

// Takes drive 255 to the 16-bit sample 65535.
constexpr float kSamplesPerDrive = 257;
constexpr FitPoint kCentre{0.5, 0.5};
constexpr double kFirstEdge = 0.1;

float tint_distance(const Patch& patch, Tint tint)
{
    return (patch.a - tint.a) * (patch.a - tint.a) + (patch.b - tint.b) * (patch.b - tint.b);
}

/// The darkest among the darkest patch and each step's most neutral one.
Patch dark_reference(const GrayChart& chart)
{
    constexpr Tint kNeutral{kLabNeutral, kLabNeutral};
    Patch darkest = chart.darkest;
    for (const GrayStep& step : chart.steps) {
        const Patch& neutral =
            *std::min_element(step.patches.begin(), step.patches.end(), [&](const Patch& x, const Patch& y) {
                return tint_distance(x, kNeutral) < tint_distance(y, kNeutral);
            });
        if (neutral.l < darkest.l)
            darkest = neutral;
    }
    // So deep a black counts as neutral when target tints are worked out. The last knot is not
    // affected, as run() takes it from chart.darkest.
    if (chart.kind != ChartKind::Fixed && darkest.l < kDeepBlack)
        darkest.a = darkest.b = kLabNeutral;
    return darkest;
}

double towards_middle(double coordinate)
{
    return coordinate + (coordinate <= 0.5 ? kFirstEdge : -kFirstEdge);
}

/// Fits the steps from the paper down; each starts from what the one before it found.
class ChartFit {
public:
    // The initialisers build on each other: layout_ needs single_, and previous_ needs layout_, so
    // the order in which the members are declared matters. A single tint turns graded and centred
    // charts into the simple layout, while fixed ones keep theirs.
    ChartFit(const GrayChart& chart, const Toning& toning)
        : chart_(chart), toning_(toning), single_(toning.blend == TintBlend::Single),
          layout_(single_ && chart.kind != ChartKind::Fixed ? ChartKind::Simple : chart.kind),
          dark_(dark_reference(chart)),
          previous_(layout_ == ChartKind::Centred || layout_ == ChartKind::Fixed ? kCentre : FitPoint{0, 0})
    {
    }

    GrayKnots run()
    {
        // The paper's knot has to be there before the first step, whose lightness ceiling is read
        // from the last knot added. The end drives come last because they may be extrapolated from
        // the fitted steps. The knots are moved out, so an object can run only once.
        add_knot(0, 0, 0, {kLabWhite, kLabNeutral, kLabNeutral});
        for (std::size_t index = 0; index < chart_.steps.size(); ++index)
            fit_step(index);
        add_knot(kFullScale, 0, 0, chart_.darkest);
        set_end_drives(knots_.row_drive);
        set_end_drives(knots_.column_drive);
        return std::move(knots_);
    }

private:
    void fit_step(std::size_t index)
    {
        const GrayStep& step = chart_.steps[index];
        const DriveAxis axis(chart_, index, layout_);
        const StepSurface surface(step, axis.nodes);
        const Tint target = target_tint(toning_, darkness_of(surface), {dark_.a, dark_.b});

        // The start, the triangle and the cost all refer to the point of the step before, so
        // previous_ may change only after this call.
        const FitPoint found = minimise(surface, cost_of(index, target), triangle_at(nearest_node(step, axis, target)));
        previous_ = found;
        const auto drive = [&](double coordinate) {
            return axis.drive_at(static_cast<float>(coordinate)) * kSamplesPerDrive;
        };
        // In a FitPoint, v runs along the rows and u along the columns, hence the swapped order
        // here.
        add_knot(static_cast<float>(index + 1) / static_cast<float>(chart_.steps.size() + 1) * kFullScale,
                 drive(found.v), drive(found.u), surface.at(found));
    }

    float l_ceiling() const { return knots_.l.back(); }

    float darkness_of(const StepSurface& surface) const
    {
        if (single_)
            return (kLabWhite - surface.at(kCentre).l) / kLabWhite;
        // The lower bound of 1 avoids a division by zero when the reference is as light as the
        // paper.
        const float range = std::max(kLabWhite - dark_.l, 1.0f);
        if (toning_.blend == TintBlend::Segments && layout_ != ChartKind::Fixed)
            return (kLabWhite - surface.at(kCentre).l) / range;
        // The step's own best point isn't known yet, so its darkness is read where the previous
        // step ended.
        return std::min(1.0f, (kLabWhite - surface.at(previous_).l) / range);
    }

    FitPoint nearest_node(const GrayStep& step, const DriveAxis& axis, Tint target) const
    {
        const auto coordinate = [&](int node) {
            return layout_ == ChartKind::Fixed ? axis.nodes[node] : static_cast<double>(node) / (step.size - 1);
        };
        FitPoint nearest{0, 0};
        float least = INFINITY;
        for (int row = 0; row < std::ssize(axis.nodes); ++row) {
            for (int column = 0; column < std::ssize(axis.nodes); ++column) {
                const Patch& patch = step.at(row, column);
                // A patch lighter than the previous knot is penalised, which favours lightness
                // that falls from step to step. An excess of 10 samples costs 100 * 10 * 10 =
                // 10000, as much as a tint that is off by 100.
                const float too_light = layout_ == ChartKind::Simple ? 0 : std::max(patch.l - l_ceiling(), 0.0f);
                if (const float distance = tint_distance(patch, target) + 100 * too_light * too_light;
                    distance < least) {
                    least = distance;
                    nearest = {coordinate(column), coordinate(row)};
                }
            }
        }
        return nearest;
    }

    std::array<FitPoint, 3> triangle_at(FitPoint start) const
    {
        // If the start equals the previous point, the two would span no triangle, so a short edge
        // towards the middle replaces it.
        const bool apart = std::abs(start.u - previous_.u) + std::abs(start.v - previous_.v) > 0.0001;
        if (layout_ == ChartKind::Simple)
            return {start, previous_, FitPoint{start.u, towards_middle(start.v)}};
        const FitPoint second = apart ? previous_ : FitPoint{towards_middle(start.u), start.v};
        // The third corner is the first edge turned by a right angle about the start, so the
        // corners are never in line. From (0.5, 0.5) with second corner (0.6, 0.5) it is (0.5,
        // 0.4).
        return {start, second, FitPoint{start.u + (second.v - start.v), start.v - (second.u - start.u)}};
    }

    FitCost cost_of(std::size_t index, Tint target) const
    {
        const GrayStep* step = &chart_.steps[index];
        switch (layout_) {
        case ChartKind::Centred:
            // No ceiling is handed to the fit here, although nearest_node still applies one in
            // choosing the start.
            return {target, previous_, std::nullopt, 0.1f};
        case ChartKind::Fixed:
            return {target, previous_, l_ceiling(), 0.1f};
        case ChartKind::Simple:
            // Its drives end at zero, so the last step is drawn that way.
            return {target, step == &chart_.steps.back() ? FitPoint{0, 0} : previous_, l_ceiling(), 0.01f, step};
        default:
            return {target, previous_, l_ceiling(), dark_.l < kDeepBlack ? 0.1f : 0.01f, step};
        }
    }

    void set_end_drives(std::vector<float>& drives) const
    {
        // The simple layout keeps the zeros that run() put at both ends, and the graded one keeps
        // its zero at the paper.
        const std::size_t last = drives.size() - 1;
        if (layout_ == ChartKind::Centred) {
            // Continues the line through the two nearest steps: 31000 followed by 32000 gives
            // 30000 at the paper.
            drives[0] = 2 * drives[1] - drives[2];
            drives[last] = std::clamp<float>(2 * drives[last - 1] - drives[last - 2], 0, kFullScale);
        } else if (layout_ == ChartKind::Fixed) {
            drives[0] = drives[last] = 128 * kSamplesPerDrive;
        } else if (layout_ == ChartKind::Graded) {
            drives[last] = std::round(kFullScale / 10.0f);
        }
    }

    void add_knot(float gray, float row_drive, float column_drive, const Patch& colour)
    {
        knots_.gray.push_back(gray);
        knots_.row_drive.push_back(row_drive);
        knots_.column_drive.push_back(column_drive);
        knots_.l.push_back(colour.l);
        knots_.a.push_back(colour.a);
        knots_.b.push_back(colour.b);
    }

    const GrayChart& chart_;
    const Toning& toning_;
    const bool single_;
    const ChartKind layout_;
    const Patch dark_;
    FitPoint previous_;
    GrayKnots knots_;
};

} // namespace

GrayKnots fit_gray_knots(const GrayChart& chart, const Toning& toning)
{
    return ChartFit(chart, toning).run();
}

} // namespace ov::profilekit
