// Memory for an area of a picture.
#pragma once

#include "ovbatch/engine/geometry.h"
#include "platform/bytes.h"

#include <memory>

namespace ov::engine {

using imaging::Window;
using DeepWindow = Window<std::uint16_t>;

/// The samples start out with no particular values.
template <class Sample>
class Pixels {
public:
    Pixels() = default;
    Pixels(Area area, int channels)
        : memory_(std::make_unique_for_overwrite<Sample[]>(pixel_count(area) * channels)),
          window_(Window<Sample>::packed(memory_.get(), area, channels))
    {
    }

    Window<Sample> window() const { return window_; }
    Window<const Sample> view() const { return window_; }
    std::span<Sample> samples() const { return {memory_.get(), pixel_count(window_.area) * window_.channels}; }

private:
    std::unique_ptr<Sample[]> memory_;
    Window<Sample> window_;
};

using DeepPixels = Pixels<std::uint16_t>;

/// A part of a window, known by other coordinates: `part` of it becomes `renamed`, which has the same size.
template <class Sample>
Window<Sample> part_of(Window<Sample> window, Area part, Area renamed)
{
    return {window.row(part.rows.begin, part.columns).data(), renamed, window.channels, window.stride};
}

} // namespace ov::engine
