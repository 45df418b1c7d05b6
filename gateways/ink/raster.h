// What the ink pipeline knows about the raster that it is given.
#pragma once

#include <cstddef>

namespace ov::ink {

/// Pixels or dots per inch.
struct Resolution {
    int x = 360;
    int y = 360;

    bool operator==(const Resolution&) const = default;
};

struct RasterFormat {
    int columns = 0;
    int rows = 0;
    int samples = 3;
    int bytes_per_sample = 1; ///< 1, or 2 for little-endian 16-bit samples
    Resolution resolution;

    std::size_t row_bytes() const { return static_cast<std::size_t>(columns) * samples * bytes_per_sample; }
};

struct RowRange {
    int first = 0;
    int count = 0;

    int end() const { return first + count; }
};

} // namespace ov::ink
