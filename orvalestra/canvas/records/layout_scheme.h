// A layout scheme: a named set of the options that place newly opened pictures, kept as a small property list in the
// data root's "layouts" folder. The file is the contract; this record only carries it.
#pragma once

#include <QString>

#include <vector>

namespace ov::app {

struct SAppPreferences;

/// The four characters "GTTL" read as a little-endian integer: the mark of a scheme file.
inline constexpr int kLayoutSchemeTag = 1280595015;

struct LayoutScheme {
    /// Every field 0 or false.
    LayoutScheme() = default;

    int TAG = 0;
    int LayoutMode = 0;
    int ProofMode = 0;
    float LockedWidth = 0;
    float LockedHeight = 0;
    float PageOriginX = 0;
    float PageOriginY = 0;
    float GutterLeft = 0;
    float GutterTop = 0;
    bool DoCropAndZoom = false;
    bool DoUsePlaceHolders = false;
    bool CenterImages = false;
    bool UseAutoFlow = false;
    bool UseThumbnail = false;
    bool FitOversized = false;
    /// 0 off; 1 crop at the left, 2 at both sides, 3 at the right.
    int CropToPage = 0;

    bool operator==(const LayoutScheme&) const = default;
};

/// False when the file cannot be read or is no XML. Otherwise fills the fields whose keys it has, with a value
/// element of the key's type, and says in the debug log when the tag is not a scheme's.
bool ReadLayoutScheme(const QString& path, LayoutScheme& scheme);
/// Writes beside the file and puts it in place once whole; false, with the old file as it was, when that fails.
bool WriteLayoutScheme(const LayoutScheme& scheme, const QString& path);

/// The data root's "layouts" folder.
QString LayoutsFolder();

/// What the placement preferences would save: the crop to page as 0 when it is off, else its side plus one.
LayoutScheme SchemeFromPreferences(const SAppPreferences& preferences);
/// Copies a scheme into the placement preferences; a `CropToPage` of 0 turns cropping off and leaves its side.
void ApplyLayoutScheme(const LayoutScheme& scheme, SAppPreferences& preferences);

struct ListedScheme {
    QString fileName;
    LayoutScheme scheme;
};
/// The regular files of `folder` (links aside, any name), by name regardless of case, that read as schemes of
/// `layout_mode`. Each is read into a record of its own, so that a key that one file lacks is 0 whatever the file
/// before it held.
std::vector<ListedScheme> ListLayoutSchemes(const QString& folder, int layout_mode);

} // namespace ov::app
