// designjet_screen MODEL OPTIONS...: screens the raster on standard input as gw_designjet would, and writes what the
// printer should receive as plain levels: a line "rows columns x y", then a byte for each ink and dot, ink by ink
// and row by row, in the order cyan, magenta, yellow, black, light cyan, light magenta.
#include "gateways/legacy/designjet/halftone.h"
#include "gateways/legacy/designjet/page.h"
#include "platform/files.h"
#include "platform/program.h"

#include <fmt/core.h>

namespace ov::designjet {
namespace {

int run(const Arguments& arguments)
{
    if (arguments.size() < 2)
        throw ProgramError(2, "Usage: designjet_screen MODEL OPTIONS...\n");
    const JobSettings settings(Arguments(arguments.begin() + 1, arguments.end()));
    gateway::RasterInput input(kStandardInput, {}, gateway::ResolutionDown::SameAsAcross);
    PagePlacement placement;
    std::vector<Bytes> rows;
    std::size_t columns = 0;
    screen_page(
        settings, input, [&](const PagePlacement& start) { placement = start; },
        [&](const RowPlanes& planes) {
            columns = planes.plane_bytes() * 8;
            Bytes levels(kInks * columns);
            for (int ink = 0; ink < kInks; ++ink)
                for (std::size_t x = 0; x < columns; ++x)
                    levels[ink * columns + x] = static_cast<std::uint8_t>(planes.level(ink, x));
            rows.push_back(std::move(levels));
        });
    write_all(kStandardOutput, bytes_of(fmt::format("{} {} {} {}\n", rows.size(), columns, placement.x_dots / 32 * 32,
                                                    placement.y_dots)));
    for (const Bytes& row : rows)
        write_all(kStandardOutput, row);
    return 0;
}

} // namespace
} // namespace ov::designjet

int main(int argc, char** argv)
{
    return ov::run_program([&] { return ov::designjet::run({argv, argv + argc}); });
}
