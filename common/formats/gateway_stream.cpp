#include "formats/gateway_stream.h"

#include "formats/byte_io.h"

namespace ov {

bool GatewayRasterHeader::is_plausible() const
{
    return rows >= 0 && columns >= 0 && x_resolution > 0 && y_resolution > 0 &&
           (bytes_per_sample == 1 || bytes_per_sample == 2);
}

void write_gateway_header(OutputStream& out, const GatewayRasterHeader& header, ByteView block)
{
    ByteWriter words(std::endian::little);
    words.i32(header.rows).i32(header.columns).i32(header.x_offset).i32(header.y_offset);
    words.i32(header.x_resolution).i32(header.y_resolution).u32(header.pixel_type);
    words.i32(header.samples_per_pixel | header.bytes_per_sample << 8);
    if (header.announces_block())
        words.u32(static_cast<std::uint32_t>(block.size())).bytes(block);
    out.write(words.data());
}

GatewayRasterHeader read_gateway_header(InputStream& in, Bytes* block)
{
    const Bytes bytes = in.read_bytes(GatewayRasterHeader::kSize);
    ByteReader words(bytes, std::endian::little);
    const GatewayRasterHeader header{.rows = words.i32(),
                                     .columns = words.i32(),
                                     .x_offset = words.i32(),
                                     .y_offset = words.i32(),
                                     .x_resolution = words.i32(),
                                     .y_resolution = words.i32(),
                                     .pixel_type = words.u32(),
                                     .samples_per_pixel = words.u8(),
                                     .bytes_per_sample = std::max<int>(words.u8(), 1)};
    if (header.announces_block()) {
        const std::uint32_t length = ByteReader(in.read_bytes(4), std::endian::little).u32();
        if (block)
            *block = in.read_bytes(length);
        else
            in.skip(length);
    }
    return header;
}

} // namespace ov
