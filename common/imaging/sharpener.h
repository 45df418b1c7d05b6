// The high-pass filter: each sample gains a multiple of its difference from the mean of the square around it.
// It computes any area of the output on its own, and how the output is split up has no effect on the result.
#pragma once

#include "imaging/raster.h"

#include <optional>

namespace ov::imaging {

/// As the user sets it and the job carries it.
struct Sharpening {
    int kernel_size = 3;
    float amount = 1;
};

/// Never changes once it is made, so threads may share it.
class Sharpener {
public:
    /// The sum over a larger square of 16-bit samples would not fit 32 bits.
    static constexpr int kMaxKernelSize = 181;

    /// For a picture of `format`, whose sample size is that of the output. A sample gains four times `strength` times
    /// its difference; a negative strength smooths. Throws ImagingError for a kernel size that is even or out of range.
    Sharpener(const RasterFormat& format, float strength, int kernel_size);

    /// The filter behind a picture's settings, with half their amount as its strength.
    /// Nothing when they change nothing, as with an even kernel size.
    static std::optional<Sharpener> for_picture(const RasterFormat& format, Sharpening settings);

    const RasterFormat& format() const { return format_; }
    /// 0 when pixels pass unchanged: the picture is less than 3 wide or high, or the strength is too small to show.
    int radius() const { return radius_; }
    /// The multiple of the difference, rounded to 8 or 16 binary places by the sample size.
    double gain() const { return gain_; }

    /// What `sharpen` reads to fill this area of the output.
    Area source_of(Area output) const;

    /// Fills all of `output`, which does not share memory with `source`.
    /// Throws std::out_of_range unless `source` holds `source_of(output.area)`.
    void sharpen(Window<const std::uint8_t> source, Window<std::uint8_t> output) const;
    void sharpen(Window<const std::uint16_t> source, Window<std::uint16_t> output) const;
    /// Gives what widening first would give.
    void sharpen(Window<const std::uint8_t> source, Window<std::uint16_t> output) const;

private:
    RasterFormat format_;
    int radius_;
    double gain_;
};

} // namespace ov::imaging
