/*
 * Finds a small picture for a file in two steps: the user's desktop thumbnail cache is tried
 * first, and the file itself is decoded when the cache has no match. The file's URI drives the
 * cache lookup, since its MD5 names the cached PNG and the same URI must be stored inside that
 * PNG. Both public functions share this path with their own size limit, and write to the caller's
 * object after it has succeeded.
 */
#include "import/model/browser/shell_thumbnails.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

#include <optional>

namespace ov::app {

namespace {

QString file_uri(const QString& path)
{
    return QString::fromLatin1(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded());
}

QString cache_folder()
{
    const QString configured = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + QStringLiteral("/.cache");
}

QImage fitted(QImage image, int size)
{
    if (image.width() <= size && image.height() <= size)
        return image;
    return image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

/// The cached thumbnail, when it was made from this very file as it is now.
std::optional<QImage> cached_thumbnail(const QString& path, const QFileInfo& file, int size)
{
    // The reader's own text lookup splits keys at their first colon, so the keys are taken from the image.
    QImage image(FreedesktopThumbnailPath(path), "png");
    if (image.isNull() || image.text(QStringLiteral("Thumb::URI")) != file_uri(path))
        return std::nullopt;
    bool is_number = false;
    const qint64 mtime = image.text(QStringLiteral("Thumb::MTime")).toLongLong(&is_number);
    // Whole seconds must be equal, so a file replaced by an older copy is rejected too.
    if (!is_number || mtime != file.lastModified().toSecsSinceEpoch())
        return std::nullopt;
    return fitted(std::move(image), size);
}

std::optional<QImage> decoded_thumbnail(const QString& path, int size)
{
    QImageReader reader(path);
    if (!reader.canRead())
        return std::nullopt;
    // Scaling while reading spares a full-size decode where the format supports it. 4000 × 10 at
    // size 96 would come to 96 × 0, so each side is raised to at least 1. With an unknown size the
    // picture is read whole and shrunk by `fitted`.
    if (const QSize full = reader.size(); full.isValid() && (full.width() > size || full.height() > size))
        reader.setScaledSize(full.scaled(size, size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return fitted(std::move(image), size);
}

std::optional<QImage> thumbnail(const QString& path, int size)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile())
        return std::nullopt;
    if (std::optional<QImage> cached = cached_thumbnail(path, file, size))
        return cached;
    return decoded_thumbnail(path, size);
}

} // namespace

QString FreedesktopThumbnailPath(const QString& path)
{
    const QByteArray digest = QCryptographicHash::hash(file_uri(path).toUtf8(), QCryptographicHash::Md5).toHex();
    return cache_folder() + QStringLiteral("/thumbnails/normal/") + QString::fromLatin1(digest) +
           QStringLiteral(".png");
}

int GetShellThumbnailImage(ShellThumbnailRequest& request)
{
    std::optional<QImage> image = thumbnail(request.path, kShellThumbnailImageSize);
    if (!image)
        return kNoThumbnail;
    request.width = image->width();
    request.height = image->height();
    request.image = std::move(*image);
    return kThumbnailMade;
}

int GetShellThumbnailPixmap(const QString& path, QImage& image)
{
    std::optional<QImage> made = thumbnail(path, kShellThumbnailPixmapSize);
    if (!made)
        return kNoThumbnail;
    image = std::move(*made);
    return kThumbnailMade;
}

} // namespace ov::app
