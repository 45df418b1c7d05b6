/*
 * Drives a layout scene through its public parts and checks the pages, regions, marks, labels and
 * undo steps that result. Each test builds its own SceneFixture, whose scene reports to a
 * recording shell: undo commands, dock titles and the job name land there and are read back.
 * Lengths passed in are mostly inches, while item positions and rectangles are scene units, 1000
 * to the inch. The deletion tests share a class that moves the recorded commands into an undo
 * stack, which has to happen before anything can be undone.
 */
#include "canvas/ui/annotation.h"
#include "canvas/ui/canvas_opened_pictures.h"
#include "canvas/ui/canvas_page_actions.h"
#include "canvas/ui/canvas_page_items.h"
#include "canvas/ui/canvas_placement.h"
#include "canvas/ui/canvas_pointer_host.h"
#include "canvas/ui/canvas_refreshes.h"
#include "canvas/ui/canvas_templates.h"
#include "canvas/ui/canvas_tools.h"
#include "canvas/ui/canvas_undo_layout.h"
#include "canvas/ui/crop_mark.h"
#include "canvas/ui/print_action.h"
#include "printing/model/layout_job.h"
#include "scene_fixture.h"

#include "layout/model/templates/template_data.h"
#include "layout/model/undo/layout_undo_stack.h"
#include "layout/model/undo/region_states.h"
#include "layout/model/undo/undo_commands.h"

#include <QFile>
#include <QFontInfo>

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPixmap>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace ov::app::testing {
namespace {

// Gives column and row in the order of the page list, so one comparison checks both where the
// pages stand and the order in which the grid was filled.
std::vector<std::pair<int, int>> cells(const Cv10RegionsScene& scene)
{
    std::vector<std::pair<int, int>> result;
    for (const LayoutPage& page : scene.PageLayout().Pages())
        result.emplace_back(page.column, page.row);
    return result;
}

TEST(RegionsScene, StartsWithOnePageInAOneByOneColumnMajorGrid)
{
    SceneFixture f;
    EXPECT_EQ(f.scene->PageLayout().PageCount(), 1);
    EXPECT_EQ(f.scene->sceneRect(), QRectF(0, 0, 400, 200));
    EXPECT_TRUE(f.scene->PageLayout().ColumnMajor());
    EXPECT_EQ(f.scene->PageLayout().Columns() * f.scene->PageLayout().Rows(), 1);
    EXPECT_TRUE(f.scene->Regions().isEmpty());
}

TEST(RegionsScene, ItsItemsTakeTheFacesThatTheirFontNamesStandFor)
{
    // Nothing mapped beforehand: the scene as the program makes it.
    SceneFixture f;
    const struct {
        const char* named;
        const char* face;
    } cases[] = {{"Helvetica", "Liberation Sans"}, {"Arial", "Liberation Sans"}, {"Courier New", "Liberation Mono"}};
    // The streamed name tells which of the mappings failed, as the loop goes on after a mismatch.
    for (const auto& c : cases)
        EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(c.named))).family(), QString::fromLatin1(c.face)) << c.named;
}

/// The pixels of a cursor's picture that are not transparent.
int drawn_pixels(const QCursor& cursor)
{
    // A cursor without a picture gives a null image of zero width and height, so neither loop runs
    // and the count is 0. A stock shape such as the arrow therefore cannot pass for a drawn one.
    const QImage picture = cursor.pixmap().toImage();
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            drawn += qAlpha(picture.pixel(x, y)) > 0 ? 1 : 0;
    return drawn;
}

TEST(RegionsScene, TheTextToolGivesEveryPageItsDrawnCursorAndLeavingItTheArrow)
{
    SceneFixture f;
    // A second page is there so that the loops show the cursor being set on each page item and not
    // on the first alone.
    f.scene->PageLayout().AddPage();
    f.scene->Tools().EnterTextMode();
    for (int i = 0; i < f.scene->PageLayout().PageCount(); ++i) {
        const QCursor cursor = f.scene->PageItem(i)->cursor();
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        EXPECT_EQ(cursor.hotSpot(), QPoint(0, 0));
        // The shape check alone would accept a fully transparent bitmap; the pixel count rules
        // that out. The same limit serves for the pipette below.
        EXPECT_GT(drawn_pixels(cursor), 30);
    }
    f.scene->Tools().LeaveTextMode();
    for (int i = 0; i < f.scene->PageLayout().PageCount(); ++i)
        EXPECT_EQ(f.scene->PageItem(i)->cursor().shape(), Qt::ArrowCursor);
}

TEST(RegionsScene, InColourSamplerModeAPressPicksTheColourInsteadOfMovingAndEndsTheMode)
{
    SceneFixture f;
    // Covers 1000 to 3000 scene units both ways, so the press at (2000, 2000) falls on it and
    // clear of the other region, which starts at 4000.
    Cv10Region* picked = f.Add(1, 1, 2, 2);
    Cv10Region* other = f.Add(4, 1, 2, 2);
    QSignalSpy colours(&f.scene->PointerHost(), &CanvasPointerHost::ColourPicked);
    f.scene->Tools().EnterColorSamplerMode();
    for (const Cv10Region* region : {picked, other}) {
        EXPECT_TRUE(region->State().flags.has(RegionFlag::ColourPick));
        EXPECT_EQ(region->cursor().shape(), Qt::BitmapCursor);
        EXPECT_EQ(region->cursor().hotSpot(), QPoint(0, 15));
    }
    // The pipette is drawn, not an empty square.
    EXPECT_GT(drawn_pixels(picked->cursor()), 30);
    // Drops what the setup may have recorded, so that the emptiness check after the drag speaks
    // for the drag alone.
    f.shell.commands.clear();
    // Hands the scene a mouse event without a view. It keeps to what Qt delivers: a move has no
    // causing button but still reports the left one held, and a release names the left button
    // while reporting none held.
    const auto send = [&](QEvent::Type type, QPointF at) {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(at);
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        // The button-down point stays at the press position for all three events, so the move
        // would be a real drag of (600, 300) if the mode did not swallow it.
        event.setButtonDownScenePos(Qt::LeftButton, QPointF(2000, 2000));
        event.setLastScenePos(at);
        QCoreApplication::sendEvent(f.scene.get(), &event);
    };
    send(QEvent::GraphicsSceneMousePress, QPointF(2000, 2000));
    send(QEvent::GraphicsSceneMouseMove, QPointF(2600, 2300));
    send(QEvent::GraphicsSceneMouseRelease, QPointF(2600, 2300));

    ASSERT_EQ(colours.size(), 1);
    EXPECT_EQ(colours[0][0].value<Cv10Region*>(), picked);
    // The point is reported in the region's own coordinates: the press at (2000, 2000) less the
    // region's position of (1000, 1000).
    EXPECT_EQ(colours[0][1].toPointF(), QPointF(1000, 1000));
    EXPECT_EQ(picked->pos(), QPointF(1000, 1000));
    EXPECT_TRUE(f.shell.commands.empty());
    // One pick is enough to leave the mode, and leaving must clear the flag and cursor on every
    // region, including the one that was not pressed.
    EXPECT_FALSE(f.scene->HasMode(SceneMode::ColourSampler));
    for (const Cv10Region* region : {picked, other}) {
        EXPECT_FALSE(region->State().flags.has(RegionFlag::ColourPick));
        EXPECT_EQ(region->cursor().shape(), Qt::ArrowCursor);
    }
}

