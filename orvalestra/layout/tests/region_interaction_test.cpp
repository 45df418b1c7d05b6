/*
 * Drives real regions in a graphics scene with synthetic mouse events and checks the placement and
 * the undo commands that result. InteractionHost joins the scene, a TestCanvas and the interaction
 * under test; the regions reach the interaction through the host, and it calls back into the
 * canvas. drag() sends press, moves and release in scene units, 1000 to the inch, while placements
 * are read in inches. Commands are collected by the canvas, so a test can look at them and undo
 * them itself.
 */
#include "hosts/canvas_item_hosts.h"
#include "layout/model/undo/undo_commands.h"
#include "layout/ui/region_interaction.h"

#include <QApplication>
#include <QGraphicsSceneMouseEvent>

#include <gtest/gtest.h>

namespace ov::app {
namespace {

using testing::CanvasRegionHost;

/// The scene's side of the interaction, on one 8 x 8 inch page.
class TestCanvas : public RegionCanvas, public UndoLayout {
public:
    explicit TestCanvas(CanvasRegionHost& host) : host_(host) {}

    UndoLayout& Layout() override { return *this; }
    // The command is only stored, not run: by then the drag has already changed the region.
    void PushUndoCommand(std::unique_ptr<CUndoCommand> command) override { commands.push_back(std::move(command)); }
    int SelectedRegionCount() const override { return 0; }
    void DeselectAllExcept(Cv10Region&) override {}
    void MakeAnotherSelectedCurrent(Cv10Region&) override {}
    Cv10Region* EnclosingBoundary(const Cv10Region&) const override { return nullptr; }
    void RepaintScene() override {}
    void ShowSmartGuides(Cv10Region&) override {}
    void RemoveSmartGuides() override {}
    void UpdateRegionPages(Cv10Region& region) override { region.SetPages({0}); }
    void RefreshBoundaries() override {}
    void ShowRegion(Cv10Region&) override {}
    void UpdateActions() override {}
    void PlaceDecorations(Cv10Region& region) override { host_.decorator.PlaceDecorations(region); }
    void UpdateCropMarks(Cv10Region& region) override { host_.decorator.UpdateCropMarks(region); }
    void PickColour(Cv10Region&, QPointF) override {}
    void EndColourPick() override {}
    bool EditTextInOpenEditor(Cv10Region&) override { return false; }
    bool OffersSmartCrop() const override { return true; }
    void OpenSmartCrop(Cv10Region&) override {}
    void RunRegionMenu(Cv10Region&, const QPoint&) override {}
    void QueueBorder(Cv10Region&, const QString&) override {}

    // With every page origin at zero, page and scene positions coincide, and the tests can compare
    // them without an offset.
    QPointF PageOrigin(int) const override { return {}; }
    int PageAt(QPointF) const override { return 0; }
    void RemoveRegion(Cv10Region&) override {}
    void InsertRegion(Cv10Region&, int) override {}
    bool ContainsRegion(const Cv10Region&) const override { return true; }
    int IndexOf(const Cv10Region&) const override { return 0; }
    void RefreshRegion(Cv10Region&) override {}

    std::vector<std::unique_ptr<CUndoCommand>> commands;

private:
    CanvasRegionHost& host_;
};

class InteractionHost : public CanvasRegionHost {
public:
    InteractionHost() : canvas(*this), interaction(canvas) { SetPages(1, 8, 8, 0); }
    RegionInteraction* Interaction() const override { return &interaction; }

