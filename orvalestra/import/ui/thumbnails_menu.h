// Menu entries for the kept thumbnails whose proportions match a picture's.
#pragma once

class QMenu;

namespace ov::app {

class CThumbnailsCache;

/// Adds an action for each entry of `cache` whose proportions are within 0.03 of `ratio`, named by its key and shown
/// by its picture at 32 × 32.
void AddCachedThumbnailsToMenu(const CThumbnailsCache& cache, double ratio, QMenu& menu);

} // namespace ov::app
