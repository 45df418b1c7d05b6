// SVG drawings, rendered at the resolution asked for.
#pragma once

#include "converters/raster/converter.h"

namespace ov::converters {

std::unique_ptr<Picture> open_svg(const ConverterOptions& options);

} // namespace ov::converters
