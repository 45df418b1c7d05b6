#include "profilekit/transforms/paper_white.h"

#include "profilekit/pixels/kernel.h"

namespace ov::profilekit {
namespace {

/// Gray may count light or ink, so the source is asked which end of the grid is the lighter.
bool gray_grid_ends_white(const Chain& chain, bool has_entry_curves)
{
    const bool behind_flare = chain.first().kind == 'Flar';
    const icXformInternal& source = *chain.steps()[behind_flare ? 1 : 0];
    Block ends;
    ends.count = 2;
    for (float* plane : ends.planes) {
        plane[0] = 0;
        plane[1] = kFullScale;
    }
    source.data->apply(ends, {.entry = behind_flare || !has_entry_curves, .exit = true});
    const float* lightness = ends.planes[source.outSpace == 'XYZ ' ? 1 : 0];
    return lightness[1] >= lightness[0];
}

std::optional<std::size_t> white_cell(const Chain& chain, bool has_entry_curves, const LutTag& lut)
{
    const std::size_t last_cell = lut.grid.size() / lut.outputs - 1;
    const std::size_t points = lut.grid_points.front();
    switch (chain.first().inSpace) {
    case 'RGB ':
        return last_cell;
    case 'GRAY':
        return gray_grid_ends_white(chain, has_entry_curves) ? last_cell : 0;
    case 'Lab ':
        return ((points - 1) * points + points / 2) * points + points / 2;
    case 'CMYK':
        return 0;
    default:
        return std::nullopt;
    }
}

/// What the first outputs must be for bare paper.
Table paper_samples(const icXformInternal& printer, const LutTag& lut)
{
    const std::size_t outputs = lut.outputs;
    if (printer.outSpace == 'GRAY' && (printer.kind == 'LtoK' || printer.kind == 'MatT')) {
        const bool counts_light = lut.last.front().front() < kHalfScale;
        return counts_light ? Table(outputs, kFullScale) : Table(1, 0);
    }
    if (printer.outSpace == 'RGB ')
        return Table(outputs, kFullScale);
    return Table(printer.outSpace == 'CMYK' ? outputs : 0, 0);
}

/// The grid value for which `table` gives `target`, or its nearer end. Of a flat stretch at that end it is the inner
/// edge, so that the lightest colours are not swallowed, and it is rounded into the stretch, so that it stays exact.
std::uint16_t input_giving(const Table& table, int target)
{
    const auto run_length = [](auto begin, auto end) {
        return std::find_if(begin, end, [&](std::uint16_t entry) { return entry != *begin; }) - begin;
    };
    const auto span_of = [&](std::ptrdiff_t run) { return (run - 1) * kFullScale / (std::ssize(table) - 1); };
    if (target == table.front())
        return span_of(run_length(table.begin(), table.end()));
    if (target == table.back())
        return kFullScale - span_of(run_length(table.rbegin(), table.rend()));
    return std::abs(table.front() - target) < std::abs(table.back() - target) ? 0 : kFullScale;
}

} // namespace

void pin_paper_white(const Chain& chain, bool has_entry_curves, LutTag& lut)
{
    if (chain.first().intent == icAbsoluteColorimetric || chain.last().deviceClass != 'prtr')
        return;
    const std::optional<std::size_t> cell = white_cell(chain, has_entry_curves, lut);
    if (!cell)
        return;
    const Table targets = paper_samples(chain.last(), lut);
    for (std::size_t output = 0; output < targets.size(); ++output)
        lut.grid.at(*cell * lut.outputs + output) = input_giving(lut.last[output], targets[output]);
}

} // namespace ov::profilekit
