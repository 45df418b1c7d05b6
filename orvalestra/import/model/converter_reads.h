// The converter reads that code outside the opening thread calls where it runs: whole pictures for a layout rebuilt
// from a saved job, borders for the region code, pictures turned by a quarter-turn code, and thumbnails read by the
// toolkit's own image readers.
#pragma once

#include "import/core/converter_runs.h"
#include "import/records/image_description.h"

#include <QIODevice>

namespace ov::app {

/// The whole picture through the converters; invalid when none can read it.
CImageDescription ReadImageFile(const ConverterList& converters, const QString& path, int preview_bitmap_size,
                                int printer_dpi);
/// A border through the PSD converter with alpha, without progress, its preview sized from the image's size.
CImageDescription ReadBorderQuiet(const std::filesystem::path& filters_folder, const QString& path,
                                  int preview_bitmap_size);
/// All pixels of the picture that `call` delivers, turned; the preview fields hold them. Invalid on any failure.
CImageDescription ReadConverterRaster(const ConverterCall& call, int rotation, const QString& path);

/// A picture read by the toolkit's own readers and fitted into a 128-pixel square, for thumbnails.
struct SDirectImageThumbnail {
    static constexpr int kSide = 128;

    /// Rewound to its start when the record goes; may be null.
    QIODevice* device = nullptr;
    /// 32-bit ARGB rows, bytes per line x height.
    QByteArray thumbnailBytes;
    QString text;
    int bytesPerSample = 1;
    int channels = 3;
    int imageWidth = 0;
    int imageHeight = 0;
    QString filePath;
    int thumbnailWidth = 0;
    int thumbnailHeight = 0;

    SDirectImageThumbnail() = default;
    SDirectImageThumbnail(const SDirectImageThumbnail&) = delete;
    SDirectImageThumbnail& operator=(const SDirectImageThumbnail&) = delete;
    ~SDirectImageThumbnail();

    /// False when the file is no picture that the toolkit reads.
    bool Load();
};

} // namespace ov::app
