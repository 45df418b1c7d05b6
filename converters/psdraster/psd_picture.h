// The merged picture of a Photoshop document.
#pragma once

#include "converters/raster/converter.h"

namespace ov::converters {

std::unique_ptr<Picture> open_psd(const ConverterOptions& options);

} // namespace ov::converters
