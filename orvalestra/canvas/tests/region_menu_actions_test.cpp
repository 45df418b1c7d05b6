// The region's context menu on the canvas: what it shows for regions of several kinds, and what its entries do.
#include "canvas/ui/canvas_page_actions.h"
#include "canvas/ui/canvas_pointer_host.h"
#include "canvas/ui/canvas_region_menu.h"
#include "scene_fixture.h"

#include "layout/model/region/region_actions.h"
#include "layout/model/templates/template_data.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace ov::app::testing {
namespace {

/// The menu as one line: titles, "|" for a separator, a submenu's entries in brackets, a disabled entry in parentheses.
QString Outline(const QMenu& menu)
{
    QStringList parts;
    for (const QAction* entry : menu.actions()) {
        if (entry->isSeparator()) {
            parts << "|";
            continue;
        }
        QString text = entry->isEnabled() ? entry->text() : "(" + entry->text() + ")";
        if (entry->menu())
            text += " [" + Outline(*entry->menu()) + "]";
        parts << text;
    }
    return parts.join(", ");
}

/// The entry reached by its titles, from the top of the menu through its submenus.
QAction* Entry(const QMenu& menu, const QStringList& path)
{
    for (QAction* entry : menu.actions()) {
        if (entry->text() != path.front())
            continue;
        if (path.size() == 1)
            return entry;
        return entry->menu() ? Entry(*entry->menu(), path.mid(1)) : nullptr;
    }
    return nullptr;
}

// Position and size are in inches. The x also goes into the file name, so a picture at 1 is
// boat1.tif and the clipboard test can tell pictures apart by path.
CImageDescription Picture(double x, double y, double width, double height, int source_kind = 0)
{
    CImageDescription description;
    description.valid = 1;
    description.filePath = QStringLiteral("/pictures/boat%1.tif").arg(x);
    description.posX = x;
    description.posY = y;
    description.widthInches = width;
    description.heightInches = height;
    description.pixelColumns = description.previewColumns = 40;
    description.pixelRows = description.previewRows = 30;
    description.channels = 3;
    description.bytesPerSample = 1;
    // One byte for each of 3 channels in 40 by 30 pixels, 3600 in all, to agree with the counts
    // set above.
    description.previewPixels.fill('\x40', 40 * 30 * 3);
    description.sourceKind = source_kind;
    return description;
}

// The same extra, in inches, on all four sides: 0.5 makes a 2 inch picture 2 + 2 * 0.5 = 3 inches
// wide.
CBackgroundSettings Solid(float extra)
{
    CBackgroundSettings settings;
    settings.type = static_cast<std::int32_t>(BackgroundType::Solid);
    settings.colour = Qt::red;
    settings.extraLeft = settings.extraTop = settings.extraRight = settings.extraBottom = extra;
    return settings;
}

class RegionMenuOnCanvas : public ::testing::Test {
protected:
    RegionMenuOnCanvas()
    {
        // Stands in for the popup, so no test has to wait for a window: it notes the menu as it
        // would be shown and hands back the chosen action. Null means the menu was closed without
        // a choice, and the test for an empty choice also keeps Entry from getting an empty path.
        f.scene->RegionMenus().SetMenuRunner([this](QMenu& menu, const QPoint&) -> QAction* {
            shown = Outline(menu);
            return choice.isEmpty() ? nullptr : Entry(menu, choice);
        });
    }

    Cv10Region* Add(double x, double y, double width, double height, int source_kind = 0)
    {
        return f.scene->AddRegion(Picture(x, y, width, height, source_kind));
    }

    /// Opens the region's menu, takes the entry of `path` and lets the action run, as a right click and a choice do.
    void Choose(Cv10Region& region, const QStringList& path)
    {
        choice = path;
        // The flag is raised by hand because no mouse press comes before this call. Tests then
        // look at whether the entry taken lowered it again.
        f.scene->RegionPointer().SetRegionMenuShown(true);
        f.scene->PointerHost().RunRegionMenu(region, QPoint(10, 10));
        QCoreApplication::processEvents();
    }

