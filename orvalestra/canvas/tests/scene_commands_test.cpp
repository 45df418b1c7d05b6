/*
 * These tests drive the scene's commands for the current region (center, fit, rotate, original
 * size) and its clipboard, then check both the region's new state and the undo step handed to the
 * shell host. A command changes the region at once and leaves its record in `f.shell.commands`; a
 * test inspects the record there and then pushes it to an undo stack to take the change back.
 * Sizes and places go in as inches and come out of `pos()` as thousandths of an inch. Turns finish
 * later, so those tests run the event loop until the region signals them.
 */
#include "canvas/ui/canvas_clipboard.h"
#include "canvas/ui/canvas_undo_layout.h"
#include "canvas/ui/region_commands.h"
#include "scene_fixture.h"

#include "layout/model/undo/layout_undo_stack.h"
#include "shell/records/warning_kinds.h"

#include <gtest/gtest.h>

namespace ov::app::testing {
namespace {

class SceneCommands : public ::testing::Test {
protected:
    /// Hands what the scene pushed to the region model's history, as the main window does; true when it kept it.
    bool Adopt()
    {
        // With several commands waiting, the result speaks of the last one; with none it stays
        // false. A test that expects false therefore accepts either no command or one that changed
        // nothing.
        bool kept = false;
        for (auto& command : f.shell.commands) {
            // Asked before the push, since the move below leaves this pointer empty.
            kept = command->IsChanged();
            undo.Push(std::move(command));
        }
        // Drops the emptied pointers, so that the next size check counts from zero.
        f.shell.commands.clear();
        return kept;
    }

    CRegionGeometry Geometry(const Cv10Region& region) const
    {
        CRegionGeometry geometry;
        region.GetGeometry(geometry);
        return geometry;
    }

