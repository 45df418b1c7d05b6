/*
 * Chooses a loader by the file's suffix and decides whether the shell's own thumbnail is asked
 * before it, after it or not at all.
 */
#include "import/model/browser/browser_images.h"

#include "import/model/browser/browser_kinds.h"
#include "import/model/browser/preview_readers.h"
#include "import/model/browser/shell_thumbnails.h"
#include "shell/core/text_helpers.h"

namespace ov::app {
namespace {

QImage shell_thumbnail(const QString& path)
{
    QImage image;
    return GetShellThumbnailPixmap(path, image) == kThumbnailMade ? image : QImage();
}

} // namespace

QImage LoadBrowserImage(const QString& path, int kind, const ThumbnailCaches& caches)
{
    QImage image;
    switch (FileKindFromSuffix(path.toStdString())) {
    case kFileTiff:
        image = LoadTiffThumbnail(path, caches.images);
        break;
    case kFileJpeg:
        // The shell comes first here, and the file is decoded only when it has no picture.
        image = shell_thumbnail(path);
        if (image.isNull())
            image = LoadJpegThumbnail(path, caches.images);
        break;
    case kFilePsd:
        // The image browser and the other kinds keep PSD pictures in separate caches. There is no
        // fallback to the shell.
        return LoadPsdThumbnail(path, kind == kImageBrowser, kind == kImageBrowser ? caches.images : caches.borders);
    case kFileContour:
        return LoadContourThumbnail(path, caches.images);
    case kFileSvg:
        return LoadSvgThumbnail(path, caches.images);
    case kFilePng:
        image = shell_thumbnail(path);
        return image.isNull() ? LoadPngThumbnail(path, caches.images) : image;
    default:
        break;
    }
    // Reached with a null image by unlisted suffixes and by a TIFF that its loader could not show.
    return image.isNull() ? shell_thumbnail(path) : image;
}

} // namespace ov::app
