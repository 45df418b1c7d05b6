// The image resources of a Photoshop document, and the two kinds that have a structure: paths and thumbnails.
#pragma once

#include "converters/psd/file_cursor.h"
#include "formats/converter_stream.h"

namespace ov::converters {

struct PsdResourceEntry {
    enum Id : std::uint16_t {
        kResolution = 1005,
        kOldThumbnail = 1033,
        kThumbnail = 1036,
        kProfile = 1039,
        kVersionInfo = 1057,
        kFirstPath = 2000,
        kLastPath = 2997,
        kContourDocument = 56027,
    };

    std::uint16_t id;
    std::string name;
    FileCursor data;
};

/// Indexes the section; anything that is no resource ends the list.
std::vector<PsdResourceEntry> read_resource_list(FileCursor section);

/// Subpaths of fewer than two knots are dropped.
std::vector<CutSubpath> ReadPathResource(ByteView data);

struct PsdThumbnail {
    int width = 0;
    int height = 0;
    /// Three bytes a pixel, no padding.
    Bytes rgb;
};

/// Throws when the data is damaged.
PsdThumbnail decode_thumbnail(ByteView data);

} // namespace ov::converters
