// A whole file, readable as memory.
#pragma once

#include "platform/bytes.h"

namespace ov {

class MappedFile {
public:
    /// The descriptor may be closed afterwards.
    explicit MappedFile(int fd);
    MappedFile(const MappedFile&) = delete;
    ~MappedFile();

    ByteView bytes() const { return bytes_; }
    /// Stops the pages read so far from counting as this process's memory. They come back when touched.
    void release_pages();

private:
    ByteSpan bytes_;
};

} // namespace ov