TEST(RegionsScene, AGridThatGrowsOnItsOwnTakesSixPagesARowThenStartsTheNext)
{
    SceneFixture f;
    for (int i = 0; i < 7; ++i)
        f.scene->PageLayout().AddPage();
    // One page at the start and seven added make eight: six fill row 0, and the pages at index 6
    // and 7 open row 1.
    const std::vector<std::pair<int, int>> expected{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {0, 1}, {1, 1}};
    EXPECT_EQ(cells(*f.scene), expected);
    EXPECT_EQ(f.scene->PageLayout().Columns(), 6);
    EXPECT_EQ(f.scene->PageLayout().Rows(), 2);
    // The seventh page starts the second row, one page length of 11 inches down.
    EXPECT_EQ(f.scene->PageLayout().Pages()[6].position, QPointF(0, 11000));
    // The scene reaches 100 units past the last page in each direction.
    EXPECT_EQ(f.scene->sceneRect(), QRectF(0, 0, 6 * 8500 + 100, 2 * 11000 + 100));
    EXPECT_EQ(f.shell.pagesDockTitle, "Pages: 8 total - 6 columns, 2 rows");
}

TEST(RegionsScene, AnExplicitGridGrowsByRowsAndRebuildsInItsFillOrder)
{
    SceneFixture f;
    f.scene->PageLayout().RebuildPageGrid(2, 2, false);
    f.scene->PageLayout().AddPage();
    // The four cells of the 2 by 2 grid are full, so the fifth page opens row 2 at column 0. The
    // column count that was asked for stays, unlike in a grid that grows on its own.
    EXPECT_EQ(cells(*f.scene).back(), std::make_pair(0, 2));
    EXPECT_EQ(f.scene->PageLayout().Columns(), 2);
    EXPECT_EQ(f.scene->PageLayout().Rows(), 3);

    f.scene->PageLayout().RebuildPageGrid(2, 2, false);
    // With false as the last argument the cells fill row by row; with true, below, they fill
    // column by column.
    EXPECT_EQ(cells(*f.scene), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    f.scene->PageLayout().RebuildPageGrid(2, 2, true);
    EXPECT_EQ(cells(*f.scene), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));

    // The three forms of the title: plural rows, a single row, and a lone page, for which the grid
    // is left out.
    const struct {
        int columns, rows;
        const char* title;
    } titles[] = {{3, 2, "Pages: 6 total - 3 columns, 2 rows"},
                  {2, 1, "Pages: 2 total - 2 columns, 1 row"},
                  {1, 1, "Pages: 1 total"}};
    for (const auto& t : titles) {
        f.scene->PageLayout().RebuildPageGrid(t.columns, t.rows, false);
        EXPECT_EQ(f.shell.pagesDockTitle, t.title);
    }
}

TEST(RegionsScene, BookModeAddsPagesInPairs)
{
    SceneFixture f;
    f.scene->Tools().SetMode(SceneMode::Book, true);
    f.scene->PageItems().AddPageAndRefresh();
    // The starting page and one pair make three.
    EXPECT_EQ(f.scene->PageLayout().PageCount(), 3);
    // The view is fitted and the rulers are rescaled once for the whole pair, not once for each
    // page of it.
    EXPECT_EQ(f.shell.fits, 1);
    EXPECT_EQ(f.shell.rulerScaleUpdates, 1);
}

TEST(RegionsScene, MapToPageLeavesCellEdgesToTheNextCellAndUndoesPageOrigin)
{
    SceneFixture f;
    f.scene->PageLayout().AddPage();
    // MapToPage takes a point in inches on the whole layout, returns the page index and rewrites
    // the point relative to that page. Cells are half open: 8.5 is the right edge of page 0 and
    // already x = 0 of page 1.
    QPointF edge(8.5, 3);
    EXPECT_EQ(f.scene->PageLayout().MapToPage(edge), 1);
    EXPECT_EQ(edge, QPointF(0, 3));
    // Two pages of 8.5 inches end at 17.0, which belongs to no cell. The result is -1 and the
    // point keeps its value.
    QPointF past(17.0, 3);
    EXPECT_EQ(f.scene->PageLayout().MapToPage(past), -1);
    EXPECT_EQ(past, QPointF(17.0, 3));
    QPointF bottom(1, 11);
    EXPECT_EQ(f.scene->PageLayout().MapToPage(bottom), -1);

    LayoutPageSize size;
    // A negative left edge widens the pitch from 8.5 to 8.6 inches. PageOrigin then adds one pitch
    // and the 0.1 to x, giving 9.95, and MapToPage takes the same amount off again. The two must
    // stay inverses of each other.
    size.page.left = -0.1f;
    f.scene->PageLayout().SetPageSize(size);
    EXPECT_FLOAT_EQ(f.scene->PageLayout().PageHorizontalPitch(), 8.6f);
    QPointF point(1.25, 2.5);
    f.scene->PageLayout().PageOrigin(1, point);
    // The page edge is a float while the points are doubles, hence the tolerance in place of an
    // exact comparison.
    EXPECT_NEAR(point.x(), 1.25 + 8.6 + 0.1, 1e-5);
    EXPECT_EQ(f.scene->PageLayout().MapToPage(point), 1);
    EXPECT_NEAR(point.x(), 1.25, 1e-5);
    EXPECT_NEAR(point.y(), 2.5, 1e-5);
}

TEST(RegionsScene, ARegionIsOnAPageFromTwentyUnitsOfOverlap)
{
    SceneFixture f;
    f.scene->PageLayout().AddPage();
    // The region is 2 inches wide and the page border lies at 8.5. In the first case its right
    // edge is at 8.481, wholly on page 0; in the second 20 units reach over the border and both
    // pages count; in the third only 19 units remain on page 0, too few for it to count.
    const struct {
        double x_in;
        std::vector<int> pages;
    } cases[] = {{8.5 - 2 - 0.019, {0}}, {8.5 - 2 + 0.020, {0, 1}}, {8.5 - 0.019, {1}}};
    for (const auto& c : cases) {
        // Placed first and moved after, so that nothing trims it to its first page.
        Cv10Region* region = f.Add(1, 1, 2, 2);
        // The new position is in inches, and the list of pages is worked out again by the move
        // itself.
        region->SetPosition(c.x_in, 1);
        EXPECT_EQ(region->Pages().pages, c.pages) << c.x_in;
    }
}

