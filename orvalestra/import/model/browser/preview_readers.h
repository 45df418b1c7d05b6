// The pictures that the folder browsers show for TIFF, JPEG, PNG and Photoshop files: at most 128 pixels a side, read
// at that size where the format allows, and kept in a thumbnail cache. They run on the thread pool and make images
// only; the icons are made on the user-interface thread.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

class QThreadPool;

namespace ov::app {

class CThumbnailsCache;

/// Each returns a null image for a file that it cannot show. `cache` may be absent.
QImage LoadTiffThumbnail(const QString& path, CThumbnailsCache* cache);
QImage LoadJpegThumbnail(const QString& path, CThumbnailsCache* cache);
/// Read by the toolkit and fitted into 128 pixels; the cache keeps its transparency.
QImage LoadPngThumbnail(const QString& path, CThumbnailsCache* cache);
/// Contour documents and SVG drawings are drawn as their outlines, fitted into 128 pixels.
QImage LoadContourThumbnail(const QString& path, CThumbnailsCache* cache);
QImage LoadSvgThumbnail(const QString& path, CThumbnailsCache* cache);
/// An image browser takes a document's stored thumbnail, uncached; a border browser decodes and caches.
QImage LoadPsdThumbnail(const QString& path, bool imageBrowser, CThumbnailsCache* cache);

/// Fills the border cache from every "*.psd" of `folder` on the thread pool, without waiting; once for each cache.
void StartBorderThumbnailsScan(CThumbnailsCache& borders, const QString& folder, QThreadPool& pool);

/// The picture fitted and centred in a transparent 128 × 128 square.
QImage MakeThumbnailImage(const QImage& picture);
/// The same as a pixmap, for the user-interface thread.
QPixmap MakeThumbnailPixmap(const QImage& picture);

} // namespace ov::app
