/*
 * These tests check the guides of the scene, how regions snap to them while dragged, and how
 * selected regions align with the current one. Guides dragged from a ruler and the temporary smart
 * or grid guides share one list, so tests count that list before and after the temporary ones are
 * removed. Drags are imitated by sending press, move and release events to the scene in that
 * order, with positions in thousandths of an inch.
 */
#include "canvas/ui/annotation.h"
#include "canvas/ui/canvas_guides.h"
#include "canvas/ui/canvas_refreshes.h"
#include "canvas/ui/canvas_selection.h"
#include "canvas/ui/crop_mark.h"
#include "layout/ui/canvas_fonts.h"
#include "scene_fixture.h"

#include <QGraphicsSceneMouseEvent>

#include <gtest/gtest.h>

namespace ov::app::testing {
namespace {

// Counts the guides of one direction. The list holds guarded pointers, which turn null when a
// guide is deleted, so those entries are passed over.
int count(const Cv10RegionsScene& scene, bool vertical)
{
    int n = 0;
    for (const QPointer<Cv10Guide>& guide : scene.Guides().All())
        if (guide && guide->IsVertical() == vertical)
            ++n;
    return n;
}

TEST(SceneGuides, AGuideFromARulerStandsPastThePositiveMarginOnly)
{
    // A left margin of 0.02 inch is 20 units, taken off the drop place: 300 - 20 = 280. A negative
    // margin changes nothing. The 450 down is dropped, since a vertical guide starts at 0.
    const struct {
        float left;
        QPointF expected;
    } cases[] = {{0.02f, {280, 0}}, {-0.02f, {300, 0}}};
    for (const auto& c : cases) {
        SceneFixture f;
        LayoutPageSize size;
        size.page.left = c.left;
        f.scene->PageLayout().SetPageSize(size);
        f.scene->Guides().SlotAddGuideFromDrag(QPointF(300, 450), true);
        ASSERT_EQ(f.scene->Guides().All().size(), 1);
        EXPECT_EQ(f.scene->Guides().All()[0]->pos(), c.expected);
        // The host is told the corrected position, not the place of the drop.
        EXPECT_EQ(f.shell.guidePosition, c.expected);
    }
}

TEST(SceneGuides, TheGridReplacesSmartGuidesWhileARegionIsPressed)
{
    SceneFixture f;
    f.settings.Preferences.DoUseGrid = true;
    f.settings.Preferences.GridSpaceX = f.settings.Preferences.GridSpaceY = 0.5;
    f.Add(1, 1, 2, 2);
    // A guide of the user's own, which has to outlive the temporary grid.
    f.scene->Guides().SlotAddGuideFromDrag(QPointF(3000, 0), true);
    f.scene->Guides().ShowSmartGuides(*f.scene->ActiveRegion());
    // 0 to 8000 across, 0 to 10500 down: none on the right or bottom edge.
    EXPECT_EQ(count(*f.scene, true), 17 + 1);
    // Half inch steps give 8000 / 500 + 1 = 17 vertical lines, plus the user's guide, and 10500 /
    // 500 + 1 = 22 horizontal ones. The lines at 8500 and 11000 would lie on the page edges.
    EXPECT_EQ(count(*f.scene, false), 22);
    f.scene->Guides().RemoveSmartGuides();
    ASSERT_EQ(f.scene->Guides().All().size(), 1);
    EXPECT_EQ(f.scene->Guides().All()[0]->pos(), QPointF(3000, 0));
}

TEST(SceneGuides, SmartGuidesFollowTheMaskAndSkipTheSelection)
{
    SceneFixture f;
    f.Add(1, 1, 2, 2);
    f.Add(1, 4, 1, 1);
    Cv10Region* selected = f.Add(5, 5, 1, 1);
    Cv10Region* pressed = f.Add(4, 8, 1, 1);
    // The last region added is the current one and plays the pressed region; this one is selected
    // besides it, so both ways of being left out are covered.
    CanvasSelection::SetSelected(*selected, true);
    f.settings.Preferences.HotSidesMask = 0;
    f.scene->Guides().ShowSmartGuides(*f.scene->ActiveRegion());
    EXPECT_TRUE(f.scene->Guides().All().isEmpty());

    // Left edges only: the two unselected regions share theirs, the selected and the pressed one give none.
    f.settings.Preferences.HotSidesMask = 0x100;
    f.scene->Guides().ShowSmartGuides(*f.scene->ActiveRegion());
    // Both unselected regions have their left edge at 1000, and equal edges give a single guide.
    // Guides at 5000 or 4000 would come from the selected or the pressed region.
    ASSERT_EQ(f.scene->Guides().All().size(), 1);
    EXPECT_TRUE(f.scene->Guides().All()[0]->IsVertical());
    EXPECT_DOUBLE_EQ(f.scene->Guides().All()[0]->Line(), 1000);
    EXPECT_EQ(f.scene->ActiveRegion(), pressed);
    f.scene->Guides().RemoveSmartGuides();
    EXPECT_TRUE(f.scene->Guides().All().isEmpty());
}

TEST(SceneGuides, AMovingRegionSnapsWithinAHundredUnits)
{
    SceneFixture f;
    // The guide's line runs through the middle of its thickness, so it is dropped half a thickness
    // to the left to put the line at exactly 5000.
    f.scene->Guides().SlotAddGuideFromDrag(QPointF(5000 - kGuideHalfThickness, 0), true);
    Cv10Guide* guide = f.scene->Guides().All()[0];
    // The reach is under 100 units and the bound itself is outside: 4901 is 99 away and snaps,
    // 4900 is 100 away and does not. The same holds on the other side.
    const struct {
        double left_in;
        bool snaps;
    } cases[] = {{4.901, true}, {4.9, false}, {5.099, true}, {5.1, false}};
    for (const auto& c : cases) {
        Cv10Region* region = f.Add(c.left_in, 1, 1, 1);
        // The same guide serves all four cases, so this call must also release it when the next
        // region is out of reach.
        f.scene->Guides().IterateThroughGuides(region);
        EXPECT_EQ(guide->IsSnapped(), c.snaps) << c.left_in;
        EXPECT_EQ(f.scene->Guides().SnappedGuides(*region).size(), c.snaps ? 1 : 0) << c.left_in;
        if (c.snaps) {
            // The regions are an inch wide, so their other edge is far from the line and just the
            // left one may be reported.
            EXPECT_EQ(guide->SnapEdges(), kSnapLeft);
        }
    }
}

TEST(SceneGuides, AGuideLeftBehindDuringTheDragHoldsNothingOnRelease)
{
    SceneFixture f;
    f.scene->Guides().SlotAddGuideFromDrag(QPointF(5000 - kGuideHalfThickness, 0), true);
    Cv10Region* region = f.Add(4.95, 1, 1, 1);
    const auto send = [&](QEvent::Type type, QPointF at) {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(at);
        event.setScreenPos(at.toPoint());
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        // The press place stays fixed for the whole drag; the region's shift is measured from it.
        event.setButtonDownScenePos(Qt::LeftButton, QPointF(5400, 1500));
        event.setLastScenePos(at);
        QCoreApplication::sendEvent(f.scene.get(), &event);
    };
    // Caught near the guide, then dragged two inches on: the release leaves the region where it was let go.
    send(QEvent::GraphicsSceneMousePress, QPointF(5400, 1500));
    send(QEvent::GraphicsSceneMouseMove, QPointF(5420, 1500));
    // The pointer has moved 20 units, which brings the left edge from 4950 to 4970, 30 from the
    // line.
    ASSERT_EQ(f.scene->Guides().SnappedGuides(*region).size(), 1);
    for (const double x : {6400.0, 7400.0})
        send(QEvent::GraphicsSceneMouseMove, QPointF(x, 1500));
    EXPECT_TRUE(f.scene->Guides().SnappedGuides(*region).isEmpty());
    send(QEvent::GraphicsSceneMouseRelease, QPointF(7400, 1500));
    // The pointer went 7400 - 5400 = 2000 units, so the edge ends at 4950 + 2000 = 6950. A guide
    // that still held the region would have pulled it back to 5000.
    EXPECT_NEAR(region->pos().x(), 6950, 1);
}

TEST(SceneGuides, ADraggedPictureCarriesItsMarksAndLabelAlongAndAResizeBuildsThemAnew)
{
    MapCanvasFonts();
    SceneFixture f;
    SAppPreferences& prefs = f.settings.Preferences;
    prefs.DoPrintCropMarks = true;
    prefs.PrintAnnotation = true;
    prefs.PrintAnnotationName = true;
    Cv10Region* region = f.Add(2, 2, 2, 2);
    f.scene->Refreshes().RespondToCropMarks();
    f.scene->Refreshes().RespondToAnnotations();
    const auto send = [&](QEvent::Type type, QPointF at, QPointF pressed) {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(at);
        event.setScreenPos(at.toPoint());
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        event.setButtonDownScenePos(Qt::LeftButton, pressed);
        event.setLastScenePos(at);
        QCoreApplication::sendEvent(f.scene.get(), &event);
    };
    RegionDecorator& decorator = f.scene->Decorator();
    int labels_built = 0;
    // Building a label asks for the time, so counting calls to this clock tells whether a label
    // was made anew or just moved.
    decorator.SetClock([&] {
        ++labels_built;
        return QDateTime(QDate(2026, 5, 4), QTime(10, 0));
    });
    const QPointF middle(3000, 3000);
    send(QEvent::GraphicsSceneMousePress, middle, middle);
    // The item pointers are kept to prove after the move that the very same marks are still in
    // use.
    const std::vector<const CCropMark*> marks = decorator.CropMarksOf(*region);
    const CAnnotation* label = decorator.AnnotationOf(*region);
    ASSERT_EQ(marks.size(), 4u);
    ASSERT_TRUE(label);
    const QPointF mark_at = marks[0]->pos(), label_at = label->pos();
    // Building before or during the press does not matter; the count starts with the drag.
    labels_built = 0;
    send(QEvent::GraphicsSceneMouseMove, middle + QPointF(1000, 500), middle);
    EXPECT_EQ(labels_built, 0);
    EXPECT_EQ(decorator.CropMarksOf(*region), marks);
    EXPECT_EQ(decorator.AnnotationOf(*region), label);
    EXPECT_EQ(marks[0]->pos(), mark_at + QPointF(1000, 500));
    EXPECT_EQ(label->pos(), label_at + QPointF(1000, 500));
    send(QEvent::GraphicsSceneMouseRelease, middle + QPointF(1000, 500), middle);

    // Pulled by its right edge, the picture grows and its label is made for the new width.
    const QPointF edge(region->sceneBoundingRect().right() - 5, region->sceneBoundingRect().center().y());
    // Five units inside the right edge counts as the edge, so this press starts a resize; the
    // check below confirms it before the pull.
    send(QEvent::GraphicsSceneMousePress, edge, edge);
    ASSERT_TRUE(region->Pointer().resizeDrag);
    send(QEvent::GraphicsSceneMouseMove, edge + QPointF(1000, 0), edge);
    EXPECT_GT(labels_built, 0);
    EXPECT_NE(decorator.AnnotationOf(*region), nullptr);
    send(QEvent::GraphicsSceneMouseRelease, edge + QPointF(1000, 0), edge);
}

TEST(SceneGuides, AGuideDroppedOnARulerLeavesTheSceneAndThePalette)
{
    SceneFixture f;
    // A second scene with a guide at the same place shows that an identity belongs to one scene
    // and is not derived from the position alone.
    SceneFixture other;
    f.scene->Guides().SlotAddGuideFromDrag(QPointF(2000, 0), true);
    other.scene->Guides().SlotAddGuideFromDrag(QPointF(2000, 0), true);
    QPointer<Cv10Guide> guide = f.scene->Guides().All()[0];
    EXPECT_EQ(f.scene->Guides().GuideNamed(guide->Identity()), guide);
    EXPECT_EQ(f.scene->Guides().GuideNamed(other.scene->Guides().All()[0]->Identity()), nullptr);
    EXPECT_EQ(f.scene->Guides().GuideNamed("nonsense"), nullptr);

    f.scene->Guides().RemoveGuide(guide);
    EXPECT_TRUE(f.scene->Guides().All().isEmpty());
    // Removing takes the guide out of the scene and the list but does not delete it, so the test
    // still holds the object and deletes it at the end.
    EXPECT_EQ(guide->scene(), nullptr);
    EXPECT_TRUE(guide->IsRemoved());
    EXPECT_FALSE(f.shell.guidePosition.has_value());
    // Once out, a second drop changes nothing.
    f.scene->Guides().RemoveGuide(guide);
    delete guide.data();
}

TEST(SceneAlignment, SelectedRegionsLineUpWithTheCurrentOne)
{
    SceneFixture f;
    Cv10Region* a = f.Add(1, 1, 1, 1);
    Cv10Region* b = f.Add(3, 2, 2, 1);
    Cv10Region* current = f.Add(2, 5, 1, 2);
    // With just the current region selected there is nothing to line up, so this first call moves
    // nothing.
    f.scene->Selection().SlotAlignmentSelected(kAlignLeft);
    EXPECT_EQ(a->pos(), QPointF(1000, 1000)) << "only the current region is selected";

    CanvasSelection::SetSelected(*a, true);
    CanvasSelection::SetSelected(*b, true);
    f.scene->Selection().SlotAlignmentSelected(kAlignLeft);
    EXPECT_EQ(a->pos(), QPointF(2000, 1000));
    EXPECT_EQ(b->pos(), QPointF(2000, 2000));
    f.scene->Selection().SlotAlignmentSelected(kAlignBottom);
    // The current region ends at 5 + 2 = 7 inches; both others are one inch high, so their top
    // goes to 6000.
    EXPECT_EQ(a->pos(), QPointF(2000, 6000));
    EXPECT_EQ(b->pos(), QPointF(2000, 6000));
    f.scene->Selection().SlotAlignmentSelected(6);
    // The current region is the reference and stays where it is through all the alignments.
    EXPECT_EQ(current->pos(), QPointF(2000, 5000));
    EXPECT_TRUE(f.shell.commands.empty());
}

} // namespace
} // namespace ov::app::testing
