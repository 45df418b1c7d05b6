/*
 * Copies the preferences that placement follows out of the application's preferences, and derives
 * from a filled snapshot the settings for the packing searches.
 */
#include "canvas/model/placement_snapshot.h"

namespace ov::app {

PlacementPreferences PlacementPreferencesOf(const SAppPreferences& preferences)
{
    // Designated initializers must keep the order in which PlacementPreferences declares its
    // fields; one left out here would silently take the default from there.
    return {.doAutoFlow = preferences.DoAutoFlow,
            .doAutoCenter = preferences.DoAutoCenter,
            .doCropAndZoom = preferences.DoCropAndZoom,
            .doFitOversizedImages = preferences.DoFitOversizedImages,
            .doCropToPage = preferences.DoCropToPage,
            .layoutMode = preferences.LayoutMode,
            .proofMode = preferences.ProofMode,
            .lockedWidth = preferences.LockedWidth,
            .lockedHeight = preferences.LockedHeight,
            .gutterLeftRight = preferences.GutterLeftRight,
            .gutterTopBottom = preferences.GutterTopBottom};
}

PackingSettings PackingSettingsOf(const PlacementSnapshot& snapshot)
{
    // The resolution comes from the snapshot itself, the rest from its preferences, so both must
    // be filled first.
    return {.gutterLeftRight = snapshot.preferences.gutterLeftRight,
            .gutterTopBottom = snapshot.preferences.gutterTopBottom,
            .autoFlow = snapshot.preferences.doAutoFlow,
            .printerDpi = snapshot.printerDpi};
}

} // namespace ov::app
