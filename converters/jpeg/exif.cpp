/*
 * Finds the resolution in Exif data, which is a small TIFF file behind a signature.
 * exif_resolution() checks and cuts off the signature, read_first_directory() walks the entries of
 * the first directory, and first_number() decodes the three that matter. The signature has to go
 * first because TIFF offsets count from the start of the TIFF part. A StreamError on the way ends
 * as "nothing".
 */
#include "converters/jpeg/exif.h"

#include "converters/raster/picture.h"
#include "formats/byte_io.h"

#include <cmath>

namespace ov::converters {
namespace {

// The length is spelled out because the two zero bytes belong to the signature; without it the
// text would end before them.
constexpr std::string_view kExifSignature("Exif\0\0", 6);
enum Tag { kXResolution = 282, kYResolution = 283, kResolutionUnit = 296 };
enum Unit { kNoUnit = 1, kInch = 2, kCentimetre = 3 };

/// TIFF's field types, with the bytes that one value of each takes.
enum FieldType {
    kByte = 1,
    kAscii,
    kShort,
    kLong,
    kRational,
    kSignedByte,
    kUndefined,
    kSignedShort,
    kSignedLong,
    kSignedRational,
    kFloat,
    kDouble
};
// Indexed by FieldType, so the order must match; the types start at 1 and place 0 is only a
// filler.
constexpr int kTypeSizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};

/// The first value of a field as the number it stands for; nothing for text, bytes of no type, or a type TIFF lacks.
std::optional<double> first_number(const ByteReader& data, int type, std::uint32_t count, ByteReader inline_value)
{
    // This check also keeps the index into kTypeSizes within the table.
    if (type < kByte || type > kDouble || type == kAscii || type == kUndefined || count == 0)
        return std::nullopt;
    // Values of up to four bytes in all stand in the entry itself; longer ones where the entry points.
    const bool stands_inline = std::uint64_t{count} * kTypeSizes[type] <= 4;
    // Two shorts take 4 bytes and stand in the entry; one rational takes 8, so the entry holds its
    // offset instead.
    ByteReader value = stands_inline ? inline_value : data.slice(inline_value.u32(), kTypeSizes[type]);
    const auto ratio = [](double numerator, double denominator) -> std::optional<double> {
        return denominator != 0 ? std::optional(numerator / denominator) : std::nullopt;
    };
    switch (type) {
    case kByte:
        return value.u8();
    case kSignedByte:
        return static_cast<std::int8_t>(value.u8());
    case kShort:
        return value.u16();
    case kSignedShort:
        return value.i16();
    case kLong:
        return value.u32();
    case kSignedLong:
        return value.i32();
    case kRational: {
        // Read in a statement of its own, because the order in which the arguments of a call are
        // evaluated is not fixed.
        const double numerator = value.u32();
        return ratio(numerator, value.u32());
    }
    case kSignedRational: {
        const double numerator = value.i32();
        return ratio(numerator, value.i32());
    }
    case kFloat:
        return value.f32();
    default:
        return value.f64();
    }
}

/// Zero for what is not a positive number.
double positive(std::optional<double> number)
{
    return number && std::isfinite(*number) && *number > 0 ? *number : 0;
}

Resolution read_first_directory(ByteView tiff)
{
    ByteReader data(tiff, text_of(tiff).starts_with("II") ? std::endian::little : std::endian::big);
    data.skip(4);
    data.seek(data.u32());
    Resolution resolution;
    // TIFF's default, which holds when the directory has no unit entry.
    std::optional<double> unit = kInch;
    for (int entries = data.u16(); entries > 0; --entries) {
        const int tag = data.u16();
        const int type = data.u16();
        const std::uint32_t count = data.u32();
        const ByteReader value = data.slice(data.position(), 4);
        // `value` reads these four bytes on its own, so `data` has to step over them to reach the
        // next entry, whatever the tag.
        data.skip(4);
        if (tag == kXResolution)
            resolution.x = positive(first_number(data, type, count, value));
        else if (tag == kYResolution)
            resolution.y = positive(first_number(data, type, count, value));
        else if (tag == kResolutionUnit)
            unit = first_number(data, type, count, value);
    }
    // Applied after the loop, since the unit may come after the resolutions. 118 per centimetre
    // comes to about 300 per inch; any other unit gives 0, which the caller takes as no
    // resolution.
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
