// Sampling a chain of transforms into one table.
#include "numerics/rounding.h"
#include "platform/parallel.h"
#include "profilekit/pixels/mixing.h"
#include "profilekit/transforms/builders.h"
#include "profilekit/transforms/paper_white.h"
#include "profilekit/transforms/pcs.h"

#include <cmath>

using namespace ov;
using namespace ov::profilekit;

namespace {

/// Grid points times the chain's widest channel count.
constexpr int kSampleBudget = 1 << 23;
/// Making the point count odd can break the budget; with very many inputs it would break it many times over.
constexpr double kMaxCells = 1 << 22;
constexpr int kCoarseGridPoints = 17;
constexpr int kCurvedGridPoints = 31;
constexpr int kLinearGridPoints = 3;
/// However coarse the profiles' own tables, interpolating between theirs and ours compounds two errors.
constexpr int kLeastTableGridPoints = 17;
/// Into a press or printer, RGB is held as finely as the finest common printer tables.
constexpr int kLeastRgbToCmykGridPoints = 33;
constexpr std::size_t kCellsPerTask = 64 * kBlockPixels;

struct Options {
    std::optional<int> flare;
    bool coarse = false;
};

struct GridPlan {
    int points = 0;
    /// The first step's curves become the input tables, which leaves the grid a nearly linear function to hold.
    bool takes_entry_curves = false;
    Interpolation interpolation = Interpolation::Simplex;
};

/// Whether a step does more inside the grid than a matrix, an offset or a scale does. The first step's curves may go
/// to the input tables and the last step's always go to the output tables, so at the ends only what lies between
/// counts.
bool bends_inside_grid(const icXformInternal& step, bool is_first, bool is_last)
{
    switch (step.kind) {
    case 'AbsX':
        return false;
    case 'Flar':
        // A veil is a scale and an offset; the deeper shadows of a display are a power, which only a grid holds.
        return std::any_of(step.data->body.begin(), step.data->body.end(),
                           [](const auto& stage) { return !stage->affine(); });
    case 'TrcM':
        return !is_first;
    case 'MatT':
        return !is_last;
    default:
        return true;
    }
}

bool bends_anywhere(const Chain& chain)
{
    const auto& steps = chain.steps();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (bends_inside_grid(*steps[i], i == 0, i + 1 == steps.size()))
            return true;
    }
    return false;
}

/// For a chain that has no grid of its own to go by.
GridPlan plan_without_grid(const Chain& chain, const Options& options)
{
    const icXformInternal& first = chain.first();
    if (chain.last().kind == 'LtoK' || chain.last().kind == 'XtoL')
        return {first.inChannels == 1 ? kMaxGridPoints : kCurvedGridPoints};
    // A curve between the ends, such as the step between XYZ and Lab, needs a grid to hold it. The source's curves
    // then stay in the grid too: lightness is nearly straight in encoded device values, not in linear ones.
    if (bends_anywhere(chain))
        return {kCurvedGridPoints};
    return {options.flare && first.inChannels == 1 ? kCoarseGridPoints : kLinearGridPoints, true};
}

/// The finest grid that the profiles' own tables ask for, and no coarser than a table must be. A gray source costs one
/// cell a point, so it takes the finest grid there is: its curve is steep next to black.
int table_grid_points(const Chain& chain, int largest_given)
{
    if (chain.first().inChannels == 1)
        return kMaxGridPoints;
    const bool rgb_to_cmyk = chain.first().inSpace == 'RGB ' && chain.last().outSpace == 'CMYK';
    return std::max(largest_given, rgb_to_cmyk ? kLeastRgbToCmykGridPoints : kLeastTableGridPoints);
}

int integer_root(int value, int degree)
{
    return static_cast<int>(std::pow(value + 0.5, 1.0 / degree));
}

