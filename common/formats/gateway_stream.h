// The stream in which the engine delivers one page to a gateway: a header, an optional block, then the rows.
#pragma once

#include "platform/stream.h"

namespace ov {

struct GatewayRasterHeader {
    static constexpr std::size_t kSize = 32;
    /// Bits of `pixel_type` that announce the block. With both set, the one block is the printer context.
    enum Flag : std::uint32_t {
        kPrinterContext = 0x100,
        kXmlBlock = 0x200,
    };

    std::int32_t rows = 0;
    std::int32_t columns = 0;
    /// The picture's place in the printable area, in its own pixels.
    std::int32_t x_offset = 0;
    std::int32_t y_offset = 0;
    /// Pixels per inch.
    std::int32_t x_resolution = 0;
    std::int32_t y_resolution = 0;
    std::uint32_t pixel_type = 0;
    std::int32_t samples_per_pixel = 0;
    /// 1 or 2; a 0 in the stream is read as 1.
    std::int32_t bytes_per_sample = 1;

    bool announces_block() const { return (pixel_type & (kPrinterContext | kXmlBlock)) != 0; }
    std::size_t pixel_bytes() const { return static_cast<std::size_t>(samples_per_pixel * bytes_per_sample); }
    std::size_t row_bytes() const { return static_cast<std::size_t>(columns) * pixel_bytes(); }
    /// No negative size, resolutions above 0, and 1 or 2 bytes per sample.
    bool is_plausible() const;

    bool operator==(const GatewayRasterHeader&) const = default;
};

/// Writes `block` too when the header announces one.
void write_gateway_header(OutputStream& out, const GatewayRasterHeader& header, ByteView block = {});
/// Leaves the stream at the first row: an announced block goes to `block`, or is dropped when that is null.
/// Throws StreamError when the stream ends first.
GatewayRasterHeader read_gateway_header(InputStream& in, Bytes* block = nullptr);

} // namespace ov
