#include "colour/model/file_type_icons.h"

#include "shell/core/text_helpers.h"

#include <QFileInfo>
#include <QIcon>
#include <QMap>
#include <QMimeDatabase>
#include <QPainter>
#include <QPainterPath>

#include <mutex>

namespace ov::app {

namespace {

struct IconCache {
    // A lock of the standard library, whose waits the thread checks of the tests can follow.
    std::mutex mutex;
    QMap<int, QImage> icons;
};

IconCache& Cache()
{
    static IconCache cache;
    return cache;
}

/// A file name of the kind that need not exist; the kinds without a picture suffix of their own have none.
QString SampleName(int kind)
{
    switch (kind) {
    case kFileTiff:
        return QStringLiteral("foo.tif");
    case kFileSvg:
        return QStringLiteral("foo.svg");
    case kFilePdf:
        return QStringLiteral("foo.pdf");
    case kFileJpeg:
        return QStringLiteral("foo.jpg");
    case kFilePsd:
        return QStringLiteral("foo.psd");
    case kFilePng:
        return QStringLiteral("foo.png");
    default:
        return {};
    }
}

/// A sheet with a folded corner and the suffix across it, for a kind that the icon theme has nothing for.
QImage DrawnPage(const QString& suffix)
{
    QImage page(kFileTypeIconSide, kFileTypeIconSide, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::transparent);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal left = 5.5, top = 1.5, right = 26.5, bottom = 30.5, fold = 7;
    QPainterPath sheet;
    sheet.moveTo(left, top);
    sheet.lineTo(right - fold, top);
    sheet.lineTo(right, top + fold);
    sheet.lineTo(right, bottom);
    sheet.lineTo(left, bottom);
    sheet.closeSubpath();
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.setBrush(Qt::white);
    painter.drawPath(sheet);
    QPainterPath corner;
    corner.moveTo(right - fold, top);
    corner.lineTo(right - fold, top + fold);
    corner.lineTo(right, top + fold);
    painter.setBrush(QColor(215, 215, 215));
    painter.drawPath(corner);
    if (!suffix.isEmpty()) {
        QFont font;
        font.setPixelSize(suffix.size() > 3 ? 6 : 8);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor(40, 40, 40));
        painter.drawText(QRectF(left, 14, right - left, 12), Qt::AlignCenter, suffix.toUpper());
    }
    return page;
}

QImage ThemeIcon(const QString& name)
{
    // A kind without a suffix has no type of its own: the theme's icon of any file would not tell it apart.
    if (name.isEmpty())
        return {};
    const QMimeType type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName());
    if (icon.isNull())
        return {};
    return icon.pixmap(kFileTypeIconSide, kFileTypeIconSide)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .scaled(kFileTypeIconSide, kFileTypeIconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

void PrepareFileTypeIcons()
{
    IconCache& cache = Cache();
    const std::lock_guard lock(cache.mutex);
    if (!cache.icons.isEmpty())
        return;
    for (const int kind : {kFileTiff, kFileSvg, kFilePdf, kFileJpeg, kFilePsd, kFilePng, kFileContour, kFileOther}) {
        const QString name = SampleName(kind);
        QImage icon = ThemeIcon(name);
        if (icon.isNull())
            icon = DrawnPage(QFileInfo(name).suffix());
        cache.icons.insert(kind, icon);
    }
}

QImage GetFileTypeIcon(int kind)
{
    IconCache& cache = Cache();
    const std::lock_guard lock(cache.mutex);
    const auto found = cache.icons.constFind(kind);
    if (found != cache.icons.constEnd())
        return found->copy();
    return cache.icons.value(kFileOther).copy();
}

} // namespace ov::app