GridPlan plan_grid(const Chain& chain, const Options& options)
{
    GridPlan plan;
    int channels = 1;
    for (const icXformInternal* step : chain.steps()) {
        plan.points = std::max(plan.points, step->gridPoints);
        channels = std::max({channels, step->inChannels, step->outChannels});
    }
    if (plan.points < kLinearGridPoints)
        plan = plan_without_grid(chain, options);
    else
        plan.points = table_grid_points(chain, plan.points);

    const int inputs = chain.first().inChannels;
    const int budget = kSampleBudget / channels;
    plan.points = std::min(plan.points, integer_root(budget, inputs));
    if (options.coarse && (inputs == 3 || inputs == 4))
        plan.points = std::min(plan.points, kCoarseGridPoints);
    // The simplex kernel finds its corners as it goes and keeps nothing per cell, so four inputs take the grid that
    // their tables ask for: a thinner one lightens the colours, on a monitor by most of a ΔE76 on average. A coarse
    // grid blends all the corners of its cells.
    if (inputs == 4 && options.coarse)
        plan.interpolation = Interpolation::Multilinear;
    if (interpolation_from(chain.first().inSpace) == Interpolation::Multilinear)
        plan.interpolation = Interpolation::Multilinear;
    // The middle of each axis, which for Lab is the neutral one, is then a grid point.
    plan.points |= 1;
    require(std::pow(plan.points, inputs) <= kMaxCells, icOutOfMemory);
    return plan;
}

/// The inputs of the grid points from `first_cell` on. The last input runs through `ramp` fastest.
void load_grid_inputs(const Table& ramp, int inputs, std::size_t first_cell, Block& block)
{
    std::size_t period = 1;
    for (int input = inputs - 1; input >= 0; --input, period *= ramp.size()) {
        std::size_t point = first_cell / period % ramp.size();
        std::size_t left = period - first_cell % period;
        for (float& value : std::span(block.planes[input], block.count)) {
            value = ramp[point];
            if (--left == 0) {
                left = period;
                point = point + 1 == ramp.size() ? 0 : point + 1;
            }
        }
    }
}

void sample_chain(const Chain& chain, const GridPlan& plan, LutTag& lut)
{
    const auto& steps = chain.steps();
    const int outputs = chain.last().outChannels;
    const Table ramp = identity_table(plan.points);
    parallel_for(lut.grid.size() / outputs, kCellsPerTask, [&](std::size_t begin, std::size_t end) {
        Block block;
        for (std::size_t cell = begin; cell < end; cell += block.count) {
            block.count = static_cast<int>(std::min<std::size_t>(end - cell, kBlockPixels));
            load_grid_inputs(ramp, chain.first().inChannels, cell, block);
            for (std::size_t i = 0; i < steps.size(); ++i) {
                steps[i]->data->apply(block,
                                      {.entry = i > 0 || !plan.takes_entry_curves, .exit = i + 1 < steps.size()});
                round_to_samples(block, steps[i]->outChannels);
            }
            store_pixels(block, outputs, 1, &lut.grid[cell * outputs]);
        }
    });
}

/// Without flare steps, a display's black is taken to be a 25th of its white.
void correct_display_tables(const Chain& chain, LutTag& lut)
{
    constexpr double kBlack = kFullScale / 24.0;
    const auto shift = [](std::vector<Table>& tables, double offset) {
        for (Table& table : tables) {
            for (std::uint16_t& entry : table)
                entry = numerics::round_to_u16(kFullScale * (entry + offset) / (kFullScale + offset));
        }
    };
    if (chain.first().inSpace == 'RGB ' && chain.first().deviceClass == 'mntr')
        shift(lut.middle, kBlack);
    if (chain.first().inSpace != 'Lab ' && ends_at_rgb_display(chain.last()))
        shift(lut.last, -kBlack);
}

/// In double precision, so that a chain of steps loses nothing to rounding.
using Affine = std::array<std::array<double, 4>, 3>;

constexpr Affine kIdentity{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};

Affine widened(const AffineMatrix& matrix)
{
    Affine result;
    for (int row = 0; row < 3; ++row)
        std::copy(matrix[row].begin(), matrix[row].end(), result[row].begin());
    return result;
}

AffineMatrix narrowed(const Affine& matrix)
{
    AffineMatrix result;
    for (int row = 0; row < 3; ++row)
        std::transform(matrix[row].begin(), matrix[row].end(), result[row].begin(),
                       [](double value) { return static_cast<float>(value); });
    return result;
}

/// `second` after `first`.
Affine after(const Affine& second, const Affine& first)
{
    Affine product{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            for (int k = 0; k < 3; ++k)
                product[row][column] += second[row][k] * first[k][column];
        }
        product[row][3] += second[row][3];
    }
    return product;
}

