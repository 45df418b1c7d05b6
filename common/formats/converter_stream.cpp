#include "formats/converter_stream.h"

#include "formats/byte_io.h"

#include <fmt/core.h>

namespace ov {
namespace {

constexpr int kMostSamples = 5;

std::int32_t read_word(InputStream& in)
{
    return ByteReader(in.read_bytes(sizeof(std::int32_t)), std::endian::little).i32();
}

CutSubpath read_subpath(InputStream& in)
{
    const std::int64_t signed_count = read_word(in);
    const auto count = static_cast<std::size_t>(std::abs(signed_count));
    if (count < 8 || (count - 2) % 6 != 0)
        throw StreamError("a cut path has an incomplete segment");
    return {signed_count > 0,
            ByteReader(in.read_bytes(count * sizeof(float)), std::endian::little).array<float>(count)};
}

} // namespace

std::size_t ConverterRasterHeader::row_bytes() const
{
    return static_cast<std::size_t>(data_columns) * samples_per_pixel * std::max(bytes_per_sample, 1);
}

void write_converter_header(OutputStream& out, const ConverterRasterHeader& header)
{
    ByteWriter words(std::endian::big);
    words.i32(header.rows).i32(header.columns).i32(header.samples_per_pixel).i32(header.bytes_per_sample);
    words.i32(header.alpha).u32(header.flags).i32(0).i32(header.block_length);
    words.i32(header.data_rows).i32(header.data_columns).f32(header.width_in).f32(header.height_in);
    out.write(words.data());
}

void write_converter_dump(OutputStream& out, const ConverterRasterHeader& header, int depth_bits)
{
    out.write(fmt::format("Rows: {}\nCols: {}\nDepth: {}\n", header.rows, header.columns, depth_bits));
}

ConverterRasterHeader read_converter_header(InputStream& in)
{
    const Bytes bytes = in.read_bytes(ConverterRasterHeader::kSize);
    ByteReader words(bytes, std::endian::big);
    ConverterRasterHeader header;
    header.rows = words.i32();
    header.columns = words.i32();
    header.samples_per_pixel = words.i32();
    header.bytes_per_sample = words.i32();
    header.alpha = words.i32() == 1;
    header.flags = words.u32();
    words.skip(4);
    header.block_length = words.i32();
    header.data_rows = words.i32();
    header.data_columns = words.i32();
    header.width_in = words.f32();
    header.height_in = words.f32();

    if (header.rows == -1)
        throw StreamError("the conversion failed");
    if (header.bytes_per_sample == 0)
        header.bytes_per_sample = 1;
    if (std::min({header.rows, header.columns, header.data_rows, header.data_columns, header.block_length}) < 0 ||
        header.samples_per_pixel <= header.alpha || header.samples_per_pixel > kMostSamples ||
        (header.bytes_per_sample != 1 && header.bytes_per_sample != 2))
        throw StreamError("the converter's header describes no picture");
    return header;
}

void write_cut_paths(OutputStream& out, const CutPathBlock& paths)
{
    const auto count_of = [](const auto& items) { return static_cast<std::int32_t>(items.size()); };
    ByteWriter block(std::endian::little);
    block.i32(count_of(paths));
    for (const CutPath& path : paths) {
        block.i32(count_of(path.name)).bytes(path.name).i32(count_of(path.subpaths));
        for (const CutSubpath& subpath : path.subpaths)
            block.i32(count_of(subpath.values) * (subpath.closed ? 1 : -1)).bytes(bytes_of(subpath.values));
    }
    out.write(block.data());
}

CutPathBlock read_cut_paths(InputStream& in)
{
    CutPathBlock paths;
    for (std::int32_t paths_left = read_converter_count(in); paths_left > 0; --paths_left) {
        CutPath& path = paths.emplace_back();
        path.name = text_of(in.read_bytes(read_converter_count(in)));
        for (std::int32_t left = read_converter_count(in); left > 0; --left)
            path.subpaths.push_back(read_subpath(in));
    }
    return paths;
}

void write_converter_count(OutputStream& out, std::int32_t count)
{
    out.write(ByteWriter(std::endian::little).i32(count).data());
}

std::int32_t read_converter_count(InputStream& in)
{
    const std::int32_t count = read_word(in);
    if (count < 0)
        throw StreamError("the converter's stream holds a negative count");
    return count;
}

} // namespace ov
