#include "converters/jpeg/exif.h"

#include "converters/raster/picture.h"
#include "formats/byte_io.h"

namespace ov::converters {
namespace {

constexpr std::string_view kExifSignature("Exif\0\0", 6);
enum Tag { kXResolution = 282, kYResolution = 283, kResolutionUnit = 296 };
enum Unit { kNoUnit = 1, kInch = 2, kCentimetre = 3 };

double rational_at(const ByteReader& data, std::uint32_t offset)
{
    ByteReader field = data.slice(offset, 8);
    const double numerator = field.u32();
    const double denominator = field.u32();
    return denominator > 0 ? numerator / denominator : 0;
}

Resolution read_first_directory(ByteView tiff)
{
    ByteReader data(tiff, text_of(tiff).starts_with("II") ? std::endian::little : std::endian::big);
    data.skip(4);
    data.seek(data.u32());
    Resolution resolution;
    int unit = kInch;
    for (int entries = data.u16(); entries > 0; --entries) {
        const int tag = data.u16();
        data.skip(6);
        ByteReader value = data.slice(data.position(), 4);
        data.skip(4);
        if (tag == kXResolution)
            resolution.x = rational_at(data, value.u32());
        else if (tag == kYResolution)
            resolution.y = rational_at(data, value.u32());
        else if (tag == kResolutionUnit)
            unit = value.u16();
    }
    const double scale = unit == kInch ? 1 : unit == kCentimetre ? kCentimetresPerInch : 0;
    return {resolution.x * scale, resolution.y * scale};
}

} // namespace

std::optional<Resolution> exif_resolution(ByteView marker)
{
    if (!text_of(marker).starts_with(kExifSignature))
        return std::nullopt;
    try {
        const Resolution resolution = read_first_directory(marker.subspan(kExifSignature.size()));
        return resolution.x > 0 && resolution.y > 0 ? std::optional(resolution) : std::nullopt;
    } catch (const StreamError&) {
        return std::nullopt;
    }
}

} // namespace ov::converters
