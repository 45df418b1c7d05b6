// Where the rows of a Photoshop document's channels lie, and how one of them is read.
#pragma once

#include "converters/psd/file_cursor.h"

namespace ov::converters {

class ChannelRows {
public:
    /// `data` begins with the compression word and holds `rows` rows in all, one channel after the other.
    /// Throws StreamError when it cannot hold that many.
    ChannelRows(FileCursor data, std::uint64_t rows, std::uint64_t row_bytes);

    /// Only raw and PackBits rows can be read.
    bool readable() const { return compression_ == kRaw || compression_ == kPackBits; }
    /// The row as stored, unpacked; valid until the next call.
    ByteView PsdReadScanline(std::uint64_t index);

private:
    enum Compression { kRaw = 0, kPackBits = 1 };

    int compression_;
    FileCursor data_;
    std::uint64_t row_bytes_;
    /// For PackBits, where each row begins in `data_`, and where the last ends.
    std::vector<std::uint64_t> offsets_;
    Bytes packed_;
    Bytes row_;
};

} // namespace ov::converters
