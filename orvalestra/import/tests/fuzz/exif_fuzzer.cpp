// Takes any bytes for the Exif block of a JPEG file and probes it for its colour space and its thumbnail.
#include "import/core/exif_reader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ov::ByteView block(data, size);
    ov::app::ExifColorSpaceIsSRGB(block);
    ov::ByteView thumbnail;
    bool srgb = false;
    if (ov::app::ExifThumbnailLocation(block, thumbnail, srgb)) {
        // The thumbnail must lie inside the block.
        if (thumbnail.data() < data || thumbnail.data() + thumbnail.size() > data + size)
            std::abort();
    }
    return 0;
}
