/*
 * Turns one-off picture reads into image descriptions, in the thread that calls them. The three
 * read functions share a pattern: a converter run yields an optional picture, DescriptionOfPicture
 * from the opening thread's code translates it, and an empty result becomes a description that
 * carries just the path. The thumbnail record goes round the converters: it lets QImage decode the
 * file and keeps the scaled rows.
 */
#include "import/model/converter_reads.h"

#include "import/model/opening_thread.h"

#include <QDebug>
#include <QImage>
#include <QImageReader>

#include <algorithm>

namespace ov::app {
namespace {

void log_line(const std::string& line)
{
    qDebug().noquote() << QString::fromStdString(line);
}

CImageDescription invalid(const QString& path)
{
    CImageDescription d;
    d.filePath = path;
    return d;
}

} // namespace

CImageDescription ReadImageFile(const ConverterList& converters, const QString& path, int preview_bitmap_size,
                                int printer_dpi)
{
    // The false stands where the opening thread passes a request's `useAlpha`, and the empty
    // braces mean that no progress is told.
    const auto read = ReadThroughConverters(converters, path.toUtf8().toStdString(), false,
                                            {.limit = preview_bitmap_size, .printer_dpi = printer_dpi}, {}, log_line);
    return read ? DescriptionOfPicture(read->picture, read->source_kind, path) : invalid(path);
}

CImageDescription ReadBorderQuiet(const std::filesystem::path& filters_folder, const QString& path,
                                  int preview_bitmap_size)
{
    const auto read = ReadBorder(filters_folder, path.toUtf8().toStdString(),
                                 {.limit = preview_bitmap_size, .quiet = true}, {}, log_line);
    return read ? DescriptionOfPicture(read->picture, read->source_kind, path) : invalid(path);
}

CImageDescription ReadConverterRaster(const ConverterCall& call, int rotation, const QString& path)
{
    const auto picture = ReadTurnedPicture(call, rotation, log_line);
    return picture ? DescriptionOfPicture(*picture, 0, path) : invalid(path);
}

SDirectImageThumbnail::~SDirectImageThumbnail()
{
    if (device)
        device->seek(0);
}

bool SDirectImageThumbnail::Load()
{
    // The sizes are assigned after the null check, so a failed load leaves the record's fields as
    // they were.
    const QImage image(filePath);
    if (image.isNull())
        return false;
    imageWidth = image.width();
    imageHeight = image.height();
    // A thin picture keeps a side of one pixel.
    const int longer = std::max(imageWidth, imageHeight);
    // The longer side becomes 128: 4000 x 1000 gives 128 x 32, and 64 x 32 grows to 128 x 64. The
    // product is formed in 64 bits because a side above 16 million pixels times 128 would overflow
    // an int.
    const int width = std::max(1, static_cast<int>(std::int64_t(imageWidth) * kSide / longer));
    const int height = std::max(1, static_cast<int>(std::int64_t(imageHeight) * kSide / longer));
    const QImage scaled = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    thumbnailWidth = scaled.width();
    thumbnailHeight = scaled.height();
    thumbnailBytes = QByteArray(reinterpret_cast<const char*>(scaled.constBits()),
                                static_cast<int>(scaled.bytesPerLine()) * scaled.height());
    bytesPerSample = 1;
    channels = 3;
    return true;
}

} // namespace ov::app
