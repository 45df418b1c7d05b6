#include "gateways/runtime/raster_input.h"

#include "gateways/runtime/cancel_watcher.h"
#include "gateways/runtime/exit_code.h"
#include "platform/program.h"

#include <fmt/core.h>

namespace ov::gateway {
namespace {

constexpr std::size_t kDropPiece = 64 << 10;

template <class Read>
auto unless_cancelled(Read read)
{
    try {
        return read();
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::operation_canceled)
            throw JobCancelled();
        throw;
    }
}

} // namespace

RasterInput::RasterInput(int fd, Wait wait) : in_(fd, wait), dropped_(kDropPiece)
{
    widen_pipe(fd);
    try {
        header_ = unless_cancelled([&] { return read_gateway_header(in_); });
    } catch (const std::runtime_error&) {
        throw ProgramError(ExitCode::BadInput, "Error in fread image\n");
    }
    if (!header_.is_plausible())
        throw ProgramError(ExitCode::Unsupported, "Error: the raster header describes no picture.\n");
}

void RasterInput::get_scanline(ByteSpan row)
{
    const std::size_t wanted = header_.row_bytes();
    for (std::size_t got = 0; got < wanted;) {
        const ByteSpan room = got < row.size() ? row.subspan(got) : ByteSpan(dropped_);
        const ByteSpan piece = room.first(std::min(room.size(), wanted - got));
        const std::size_t count = unless_cancelled([&] { return in_.read(piece); });
        got += count;
        if (count < piece.size()) {
            const auto message =
                fmt::format("Error: line {}: got {} of {} bytes in get_scanline.\n", rows_read_, got, wanted);
            std::fputs(message.c_str(), stderr);
            throw ShortRaster();
        }
    }
    ++rows_read_;
}

void RasterInput::drain()
{
    while (rows_read_ < header_.rows && header_.row_bytes() > 0)
        get_scanline({});
}

} // namespace ov::gateway
