/*
 * Finds and reads single rows of channel data, in any order. The constructor takes the compression
 * word, turns the PackBits length table into offsets and refuses more rows than the data can hold.
 */
#include "converters/psd/channel_rows.h"

#include "formats/packbits.h"

namespace ov::converters {
namespace {

/// Two bytes of PackBits stand for at most 128.
constexpr std::uint64_t kBestCompression = 64;

} // namespace

// Members initialise in order of declaration, so data_ is copied after the compression word has
// been consumed.
ChannelRows::ChannelRows(FileCursor data, std::uint64_t rows, std::uint64_t row_bytes)
    : compression_(data.u16()), data_(data), row_bytes_(row_bytes)
{
    bool fits = true;
    if (compression_ == kRaw) {
        // Dividing avoids the overflow that rows * row_bytes could cause.
        fits = row_bytes == 0 || rows <= data_.remaining() / row_bytes;
    } else if (compression_ == kPackBits) {
        const Bytes table = data_.bytes(2 * rows);
        ByteReader counts(table, std::endian::big);
        offsets_.assign(1, 0);
        // Lengths 10 and 20 give the offsets 0, 10 and 30.
        while (counts.remaining() > 0)
            offsets_.push_back(offsets_.back() + counts.u16());
        fits = offsets_.back() <= data_.remaining() &&
               (rows == 0 || row_bytes <= kBestCompression * offsets_.back() / rows);
    }
    if (!fits)
        throw StreamError("the data ends early");
}

ByteView ChannelRows::PsdReadScanline(std::uint64_t index)
{
    if (!readable())
        throw StreamError("unsupported compression mode.");
    try {
        // Working on a copy keeps data_ at the first row.
        FileCursor stored = data_;
        row_.resize(row_bytes_);
        if (compression_ == kRaw) {
            stored.skip(index * row_bytes_);
            stored.read(row_);
        } else {
            stored.skip(offsets_.at(index));
            packed_.resize(offsets_.at(index + 1) - offsets_[index]);
            stored.read(packed_);
            unpack_row(row_, packed_);
        }
        return row_;
    } catch (const std::runtime_error&) {
        throw StreamError("couldn't read file in PsdReadScanline.");
    }
}

} // namespace ov::converters
