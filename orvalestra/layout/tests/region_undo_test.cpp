#include "layout/model/templates/template_data.h"
#include "layout/model/undo/layout_undo_stack.h"
#include "layout/model/undo/region_states.h"

#include <QJsonArray>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>

namespace ov::app {
namespace {

/// A layout of two letter pages side by side, and its list of regions.
class TestLayout : public RegionHost, public UndoLayout {
public:
    TestLayout()
    {
        for (int i = 0; i < 2; ++i) {
            // Frames are in thousandths of an inch: page 0 spans 0 to 8500 across and page 1 spans
            // 8500 to 17000, with margins of 250 on each side.
            const QRectF scene(i * 8500, 0, 8500, 11000);
            frames.push_back(
                {i, i, 0, scene, scene.adjusted(250, 250, -250, -250), scene.adjusted(250, 250, -250, -250)});
        }
    }

    // RegionHost
    const SAppPreferences& Preferences() const override { return preferences; }
    const CPrintSetup& PrintSetup() const override { return setup; }
    PrinterState* Printer() const override { return nullptr; }
    std::vector<PageFrame> PageFrames() const override { return frames; }
    const PageFrame* PageRightOf(const PageFrame& page) const override
    {
        // Points into `frames`, which only the constructor fills, so the pointer stays valid as
        // long as the layout does.
        return page.index == 0 ? &frames[1] : nullptr;
    }
    const PageFrame* PageBelow(const PageFrame&) const override { return nullptr; }
    // In inches, unlike the frames: page 1 starts at 8.5.
    QPointF PageOrigin(int page_index) const override { return {page_index * 8.5, 0}; }
    bool BookMode() const override { return false; }
    double BindingGap() const override { return 0; }
    PageMargins Margins() const override { return {250, 250, 250, 250}; }
    void ShowMessage(RegionMessage, const QString&) override {}
    Cv10Region* ActiveRegion() const override { return nullptr; }
    void SetActiveRegion(Cv10Region*) override {}
    void PushUndo(std::unique_ptr<QUndoCommand>) override {}
    void Refresh(Cv10Region&, RegionChanges) override {}
    void Forget(Cv10Region& region) override
    {
        // Takes the region out of the list without destroying it, and does nothing if it is not
        // there.
        regions.erase(std::remove(regions.begin(), regions.end(), &region), regions.end());
    }
    RegionPainter* Painter() const override { return nullptr; }
    QList<QPointer<Cv10Region>> RegionsWithin(Cv10Region&) override { return {}; }
    const imaging::CCorrectionParams& DefaultCorrections() const override { return defaultCorrections; }
    QThreadPool& Workers() const override { return workers; }
    imaging::CCorrectionParams defaultCorrections;
    // Mutable, because Workers() is const but hands out a reference through which tasks can be
    // started.
    mutable QThreadPool workers;

    // UndoLayout
    int PageAt(QPointF point) const override
    {
        // Takes inches and compares in thousandths: (9.5, 2) becomes (9500, 2000), on page 1. A
        // point on the shared edge at 8500 lies in both frames, as QRectF counts its edges as
        // inside, and the first page wins.
        const QPointF mils = point * 1000.0;
        for (const PageFrame& frame : frames)
            if (frame.scene.contains(mils))
                return frame.index;
        return -1;
    }
    void RemoveRegion(Cv10Region& region) override
    {
        regions.erase(std::remove(regions.begin(), regions.end(), &region), regions.end());
    }
    void InsertRegion(Cv10Region& region, int index) override
    {
        // The clamp turns an index past the end into an append, so restoring a region into a list
        // that has become shorter stays within bounds.
        regions.insert(regions.begin() + std::clamp<int>(index, 0, static_cast<int>(regions.size())), &region);
    }
    bool ContainsRegion(const Cv10Region& region) const override
    {
        return std::find(regions.begin(), regions.end(), &region) != regions.end();
    }
    int IndexOf(const Cv10Region& region) const override
    {
        const auto found = std::find(regions.begin(), regions.end(), &region);
        // -1 stands for a region that is not in the list.
        return found == regions.end() ? -1 : static_cast<int>(found - regions.begin());
    }
    // Only counts, so a test can tell that undo and redo asked for a redraw.
    void RefreshRegion(Cv10Region&) override { ++refreshes; }

