// Pixels in a work file, stored in narrow tiles so that a band of rows and a band of columns are both cheap to read.
#pragma once

#include "ovbatch/engine/render/pixels.h"
#include "platform/fd.h"

namespace ov::engine {

/// The file has no name and goes with this object. Everything throws ProgramError when the disk fails or is full.
class WorkPicture {
public:
    WorkPicture(Area area, int pixel_bytes);

    /// Takes the next rows, from the top; they are readable once the last has come.
    void append(ByteView rows);
    /// Fills `out`, whose channels are the bytes of a pixel. Threads may read at once.
    void read(Window<std::uint8_t> out) const;

private:
    /// The strip and the tile that hold a row and a column.
    Range strip_at(int row) const;
    Range tile_at(int column) const;
    /// Where in the file a tile's part of a row is.
    std::uint64_t offset_of(Range tile, int row) const;
    std::size_t bytes_of_width(int pixels) const { return static_cast<std::size_t>(pixels) * pixel_bytes_; }

    Area area_;
    int pixel_bytes_;
    int strip_height_;
    Fd file_;
    int next_row_;
    /// The strip that is being collected, as it will lie in the file.
    Bytes strip_;
};

} // namespace ov::engine
