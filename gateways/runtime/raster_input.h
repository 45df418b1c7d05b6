// The page that a gateway receives: its header, then its rows.
#pragma once

#include "formats/gateway_stream.h"

#include <functional>
#include <optional>
#include <string>

namespace ov::gateway {

/// Thrown after the message about a row that ended early.
struct ShortRaster {};

/// Whether a gateway reads the raster's resolution down, or takes the resolution across for both.
enum class ResolutionDown { Read, SameAsAcross };

/// A gateway's own test of a header that has been read, before the runtime's; it throws to refuse the page.
using HeaderCheck = std::function<void(const GatewayRasterHeader&)>;

class RasterInput {
public:
    /// Reads the header and an announced block, which goes to `block` or is dropped when that is null. Ends the
    /// program when the header is short, fails `check` or describes no picture. A `wait` that is broken off throws
    /// JobCancelled, here and for the rows.
    explicit RasterInput(int fd, Wait wait = {}, ResolutionDown down = ResolutionDown::Read, Bytes* block = nullptr,
                         const HeaderCheck& check = {});

    const GatewayRasterHeader& header() const { return header_; }

    /// Fills `row` from the next row's beginning and drops what it has no room for.
    void get_scanline(ByteSpan row);
    /// The same for `count` rows, which share `rows` equally.
    void get_scanlines(int count, ByteSpan rows);
    /// Moves the first `kept` bytes of each of the next `count` rows into `file`, one after the other from `offset`,
    /// and drops the rest of each; without a copy in this program where the input is a pipe.
    void move_rows(std::int64_t count, std::size_t kept, int file, std::uint64_t offset);
    /// Reads the rows that are left, so that the engine sees its whole page taken.
    void drain();
    /// The whole rows read so far.
    std::uint64_t rows_read() const { return header_.row_bytes() > 0 ? bytes_read_ / header_.row_bytes() : 0; }
    /// A fixed message for a row that ends early, in place of the one that counts its bytes.
    void say_on_short_row(std::string message) { short_row_message_ = std::move(message); }

private:
    void read(ByteSpan piece);
    /// Ends the page with the short-row message unless `count` is all of `wanted`.
    void took(std::uint64_t count, std::uint64_t wanted);

    InputStream in_;
    GatewayRasterHeader header_;
    std::uint64_t bytes_read_ = 0;
    Bytes dropped_;
    std::optional<std::string> short_row_message_;
};

} // namespace ov::gateway