TEST(RegionsScene, AnAddedPictureIsTheTopCurrentOnlySelectedRegionAndKnowsItsPages)
{
    SceneFixture f;
    Cv10Region* first = f.Add(1, 1, 2, 2, "/pictures/bottom.tif");
    Cv10Region* second = f.Add(4, 4, 2, 2);
    EXPECT_EQ(f.scene->Regions(), (QList<Cv10Region*>{first, second}));
    EXPECT_EQ(f.scene->ActiveRegion(), second);
    EXPECT_TRUE(second->isSelected());
    EXPECT_FALSE(first->isSelected());
    EXPECT_EQ(second->Pages().pages, std::vector<int>{0});
    // The job keeps the file name of the first picture, although the second is now on top and
    // current.
    EXPECT_EQ(f.shell.jobName, "bottom.tif");

    // A boundary leaves the selection alone.
    f.scene->AddBoundaryRegion(QRectF(0, 0, 8000, 8000), {});
    EXPECT_TRUE(second->isSelected());
    EXPECT_EQ(f.shell.jobName, "bottom.tif");
}

TEST(RegionsScene, ShuffleOffersThePageRoomAndEveryFootprintWithHalfAGutter)
{
    SceneFixture f;
    // Gutters, crop marks and margins are all set to different effect, so that a term left out of
    // the room or of a footprint shows up in the sums below.
    SAppPreferences& prefs = f.settings.Preferences;
    prefs.GutterLeftRight = 0.2;
    prefs.GutterTopBottom = 0.1;
    prefs.DoPrintCropMarks = true;
    prefs.CropDistance = 0.25;
    prefs.CropDistanceLeftRight = 0.125;
    prefs.CropDistanceBottom = 0.25;
    prefs.CropLength = 0.5;
    prefs.CropCut = 0.125;
    LayoutPageSize size;
    size.SetMargins({0.5f, 0.5f, 0.5f, 0.5f});
    f.scene->PageLayout().SetPageSize(size);
    const Cv10Region* big = f.Add(1, 1, 2, 3);
    const Cv10Region* small = f.Add(4, 1, 1, 1);
    QSignalSpy spy(&f.scene->PageActions(), &CanvasPageActions::ShuffleRequested);
    f.scene->PageActions().Shuffle(*f.scene->PageItem(0));
    ASSERT_EQ(spy.size(), 1);
    const QSizeF room = spy[0][1].toSizeF();
    // The printable width is 8.5 less two margins of 0.5, so 7500 units, and one whole gutter of
    // 200 is added. Each footprint carries half a gutter on both sides, and without the extra the
    // outer halves would use up printable room.
    EXPECT_NEAR(room.width(), 7500 + 200, 1e-6);
    EXPECT_NEAR(room.height(), 10000 + 100, 1e-6);
    // The marks take 500 at the sides and 625 above and below; half a gutter is 100 across and 50 down.
    const auto footprints = spy[0][2].value<QList<QRectF>>();
    ASSERT_EQ(footprints.size(), 2);
    // On the left and right 500 + 100 = 600 units are added, above and below 625 + 50 = 675. The
    // origin moves by one such amount and the size grows by two, 1200 and 1350.
    EXPECT_EQ(footprints[0], QRectF(big->pos() - QPointF(600, 675), QSizeF(2000 + 1200, 3000 + 1350)));
    EXPECT_EQ(footprints[1], QRectF(small->pos() - QPointF(600, 675), QSizeF(1000 + 1200, 1000 + 1350)));
}

TEST(RegionsScene, TheTextToolAddsATextRegionOnceAndThenChangesIt)
{
    SceneFixture f;
    Cv10Region* other = f.Add(5, 5, 1, 1);
    // The pointer is passed by reference: while it is null the call makes a region and stores it
    // here, and once it is set the call changes that region in place.
    Cv10Region* text = nullptr;
    CTextSettings settings;
    settings.text = QStringLiteral("Proof");
    settings.size = QSizeF(2, 0.5);
    f.scene->AddTextRegion(text, settings, QPointF(1000, 2000));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(f.scene->PageLayout().LastRegion(), text);
    EXPECT_TRUE(text->State().flags.has(RegionFlag::Text));
    EXPECT_EQ(text->pos(), QPointF(1000, 2000));
    EXPECT_EQ(text->Pages().pages, std::vector<int>{0});
    EXPECT_FALSE(Cv10RegionsScene::IsSelected(*other));

    Cv10Region* same = text;
    settings.size = QSizeF(3, 1);
    f.scene->AddTextRegion(text, settings, QPointF());
    EXPECT_EQ(text, same);
    // Still two, the picture and the text: the second call must not add a region.
    EXPECT_EQ(f.scene->Regions().size(), 2);
    EXPECT_DOUBLE_EQ(text->State().source.description.widthInches, 3);
}

// Starts each deletion test with three pictures in a row on one page, and keeps the undo stack
// apart from the scene. Deletions only reach the shell's command list; a test has to call Adopt
// before it can undo or redo them.
class DeletingRegions : public ::testing::Test {
protected:
    DeletingRegions()
    {
        // The pictures start at 1, 3.5 and 6 inches and are 2 wide, so the last one ends at 8 and
        // all stay within the first page of 8.5 inches.
        for (int i = 0; i < 3; ++i)
            regions << f.Add(1 + 2.5 * i, 1, 2, 2);
    }

    /// Pushes through the region model's one-step history, as the main window does.
    void Adopt()
    {
        for (auto& command : f.shell.commands)
            undo.Push(std::move(command));
        // The moves leave emptied entries behind. Clearing them lets a test count from zero the
        // commands that its next action records.
        f.shell.commands.clear();
    }

    // Must stand before the undo stack: members are built in order of declaration and destroyed in
    // reverse, so the scene exists when the stack takes its target from it and outlives the
    // commands in the stack.
    SceneFixture f;
    LayoutUndoStack undo{f.scene->UndoTarget()};
    QList<Cv10Region*> regions;
};

TEST_F(DeletingRegions, TheCurrentOneGoesAsOneStepAndComesBackWhereItStood)
{
    f.settings.Preferences.DoPrintCropMarks = true;
    f.scene->Refreshes().RespondToCropMarks();
    // Makes sure there are marks to lose; otherwise the check for none after the deletion would
    // prove nothing.
    ASSERT_EQ(f.scene->CropMarksOf(*regions[1]).size(), 4u);
    f.scene->SetActiveRegion(regions[1]);
    EXPECT_EQ(f.scene->DeleteCurrentRegion(true), regions[1]);
    ASSERT_EQ(f.shell.commands.size(), 1u);
    EXPECT_EQ(f.shell.commands[0]->text(), "Delete Image");
    EXPECT_EQ(f.scene->ActiveRegion(), regions[0]);
    // The region has left the scene but is still alive, as the undo below puts the same object
    // back.
    EXPECT_EQ(regions[1]->scene(), nullptr);
    // Its marks go with it, and come back with it.
    EXPECT_TRUE(f.scene->CropMarksOf(*regions[1]).empty());
    Adopt();
    undo.Stack().undo();
    // The middle region is the one deleted, so an undo that merely appended it would fail both
    // order checks.
    EXPECT_EQ(f.scene->Regions(), regions);
    EXPECT_EQ(f.PaintOrder(), regions);
    EXPECT_EQ(f.scene->ActiveRegion(), regions[1]);
    EXPECT_EQ(f.scene->CropMarksOf(*regions[1]).size(), 4u);
}

