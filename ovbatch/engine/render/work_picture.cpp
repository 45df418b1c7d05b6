/*
 * Collects the rows of a picture into strips in memory, writes each strip to a work file when its
 * last row has come, and later reads back the tiles that a window touches. A strip is a run of
 * full-width rows; inside it the tiles lie one after another from left to right, each with its own
 * rows packed. Writing and reading both take their positions from offset_of, so a change of layout
 * belongs there. Reads depend on append having taken the last row.
 */
#include "ovbatch/engine/render/work_picture.h"

#include "formats/spool_folder.h"
#include "ovbatch/engine/failure.h"
#include "platform/files.h"

namespace ov::engine {
namespace {

constexpr int kTileWidth = 64;
constexpr std::size_t kStripBytes = 4 << 20;
constexpr std::size_t kTallestStrip = 256;

template <class Action>
auto on_work_file(std::string_view verb, Action action)
{
    try {
        return action();
    } catch (const std::system_error& error) {
        fail("couldn't {} a work file in {} ({}).", verb, spool_tmp_folder().string(), error.code().message());
    }
}

Fd create_work_file()
{
    return on_work_file("create", [] {
        ensure_folder(spool_tmp_folder());
        return open_work_file(spool_tmp_folder());
    });
}

/// The piece of `whole` that holds `index` when it is cut into pieces of `length`.
Range piece_at(Range whole, int length, int index)
{
    // Pieces are counted from the start of `whole`, not from 0. With rows 10 to 300 and a length
    // of 128, index 200 gives 200 - 190 % 128 = 138, so the piece is 138 to 266; the last piece is
    // cut short to 266 to 300.
    const int begin = index - (index - whole.begin) % length;
    return {begin, std::min(begin + length, whole.end)};
}

} // namespace

// A strip has as many rows as fit in 4 MiB, but at least 1 and at most 256: 10000 columns of 4
// bytes make 40000 bytes a row and 104 rows a strip. bytes_of_width reads pixel_bytes_, which must
// therefore stay declared ahead of strip_height_.
WorkPicture::WorkPicture(Area area, int pixel_bytes)
    : area_(area), pixel_bytes_(pixel_bytes),
      strip_height_(static_cast<int>(
          std::clamp<std::size_t>(kStripBytes / bytes_of_width(area.columns.size()), 1, kTallestStrip))),
      file_(create_work_file()), next_row_(area.rows.begin)
{
}

Range WorkPicture::strip_at(int row) const
{
    return piece_at(area_.rows, strip_height_, row);
}

Range WorkPicture::tile_at(int column) const
{
    return piece_at(area_.columns, kTileWidth, column);
}

// Adds up the full strips above, the tiles to the left at this strip's height, and the tile's own
// rows above `row`. In an area from 0 with 100 columns of one byte and strips of 256 rows, row 2
// of the tile 64 to 100 is at 64 * 256 + 36 * 2 = 16456.
std::uint64_t WorkPicture::offset_of(Range tile, int row) const
{
    const Range strip = strip_at(row);
    return bytes_of_width(area_.columns.size()) * (strip.begin - area_.rows.begin) +
           bytes_of_width(tile.begin - area_.columns.begin) * strip.size() +
           bytes_of_width(tile.size()) * (row - strip.begin);
}

// `rows` must hold whole rows, as each pass takes a full row off its front. A call may end in the
// middle of a strip; strip_ and next_row_ carry the rest over to the next call.
void WorkPicture::append(ByteView rows)
{
    const Range columns = area_.columns;
    while (!rows.empty()) {
        const Range strip = strip_at(next_row_);
        const std::uint64_t strip_offset = offset_of(tile_at(columns.begin), strip.begin);
        strip_.resize(bytes_of_width(columns.size()) * strip.size());
        for (int column = columns.begin; column < columns.end; column += kTileWidth) {
            const Range tile = tile_at(column);
            const std::size_t length = bytes_of_width(tile.size());
            std::copy_n(rows.begin(), length, &strip_[offset_of(tile, next_row_) - strip_offset]);
            rows = rows.subspan(length);
        }
        // The last strip may be shorter, but its end is then the area's end, so it is written here
        // too.
        if (++next_row_ == strip.end)
            on_work_file("write", [&] { write_at(file_.get(), strip_offset, strip_); });
    }
    if (next_row_ == area_.rows.end)
        strip_ = Bytes();
}

void WorkPicture::read(Window<std::uint8_t> out) const
{
    const Area wanted = out.area;
    Bytes piece;
    for (int top = wanted.rows.begin; top < wanted.rows.end; top = strip_at(top).end) {
        const Range rows = intersection(strip_at(top), wanted.rows);
        for (int left = wanted.columns.begin; left < wanted.columns.end; left = tile_at(left).end) {
            const Range tile = tile_at(left);
            // A tile's rows lie together in the file, so its full width is read at once and the
            // unwanted columns are dropped when copying.
            piece.resize(bytes_of_width(tile.size()) * rows.size());
            on_work_file("read", [&] {
                // A short read sets no system error of its own, so it is turned into one that
                // on_work_file reports like the others.
                if (read_at(file_.get(), offset_of(tile, rows.begin), piece) != piece.size())
                    throw std::system_error(std::make_error_code(std::errc::io_error));
            });
            const auto stored = Window<const std::uint8_t>::packed(piece.data(), {tile, rows}, pixel_bytes_);
            const Range columns = intersection(tile, wanted.columns);
            for (int row = rows.begin; row < rows.end; ++row)
                std::copy_n(stored.row(row, columns).begin(), bytes_of_width(columns.size()),
                            out.row(row, columns).begin());
        }
    }
}

} // namespace ov::engine
