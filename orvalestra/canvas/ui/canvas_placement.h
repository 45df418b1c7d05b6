// Where new pictures and copies go on the canvas: the free room on the pages, adding pages where none has room, and
// the snapshot of the layout that the opening thread places new pictures by.
#pragma once

#include "canvas/model/placement_snapshot.h"

#include <QPointF>
#include <QSizeF>

namespace ov::app {

class Cv10RegionsScene;

class CanvasPlacement {
public:
    explicit CanvasPlacement(Cv10RegionsScene& scene) : scene_(scene) {}

    /// A free place in inches for a picture of that size on the pages from `first_page` on, adding pages where
    /// none has room.
    QPointF FindFreePlace(QSizeF size_in, int first_page);
    /// What the placement of new pictures reads of the layout; the opening thread takes it through a blocking
    /// queued call.
    PlacementSnapshot Snapshot() const;

private:
    Cv10RegionsScene& scene_;
};

} // namespace ov::app