TEST_F(DeletingRegions, AllGoAsOneStepAndComeBackInListAndPaintOrder)
{
    // Removal starts at the current region, the top one, then runs from the bottom up.
    f.scene->DeleteAllRegions();
    EXPECT_TRUE(f.scene->Regions().isEmpty());
    EXPECT_EQ(f.scene->ActiveRegion(), nullptr);
    ASSERT_EQ(f.shell.commands.size(), 1u);
    EXPECT_EQ(f.shell.commands[0]->text(), "Delete Images");
    EXPECT_EQ(f.shell.commands[0]->Regions().size(), 3);
    Adopt();
    undo.Stack().undo();
    EXPECT_EQ(f.scene->Regions(), regions);
    EXPECT_EQ(f.PaintOrder(), regions);
    // Runs the same command a second time in each direction, so that putting the regions back must
    // not use up what the command needs to do it again.
    undo.Stack().redo();
    EXPECT_TRUE(f.scene->Regions().isEmpty());
    undo.Stack().undo();
    EXPECT_EQ(f.PaintOrder(), regions);
}

TEST_F(DeletingRegions, UndoAfterThePagesWentGivesTheRegionsOnlyPagesThatExist)
{
    f.scene->PageLayout().AddPage();
    // From 8 to 10 inches the picture crosses the border at 8.5 and lies on both pages. These are
    // the pages it has when it is deleted.
    regions[2]->SetPosition(8, 1);
    ASSERT_EQ(regions[2]->Pages().pages, (std::vector<int>{0, 1}));
    // Takes the regions along with the pages and keeps one page, so the undo that follows meets a
    // smaller layout than the one in which the deletion began.
    f.scene->PageItems().DeleteAllPages();
    EXPECT_EQ(f.scene->PageLayout().PageCount(), 1);
    Adopt();
    undo.Stack().undo();
    for (const Cv10Region* region : f.scene->Regions())
        for (const int page : region->Pages().pages)
            EXPECT_LT(page, f.scene->PageLayout().PageCount());
    // Page 1 no longer exists. The restored region must not bring back its old list of 0 and 1,
    // since a page index past the end would be used in lookups.
    EXPECT_EQ(regions[2]->Pages().pages, std::vector<int>{0});
}

TEST_F(DeletingRegions, DeleteAllEndsAfterARedoneDeleteLeftNoCurrentRegion)
{
    f.scene->SetActiveRegion(regions[0]);
    f.scene->DeleteCurrentRegion(true);
    Adopt();
    undo.Stack().undo();
    // The repeated deletion removes region 0 by way of the history and not through
    // DeleteCurrentRegion, which would have made another region current.
    undo.Stack().redo();
    EXPECT_FALSE(f.scene->ContainsRegion(*regions[0]));
    f.scene->DeleteAllRegions();
    EXPECT_TRUE(f.scene->Regions().isEmpty());
    ASSERT_EQ(f.shell.commands.size(), 1u);
    // Two and not three: region 0 was already out of the layout, and its own command went into the
    // stack with Adopt.
    EXPECT_EQ(f.shell.commands[0]->Regions().size(), 2);
}

TEST_F(DeletingRegions, DeleteAllOnAnEmptyLayoutRecordsNothing)
{
    f.scene->DeleteAllRegions();
    // Forgets the deletion that emptied the layout, so that anything found afterwards comes from
    // the calls on the empty one.
    f.shell.commands.clear();
    f.scene->DeleteAllRegions();
    EXPECT_TRUE(f.shell.commands.empty());
    EXPECT_EQ(f.scene->DeleteCurrentRegion(true), nullptr);
    EXPECT_TRUE(f.shell.commands.empty());
}

TEST_F(DeletingRegions, TheDeleteKeyDeletesTheCurrentRegionWithUndo)
{
    // The two keys act alike. After the first press another region becomes current, so the second
    // press deletes a different one: three less two leaves one, with a command for each.
    for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(f.scene.get(), &press);
    }
    EXPECT_EQ(f.scene->Regions().size(), 1);
    EXPECT_EQ(f.shell.commands.size(), 2u);
}

TEST_F(DeletingRegions, InLinkedTemplateModeTheTemplatesComeBackWithEmptyFramesAndANewName)
{
    f.settings.Preferences.LayoutMode = 4;
    // A background of 6 by 8 inches with a single frame, which is filled by hand further down.
    CTemplateData data;
    data.frames.push_back(std::make_unique<STemplateFrame>());
    CImageDescription description;
    description.widthInches = 6;
    description.heightInches = 8;
    Cv10Region* background = f.scene->AddRebuiltRegion(std::make_unique<Cv10Region>(*f.scene, description, data));
    ASSERT_EQ(f.scene->PageLayout().LastRegion(), background);
    EXPECT_EQ(f.shell.paletteRegion, background);
    // Frame and picture refer to each other, and both sides are set here: the frame names its
    // picture and the picture its background.
    background->TemplateFrames()->frames.front()->region = regions[0];
    regions[0]->SetTemplateBackground(background);
    auto linked = std::make_unique<CLinkedTemplateData>();
    linked->deployedBackgrounds = {background};
    // Has to be read before the move below, which leaves the local pointer null.
    const QString first_name = linked->name;
    f.templates.SetLinked(std::move(linked));

    f.scene->DeleteAllRegions();
    // The three pictures and the old background are gone, and one newly made background has taken
    // their place, with its frame empty.
    ASSERT_EQ(f.scene->Regions().size(), 1);
    Cv10Region* again = f.scene->Regions().front();
    EXPECT_NE(again, background);
    EXPECT_TRUE(again->State().flags.has(RegionFlag::TemplateBackground));
    EXPECT_TRUE(AllFramesEmpty(again->TemplateFrames()->frames));
    EXPECT_EQ(again->Pages().pages, std::vector<int>{0});
    EXPECT_EQ(f.shell.shownRegion, again);
    const CLinkedTemplateData* rebuilt = f.templates.Linked();
    ASSERT_NE(rebuilt, nullptr);
    // The fresh deployment gets a name of its own, and the name must agree in the linked data and
    // in the frames of the background, or the two could not be matched.
    EXPECT_NE(rebuilt->name, first_name);
    EXPECT_EQ(rebuilt->deployedBackgrounds, (QList<QPointer<Cv10Region>>{again}));
    EXPECT_EQ(again->TemplateFrames()->linkName, rebuilt->name);

    // A background deleted on its own, and then let go by the history, is deployed again all the same.
    f.scene->SetActiveRegion(again);
    f.scene->DeleteCurrentRegion(true);
    // Clearing the list destroys the command that held the deleted background, so the deployment
    // that follows cannot rely on the old region object.
    f.shell.commands.clear();
    f.scene->DeleteAllRegions();
    ASSERT_EQ(f.scene->Regions().size(), 1);
    EXPECT_TRUE(f.scene->Regions().front()->State().flags.has(RegionFlag::TemplateBackground));
}

