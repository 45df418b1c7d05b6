// The cut line over each region while the cutter is engaged: where it stands, when it exists, and that it follows the
// region out of and back into the layout.
#include "canvas/ui/canvas_refreshes.h"
#include "canvas/ui/canvas_undo_layout.h"
#include "scene_fixture.h"

#include "contours/ui/contour_canvas.h"

#include <gtest/gtest.h>

namespace ov::app::testing {
namespace {

class SceneCutLines : public ::testing::Test {
protected:
    SceneCutLines()
    {
        SAppPreferences& prefs = f.settings.Preferences;
        prefs.EngageCutter = true;
        prefs.SpaceBetweenCutAndImage = 0.125;
        prefs.DoPrintCropMarks = false;
        prefs.PrintAnnotation = false;
    }

    const CContourCanvas* CutLine(const Cv10Region& region) { return f.scene->Decorator().ContourCanvasOf(region); }

    int CutLineItems()
    {
        int count = 0;
        for (const QGraphicsItem* item : f.scene->items())
            count += item->type() == CContourCanvas::kType;
        return count;
    }

    SceneFixture f;
};

TEST_F(SceneCutLines, TheCutLineLiesTheSpreadAroundThePictureAndFollowsItsMoves)
{
    Cv10Region* region = f.Add(1, 1, 2, 1);
    const CContourCanvas* line = CutLine(*region);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->scene(), f.scene.get());
    EXPECT_EQ(line->pos(), region->pos() - QPointF(125, 125));
    EXPECT_EQ(line->boundingRect(), QRectF(0, 0, 2250, 1250));
    EXPECT_EQ(line->Outset(), 125);
    EXPECT_EQ(line->CellRects(), std::vector<QRectF>{QRectF(125, 125, 2000, 1000)});

    region->SetPosition(3, 2);
    f.scene->Refresh(*region, RegionChange::Geometry);
    // The same item, carried along.
    EXPECT_EQ(CutLine(*region), line);
    EXPECT_EQ(line->pos(), QPointF(2875, 1875));

    // More copies change what it draws.
    region->SetTileCountX(3);
    region->SetTileSpacingX(0.5);
    f.scene->Refresh(*region, RegionChange::Geometry);
    ASSERT_NE(CutLine(*region), nullptr);
    EXPECT_EQ(CutLine(*region)->Cells().columns, 3);
    EXPECT_EQ(CutLine(*region)->boundingRect().width(), 3 * 2000 + 2 * 500 + 250);
}

TEST_F(SceneCutLines, ACroppedPictureIsCutAlongItsCropAndThePlainOneAlongNothingWithoutASpread)
{
    f.settings.Preferences.SpaceBetweenCutAndImage = 0;
    Cv10Region* plain = f.Add(1, 1, 2, 2);
    EXPECT_EQ(CutLine(*plain), nullptr);
    Cv10Region* cropped = f.Add(4, 1, 2, 2);
    cropped->SetCrop(0.5, 0, 0.5, 1);
    f.scene->Refresh(*cropped, RegionChange::Decorations);
    const CContourCanvas* line = CutLine(*cropped);
    ASSERT_NE(line, nullptr);
    // Over the whole uncropped picture: the half that does not print lies left of the item.
    EXPECT_EQ(line->pos(), QPointF(cropped->pos().x() - cropped->boundingRect().width(), cropped->pos().y()));
    EXPECT_EQ(line->boundingRect().size(),
              QSizeF(2 * cropped->boundingRect().width(), cropped->boundingRect().height()));
    EXPECT_TRUE(line->Cells().cropped);
}

TEST_F(SceneCutLines, ContoursReachAsFarAsTheirOffsetBeyondTheSpread)
{
    Cv10Region* region = f.Add(1, 1, 2, 2);
    CContourSet contours;
    contours.RefWidth = contours.RefHeight = 128;
    CContourEntry entry;
    CContourSegment side;
    side.x2 = 100;
    entry.segments = {side};
    contours.entries = {entry};
    SContouringData data;
    data.Offset = 0.25;
    data.Dpi = 64;
    data.ContourWidth = data.ContourHeight = 128;
    region->SetContour(data, contours, {});
    const CContourCanvas* line = CutLine(*region);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Outset(), 250);
    EXPECT_EQ(line->Info().contours.count(), 1);
    EXPECT_EQ(line->pos(), region->pos() - QPointF(250, 250));
    // A move carries the drawing along; a new contour draws anew.
    region->SetPosition(4, 4);
    f.scene->Refresh(*region, RegionChange::Geometry);
    EXPECT_EQ(CutLine(*region), line);
    contours.entries.push_back(entry);
    region->SetContour(data, contours, {});
    ASSERT_NE(CutLine(*region), nullptr);
    EXPECT_EQ(CutLine(*region)->Info().contours.count(), 2);
}

