// PNG pictures.
#pragma once

#include "converters/raster/converter.h"

namespace ov::converters {

std::unique_ptr<Picture> open_png(const ConverterOptions& options);

} // namespace ov::converters
