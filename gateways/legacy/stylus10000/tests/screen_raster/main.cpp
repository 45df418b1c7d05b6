// stylus10000_screen BUILD LEADING_DOTS MODEL [OPTION...]: screens the raster on standard input as the gateway would,
// but neither places, weaves nor encodes it. BUILD is "newer" or "older". Writes a line "planes bits rows bytes", then
// the packed rows.
#include "gateways/legacy/stylus10000/page.h"

#include <fmt/core.h>

using namespace ov;

int main(int argc, char** argv)
{
    return run_program([&] {
        const auto build = std::string_view(argv[1]) == "older" ? stylus10000::Build::Older : stylus10000::Build::Newer;
        const stylus10000::JobSettings settings({argv + 3, argv + argc}, build);
        gateway::RasterInput input(kStandardInput);
        const ink::RasterFormat raster = gateway::visible_raster(input.header(), settings.printable);
        const ink::InkPipeline pipeline = stylus10000::make_pipeline(
            settings, raster, {.resolution = settings.quality.resolution, .leading_dots = std::stoi(argv[2])});

        Bytes pixels(raster.rows * raster.row_bytes());
        input.get_scanlines(raster.rows, pixels);
        write_all(kStandardOutput, fmt::format("{} {} {} {}\n", pipeline.planes(), pipeline.bits_per_dot(),
                                               pipeline.dot_rows(), pipeline.plane_bytes()));
        write_all(kStandardOutput, gateway::DotStrip(pipeline, {0, pipeline.dot_rows()}, pixels).dots());
        return 0;
    });
}
