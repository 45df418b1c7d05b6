/*
 * Makes the browsers' pictures of TIFF, JPEG, PNG, PSD, contour and SVG files. A loader looks in
 * cached() before it decodes, and hands a newly made picture to store() with the file's date; a
 * null image means that none could be made. The TIFF, JPEG and PSD loaders pass a row function to
 * the scaler and build a QImage from the samples it returns, while the two outline loaders paint
 * on an OutlineCanvas. The row functions read from a decoder that moves forward, so rows have to
 * be pulled once each and from the top.
 */
#include "import/model/browser/preview_readers.h"

#include "contours/core/contour_set.h"
#include "contours/records/contour_colours.h"
#include "contours/records/contour_files.h"
#include "converters/jpeg/jpeg_picture.h"
#include "converters/psd/reader.h"
#include "import/core/exif_reader.h"
#include "import/core/thumbnail_size.h"
#include "import/core/tiff_strip_reader.h"
#include "import/model/browser/thumbnails_cache.h"
#include "import/model/converter_reads.h"
#include "platform/files.h"
#include "svg_outlines/svg_outlines.h"

#include <QColor>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QThreadPool>

#include <cmath>
#include <cstring>

namespace ov::app {
namespace {

/// A picture from the cache when the file has not changed since it was made.
std::optional<QImage> cached(CThumbnailsCache* cache, const QString& path, bool needs_ratio = false)
{
    // Without a cache every lookup is a miss, so the loaders need no check of their own.
    if (!cache || !cache->Contains(path))
        return std::nullopt;
    const ThumbnailCacheEntry entry = cache->Value(path);
    // A file dated later than its entry is read again. An entry stored without a ratio holds 0 and
    // is refused where the ratio is needed.
    if (ThumbnailDate(path) > entry.date || entry.image.isNull() || (needs_ratio && std::abs(entry.ratio) <= 1e-12))
        return std::nullopt;
    return entry.image;
}

void store(CThumbnailsCache* cache, const QString& path, const QImage& image, double ratio = 0)
{
    // A null picture is not stored, so a file that failed is tried again the next time.
    if (cache && !image.isNull())
        cache->Insert(path, {.date = ThumbnailDate(path), .image = image, .ratio = ratio});
}

QRgb cmyk_to_rgb(const std::uint8_t* ink)
{
    // Ink runs from 0 for none to 255 for full: {0, 0, 0, 255} gives black. No profile takes part.
    return QColor::fromCmyk(ink[0], ink[1], ink[2], ink[3]).rgb();
}

/// 8-bit samples of `channels` colour samples a pixel (16-bit ones already narrowed), as the browsers show them.
/// Gray is ink.
QImage picture_of(const Bytes& samples, ThumbnailSize size, int channels)
{
    const std::size_t pixels = std::size_t(size.columns) * std::size_t(size.rows);
    // A buffer too short for the size gives a null image, so the loops below never read past its
    // end.
    if (samples.size() < pixels * std::size_t(channels))
        return {};
    switch (channels) {
    case 1: {
        QImage image(size.columns, size.rows, QImage::Format_Grayscale8);
        for (int row = 0; row < size.rows; ++row) {
            std::uint8_t* out = image.scanLine(row);
            const std::uint8_t* in = samples.data() + std::size_t(row) * size.columns;
            // Ink 0 becomes 255, which is white in a grayscale image.
            for (int column = 0; column < size.columns; ++column)
                out[column] = std::uint8_t(255 - in[column]);
        }
        return image;
    }
    case 3: {
        QImage image(size.columns, size.rows, QImage::Format_RGB888);
        // Copied row by row because QImage pads its lines to multiples of 4 bytes while the
        // samples are packed: 127 columns fill 381 bytes of a 384-byte line.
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
    // The buffer has to be sized before the next line changes the format, since it takes the
    // 16-bit row. The scaler is then told of 8-bit samples and hands in rows of half that length.
    Bytes wide(format.row_bytes());
    format.bytes_per_sample = 1;
    return ScaleThumbnailRows(format, size, [&](ByteSpan row) {
        next_row(wide);
        for (std::size_t i = 0; i < row.size(); ++i) {
            // The samples are in this machine's order, so the shift finds the high byte on any
            // machine: 43981 becomes 171.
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
    // A thumbnail that cannot be decoded gives a null image and no exception, so
    // LoadJpegThumbnail() goes on to the main picture.
    try {
        // `thumbnail` is a view into the Exif block; the decoder gets a copy of its own.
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

/// Outlines are drawn with a pen of this width, in the picture's own pixels before it is fitted.
constexpr double kOutlinePen = 3.75;

/// A white picture that fits `width` x `height` into 128 pixels, and a painter that draws in the source's units.
struct OutlineCanvas {
    QImage image;
    double scale = 1;

    // Sides below 1 count as 1, both for the image and for the divisions that give the scale.
    OutlineCanvas(double width, double height)
    {
        const ThumbnailSize size = FitThumbnail(std::max(1, int(width)), std::max(1, int(height)), false);
        image = QImage(size.columns, size.rows, QImage::Format_ARGB32);
        image.fill(Qt::white);
        // The smaller ratio keeps both directions inside the image. 300 × 200 gives an image of
        // 128 × 85, and the scale is 85 / 200 = 0.425, not 128 / 300. A source that fits already
        // is drawn at 1.
        scale = std::min(size.columns / std::max(width, 1.0), size.rows / std::max(height, 1.0));
    }
};

QImage LoadTiffThumbnail(const QString& path, CThumbnailsCache* cache)
{
    if (auto image = cached(cache, path))
        return *image;
    KTIFFReader reader(path.toStdString());
    // A CIELab picture ends here too, as its code is not 0 either.
    if (reader.ReadHeader() != 0)
        return {};
    const int channels = reader.SamplesPerPixel();
    if (channels != 1 && channels != 3 && channels != 4)
        return {};
    // Fitted from the file's full height, while the scaler below is told of the delivered rows
    // only; otherwise skipped rows would flatten the picture. A file of 1000 × 1280 delivers every
    // tenth row, and its 1000 × 128 samples are scaled to 100 × 128.
    const ThumbnailSize size = FitThumbnail(reader.width(), reader.height(), true);
    QImage image;
    try {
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
        // The callback answers with the size wanted and also leaves it in `size` for the scaling
        // below. The scaler starts from the format of the decoded picture, whatever size that has.
        converters::JpegPreview preview =
            converters::open_jpeg_preview(open_file(path.toStdString()), [&](int columns, int rows) {
                size = FitThumbnail(columns, rows, true);
                return std::pair(size.columns, size.rows);
            });
        // The embedded thumbnail is preferred because it spares decoding the main picture's rows.
        // It keeps its own size and is not fitted to `size`.
        image = exif_thumbnail(preview.exif);
        if (image.isNull()) {
            converters::Picture& picture = *preview.picture;
            const converters::PictureFormat& decoded = picture.format();
            const imaging::RasterFormat format{.width = decoded.columns,
                                               .height = decoded.rows,
                                               .channels = decoded.colour_samples,
                                               .bytes_per_sample = 1};
            const Bytes samples = ScaleThumbnailRows(format, size, [&](ByteSpan row) { picture.read_row(row); });
            image = picture_of(samples, size, decoded.colour_samples);
        }
    } catch (const ScaleSetupError&) {
        // ScaleSetupError is itself a std::exception, so its handler must stand before the general
        // one for this message to appear.
        qDebug().noquote() << "Couldn't initialize scale module for JPEG file..";
        return {};
    } catch (const std::exception&) {
        return {};
    }
    store(cache, path, image);
    return image;
}

QImage LoadPngThumbnail(const QString& path, CThumbnailsCache* cache)
{
    // Checked before the cache, so a file that can no longer be read shows no picture even when an
    // entry exists.
    if (!QFileInfo(path).isReadable())
        return {};
    if (auto image = cached(cache, path))
        return *image;
    SDirectImageThumbnail thumbnail;
    thumbnail.filePath = path;
    if (!thumbnail.Load() || thumbnail.thumbnailBytes.isEmpty())
        return {};
    // This QImage only refers to the bytes of the local `thumbnail`. The copy() gives the result
    // pixels of its own, without which it would point to freed memory after the return.
    const QImage image = QImage(reinterpret_cast<const uchar*>(thumbnail.thumbnailBytes.constData()),
                                thumbnail.thumbnailWidth, thumbnail.thumbnailHeight,
                                thumbnail.thumbnailBytes.size() / thumbnail.thumbnailHeight, QImage::Format_ARGB32)
                             .copy();
    store(cache, path, image);
    return image;
}

QImage LoadPsdThumbnail(const QString& path, bool imageBrowser, CThumbnailsCache* cache)
{
    // Only an entry with a ratio will do here; one without it is made again.
    if (auto image = cached(cache, path, true))
        return *image;
    try {
        const Fd file = open_file(path.toStdString());
        converters::CPSDReaderModule document = converters::CPSDReaderModule::Open(file.get(), true);
        const converters::PsdHeader& header = document.header();
        // The image browser takes the thumbnail stored in the document when there is one and
        // returns it without caching it. The border browser always works from the document's rows,
        // so that its cache entry gets a ratio.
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
        // `alpha` counts as one sample and comes first in the pixel: an RGB document with
        // transparency has four samples, opacity and then red, green and blue.
        const int samples_per_pixel = colours + alpha;
        const int bytes = document.GetBytesPerSample();
        const ThumbnailSize size = FitThumbnail(header.columns, header.rows, false);
        const imaging::RasterFormat format{
            .width = header.columns, .height = header.rows, .channels = samples_per_pixel, .bytes_per_sample = bytes};
        // Counts the rows pulled. Colour and opacity of one row are read with the same number, so
        // it moves on only after both.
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
                const int opacity = alpha ? pixel[0] : 255;
                const std::uint8_t* colour = pixel + alpha;
                QRgb value;
                // Four colours are ink and three or more others are RGB. With fewer, the first is
                // used as brightness, without the inversion that picture_of() makes.
                if (colours == 4)
                    value = cmyk_to_rgb(colour);
                else if (colours >= 3)
                    value = qRgb(colour[0], colour[1], colour[2]);
                else
                    value = qRgb(colour[0], colour[0], colour[0]);
                // The colour arrives with its top byte at 255. It is cleared first, or the opacity
                // would have no effect: white at opacity 128 becomes 0x80FFFFFF.
                out[column] = (value & 0xFFFFFF) | QRgb(opacity) << 24;
            }
        }
        store(cache, path, image, double(header.columns) / header.rows);
        return image;
    } catch (const ScaleSetupError&) {
        qDebug().noquote() << "Couldn't initialize scale module for PSD file..";
        return {};
    } catch (const std::exception&) {
        return {};
    }
}

QImage LoadContourThumbnail(const QString& path, CThumbnailsCache* cache)
{
    if (auto image = cached(cache, path))
        return *image;
    CContourSet set;
    // The reference size becomes the canvas, so a document without a positive one has no picture.
    if (!ReadContourDocument(set, LoadDataStreamBytes(path), true) || set.RefWidth <= 0 || set.RefHeight <= 0)
        return {};
    OutlineCanvas canvas(set.RefWidth, set.RefHeight);
    QPainter painter(&canvas.image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is scaled along with the outline: at 0.425 its 3.75 units cover about 1.6 pixels.
    painter.scale(canvas.scale, canvas.scale);
    painter.setPen(QPen(ContourColorViolet(), kOutlinePen, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const double height = set.RefHeight;
    // Contours count y upwards and images downwards: with a height of 100, y = 0 lands on 99 and y
    // = 99 on 0.
    const auto flipped = [&](double x, double y) { return QPointF(x, height - 1 - y); };
    for (const CContourEntry& entry : set.entries) {
        if (CutOf(entry, set.contouringData) == ContourCut::Hidden)
            continue;
        QPainterPath outline(
            QPointF(std::round(entry.segments.front().x1), height - 1 - std::trunc(entry.segments.front().y1)));
        // An open contour's last segment closes nothing and is left out.
        const std::size_t drawn = entry.isClosed ? entry.segments.size() : entry.segments.size() - 1;
        for (std::size_t i = 0; i < drawn; ++i) {
            const CContourSegment& segment = entry.segments[i];
            // This is the squared length, compared below with the square of 2 / bulge. At a bulge
            // of 0.5 the limit is 4 units: a chord of 3 is drawn straight and one of 5 as an arc.
            // The test for a straight bulge stands first, so that such values never become the
            // divisor.
            const double chord = std::pow(segment.x2 - segment.x1, 2) + std::pow(segment.y2 - segment.y1, 2);
            const bool same_pixel = int(segment.x1) == int(segment.x2) && int(segment.y1) == int(segment.y2);
            if (std::abs(segment.bulge) <= CContourSegment::kStraightBulge || chord < std::pow(2 / segment.bulge, 2) ||
                same_pixel) {
                outline.lineTo(flipped(segment.x2, segment.y2));
                continue;
            }
            // The square around the whole circle, as arcTo() expects. Its top edge comes from cy +
            // R because y is flipped.
            const QRectF square(
                QPointF(std::trunc(segment.cx - segment.R), height - 1 - std::trunc(segment.cy + segment.R)),
                QPointF(std::trunc(segment.cx + segment.R), height - 1 - std::trunc(segment.cy - segment.R)));
            // Taken from the unflipped coordinates: arcTo() counts angles counterclockwise as seen
            // on the screen, which is how atan2 counts them with y upwards.
            const double start = std::atan2(segment.y1 - segment.cy, segment.x1 - segment.cx) * 180 / M_PI;
            const double end = std::atan2(segment.y2 - segment.cy, segment.x2 - segment.cx) * 180 / M_PI;
            // The difference can go the wrong way round where atan2 jumps from 180 to -180, so the
            // bulge's sign decides the direction. From 170 to -170 it is -340; a positive bulge
            // makes that 20, while a negative one keeps it.
            double sweep = end - start;
            if (segment.bulge > 0 && sweep < 0)
                sweep += 360;
            if (segment.bulge < 0 && sweep > 0)
                sweep -= 360;
            outline.arcTo(square, start, sweep);
        }
        painter.drawPath(outline);
    }
    // Drawing has to be finished before the image is shared with the cache.
    painter.end();
    store(cache, path, canvas.image);
    return canvas.image;
}

QImage LoadSvgThumbnail(const QString& path, CThumbnailsCache* cache)
{
    if (auto image = cached(cache, path))
        return *image;
    const svg::SvgOutlines outlines = svg::read_svg_outlines(path.toStdString());
    if (!outlines.failure.empty() || outlines.shapes.empty())
        return {};
    // Starting from infinities lets the first shape set all four bounds.
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const svg::OutlineShape& shape : outlines.shapes) {
        left = std::min(left, shape.low.x);
        top = std::min(top, shape.low.y);
        right = std::max(right, shape.high.x);
        bottom = std::max(bottom, shape.high.y);
    }
    OutlineCanvas canvas(std::trunc(right - left), std::trunc(bottom - top));
    QPainter painter(&canvas.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(canvas.scale, canvas.scale);
    // Given after the scale, yet applied to the points before it: with left = 40 and a scale of
    // 0.5, x = 60 lands on 10. The y axis needs no flip, as SVG counts it downwards like the
    // image.
    painter.translate(-left, -top);
    painter.setPen(QPen(Qt::darkBlue, kOutlinePen, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (const svg::OutlineShape& shape : outlines.shapes)
        for (const svg::OutlinePath& piece : shape.paths) {
            if (piece.points.empty())
                continue;
            QPainterPath outline(QPointF(piece.points[0].x, piece.points[0].y));
            // One start point is followed by three points for each curve, so 7 points give two
            // curves. An incomplete group at the end is left out.
            for (std::size_t i = 1; i + 2 < piece.points.size(); i += 3)
                outline.cubicTo(QPointF(piece.points[i].x, piece.points[i].y),
                                QPointF(piece.points[i + 1].x, piece.points[i + 1].y),
                                QPointF(piece.points[i + 2].x, piece.points[i + 2].y));
            painter.drawPath(outline);
        }
    painter.end();
    store(cache, path, canvas.image);
    return canvas.image;
}

void StartBorderThumbnailsScan(CThumbnailsCache& borders, const QString& folder, QThreadPool& pool)
{
    // Only a caller that gets the claim queues jobs; for others the call does nothing.
    if (!borders.ClaimBorderScan())
        return;
    const QDir files(folder, "*.psd", QDir::Name | QDir::IgnoreCase, QDir::Files);
    // Each job owns its path but refers to `borders`, so the cache must outlive the queued jobs.
    // The returned picture is dropped; what counts is the entry that the loader stores.
    for (const QString& name : files.entryList())
        pool.start([&borders, path = files.filePath(name)] { LoadPsdThumbnail(path, false, &borders); });
}

QImage MakeThumbnailImage(const QImage& picture)
{
    if (picture.isNull())
        return {};
    // Small pictures are enlarged as well: 64 × 32 becomes 128 × 64 and is drawn 32 rows down,
    // with transparent bands above and below.
    const QImage fitted = picture.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio, Qt::FastTransformation);
    QImage square(kThumbnailSide, kThumbnailSide, QImage::Format_ARGB32);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.drawImage((kThumbnailSide - fitted.width()) / 2, (kThumbnailSide - fitted.height()) / 2, fitted);
    return square;
}

QPixmap MakeThumbnailPixmap(const QImage& picture)
{
    // Qt wants pixmaps made on the GUI thread, so work on the pool has to stop at the QImage.
    return QPixmap::fromImage(MakeThumbnailImage(picture));
}

} // namespace ov::app
