// The one thing that the converter takes from Exif data: the resolution.
#pragma once

#include "platform/bytes.h"

#include <optional>

namespace ov::converters {

/// Pixels per inch.
struct Resolution {
    double x = 0;
    double y = 0;
};

/// From the content of an APP1 marker; nothing when that is no Exif data, is damaged or gives none.
std::optional<Resolution> exif_resolution(ByteView marker);

} // namespace ov::converters
