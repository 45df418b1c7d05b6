/*
 * Describes each kind of downloadable content as one row, and answers from it where the kind lives
 * on disk and whether any of it is there. ContentFolder and HasContent both start from
 * ContentKindFor, so a number it does not know gives an empty path or false, and no folder is
 * made. HasContent goes through ContentFolder and therefore creates a missing folder.
 * IsPlainContentName judges a name alone, without touching the disk.
 */
#include "shell/model/content_kinds.h"

#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>

#include <algorithm>

namespace ov::app {

std::optional<ContentKindRow> ContentKindFor(int kind)
{
    switch (kind) {
    case kContentBorders:
        // QT_TRANSLATE_NOOP only marks the text for the translation tools: the row holds the
        // English, still to be translated in the context "QObject".
        return ContentKindRow{
            QT_TRANSLATE_NOOP("QObject", "Downloading borders"),
            "OrvalestraPayload/borders",
            "borders",
            QStringList{"*.psd", "*.PSD"},
            7,
            QT_TRANSLATE_NOOP("QObject", "The \"Borders\" folder is empty. Would you like to download\nthe sample "
                                         "borders from Orvalestra web-site?")};
    case kContentShapes:
        return ContentKindRow{
            QT_TRANSLATE_NOOP("QObject", "Downloading shapes"),
            "OrvalestraPayload/shapes",
            "shapes",
            QStringList{"*.svg", "*.SVG", "*.ovcontour"},
            8,
            QT_TRANSLATE_NOOP("QObject", "The \"Shapes\" folder is empty. Would you like to download\nthe sample "
                                         "shapes from Orvalestra web-site?")};
    case kContentCuttingImages:
        return ContentKindRow{QT_TRANSLATE_NOOP("QObject", "Downloading cutting images"),
                              "OrvalestraPayload/Cutting Images",
                              "Cutting Images",
                              {},
                              -1,
                              ""};
    default:
        return std::nullopt;
    }
}

QString ContentFolder(int kind)
{
    const std::optional<ContentKindRow> row = ContentKindFor(kind);
    if (!row)
        return {};
    const QString folder = QString::fromStdString((data_root() / row->local_folder).string());
    QDir().mkpath(folder);
    return folder + "/";
}

bool HasContent(int kind)
{
    const std::optional<ContentKindRow> row = ContentKindFor(kind);
    if (!row)
        return false;
    // Without the Subdirectories flag only the folder itself is searched. An empty pattern list
    // filters nothing, so for cutting images any file counts.
    QDirIterator files(ContentFolder(kind), row->present_patterns, QDir::Files | QDir::NoSymLinks | QDir::Hidden);
    return files.hasNext();
}

bool IsPlainContentName(const QString& name)
{
    // A control character (CR and LF above all) would end an FTP command early and begin another.
    const bool controls =
        std::any_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    // "." and ".." hold no separator, so they need tests of their own: appended to the folder,
    // they would name that folder or its parent.
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\') && !controls;
}

} // namespace ov::app