    SceneFixture f;
    // Declared after the fixture because it is built on the scene's undo target; it is also
    // destroyed first, while that target still exists.
    LayoutUndoStack undo{f.scene->UndoTarget()};
};

TEST_F(SceneCommands, WithoutACurrentRegionNothingHappens)
{
    // An answer is ready for the margins question, so the margins command cannot pass here merely
    // because it was cancelled.
    f.shell.fitMargins = FitMargins{0.5, 0.5};
    f.scene->Commands().CenterCurrentRegion();
    f.scene->Commands().FitCurrentRegion();
    f.scene->Commands().FitCurrentRegionToMargins();
    f.scene->Commands().RotateCurrentRegion(true);
    f.scene->Commands().RestoreOriginalSize();
    EXPECT_TRUE(f.shell.commands.empty());
}

TEST_F(SceneCommands, CenterIsOneStepAndASecondCenterChangesNothing)
{
    Cv10Region* region = f.Add(1, 1, 2, 2);
    f.scene->Commands().CenterCurrentRegion();
    ASSERT_EQ(f.shell.commands.size(), 1u);
    EXPECT_EQ(f.shell.commands[0]->text(), "Center");
    // On a page of 8.5 by 11 inches a 2 inch square leaves (8.5 - 2) / 2 = 3.25 and (11 - 2) / 2 =
    // 4.5 inches.
    EXPECT_EQ(region->pos(), QPointF(3250, 4500));
    EXPECT_TRUE(Adopt());
    f.scene->Commands().CenterCurrentRegion();
    EXPECT_FALSE(Adopt());
    // One undo reaches the starting place, which shows that the second center left no step of its
    // own on the stack.
    undo.Stack().undo();
    EXPECT_EQ(region->pos(), QPointF(1000, 1000));
}

TEST_F(SceneCommands, CenterOnASecondPageComesBackToItsExactPlace)
{
    f.scene->PageLayout().AddPage();
    // At 9 inches across, the region stands half an inch into the second page, which begins at
    // 8500 units. Centering has to add that origin to the 3250 it would use on the first page.
    Cv10Region* region = f.Add(9, 2, 2, 2);
    f.scene->Commands().CenterCurrentRegion();
    EXPECT_EQ(region->pos(), QPointF(8500 + 3250, 4500));
    Adopt();
    undo.Stack().undo();
    EXPECT_EQ(region->pos(), QPointF(9000, 2000));
    undo.Stack().redo();
    EXPECT_EQ(region->pos(), QPointF(8500 + 3250, 4500));
}

TEST_F(SceneCommands, FitToMarginsCoversTheAreaInsideTheMarginsAndUndoes)
{
    Cv10Region* region = f.Add(1, 1, 3, 2);
    f.shell.fitMargins = FitMargins{0.5, 0.5};
    f.scene->Commands().FitCurrentRegionToMargins();
    // 7.5 x 10 inches inside the margins: the larger scale, 5, covers 15 x 10 and keeps the middle half across.
    const CRegionGeometry fitted = Geometry(*region);
    // The width alone would need 7.5 / 3 = 2.5 and the height 10 / 2 = 5; covering the area takes
    // the larger.
    EXPECT_DOUBLE_EQ(fitted.scale_x, 5);
    double left, top, width, height;
    region->GetCrop(left, top, width, height);
    // The crop is in fractions of the picture: 7.5 of 15 inches is 0.5, and the rest is shared by
    // both sides, 0.25 each.
    EXPECT_DOUBLE_EQ(width, 0.5);
    EXPECT_DOUBLE_EQ(left, 0.25);
    EXPECT_DOUBLE_EQ(height, 1);
    EXPECT_EQ(region->pos(), QPointF(500, 500));
    ASSERT_EQ(f.shell.commands.size(), 1u);
    EXPECT_EQ(f.shell.commands[0]->text(), "Fit To Margins");
    Adopt();
    undo.Stack().undo();
    EXPECT_DOUBLE_EQ(Geometry(*region).scale_x, 1);
    EXPECT_EQ(region->pos(), QPointF(1000, 1000));
}

TEST_F(SceneCommands, FitToMarginsRecordsNothingWhenCancelledOrWithoutRoom)
{
    Cv10Region* region = f.Add(1, 1, 3, 2);
    // No answer stands for a cancelled question, and a negative margin is refused as well; neither
    // gets as far as pushing a command.
    const std::optional<FitMargins> answers[] = {std::nullopt, FitMargins{-0.1, 0.5}};
    for (const auto& answer : answers) {
        f.shell.fitMargins = answer;
        f.scene->Commands().FitCurrentRegionToMargins();
        EXPECT_TRUE(f.shell.commands.empty());
    }
    // 8.5 - 2 x 4.3 leaves -0.1 inch.
    f.shell.fitMargins = FitMargins{4.3, 0.5};
    f.scene->Commands().FitCurrentRegionToMargins();
    // Adopt is used instead of a check for an empty list, so an unchanged command may be pushed
    // here as long as the region stays put.
    EXPECT_FALSE(Adopt());
    EXPECT_EQ(region->pos(), QPointF(1000, 1000));
}

TEST_F(SceneCommands, FitLeavesABoundaryAlone)
{
    f.Add(1, 1, 2, 2);
    Cv10Region* boundary = f.scene->AddBoundaryRegion(QRectF(500, 500, 3000, 3000), {});
    // Makes the boundary the current region, so the commands below aim at it and not at the
    // picture added first.
    f.scene->SetActiveRegion(boundary);
    f.scene->Commands().FitCurrentRegion();
    f.scene->Commands().RestoreOriginalSize();
    f.scene->Commands().RotateCurrentRegion(true);
    EXPECT_TRUE(f.shell.commands.empty());
}

TEST_F(SceneCommands, TurnsRecordTheQuarterTurnCodeTheyEndAt)
{
    Cv10Region* region = f.Add(1, 1, 3, 2);
    // Counts finished turns. The rotation code is read only after this signal, because the command
    // returns before the turn is applied.
    int applied = 0;
    QObject::connect(region, &Cv10Region::TurnApplied, [&] { ++applied; });
    for (const int expected : {1, 2, 3, 0}) {
        f.scene->Commands().RotateCurrentRegion(true);
        // The fourth turn comes back to code 0, so the count to wait for is 4 there; for the
        // others the count equals the code.
        ASSERT_TRUE(wait_for([&] { return applied == (expected == 0 ? 4 : expected); }));
        EXPECT_EQ(region->State().placement.rotation, expected);
    }
    ASSERT_EQ(f.shell.commands.size(), 4u);
    EXPECT_EQ(f.shell.commands.back()->text(), "Rotate");
    // Leaves the four clockwise turns out of the history, so the undo below concerns just the turn
    // that follows.
    f.shell.commands.clear();

    f.scene->Commands().RotateCurrentRegion(false);
    ASSERT_TRUE(wait_for([&] { return applied == 5; }));
    // A turn the other way from code 0 wraps round to 3, not to -1.
    EXPECT_EQ(region->State().placement.rotation, 3);
    Adopt();
    undo.Stack().undo();
    EXPECT_EQ(region->State().placement.rotation, 0);
}

TEST_F(SceneCommands, TurningASeparationPlaneAsksFirst)
{
    Cv10Region* picture = f.Add(1, 1, 3, 2);
    CImageDescription description = picture->State().source.description;
    description.posX = 4;
    Cv10Region* plane = f.scene->AddSeparationRegion(*picture, description, {.index = 0, .name = "Cyan"});
    ASSERT_TRUE(plane->State().flags.has(RegionFlag::SeparationPlane));
    // The new plane has become the current region without a further call, so the rotation below is
    // aimed at it.
    ASSERT_EQ(f.scene->ActiveRegion(), plane);
    // The host now answers the warning with a refusal; the turn must then leave neither a command
    // nor a changed rotation.
    f.shell.acceptWarnings = false;
    f.scene->Commands().RotateCurrentRegion(true);
    ASSERT_EQ(f.shell.warnings.size(), 1u);
    EXPECT_EQ(f.shell.warnings[0].text, "Rotating of the separation may cause misalignment in dots. Are you sure?");
    EXPECT_EQ(f.shell.warnings[0].kind, kWarnRotateSeparations);
    EXPECT_TRUE(f.shell.commands.empty());
    EXPECT_EQ(plane->State().placement.rotation, 0);

    // Accepted, or not asked for again: the plane turns.
    f.shell.acceptWarnings = true;
    int applied = 0;
    QObject::connect(plane, &Cv10Region::TurnApplied, [&] { ++applied; });
    f.scene->Commands().RotateCurrentRegion(true);
    ASSERT_TRUE(wait_for([&] { return applied == 1; }));
    EXPECT_EQ(plane->State().placement.rotation, 1);
    EXPECT_EQ(f.shell.commands.size(), 1u);
}

TEST_F(SceneCommands, OriginalSizeIsOneScaleStep)
{
    Cv10Region* region = f.Add(1, 1, 2, 2);
    // Set directly on the region, this pushes no command, which is why the list holds exactly one
    // after the size is restored.
    region->SetScale(2, 2);
    f.scene->Commands().RestoreOriginalSize();
    EXPECT_DOUBLE_EQ(Geometry(*region).scale_x, 1);
    ASSERT_EQ(f.shell.commands.size(), 1u);
    EXPECT_EQ(f.shell.commands[0]->text(), "Scale");
    Adopt();
    undo.Stack().undo();
    EXPECT_DOUBLE_EQ(Geometry(*region).scale_x, 2);
}

TEST(LayoutClipboard, KeepsTheLastCopyAsItWasWhenCopied)
{
    SceneFixture f;
    Cv10Region* first = f.Add(1, 1, 2, 2);
    Cv10Region* second = f.Add(4, 1, 3, 1);
    EXPECT_TRUE(f.clipboard.Empty());
    // Pasting from an empty clipboard must not send the opening queue a request.
    f.scene->Clipboard().Paste(0);
    EXPECT_TRUE(f.opening.pasteRequests.empty());

    f.scene->Clipboard().CopyRegion(first);
    f.scene->Clipboard().CopyRegion(second);
    // Changed after the copy: the clipboard must hold the state at copying, so the paste below
    // still asks for 3 by 1 inches and not 6 by 2.
    second->SetScale(2, 2);
    EXPECT_FALSE(f.clipboard.HasTemplate());
    EXPECT_EQ(f.shell.actionUpdates, 2);

    f.scene->Clipboard().Paste(1);
    ASSERT_EQ(f.opening.pasteRequests.size(), 1u);
    EXPECT_EQ(f.opening.pasteRequests[0].size, QSizeF(3, 1));
    // The page passed to Paste travels with the request; PasteAtCurrent below sends the current
    // page, 0.
    EXPECT_EQ(f.opening.pasteRequests[0].firstPage, 1);
    f.scene->Clipboard().PasteAtCurrent();
    EXPECT_EQ(f.opening.pasteRequests.back().firstPage, 0);
    EXPECT_EQ(f.shell.pagesDockFocus, 1);

    // The opening thread answers with a free place.
    f.scene->Clipboard().SlotToPasteRegion(QPointF(2, 5));
    ASSERT_EQ(f.scene->Regions().size(), 3);
    Cv10Region* pasted = f.scene->PageLayout().LastRegion();
    // The answer is in inches, (2, 5), while the region stands in thousandths.
    EXPECT_EQ(pasted->pos(), QPointF(2000, 5000));
    EXPECT_DOUBLE_EQ(pasted->State().placement.scaleX, 1);
    EXPECT_EQ(pasted->State().placement.naturalWidth, 3);
    EXPECT_EQ(f.scene->ActiveRegion(), pasted);
    EXPECT_TRUE(pasted->isSelected());
    // The pasted region takes over the selection as well as the current place.
    EXPECT_FALSE(second->isSelected());
    EXPECT_EQ(pasted->Pages().pages, std::vector<int>{0});
    // A paste hands no undo step to the shell.
    EXPECT_TRUE(f.shell.commands.empty());
}

} // namespace
} // namespace ov::app::testing

