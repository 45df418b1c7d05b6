/*
 * Turns matching cache entries into menu actions labelled with their paths; the scaling ignores
 * proportions, so the icons are stretched into squares.
 */
#include "import/ui/thumbnails_menu.h"

#include "import/model/browser/thumbnails_cache.h"

#include <QIcon>
#include <QMenu>
#include <QPixmap>

namespace ov::app {

void AddCachedThumbnailsToMenu(const CThumbnailsCache& cache, double ratio, QMenu& menu)
{
    constexpr int kIconSide = 32;
    for (const auto& [path, image] : cache.ThumbnailsOfRatio(ratio))
        menu.addAction(QIcon(QPixmap::fromImage(image.scaled(kIconSide, kIconSide))), path);
}

} // namespace ov::app
