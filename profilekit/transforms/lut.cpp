// Transforms from LUT tags.
#include "profilekit/pixels/mixing.h"
#include "profilekit/transforms/builders.h"

namespace ov::profilekit {
namespace {

/// Callers size their rows by the colour space, so a table must not disagree with it. Gray is exempt: a toned-gray
/// printer takes three samples.
bool fits_space(int channels, icSignature space)
{
    // Every PCS counts as three channels here, just as RGB does. Spaces other than these and CMYK
    // pass with whatever count the tag has.
    if (space == 'RGB ' || is_pcs(space))
        return channels == 3;
    return space != 'CMYK' || channels == 4;
}

// Reports only the length of the front table. A tag without `first` or `last` curves gives the
// size of its middle ones, and one with neither gives 0, which makes build_lut skip take_curves
// for that end.
int entries_of(const std::vector<Table>& curves, const std::vector<Table>& fallback)
{
    const std::vector<Table>& chosen = curves.empty() ? fallback : curves;
    return chosen.empty() ? 0 : static_cast<int>(chosen.front().size());
}

using Stages = std::vector<std::unique_ptr<const Stage>>;

Stages stages_of(const LutTag& lut, Interpolation interpolation)
{
    Stages stages;
    const auto add_curves = [&](const std::vector<Table>& tables, int top) {
        if (!tables.empty())
            stages.push_back(std::make_unique<Curves>(tables, top));
    };
    const auto add_matrix = [&] {
        if (lut.matrix)
            stages.push_back(std::make_unique<MatrixStage>(*lut.matrix));
    };
    const auto add_grid = [&] {
        if (!lut.grid.empty())
            stages.push_back(std::make_unique<Grid>(lut.grid_points, lut.outputs, lut.grid, interpolation));
    };

    add_curves(lut.first, kFullScale);
    // The order of stages depends on the type: 'mAB ' runs grid, middle curves, matrix, and the
    // rest run matrix, middle curves, grid. Absent elements add no stage, so a position in the
    // list says nothing about what stands there.
    if (lut.type == 'mAB ') {
        add_grid();
        add_curves(lut.middle, lut.middle_top);
        add_matrix();
    } else {
        add_matrix();
        add_curves(lut.middle, lut.middle_top);
        add_grid();
    }
    add_curves(lut.last, kFullScale);
    return stages;
}

/// Takes the stage at `position` out if it is a set of curves.
std::unique_ptr<const Curves> take_curves(Stages& stages, std::size_t position)
{
    if (position >= stages.size() || !dynamic_cast<const Curves*>(stages[position].get()))
        return nullptr;
    // Ownership has to leave the slot before the erase, or erasing would destroy the curves being
    // returned.
    std::unique_ptr<const Curves> curves(static_cast<const Curves*>(stages[position].release()));
    stages.erase(stages.begin() + static_cast<std::ptrdiff_t>(position));
    return curves;
}

} // namespace

void build_lut(LutTag lut, Interpolation interpolation, icXformInternal& xform)
{
    require(fits_space(lut.inputs, xform.inSpace) && fits_space(lut.outputs, xform.outSpace), icBadTag);
    xform.gridPoints = lut.grid.empty() ? 0 : *std::max_element(lut.grid_points.begin(), lut.grid_points.end());
    xform.inCurveSize = entries_of(lut.first, lut.middle);
    xform.outCurveSize = entries_of(lut.last, lut.middle);

    icKernel kernel{.in_channels = lut.inputs,
                    .out_channels = lut.outputs,
                    .body = stages_of(lut, interpolation),
                    .in_byte_step = byte_step(xform.inSpace),
                    .out_byte_step = byte_step(xform.outSpace),
                    .out_byte_step_from_bytes = byte_step(xform.outSpace)};
    if (xform.inCurveSize != 0)
        kernel.entry = take_curves(kernel.body, 0);
    // The last position is worked out after the entry curves are gone. If they were the only
    // stage, size() - 1 wraps to a huge number, which take_curves answers with null.
    if (xform.outCurveSize != 0)
        kernel.exit = take_curves(kernel.body, kernel.body.size() - 1);
    // Copied out first because `lut` may be moved from before attach needs the type.
    const icTagTypeSignature kind = lut.type;
    if (is_table_lut_type(kind))
        kernel.table = std::move(lut);
    attach(kind, std::move(kernel), xform);
}

} // namespace ov::profilekit