    // The canvas must stay declared before the interaction, because members are built in this
    // order and the interaction's constructor is given the canvas.
    TestCanvas canvas;
    // Mutable because Interaction() is const but hands out a pointer through which the interaction
    // is changed.
    mutable CanvasRegionInteraction interaction;
};

CImageDescription picture(double width_in, double height_in)
{
    CImageDescription description;
    description.filePath = "/pictures/boat.tif";
    description.widthInches = width_in;
    description.heightInches = height_in;
    // 100 pixels to the inch, with the preview as large as the picture itself; a 2-inch width
    // gives 200 columns.
    description.previewColumns = description.pixelColumns = static_cast<int>(width_in * 100);
    description.previewRows = description.pixelRows = static_cast<int>(height_in * 100);
    return description;
}

/// Presses at `from`, moves to `to` in `steps` and releases there, scene coordinates.
void drag(QGraphicsScene& scene, QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = {}, int steps = 4)
{
    const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(at);
        event.setScreenPos(at.toPoint());
        // Follows Qt's rule that button() names the button that caused the event and buttons()
        // those still held: a move has no cause but holds the left one, and a release is the
        // reverse.
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        event.setButtons(buttons);
        event.setButtonDownScenePos(Qt::LeftButton, from);
        event.setButtonDownScreenPos(Qt::LeftButton, from.toPoint());
        // The last position equals the current one, so the length of the drag can be read only
        // from the button-down position.
        event.setLastScenePos(at);
        event.setModifiers(modifiers);
        QApplication::sendEvent(&scene, &event);
    };
    send(QEvent::GraphicsSceneMousePress, from, Qt::LeftButton);
    // The moves are evenly spaced and end at `to`; from 2000 to 2500 in four steps they fall on
    // 2125, 2250, 2375 and 2500. Zero steps make a plain click.
    for (int i = 1; i <= steps; ++i)
        send(QEvent::GraphicsSceneMouseMove, from + (to - from) * i / steps, Qt::LeftButton);
    send(QEvent::GraphicsSceneMouseRelease, to, Qt::NoButton);
}

Cv10Region* add_region(InteractionHost& host, double w, double h, QPointF at_in)
{
    auto* region = new Cv10Region(host, picture(w, h));
    // The scene takes ownership, so the pointer returned is valid only as long as the host and
    // must not be deleted by the test.
    host.scene.addItem(region);
    region->SetPosition(at_in.x(), at_in.y());
    region->SetPages({0});
    return region;
}

TEST(RegionInteraction, AMoveLandsWhereDraggedAndOneUndoStepPutsItBack)
{
    InteractionHost host;
    Cv10Region* region = add_region(host, 2, 1, {1, 1});
    drag(host.scene, {2000, 1500}, {2500, 1800});
    EXPECT_EQ(host.active, region);
    EXPECT_NEAR(region->State().placement.positionX, 1.5, 1e-9);
    EXPECT_NEAR(region->State().placement.positionY, 1.3, 1e-9);
    EXPECT_FALSE(region->Pointer().dragActive);
    // Four move events still make a single command, so one undo takes back the whole drag.
    ASSERT_EQ(host.canvas.commands.size(), 1u);
    CUndoCommand& command = *host.canvas.commands.back();
    EXPECT_EQ(command.text(), "Move");
    ASSERT_TRUE(command.IsChanged());
    command.undo();
    EXPECT_NEAR(region->State().placement.positionX, 1.0, 1e-9);
    EXPECT_NEAR(region->State().placement.positionY, 1.0, 1e-9);
}

TEST(RegionInteraction, AClickWithoutMovementRecordsNoChange)
{
    InteractionHost host;
    add_region(host, 2, 1, {1, 1});
    drag(host.scene, {2000, 1500}, {2000, 1500}, {}, 0);
    // A click pushes a command too. Whoever keeps an undo history has to ask IsChanged() before
    // adding it.
    ASSERT_EQ(host.canvas.commands.size(), 1u);
    EXPECT_FALSE(host.canvas.commands.back()->IsChanged());
}

TEST(RegionInteraction, TheBottomRightHandleStopsAtTheSmallestSize)
{
    InteractionHost host;
    Cv10Region* region = add_region(host, 2, 1, {1, 1});
    // 10 units inside the bottom-right corner, dragged far past the opposite one.
    drag(host.scene, {2990, 1990}, {200, 200});
    EXPECT_NEAR(region->State().placement.itemWidth, 36, 0.5);
    EXPECT_NEAR(region->State().placement.itemHeight, 36, 0.5);
    EXPECT_EQ(host.canvas.commands.back()->text(), "Scale");
}

TEST(RegionInteraction, ShiftGesturesChangeTheCopies)
{
    {
        // Shift inside the region changes only the spacing.
        InteractionHost host;
        Cv10Region* region = add_region(host, 1, 1, {1, 1});
        region->SetTileCountX(2);
        // Two 1-inch copies have a single gap between them, so the 300 units dragged all go into
        // it as 0.3 inch, and the region itself stays where it was.
        drag(host.scene, {1500, 1500}, {1800, 1500}, Qt::ShiftModifier);
        EXPECT_NEAR(region->State().placement.positionX, 1.0, 1e-9);
        EXPECT_NEAR(region->State().placement.spacingX, 0.3, 1e-9);
        EXPECT_EQ(host.canvas.commands.back()->text(), "Tile Spacing");
    }
    {
        // Shift on the right handle: 2.4 copies become 2 on release.
        InteractionHost host;
        Cv10Region* region = add_region(host, 1, 1, {1, 1});
        drag(host.scene, {1990, 1500}, {3390, 1500}, Qt::ShiftModifier);
        EXPECT_NEAR(region->State().placement.steps, 2.0, 1e-9);
        EXPECT_EQ(host.canvas.commands.back()->text(), "Tile Geometry");
        // A Shift-move afterwards keeps fractional copies with the cutter off, though the right handle was the
        // last one the region knew.
        region->SetTileCountX(2.4);
        // The press inside the region has to replace the remembered right handle; otherwise the
        // release would round 2.4 copies to 2 as after a side drag.
        drag(host.scene, {1500, 1500}, {1600, 1500}, Qt::ShiftModifier);
        EXPECT_EQ(host.canvas.commands.back()->text(), "Tile Spacing");
        EXPECT_NEAR(region->State().placement.steps, 2.4, 1e-9);
    }
}

TEST(RegionInteraction, AReleaseAlignsTheRegionWithTheGuidesThatCaughtIt)
{
    InteractionHost host;
    testing::TestGuideHost guides;
    Cv10Region* region = add_region(host, 2, 1, {1, 1});
    auto* guide = new Cv10Guide(guides, true);
    host.scene.addItem(guide);
    guide->SetLine(3070);
    // Takes the place of the snapping code: on each move it marks the guide as having caught the
    // right edge (0x4) and attaches it, whatever the distance.
    QObject::connect(region, &Cv10Region::SignalSceneAboutMove, [&](Cv10Region* moved) {
        guide->SetSnapped(true);
        guide->SetSnapEdges(0x4);
        host.interaction.AttachGuide(*moved, *guide);
    });
    // The drag alone would leave x at 1040 and the right edge at 3040. The release moves that edge
    // to the line at 3070, hence x = 1070, and then lets go of the guide.
    drag(host.scene, {2000, 1500}, {2040, 1500});
    // The right edge (x + 2000) sits on the line.
    EXPECT_NEAR(region->pos().x(), 1070, 1e-9);
    EXPECT_FALSE(guide->IsSnapped());
}

} // namespace
} // namespace ov::app