    // An empty path chooses nothing, so the menu is built and noted without a change to the
    // region. The flag stays raised afterwards.
    QString MenuOf(Cv10Region& region)
    {
        Choose(region, {});
        return shown;
    }

    // Turning and mirroring prepare the picture in a task; its result has to be in before the
    // state is checked.
    static void WaitForTasks(Cv10Region& region) { region.Tasks().Wait(RegionTasks::Slot::Preparation); }

    SceneFixture f;
    QStringList choice;
    QString shown;
};

TEST_F(RegionMenuOnCanvas, EachKindShowsItsEntriesAndOnlyWhatCanBeCarriedOutIsEnabled)
{
    // The pieces carry the separators at their own ends, here in front and in the mirror and
    // background pieces behind, which is why the expected texts join them with plain commas.
    const QString turn = "|, Rotate [Clockwise, Counter Clockwise], Center";
    const QString mirror = "Mirror [Vertically, Horizontally], |";
    const QString add_background = "Add background [Frame, Solid, Image, Gallery Wrap], |";
    const QString correct = "(Correct) [(Tone), (Cast), (Histograms), (Narrow/Wide Gamut), (Sharpening)]";
    const QString tail = "(High Res with Zoom in/out), (Contouring)";
    const QString stacking = "|, Bring To Top, Push To Bottom";

    Cv10Region* picture = Add(1, 1, 2, 2);
    EXPECT_EQ(MenuOf(*picture), "Copy, " + turn + ", Fit Proportionally, Fill Non-Proportionally, " + mirror +
                                    ", Add boundary..., " + add_background + ", " + correct + ", " + tail + ", " +
                                    stacking);

    // The source kind 3 brings the separations entry, and the background set next turns "Add
    // background" into "Remove background".
    Cv10Region* page = Add(4, 1, 2, 2, 3);
    page->SetBackground(Solid(0.25f));
    EXPECT_EQ(MenuOf(*page), "Copy, " + turn + ", Fit Proportionally, Fill Non-Proportionally, " + mirror +
                                 ", Add boundary..., Remove background, |, " + correct + ", " + tail +
                                 ", (Generate Separations), " + stacking);

    Cv10Region* text = nullptr;
    CTextSettings words;
    words.text = "Sea";
    f.scene->AddTextRegion(text, words, QPointF(1000, 5000));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(MenuOf(*text),
              "Copy, " + turn + ", " + mirror + ", (Edit text), " + add_background + ", " + tail + ", " + stacking);

    Cv10Region* boundary = f.scene->AddBoundaryRegion(QRectF(500, 7000, 3000, 3000), CBackgroundSettings{});
    ASSERT_NE(boundary, nullptr);
    EXPECT_EQ(MenuOf(*boundary), "Copy boundary, " + turn);

    // The template data makes this region a template's background, whose menu offers ungrouping
    // and turning but no fitting, mirroring or stacking. The scene takes ownership of it.
    Cv10Region* background =
        f.scene->AddRebuiltRegion(std::make_unique<Cv10Region>(*f.scene, Picture(1, 9, 3, 2), CTemplateData{}));
    EXPECT_EQ(MenuOf(*background), "Copy template, Ungroup Template, " + turn);
}

TEST_F(RegionMenuOnCanvas, TurnsAndMirrorsTheRegionWithoutAnUndoStep)
{
    Cv10Region* region = Add(1, 1, 3, 2);
    Choose(*region, {"Mirror", "Horizontally"});
    WaitForTasks(*region);
    EXPECT_TRUE(region->State().placement.flipLeftRight);
    EXPECT_FALSE(region->State().placement.flipTopBottom);
    // Mirroring toggles: the second time clears the flag that the first one set.
    Choose(*region, {"Mirror", "Horizontally"});
    WaitForTasks(*region);
    EXPECT_FALSE(region->State().placement.flipLeftRight);
    Choose(*region, {"Mirror", "Vertically"});
    WaitForTasks(*region);
    EXPECT_TRUE(region->State().placement.flipTopBottom);
    EXPECT_EQ(region->State().placement.rotation, 0);

    Choose(*region, {"Rotate", "Clockwise"});
    // The turn may not be there after a single wait for the task, so task and state are looked at
    // again until the rotation has changed.
    ASSERT_TRUE(wait_for([&] {
        WaitForTasks(*region);
        // Rotation counts quarter turns counter clockwise: one clockwise from 0 gives 3, and one
        // counter clockwise from 3 comes round to 0.
        return region->State().placement.rotation == 3;
    }));
    // The 3 by 2 inch picture lies on its side, so its bounds swap width and height.
    EXPECT_EQ(region->boundingRect().size(), QSizeF(2000, 3000));
    Choose(*region, {"Rotate", "Counter Clockwise"});
    ASSERT_TRUE(wait_for([&] {
        WaitForTasks(*region);
        return region->State().placement.rotation == 0;
    }));
    EXPECT_TRUE(f.shell.commands.empty());
    EXPECT_FALSE(f.scene->RegionPointer().RegionMenuShown());
}

TEST_F(RegionMenuOnCanvas, ASeparationPlaneTurnsOnlyOnceTheWarningIsAccepted)
{
    Cv10Region* reference = Add(1, 1, 2, 2);
    CImageDescription plane = Picture(1, 1, 2, 2);
    Cv10Region* cyan = f.scene->AddSeparationRegion(*reference, plane, {});
    ASSERT_NE(cyan, nullptr);
    // The shell answers the warning with no, so the one warning is asked and the plane keeps its
    // rotation.
    f.shell.acceptWarnings = false;
    Choose(*cyan, {"Rotate", "Clockwise"});
    WaitForTasks(*cyan);
    ASSERT_EQ(f.shell.warnings.size(), 1u);
    EXPECT_EQ(f.shell.warnings[0].text, "Rotating of the separation may cause misalignment in dots. Are you sure?");
    EXPECT_EQ(cyan->State().placement.rotation, 0);
}

TEST_F(RegionMenuOnCanvas, CenterAndFillAreOneUndoStepEachAndClearTheMenuFlag)
{
    Cv10Region* region = Add(1, 1, 2, 2);
    Cv10Region* other = Add(5, 5, 1, 1);
    // Adding a region makes it the active one. The test needs this: the menu is opened for a
    // region that is not active.
    ASSERT_EQ(f.scene->ActiveRegion(), other);
    // The menu's region, not the current one.
    Choose(*region, {"Center"});
    // On a page of 8.5 by 11 inches, (8.5 - 2) / 2 = 3.25 and (11 - 2) / 2 = 4.5.
    EXPECT_EQ(region->pos(), QPointF(3250, 4500));
    EXPECT_EQ(other->pos(), QPointF(5000, 5000));
    EXPECT_FALSE(f.scene->RegionPointer().RegionMenuShown());
    Choose(*region, {"Fill Non-Proportionally"});
    ASSERT_EQ(f.shell.commands.size(), 2u);
    EXPECT_EQ(f.shell.commands[0]->text(), "Center");
    EXPECT_EQ(f.shell.commands[1]->text(), "Fill");
    // Filling stretches the region to exactly the first page's margins, whatever its proportions
    // were.
    EXPECT_EQ(QRectF(region->pos(), region->boundingRect().size()), f.scene->PageLayout().PageFrameAt(0)->margins);
}

TEST_F(RegionMenuOnCanvas, StackingMovesTheRegionAndLeavesTheFlagForTheNextPress)
{
    Cv10Region* bottom = Add(1, 1, 2, 2);
    Add(2, 2, 2, 2);
    Cv10Region* top = Add(3, 3, 2, 2);
    Choose(*bottom, {"Bring To Top"});
    // The last region in the layout is the topmost one; the first is painted first and so lies
    // beneath the others.
    EXPECT_EQ(f.scene->PageLayout().LastRegion(), bottom);
    // Unlike centering, turning or mirroring, a change of stacking does not lower the flag.
    EXPECT_TRUE(f.scene->RegionPointer().RegionMenuShown());
    Choose(*top, {"Push To Bottom"});
    EXPECT_EQ(f.scene->PageLayout().FirstRegion(), top);
    EXPECT_EQ(f.PaintOrder().front(), top);
}

TEST_F(RegionMenuOnCanvas, CopyPutsTheRegionOnTheClipboardUnlessABoundaryHoldsIt)
{
    Cv10Region* region = Add(1, 1, 2, 2);
    Choose(*region, {"Copy"});
    ASSERT_NE(f.clipboard.Region(), nullptr);
    EXPECT_EQ(f.clipboard.Region()->State().source.description.filePath, "/pictures/boat1.tif");

    Cv10Region* boundary = f.scene->AddBoundaryRegion(QRectF(4000, 4000, 4000, 4000), CBackgroundSettings{});
    Cv10Region* inside = Add(5, 5, 1, 1);
    // Whether a boundary encloses a region is worked out here, so it has to run once both are in
    // the scene. The boundary spans 4 to 8 inches and the picture 5 to 6.
    f.scene->PointerHost().RefreshBoundaries();
    ASSERT_EQ(inside->EnclosingBoundary(), boundary);
    Choose(*inside, {"Copy"});
    // Had the copy gone through, the path would be boat5.tif; the clipboard still holds the first
    // picture.
    EXPECT_EQ(f.clipboard.Region()->State().source.description.filePath, "/pictures/boat1.tif");
}

TEST_F(RegionMenuOnCanvas, RemoveBackgroundGivesThePictureItsOwnSizeBack)
{
    Cv10Region* region = Add(1, 1, 2, 2);
    // Taken before the background is set, since that widens the region's bounds by half an inch on
    // every side.
    const QRectF before(region->pos(), region->boundingRect().size());
    region->SetBackground(Solid(0.5f));
    ASSERT_EQ(region->boundingRect().size(), QSizeF(3000, 3000));
    Choose(*region, {"Remove background"});
    WaitForTasks(*region);
    EXPECT_FALSE(region->State().flags.has(RegionFlag::Background));
    EXPECT_EQ(QRectF(region->pos(), region->boundingRect().size()), before);
    // The menu offers a background again.
    Choose(*region, {});
    EXPECT_TRUE(shown.contains("Add background [Frame, Solid, Image, Gallery Wrap]"));
}

TEST_F(RegionMenuOnCanvas, ADisabledEntryDoesNothing)
{
    Cv10Region* region = Add(1, 1, 2, 2);
    Choose(*region, {"Correct", "Tone"});
    Choose(*region, {"Contouring"});
    EXPECT_FALSE(region->State().flags.has(RegionFlag::Background));
    EXPECT_TRUE(f.shell.commands.empty());
    // Nothing ran: the flag waits for the next press.
    EXPECT_TRUE(f.scene->RegionPointer().RegionMenuShown());
}

TEST_F(RegionMenuOnCanvas, UngroupingLeavesThePicturesAsRegionsOfTheirOwnAndTheBackgroundGoes)
{
    Cv10Region* background =
        f.scene->AddRebuiltRegion(std::make_unique<Cv10Region>(*f.scene, Picture(1, 1, 6, 8), CTemplateData{}));
    Cv10Region* held = Add(2, 2, 2, 3);
    auto frame = std::make_unique<STemplateFrame>();
    // Frame positions count from the background's corner: the picture at 2 inches lies 1 inch
    // inside a background that starts at 1.
    frame->x = 1;
    frame->y = 1;
    frame->width = 2;
    frame->height = 3;
    frame->region = held;
    // Frame and picture have to point at each other: the picture finds its template through this
    // link, and the template finds the picture through the frame.
    held->SetTemplateBackground(background);
    background->TemplateFrames()->frames.push_back(std::move(frame));
    // Becomes null when the region is destroyed, which may come only after the menu call has
    // returned; hence the wait near the end.
    const QPointer<Cv10Region> gone(background);

    // From the framed picture's menu: the whole template ungroups.
    Choose(*held, {"Ungroup Template"});
    EXPECT_FALSE(f.scene->Regions().contains(background));
    EXPECT_EQ(f.scene->Regions(), QList<Cv10Region*>{held});
    EXPECT_FALSE(held->State().flags.has(RegionFlag::InTemplateFrame));
    EXPECT_EQ(held->OwnerTemplateBackground(), nullptr);
    EXPECT_EQ(held->pos(), QPointF(2000, 2000));
    EXPECT_TRUE(wait_for([&] { return gone.isNull(); }));
    EXPECT_TRUE(f.shell.commands.empty());
}

TEST_F(RegionMenuOnCanvas, ThePopupRunsTheEntryClickedInIt)
{
    Cv10Region* region = Add(1, 1, 2, 2);
    Add(5, 5, 1, 1);
    // An empty runner brings back the real popup, which holds the call until it closes.
    f.scene->RegionMenus().SetMenuRunner({});
    bool clicked = false;
    // Queued before the menu opens, because the call below does not return while it is up; the
    // timer fires inside the menu's own event loop.
    QTimer::singleShot(0, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        QAction* center = Entry(*popup, {"Center"});
        if (!center)
            return;
        clicked = true;
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(center).center());
    });
    // A way out: if the click missed, the popup is closed after three seconds and the test fails
    // on the check of `clicked` instead of hanging.
    QTimer::singleShot(3000, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    f.scene->PointerHost().RunRegionMenu(*region, QPoint(40, 40));
    QCoreApplication::processEvents();
    ASSERT_TRUE(clicked);
    EXPECT_EQ(region->pos(), QPointF(3250, 4500));
    ASSERT_EQ(f.shell.commands.size(), 1u);
    EXPECT_EQ(f.shell.commands[0]->text(), "Center");
}