TEST_F(DeletingRegions, InLinkedTemplateModeWithoutALinkedTemplateNothingComesBack)
{
    f.settings.Preferences.LayoutMode = 4;
    f.scene->DeleteAllRegions();
    // The layout mode alone is not enough: without linked data the deletion leaves the layout
    // empty and makes up no template.
    EXPECT_TRUE(f.scene->Regions().isEmpty());
    EXPECT_EQ(f.templates.Linked(), nullptr);
}

TEST(RegionsScene, AnEmptyMemberOfALinkedTemplateTakenOutComesBackWhenTheTemplateIsDeployedAgain)
{
    SceneFixture f;
    f.settings.Preferences.LayoutMode = 4;
    Cv10Region* picture = f.Add(1, 1, 2, 2);
    CImageDescription description;
    description.widthInches = 6;
    description.heightInches = 8;
    QList<QPointer<Cv10Region>> backgrounds;
    // Two members of one template. The first gets a picture in its frame below, while the second
    // stays empty and is the one that RemoveEmptyTemplates takes out.
    for (int i = 0; i < 2; ++i) {
        CTemplateData data;
        data.frames.push_back(std::make_unique<STemplateFrame>());
        backgrounds << f.scene->AddRebuiltRegion(std::make_unique<Cv10Region>(*f.scene, description, data));
    }
    backgrounds[0]->TemplateFrames()->frames.front()->region = picture;
    picture->SetTemplateBackground(backgrounds[0]);
    auto linked = std::make_unique<CLinkedTemplateData>();
    linked->deployedBackgrounds = backgrounds;
    f.templates.SetLinked(std::move(linked));

    // A step that moved the empty member and a picture: once the member is gone, its undo moves the picture alone.
    Cv10Region* other = f.Add(5, 1, 1, 1);
    const QList<QPointer<Cv10Region>> moved{other, backgrounds[1]};
    const QPointF other_at = other->pos();
    // Both lists run parallel to the moved regions: entry i holds the state of region i, before or
    // after the move. A region that has gone must be skipped without shifting the others.
    QVariantList before;
    QVariantList after;
    for (const QPointer<Cv10Region>& region : moved)
        before << stored(position_state(*region, f.scene->UndoTarget()));
    for (const QPointer<Cv10Region>& region : moved)
        region->MoveBy(1000, 0);
    for (const QPointer<Cv10Region>& region : moved)
        after << stored(position_state(*region, f.scene->UndoTarget()));
    // The regions have already been moved by hand, so this first redo only sets the positions they
    // have reached, as pushing the command on a stack would do.
    CPositionUndoCommand step(f.scene->UndoTarget(), moved, before, after, QStringLiteral("Move"));
    step.redo();

    f.scene->Templates().RemoveEmptyTemplates();
    // Of the picture, the two backgrounds and the other picture only the empty background leaves
    // the layout. The linked data still lists both members, and the one taken out is still alive.
    EXPECT_EQ(f.scene->Regions().size(), 3);
    ASSERT_EQ(f.templates.Linked()->deployedBackgrounds.size(), 2);
    EXPECT_FALSE(f.templates.Linked()->deployedBackgrounds[1].isNull());
    step.undo();
    EXPECT_EQ(other->pos(), other_at);
    step.redo();
    EXPECT_EQ(other->pos(), other_at + QPointF(1000, 0));

    f.scene->DeleteAllRegions();
    int deployed = 0;
    for (const Cv10Region* region : f.scene->Regions())
        deployed += region->State().flags.has(RegionFlag::TemplateBackground) ? 1 : 0;
    // Both members are deployed again, including the one that was not in the layout when
    // everything was deleted.
    EXPECT_EQ(deployed, 2);
}

TEST(RegionsScene, ThePlanesOfOneSeparationFormOneSetThatPrintsOnce)
{
    SceneFixture f;
    Cv10Region* picture = f.Add(1, 1, 3, 2);
    QList<Cv10Region*> planes;
    // The list is read for the index before the new plane is appended, so the planes are numbered
    // 0, 1 and 2.
    for (const char* name : {"Cyan", "Magenta", "Spot"})
        planes << f.scene->AddSeparationRegion(*picture, picture->State().source.description,
                                               {.index = static_cast<int>(planes.size()), .name = name});
    // Takes the source picture out of the layout, so that the job counts below see the planes
    // alone. It stays alive because a later plane is made from it.
    f.scene->DetachRegion(picture);
    const QUuid group = f.scene->LinkPendingSeparationRegions();
    for (const Cv10Region* plane : planes)
        EXPECT_EQ(plane->State().separation.separationGroup, group);
    EXPECT_EQ(CountJobEntriesOnPage(f.scene->PageLayout(), 0), 1);

    // A plane added later belongs to the next set; linking with none pending changes no plane.
    Cv10Region* later = f.scene->AddSeparationRegion(*picture, picture->State().source.description, {.index = 0});
    EXPECT_TRUE(later->State().separation.separationGroup.isNull());
    // The linked set counts once, and the plane not yet linked counts as an entry of its own.
    EXPECT_EQ(CountJobEntriesOnPage(f.scene->PageLayout(), 0), 2);
    const QUuid next = f.scene->LinkPendingSeparationRegions();
    EXPECT_NE(next, group);
    // Nothing is pending at this call. It must not hand a new group to planes that already have
    // one, or their set would break apart.
    f.scene->LinkPendingSeparationRegions();
    EXPECT_EQ(later->State().separation.separationGroup, next);
    EXPECT_EQ(planes[0]->State().separation.separationGroup, group);
    // Once detached, the picture is deleted by the test, and only after the last plane has been
    // made from it.
    delete picture;
}

TEST(RegionsScene, APictureOpenedForABackgroundGoesToTheRegionItNamesWhileThatIsInTheLayout)
{
    SceneFixture f;
    Cv10Region* target = f.Add(1, 1, 4, 2);
    Cv10Region* other = f.Add(6, 1, 2, 2);
    Cv10Region* detached = f.Add(1, 5, 2, 2);
    f.scene->DetachRegion(detached);
    CImageDescription sky;
    sky.filePath = "/pictures/sky.jpg";
    sky.widthInches = 4;
    sky.heightInches = 1;
    // 400 columns over 4 inches and 100 rows over 1 inch, so 100 pixels to the inch both ways.
    sky.pixelColumns = sky.previewColumns = 400;
    sky.pixelRows = sky.previewRows = 100;

    ThreadData_AddBackground request;
    request.path = sky.filePath;
    request.settings.alpha = 200;
    // A region that has left the layout and no region at all: both requests must pass without
    // effect. The cast is needed because the entries of a braced list in a range-for must share
    // one type.
    for (Cv10Region* region : {detached, static_cast<Cv10Region*>(nullptr)}) {
        request.region = region;
        f.scene->OpenedPictures().ReplaceRegionImage(request, sky);
    }
    request.region = target;
    // The target is in the layout this time, but a request meant for the templates window still
    // leaves it alone.
    request.forTemplatesWindow = true;
    f.scene->OpenedPictures().ReplaceRegionImage(request, sky);
    EXPECT_FALSE(target->State().flags.has(RegionFlag::Background));
    EXPECT_FALSE(detached->State().flags.has(RegionFlag::Background));

    request.forTemplatesWindow = false;
    f.scene->OpenedPictures().ReplaceRegionImage(request, sky);
    EXPECT_TRUE(target->State().flags.has(RegionFlag::Background));
    EXPECT_EQ(target->State().framing.background.imagePath, "/pictures/sky.jpg");
    // The request goes by the region it names; a second picture in the same layout is not touched.
    EXPECT_FALSE(other->State().flags.has(RegionFlag::Background));
    delete detached;
}

