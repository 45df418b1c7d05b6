/*
 * Shuffles regions in a test scene and judges the result by rules instead of stored positions:
 * rooms stay inside their pages, don't overlap, and come back on undo. A test builds a fixture,
 * runs CanvasShuffle on its scene, and then finds the resulting undo command in the fixture's
 * shell. No undo stack runs here, so the tests call redo and undo by hand, starting with the redo
 * that a stack performs when it takes a command. The snapshots from placements are compared before
 * and after each step, while ExpectPacked checks the geometry.
 */
#include "canvas/ui/canvas_shuffle.h"
#include "scene_fixture.h"

#include "canvas/ui/canvas_page_actions.h"
#include "canvas/ui/canvas_page_items.h"
#include "layout/model/templates/template_data.h"
#include "layout/ui/shuffle/shuffle_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>

namespace ov::app::testing {
namespace {

// A snapshot of one region, held by value, so it stays as it was when the shuffle later moves the
// region.
struct Placed {
    QPointF pos;
    int rotation;
    std::vector<int> pages;

    // Lets whole vectors of snapshots be compared with one EXPECT_EQ; position, turn and page list
    // must all agree.
    bool operator==(const Placed&) const = default;
};

// GoogleTest finds this overload through the type's namespace and uses it when a comparison fails;
// without it the message would show raw bytes.
void PrintTo(const Placed& p, std::ostream* out)
{
    *out << "(" << p.pos.x() << ", " << p.pos.y() << ") turn " << p.rotation << " pages";
    for (const int page : p.pages)
        *out << " " << page;
}

/// Where each region is, and on which pages. A region larger than the page lies on every page added under it.
std::vector<Placed> placements(const Cv10RegionsScene& scene, const Cv10Region* oversize = nullptr)
{
    // Entries follow the order of scene.Regions() and carry no identity, so two snapshots match
    // only if that order is also the same. An undo that restored positions but reordered the
    // regions would show up as a difference wherever the reordered entries differ.
    std::vector<Placed> out;
    for (const Cv10Region* region : scene.Regions())
        out.push_back({region->pos(), region->State().placement.rotation,
                       region == oversize ? std::vector<int>{} : region->Pages().pages});
    return out;
}

/// A letter page with half-inch margins, crop marks and labels, quarter- and half-inch gutters, and pictures of
/// many shapes spread over it, one of them larger than the page either way.
class ShuffleFixture : public SceneFixture {
public:
    // With pictures false the scene keeps the same page, margins, marks and gutters but starts
    // empty, and oversize stays null; the test then adds its own regions.
    explicit ShuffleFixture(bool pictures = true)
    {
        SAppPreferences& prefs = settings.Preferences;
        SetQuarterInchCropMarks(prefs);
        prefs.PrintAnnotation = true;
        prefs.PrintAnnotationName = true;
        prefs.GutterLeftRight = 0.25f;
        prefs.GutterTopBottom = 0.5f;
        LayoutPageSize size;
        size.SetMargins({0.5f, 0.5f, 0.5f, 0.5f});
        scene->PageLayout().SetPageSize(size);
        if (!pictures)
            return;
        // The fixed seed repeats the same pictures from run to run. The distribution's algorithm
        // and the order in which the four arguments of Add are evaluated are left to the compiler
        // and library, so checks must not rely on exact sizes or positions.
        std::mt19937 random(40);
        std::uniform_real_distribution<double> side(0.5, 4.5);
        for (int i = 0; i < 14; ++i)
            Add(side(random), side(random), side(random), side(random));
        Add(1, 1, 3, 3);
        // At 20 by 30 inches it exceeds a letter page of 8.5 by 11 in both orientations, so a
        // shuffle has to leave it where it is.
        oversize = Add(2, 2, 20, 30);
    }

    /// Each picture's footprint as the canvas draws it, label and marks, with half a gutter around it.
    QRectF Room(const Cv10Region& region) const
    {
        const SAppPreferences& prefs = settings.Preferences;
        // Gutters are in inches and the scene has 1000 units to the inch, so 500 gives half a
        // gutter: 0.25 becomes 125 units at the left and right, 0.5 becomes 250 at the top and
        // bottom. Two rooms that just touch therefore stand one full gutter apart.
        const double gx = prefs.GutterLeftRight * 500;
        const double gy = prefs.GutterTopBottom * 500;
        return scene->Decorator().FootprintRect(region).adjusted(-gx, -gy, gx, gy);
    }