#include "layout/model/templates/template_data.h"

namespace ov::app::testing {
namespace {

/// A template background of 4 x 4 inches at (1, 1) with one frame at (1, 1) inside it, holding a picture.
struct Template {
    // Builds the template by hand: the background is put into the layout first, then the picture
    // is added at (1, 1) + (1, 1) = (2, 2) inches, where the frame lies.
    explicit Template(SceneFixture& f)
    {
        CTemplateData data;
        data.width = data.height = 4;
        auto frame = std::make_unique<STemplateFrame>();
        frame->x = frame->y = 1;
        frame->width = frame->height = 2;
        data.frames.push_back(std::move(frame));
        CImageDescription description;
        description.posX = description.posY = 1;
        description.widthInches = description.heightInches = 4;
        background = new Cv10Region(*f.scene, description, data);
        f.scene->UndoTarget().InsertRegion(*background, 0);
        picture = f.Add(2, 2, 2, 2);
        // The link is kept on both sides, from picture to background here and from frame to
        // picture in the next line; copying a framed picture relies on finding its template.
        picture->SetTemplateBackground(background);
        background->TemplateFrames()->frames[0]->region = picture;
        // Adding the picture made it current, so the background is made current again for tests
        // that command the template.
        f.scene->SetActiveRegion(background);
    }
    Cv10Region* background = nullptr;
    Cv10Region* picture = nullptr;
};

TEST(TemplateCommands, CenterOfATemplateComesBackToItsExactPlace)
{
    SceneFixture f;
    LayoutUndoStack undo(f.scene->UndoTarget());
    f.scene->PageLayout().AddPage();
    Template t(f);
    // Puts the background one inch into the second page, at a quarter inch value, so an undo that
    // rounded or forgot the page origin would miss the exact place.
    t.background->SetPosition(9.5, 1.25);
    const QPointF before = t.background->pos();
    f.scene->Commands().CenterCurrentRegion();
    ASSERT_EQ(f.shell.commands.size(), 1u);
    // Makes sure the center really moved the template; without this the comparison after the undo
    // could pass on a command that did nothing.
    EXPECT_NE(t.background->pos(), before);
    undo.Push(std::move(f.shell.commands[0]));
    f.shell.commands.clear();
    undo.Stack().undo();
    EXPECT_EQ(t.background->pos(), before);
}

TEST(TemplateCommands, CopyingAFramedPictureCopiesItsTemplateAndPasteDeploysIt)
{
    SceneFixture f;
    Template t(f);
    f.scene->Clipboard().CopyRegion(t.picture);
    EXPECT_TRUE(f.clipboard.HasTemplate());
    EXPECT_EQ(f.scene->ClipboardContents(), PageHost::Clipboard::Template);
    // Pasted regions are appended, so the old count is also the index of the new background, and
    // the next index is its picture.
    const int before = f.scene->Regions().size();
    f.scene->Clipboard().Paste(0);
    // A new background and a new picture in its frame.
    ASSERT_EQ(f.scene->Regions().size(), before + 2);
    Cv10Region* background = f.scene->Regions()[before];
    Cv10Region* picture = f.scene->Regions()[before + 1];
    EXPECT_NE(background, t.background);
    EXPECT_TRUE(background->State().flags.has(RegionFlag::TemplateBackground));
    EXPECT_EQ(picture->OwnerTemplateBackground(), background);
    // The picture keeps the frame's offset of one inch each way from the new background, wherever
    // that was placed.
    EXPECT_EQ(picture->pos(), background->pos() + QPointF(1000, 1000));
    EXPECT_TRUE(f.opening.pasteRequests.empty());
}

TEST(TemplateCommands, AFrameThatFitsItsPictureToSizePastesThePictureWhereItStoodInTheFrame)
{
    SceneFixture f;
    Template t(f);
    // Set before the copy, so that the copied template carries this mode.
    t.background->TemplateFrames()->frames[0]->contentsMode = 1;
    // The picture was moved a little inside its frame after the template was deployed.
    t.picture->SetPosition(2.25, 2.5);
    f.scene->Clipboard().CopyRegion(t.picture);
    const int before = f.scene->Regions().size();
    f.scene->Clipboard().Paste(0);
    ASSERT_EQ(f.scene->Regions().size(), before + 2);
    const Cv10Region* background = f.scene->Regions()[before];
    const Cv10Region* picture = f.scene->Regions()[before + 1];
    // The offset is that of the moved picture, 2.25 - 1 and 2.5 - 1 inches, not the frame's own
    // 1000 by 1000.
    EXPECT_EQ(picture->pos() - background->pos(), QPointF(1250, 1500));
}

} // namespace
} // namespace ov::app::testing
