// What the image readers make of a file, for tests that judge it with other tools.
//
//   import_probe exif <jpeg> <thumbnail out>   prints "srgb 1" or "srgb 0", then "thumbnail 1" and writes the
//                                              thumbnail's bytes, or "thumbnail 0"
//   import_probe thumbnail <file> <96|128> <png out>   the shell thumbnail; the exit code is the functions' result
//   import_probe preview <tiff|jpeg|psd|border> <file> <png out> [cache file]   a browser's picture, through the
//                                              cache when one is named, which is then saved; exit code 1 for none
#include "import/core/exif_reader.h"
#include "import/model/browser/preview_readers.h"
#include "import/model/browser/shell_thumbnails.h"
#include "import/model/browser/thumbnails_cache.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <optional>

namespace {

constexpr char kExifIdentifier[] = "Exif\0\0";
constexpr int kExifIdentifierSize = 6;

/// The block of the first APP1 segment that carries Exif data, found by walking the markers before the scan.
std::optional<QByteArray> exif_block(const QByteArray& jpeg)
{
    int position = 2;
    while (position + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[position]) == 0xFF) {
        const auto marker = static_cast<unsigned char>(jpeg[position + 1]);
        const int length =
            (static_cast<unsigned char>(jpeg[position + 2]) << 8) | static_cast<unsigned char>(jpeg[position + 3]);
        if (marker == 0xDA || length < 2 || position + 2 + length > jpeg.size())
            break;
        const QByteArray segment = jpeg.mid(position + 4, length - 2);
        if (marker == 0xE1 && segment.startsWith(QByteArray(kExifIdentifier, kExifIdentifierSize)))
            return segment.mid(kExifIdentifierSize);
        position += 2 + length;
    }
    return std::nullopt;
}

int probe_exif(const QString& jpeg_path, const QString& thumbnail_path)
{
    QFile jpeg(jpeg_path);
    if (!jpeg.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray block = exif_block(jpeg.readAll()).value_or(QByteArray());
    const ov::ByteView bytes(reinterpret_cast<const std::uint8_t*>(block.constData()), block.size());
    std::printf("srgb %d\n", ov::app::ExifColorSpaceIsSRGB(bytes) ? 1 : 0);
    ov::ByteView thumbnail;
    bool srgb = false;
    const bool found = ov::app::ExifThumbnailLocation(bytes, thumbnail, srgb);
    std::printf("thumbnail %d\n", found ? 1 : 0);
    if (found) {
        QFile out(thumbnail_path);
        if (!out.open(QIODevice::WriteOnly))
            return 2;
        out.write(reinterpret_cast<const char*>(thumbnail.data()), static_cast<qint64>(thumbnail.size()));
    }
    return 0;
}

int probe_thumbnail(const QString& path, int size, const QString& out)
{
    QImage image;
    int result = 0;
    if (size == ov::app::kShellThumbnailImageSize) {
        ov::app::ShellThumbnailRequest request{.path = path};
        result = ov::app::GetShellThumbnailImage(request);
        image = request.image;
        if (result == 0 && (request.width != image.width() || request.height != image.height()))
            return 3;
    } else {
        result = ov::app::GetShellThumbnailPixmap(path, image);
    }
    if (result == 0 && !image.save(out, "png"))
        return 2;
    return result;
}

int probe_preview(const QString& kind, const QString& path, const QString& out, const QString& cache_file)
{
    std::optional<ov::app::CThumbnailsCache> cache;
    if (!cache_file.isEmpty()) {
        cache.emplace(cache_file);
        cache->Load();
    }
    ov::app::CThumbnailsCache* used = cache ? &*cache : nullptr;
    QImage image;
    if (kind == QLatin1String("tiff"))
        image = ov::app::LoadTiffThumbnail(path, used);
    else if (kind == QLatin1String("jpeg"))
        image = ov::app::LoadJpegThumbnail(path, used);
    else
        image = ov::app::LoadPsdThumbnail(path, kind == QLatin1String("psd"), used);
    if (cache)
        cache->TrimAndSave();
    if (image.isNull())
        return 1;
    return image.save(out, "png") ? 0 : 2;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == QLatin1String("exif"))
        return probe_exif(arguments[2], arguments[3]);
    if (arguments.size() == 5 && arguments[1] == QLatin1String("thumbnail"))
        return probe_thumbnail(arguments[2], arguments[3].toInt(), arguments[4]);
    if ((arguments.size() == 5 || arguments.size() == 6) && arguments[1] == QLatin1String("preview"))
        return probe_preview(arguments[2], arguments[3], arguments[4], arguments.value(5));
    std::fprintf(stderr, "usage: import_probe exif <jpeg> <out> | thumbnail <file> <96|128> <out> | preview <kind> "
                         "<file> <out> [cache]\n");
    return 2;
}
