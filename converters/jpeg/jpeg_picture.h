// JPEG pictures, in a file of their own or inside another document.
#pragma once

#include "converters/raster/picture.h"

#include <memory>

namespace ov::converters {

std::unique_ptr<Picture> open_jpeg(Fd file);
std::unique_ptr<Picture> open_jpeg(Bytes content);

} // namespace ov::converters
