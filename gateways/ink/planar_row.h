// A row of 16-bit values held plane by plane, which is what vector instructions want.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ov::ink {

class PlanarRow {
public:
    /// All zeros.
    PlanarRow(int planes, std::size_t width) : width_(width), values_(planes * width) {}

    std::size_t width() const { return width_; }
    std::span<std::uint16_t> operator[](std::size_t plane) { return {values_.data() + plane * width_, width_}; }
    std::span<const std::uint16_t> operator[](std::size_t plane) const
    {
        return {values_.data() + plane * width_, width_};
    }

private:
    std::size_t width_;
    std::vector<std::uint16_t> values_;
};

} // namespace ov::ink