    // Null when the fixture is built without pictures. Passed as the region to skip, null matches
    // no region, so all of them are checked.
    Cv10Region* oversize = nullptr;
};

/// Every room but `skip`'s lies inside the printable rectangle of its page grown by half gutters, apart from the
/// others; returns how many of them stand turned.
int ExpectPacked(const ShuffleFixture& f, const std::string& what, const Cv10Region* skip = nullptr)
{
    // Uses EXPECT throughout because the function returns a value, and GoogleTest's ASSERT macros
    // work only in functions returning void. A region off every page is reported and then passed
    // over, since there is no page item to measure it against.
    std::vector<QRectF> rooms;
    int turned = 0;
    for (const Cv10Region* region : f.scene->Regions()) {
        if (region == skip)
            continue;
        // Counted before the page check, so a turned region that landed off the pages still
        // counts.
        turned += region->State().placement.rotation != 0 ? 1 : 0;
        const QRectF room = f.Room(*region);
        // The page is chosen by the region's position, not by its room, which reaches further out
        // by the label, marks and half gutters.
        const int page = f.scene->PageLayout().PageNumberAt(region->pos());
        EXPECT_GE(page, 0) << what;
        if (page < 0)
            continue;
        // 125 and 250 are the half gutters that Room adds, written out for this fixture's
        // preferences; change the gutters there and these must follow. The extra 1e-6 absorbs
        // rounding for rooms that lie exactly on the edge.
        const QRectF allowed =
            f.scene->PageItem(page)->PrintableRect().adjusted(-125 - 1e-6, -250 - 1e-6, 125 + 1e-6, 250 + 1e-6);
        EXPECT_TRUE(allowed.contains(room))
            << what << " room " << room.x() << "," << room.y() << " " << room.width() << "x" << room.height();
        // Each room is compared with those accepted before it, so each pair is tested once. The
        // intersection of separate rectangles is empty and has area 0, and rooms sharing only an
        // edge pass too.
        for (const QRectF& other : rooms)
            EXPECT_LT((room & other).width() * (room & other).height(), 1e-6)
                << what << " " << room.x() << "," << room.y() << " " << room.width() << "x" << room.height() << " and "
                << other.x() << "," << other.y() << " " << other.width() << "x" << other.height();
        rooms.push_back(room);
    }
    return turned;
}

/// The highest page that holds a region other than `skip`.
int LastPageUsed(const ShuffleFixture& f, const Cv10Region* skip)
{
    // Stays -1 when nothing but the skipped region exists; callers add 1 to get the number of
    // pages needed, which is then 0.
    int last = -1;
    for (const Cv10Region* region : f.scene->Regions())
        if (region != skip)
            last = std::max(last, f.scene->PageLayout().PageNumberAt(region->pos()));
    return last;
}

TEST(CanvasShuffle, EachAlgorithmPacksEveryRoomInsideItsPageApartFromTheOthers)
{
    for (const int code : {3, 4, 5}) {
        const std::string what = "code " + std::to_string(code);
        ShuffleFixture f;
        CanvasShuffle shuffle(*f.scene, nullptr);
        const QPointF oversize_at = f.oversize->pos();
        const std::vector<Placed> before = placements(*f.scene, f.oversize);
        const int pages_before = f.scene->PageLayout().PageCount();
        shuffle.Shuffle(code);

        EXPECT_EQ(f.oversize->pos(), oversize_at) << what;
        // At least one region must have been turned, otherwise the undo and redo checks below
        // would exercise moves alone.
        EXPECT_GT(ExpectPacked(f, what, f.oversize), 0) << what;
        const int pages_after = f.scene->PageLayout().PageCount();
        EXPECT_GT(pages_after, pages_before) << what;
        // Pages come for the regions that fit on one, none for the region that fits on no page.
        EXPECT_EQ(pages_after, std::max(pages_before, LastPageUsed(f, f.oversize) + 1)) << what;

        // Stops the test here if the count is wrong, because front() on an empty list is
        // undefined.
        ASSERT_EQ(f.shell.commands.size(), 1u) << what;
        CUndoCommand& command = *f.shell.commands.front();
        EXPECT_EQ(command.text(), QStringLiteral("Shuffle"));
        const std::vector<Placed> after = placements(*f.scene, f.oversize);
        EXPECT_NE(after, before);
        // What the undo stack runs as it takes the step, which finds the change made.
        command.redo();
        EXPECT_EQ(placements(*f.scene, f.oversize), after) << what;
        EXPECT_EQ(f.scene->PageLayout().PageCount(), pages_after) << what;
        command.undo();
        EXPECT_EQ(placements(*f.scene, f.oversize), before) << what;
        // Undo has to take away the added pages as well as move the regions back, and the page
        // items in the scene must agree with the layout's page count.
        EXPECT_EQ(f.scene->PageLayout().PageCount(), pages_before) << what << " undone";
        EXPECT_EQ(f.scene->PageItems().Items().size(), static_cast<std::size_t>(pages_before)) << what;
        command.redo();
        EXPECT_EQ(placements(*f.scene, f.oversize), after) << what;
        EXPECT_EQ(f.scene->PageLayout().PageCount(), pages_after) << what << " redone";
        EXPECT_EQ(f.scene->PageItems().Items().size(), static_cast<std::size_t>(pages_after)) << what;
    }
}

TEST(CanvasShuffle, ASecondShuffleRepacksWhatTheFirstTurnedAndUndoesBackToTheFirst)
{
    struct Case {
        int first;
        int second;
    };
    // Three pairs repeat a code and three mix two codes, so a shuffle also meets a layout packed
    // by a different algorithm.
    for (const Case c : {Case{3, 3}, Case{4, 4}, Case{5, 5}, Case{5, 3}, Case{3, 4}, Case{4, 5}}) {
        const std::string what = "codes " + std::to_string(c.first) + " then " + std::to_string(c.second);
        ShuffleFixture f;
        CanvasShuffle shuffle(*f.scene, nullptr);
        shuffle.Shuffle(c.first);
        // The second shuffle must start from regions that are already turned; without any, this
        // case would prove nothing about repacking them.
        ASSERT_GT(ExpectPacked(f, what + ", first", f.oversize), 0) << what;
        const std::vector<Placed> first = placements(*f.scene, f.oversize);
        const int pages_first = f.scene->PageLayout().PageCount();

        shuffle.Shuffle(c.second);
        ExpectPacked(f, what, f.oversize);
        // The pages the first added stay, even where the second needs fewer.
        EXPECT_EQ(f.scene->PageLayout().PageCount(), std::max(pages_first, LastPageUsed(f, f.oversize) + 1)) << what;
        ASSERT_EQ(f.shell.commands.size(), 2u) << what;
        const std::vector<Placed> second = placements(*f.scene, f.oversize);
        // The last command belongs to the second shuffle. Its undo must return to the first
        // shuffle's placements and page count, not to the fixture's original layout.
        CUndoCommand& command = *f.shell.commands.back();
        command.redo();
        command.undo();
        EXPECT_EQ(placements(*f.scene, f.oversize), first) << what;
        EXPECT_EQ(f.scene->PageLayout().PageCount(), pages_first) << what;
        command.redo();
        EXPECT_EQ(placements(*f.scene, f.oversize), second) << what;
    }
}

TEST(CanvasShuffle, TheShuffleAndItsUndoAndRedoRefreshEachRegionOnce)
{
    // Each refresh of a region's pages and decorations tells the shell to follow the region, unless it is the
    // current one, which none is here.
    ShuffleFixture f;
    f.scene->SetActiveRegion(nullptr);
    std::map<const Cv10Region*, int> refreshes;
    f.shell.onFollowRegion = [&](const Cv10Region& region) { ++refreshes[&region]; };
    // Reading a missing key from the map inserts 0, so a region that was never refreshed compares
    // as 0 instead of failing the lookup. The counts are cleared afterwards so that each step
    // starts from zero.
    const auto expect_once_each = [&](const char* step, const Cv10Region* still) {
        for (const Cv10Region* region : f.scene->Regions())
            EXPECT_EQ(refreshes[region], region == still ? 0 : 1) << step << " " << region->State().placement.rotation;
        refreshes.clear();
    };
    CanvasShuffle shuffle(*f.scene, nullptr);
    shuffle.Shuffle(5);
    ASSERT_EQ(f.shell.commands.size(), 1u);
    // Turned regions matter here: a region that is both rotated and moved must still be refreshed
    // once, not once for each change.
    EXPECT_TRUE(std::ranges::any_of(f.scene->Regions(),
                                    [](const Cv10Region* region) { return region->State().placement.rotation != 0; }));
    expect_once_each("shuffle", f.oversize);
    CUndoCommand& command = *f.shell.commands.front();
    // No check stands between this redo and the undo, so their refreshes are added together. The
    // expected total of one means the first redo, finding the change already made, must refresh
    // nothing.
    command.redo();
    command.undo();
    expect_once_each("undo", nullptr);
    command.redo();
    expect_once_each("redo", nullptr);
}

TEST(CanvasShuffle, ARegionTurnedToFitKeepsRoomForItsLabelWrappedAnew)
{
    for (const int code : {3, 4, 5}) {
        // Starts without pictures, so oversize is null and ExpectPacked below checks the panorama
        // too. The printable width is 8.5 - 2 * 0.5 = 7.5 inches, less than the panorama's 7.6.
        ShuffleFixture f(false);
        // Wider than the page, it fits only turned, where its name takes many lines under it.
        Cv10Region* panorama = f.Add(
            1, 1, 7.6, 1.2, QStringLiteral("/pictures/a panorama of the harbour at dawn, from the lighthouse.tif"));
        // Small pictures fill the page beside it and then below it.
        for (int i = 0; i < 24; ++i)
            f.Add(1 + 0.5 * (i % 10), 3 + 0.5 * (i / 10), 0.4, 0.4);
        CanvasShuffle shuffle(*f.scene, nullptr);
        shuffle.Shuffle(code);

        EXPECT_NE(panorama->State().placement.rotation, 0) << code;
        ExpectPacked(f, "code " + std::to_string(code));
    }
}

TEST(CanvasShuffle, PicturesInATemplateRideAlongWithItsBackground)
{
    for (const int code : {3, 4, 5}) {
        SceneFixture f;
        Cv10Region* picture = f.Add(1.5, 1.5, 2, 2);
        CTemplateData data;
        auto frame = std::make_unique<STemplateFrame>();
        // The frame starts 0.5 inch inside a background placed at 1 inch, which puts it at 1.5,
        // where the picture of the same 2 by 2 size already lies.
        frame->x = frame->y = 0.5f;
        frame->width = frame->height = 2;
        data.frames.push_back(std::move(frame));
        CImageDescription description;
        description.posX = description.posY = 1;
        description.widthInches = 3;
        description.heightInches = 3;
        Cv10Region* background = f.scene->AddRebuiltRegion(std::make_unique<Cv10Region>(*f.scene, description, data));
        // The link is made in both directions: the frame points to its picture and the picture to
        // its background.
        background->TemplateFrames()->frames.front()->region = picture;
        picture->SetTemplateBackground(background);
        Cv10Region* other = f.Add(5, 5, 7, 1);
        const QPointF offset = picture->pos() - background->pos();
        const QPointF picture_at = picture->pos();

        CanvasShuffle shuffle(*f.scene, nullptr);
        shuffle.Shuffle(code);
        EXPECT_NE(background->pos(), QPointF(1000, 1000)) << code;
        EXPECT_EQ(picture->pos() - background->pos(), offset) << code;
        EXPECT_EQ(background->State().placement.rotation, 0) << code;
        EXPECT_NE(other->pos(), QPointF(5000, 5000)) << code;
        ASSERT_EQ(f.shell.commands.size(), 1u);
        CUndoCommand& command = *f.shell.commands.front();
        // Three regions move but the command lists two. The picture's position must still come
        // back on undo, which the checks below confirm.
        EXPECT_EQ(command.Regions().size(), 2) << "the framed picture moves with its background";
        command.redo();
        command.undo();
        EXPECT_EQ(picture->pos(), picture_at) << code;
        EXPECT_EQ(background->pos(), QPointF(1000, 1000)) << code;
    }
}

TEST(CanvasShuffle, ATemplateTurnedToFitTakesItsPicturesAlong)
{
    SceneFixture f;
    Cv10Region* picture = f.Add(1.5, 1.5, 2, 2);
    CTemplateData data;
    // At 10 by 3 inches the background has to be turned to fit, and the framed picture must turn
    // and move with it.
    data.width = 10;
    data.height = 3;
    auto frame = std::make_unique<STemplateFrame>();
    frame->x = frame->y = 0.5f;
    frame->width = frame->height = 2;
    data.frames.push_back(std::move(frame));
    CImageDescription description;
    description.posX = description.posY = 1;
    description.widthInches = 10;
    description.heightInches = 3;
    Cv10Region* background = f.scene->AddRebuiltRegion(std::make_unique<Cv10Region>(*f.scene, description, data));
    background->TemplateFrames()->frames.front()->region = picture;
    picture->SetTemplateBackground(background);

    CanvasShuffle shuffle(*f.scene, nullptr);
    shuffle.Shuffle(5);
    EXPECT_NE(background->State().placement.rotation, 0);
    const QRectF outer = background->sceneBoundingRect();
    EXPECT_TRUE(outer.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(picture->sceneBoundingRect()))
        << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height() << " holds "
        << picture->sceneBoundingRect().x() << "," << picture->sceneBoundingRect().y();
    // Upright, the 10 by 3 background is wider than tall; a quarter turn makes its scene rectangle
    // taller than wide.
    EXPECT_LT(outer.width(), outer.height());
}

TEST(CanvasShuffle, ALayoutWithoutRegionsPushesNoStep)
{
    SceneFixture f;
    CanvasShuffle shuffle(*f.scene, nullptr);
    shuffle.Shuffle(5);
    EXPECT_TRUE(f.shell.commands.empty());
}

TEST(CanvasShuffle, ThePageMenuOpensTheDialogAndOnlyItsOkMovesRegions)
{
    struct Case {
        const char* press;
        bool moves;
    };
    // "OK without a choice" matches neither Cancel nor a radio button's text, so OK is pressed
    // with no choice made by the test, and nothing may move.
    for (const Case& c : {Case{"Cancel", false}, Case{"OK without a choice", false}, Case{"Tight", true}}) {
        ShuffleFixture f;
        CanvasShuffle shuffle(*f.scene, nullptr);
        EXPECT_TRUE(f.scene->Offers(PageHost::PageTool::Shuffle));
        const std::vector<Placed> before = placements(*f.scene);
        // Connected before the menu action runs, because the handler is what presses a button in
        // the dialog. The connection ends with the shuffle object at the end of each pass, so its
        // references to locals don't outlive them.
        QObject::connect(&shuffle, &CanvasShuffle::DialogOpened, [&](QWidget* dialog) {
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            QPushButton* pressed = buttons->button(QDialogButtonBox::Ok);
            if (QString::fromLatin1(c.press) == "Cancel")
                pressed = buttons->button(QDialogButtonBox::Cancel);
            for (QRadioButton* choice : dialog->findChildren<QRadioButton*>())
                if (choice->text() == QString::fromLatin1(c.press))
                    choice->setChecked(true);
            // Queued, so the click is delivered from an event loop after this handler has
            // returned, not in the middle of the signal.
            QMetaObject::invokeMethod(pressed, &QPushButton::click, Qt::QueuedConnection);
        });
        f.scene->PageActions().Shuffle(*f.scene->PageItem(0));
        EXPECT_EQ(placements(*f.scene) != before, c.moves) << c.press;
        EXPECT_EQ(f.shell.commands.size(), c.moves ? 1u : 0u) << c.press;
    }
}

} // namespace
} // namespace ov::app::testing
