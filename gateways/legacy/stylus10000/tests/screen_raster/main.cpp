// stylus10000_screen BUILD LEADING_DOTS MODEL [OPTION...]: screens the raster on standard input as the gateway would,
// but neither places, weaves nor encodes it. BUILD is "newer" or "older". Writes a line "planes bits rows bytes", then
// the packed rows.
#include "gateways/legacy/stylus10000/page.h"
#include "gateways/runtime/tests/screen_tool.h"

using namespace ov;

int main(int argc, char** argv)
{
    return run_program([&] {
        const auto build = std::string_view(argv[1]) == "older" ? stylus10000::Build::Older : stylus10000::Build::Newer;
        const stylus10000::JobSettings settings({argv + 3, argv + argc}, build);
        gateway::write_screened_raster(settings.printable, [&](const ink::RasterFormat& raster) {
            return stylus10000::make_pipeline(
                settings, raster, {.resolution = settings.quality.resolution, .leading_dots = std::stoi(argv[2])});
        });
        return 0;
    });
}
