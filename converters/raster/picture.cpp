/*
 * Compares a file's leading bytes with a signature; a file shorter than that never matches.
 */
#include "converters/raster/picture.h"

#include "platform/files.h"

namespace ov::converters {

bool has_signature(int fd, std::string_view signature)
{
    Bytes start(signature.size());
    return read_at(fd, 0, start) == start.size() && text_of(start) == signature;
}

} // namespace ov::converters
