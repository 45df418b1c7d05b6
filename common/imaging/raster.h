// What the image arithmetic works on: windows onto pictures whose pixels are interleaved samples of 8 or 16 bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace ov::imaging {

/// Settings or profiles from which no picture can be made. The text is a phrase without a line end.
class ImagingError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

enum class ColourSpace { Gray, Rgb, Cmyk, Lab };

constexpr int channel_count(ColourSpace space)
{
    return space == ColourSpace::Gray ? 1 : space == ColourSpace::Cmyk ? 4 : 3;
}

/// Columns or rows from `begin` up to, but without, `end`.
struct Range {
    int begin = 0;
    int end = 0;

    int size() const { return end - begin; }
    bool empty() const { return end <= begin; }
    bool contains(Range other) const { return begin <= other.begin && other.end <= end; }

    bool operator==(const Range&) const = default;
};

struct Area {
    Range columns;
    Range rows;

    bool empty() const { return columns.empty() || rows.empty(); }
    bool contains(Area other) const { return columns.contains(other.columns) && rows.contains(other.rows); }

    bool operator==(const Area&) const = default;
};

/// The size and pixel layout of a whole picture.
struct RasterFormat {
    int width = 0;
    int height = 0;
    int channels = 0;
    int bytes_per_sample = 2;

    Area area() const { return {{0, width}, {0, height}}; }
    std::size_t row_samples() const { return static_cast<std::size_t>(width) * channels; }
    std::size_t row_bytes() const { return row_samples() * bytes_per_sample; }

    bool operator==(const RasterFormat&) const = default;
};

/// Somebody else's memory that holds `area` of a picture. It is addressed in the picture's coordinates.
template <class Sample>
struct Window {
    /// The first sample of the area's top left pixel.
    Sample* origin = nullptr;
    Area area;
    int channels = 0;
    /// In samples, from one row to the one below. It may be negative.
    std::ptrdiff_t stride = 0;

    /// For rows that follow each other without gaps.
    static Window packed(Sample* origin, Area area, int channels)
    {
        return {origin, area, channels, static_cast<std::ptrdiff_t>(area.columns.size()) * channels};
    }

    std::span<Sample> row(int y) const { return row(y, area.columns); }
    std::span<Sample> row(int y, Range columns) const
    {
        const std::ptrdiff_t skipped = columns.begin - area.columns.begin;
        return {origin + (y - area.rows.begin) * stride + skipped * channels,
                static_cast<std::size_t>(columns.size()) * channels};
    }

    operator Window<const Sample>() const { return {origin, area, channels, stride}; }
};

/// From 8 bits to 16, so that 255 becomes 65535.
constexpr int kWidening = 257;

void widen_samples(std::span<const std::uint8_t> in, std::span<std::uint16_t> out);
/// The way back, to the nearest value.
void narrow_samples(std::span<const std::uint16_t> in, std::span<std::uint8_t> out);

} // namespace ov::imaging