TEST_F(SceneCutLines, ContoursReachIsMeasuredInThePixelsAnInchTheyWereTracedAt)
{
    // The margin already traced round the picture is pixels of the traced raster: of 32 an inch where a picture of 32
    // pixels an inch was traced at its own size below the 64 asked.
    const struct {
        float traced;
        float offset;
        std::int32_t applied;
        double outset;
    } cases[] = {
        {0, 0.5f, 8, 375},
        {64, 0.5f, 8, 375},
        {32, 0.5f, 8, 250},
        // The traced margin covers the whole offset: the spread alone.
        {32, 0.375f, 12, 125},
    };
    double x = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.traced);
        Cv10Region* region = f.Add(x, 1, 2, 2);
        x += 3;
        CContourSet contours;
        contours.RefWidth = contours.RefHeight = 128;
        CContourEntry entry;
        CContourSegment side;
        side.x2 = 100;
        entry.segments = {side};
        contours.entries = {entry};
        SContouringData data;
        data.Dpi = 64;
        data.TracedPixelsPerInch = c.traced;
        data.Offset = c.offset;
        data.AppliedOffset = c.applied;
        data.ContourWidth = data.ContourHeight = 128;
        region->SetContour(data, contours, {});
        const CContourCanvas* line = CutLine(*region);
        ASSERT_NE(line, nullptr);
        EXPECT_DOUBLE_EQ(line->Outset(), c.outset);
        EXPECT_DOUBLE_EQ(RegionDecorator::ContourOutset(*region, f.settings.Preferences) * 1000, c.outset);
        EXPECT_EQ(
            f.scene->Decorator().FootprintRect(*region),
            QRectF(region->pos(), region->boundingRect().size()).adjusted(-c.outset, -c.outset, c.outset, c.outset));
    }
}

TEST_F(SceneCutLines, TheCutLineGoesWithTheCutterAndWithTheRegion)
{
    Cv10Region* region = f.Add(1, 1, 2, 2);
    ASSERT_EQ(CutLineItems(), 1);
    f.settings.Preferences.EngageCutter = false;
    f.scene->Refreshes().RespondToKerfane();
    EXPECT_EQ(CutLineItems(), 0);
    f.settings.Preferences.EngageCutter = true;
    f.scene->Refreshes().RespondToKerfane();
    EXPECT_EQ(CutLineItems(), 1);

    // Out of the layout and back with undo's list operations.
    const int index = f.scene->UndoTarget().IndexOf(*region);
    f.scene->UndoTarget().RemoveRegion(*region);
    EXPECT_EQ(CutLineItems(), 0);
    f.scene->UndoTarget().InsertRegion(*region, index);
    EXPECT_EQ(CutLineItems(), 1);
    std::unique_ptr<Cv10Region> deleted(f.scene->DeleteCurrentRegion(false));
    EXPECT_EQ(CutLineItems(), 0);
}

} // namespace
} // namespace ov::app::testing
