/*
 * Turns a query reply into a fixed little-endian record and back. Each list takes up all its
 * places whatever its count says, so every field has a constant offset and both functions must go
 * through the fields in the same order.
 */
#include "formats/query_reply.h"

#include "formats/byte_io.h"

namespace ov {
namespace {

// These sizes fix the record: 48 bytes up to the quality count, 80 + 120 for pages, 204 for
// qualities, 4 + 44 for resolutions, 500 in all.
constexpr std::size_t kPagePlaces = 10;
constexpr std::size_t kQualityPlaces = 17;
constexpr std::size_t kResolutionPlaces = 11;
constexpr std::size_t kNameBytes = 12;

// Keeps a count within its places: 12 page sizes are written as 10, and a damaged count of 200 is
// read as 10.
std::uint32_t counted(std::size_t count, std::size_t places)
{
    return static_cast<std::uint32_t>(std::min(count, places));
}

// Works on a copy, so the reply stays as it was. With 3 entries, 2 uncounted and 10 places, the
// last 5 are blank; entries beyond the places are cut, uncounted ones first.
template <class T>
std::vector<T> fill_places(std::vector<T> list, std::size_t places, const std::vector<T>& uncounted = {})
{
    list.insert(list.end(), uncounted.begin(), uncounted.end());
    list.resize(places);
    return list;
}

} // namespace

Bytes encode_query_reply(const PrinterQueryReply& reply)
{
    ByteWriter out(std::endian::little);
    out.u32(reply.status).u32(reply.flags).u32(reply.type_word).i32(reply.width_dots).i32(reply.length_dots);
    out.f32(reply.max_width_in).f32(reply.max_length_in);
    out.u32(reply.default_resolution).u32(reply.default_quality).u32(reply.default_page_size);
    out.u32(counted(reply.page_sizes.size(), kPagePlaces)).u32(counted(reply.qualities.size(), kQualityPlaces));

    const auto pages = fill_places(reply.page_sizes, kPagePlaces, reply.uncounted_page_sizes);
    for (const PageSize& page : pages)
        out.f32(page.width_in).f32(page.length_in);
    // Names follow all the dimensions, hence the second pass over the pages.
    for (const PageSize& page : pages)
        out.text(page.name, kNameBytes);
    for (const std::string& quality : fill_places(reply.qualities, kQualityPlaces))
        out.text(quality, kNameBytes);
    out.u32(counted(reply.resolutions.size(), kResolutionPlaces));
    for (const std::uint32_t dpi : fill_places(reply.resolutions, kResolutionPlaces, reply.uncounted_resolutions))
        out.u32(dpi);
    return out.take();
}

PrinterQueryReply decode_query_reply(ByteView bytes)
{
    ByteReader in(bytes, std::endian::little);
    // Braced initializers run from left to right, so the order of these reads is the order in the
    // record.
    PrinterQueryReply reply{.status = in.u32(),
                            .flags = in.u32(),
                            .type_word = in.u32(),
                            .width_dots = in.i32(),
                            .length_dots = in.i32(),
                            .max_width_in = in.f32(),
                            .max_length_in = in.f32(),
                            .default_resolution = in.u32(),
                            .default_quality = in.u32(),
                            .default_page_size = in.u32()};
    const std::uint32_t page_count = counted(in.u32(), kPagePlaces);
    const std::uint32_t quality_count = counted(in.u32(), kQualityPlaces);

    // Unused places are read too, or the fields behind them would be taken from wrong offsets.
    for (std::size_t place = 0; place < kPagePlaces; ++place)
        reply.page_sizes.push_back({.width_in = in.f32(), .length_in = in.f32()});
    for (PageSize& page : reply.page_sizes)
        page.name = in.text(kNameBytes);
    for (std::size_t place = 0; place < kQualityPlaces; ++place)
        reply.qualities.push_back(in.text(kNameBytes));
    const std::uint32_t resolution_count = counted(in.u32(), kResolutionPlaces);
    reply.resolutions = in.array<std::uint32_t>(kResolutionPlaces);

    // Cutting to the counts comes last and drops uncounted entries, so a reply that had some does
    // not compare equal after a round trip.
    reply.page_sizes.resize(page_count);
    reply.qualities.resize(quality_count);
    reply.resolutions.resize(resolution_count);
    return reply;
}

} // namespace ov
