// Brings raster rows to the resolution at which colours are converted: the work rows.
#pragma once

#include "gateways/ink/raster.h"
#include "platform/bytes.h"

namespace ov::ink {

class Resampler {
public:
    static constexpr int kWorkResolution = 360;

    /// Work rows have `sample_bits` bits in each sample: 16, or 8 for a raster that has no more.
    /// Throws UnsupportedRaster unless both resolutions are 180, 360, 720 or 1440.
    Resampler(const RasterFormat& raster, int sample_bits);

    const RasterFormat& raster() const { return raster_; }
    /// Of the work rows. A coarse raster's rows are not multiplied: the screen repeats them.
    Resolution resolution() const;
    int columns() const;
    int rows() const { return raster_.rows / rows_averaged(); }
    /// The raster rows that make one work row.
    int rows_averaged() const { return raster_.resolution.y / resolution().y; }

    /// The samples of a work row, and the room to make it in. One for each thread.
    struct Row {
        std::vector<std::uint16_t> samples;
        std::vector<std::uint16_t> unscaled;
        std::vector<std::uint32_t> sums;
    };
    /// Makes a work row of `rows_averaged()` raster rows.
    void resample(ByteView raster_rows, Row& row) const;

private:
    void resample_row(ByteView raster_row, Row& row) const;

    RasterFormat raster_;
    int full_scale_;
};

} // namespace ov::ink
