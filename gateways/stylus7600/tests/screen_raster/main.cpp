// stylus7600_screen LEADING_DOTS MODEL [OPTION...]: screens the raster on standard input as the gateway would, but
// neither places, weaves nor encodes it. Writes a line "planes bits rows bytes", then the packed rows.
#include "gateways/stylus7600/page.h"

#include <fmt/core.h>

using namespace ov;

int main(int argc, char** argv)
{
    return run_program([&] {
        const stylus7600::JobSettings settings({argv + 2, argv + argc});
        gateway::RasterInput input(kStandardInput);
        const ink::RasterFormat raster = gateway::visible_raster(input.header(), settings.printable);
        const ink::InkPipeline pipeline = stylus7600::make_pipeline(
            settings, raster, {.resolution = settings.quality.resolution, .leading_dots = std::stoi(argv[1])});

        Bytes pixels(raster.rows * raster.row_bytes());
        input.get_scanlines(raster.rows, pixels);
        write_all(kStandardOutput, fmt::format("{} {} {} {}\n", pipeline.planes(), pipeline.bits_per_dot(),
                                               pipeline.dot_rows(), pipeline.plane_bytes()));
        write_all(kStandardOutput, gateway::DotStrip(pipeline, {0, pipeline.dot_rows()}, pixels).dots());
        return 0;
    });
}
