// The separable resampler. It computes any area of the output on its own, and how the output is split up has no
// effect on the result.
#pragma once

#include "imaging/scale_taps.h"

namespace ov::imaging {

struct ScaleParams {
    ScaleAxis x;
    ScaleAxis y;
    int channels = 0;
    ScaleMode mode = ScaleMode::Interpolating;
    /// The reducing kernel is exp(-(a x)^2), lowered to meet zero at x = 1.5; close to 0 it is a parabola, at 0 a box.
    float kernel_parameter = 0.001f;
};

/// Never changes once it is made, so threads may share it.
class Scaler {
public:
    /// Throws ImagingError for parameters that describe no picture.
    explicit Scaler(const ScaleParams& params);

    const ScaleParams& params() const { return params_; }
    const TapTable& horizontal() const { return horizontal_; }
    const TapTable& vertical() const { return vertical_; }
    /// Input and output are of one size: pixels are copied, whatever the mode and the window.
    bool passes_through() const;

    /// What `scale` reads to fill this area of the output.
    Area source_of(Area output) const;

    /// Fills all of `output`. Throws std::out_of_range unless `source` holds `source_of(output.area)`.
    void scale(Window<const std::uint8_t> source, Window<std::uint8_t> output) const;
    void scale(Window<const std::uint16_t> source, Window<std::uint16_t> output) const;
    /// Gives what widening first would give.
    void scale(Window<const std::uint8_t> source, Window<std::uint16_t> output) const;

private:
    ScaleParams params_;
    TapTable horizontal_;
    TapTable vertical_;
};

} // namespace ov::imaging
