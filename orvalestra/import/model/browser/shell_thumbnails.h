// Thumbnails of image files as the desktop already has them: the freedesktop.org thumbnail cache of the user, whose
// "normal" pictures other programs made, else the file decoded at thumbnail size. Nothing is written to the cache.
#pragma once

#include <QImage>
#include <QString>

namespace ov::app {

/// What the thumbnail thread asks for one file, and what it is given back.
struct ShellThumbnailRequest {
    QString path;
    int width = 0;
    int height = 0;
    QImage image;
};

enum ShellThumbnailResult : int { kThumbnailMade = 0, kNoThumbnail = 1 };

/// Longest sides of what the two functions give.
inline constexpr int kShellThumbnailImageSize = 96;
inline constexpr int kShellThumbnailPixmapSize = 128;

/// On success fills the request's image and its size; otherwise leaves the request as it was.
int GetShellThumbnailImage(ShellThumbnailRequest& request);
/// On success fills `image`; otherwise leaves it as it was.
int GetShellThumbnailPixmap(const QString& path, QImage& image);

/// Where the cache keeps a file's normal thumbnail, by the MD5 of the file's URI.
QString FreedesktopThumbnailPath(const QString& path);

} // namespace ov::app
