#include "formats/separation_stream.h"

namespace ov {

namespace {

/// The writer cuts names to this, and readers keep to it whatever comes.
constexpr std::size_t kLongestName = 1023;
/// Far beyond the inks of any press; a count past it is no count of planes.
constexpr std::int64_t kMostPlanes = 4096;

/// One name and its line feed; a name cut short by the end of the stream is a short stream.
std::string read_name(InputStream& in)
{
    std::string name;
    std::uint8_t byte = 0;
    while (true) {
        if (in.read(ByteSpan(&byte, 1)) == 0)
            throw StreamError("the planes' names end early");
        if (byte == '\n')
            return name;
        if (name.size() < kLongestName)
            name.push_back(static_cast<char>(byte));
    }
}

/// A report after the rows: its little-endian length and its bytes. Missing altogether, it is empty.
Bytes read_report(InputStream& in)
{
    if (in.at_end())
        return {};
    const std::int32_t length = read_converter_count(in);
    return in.read_bytes(static_cast<std::size_t>(length));
}

} // namespace

SeparationStream read_separation_stream(InputStream& in, const SeparationReading& how)
{
    SeparationStream stream;
    stream.header = read_converter_header(in);
    const ConverterRasterHeader& header = stream.header;
    if (header.flags & ConverterRasterHeader::kCutPaths)
        read_cut_paths(in);
    in.skip(static_cast<std::uint64_t>(header.block_length));

    std::int64_t planes = read_converter_count(in);
    if (!how.named)
        planes += read_converter_count(in);
    if (planes > kMostPlanes)
        throw StreamError("the converter's count describes no planes");
    stream.columns = header.data_columns;
    stream.rows = header.data_rows;
    const std::uint64_t plane_bytes = static_cast<std::uint64_t>(stream.columns) * stream.rows;
    if (plane_bytes != 0 && static_cast<std::uint64_t>(planes) > how.byte_limit / plane_bytes)
        throw SeparationTooLarge("the planes would take more memory than there is room for");

    // The planes grow with the rows that really arrive, whatever the header claims.
    stream.planes.resize(static_cast<std::size_t>(planes));
    const std::size_t row_bytes = static_cast<std::size_t>(stream.columns);
    for (int row = 0; plane_bytes != 0 && !stream.planes.empty() && row < stream.rows; ++row) {
        for (Bytes& plane : stream.planes) {
            const Bytes bytes = in.read_bytes(row_bytes);
            plane.insert(plane.end(), bytes.begin(), bytes.end());
        }
    }

    if (how.names) {
        for (std::int64_t i = 0; i < planes; ++i)
            stream.names.push_back(read_name(in));
    }
    stream.ink_list = read_report(in);
    stream.ink_colours = read_report(in);
    return stream;
}

} // namespace ov
