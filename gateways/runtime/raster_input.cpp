/*
 * Takes a page from a descriptor as a header followed by rows of equal length, which can be copied
 * out, cut to a width, moved to a file or dropped. The row reads and moves all report to took(),
 * which counts their bytes and ends the page when some are missing. That count gives the current
 * row, so drain() can follow any number of whole rows.
 */
#include "gateways/runtime/raster_input.h"

#include "gateways/runtime/cancel_watcher.h"
#include "gateways/runtime/exit_code.h"
#include "platform/program.h"

#include <fmt/core.h>

namespace ov::gateway {
namespace {

constexpr std::size_t kDropPiece = 64 << 10;

// Turns a broken-off wait into JobCancelled and passes other errors on unchanged.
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

RasterInput::RasterInput(int fd, Wait wait, ResolutionDown down, Bytes* block, const HeaderCheck& check)
    : in_(fd, wait), dropped_(kDropPiece)
{
    widen_pipe(fd);
    try {
        // A std::system_error is a runtime_error, so a failed read ends the program just as a
        // short header does.
        header_ = unless_cancelled([&] { return read_gateway_header(in_, block); });
    } catch (const std::runtime_error&) {
        throw ProgramError(ExitCode::BadInput, "Error in fread image\n");
    }
    // Comes before the check, so that a gateway judges the resolution it will work with.
    if (down == ResolutionDown::SameAsAcross)
        header_.y_resolution = header_.x_resolution;
    if (check)
        check(header_);
    if (!header_.is_plausible())
        throw ProgramError(ExitCode::Unsupported, "Error: the raster header describes no picture.\n");
}

void RasterInput::get_scanline(ByteSpan row)
{
    const std::size_t kept = std::min(row.size(), header_.row_bytes());
    read(row.first(kept));
    // With rows of 200000 bytes and room for 50000, this drops 65536, 65536 and 18928 bytes.
    for (std::size_t done = kept; done < header_.row_bytes(); done += kDropPiece)
        read(ByteSpan(dropped_).first(std::min(kDropPiece, header_.row_bytes() - done)));
}

void RasterInput::get_scanlines(int count, ByteSpan rows)
{
    // Also takes a count of 0 with empty `rows`, which must not reach the division below.
    if (rows.size() == static_cast<std::size_t>(count) * header_.row_bytes())
        return read(rows);
    const std::size_t kept = rows.size() / static_cast<std::size_t>(count);
    for (int row = 0; row < count; ++row)
        get_scanline(rows.subspan(static_cast<std::size_t>(row) * kept, kept));
}

void RasterInput::drain()
{
    // The first test keeps rows of no bytes from a division by zero.
    while (header_.row_bytes() > 0 && std::cmp_less(bytes_read_ / header_.row_bytes(), header_.rows))
        get_scanline({});
}

void RasterInput::move_rows(std::int64_t count, std::size_t kept, int file, std::uint64_t offset)
{
    const std::size_t row_bytes = header_.row_bytes();
    const auto rows = static_cast<std::uint64_t>(std::max<std::int64_t>(count, 0));
    kept = std::min(kept, row_bytes);
    if (kept == row_bytes) {
        took(unless_cancelled([&] { return in_.move_to_file(file, offset, rows * row_bytes); }), rows * row_bytes);
        return;
    }
    // Each row has a tail to drop, so rows move singly and close up in the file: row 2 lands at
    // offset + 2 * kept.
    for (std::uint64_t row = 0; row < rows; ++row)
        took(unless_cancelled([&] { return in_.move_to_file(file, offset + row * kept, kept, row_bytes - kept); }),
             row_bytes);
}

void RasterInput::read(ByteSpan piece)
{
    took(unless_cancelled([&] { return in_.read(piece); }), piece.size());
}

void RasterInput::took(std::uint64_t count, std::uint64_t wanted)
{
    bytes_read_ += count;
    if (count == wanted)
        return;
    const std::size_t row_bytes = header_.row_bytes();
    const std::string message =
        short_row_message_.value_or(fmt::format("Error: line {}: got {} of {} bytes in get_scanline.\n",
                                                bytes_read_ / row_bytes, bytes_read_ % row_bytes, row_bytes));
    std::fputs(message.c_str(), stderr);
    throw ShortRaster();
}

} // namespace ov::gateway