/// Each channel times `factor`, plus `offset`.
Affine scaling(double factor, double offset)
{
    Affine matrix{};
    for (int channel = 0; channel < 3; ++channel) {
        matrix[channel][channel] = factor;
        matrix[channel][3] = offset;
    }
    return matrix;
}

struct MatrixChain {
    const icXformInternal* source = nullptr;
    Affine matrix = kIdentity;
};

/// The one matrix that a chain from an RGB matrix profile's curves to another's inverse curves is, when all that lies
/// between is matrices, scalings and veils. Steps that do nothing at all may go ahead of the first curves.
std::optional<MatrixChain> matrix_between_curves(const Chain& chain)
{
    const auto& steps = chain.steps();
    const auto does_nothing = [](const icXformInternal& step) {
        const icKernel& kernel = *step.data;
        return !kernel.entry && !kernel.exit && std::all_of(kernel.body.begin(), kernel.body.end(), [](auto& stage) {
            return stage->affine() == narrowed(kIdentity);
        });
    };
    std::size_t first = 0;
    while (first + 1 < steps.size() && steps[first]->kind != 'TrcM' && does_nothing(*steps[first]))
        ++first;
    const icXformInternal& source = *steps[first];
    const icXformInternal& target = chain.last();
    if (first + 1 >= steps.size() || source.kind != 'TrcM' || source.inChannels != 3 || !source.data->entry ||
        target.kind != 'MatT' || target.outChannels != 3 || !target.data->exit)
        return std::nullopt;
    MatrixChain result{.source = &source};
    for (std::size_t i = first; i < steps.size(); ++i) {
        const icKernel& kernel = *steps[i]->data;
        if (kernel.in_channels != 3 || kernel.out_channels != 3 || (i > first && kernel.entry) ||
            (i + 1 < steps.size() && kernel.exit))
            return std::nullopt;
        for (const auto& stage : kernel.body) {
            const std::optional<AffineMatrix> matrix = stage->affine();
            if (!matrix)
                return std::nullopt;
            result.matrix = after(widened(*matrix), result.matrix);
        }
    }
    return result;
}

/// Curves, one matrix and curves, computed: a grid would clip its points to the range before interpolating between
/// them, and so pull the colours next to a clipped corner towards it. The exit curves clip each channel, at the end.
/// Curves at both ends and a matrix are what a table of two points an axis between curves would hold, so the result
/// is of the kind that every combined transform is.
bool compute_matrix_chain(const Chain& chain, const Options& options, icXformInternal& xform)
{
    std::optional<MatrixChain> found = matrix_between_curves(chain);
    if (!found)
        return false;
    const icXformInternal& source = *found->source;
    const icXformInternal& target = chain.last();
    Affine& matrix = found->matrix;
    // The monitor corrections of the plain form, as a grid's tables get them.
    constexpr double kBlack = kFullScale / 24.0;
    std::optional<Affine> after_exit;
    if (!options.flare) {
        if (chain.first().inSpace == 'RGB ' && chain.first().deviceClass == 'mntr')
            matrix =
                after(matrix, scaling(kFullScale / (kFullScale + kBlack), kBlack * kFullScale / (kFullScale + kBlack)));
        if (ends_at_rgb_display(target))
            after_exit = scaling(kFullScale / (kFullScale - kBlack), -kBlack * kFullScale / (kFullScale - kBlack));
    }
    // A printer's paper takes exactly the source's white.
    if (chain.first().intent != icAbsoluteColorimetric && target.deviceClass == 'prtr') {
        for (auto& row : matrix) {
            const double white = (row[0] + row[1] + row[2]) * kFullScale + row[3];
            if (white > 0)
                for (double& value : row)
                    value *= kFullScale / white;
        }
    }
    icKernel kernel{.entry = std::make_unique<Curves>(*source.data->entry),
                    .in_byte_step = source.data->in_byte_step,
                    .out_byte_step = target.data->out_byte_step,
                    .out_byte_step_from_bytes = byte_step(target.outSpace)};
    kernel.body.push_back(std::make_unique<MatrixStage>(narrowed(matrix)));
    if (after_exit) {
        kernel.body.push_back(std::make_unique<Curves>(*target.data->exit));
        kernel.body.push_back(std::make_unique<MatrixStage>(narrowed(*after_exit)));
    } else {
        kernel.exit = std::make_unique<Curves>(*target.data->exit);
    }
    attach('mft2', std::move(kernel), xform);
    xform.inCurveSize = source.inCurveSize;
    xform.outCurveSize = target.outCurveSize;
    return true;
}

