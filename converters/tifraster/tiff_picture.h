// The first picture of a TIFF file.
#pragma once

#include "converters/raster/converter.h"

namespace ov::converters {

std::unique_ptr<Picture> open_tiff(const ConverterOptions& options);

} // namespace ov::converters
