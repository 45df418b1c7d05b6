#include "gateways/runtime/page.h"

#include <algorithm>

namespace ov::gateway {
namespace {

float choose_length(float option, float listed, float largest)
{
    constexpr float kNotGiven = 1e-6f;
    return option > kNotGiven ? std::min(option, largest) : listed;
}

int scaled(int pixels, int from_resolution, int to_resolution)
{
    // Far beyond any paper, and small enough that sums of print dots cannot overflow.
    constexpr std::int64_t kLimit = 1 << 26;
    return static_cast<int>(std::clamp(std::int64_t{pixels} * to_resolution / from_resolution, -kLimit, kLimit));
}

int moved_into(int room, int offset, int extent)
{
    return std::max(std::min(offset, room - extent), 0);
}

} // namespace

Inches choose_paper_size(const JobOptions& options, Inches listed, Inches largest)
{
    return {choose_length(options.width_in, listed.width, largest.width),
            choose_length(options.length_in, listed.length, largest.length)};
}

Inches compute_printable_size(Inches paper, const Margins& margins)
{
    return {paper.width - (margins.left + margins.right), paper.length - (margins.top + margins.bottom)};
}

int whole_dots(float inches, int resolution)
{
    // Margins are whole dots that single precision cannot hold exactly; its error must not cost the last dot.
    constexpr double kSlack = 1 + 2e-7;
    return static_cast<int>(inches * kSlack * resolution);
}

int nearest_dots(double inches, int resolution)
{
    return static_cast<int>(inches * resolution + 0.5);
}

Placement place_image(const GatewayRasterHeader& header, Inches printable, int working_resolution, int shift_down)
{
    const int room_across = std::max(whole_dots(printable.width, working_resolution), 0);
    const int room_down = whole_dots(printable.length, working_resolution);
    const int columns = scaled(header.columns, header.x_resolution, working_resolution);
    const int rows = scaled(header.rows, header.y_resolution, working_resolution);
    const int x = scaled(header.x_offset, header.x_resolution, working_resolution);
    const int y = scaled(header.y_offset, header.y_resolution, working_resolution) + shift_down;
    return {.x = moved_into(room_across, x, columns),
            .y = moved_into(room_down, y, rows),
            .columns = std::min(columns, room_across),
            .rows = rows};
}

} // namespace ov::gateway
