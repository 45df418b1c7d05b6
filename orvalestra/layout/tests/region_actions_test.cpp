/*
 * Checks which actions a region offers for its flags, which corrections tab an action opens, and
 * how a region runs actions and becomes the current one. A recording host stands between the
 * region and the application, so the tests can see what was passed on and how often a region was
 * activated. Turning and mirroring go through the region's tasks, so tests wait for the
 * preparation slot before they read the placement.
 */
#include "hosts/canvas_item_hosts.h"
#include "layout/model/region/region_actions.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>

namespace ov::app {
namespace {

using A = RegionAction;

bool Has(const std::vector<RegionAction>& actions, RegionAction action)
{
    return std::ranges::find(actions, action) != actions.end();
}

TEST(RegionActions, EachKindHasItsActions)
{
    RegionFlags boundary;
    boundary.set(RegionFlag::Boundary);
    // Compares the whole list, so the order of the actions counts too, and an extra one fails. The
    // checks below only look for single actions.
    EXPECT_EQ(RegionActionsOf(boundary, true),
              (std::vector<RegionAction>{A::Copy, A::RotateClockwise, A::RotateCounterClockwise, A::Center,
                                         A::FitProportionally, A::FillNonProportionally, A::MirrorVertically,
                                         A::MirrorHorizontally}));

    RegionFlags text;
    text.set(RegionFlag::Text);
    EXPECT_TRUE(Has(RegionActionsOf(text, false), A::EditText));
    EXPECT_FALSE(Has(RegionActionsOf(text, false), A::AddBoundary));

    // No flag set stands for an ordinary picture. The second argument adds GenerateSeparations for
    // it, but not for a region that is itself a separation plane.
    const RegionFlags picture;
    EXPECT_FALSE(Has(RegionActionsOf(picture, false), A::EditText));
    EXPECT_TRUE(Has(RegionActionsOf(picture, false), A::AddBoundary));
    EXPECT_FALSE(Has(RegionActionsOf(picture, false), A::GenerateSeparations));
    EXPECT_TRUE(Has(RegionActionsOf(picture, true), A::GenerateSeparations));
    RegionFlags plane;
    plane.set(RegionFlag::SeparationPlane);
    EXPECT_FALSE(Has(RegionActionsOf(plane, true), A::GenerateSeparations));
}

TEST(RegionActions, TheCorrectionsActionsOpenTheirTabsAndFewerThroughTheSystemsDriver)
{
    struct Case {
        RegionAction action;
        int own;
        int driver;
    };
    // Through the driver, tabs are shared: Gamut falls back to Tone's tab 0 and Sharpening to
    // Cast's tab 1.
    for (const Case c : {Case{A::Tone, 0, 0}, Case{A::Cast, 1, 1}, Case{A::Histograms, 2, 2}, Case{A::Gamut, 3, 0},
                         Case{A::Sharpening, 4, 1}}) {
        EXPECT_EQ(CorrectionsTabOf(c.action, false), c.own);
        EXPECT_EQ(CorrectionsTabOf(c.action, true), c.driver);
    }
    EXPECT_FALSE(CorrectionsTabOf(A::HighRes, false));
}

// Offers at most one action and merely records those it is told to carry out. While `offered` is
// empty it equals no action, so a new host offers nothing.
class OfferingHost : public testing::CanvasRegionHost {
public:
    bool OffersAction(const Cv10Region&, RegionAction action) const override { return offered == action; }
    void CarryOutAction(Cv10Region&, RegionAction action) override { carried.push_back(action); }

