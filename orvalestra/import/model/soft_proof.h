// A picture's preview as the chosen printer would print it and the monitor show it.
#pragma once

#include "imaging/profile.h"

#include <QImage>

#include <optional>

namespace ov::app {

class CImageDescription;

/// What the catalogue has selected; the caller passes it.
struct SoftProofProfiles {
    std::optional<imaging::Profile> printer;
    std::optional<imaging::Profile> monitor;
    /// The input profiles of pictures without their own, by channels.
    std::optional<imaging::Profile> gray;
    std::optional<imaging::Profile> rgb;
    std::optional<imaging::Profile> cmyk;
};

/// 32-bit ARGB of the preview's size, its alpha plane as alpha. Without a printer and a monitor the pixels are shown
/// as they are: gray widened, CMYK as ink.
QImage MakeSoftProofImage(const CImageDescription& description, const SoftProofProfiles& profiles);

} // namespace ov::app
