/*
 * Splits the resource section into entries and decodes paths and thumbnails from their bytes.
 * read_resource_list records where data lies without reading it. ReadPathResource gathers knots
 * into lists and to_segments makes curves of them, while decode_thumbnail accepts raw or JPEG
 * pixels and returns RGB rows from the top.
 */
#include "converters/psd/resources.h"

#include "converters/jpeg/jpeg_picture.h"

namespace ov::converters {
namespace {

// Signature 4, number 2, padded empty name 2 and length 4.
constexpr std::size_t kSmallestResource = 12;
// A 2-byte selector and three points of 8 bytes each.
constexpr std::size_t kPathRecordSize = 26;
constexpr std::size_t kThumbnailHeaderSize = 28;
/// Thumbnails are some 160 pixels wide.
constexpr std::int32_t kLargestThumbnailSide = 2048;

// The order is that of the stored numbers, so entries must not be rearranged.
enum PathSelector { kClosedSubpath, kClosedLinkedKnot, kClosedKnot, kOpenSubpath, kOpenLinkedKnot, kOpenKnot };
enum ThumbnailFormat { kRawRgb, kJpeg };

struct Point {
    float x, y;
};

struct Knot {
    Point preceding, anchor, leaving;
};

struct KnotList {
    bool closed;
    std::size_t announced;
    std::vector<Knot> knots;
};

/// Stored as vertical, then horizontal, in 8.24 fixed point.
Point read_point(ByteReader& record)
{
    const double y = record.i32(), x = record.i32();
    // A stored 8388608 is 0.5.
    return {static_cast<float>(x / (1 << 24)), static_cast<float>(y / (1 << 24))};
}

// Needs at least one knot; ReadPathResource passes lists of two or more.
CutSubpath to_segments(const KnotList& list)
{
    const std::vector<Knot>& knots = list.knots;
    CutSubpath subpath{list.closed, {knots[0].anchor.x, knots[0].anchor.y}};
    // Four knots give four segments when closed, the last leading back to the first knot, and
    // three when open.
    for (std::size_t i = 0; i < knots.size() - !list.closed; ++i) {
        const Knot& next = knots[(i + 1) % knots.size()];
        for (const Point& point : {knots[i].leaving, next.preceding, next.anchor})
            subpath.values.insert(subpath.values.end(), {point.x, point.y});
    }
    return subpath;
}

Bytes decode_jpeg_thumbnail(ByteView data, int width, int height)
{
    const auto picture = open_jpeg(Bytes(data.begin(), data.end()));
    const PictureFormat& format = picture->format();
    // More rows than announced are accepted and the surplus is left unread, but the width must
    // match exactly.
    if (format.columns != width || format.rows < height || format.rows > kLargestThumbnailSide ||
        format.colour_samples != 3)
        throw StreamError("the thumbnail is not what its header says");
    Bytes rgb(format.row_bytes() * height);
    for (int y = 0; y < height; ++y)
        picture->read_row(ByteSpan(rgb).subspan(y * format.row_bytes(), format.row_bytes()));
    return rgb;
}

} // namespace

std::vector<PsdResourceEntry> read_resource_list(FileCursor section)
{
    std::vector<PsdResourceEntry> resources;
    // Stops quietly at the first entry without the signature and keeps those before it.
    while (section.remaining() >= kSmallestResource && text_of(section.bytes(4)) == "8BIM") {
        const std::uint16_t id = section.u16();
        // The name with its length byte, and the data, are each padded to an even length.
        const std::size_t name_length = section.u8();
        // Together with its length byte the name takes an even number of bytes: 3 characters
        // occupy 4 bytes, 4 occupy 6.
        const std::string name(text_of(section.bytes(name_length | 1)).substr(0, name_length));
        const FileCursor data = section.take_section();
        // The last entry may lack its padding byte.
        section.skip(std::min(data.remaining() % 2, section.remaining()));
        resources.push_back({id, name, data});
    }
    return resources;
}

std::vector<CutSubpath> ReadPathResource(ByteView data)
{
    std::vector<KnotList> lists;
    for (; data.size() >= kPathRecordSize; data = data.subspan(kPathRecordSize)) {
        ByteReader record(data, std::endian::big);
        // Knots count after a subpath record and up to the number it announced; surplus knots and
        // higher selectors are passed over.
        const int selector = record.u16();
        if (selector == kClosedSubpath || selector == kOpenSubpath)
            lists.push_back({selector == kClosedSubpath, record.u16(), {}});
        else if (selector <= kOpenKnot && !lists.empty() && lists.back().knots.size() < lists.back().announced)
            lists.back().knots.push_back({read_point(record), read_point(record), read_point(record)});
    }
    std::vector<CutSubpath> subpaths;
    // A single knot makes no segment, so such lists are dropped.
    for (const KnotList& list : lists)
        if (list.knots.size() >= 2)
            subpaths.push_back(to_segments(list));
    return subpaths;
}

PsdThumbnail decode_thumbnail(ByteView data)
{
    ByteReader in(data, std::endian::big);
    const std::uint32_t format = in.u32();
    PsdThumbnail thumbnail{.width = in.i32(), .height = in.i32()};
    const std::uint64_t stride = in.u32();
    in.seek(kThumbnailHeaderSize);
    // Bounds the sides before memory is sized from them. A raw row 160 pixels wide needs a stride
    // of at least 480.
    if (std::min(thumbnail.width, thumbnail.height) < 1 ||
        std::max(thumbnail.width, thumbnail.height) > kLargestThumbnailSide || format > kJpeg ||
        (format == kRawRgb && stride < 3u * thumbnail.width))
        throw StreamError("the thumbnail's header is damaged");

    if (format == kJpeg) {
        thumbnail.rgb = decode_jpeg_thumbnail(in.bytes(in.remaining()), thumbnail.width, thumbnail.height);
        return thumbnail;
    }
    for (int y = 0; y < thumbnail.height; ++y) {
        // The stride may include padding: with width 3 and stride 12, row 1 starts at byte 40 and
        // 9 bytes are taken.
        in.seek(kThumbnailHeaderSize + y * stride);
        const ByteView row = in.bytes(3u * thumbnail.width);
        thumbnail.rgb.insert(thumbnail.rgb.end(), row.begin(), row.end());
    }
    return thumbnail;
}

} // namespace ov::converters