    std::optional<RegionAction> offered;
    std::vector<RegionAction> carried;
    int activations = 0;
    void SetActiveRegion(Cv10Region* region) override
    {
        // Counts every call, even one for the region already active, then passes it on so that the
        // base class still keeps track of the active region.
        ++activations;
        testing::CanvasRegionHost::SetActiveRegion(region);
    }
};

// Makes a description at 100 pixels to the inch, so 20 by 10 pixels is 0.2 by 0.1 inches. The
// preview has the picture's own size.
CImageDescription Picture(int width, int height)
{
    CImageDescription description;
    description.valid = 1;
    description.filePath = "/pictures/boat.tif";
    description.widthInches = width / 100.0;
    description.heightInches = height / 100.0;
    description.pixelColumns = description.previewColumns = width;
    description.pixelRows = description.previewRows = height;
    description.channels = 3;
    description.bytesPerSample = 1;
    // The length must match the sizes, channels and sample bytes set above: 20 * 10 * 3 = 600
    // bytes.
    description.previewPixels.fill('\x40', width * height * 3);
    return description;
}

TEST(RegionActions, TheHostsActionsStayDisabledUntilItOffersThemAndTheRegionsOwnRunAtOnce)
{
    OfferingHost host;
    auto* region = new Cv10Region(host, Picture(20, 10));
    // The scene takes ownership of the region, so the test does not delete it.
    host.scene.addItem(region);
    EXPECT_FALSE(region->ActionEnabled(A::BackgroundFrame));
    // Triggering a disabled action must not reach the host, which the empty list shows.
    region->TriggerAction(A::BackgroundFrame);
    EXPECT_TRUE(host.carried.empty());
    host.offered = A::BackgroundFrame;
    EXPECT_TRUE(region->ActionEnabled(A::BackgroundFrame));
    region->TriggerAction(A::BackgroundFrame);
    EXPECT_EQ(host.carried, std::vector<RegionAction>{A::BackgroundFrame});

    // The host still offers BackgroundFrame alone, so mirroring does not depend on its offer.
    EXPECT_TRUE(region->ActionEnabled(A::MirrorHorizontally));
    region->TriggerAction(A::MirrorHorizontally);
    region->Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_TRUE(region->State().placement.flipLeftRight);
    // Without a border there is nothing to reject.
    region->TriggerAction(A::RejectBorder);
    EXPECT_FALSE(region->State().flags.has(RegionFlag::Border));
}

TEST(RegionActions, MakingARegionCurrentReturnsAtOnceAndTheRegionMayGoWhileItsPreviewIsMade)
{
    OfferingHost host;
    auto* first = new Cv10Region(host, Picture(20, 10));
    auto* region = new Cv10Region(host, Picture(2000, 1500));
    host.scene.addItem(first);
    host.scene.addItem(region);
    first->MutablePointer().selected = true;

    // Read before the switch, so that an unchanged number afterwards shows no new preview has
    // arrived yet.
    const std::uint64_t generation = region->Pictures().generation;
    region->MakeCurrent(0);
    EXPECT_EQ(host.ActiveRegion(), region);
    EXPECT_TRUE(region->Pointer().selected);
    EXPECT_FALSE(first->Pointer().selected);
    // Nothing was waited for: the preview comes with the event loop.
    EXPECT_EQ(region->Pictures().generation, generation);
    // Again on the active region: selected once more, not activated anew.
    region->MakeCurrent(0);
    EXPECT_EQ(host.activations, 1);

    // Deleted before events are processed: whatever the preview work still delivers must cope with
    // the region being gone, and the host must no longer name it as active.
    delete region;
    QCoreApplication::processEvents();
    EXPECT_EQ(host.ActiveRegion(), nullptr);
}

TEST(RegionActions, MakingCurrentTurnsAPendingTurnOrHalfTurnsForCodeThree)
{
    struct Case {
        bool pending;
        int code;
        int rotation;
    };
    // A pending turn gives one quarter for codes 0 and 4 but three for code 1. With none pending,
    // code 3 gives two and code 1 leaves the region as it is.
    for (const Case c : {Case{true, 0, 1}, Case{true, 4, 1}, Case{true, 1, 3}, Case{false, 3, 2}, Case{false, 1, 0}}) {
        OfferingHost host;
        auto* region = new Cv10Region(host, Picture(20, 10));
        host.scene.addItem(region);
        // State() is read-only, so the flag is set past it, and before MakeCurrent, which acts on
        // it and clears it.
        if (c.pending)
            const_cast<RegionState&>(region->State()).flags.set(RegionFlag::TurnPending);
        region->MakeCurrent(c.code);
        region->Tasks().Wait(RegionTasks::Slot::Preparation);
        EXPECT_EQ(region->State().placement.rotation, c.rotation) << c.code;
        EXPECT_FALSE(region->State().flags.has(RegionFlag::TurnPending));
    }
}

} // namespace
} // namespace ov::app