    /// A new region of `width` by `height` inches in the layout; the layout's list does not own it.
    Cv10Region* add(double width, double height)
    {
        CImageDescription description;
        description.widthInches = width;
        description.heightInches = height;
        owned.push_back(std::make_unique<Cv10Region>(*this, description));
        regions.push_back(owned.back().get());
        return owned.back().get();
    }

    SAppPreferences preferences;
    CPrintSetup setup;
    std::vector<PageFrame> frames;
    // Non-owning, in layout order; the position in this list is what a deletion records and
    // restores.
    std::vector<Cv10Region*> regions;
    // Declared after `regions` and so destroyed before it: a region that calls Forget while it is
    // being destroyed still finds the list alive.
    std::vector<std::unique_ptr<Cv10Region>> owned;
    int refreshes = 0;
};

// Builds a command of the class named by the caller and returns it as the base type that Push
// takes. The two lists of states run parallel to `regions`, one entry for each region in the same
// order.
template <class Command>
std::unique_ptr<CUndoCommand> command(TestLayout& layout, QList<QPointer<Cv10Region>> regions, QVariantList before,
                                      QVariantList after, const char* text)
{
    return std::make_unique<Command>(layout, std::move(regions), std::move(before), std::move(after), text);
}

TEST(RegionUndoState, ListsTravelAsTextAndComeBackAsNumbers)
{
    const CRegionUndoState state{1.5, -2, 3, 90, {4.25}, {}};
    const QJsonObject object = RegionStateToJson(state);
    EXPECT_EQ(object.value("X").toDouble(), 1.5);
    EXPECT_EQ(object.value("Y").toDouble(), -2);
    EXPECT_EQ(object.value("Page").toInt(), 3);
    EXPECT_EQ(object.value("Rotate").toInt(), 90);
    // Array elements are written as strings, while X, Y, Page and Rotate stay JSON numbers.
    // Reading must therefore convert: "4.25" has to return as a double, not as a string that
    // merely converts to one.
    EXPECT_EQ(object.value("Array1").toArray(), QJsonArray{"4.25"});
    EXPECT_TRUE(object.value("Array2").toArray().isEmpty());
    const CRegionUndoState back = RegionStateFromJson(object);
    ASSERT_EQ(back.Array1.size(), 1);
    EXPECT_EQ(back.Array1[0].userType(), QMetaType::Double);
    EXPECT_EQ(back.Array1[0].toDouble(), 4.25);

    // Fields absent from the JSON take their defaults, 0 or an empty list, instead of making the
    // read fail.
    const CRegionUndoState partial = RegionStateFromJson(QJsonObject{{"X", 2}, {"Array1", QJsonArray{"0.5"}}});
    EXPECT_EQ(partial.Rotate, 0);
    EXPECT_TRUE(partial.Array2.isEmpty());
    EXPECT_EQ(DeleteStateFromJson(QJsonObject{}).ZOrder, 0);
}

TEST(RegionUndo, AMoveUndoesAndRedoesToThePagePosition)
{
    // A picture, and a text, which undoes by its page and position alike.
    for (const bool text : {false, true}) {
        SCOPED_TRACE(text);
        TestLayout layout;
        LayoutUndoStack undo(layout);
        Cv10Region* region = layout.add(2, 1);
        if (text) {
            CImageDescription description;
            description.widthInches = 2;
            description.heightInches = 1;
            layout.owned.push_back(std::make_unique<Cv10Region>(layout, description, CTextSettings{}));
            // The text region takes the plain one's place both in the list and in the local
            // pointer. The plain one stays in `owned`, but is no longer part of the layout.
            layout.regions.back() = region = layout.owned.back().get();
        }
        region->SetPosition(1, 1);
        const CRegionUndoState before = position_state(*region, layout);
        region->SetPosition(9.5, 2);
        region->SetRotation(1);
        const CRegionUndoState after = position_state(*region, layout);
        EXPECT_EQ(after.Page, 1);
        // The recorded position is relative to the page: 9.5 inches across, less the 8.5 where
        // page 1 starts, leaves 1.
        EXPECT_DOUBLE_EQ(after.X, 1);
        undo.Push(command<CPositionUndoCommand>(layout, {region}, {stored(before)}, {stored(after)}, "Move"));
        // The push's first redo leaves the change as it is.
        EXPECT_EQ(region->pos(), QPointF(9500, 2000));
        // Two rounds, because a command that altered its stored states while undoing would pass
        // the first and fail the second.
        for (int round = 0; round < 2; ++round) {
            undo.Stack().undo();
            EXPECT_EQ(region->pos(), QPointF(1000, 1000));
            EXPECT_EQ(region->State().placement.rotation, 0);
            undo.Stack().redo();
            EXPECT_EQ(region->pos(), QPointF(9500, 2000));
            EXPECT_EQ(region->State().placement.rotation, 1);
        }
        EXPECT_GT(layout.refreshes, 0);
    }
}

TEST(RegionUndo, MovesOfATemplateAndOfItsPicturesUndoTogether)
{
    TestLayout layout;
    LayoutUndoStack undo(layout);
    Cv10Region* background = layout.add(6, 8);
    Cv10Region* picture = layout.add(2, 3);
    auto data = std::make_unique<CTemplateData>();
    data->frames.push_back(std::make_unique<STemplateFrame>());
    data->frames[0]->region = picture;
    background->SetTemplateFrames(std::move(data));
    // The link goes both ways: the frame names its picture, and the picture names the background
    // it belongs to.
    picture->SetTemplateBackground(background);
    background->SetPosition(1, 1);
    picture->SetPosition(2, 2);

    // The picture's states are where its template stands; undo puts the template, and the picture with it, back.
    const CRegionUndoState picture_before = position_state(*picture, layout);
    const CRegionUndoState background_before = position_state(*background, layout);
    background->SetPosition(9.5, 2);
    // The background moved by 8.5 across and 1 down, and the picture followed from (2, 2) to
    // (10.5, 3).
    EXPECT_EQ(picture->pos(), QPointF(10500, 3000));
    // The command lists only the picture, yet undoing it has to move the background as well, or
    // the two would come apart.
    undo.Push(command<CPositionUndoCommand>(layout, {picture}, {stored(picture_before)},
                                            {stored(position_state(*picture, layout))}, "Move"));
    for (int round = 0; round < 2; ++round) {
        undo.Stack().undo();
        EXPECT_EQ(background->pos(), QPointF(1000, 1000));
        EXPECT_EQ(picture->pos(), QPointF(2000, 2000));
        undo.Stack().redo();
        EXPECT_EQ(background->pos(), QPointF(9500, 2000));
        EXPECT_EQ(picture->pos(), QPointF(10500, 3000));
    }

    // A "Center" of the template background itself.
    undo.Push(command<CPositionUndoCommand>(layout, {background}, {stored(background_before)},
                                            {stored(position_state(*background, layout))}, "Center"));
    // The loop above ended with a redo, so the template stands where this command's after state
    // says, and undo returns it to the state recorded at the start.
    undo.Stack().undo();
    EXPECT_EQ(background->pos(), QPointF(1000, 1000));
    EXPECT_EQ(picture->pos(), QPointF(2000, 2000));
}

TEST(RegionUndo, ABoundaryMoveUndoesWithTheRegionsItEncloses)
{
    TestLayout layout;
    LayoutUndoStack undo(layout);
    CImageDescription shape;
    shape.widthInches = 5;
    shape.heightInches = 5;
    CBackgroundSettings fill;
    fill.colour = Qt::yellow;
    // Lives on the stack and is not in the layout's list. Being declared after the layout and the
    // undo stack, it is destroyed before both.
    Cv10Region boundary(layout, shape, fill, Cv10Region::BoundaryKind{});
    EXPECT_TRUE(boundary.State().flags.has(RegionFlag::Boundary));
    EXPECT_EQ(boundary.State().framing.background.colour, QColor(Qt::yellow));
    Cv10Region* inside = layout.add(2, 1);
    Cv10Region* framed = layout.add(1, 1);
    Cv10Region* owner = layout.add(3, 3);
    // Makes `framed` a picture of a template. It is enclosed by the boundary like `inside`, but
    // must not be carried along with it.
    framed->SetTemplateBackground(owner);
    boundary.SetPosition(1, 1);
    inside->SetPosition(2, 2);
    framed->SetPosition(3, 3);
    boundary.SetEnclosedRegions({inside, framed});

    const CRegionUndoState before = position_state(boundary, layout);
    boundary.SetPosition(1.5, 3);
    // The same step as the move above, in thousandths of an inch: 0.5 across and 2 down. `inside`
    // goes from (2000, 2000) to (2500, 4000).
    boundary.MoveEnclosedRegions(500, 2000);
    undo.Push(command<CPositionUndoCommand>(layout, {&boundary}, {stored(before)},
                                            {stored(position_state(boundary, layout))}, "Center"));
    EXPECT_EQ(inside->pos(), QPointF(2500, 4000));
    // A picture in a template frame stays with its template.
    EXPECT_EQ(framed->pos(), QPointF(3000, 3000));
    // The command lists only the boundary; the enclosed region has to be shifted by the same
    // distance on each undo and redo.
    for (int round = 0; round < 2; ++round) {
        undo.Stack().undo();
        EXPECT_EQ(boundary.pos(), QPointF(1000, 1000));
        EXPECT_EQ(inside->pos(), QPointF(2000, 2000));
        undo.Stack().redo();
        EXPECT_EQ(boundary.pos(), QPointF(1500, 3000));
        EXPECT_EQ(inside->pos(), QPointF(2500, 4000));
    }
    EXPECT_EQ(framed->pos(), QPointF(3000, 3000));
}

TEST(RegionUndo, ATopLeftResizeUndoesItsPositionToo)
{
    TestLayout layout;
    LayoutUndoStack undo(layout);
    Cv10Region* region = layout.add(2, 1);
    region->SetPosition(3, 3);
    // Both kinds of state are taken before anything changes, as each half of the test starts from
    // this same geometry.
    const CRegionUndoState scale_before = scale_state(*region, layout);
    const CRegionUndoState tiles_before = tile_geometry_state(*region, layout);
    // The top-left handle makes the region larger and moves its corner.
    region->SetScale(2, 2);
    region->SetPosition(1, 2);
    undo.Push(command<CScaleUndoCommand>(layout, {region}, {stored(scale_before)},
                                         {stored(scale_state(*region, layout))}, "Scale"));
    undo.Stack().undo();
    EXPECT_DOUBLE_EQ(region->State().placement.scaleX, 1);
    EXPECT_EQ(region->pos(), QPointF(3000, 3000));
    undo.Stack().redo();
    EXPECT_DOUBLE_EQ(region->State().placement.scaleX, 2);
    EXPECT_EQ(region->pos(), QPointF(1000, 2000));

    // Puts the region back by hand to what `tiles_before` recorded, so the second command's before
    // state matches where its change begins.
    region->SetScale(1, 1);
    region->SetPosition(3, 3);
    // At scale 1 the picture is 2 inches wide, so a tiled width of 5 holds 5 / 2 = 2.5 steps.
    region->SetTiledWidth(5);
    region->SetPosition(0.5, 3);
    undo.Push(command<CTileGeometryUndoCommand>(layout, {region}, {stored(tiles_before)},
                                                {stored(tile_geometry_state(*region, layout))}, "Tile Geometry"));
    EXPECT_DOUBLE_EQ(region->State().placement.steps, 2.5);
    undo.Stack().undo();
    EXPECT_DOUBLE_EQ(region->State().placement.steps, 1);
    EXPECT_EQ(region->pos(), QPointF(3000, 3000));
}

TEST(RegionUndo, OnlyTheLastChangeCanBeUndoneAndNoChangeIsNotPushed)
{
    TestLayout layout;
    LayoutUndoStack undo(layout);
    Cv10Region* region = layout.add(2, 1);
    const auto move_to = [&](double x) {
        const CRegionUndoState before = position_state(*region, layout);
        region->SetPosition(x, 1);
        undo.Push(command<CPositionUndoCommand>(layout, {region}, {stored(before)},
                                                {stored(position_state(*region, layout))}, "Move"));
    };
    move_to(1);
    move_to(2);
    // Moves to where the region already stands, so before and after are equal and nothing may be
    // pushed.
    move_to(2);
    EXPECT_EQ(undo.Stack().count(), 1);
    undo.Stack().undo();
    // Back to 1 inch, where the second move began. Had the third, empty move replaced it on the
    // stack, undo would have left the region at 2000; had the first been kept, there would still
    // be something to undo.
    EXPECT_EQ(region->pos().x(), 1000);
    EXPECT_FALSE(undo.Stack().canUndo());
}

TEST(RegionUndo, FitToMarginsUndoesScaleCropAndPosition)
{
    TestLayout layout;
    LayoutUndoStack undo(layout);
    Cv10Region* region = layout.add(3, 2);
    region->SetCrop(0.1, 0.2, 0.5, 0.3);
    region->SetPosition(2, 3);
    // Nothing in TestLayout assigns pages, so the region is put on page 0 by hand before its state
    // is read and it is fitted.
    region->SetPages({0});
    const CRegionUndoState before = fit_to_margins_state(*region);
    region->FitToMargins(0.5f, 0.5f);
    undo.Push(command<CFitToMarginsUndoCommand>(layout, {region}, {stored(before)},
                                                {stored(fit_to_margins_state(*region))}, "Fit To Margins"));
    undo.Stack().undo();
    double left, top, width, height;
    region->GetCrop(left, top, width, height);
    // Crop values are compared with a tolerance of 1e-12, while the scale and position below are
    // expected to return to their starting values.
    EXPECT_NEAR(left, 0.1, 1e-12);
    EXPECT_NEAR(top, 0.2, 1e-12);
    EXPECT_NEAR(width, 0.5, 1e-12);
    EXPECT_NEAR(height, 0.3, 1e-12);
    EXPECT_DOUBLE_EQ(region->State().placement.scaleX, 1);
    EXPECT_EQ(region->pos(), QPointF(2000, 3000));
}

TEST(RegionUndo, DeletedRegionsComeBackInTheirOrder)
{
    TestLayout layout;
    LayoutUndoStack undo(layout);
    for (int i = 0; i < 5; ++i)
        layout.add(1, 1);
    // A copy, since the removals change the layout's own list.
    const std::vector<Cv10Region*> order = layout.regions;
    QList<QPointer<Cv10Region>> deleted;
    QVariantList before, after;
    // Taken out in an order of their own: the last first.
    for (const int i : {3, 1, 2}) {
        deleted << order[i];
        // Recorded while all five are still in the list, so each index is the original one.
        // Reading it after an earlier removal would give a shifted number.
        before << stored(delete_state(*order[i], layout, false));
        after << stored(delete_state(*order[i], layout, true));
    }
    for (const auto& region : deleted)
        layout.RemoveRegion(*region);
    undo.Push(command<CDeleteRegionUndoCommand>(layout, deleted, before, after, "Delete Images"));
    undo.Stack().undo();
    // Putting the regions back in the order listed would go wrong: from {0, 4}, inserting 3, then
    // 1, then 2 at their own indexes gives {0, 1, 2, 4, 3}. Inserting by rising index gives {0, 1,
    // 4}, {0, 1, 2, 4} and then the full order.
    EXPECT_EQ(layout.regions, order);
    undo.Stack().redo();
    EXPECT_EQ(layout.regions, (std::vector<Cv10Region*>{order[0], order[4]}));
    undo.Stack().undo();
    EXPECT_EQ(layout.regions, order);
}

TEST(RegionUndo, AReplacedDeletionDestroysOnlyTheRegionsStillOut)
{
    TestLayout layout;
    LayoutUndoStack undo(layout);
    Cv10Region* kept = layout.add(1, 1);
    Cv10Region* gone = layout.add(1, 1);
    // The command owns what it deleted; the test gives up its own hold.
    layout.owned.back().release();
    layout.RemoveRegion(*gone);
    // Turns null when the region is destroyed, which lets the test observe the destruction without
    // touching freed memory.
    QPointer<Cv10Region> watch(gone);
    undo.Push(command<CDeleteRegionUndoCommand>(layout, {gone}, {stored(CDeleteState{false, 1})},
                                                {stored(CDeleteState{true, 1})}, "Delete Image"));
    const CRegionUndoState before = position_state(*kept, layout);
    kept->SetPosition(4, 4);
    // Replaces the deletion on the stack. That command can no longer be undone, so it has to
    // destroy the region it took out; `kept` was never deleted and must survive.
    undo.Push(command<CPositionUndoCommand>(layout, {kept}, {stored(before)}, {stored(position_state(*kept, layout))},
                                            "Move"));
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(layout.regions, std::vector<Cv10Region*>{kept});
}

TEST(RegionUndo, UndoSkipsARegionDestroyedWithoutUndo)
{
    TestLayout layout;
    LayoutUndoStack undo(layout);
    Cv10Region* first = layout.add(1, 1);
    Cv10Region* second = layout.add(1, 1);
    QVariantList before, after;
    for (Cv10Region* region : {first, second})
        before << stored(position_state(*region, layout));
    first->SetPosition(5, 5);
    second->SetPosition(6, 6);
    for (Cv10Region* region : {first, second})
        after << stored(position_state(*region, layout));
    undo.Push(command<CPositionUndoCommand>(layout, {first, second}, before, after, "Move"));
    // Ungrouping a template destroys the regions of its frames without an undo of its own.
    layout.owned.front().reset();
    // The first entry's region no longer exists. Undo has to pass over it and still put the second
    // region back at the origin, where it was when its state was recorded.
    undo.Stack().undo();
    EXPECT_EQ(second->pos(), QPointF(0, 0));
}

TEST(RegionUndo, ADraggedRegionWithABackgroundUndoesWithItsBackground)
{
    TestLayout layout;
    LayoutUndoStack undo(layout);
    Cv10Region* region = layout.add(2, 1);
    region->SetPosition(1, 1);
    CBackgroundSettings solid;
    solid.colour = Qt::red;
    solid.extraLeft = 0.5;
    solid.extraTop = 0.25;
    region->SetBackground(solid);
    // With a background, pos() is the background's corner: 1 - 0.5 across and 1 - 0.25 down, so
    // 500 and 750.
    EXPECT_EQ(region->pos(), QPointF(500, 750));
    const CRegionUndoState before = position_state(*region, layout);
    // The rectangle keeps its size and only its corner moves, so this is a drag. It describes the
    // region with its background, so the picture lands at 3.5 + 0.5 = 4 across and 2.75 + 0.25 = 3
    // down.
    region->CommitMoveOrResize(QRectF(QPointF(3500, 2750), region->boundingRect().size()), false, Handle::None, false);
    EXPECT_DOUBLE_EQ(region->State().placement.positionX, 4);
    undo.Push(command<CPositionUndoCommand>(layout, {region}, {stored(before)},
                                            {stored(position_state(*region, layout))}, "Move"));
    for (int round = 0; round < 2; ++round) {
        undo.Stack().undo();
        EXPECT_EQ(region->pos(), QPointF(500, 750));
        EXPECT_DOUBLE_EQ(region->State().placement.positionX, 1);
        // The background keeps a position of its own, in inches, which must come back together
        // with the picture's.
        EXPECT_DOUBLE_EQ(region->State().framing.description.posY, 0.75);
        undo.Stack().redo();
        EXPECT_EQ(region->pos(), QPointF(3500, 2750));
        EXPECT_DOUBLE_EQ(region->State().placement.positionY, 3);
    }
}

} // namespace
} // namespace ov::app
