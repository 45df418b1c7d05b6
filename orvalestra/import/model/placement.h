// Where a new picture goes on a page: the decision for one page, made on a snapshot of the layout so that the opening
// thread never touches the scene. The loops over the pages are the opening thread's.
#pragma once

#include "canvas/model/placement_snapshot.h"
#include "import/records/image_description.h"

#include <QSizeF>

#include <functional>

namespace ov::app {

/// The answers of a page.
enum PlaceOnPageResult : int {
    kNotOnThisPage = 0,
    kPlacedOnPage = 1,
    /// Larger than the page and handled there (scaled, or left where the search put it): no other page is tried.
    kSettledOnPage = 2,
};

/// Decides the page, place, scale and turn of `d` on page `page` of `layout`, into `posX`, `posY`, `rotateToCell`,
/// `placedRotated`, `fitScale` and `fitted`.
int PlaceOnPage(CImageDescription& d, const PlacementSnapshot& layout, int page);

/// The same for one plane of a separated picture, which is never turned or scaled.
int PlaceSeparationPlane(CImageDescription& d, const PlacementSnapshot& layout, int page);

/// Where the scene's linked templates put a rectangle of `size_in` inches: the first page with room, else a page that
/// `add_page` adds. 0 when a page finds it larger than itself; 1 with the position in inches otherwise.
int TryPlaceRect(QSizeF size_in, QPointF& out_in, const std::function<PlacementSnapshot()>& snapshot,
                 const std::function<void()>& add_page);

/// Fits `d` into the printable rectangle (scene units), centred; with `may_turn` a quarter turn is taken when it
/// gives the larger picture.
void FitIntoPrintable(CImageDescription& d, const QRectF& printable, bool may_turn);

} // namespace ov::app