TEST(RegionsScene, DeleteLaterDeletesOnTheSceneThreadWhenItsEventsRun)
{
    SceneFixture f;
    Cv10Region* keep = f.Add(1, 1, 2, 2);
    // A QPointer turns null when its object is destroyed, which lets the test see the moment of
    // deletion without touching freed memory.
    QPointer<Cv10Region> reference = f.Add(4, 1, 2, 2);
    f.scene->DetachRegion(reference);
    // Asked from another thread, as the opening thread does: nothing goes until the scene's thread runs its events.
    std::thread worker([&] { f.scene->OpenedPictures().DeleteLater(reference.data()); });
    // Waiting for the thread makes sure the request has been posted, so the check that the region
    // is still alive comes after the call and not ahead of it.
    worker.join();
    f.scene->OpenedPictures().DeleteLater(nullptr);
    ASSERT_FALSE(reference.isNull());
    // No event loop runs in the test, and Qt holds deferred deletions back for one, so they are
    // sent by name here. A null receiver stands for all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(reference.isNull());
    EXPECT_EQ(f.scene->Regions(), QList<Cv10Region*>{keep});
    EXPECT_EQ(f.PaintOrder(), QList<Cv10Region*>{keep});
}

TEST(RegionsScene, ANewPrinterProfileReachesEveryRegionAndAPdfPageKeepsItsProofer)
{
    SceneFixture f;
    Cv10Region* picture = f.Add(1, 1, 2, 2);
    CImageDescription page_description;
    page_description.widthInches = page_description.heightInches = 2;
    // This value is what sets the page apart from the picture: both get the new output profile,
    // but only the picture takes the proofer.
    page_description.sourceKind = 3;
    Cv10Region* page = f.scene->AddRegion(page_description);
    Cv10Region::PrinterColour colour;
    colour.printer.SetPath("/profiles/printer.icc");
    colour.proofer.SetPath("/profiles/proofer.icc");
    colour.prooferIntent = 2;
    f.scene->Refreshes().RespondToPrinterProfileChange(colour);
    for (const Cv10Region* region : {picture, page})
        EXPECT_EQ(region->State().colour.outputProfile.path, "/profiles/printer.icc");
    EXPECT_EQ(picture->State().colour.prooferProfile.path, "/profiles/proofer.icc");
    EXPECT_EQ(picture->State().colour.prooferIntent, 2);
    // Keeping its proofer here means staying without one, as none was set on the page before the
    // change.
    EXPECT_TRUE(page->State().colour.prooferProfile.path.empty());
}

TEST(RegionsScene, AnSvgOrContourFileBecomesAVectorContourAsItIsAdded)
{
    SceneFixture f;
    const QString path = f.dir.filePath("leaf.svg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="100">)"
               R"(<path d="M 0 0 L 300 0 L 300 100 Z" fill="black"/></svg>)");
    file.close();
    // The same file is added three times and only the source kind differs, so it is the kind and
    // not the file name that decides. The flag and the contour must agree: both there, or both
    // missing.
    for (const auto& [kind, vector] : {std::pair{2, true}, {0, false}, {3, false}}) {
        CImageDescription description;
        description.widthInches = 3;
        description.heightInches = 1;
        description.filePath = path;
        description.sourceKind = kind;
        const Cv10Region* region = f.scene->AddRegion(description);
        EXPECT_EQ(region->State().flags.has(RegionFlag::VectorContour), vector) << kind;
        EXPECT_EQ(region->State().cut.svgContour.empty(), !vector) << kind;
    }
}

TEST(RegionsScene, BringToFrontAndSendToBackRestackListAndPainting)
{
    SceneFixture f;
    QList<Cv10Region*> r;
    for (int i = 0; i < 3; ++i)
        r << f.Add(1, 1, 2, 2);
    // The region is already on top, so the order must not change.
    f.scene->BringToFront(r[2]);
    EXPECT_EQ(f.scene->Regions(), r);
    f.scene->BringToFront(r[0]);
    EXPECT_EQ(f.scene->Regions(), (QList<Cv10Region*>{r[1], r[2], r[0]}));
    EXPECT_EQ(f.PaintOrder(), f.scene->Regions());
    // Undoes the step before: region 0 goes from the end of the list back to its start, and the
    // paint order has to follow the list each time.
    f.scene->SendToBack(r[0]);
    EXPECT_EQ(f.scene->Regions(), r);
    EXPECT_EQ(f.PaintOrder(), r);
}

TEST(RegionsScene, ABoundaryGoesBeforeWhatItEnclosesOnlyWhenItStandsAboveIt)
{
    SceneFixture f;
    QList<Cv10Region*> r;
    for (int i = 0; i < 8; ++i)
        r << f.Add(0.5 + i, 5, 0.5, 0.5);
    // Regions 4 and 6 stand inside the box; the boundary is ninth in the list.
    r[4]->SetPosition(2.2, 2.2);
    r[6]->SetPosition(3.2, 3.2);
    Cv10Region* boundary = f.scene->AddBoundaryRegion(QRectF(2000, 2000, 2000, 2000), {});
    const QList<QPointer<Cv10Region>> within = f.scene->RegionsWithin(*boundary);
    EXPECT_EQ(within, (QList<QPointer<Cv10Region>>{r[4], r[6]}));
    // The boundary takes the place of the lowest region it encloses. Region 4 moves up to 5,
    // region 5 to 6 and region 6 to 7, and their order among themselves stays.
    EXPECT_EQ(f.scene->Regions().indexOf(boundary), 4);
    EXPECT_EQ(f.scene->Regions().indexOf(r[4]), 5);
    EXPECT_EQ(f.scene->Regions().indexOf(r[6]), 7);

    // One at 2, already below the regions at 4 and 6 that it encloses, stays.
    SceneFixture g;
    g.Add(6, 6, 1, 1);
    g.Add(6, 6, 1, 1);
    Cv10Region* low = g.scene->AddBoundaryRegion(QRectF(0, 0, 3000, 3000), {});
    // The pictures at 1 and 1.5 inches end at 2 and 2.5, inside the 3-inch box, while those at 6
    // lie outside. They are added after the boundary and so stand above it already.
    for (const double at : {6.0, 1.0, 6.0, 1.5})
        g.Add(at, at, 1, 1);
    EXPECT_EQ(g.scene->RegionsWithin(*low).size(), 2);
    EXPECT_EQ(g.scene->Regions().indexOf(low), 2);
}

