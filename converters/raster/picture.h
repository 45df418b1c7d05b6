// A picture file as every raster converter sees it, whatever its format.
#pragma once

#include "formats/converter_stream.h"

namespace ov::converters {

/// The file is of another format. Callers try every converter on every file, so this is no news to anybody.
class ForeignFile : public std::exception {};

/// The file is sound, but of a variant that cannot be delivered. Damage is a StreamError.
class UnsupportedPicture : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

inline constexpr double kCentimetresPerInch = 2.54;

struct PictureFormat {
    std::int32_t rows = 0;
    std::int32_t columns = 0;
    /// 1 for gray, 3 for RGB or Lab, 4 for CMYK.
    int colour_samples = 0;
    int bytes_per_sample = 1;
    bool alpha = false;
    bool lab = false;
    /// Pixels per inch; 0 when the file does not say.
    double x_resolution = 0;
    double y_resolution = 0;

    int samples() const { return colour_samples + alpha; }
    std::size_t row_bytes() const { return static_cast<std::size_t>(columns) * samples() * bytes_per_sample; }
};

/// What a file holds for the cutter: paths, or else a contour document of the layout program.
struct Contours {
    CutPathBlock paths;
    Bytes document;
};

class Picture {
public:
    virtual ~Picture() = default;

    virtual const PictureFormat& format() const = 0;
    /// Throws UnsupportedPicture for a file that can be described but not delivered.
    virtual void check_supported() const {}
    /// Bits per pixel, as `-dump` reports them.
    virtual int depth() const { return format().samples() * format().bytes_per_sample * 8; }
    /// The embedded ICC profile; empty when there is none.
    virtual Bytes profile() { return {}; }
    virtual Contours contours() { return {}; }
    /// Fills `row` with the next row: alpha first and not premultiplied, CMYK as ink, a and b of Lab around
    /// half scale, 16-bit samples in the machine's order. Throws StreamError when it cannot be read.
    virtual void read_row(ByteSpan row) = 0;
};

/// Whether the file begins with these bytes.
bool has_signature(int fd, std::string_view signature);

} // namespace ov::converters
