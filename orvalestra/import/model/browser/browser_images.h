// The picture that a folder browser shows for one file, chosen by the file's kind.
#pragma once

#include <QImage>
#include <QString>

namespace ov::app {

class CThumbnailsCache;

/// The program's two caches; either may be absent.
struct ThumbnailCaches {
    CThumbnailsCache* images = nullptr;
    CThumbnailsCache* borders = nullptr;
};

/// Runs on the thread pool. A null image leaves the file with its type's icon.
QImage LoadBrowserImage(const QString& path, int kind, const ThumbnailCaches& caches);

} // namespace ov::app
