// What a region's change refreshes on the canvas: its pages, marks and label, status text, the panels and its repaint.
// A step that moves and turns many regions holds the refreshes until its release, and each region then refreshes once
// with what its held refreshes asked for together.
#pragma once

#include "layout/model/region/cv10_region.h"

#include <QHash>
#include <QPointer>

#include <vector>

namespace ov::app {

class Cv10RegionsScene;

class CanvasHeldRefreshes {
public:
    explicit CanvasHeldRefreshes(Cv10RegionsScene& scene) : scene_(scene) {}

    /// At once, or, while refreshes are held, merged into the region's held refresh.
    void Refresh(Cv10Region& region, RegionChanges changes);
    /// Holds the refreshes until the matching release. Holds nest; the last release refreshes the regions in the
    /// order of their first held refresh.
    void Hold();
    void Release();

private:
    struct Held {
        QPointer<Cv10Region> region;
        RegionChanges changes;
    };

    void Apply(Cv10Region& region, RegionChanges changes);

    Cv10RegionsScene& scene_;
    int holds_ = 0;
    std::vector<Held> held_;
    /// Each held region's entry in `held_`.
    QHash<const Cv10Region*, std::size_t> held_index_;
};

} // namespace ov::app
