/*
 * Runs the shared raster converter with a callback that opens the input file as a JPEG picture.
 */
#include "converters/jpeg/jpeg_picture.h"
#include "converters/raster/converter.h"
#include "platform/files.h"

int main(int argc, char** argv)
{
    using namespace ov::converters;
    const auto open = [](const ConverterOptions& options) { return open_jpeg(ov::open_file(options.input)); };
    return run_converter({"jpgraster", open}, {argv, argv + argc});
}