LutTag tabulate(const Chain& chain, const GridPlan& plan, const Options& options)
{
    const icXformInternal& first = chain.first();
    const icXformInternal& last = chain.last();
    LutTag lut = blank_lut16(first.inChannels, std::min(first.inCurveSize, kMaxTableEntries), plan.points,
                             last.outChannels, std::min(last.outCurveSize, kMaxTableEntries));
    if (plan.takes_entry_curves && first.data->entry)
        lut.middle = first.data->entry->resampled(lut.middle.front().size());
    if (last.data->exit)
        lut.last = last.data->exit->resampled(lut.last.front().size());
    if (!options.flare)
        correct_display_tables(chain, lut);
    sample_chain(chain, plan, lut);
    pin_paper_white(chain, plan.takes_entry_curves, lut);
    return lut;
}

icOwned<icXformInternal> combine(GivenChain given, const Options& options, int* misfit)
{
    if (const std::optional<int> index = icCheckXformChain(given)) {
        if (misfit)
            *misfit = *index;
        throw Failure{icBadTransform};
    }
    const Chain chain(given, options.flare);
    icXformInternal xform{.intent = chain.first().intent,
                          .direction = icCombined,
                          .inSpace = chain.first().inSpace,
                          .outSpace = chain.last().outSpace};
    if (compute_matrix_chain(chain, options, xform))
        return handle_of(std::move(xform));
    const GridPlan plan = plan_grid(chain, options);
    build_lut(tabulate(chain, plan, options), plan.interpolation, xform);
    return handle_of(std::move(xform));
}

GivenChain given_chain(int count, icXform_t_tag* const* chain)
{
    require(count > 0 && chain, icBadTransform);
    return {chain, static_cast<std::size_t>(count)};
}

int combine_into(int count, icXform_t_tag* const* chain, const Options& options, icXform_t_tag** result, int* misfit)
{
    return guarded([&] {
        require(result, icBadTransform);
        *result = combine(given_chain(count, chain), options, misfit).release();
    });
}

int combine_to_lab(int count, icXform_t_tag* const* chain, const Options& options, icXform_t_tag** result, int* misfit)
{
    return guarded_make(result, [&] {
        const icXformInternal* source = given_chain(count, chain).front();
        require(source && is_pcs(source->outSpace), icBadTransform);
        icXformInternal to_lab = xyz_to_lab_xform(source->illuminant, source->illuminant);
        to_lab.intent = source->intent;
        to_lab.direction = icPcsToDevice;
        const icXformInternal* const steps[] = {source, &to_lab};
        return combine(steps, options, misfit);
    });
}

} // namespace

int icCombineXforms(int count, icXform_t_tag* const* chain, icXform_t_tag** result, int flare, int* misfit,
                    icProgressCallback, void*, unsigned flags)
{
    return combine_into(count, chain, {.flare = flare, .coarse = (flags & icCombineCoarseGrid) != 0}, result, misfit);
}

int icCombineXforms(int count, icXform_t_tag* const* chain, icXform_t_tag** result, int* misfit, icProgressCallback,
                    void*, unsigned)
{
    return combine_into(count, chain, {}, result, misfit);
}

int icBuildLabXform(int count, icXform_t_tag* const* chain, icXform_t_tag** result, int* misfit)
{
    return guarded_make(result, [&] {
        const GivenChain given = given_chain(count, chain);
        require(given.front() && is_pcs(given.front()->inSpace), icBadTransform);
        icXformInternal from_lab = lab_to_xyz_xform(given.front()->illuminant, given.front()->illuminant, true);
        from_lab.intent = given.front()->intent;
        std::vector<const icXformInternal*> steps{&from_lab};
        steps.insert(steps.end(), given.begin(), given.end());
        return combine(steps, {}, misfit);
    });
}

int icBuild2LabXform(int count, icXform_t_tag* const* chain, icXform_t_tag** result, int flare, int* misfit)
{
    return combine_to_lab(count, chain, {.flare = flare}, result, misfit);
}

int icBuild2LabXform(int count, icXform_t_tag* const* chain, icXform_t_tag** result, int* misfit)
{
    return combine_to_lab(count, chain, {}, result, misfit);
}
