// Resampling along one axis: which source samples make each output sample, and with what weights.
#pragma once

#include "imaging/raster.h"

#include <vector>

namespace ov::imaging {

enum class ScaleMode {
    Nearest = 0,
    Linear = 1,
    /// Averages under a kernel where it reduces with the filter on, and is cubic elsewhere.
    Interpolating = 2,
};

struct ScaleAxis {
    int input_size = 0;
    int output_size = 0;

    bool filter = true;
    /// The kernel's width in output pixels.
    float support_scale = 1;

    /// The stretch that the output shows, and the stretch that the source covers, on a common scale.
    /// Reduction under the kernel always takes the whole source.
    float window_origin = 0;
    float window_span = 1;
    float source_origin = 0;
    float source_extent = 1;
};

struct ScaleTap {
    Range source;
    /// Where its weights, one for each source sample, start among those of the table. They add up to 1.
    std::size_t first_weight;
};

class TapTable {
public:
    /// Throws ImagingError for a size, span, extent or support that is not positive.
    TapTable(const ScaleAxis& axis, ScaleMode mode, float kernel_parameter);

    std::span<const ScaleTap> taps(Range outputs) const
    {
        return {taps_.data() + outputs.begin, taps_.data() + outputs.end};
    }
    std::span<const float> weights(const ScaleTap& tap) const
    {
        return {weights_.data() + tap.first_weight, static_cast<std::size_t>(tap.source.size())};
    }

    /// The source samples behind these outputs. Both ends move only forward as the outputs do.
    Range source_of(Range outputs) const;
    /// The most source samples that an output shares with the one before it.
    int overlap() const { return overlap_; }

private:
    void add(int first, std::span<const double> weights);

    std::vector<ScaleTap> taps_;
    std::vector<float> weights_;
    int overlap_ = 0;
};

} // namespace ov::imaging
