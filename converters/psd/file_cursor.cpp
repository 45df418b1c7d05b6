/*
 * Reads bounded stretches of a file at absolute offsets, so cursors sharing a descriptor do not
 * disturb each other. Reads go through take, which checks the bounds.
 */
#include "converters/psd/file_cursor.h"

#include "platform/files.h"

namespace ov::converters {

FileCursor::FileCursor(int fd) : fd_(fd), end_(size_of_file(fd)) {}

FileCursor FileCursor::take(std::uint64_t count)
{
    if (count > remaining())
        throw StreamError("the data ends early");
    FileCursor stretch = *this;
    // From position 10, take(4) returns 10 to 14 and moves on to 14.
    stretch.end_ = position_ += count;
    return stretch;
}

void FileCursor::read(ByteSpan out)
{
    if (read_at(fd_, take(out.size()).position_, out) != out.size())
        throw StreamError("the file has become shorter");
}

Bytes FileCursor::bytes(std::uint64_t count)
{
    FileCursor stretch = take(count);
    Bytes content(count);
    stretch.read(content);
    return content;
}

} // namespace ov::converters
