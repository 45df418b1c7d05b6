// The additional content that the program fetches from the maker's content server: sample borders, shapes and
// cutting images, each kind a remote folder of ZIP archives unpacked into a folder of the data root.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace ov::app {

enum ContentKind : int { kContentBorders = 0, kContentShapes = 1, kContentCuttingImages = 2 };

struct ContentKindRow {
    const char* title;
    const char* remote_folder;
    /// Below the data root.
    const char* local_folder;
    /// The files that count as present; none for a kind that is never offered.
    QStringList present_patterns;
    /// The warning kind of the offer, and its question; -1 and empty for a kind that is never offered.
    int warning_kind;
    const char* question;
};

/// Nothing for a number outside the three kinds.
std::optional<ContentKindRow> ContentKindFor(int kind);

/// The kind's local folder, created when missing, with a trailing "/".
QString ContentFolder(int kind);

/// True when the kind's folder holds a file of its patterns; links are not followed.
bool HasContent(int kind);

/// An entry of a content listing that may become a file of the local folder: a plain name, no folder, no link.
bool IsPlainContentName(const QString& name);

} // namespace ov::app
