// Two probes of the Exif block of a JPEG file's APP1 segment: the colour space it declares, and where its embedded
// thumbnail lies. The block is what follows the six-byte "Exif\0\0" identifier: a TIFF structure in its own byte order.
#pragma once

#include "platform/bytes.h"

namespace ov::app {

/// True when the block declares the sRGB colour space (ColorSpace 1), looked for in the first directory chain and the
/// Exif sub-directory that a directory points to.
bool ExifColorSpaceIsSRGB(ByteView block);

/// True when a directory of the main chain describes a JPEG thumbnail that lies wholly inside the block; `thumbnail`
/// then views its bytes. A ColorSpace entry met on the way sets `is_srgb`. Both stay as they were for a block that is
/// no TIFF structure.
bool ExifThumbnailLocation(ByteView block, ByteView& thumbnail, bool& is_srgb);

} // namespace ov::app