/// The page's context menu as a right click on the page shows it.
QString PageMenuOf(Cv10RegionsScene& scene, Cv10Page& page)
{
    QString shown;
    QTimer::singleShot(0, [&shown] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            shown = Outline(*menu);
            menu->close();
        }
    });
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    event.setScenePos(page.SceneRect().center());
    event.setScreenPos(QPoint(10, 10));
    scene.sendEvent(&page, &event);
    return shown;
}

TEST_F(RegionMenuOnCanvas, ThePageMenuAndTheDoubleClickOfferOnlyWhatAWindowTakesUp)
{
    Cv10Page& page = *f.scene->PageItem(0);
    // The boundary dialog is the scene's own.
    EXPECT_EQ(PageMenuOf(*f.scene, page), "(Shuffle), (Add Text), Add Boundary");
    int shuffles = 0, texts = 0;
    // An entry is enabled once something is connected to its signal, so the connection alone
    // changes the next menu from "(Shuffle)" to "Shuffle".
    QObject::connect(&f.scene->PageActions(), &CanvasPageActions::ShuffleRequested, [&] { ++shuffles; });
    QObject::connect(&f.scene->PageActions(), &CanvasPageActions::TextRequested, [&] { ++texts; });
    EXPECT_EQ(PageMenuOf(*f.scene, page), "Shuffle, Add Text, Add Boundary");

    // A double click opens the crop window only where there is one; before that it neither asks nor warns.
    Cv10Region* framed = Add(1, 1, 2, 2);
    framed->SetBackground(Solid(0.25f));
    QGraphicsSceneMouseEvent click(QEvent::GraphicsSceneMouseDoubleClick);
    click.setButton(Qt::LeftButton);
    click.setScenePos(framed->sceneBoundingRect().center());
    f.scene->sendEvent(framed, &click);
    // With nobody connected to the crop signal, the double click on the framed picture passes in
    // silence.
    EXPECT_TRUE(f.shell.messages.isEmpty()) << f.shell.messages.join("; ").toStdString();
    int crops = 0;
    QObject::connect(&f.scene->PointerHost(), &CanvasPointerHost::SmartCropRequested, [&] { ++crops; });
    f.scene->sendEvent(framed, &click);
    EXPECT_EQ(f.shell.messages.size(), 1) << "a framed picture says why it is not cropped";
    Cv10Region* plain = Add(4, 1, 2, 2);
    click.setScenePos(plain->sceneBoundingRect().center());
    f.scene->sendEvent(plain, &click);
    // The framed picture gave a message instead of a crop request, so the one request counted is
    // the plain picture's.
    EXPECT_EQ(crops, 1);
}

} // namespace
} // namespace ov::app::testing
