// The icons of the picture file kinds (the kinds of FileKindFromSuffix), as the folder browsers show them for a file
// that has no better picture: the icon theme's icon of the kind's MIME type, or else a drawn page with the suffix.
// They are looked up once, on the GUI thread at start; any thread then takes copies.
#pragma once

#include <QImage>

namespace ov::app {

inline constexpr int kFileTypeIconSide = 32;

/// Looks up every kind's icon; on the GUI thread, before the first worker asks. Later calls change nothing.
void PrepareFileTypeIcons();
/// A copy of the kind's icon, 32 × 32 with a transparent background; a kind without one of its own takes the other
/// files' icon. Null before PrepareFileTypeIcons.
QImage GetFileTypeIcon(int kind);

} // namespace ov::app
