/*
 * Fills a placement snapshot from the preferences and checks that the values survive the way into
 * the packing settings and through a QVariant.
 */
#include "canvas/model/placement_snapshot.h"

#include <QVariant>

#include <gtest/gtest.h>

namespace ov::app {
namespace {

TEST(PlacementSnapshot, CarriesThePreferencesAndTravelsAsAValue)
{
    SAppPreferences p;
    p.DoAutoFlow = false;
    p.ProofMode = 7;
    p.LockedWidth = 4;
    p.LockedHeight = 6;
    // 0.5 is exact in binary, so the float can be compared with the double in the packing settings
    // without a tolerance.
    p.GutterLeftRight = 0.5f;
    PlacementSnapshot snapshot;
    snapshot.preferences = PlacementPreferencesOf(p);
    snapshot.printerDpi = 1440;
    snapshot.pages.push_back({.index = 0, .printable = {0, 0, 8000, 10000}, .jobEntries = 2});
    EXPECT_EQ(snapshot.preferences.proofMode, 7);
    EXPECT_EQ(snapshot.preferences.lockedHeight, 6);
    EXPECT_FALSE(snapshot.preferences.doAutoFlow);
    const PackingSettings packing = PackingSettingsOf(snapshot);
    EXPECT_EQ(packing.gutterLeftRight, 0.5);
    EXPECT_FALSE(packing.autoFlow);
    EXPECT_EQ(packing.printerDpi, 1440);
    EXPECT_EQ(snapshot.Page(0)->jobEntries, 2);
    // An index without a page gives null, negative ones included, so callers must test the result.
    EXPECT_EQ(snapshot.Page(1), nullptr);
    EXPECT_EQ(snapshot.Page(-1), nullptr);

    // The round trip needs the type to be copyable and comparable, as a value passed through Qt
    // must be.
    EXPECT_EQ(QVariant::fromValue(snapshot).value<PlacementSnapshot>(), snapshot);
}

} // namespace
} // namespace ov::app
