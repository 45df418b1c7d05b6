/*
 * Turns TIFF, JPEG and PSD files into small preview images and keeps them in a cache that may be
 * absent. The loaders share one path: ask `cached`, open the file, pull its rows through the
 * scaler into 8-bit samples, build a QImage and hand it to `store`. Two shortcuts leave that path:
 * a JPEG may answer with its Exif thumbnail, and a PSD with the thumbnail stored inside it. A
 * failed decode gives a null image, which is not cached, so the next request tries the file again.
 * Border files are loaded ahead on pool threads, just to fill the cache.
 */
#include "import/model/preview_readers.h"

#include "converters/jpeg/jpeg_picture.h"
#include "converters/psd/reader.h"
#include "import/core/exif_reader.h"
#include "import/core/thumbnail_size.h"
#include "import/core/tiff_strip_reader.h"
#include "import/model/thumbnails_cache.h"
#include "platform/files.h"

#include <QColor>
#include <QDir>
#include <QPainter>
#include <QThreadPool>

#include <cstring>

namespace ov::app {
namespace {

/// A picture from the cache when the file has not changed since it was made.
std::optional<QImage> cached(CThumbnailsCache* cache, const QString& path, bool needs_ratio = false)
{
    if (!cache || !cache->Contains(path))
        return std::nullopt;
    const ThumbnailCacheEntry entry = cache->Value(path);
    // An entry made at 10:00 is refused once the file's date is 10:01, but equal dates still
    // match. A ratio within 1e-12 of zero counts as not recorded, so a caller that needs one
    // decodes the file again.
    if (ThumbnailDate(path) > entry.date || entry.image.isNull() || (needs_ratio && std::abs(entry.ratio) <= 1e-12))
        return std::nullopt;
    return entry.image;
}

// `ratio` is the width divided by the height of the full picture. The TIFF and JPEG loaders leave
// it at 0, which `cached` takes for "none"; the PSD loader passes a real one. A null `cache` turns
// storing off.
void store(CThumbnailsCache* cache, const QString& path, const QImage& image, double ratio = 0)
{
    if (cache && !image.isNull())
        cache->Insert(path, {.date = ThumbnailDate(path), .image = image, .ratio = ratio});
}

// Each ink runs from 0 (none) to 255 (full): 0, 0, 0, 0 gives white and 0, 0, 0, 255 gives black.
// No profile takes part. The result carries an alpha of 255, which `picture_of` relies on for an
// opaque picture.
QRgb cmyk_to_rgb(const std::uint8_t* ink)
{
    return QColor::fromCmyk(ink[0], ink[1], ink[2], ink[3]).rgb();
}

/// 8-bit samples of `channels` colour samples a pixel (16-bit ones already narrowed), as the browsers show them.
/// Gray is ink.
QImage picture_of(const Bytes& samples, ThumbnailSize size, int channels)
{
    const std::size_t pixels = std::size_t(size.columns) * std::size_t(size.rows);
    // A buffer too short for the size would be read past its end below, so it gives a null image
    // instead.
    if (samples.size() < pixels * std::size_t(channels))
        return {};
    switch (channels) {
    case 1: {
        QImage image(size.columns, size.rows, QImage::Format_Grayscale8);
        for (int row = 0; row < size.rows; ++row) {
            std::uint8_t* out = image.scanLine(row);
            const std::uint8_t* in = samples.data() + std::size_t(row) * size.columns;
            // The format wants light where the samples count ink, hence the inversion: ink 0
            // becomes white 255, and ink 200 becomes 55.
            for (int column = 0; column < size.columns; ++column)
                out[column] = std::uint8_t(255 - in[column]);
        }
        return image;
    }
    case 3: {
        QImage image(size.columns, size.rows, QImage::Format_RGB888);
        // Rows are copied one at a time because QImage pads each to a multiple of four bytes: 5
        // pixels take 15 bytes in `samples` but 16 in the image, so one large copy would skew the
        // picture.
        for (int row = 0; row < size.rows; ++row)
            std::memcpy(image.scanLine(row), samples.data() + std::size_t(row) * size.columns * 3,
                        std::size_t(size.columns) * 3);
        return image;
    }
    case 4: {
        QImage image(size.columns, size.rows, QImage::Format_ARGB32);
        for (int row = 0; row < size.rows; ++row) {
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
            for (int column = 0; column < size.columns; ++column)
                out[column] = cmyk_to_rgb(samples.data() + (std::size_t(row) * size.columns + column) * 4);
        }
        return image;
    }
    // Without a rule for showing other channel counts, the answer is a null image.
    default:
        return {};
    }
}

/// Scales rows of `bytes_per_sample` to 8-bit samples. 16-bit rows are narrowed to their high bytes first, so that
/// a 16-bit file shows as its 8-bit twin does.
Bytes scaled_rows(imaging::RasterFormat format, ThumbnailSize size, const std::function<void(ByteSpan)>& next_row)
{
    if (format.bytes_per_sample == 1)
        return ScaleThumbnailRows(format, size, next_row);
    // Must be sized before the next line lowers `bytes_per_sample`, as it takes a full 16-bit row.
    // With 100 pixels of 3 channels, `wide` has 600 bytes while the row handed to the scaler has
    // 300.
    Bytes wide(format.row_bytes());
    format.bytes_per_sample = 1;
    return ScaleThumbnailRows(format, size, [&](ByteSpan row) {
        next_row(wide);
        for (std::size_t i = 0; i < row.size(); ++i) {
            // The samples are read in the machine's own byte order, and memcpy avoids any
            // alignment demand on the buffer. 0x12FF becomes 0x12: the low byte is dropped, not
            // rounded.
            std::uint16_t value;
            std::memcpy(&value, wide.data() + 2 * i, 2);
            row[i] = std::uint8_t(value >> 8);
        }
    });
}

/// A JPEG thumbnail that an Exif block carries, decoded whole at its own size.
QImage exif_thumbnail(const Bytes& exif)
{
    ByteView thumbnail;
    bool srgb = false;
    if (exif.empty() || !ExifThumbnailLocation(exif, thumbnail, srgb))
        return {};
    // A damaged thumbnail must not fail the whole file: the null image sends LoadJpegThumbnail on
    // to the main picture.
    try {
        const auto picture = converters::open_jpeg(Bytes(thumbnail.begin(), thumbnail.end()));
        const converters::PictureFormat& format = picture->format();
        const ThumbnailSize size{format.columns, format.rows};
        Bytes samples(format.row_bytes() * std::size_t(format.rows));
        for (int row = 0; row < format.rows; ++row)
            picture->read_row(ByteSpan(samples).subspan(format.row_bytes() * std::size_t(row), format.row_bytes()));
        return picture_of(samples, size, format.colour_samples);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

QImage LoadTiffThumbnail(const QString& path, CThumbnailsCache* cache)
{
    if (auto image = cached(cache, path))
        return *image;
    KTIFFReader reader(path.toStdString());
    if (reader.ReadHeader() != 0)
        return {};
    const int channels = reader.SamplesPerPixel();
    // Checked before decoding, since `picture_of` can show just these counts.
    if (channels != 1 && channels != 3 && channels != 4)
        return {};
    const ThumbnailSize size = FitThumbnail(reader.width(), reader.height(), true);
    QImage image;
    try {
        // The scaler is told the number of rows the reader delivers, while the target size above
        // comes from the picture's full height.
        const imaging::RasterFormat format{.width = reader.width(),
                                           .height = reader.deliveredRows(),
                                           .channels = channels,
                                           .bytes_per_sample = reader.BytesPerSample()};
        const Bytes samples = scaled_rows(format, size, [&](ByteSpan row) { reader.ReadScanline(row); });
        image = picture_of(samples, size, channels);
    } catch (const std::exception&) {
        return {};
    }
    store(cache, path, image);
    return image;
}

QImage LoadJpegThumbnail(const QString& path, CThumbnailsCache* cache)
{
    if (auto image = cached(cache, path))
        return *image;
    QImage image;
    try {
        ThumbnailSize size;
        converters::JpegPreview preview =
            converters::open_jpeg_preview(open_file(path.toStdString()), [&](int columns, int rows) {
                // Called while the file is being opened, with the picture's dimensions. `size` is
                // kept outside the lambda because the scaling below needs the same target.
                size = FitThumbnail(columns, rows, true);
                return std::pair(size.columns, size.rows);
            });
        // When the file carries a usable thumbnail, it is taken at its own size and the rows of
        // the main picture are not read.
        image = exif_thumbnail(preview.exif);
        if (image.isNull()) {
            converters::Picture& picture = *preview.picture;
            // The scaler's input is described by what the decoder delivers, which need not be the
            // dimensions the lambda was given.
            const converters::PictureFormat& decoded = picture.format();
            const imaging::RasterFormat format{.width = decoded.columns,
                                               .height = decoded.rows,
                                               .channels = decoded.colour_samples,
                                               .bytes_per_sample = 1};
            const Bytes samples = ScaleThumbnailRows(format, size, [&](ByteSpan row) { picture.read_row(row); });
            image = picture_of(samples, size, decoded.colour_samples);
        }
    } catch (const std::exception&) {
        return {};
    }
    store(cache, path, image);
    return image;
}

QImage LoadPsdThumbnail(const QString& path, bool imageBrowser, CThumbnailsCache* cache)
{
    if (auto image = cached(cache, path, true))
        return *image;
    try {
        const Fd file = open_file(path.toStdString());
        converters::CPSDReaderModule document = converters::CPSDReaderModule::Open(file.get(), true);
        const converters::PsdHeader& header = document.header();
        // The stored thumbnail is returned without going into the cache, so entries for PSD files
        // made here come from the full picture and carry a ratio. A cached entry still wins over
        // it, being looked up first.
        if (imageBrowser)
            if (const auto stored = document.ReadThumbnail()) {
                QImage image(stored->width, stored->height, QImage::Format_RGB888);
                for (int row = 0; row < stored->height; ++row)
                    std::memcpy(image.scanLine(row), stored->rgb.data() + std::size_t(row) * stored->width * 3,
                                std::size_t(stored->width) * 3);
                return image;
            }
        // Lab, and CMYK of 16 bits, have no picture here.
        if (header.colour_mode == converters::PsdHeader::kLab ||
            (header.colour_mode == converters::PsdHeader::kCmyk && header.depth == 16))
            return {};
        const bool alpha = document.transparency_bounds().has_value();
        const int colours = document.GetSamplesPerPixel();
        // `alpha` counts as 0 or 1: an RGB document with transparency has 4 samples a pixel,
        // opacity first and the colours after it.
        const int samples_per_pixel = colours + alpha;
        const int bytes = document.GetBytesPerSample();
        const ThumbnailSize size = FitThumbnail(header.columns, header.rows, false);
        const imaging::RasterFormat format{
            .width = header.columns, .height = header.rows, .channels = samples_per_pixel, .bytes_per_sample = bytes};
        // Counts the rows as the scaler asks for them. The colour and alpha reads of one pass must
        // use the same number, so it advances after both.
        std::int32_t next = 0;
        const Bytes samples = scaled_rows(format, size, [&](ByteSpan row) {
            document.ReadRow(row, next, alpha ? 1 : 0);
            if (alpha)
                document.read_alpha(row, next);
            ++next;
        });
        QImage image(size.columns, size.rows, QImage::Format_ARGB32);
        for (int row = 0; row < size.rows; ++row) {
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
            for (int column = 0; column < size.columns; ++column) {
                const std::uint8_t* pixel =
                    samples.data() + (std::size_t(row) * size.columns + column) * std::size_t(samples_per_pixel);
                // For an RGB document with alpha and a thumbnail 160 wide, row 2, column 3 starts
                // at sample (2 * 160 + 3) * 4 = 1292: opacity there, red at 1293.
                const int opacity = alpha ? pixel[0] : 255;
                const std::uint8_t* colour = pixel + alpha;
                QRgb value;
                // Four colours are inks, any other count from three up shows its first three as
                // RGB, and fewer show the first as gray. Gray is light here, not ink as in
                // `picture_of`, so it is not inverted.
                if (colours == 4)
                    value = cmyk_to_rgb(colour);
                else if (colours >= 3)
                    value = qRgb(colour[0], colour[1], colour[2]);
                else
                    value = qRgb(colour[0], colour[0], colour[0]);
                // Replaces the full alpha that the colour functions set. ARGB32 is not
                // premultiplied, so the colour stays unscaled: opacity 128 just puts 0x80 in the
                // top byte.
                out[column] = (value & 0xFFFFFF) | QRgb(opacity) << 24;
            }
        }
        // The cast matters: 2000 by 3000 gives about 0.667, where integer division would give 0
        // and `cached` would refuse the entry each time.
        store(cache, path, image, double(header.columns) / header.rows);
        return image;
    } catch (const std::exception&) {
        return {};
    }
}

// `borders` is captured by reference and must outlive the queued jobs, which may call it from
// several pool threads at once. The path is copied into each job because the loop's variable is
// gone by then. `false` skips the stored thumbnail, which would leave nothing in the cache.
void StartBorderThumbnailsScan(CThumbnailsCache& borders, const QString& folder)
{
    if (!borders.ClaimBorderScan())
        return;
    const QDir files(folder, "*.psd", QDir::Name | QDir::IgnoreCase, QDir::Files);
    for (const QString& name : files.entryList())
        QThreadPool::globalInstance()->start(
            [&borders, path = files.filePath(name)] { LoadPsdThumbnail(path, false, &borders); });
}

QImage MakeThumbnailImage(const QImage& picture)
{
    if (picture.isNull())
        return {};
    // The longer side is brought to the full side, smaller pictures being enlarged. With a side of
    // 100, a 200 by 50 picture becomes 100 by 25 and is drawn from row (100 - 25) / 2 = 37.
    const QImage fitted = picture.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio, Qt::FastTransformation);
    QImage square(kThumbnailSide, kThumbnailSide, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the margins must be cleared before drawing.
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.drawImage((kThumbnailSide - fitted.width()) / 2, (kThumbnailSide - fitted.height()) / 2, fitted);
    return square;
}

// A QPixmap belongs to the GUI thread; other threads can use MakeThumbnailImage.
QPixmap MakeThumbnailPixmap(const QImage& picture)
{
    return QPixmap::fromImage(MakeThumbnailImage(picture));
}

} // namespace ov::app
