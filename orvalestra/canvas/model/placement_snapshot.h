// What the placement of new pictures reads of the layout, taken on the user-interface thread in one piece and handed
// to the opening thread as a value, so that the worker never touches the scene.
#pragma once

#include "canvas/records/marks_space.h"
#include "layout/model/packing/packing.h"

#include <QMetaType>
#include <QRectF>

#include <vector>

namespace ov::app {

/// One page, in scene units.
struct PlacementPage {
    int index = 0;
    QRectF printable;
    QRectF margins;
    /// Of the regions on the page, in stacking order: each region's rectangle with its marks and label.
    std::vector<QRectF> footprints;
    /// What a print of the page would carry.
    int jobEntries = 0;

    bool operator==(const PlacementPage&) const = default;
};

/// The preferences that placement follows. Lengths in inches.
struct PlacementPreferences {
    bool doAutoFlow = true;
    bool doAutoCenter = false;
    bool doCropAndZoom = false;
    bool doFitOversizedImages = true;
    bool doCropToPage = false;
    int layoutMode = 1;
    int proofMode = 0;
    double lockedWidth = 0;
    double lockedHeight = 0;
    double gutterLeftRight = 0.25;
    double gutterTopBottom = 0.25;

    bool IsTemplateMode() const { return layoutMode == 3 || layoutMode == 4; }
    bool operator==(const PlacementPreferences&) const = default;
};

struct PlacementSnapshot {
    std::vector<PlacementPage> pages;
    /// The room the scene reserves around a new picture, as `ReserveMarksSpace` grows it.
    MarksSpace marks;
    PlacementPreferences preferences;
    /// Held when the snapshot was taken: new pictures stay upright.
    bool altHeld = false;
    /// The current printer's resolution, which sets how far a picture may overhang free room.
    double printerDpi = 720;
    bool bookMode = false;

    /// None for an index outside the pages.
    const PlacementPage* Page(int index) const
    {
        return index >= 0 && index < static_cast<int>(pages.size()) ? &pages[static_cast<std::size_t>(index)] : nullptr;
    }
    bool operator==(const PlacementSnapshot&) const = default;
};

/// The placement preferences of `preferences`.
PlacementPreferences PlacementPreferencesOf(const SAppPreferences& preferences);

/// What the free-place searches read of the snapshot.
PackingSettings PackingSettingsOf(const PlacementSnapshot& snapshot);

} // namespace ov::app

Q_DECLARE_METATYPE(ov::app::PlacementSnapshot)
