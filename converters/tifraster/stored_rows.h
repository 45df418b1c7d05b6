// The rows of a TIFF picture as they are stored, whatever its strips or tiles.
#pragma once

#include "platform/bytes.h"

#include <filesystem>
#include <memory>

namespace ov::converters {

class TiffFile;

/// The rows of one plane, top to bottom. A picture with interleaved samples has only plane 0.
class StoredRows {
public:
    virtual ~StoredRows() = default;
    /// Valid until the next call.
    virtual ByteView next() = 0;
};

/// `directory` is an open handle on the same file.
std::unique_ptr<StoredRows> open_stored_rows(const std::filesystem::path& path, const TiffFile& directory, int plane);

/// 8-bit RGB with a fourth, unused sample, for the colour encodings that only libtiff's RGBA reader undoes.
std::unique_ptr<StoredRows> open_rgba_rows(const std::filesystem::path& path);

} // namespace ov::converters
