// stylus7600_screen LEADING_DOTS MODEL [OPTION...]: screens the raster on standard input as the gateway would, but
// neither places, weaves nor encodes it. Writes a line "planes bits rows bytes", then the packed rows.
#include "gateways/runtime/tests/screen_tool.h"
#include "gateways/stylus7600/page.h"

using namespace ov;

int main(int argc, char** argv)
{
    return run_program([&] {
        const stylus7600::JobSettings settings({argv + 2, argv + argc});
        gateway::write_screened_raster(settings.printable, [&](const ink::RasterFormat& raster) {
            return stylus7600::make_pipeline(
                settings, raster, {.resolution = settings.quality.resolution, .leading_dots = std::stoi(argv[1])});
        });
        return 0;
    });
}
