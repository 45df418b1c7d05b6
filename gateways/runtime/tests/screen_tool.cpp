/*
 * Screens a whole page in one piece, without threads, and writes a text line of sizes that tells a
 * reader how to split the bytes after it.
 */
#include "gateways/runtime/tests/screen_tool.h"

#include "gateways/runtime/raster_input.h"
#include "gateways/runtime/strips.h"
#include "platform/files.h"

#include <fmt/core.h>

namespace ov::gateway {

void write_screened_raster(Inches printable, const std::function<ink::InkPipeline(const ink::RasterFormat&)>& make)
{
    RasterInput input(kStandardInput);
    const ink::RasterFormat raster = visible_raster(input.header(), printable);
    const ink::InkPipeline pipeline = make(raster);

    Bytes pixels(raster.rows * raster.row_bytes());
    // The buffer is as wide as the visible raster, so wider rows are cut on the right.
    input.get_scanlines(raster.rows, pixels);
    write_all(kStandardOutput, fmt::format("{} {} {} {}\n", pipeline.planes(), pipeline.bits_per_dot(),
                                           pipeline.dot_rows(), pipeline.plane_bytes()));
    write_all(kStandardOutput, DotStrip(pipeline, {0, pipeline.dot_rows()}, pixels).dots());
}

} // namespace ov::gateway
