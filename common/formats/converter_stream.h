// The stream in which a converter delivers one picture: a header, optional blocks, then the rows.
#pragma once

#include "platform/stream.h"

namespace ov {

struct ConverterRasterHeader {
    static constexpr std::size_t kSize = 48;
    enum Flag : std::uint32_t {
        kLab = 0x100,
        kCutPaths = 0x200,        ///< a CutPathBlock follows the header
        kContourDocument = 0x400, ///< a contour document of `block_length` bytes follows the header
    };

    /// The size at the resolution asked for; a preview has fewer data rows and columns.
    std::int32_t rows = 0;
    std::int32_t columns = 0;
    /// Alpha included.
    std::int32_t samples_per_pixel = 0;
    /// 1 or 2. A writer may leave it 0, which is read as 1.
    std::int32_t bytes_per_sample = 0;
    /// Every pixel begins with an alpha sample.
    bool alpha = false;
    std::uint32_t flags = 0;
    /// The length of the ICC profile before the rows, or of the contour document.
    std::int32_t block_length = 0;
    std::int32_t data_rows = 0;
    std::int32_t data_columns = 0;
    /// 0 when the file gives no resolution.
    float width_in = 0;
    float height_in = 0;

    static ConverterRasterHeader failure() { return {.rows = -1, .columns = -1}; }

    int colour_samples() const { return samples_per_pixel - alpha; }
    /// Of interleaved pixels; a row of separated planes is `data_columns` bytes for each plane.
    std::size_t row_bytes() const;

    bool operator==(const ConverterRasterHeader&) const = default;
};

void write_converter_header(OutputStream& out, const ConverterRasterHeader& header);
/// What `-dump` prints in place of the header.
void write_converter_dump(OutputStream& out, const ConverterRasterHeader& header, int depth_bits);
/// Throws StreamError for a short stream, a failure header, and values that describe no picture.
ConverterRasterHeader read_converter_header(InputStream& in);

/// Coordinates are fractions of the picture, from its left and top edges.
struct CutSubpath {
    bool closed = false;
    /// x and y of the start, then of two control points and the end for each cubic segment.
    std::vector<float> values;

    bool operator==(const CutSubpath&) const = default;
};

struct CutPath {
    std::string name;
    std::vector<CutSubpath> subpaths;

    bool operator==(const CutPath&) const = default;
};

using CutPathBlock = std::vector<CutPath>;

void write_cut_paths(OutputStream& out, const CutPathBlock& paths);
CutPathBlock read_cut_paths(InputStream& in);

/// The little-endian counts after the header: of separated planes, and of the names in the spot-colour tail.
void write_converter_count(OutputStream& out, std::int32_t count);
/// Throws StreamError for a negative one.
std::int32_t read_converter_count(InputStream& in);

} // namespace ov