TEST(RegionsScene, ATurnPlacesTheMarksAtTheNewCornersAndRewrapsOnlyALabelWhoseLinesChange)
{
    SceneFixture f;
    SAppPreferences& prefs = f.settings.Preferences;
    SetQuarterInchCropMarks(prefs);
    prefs.PrintAnnotation = prefs.PrintAnnotationName = prefs.PrintAnnotationExtension = true;
    // With the date off the label holds the file name alone, so its length decides the number of
    // lines.
    prefs.PrintAnnotationDate = false;
    // 12-point letters of a monospaced face are a tenth of an inch wide: 40 of them take more than one line under a
    // picture 2 inches wide and one under 8 inches.
    const auto add = [&](const QString& name, double x) {
        CImageDescription description;
        description.filePath = QStringLiteral("/photographs/") + name;
        description.widthInches = 2;
        description.heightInches = 8;
        description.posX = x;
        description.posY = 1;
        description.previewColumns = description.pixelColumns = 20;
        description.previewRows = description.pixelRows = 80;
        return f.scene->AddRegion(description);
    };
    Cv10Region* boat = add(QStringLiteral("boat.tif"), 1);
    // The name has 40 letters with its ending, about 4 inches: at least two lines under a width of
    // 2, a single line once the turn makes the picture 8 wide.
    Cv10Region* harbour = add(QStringLiteral("lighthouse_at_the_harbour_mouth_dusk.tif"), 4);
    f.scene->Refreshes().RespondToCropMarks();
    f.scene->Refreshes().RespondToAnnotations();
    const RegionDecorator& decorator = f.scene->Decorator();
    const auto height_of = [&](const Cv10Region* region) {
        double width = 0, height = 0;
        decorator.AnnotationOf(*region)->GetSize(width, height);
        return height;
    };
    const double one_line = height_of(boat);
    ASSERT_GT(one_line, 0);
    EXPECT_GE(height_of(harbour), 2 * one_line - 1e-6);
    // The short name fits one line before and after the turn, so its label must come out
    // unchanged.
    const QByteArray boat_label = decorator.AnnotationOf(*boat)->Svg();

    for (Cv10Region* region : {boat, harbour})
        region->SetRotated(true);
    EXPECT_NEAR(height_of(harbour), one_line, 1e-6);
    EXPECT_EQ(decorator.AnnotationOf(*boat)->Svg(), boat_label);
    // The marks stand about the turned pictures as they stand about one made 8 inches wide and 2 high.
    const auto marks_about = [&](const Cv10Region* region) {
        // Places are taken relative to the region and sorted, so pictures at different positions
        // can be compared whatever the order in which their marks were made.
        std::vector<std::pair<double, double>> places;
        for (const CCropMark* mark : decorator.CropMarksOf(*region))
            places.emplace_back(mark->pos().x() - region->pos().x(), mark->pos().y() - region->pos().y());
        std::sort(places.begin(), places.end());
        return places;
    };
    Cv10Region* wide = add(QStringLiteral("wide.tif"), 1);
    wide->SetImageWidth(8);
    wide->SetImageHeight(2);
    // The reference picture came after the first refresh and was resized since, so its marks are
    // brought up to date before they are measured.
    f.scene->Refreshes().RespondToCropMarks();
    // Confirms that the reference really is 8 inches wide; the comparison below would mean little
    // against a picture of another shape.
    ASSERT_EQ(wide->State().placement.itemWidth, 8000);
    ASSERT_EQ(marks_about(wide).size(), 4U);
    for (const Cv10Region* region : {boat, harbour}) {
        EXPECT_EQ(region->State().placement.itemWidth, 8000);
        EXPECT_EQ(marks_about(region), marks_about(wide));
    }
}

TEST(RegionsScene, APicturePlacedBelowANeighbourStandsClearOfEveryLineOfItsWrappedLabel)
{
    SceneFixture f;
    SAppPreferences& prefs = f.settings.Preferences;
    prefs.PrintAnnotation = prefs.PrintAnnotationName = prefs.PrintAnnotationExtension = true;
    prefs.PrintAnnotationDate = false;
    // A page whose printable width holds one picture 2 inches wide a row.
    LayoutPageSize size;
    // 3 inches less two margins of 0.25 leave 2.5, too narrow for two pictures side by side, so
    // the next free place has to lie below the label.
    size.page.width = 3;
    size.page.length = 10;
    size.SetMargins({0.25f, 0.25f, 0.25f, 0.25f});
    size.printerMargins = {0.25f, 0.25f, 0.25f, 0.25f};
    f.scene->PageLayout().SetPageSize(size);
    // 12-point letters of a monospaced face are a tenth of an inch wide: a name of 100 takes five lines or more
    // under a picture 2 inches wide.
    CImageDescription description;
    // 96 letters and the 4 of the ending make 100, about 10 inches, which comes to five lines of 2
    // inches.
    description.filePath = QStringLiteral("/photographs/") + QString(96, QChar('w')) + QStringLiteral(".tif");
    description.widthInches = 2;
    description.heightInches = 1;
    description.posX = description.posY = 0.25;
    description.previewColumns = description.pixelColumns = 20;
    description.previewRows = description.pixelRows = 10;
    Cv10Region* named = f.scene->AddRegion(description);
    f.scene->Refreshes().RespondToAnnotations();
    const CAnnotation* label = f.scene->Decorator().AnnotationOf(*named);
    ASSERT_NE(label, nullptr);
    const QRectF drawn = label->sceneBoundingRect();
    // AnnotationHeight is in inches and the drawn rectangle in scene units. The check ensures that
    // the label is much taller than the unwrapped height, as a placement that reserved only that
    // much would otherwise pass.
    ASSERT_GE(drawn.height(), 4 * f.scene->AnnotationHeight() * 1000);

    // A copy's place, and the room that the opening thread keeps free of new and pasted pictures.
    const QPointF at = f.scene->Placement().FindFreePlace(QSizeF(2, 1), 0) * 1000;
    EXPECT_GT(at.y(), named->sceneBoundingRect().bottom());
    EXPECT_GE(at.y(), drawn.bottom());
    const PlacementSnapshot snapshot = f.scene->Placement().Snapshot();
    ASSERT_EQ(snapshot.pages.front().footprints.size(), 1U);
    // The snapshot must count the wrapped label as taken as well, since a footprint that ended at
    // the picture would let new pictures land on the text.
    EXPECT_GE(snapshot.pages.front().footprints.front().bottom(), drawn.bottom());
}

