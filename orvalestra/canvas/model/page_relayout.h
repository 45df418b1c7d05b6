// After the pages change size (another printer, another medium), the pictures that no longer stand within a page are
// laid out anew on the pages, as new pictures are; those that stand within one stay where they are.
#pragma once

#include "canvas/model/layout_pages.h"
#include "layout/model/packing/packing.h"

#include <QPointF>
#include <QRectF>

#include <optional>
#include <span>
#include <vector>

namespace ov::app {

/// One picture of the layout, in scene units: its item, and its footprint, the item with the room of its marks.
struct LaidPicture {
    QRectF item;
    QRectF footprint;
};

/// Where each picture's item goes now (its top-left corner, scene units): where it is when its footprint stands
/// within one page's printable area; else the first free place on the pages, in order, pages added as the room runs
/// out. None for a picture larger than a page, which no page can take: it belongs at the top left of the first page's
/// printable area, and no picture laid out anew is put where it stands there.
std::vector<std::optional<QPointF>> RelayOutOntoPages(std::span<const LaidPicture> pictures, LayoutPages& pages,
                                                      const PackingSettings& settings);

} // namespace ov::app