TEST(RegionsScene, TheLabelHeightFollowsLinesFontAndScreen)
{
    SceneFixture f;
    SAppPreferences& prefs = f.settings.Preferences;
    prefs.PrintAnnotation = false;
    // With labels turned off no height is kept for them, whatever the other label settings say.
    EXPECT_EQ(f.scene->AnnotationHeight(), 0);
    prefs.PrintAnnotation = true;
    prefs.PrintAnnotationName = prefs.PrintAnnotationDate = true;
    prefs.AnnotationFont = 0;
    // Name and date are both on here. The case after it has the name alone and another font, so
    // both terms of the height change.
    EXPECT_DOUBLE_EQ(f.scene->AnnotationHeight(), 0.375);
    prefs.PrintAnnotationDate = false;
    prefs.AnnotationFont = 2;
    EXPECT_DOUBLE_EQ(f.scene->AnnotationHeight(), 8.0 / 96);

    prefs.PrintAnnotation = false;
    prefs.DoPrintCropMarks = true;
    prefs.CropLength = 0.25;
    prefs.CropCut = 0;
    prefs.CropDistance = prefs.CropDistanceBottom = prefs.CropDistanceLeftRight = 0;
    // The rectangle is changed in place. With no distance and no cut only the mark length of 0.25
    // counts, 250 units on each side: 1000 becomes 750 and 2000 becomes 2500. Labels are off, so
    // nothing more is added below.
    QRectF rect(1000, 1000, 2000, 2000);
    f.scene->ReserveMarksSpace(rect, true);
    EXPECT_EQ(rect, QRectF(750, 750, 2500, 2500));
}

} // namespace
} // namespace ov::app::testing

namespace ov::app::testing {
namespace {

TEST(ScenePages, PreviewsContentAndJobEntriesOfAPage)
{
    SceneFixture f;
    LayoutPageSize size;
    size.page.width = 8;
    size.page.length = 10;
    f.scene->PageLayout().SetPageSize(size);
    const QPixmap preview = f.scene->RenderPagePreview(0);
    // The longer side becomes 128 pixels and the other follows in proportion: 8 / 10 of 128 is
    // 102.4, cut to 102.
    EXPECT_EQ(preview.size(), QSize(102, 128));
    // The layout has one page, so index 1 names none and the result is a null pixmap.
    EXPECT_TRUE(f.scene->RenderPagePreview(1).isNull());

    // On an empty page the bottom is 0 and the top is the largest double, the starting values of a
    // search for the greatest and the least edge. A caller has to expect a top that lies below the
    // bottom.
    EXPECT_EQ(ContentBottomOnPage(f.scene->PageLayout(), f.scene->Printing().JobSnapshot().marks, 0), 0.0);
    EXPECT_EQ(ContentTopOnPage(f.scene->PageLayout(), f.scene->Printing().JobSnapshot().marks, 0),
              std::numeric_limits<double>::max());
    EXPECT_EQ(CountJobEntriesOnPage(f.scene->PageLayout(), 0), 0);

    // A boundary alone prints nothing; one that encloses a picture prints with it.
    Cv10Region* boundary = f.scene->AddBoundaryRegion(QRectF(500, 500, 4000, 4000), {});
    EXPECT_EQ(CountJobEntriesOnPage(f.scene->PageLayout(), 0), 0);
    EXPECT_TRUE(PageHasNoPrintableRegion(f.scene->PageLayout(), 0));
    f.Add(1, 2, 2, 1.5);
    // The picture came after the boundary, so the list of enclosed regions is renewed before it is
    // read and before the entries are counted.
    f.scene->PointerHost().RefreshBoundaries();
    EXPECT_EQ(boundary->EnclosedRegions().size(), 1);
    // The boundary and the picture it encloses count as one entry each.
    EXPECT_EQ(CountJobEntriesOnPage(f.scene->PageLayout(), 0), 2);
    EXPECT_FALSE(PageHasNoPrintableRegion(f.scene->PageLayout(), 0));
    // The boundary sets both limits: it reaches from 0.5 to 4.5 inches, while the picture lies
    // within it from 2 to 3.5.
    EXPECT_DOUBLE_EQ(ContentBottomOnPage(f.scene->PageLayout(), f.scene->Printing().JobSnapshot().marks, 0), 4.5);
    EXPECT_DOUBLE_EQ(ContentTopOnPage(f.scene->PageLayout(), f.scene->Printing().JobSnapshot().marks, 0), 0.5);
}

} // namespace
} // namespace ov::app::testing

namespace ov::app::testing {
namespace {

TEST(ScenePages, BookModeGrowsTwoColumnsOfPagesUnderTheRegions)
{
    SceneFixture f;
    f.Add(1, 1, 2, 2);
    Cv10Region* low = f.Add(1, 1, 2, 2);
    // Moved past the end of the one page that exists, so the pages have to grow to reach it.
    low->SetPosition(1, 25);
    f.scene->PageItems().GrowPagesToFitRegions();
    EXPECT_TRUE(f.scene->BookMode());
    // The lowest edge at 27 inches needs int(27 / 11 + 1) = 3 rows.
    EXPECT_EQ(f.scene->PageLayout().Columns(), 2);
    EXPECT_EQ(f.scene->PageLayout().Rows(), 3);
    EXPECT_EQ(f.scene->PageLayout().PageCount(), 6);
    // Row 2 runs from 22 to 33 inches. With two columns filled row by row its first cell has index
    // 2 * 2 + 0 = 4.
    EXPECT_EQ(low->Pages().pages, std::vector<int>{4});
    // Growing the pages turned book mode on; fitting the pages to the regions again turns it off.
    f.scene->PageItems().RefreshRegionPages();
    EXPECT_FALSE(f.scene->BookMode());
}

TEST(ScenePages, APageSizedItemFindsThePagesBelowAndBesideIt)
{
    SceneFixture f;
    // Filled row by row: pages 0 and 1 on top, 2 and 3 beneath. The page right of page 0 is
    // therefore 1, and the page below it is 2.
    f.scene->PageLayout().RebuildPageGrid(2, 2, false);
    const Cv10Page* first = f.scene->PageItem(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(f.scene->PageRightOfRegion(first), f.scene->PageItem(1));
    EXPECT_EQ(f.scene->PageBelowRegion(first), f.scene->PageItem(2));
    // Page 3 stands in the last column and has no neighbour on the right; a null item, below, has
    // none either. Both give null.
    EXPECT_EQ(f.scene->PageRightOfRegion(f.scene->PageItem(3)), nullptr);
    EXPECT_EQ(f.scene->PageBelowRegion(nullptr), nullptr);
}

TEST(ScenePages, DeletingAllPagesIsOneStepAndLeavesTheFirstPage)
{
    SceneFixture f;
    f.scene->PageLayout().RebuildPageGrid(3, 2, true);
    f.Add(1, 1, 2, 2);
    // At 10 inches the picture lies in the second column of pages, so regions on different pages
    // have to go together.
    f.Add(10, 1, 2, 2);
    f.scene->PageItems().DeleteAllPages();
    EXPECT_EQ(f.scene->PageLayout().PageCount(), 1);
    EXPECT_EQ(f.scene->PageLayout().Columns() * f.scene->PageLayout().Rows(), 1);
    // The grid shrinks to a single cell, but the facts that it was set explicitly and fills column
    // by column survive, and they decide how pages added later are laid out.
    EXPECT_TRUE(f.scene->PageLayout().GridSetExplicitly());
    EXPECT_TRUE(f.scene->PageLayout().ColumnMajor());
    // Both pictures go in a single command, and the removal of the pages adds none of its own.
    ASSERT_EQ(f.shell.commands.size(), 1u);
    EXPECT_EQ(f.shell.commands[0]->text(), "Delete Images");
    EXPECT_EQ(f.shell.pagesDockTitle, "Pages: 1 total");
}

} // namespace
} // namespace ov::app::testing
