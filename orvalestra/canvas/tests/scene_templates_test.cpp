// Templates deployed on the layout: the read, the request to the opening thread and its answer, pictures put into
// their frames, fitted or filling them and turned as each frame says, another copy once they are full, linked
// templates filled across their members, and the pictures of one group kept in step.
#include "scene_fixture.h"

#include "canvas/ui/canvas_opened_pictures.h"
#include "canvas/ui/canvas_smart_crop.h"
#include "canvas/ui/canvas_templates.h"
#include "canvas/ui/layouts_chooser.h"
#include "contours/ui/smart_crop_window.h"
#include "layout/model/templates/layout_templates.h"
#include "layout/model/templates/template_data.h"
#include "layout/model/templates/template_documents.h"
#include "tests/support/support.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace ov::app {
namespace {

using testing::SceneFixture;
using testing::wait_for;

// With the default group of -1 a frame takes a picture by itself: the four such frames of the
// template "Four" below need four pictures. Frames that share a group number from 0 on are filled
// together by one picture.
std::unique_ptr<STemplateFrame> Frame(float x, float y, float w, float h, std::int32_t group = -1)
{
    auto frame = std::make_unique<STemplateFrame>();
    frame->x = x;
    frame->y = y;
    frame->width = w;
    frame->height = h;
    frame->groupReference = group;
    return frame;
}

// The frames come in by value and are moved on, because a unique_ptr can't be copied out of a
// braced initializer list. The fold over the comma operator runs from left to right, so the list
// keeps the order of the arguments.
template <class... Frames>
std::vector<std::unique_ptr<STemplateFrame>> FrameList(Frames... frames)
{
    std::vector<std::unique_ptr<STemplateFrame>> list;
    (list.push_back(std::move(frames)), ...);
    return list;
}

/// A picture of `width` by `height` inches with a small gray preview.
CImageDescription Picture(double width, double height, const QString& name = QStringLiteral("/pictures/boat.tif"))
{
    CImageDescription d;
    d.valid = 1;
    d.sourceKind = 1;
    d.widthInches = d.placedWidthInches = width;
    d.heightInches = d.placedHeightInches = height;
    // Ten preview pixels stand for an inch, so a picture of 3 × 2 inches gets 30 columns and 20
    // rows. The cast cuts off fractions; sizes in whole tenths of an inch are the ones to pass.
    d.previewColumns = static_cast<int>(width * 10);
    d.previewRows = static_cast<int>(height * 10);
    d.channels = 3;
    d.bytesPerSample = 1;
    // The byte count has to agree with the columns, rows, channels and sample size set above: 30 ×
    // 20 × 3 = 1800 bytes for 3 × 2 inches. A change of channels or bytesPerSample needs a change
    // here too.
    d.previewPixels = QByteArray(d.previewColumns * d.previewRows * 3, '\x80');
    d.filePath = name;
    return d;
}

/// Where the opening thread placed a template: at (x, y) inches, the template's size.
CImageDescription Placed(const SDeployTemplate& sent, double x, double y)
{
    // Only place, size and name are filled in, and there are no preview pixels. The placed size
    // equals the template's own size, so the template is answered unscaled.
    CImageDescription d;
    d.posX = x;
    d.posY = y;
    d.widthInches = d.placedWidthInches = sent.widthInches;
    d.heightInches = d.placedHeightInches = sent.heightInches;
    d.filePath = sent.name;
    return d;
}

// Scene rectangles are in thousandths of an inch, while frames, templates and pictures are
// described in inches. A rectangle taken from the scene goes through here before it is compared
// with those.
QRectF InchesOf(const QRectF& mils)
{
    return {mils.x() / 1000, mils.y() / 1000, mils.width() / 1000, mils.height() / 1000};
}

// The checks are EXPECT ones, so that a failure reports all four values and the calling test goes
// on. The tolerance of 1e-3 is one scene unit for rectangles in inches; the tests of content
// placement use it for plain fractions.
void ExpectRect(const QRectF& got, const QRectF& expected, const std::string& what)
{
    EXPECT_NEAR(got.x(), expected.x(), 1e-3) << what;
    EXPECT_NEAR(got.y(), expected.y(), 1e-3) << what;
    EXPECT_NEAR(got.width(), expected.width(), 1e-3) << what;
    EXPECT_NEAR(got.height(), expected.height(), 1e-3) << what;
}

// The tests play the part of the opening thread themselves: a deployment only records a request in
// `f.opening`, and nothing stands on the layout until the test hands the answer to
// AcceptDeployedTemplate. Deploy does both steps; tests that look at a pending or late answer call
// DeployTemplate directly.
class SceneTemplates : public ::testing::Test {
protected:
    SceneTemplates()
    {
        // Set before each test's body. A test that needs another layout mode overrides it, as the
        // linked template test does with 4 and the chooser test with 0.
        f.settings.Preferences.LayoutMode = 3;
        f.settings.Preferences.DoPrintCropMarks = false;
        f.settings.Preferences.DoAutoCenter = false;
    }

    void WriteTemplate(const QString& name, CTemplateData& data)
    {
        // This Write reports success with 0, whereas CLinkedTemplateData::Write is checked against
        // 1 further down. A failed ASSERT leaves only this helper, not the test that called it, so
        // a later failure may be just a consequence of this one.
        ASSERT_EQ(CTemplateData::Write(data, QDir(TemplatesFolder()).filePath(name + ".xml")), 0);
    }
    /// A template of 6 × 8 inches with the frames given.
    void WriteTemplate(const QString& name, std::vector<std::unique_ptr<STemplateFrame>> frames)
    {
        CTemplateData data;
        // The frames go into a local template that ends with this call; deploying reads the file
        // again. A test therefore has to look for its frames in the background's TemplateFrames(),
        // not keep pointers to the ones it passed in.
        data.frames = std::move(frames);
        WriteTemplate(name, data);
    }

    /// Deploys the template and answers each placement the thread was asked for, from (1, 1) inch on, a template's
    /// width and an inch apart.
    std::vector<Cv10Region*> Deploy(const QString& name, bool linked = false)
    {
        // Requests pile up over a test, so the count from before the call shows whether this
        // deployment asked for anything. If it didn't add exactly one request, the result is
        // empty, and the callers' `at(0)` throws or their size check fails.
        const std::size_t asked = f.opening.deployRequests.size();
        if (linked)
            f.scene->Templates().DeploySuperTemplate(name);
        else
            f.scene->Templates().DeployTemplate(name);
        std::vector<Cv10Region*> backgrounds;
        if (f.opening.deployRequests.size() != asked + 1)
            return backgrounds;
        // A single template lands at (1, 1). For a linked pair of templates 6 inches wide, the
        // first stands at x = 1 and the second at 1 + 6 + 1 = 8, so the members don't overlap.
        double x = 1;
        for (const SDeployTemplate& sent : f.opening.deployRequests.back().templates) {
            // The result goes into the list even if it is null. The size of the list is thus the
            // number of templates sent, not of the answers accepted.
            backgrounds.push_back(
                f.scene->Templates().AcceptDeployedTemplate(sent.pageTemplate.get(), Placed(sent, x, 1), true));
            x += sent.widthInches + 1;
        }
        return backgrounds;
    }

    // Counts backgrounds with filled frames as well as empty ones, so the copy deployed when a
    // template becomes full raises the count by one.
    int TemplateBackgrounds() const
    {
        int count = 0;
        for (const Cv10Region* region : f.scene->Regions())
            count += region->State().flags.has(RegionFlag::TemplateBackground) ? 1 : 0;
        return count;
    }

    // Declared before the scene fixture, so it is built first and destroyed last: the data root is
    // there for the scene's whole life. Swapping the two members would turn that round.
    test::TempDataRoot root;
    SceneFixture f;
};

TEST_F(SceneTemplates, ADeployedTemplateAsksTheThreadAndItsAnswerBecomesTheBackground)
{
    CTemplateData data;
    data.width = 5;
    data.height = 7;
    data.frames.push_back(Frame(1, 1, 3, 2));
    WriteTemplate("Poster", data);

    // The helper Deploy isn't used here because the request itself has to be looked at before it
    // is answered.
    f.scene->Templates().DeployTemplate("Poster");
    ASSERT_EQ(f.opening.deployRequests.size(), 1u);
    ASSERT_EQ(f.opening.deployRequests[0].templates.size(), 1u);
    const SDeployTemplate& sent = f.opening.deployRequests[0].templates[0];
    EXPECT_EQ(sent.widthInches, 5);
    EXPECT_EQ(sent.heightInches, 7);
    EXPECT_FALSE(sent.hasBackground);
    // The template is current as soon as it has been read and asked for, before any answer has
    // come.
    ASSERT_NE(f.templates.Current(), nullptr);
    EXPECT_NE(sent.pageTemplate.get(), f.templates.Current()) << "the thread carries a copy";

    Cv10Region* background =
        f.scene->Templates().AcceptDeployedTemplate(sent.pageTemplate.get(), Placed(sent, 2, 3), true);
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->State().flags.has(RegionFlag::TemplateBackground));
    EXPECT_TRUE(f.scene->Regions().contains(background));
    ExpectRect(InchesOf(background->sceneBoundingRect()), QRectF(2, 3, 5, 7), "the template's place and size");
    // A template without a background of its own gets the transparent solid one.
    EXPECT_EQ(background->State().framing.background.type, static_cast<int>(BackgroundType::Solid));
    EXPECT_EQ(background->State().framing.background.colour.alpha(), 0);
    ASSERT_NE(f.templates.BackgroundCopy(), nullptr);
    // Templates are deployed by bare name but known by file name afterwards: "Poster" is looked up
    // as "Poster.xml".
    EXPECT_EQ(f.scene->Templates().TemplateCopies("Poster.xml"), QList<Cv10Region*>{background});
    // One answer makes one background.
    EXPECT_EQ(f.scene->Templates().AcceptDeployedTemplate(sent.pageTemplate.get(), Placed(sent, 2, 3), true), nullptr);
    EXPECT_TRUE(f.shell.messages.isEmpty());
}

TEST_F(SceneTemplates, ATemplateThatCannotBeReadIsRefusedByName)
{
    // A readable template is deployed first so that there is a current one to lose. Without it,
    // the check for a null Current() in the loop would hold from the start and prove nothing.
    WriteTemplate("Poster", FrameList(Frame(1, 1, 3, 2)));
    QFile damaged(QDir(TemplatesFolder()).filePath("Damaged.xml"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The width is 0 and the elements are never closed, so the file opens but holds no usable
    // template.
    damaged.write("<!DOCTYPE plist><plist version=\"1.0\"><dict><key>Template Width</key><real>0</real>");
    damaged.close();
    Deploy("Poster");
    ASSERT_NE(f.templates.Current(), nullptr);

    for (const QString& name : {QStringLiteral("Missing"), QStringLiteral("Damaged"), QStringLiteral("../Poster")}) {
        f.scene->Templates().DeployTemplate(name);
        EXPECT_EQ(f.templates.Current(), nullptr) << name.toStdString();
        // The one request is that of "Poster"; a template that can't be read must not reach the
        // opening thread.
        EXPECT_EQ(f.opening.deployRequests.size(), 1u) << name.toStdString();
        // Taking the message out empties the list again for the next name. It also lets the check
        // after the loop compare the whole list with the single message about the linked template.
        EXPECT_EQ(f.shell.messages.takeLast(), "Can't deploy template " + name);
    }
    f.scene->Templates().DeploySuperTemplate("Missing");
    EXPECT_EQ(f.templates.Linked(), nullptr);
    EXPECT_EQ(f.opening.deployRequests.size(), 1u);
    EXPECT_EQ(f.shell.messages, QStringList{"Can't deploy linked template Missing"});
}

TEST_F(SceneTemplates, ANewDeploymentTakesOutTheEmptyTemplatesAndDropsTheAnswersOfTheOldOne)
{
    WriteTemplate("Poster", FrameList(Frame(1, 1, 3, 2)));
    WriteTemplate("Cards", FrameList(Frame(0.5f, 0.5f, 2, 2), Frame(3, 0.5f, 2, 2)));
    const std::vector<Cv10Region*> first = Deploy("Poster");
    ASSERT_EQ(first.size(), 1u);
    // The picture fills the only frame of "Poster", and the scene puts up a second copy by itself,
    // with no answer from the test.
    f.scene->Templates().PlaceImageInTemplate(Picture(3, 2));
    // A QPointer turns null when its region is destroyed, which is how the check below can tell
    // that the empty copy went. A plain pointer would dangle there.
    const QPointer<Cv10Region> copy = f.scene->Templates().FirstTemplateWithEmptyFrame();
    ASSERT_NE(copy, nullptr) << "a full template deploys another copy at once";
    EXPECT_EQ(TemplateBackgrounds(), 2);

    f.scene->Templates().DeployTemplate("Poster");
    // Taken as a copy, because the next Deploy adds to the request list and a reference into it
    // may not outlive that. The request stays unanswered until another template has replaced it.
    const SDeployTemplate late = f.opening.deployRequests.back().templates[0];
    Deploy("Cards");
    // The copy that held nothing went; the one with a picture stays.
    EXPECT_TRUE(f.scene->Regions().contains(first[0]));
    EXPECT_TRUE(copy.isNull());
    EXPECT_EQ(f.templates.Current()->name, "Cards.xml");
    EXPECT_EQ(f.scene->Templates().AcceptDeployedTemplate(late.pageTemplate.get(), Placed(late, 1, 1), true), nullptr)
        << "an answer for a template no longer deployed";

    // Leaving template mode takes out the empty "Cards" background. Of the two on the layout only
    // the "Poster" that holds a picture is left, hence the count of 1.
    f.scene->Templates().ExitTemplateMode();
    EXPECT_EQ(f.templates.Current(), nullptr);
    EXPECT_EQ(TemplateBackgrounds(), 1);
}

TEST_F(SceneTemplates, APictureThatNoTemplateCanTakeIsLeftOutWithoutAMessage)
{
    // Only the debug log tells of it.
    f.scene->Templates().PlaceImageInTemplate(Picture(1, 1, QStringLiteral("/pictures/a.tif")));
    // False is the answer both when there is nothing to fill and when a picture was placed but
    // frames remain empty; the linked template test below gets it in the second case. It is true
    // once the linked template is full.
    EXPECT_FALSE(f.scene->Templates().PlaceImageInLinkedTemplate(Picture(1, 1, QStringLiteral("/pictures/b.tif"))));
    EXPECT_TRUE(f.scene->Regions().isEmpty());
    EXPECT_TRUE(f.shell.messages.isEmpty()) << f.shell.messages.join("; ").toStdString();
}

TEST_F(SceneTemplates, APictureStandsInItsFrameFittedOrFillingItAndTurnedAsTheFrameSays)
{
    struct Case {
        const char* name;
        // The frame's contentsRotate. As the cases show, 0 turns the picture only if that suits
        // the frame, 1 leaves it, 2 is a clockwise quarter turn, 3 a half turn and 4 a
        // counter-clockwise quarter turn.
        std::int32_t rotate;
        // The frame's contentsMode: 0 fills the frame and crops what stands out, 1 fits the whole
        // picture inside and leaves part of the frame open.
        std::int32_t mode;
        QSizeF picture;
        /// Inches from the frame's corner; the picture's shown size.
        QRectF shown;
        // Quarter turns counted counter-clockwise, which is not the numbering of `rotate`: a
        // clockwise turn, code 2, ends up as 3 here, and a counter-clockwise one, code 4, as 1.
        int rotation;
        // The fractions left by the crop, along the picture's own width and height as it was
        // before any turn.
        double keptWidth;
        double keptHeight;
    };
    // A frame of 2 × 3 inches at (1, 0.5) in its template.
    const Case cases[] = {
        // A landscape picture turns a quarter to fill the portrait frame.
        {"auto", 0, 0, {3, 2}, {0, 0, 2, 3}, 1, 1, 1},
        {"clockwise", 2, 0, {3, 2}, {0, 0, 2, 3}, 3, 1, 1},
        // The quarter-turn choices turn a picture of the frame's own orientation too, filling the frame with 2 / 4.5
        // of its height.
        {"clockwise anyway", 2, 0, {2, 3}, {0, 0, 2, 3}, 3, 1, 2 / 4.5},
        {"counter-clockwise", 4, 0, {2, 3}, {0, 0, 2, 3}, 1, 1, 2 / 4.5},
        // Not turned, fitted: two thirds of its size, centred down the frame.
        {"fitted", 1, 1, {3, 2}, {0, (3 - 4.0 / 3) / 2, 2, 4.0 / 3}, 0, 1, 1},
        // Not turned, filling: half again as large, 2 / 4.5 of its width kept.
        {"filled", 1, 0, {3, 2}, {0, 0, 2, 3}, 0, 2 / 4.5, 1},
        {"half turn", 3, 0, {2, 3}, {0, 0, 2, 3}, 2, 1, 1},
        {"same aspect", 0, 0, {4, 6}, {0, 0, 2, 3}, 0, 1, 1},
    };
    for (const Case& c : cases) {
        auto frame = Frame(1, 0.5f, 2, 3);
        frame->contentsRotate = c.rotate;
        frame->contentsMode = c.mode;
        std::vector<std::unique_ptr<STemplateFrame>> frames;
        frames.push_back(std::move(frame));
        WriteTemplate(c.name, std::move(frames));
        const std::vector<Cv10Region*> backgrounds = Deploy(c.name);
        ASSERT_EQ(backgrounds.size(), 1u) << c.name;
        Cv10Region* background = backgrounds[0];
        // Measured from where the background really stands rather than from the place asked for.
        // For a template at (1, 1) the frame's corner is (2, 1.5), and the "auto" case expects its
        // picture at (2, 1.5) with a size of 2 × 3.
        const QPointF corner = InchesOf(background->sceneBoundingRect()).topLeft() + QPointF(1, 0.5);

        f.scene->Templates().PlaceImageInTemplate(Picture(c.picture.width(), c.picture.height()));
        STemplateFrame& slot = *background->TemplateFrames()->frames.front();
        Cv10Region* framed = slot.region;
        ASSERT_NE(framed, nullptr) << c.name;
        EXPECT_TRUE(framed->State().flags.has(RegionFlag::InTemplateFrame)) << c.name;
        EXPECT_EQ(framed->OwnerTemplateBackground(), background) << c.name;
        // The turn is prepared by a task and comes back later, so the rotation is polled instead
        // of compared at once. The wait on the slot that follows lets the remaining preparation
        // end before rectangle and crop are read.
        ASSERT_TRUE(wait_for([&] { return framed->State().placement.rotation == c.rotation; })) << c.name;
        framed->Tasks().Wait(RegionTasks::Slot::Preparation);
        ExpectRect(InchesOf(framed->sceneBoundingRect()), c.shown.translated(corner), c.name);
        double l = 0, t = 0, w = 1, h = 1;
        framed->GetCrop(l, t, w, h);
        // GetCrop measures across the picture as it stands, so after a quarter turn its width runs
        // along the picture's own height. For "clockwise anyway", 2 × 3 turned is 3 × 2 and grows
        // by 1.5 to 4.5 × 3 to fill 2 × 3. The crop is then w = 2 / 4.5 and h = 1, compared with
        // keptHeight and keptWidth.
        const bool quarter = c.rotation % 2 == 1;
        EXPECT_NEAR(quarter ? h : w, c.keptWidth, 1e-6) << c.name;
        EXPECT_NEAR(quarter ? w : h, c.keptHeight, 1e-6) << c.name;
        // Each picture fills its one-frame template, which brings up an empty copy. Leaving
        // template mode takes that copy out before the next case deploys.
        f.scene->Templates().ExitTemplateMode();
    }
}

TEST_F(SceneTemplates, PicturesFillOneFrameOrOneGroupEachAndAFullTemplateIsDeployedAgain)
{
    std::vector<std::unique_ptr<STemplateFrame>> frames;
    // The frames start at x = 0.25, 1.75, 3.25 and 4.75; the last one ends at 5.75, inside the 6
    // inches of the template. None of them has a group, so each needs its own picture.
    for (int i = 0; i < 4; ++i)
        frames.push_back(Frame(0.25f + 1.5f * static_cast<float>(i), 0.5f, 1, 1));
    WriteTemplate("Four", std::move(frames));

    const Cv10Region* first = Deploy("Four").at(0);
    for (int i = 0; i < 4; ++i)
        f.scene->Templates().PlaceImageInTemplate(Picture(1, 1, QStringLiteral("/pictures/p%1.tif").arg(i)));
    EXPECT_FALSE(HasEmptyFrame(first->TemplateFrames()->frames));
    ASSERT_EQ(TemplateBackgrounds(), 2) << "the fourth picture deploys another copy at once";
    Cv10Region* second = f.scene->Templates().FirstTemplateWithEmptyFrame();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(AllFramesEmpty(second->TemplateFrames()->frames));
    // The fifth picture must go to the first frame of the new copy, since the first template has
    // no room left.
    f.scene->Templates().PlaceImageInTemplate(Picture(1, 1, QStringLiteral("/pictures/p4.tif")));
    EXPECT_EQ(second->TemplateFrames()->frames.front()->region->State().source.description.filePath,
              "/pictures/p4.tif");
}

TEST_F(SceneTemplates, APictureFillsEveryFrameOfTheNextGroup)
{
    std::vector<std::unique_ptr<STemplateFrame>> grouped;
    for (int i = 0; i < 3; ++i)
        grouped.push_back(Frame(0.25f + 1.5f * static_cast<float>(i), 0.5f, 1, 1, 0));
    grouped.push_back(Frame(0.25f, 3, 1, 1, 1));
    WriteTemplate("Grouped", std::move(grouped));
    const Cv10Region* groups = Deploy("Grouped").at(0);
    f.scene->Templates().PlaceImageInTemplate(Picture(1, 1, QStringLiteral("/pictures/a.tif")));
    f.scene->Templates().PlaceImageInTemplate(Picture(1, 1, QStringLiteral("/pictures/b.tif")));
    QStringList shown;
    // A frame that got no picture adds an empty string, so it shows up as a difference in the list
    // instead of being skipped.
    for (const auto& frame : groups->TemplateFrames()->frames)
        shown << (frame->region ? frame->region->State().source.description.filePath : QString());
    EXPECT_EQ(shown, (QStringList{"/pictures/a.tif", "/pictures/a.tif", "/pictures/a.tif", "/pictures/b.tif"}));
}

TEST_F(SceneTemplates, ALinkedTemplateFillsItsGroupInEveryMemberAndIsDeployedAgainWhenFull)
{
    // Group 2 is in both members, group 7 in the left one alone. One picture for each group
    // therefore fills the whole pair.
    WriteTemplate("Left", FrameList(Frame(0.5f, 0.5f, 2, 2, 2), Frame(3, 0.5f, 2, 2, 7)));
    WriteTemplate("Right", FrameList(Frame(0.5f, 0.5f, 2, 2, 2)));
    ASSERT_EQ(CLinkedTemplateData::Write({"Left", "Right"}, QDir(LinkedTemplatesFolder()).filePath("Pair.xml")), 1);
    f.settings.Preferences.LayoutMode = 4;
    const std::vector<Cv10Region*> members = Deploy("Pair", true);
    ASSERT_EQ(members.size(), 2u);
    ASSERT_NE(f.templates.Linked(), nullptr);
    EXPECT_EQ(f.templates.Linked()->deployedBackgrounds.size(), 2);

    // A member that stands on no page moves where there is room before it is filled.
    members[1]->SetPosition(-50, -50);
    ASSERT_EQ(members[1]->PageNumberAtPosition(), -1);
    // False, because the picture went into group 2 of both members and group 7 is still empty.
    EXPECT_FALSE(f.scene->Templates().PlaceImageInLinkedTemplate(Picture(2, 2, QStringLiteral("/pictures/a.tif"))));
    EXPECT_NE(members[1]->PageNumberAtPosition(), -1);
    // Gives the path of the picture in a member's frame, or an empty string for an empty frame.
    // `at` stops an index outside the frame list.
    const auto holder = [](const Cv10Region* member, int index) {
        const QPointer<Cv10Region>& region = member->TemplateFrames()->frames.at(index)->region;
        return region ? region->State().source.description.filePath : QString();
    };
    EXPECT_EQ(holder(members[0], 0), "/pictures/a.tif");
    EXPECT_EQ(holder(members[1], 0), "/pictures/a.tif");
    EXPECT_EQ(holder(members[0], 1), "");

    // The second picture takes group 7, which the right member doesn't have. With that no frame is
    // empty in either member, so the answer is true and the pair is deployed again.
    EXPECT_TRUE(f.scene->Templates().PlaceImageInLinkedTemplate(Picture(2, 2, QStringLiteral("/pictures/b.tif"))));
    EXPECT_EQ(holder(members[0], 1), "/pictures/b.tif");
    // Asked for again after the last picture, because the deployed backgrounds are now those of
    // the new pair. The loop checks that they are neither of the two old members and that they
    // hold nothing yet.
    const CLinkedTemplateData* again = f.templates.Linked();
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->deployedBackgrounds.size(), 2);
    for (const QPointer<Cv10Region>& copy : again->deployedBackgrounds) {
        ASSERT_TRUE(copy);
        EXPECT_NE(copy.data(), members[0]);
        EXPECT_NE(copy.data(), members[1]);
        EXPECT_TRUE(AllFramesEmpty(copy->TemplateFrames()->frames));
    }
}

TEST_F(SceneTemplates, TheBorderedPicturesOfAGroupTakeTheChangedPlacementTurnedWhereTheyStandTurned)
{
    auto turned = Frame(0.5f, 0.5f, 2, 2, 0);
    turned->contentsRotate = 4;
    auto upright = Frame(3, 0.5f, 2, 2, 0);
    upright->contentsRotate = 1;
    auto same = Frame(0.5f, 3, 2, 2, 0);
    same->contentsRotate = 4;
    WriteTemplate("Squares", FrameList(std::move(turned), std::move(upright), std::move(same), Frame(3, 3, 2, 2, 0)));
    const Cv10Region* background = Deploy("Squares").at(0);
    // All four frames are in group 0, so this one picture fills them all, each turned by its own
    // frame's code.
    f.scene->Templates().PlaceImageInTemplate(Picture(2, 2));
    std::vector<Cv10Region*> framed;
    for (const auto& frame : background->TemplateFrames()->frames)
        framed.push_back(frame->region);
    ASSERT_EQ(framed.size(), 4u);
    for (Cv10Region* region : framed) {
        ASSERT_NE(region, nullptr);
        region->Tasks().Wait(RegionTasks::Slot::Preparation);
    }
    // The frames keep their order: group, then top to bottom, then left to right.
    ASSERT_TRUE(wait_for([&] { return framed[0]->State().placement.rotation == 1; }));
    ASSERT_TRUE(wait_for([&] { return framed[2]->State().placement.rotation == 1; }));
    ASSERT_EQ(framed[1]->State().placement.rotation, 0);
    // The fourth picture is left without a border on purpose; the check further down expects the
    // sync to pass it over.
    for (int i : {0, 1, 2}) {
        ASSERT_TRUE(framed[i]->AssignBorder(Picture(2, 2, QStringLiteral("/borders/b.tif"))));
        framed[i]->Tasks().Wait(RegionTasks::Slot::Preparation);
    }

    // Fractions of the border's area: x, y, width and height. The four values differ, so that a
    // swapped axis or a turn the wrong way shows in the result.
    framed[0]->SetContentPlacement(0.125, 0.25, 0.5, 0.375);
    f.scene->Templates().SyncGroupContentPlacement(*framed[0]);
    const auto placement = [](const Cv10Region& region) {
        float x = 0, y = 0, w = 0, h = 0;
        region.GetContentPlacement(x, y, w, h);
        return QRectF(x, y, w, h);
    };
    ExpectRect(placement(*framed[2]), QRectF(0.125, 0.25, 0.5, 0.375), "alike");
    // The source stands a quarter turn counter-clockwise and this picture upright, so the
    // placement turns clockwise: x becomes 1 - y - height = 1 - 0.25 - 0.375 = 0.375, y becomes
    // the old x, 0.125, and width and height change places.
    ExpectRect(placement(*framed[1]), QRectF(1 - 0.375 - 0.25, 0.125, 0.375, 0.5), "turned from code 1");
    EXPECT_FALSE(framed[3]->State().flags.has(RegionFlag::Border)) << "a picture without a border is left alone";

    framed[1]->SetContentPlacement(0.125, 0.25, 0.5, 0.375);
    f.scene->Templates().SyncGroupContentPlacement(*framed[1]);
    // The opposite way, from upright to turned: x becomes the old y, 0.25, and y becomes 1 - x -
    // width = 1 - 0.125 - 0.5 = 0.375. Width and height change places again.
    ExpectRect(placement(*framed[0]), QRectF(0.25, 1 - 0.5 - 0.125, 0.375, 0.5), "turned from code 0");
}

TEST_F(SceneTemplates, APictureTakesTheBorderThatItsFrameNamesOnceTheBorderIsRead)
{
    const QString gold = QStringLiteral("/borders/gold.psd");
    auto bordered = Frame(0.5f, 0.5f, 2, 3);
    bordered->borderImageName = gold;
    WriteTemplate("Bordered", FrameList(std::move(bordered), Frame(3, 0.5f, 2, 3)));
    const Cv10Region* background = Deploy("Bordered").at(0);
    // The first picture goes to the bordered frame on the left, the second to the plain one beside
    // it. Both have the frame's proportions, so neither turn nor crop plays a part.
    f.scene->Templates().PlaceImageInTemplate(Picture(2, 3));
    f.scene->Templates().PlaceImageInTemplate(Picture(2, 3));
    Cv10Region* framed = background->TemplateFrames()->frames[0]->region;
    Cv10Region* plain = background->TemplateFrames()->frames[1]->region;
    ASSERT_NE(framed, nullptr);
    ASSERT_NE(plain, nullptr);

    // Read once, away from the user interface, for the picture of the frame that names it alone.
    ASSERT_EQ(f.opening.borders.size(), 1u);
    EXPECT_EQ(f.opening.borders[0].path, gold);
    EXPECT_EQ(f.opening.borders[0].region, framed);
    framed->Tasks().Wait(RegionTasks::Slot::Preparation);
    // Even with the picture's own preparation done there is no border, since its file has only
    // been asked for and not answered.
    EXPECT_FALSE(framed->State().flags.has(RegionFlag::Border));
    // The thread's answer.
    f.scene->OpenedPictures().ForwardToRegion(framed, Picture(2, 3, gold));
    framed->Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_TRUE(framed->State().flags.has(RegionFlag::Border));
    ASSERT_TRUE(framed->State().border);
    EXPECT_EQ(framed->State().border->description.filePath, gold);
    EXPECT_FALSE(plain->State().flags.has(RegionFlag::Border));
    // Neither taking the border nor the copy deployed when the template became full asks for the
    // file again.
    EXPECT_EQ(f.opening.borders.size(), 1u);
}

/// A frame of 2 × 3 inches at (1, 0.5) whose solid background reaches further left and up than right and down, so
/// that a turn of it shows.
std::unique_ptr<STemplateFrame> BackedFrame(std::int32_t rotate)
{
    auto frame = Frame(1, 0.5f, 2, 3);
    frame->contentsRotate = rotate;
    frame->hasBackground = true;
    frame->backgroundSolid = true;
    frame->backgroundColor = QColor(200, 30, 40);
    // Left, top and right differ from each other, and the bottom is left at its default, which the
    // tests below expect to be 0. Any turn or mirroring of the extents therefore gives another set
    // of numbers.
    frame->backgroundExtraLeft = 0.5f;
    frame->backgroundExtraTop = 0.25f;
    frame->backgroundExtraRight = 0.125f;
    return frame;
}

/// The frame's rectangle, from its template's corner, grown by the background's extents.
const QRectF kBackedFrameBackground(1 - 0.5, 0.5 - 0.25, 0.5 + 2 + 0.125, 0.25 + 3);

TEST_F(SceneTemplates, APictureTakesItsFramesBackgroundAroundItAsItStandsOnceTurned)
{
    struct Case {
        const char* name;
        std::int32_t rotate;
        QSizeF picture;
        int rotation;
    };
    const Case cases[] = {
        {"quarter turn", 0, {3, 2}, 1},
        {"half turn", 3, {2, 3}, 2},
        {"unturned", 1, {2, 3}, 0},
    };
    for (const Case& c : cases) {
        // Beside it a frame without background that turns its picture alike.
        auto plain = Frame(4, 0.5f, 2, 3);
        plain->contentsRotate = c.rotate;
        WriteTemplate(c.name, FrameList(BackedFrame(c.rotate), std::move(plain)));
        Cv10Region* background = Deploy(c.name).at(0);
        const QPointF corner = InchesOf(background->sceneBoundingRect()).topLeft();
        f.scene->Templates().PlaceImageInTemplate(Picture(c.picture.width(), c.picture.height()));
        f.scene->Templates().PlaceImageInTemplate(Picture(c.picture.width(), c.picture.height()));
        const STemplateFrame& backed = *background->TemplateFrames()->frames[0];
        Cv10Region* framed = backed.region;
        Cv10Region* reference = background->TemplateFrames()->frames[1]->region;
        ASSERT_NE(framed, nullptr) << c.name;
        ASSERT_NE(reference, nullptr) << c.name;
        // The background is put on only after the picture's turn has come back, so its flag is
        // what to wait for; the waits on both slots then let the preparation of each picture
        // finish.
        ASSERT_TRUE(wait_for([&] { return framed->State().flags.has(RegionFlag::Background); })) << c.name;
        framed->Tasks().Wait(RegionTasks::Slot::Preparation);
        reference->Tasks().Wait(RegionTasks::Slot::Preparation);
        EXPECT_EQ(framed->State().placement.rotation, c.rotation) << c.name;
        EXPECT_FALSE(reference->State().flags.has(RegionFlag::Background)) << c.name;
        // Where the template draws the frame's background.
        ExpectRect(InchesOf(framed->sceneBoundingRect()), kBackedFrameBackground.translated(corner), c.name);

        // As a picture that takes the same background once it is turned.
        reference->SetBackground(backed.GetBackgroundParams());
        reference->Tasks().Wait(RegionTasks::Slot::Preparation);
        const RegionState& got = framed->State();
        const RegionState& want = reference->State();
        EXPECT_EQ(got.framing.background, want.framing.background) << c.name;
        EXPECT_EQ(got.framing.geometry, want.framing.geometry) << c.name;
        EXPECT_EQ(got.framing.generatedPicture, want.framing.generatedPicture) << c.name;
        const CImageDescription& a = got.framing.description;
        const CImageDescription& b = want.framing.description;
        EXPECT_NEAR(a.widthInches, b.widthInches, 1e-6) << c.name;
        EXPECT_NEAR(a.heightInches, b.heightInches, 1e-6) << c.name;
        // The two pictures stand in different frames, so their absolute positions differ. Only the
        // offset of the background from its own picture can be compared.
        EXPECT_NEAR(a.posX - got.placement.positionX, b.posX - want.placement.positionX, 1e-6) << c.name;
        EXPECT_NEAR(a.posY - got.placement.positionY, b.posY - want.placement.positionY, 1e-6) << c.name;
        EXPECT_EQ(got.colour.useBackgroundEmbeddedProfile, want.colour.useBackgroundEmbeddedProfile) << c.name;
        // The preview shows the fill as the reference's does.
        EXPECT_EQ(framed->Pictures().backgroundSvg, reference->Pictures().backgroundSvg) << c.name;
        f.scene->Templates().ExitTemplateMode();
    }
    EXPECT_TRUE(f.shell.messages.isEmpty()) << f.shell.messages.join('\n').toStdString();
}

TEST_F(SceneTemplates, APictureTakesItsFramesBackgroundAsTheFrameStandsWhenItsTemplateTurnsBeforeIt)
{
    WriteTemplate("Turned", FrameList(BackedFrame(0)));
    Cv10Region* background = Deploy("Turned").at(0);
    f.scene->Templates().PlaceImageInTemplate(Picture(3, 2));
    Cv10Region* framed = background->TemplateFrames()->frames[0]->region;
    ASSERT_NE(framed, nullptr);
    // The frame's own quarter turn has not come back yet when the whole template turns.
    ASSERT_TRUE(framed->Tasks().IsRunning(RegionTasks::Slot::Preparation));
    ASSERT_FALSE(framed->State().flags.has(RegionFlag::Background));
    background->TriggerAction(RegionAction::RotateCounterClockwise);
    // Both conditions are needed: the flag may be set while a preparation still runs, and the
    // rectangle is to be read only after that.
    ASSERT_TRUE(wait_for([&] {
        return framed->State().flags.has(RegionFlag::Background) &&
               !framed->Tasks().IsRunning(RegionTasks::Slot::Preparation);
    }));
    background->Tasks().Wait(RegionTasks::Slot::Preparation);
    // One quarter turn comes from the landscape picture in a portrait frame and one from the
    // template, both counter-clockwise: 1 + 1 = 2.
    EXPECT_EQ(framed->State().placement.rotation, 2);
    // Turned counter-clockwise, the 6 × 8 template is 8 × 6: the frame stands at (0.5, 6 - 1 - 2) as 3 × 2, and its
    // background reaches as far left as it reached up, up as it reached right, and down as it reached left.
    const CBackgroundSettings& around = framed->State().framing.background;
    // QRectF serves here only to hold four numbers: its width and height are the right and bottom
    // extents, not a size. With them the rectangle checked below is (0.25, 2.875) from the
    // template's corner, 3.25 × 2.625 inches.
    EXPECT_EQ(QRectF(around.extraLeft, around.extraTop, around.extraRight, around.extraBottom),
              QRectF(0.25, 0.125, 0, 0.5));
    const QPointF corner = InchesOf(background->sceneBoundingRect()).topLeft();
    ExpectRect(InchesOf(framed->sceneBoundingRect()),
               QRectF(0.5 - 0.25, 3 - 0.125, 0.25 + 3, 0.125 + 2 + 0.5).translated(corner), "turned template");
}

TEST_F(SceneTemplates, TheBorderThatAFrameNamesGoesInsideTheFramesBackgroundWhicheverComesFirst)
{
    const QString gold = QStringLiteral("/borders/gold.psd");
    struct Case {
        const char* name;
        bool backgroundFirst;
        /// The border's size: one that does not match the picture is refused, and the background stays.
        QSizeF border;
    };
    const Case cases[] = {
        {"border first", false, {2, 3}},
        {"background first", true, {2, 3}},
        {"mismatched border", true, {3, 3}},
    };
    for (const Case& c : cases) {
        // The last case expects an exact list of messages, so each case starts with an empty one.
        f.shell.messages.clear();
        auto frame = BackedFrame(0);
        frame->borderImageName = gold;
        WriteTemplate(c.name, FrameList(std::move(frame)));
        Cv10Region* background = Deploy(c.name).at(0);
        const QPointF corner = InchesOf(background->sceneBoundingRect()).topLeft();
        // The picture is landscape and turns to stand as 2 × 3. The border of 2 × 3 thus matches
        // the picture as turned, not as it was opened.
        f.scene->Templates().PlaceImageInTemplate(Picture(3, 2));
        Cv10Region* framed = background->TemplateFrames()->frames[0]->region;
        ASSERT_NE(framed, nullptr) << c.name;
        ASSERT_FALSE(f.opening.borders.empty()) << c.name;
        // The border requests of earlier cases stay in the list, so the one of this case is the
        // last.
        EXPECT_EQ(f.opening.borders.back().region, framed) << c.name;
        // The order is set by when the border is handed over: either after the turn has brought
        // the background, or at once, while the background is still to come.
        if (c.backgroundFirst)
            ASSERT_TRUE(wait_for([&] { return framed->State().flags.has(RegionFlag::Background); })) << c.name;
        else
            EXPECT_FALSE(framed->State().flags.has(RegionFlag::Background)) << c.name;
        f.scene->OpenedPictures().ForwardToRegion(framed, Picture(c.border.width(), c.border.height(), gold));
        const bool fits = c.border == QSizeF(2, 3);
        ASSERT_TRUE(wait_for([&] {
            return framed->State().flags.has(RegionFlag::Background) &&
                   !framed->Tasks().IsRunning(RegionTasks::Slot::Preparation);
        })) << c.name;
        EXPECT_EQ(framed->State().flags.has(RegionFlag::Border), fits) << c.name;
        if (fits)
            EXPECT_TRUE(f.shell.messages.isEmpty()) << c.name << ": " << f.shell.messages.join('\n').toStdString();
        else
            EXPECT_EQ(f.shell.messages,
                      QStringList{"Border and image have different aspect ratios. Choose another border to assign."})
                << c.name;
        // The outer rectangle is the same in all three cases: a border that fits takes its room
        // inside the background and doesn't push it outwards, and a refused one changes nothing.
        ExpectRect(InchesOf(framed->sceneBoundingRect()), kBackedFrameBackground.translated(corner), c.name);
        const CBackgroundSettings& around = framed->State().framing.background;
        EXPECT_EQ(QRectF(around.extraLeft, around.extraTop, around.extraRight, around.extraBottom),
                  QRectF(0.5, 0.25, 0.125, 0))
            << c.name;
        f.scene->Templates().ExitTemplateMode();
    }
}

TEST_F(SceneTemplates, TheTemplateTypesListTheTemplatesThatFitThePageAndDeployTheOneChosen)
{
    CTemplateData big;
    // Wider than the page of 8 × 10 inches given to the chooser below. The linked template "Wide"
    // doesn't fit either, because "big" is one of its members.
    big.width = 9;
    WriteTemplate("big", big);
    WriteTemplate("Beta", FrameList(Frame(1, 1, 2, 2)));
    WriteTemplate("Alpha", FrameList(Frame(1, 1, 2, 2)));
    ASSERT_EQ(CLinkedTemplateData::Write({"Alpha", "big"}, QDir(LinkedTemplatesFolder()).filePath("Wide.xml")), 1);
    ASSERT_EQ(CLinkedTemplateData::Write({"Beta"}, QDir(LinkedTemplatesFolder()).filePath("Narrow.xml")), 1);
    // Starts on another type, so that choosing entry 3 is a real change; choosing the same type
    // twice deploys nothing.
    f.settings.Preferences.LayoutMode = 0;
    CLayoutsChooser chooser(f.settings.Preferences, f.dir.path());
    chooser.SetFirstPageSize([] { return std::optional<QSizeF>(QSizeF(8, 10)); });
    CanvasTemplates& templates = f.scene->Templates();
    // The lambdas hold a reference to the scene's templates and have no context object, so the
    // connections last as long as the chooser. It is local to the test and goes before the fixture
    // that owns the scene.
    QObject::connect(&chooser, &CLayoutsChooser::TemplateChanged,
                     [&templates](const QString& name) { templates.DeployTemplate(name); });
    QObject::connect(&chooser, &CLayoutsChooser::SuperTemplateChanged,
                     [&templates](const QString& name) { templates.DeploySuperTemplate(name); });
    QObject::connect(&chooser, &CLayoutsChooser::DropInLayout, [&templates] { templates.ExitTemplateMode(); });
    // QComboBox sends `activated` only for a user's choice, not for setCurrentIndex. The signal is
    // therefore emitted by hand, after the index has been set.
    const auto choose = [](QComboBox& box, int index) {
        box.setCurrentIndex(index);
        emit box.activated(index);
    };
    // Lists the entries as a user sees them, marking those that can't be chosen. Whether an entry
    // is enabled is known to the item model only, hence the cast.
    const auto entries = [&chooser] {
        QStringList shown;
        const auto* model = qobject_cast<QStandardItemModel*>(chooser.SchemeBox().model());
        for (int i = 0; i < chooser.SchemeBox().count(); ++i)
            shown << chooser.SchemeBox().itemText(i) + (model->item(i)->isEnabled() ? "" : " [off]");
        return shown;
    };

    choose(chooser.TypeBox(), 3);
    EXPECT_EQ(entries(), (QStringList{"Alpha", "Beta", "big (too big) [off]"}));
    ASSERT_EQ(f.opening.deployRequests.size(), 1u);
    // Choosing the type deploys its first entry, "Alpha", straight away and stores that name,
    // without ".xml", in the preferences.
    EXPECT_EQ(f.opening.deployRequests[0].templates.at(0).name, "Alpha.xml");
    EXPECT_EQ(f.settings.Preferences.TemplateLayoutChosen, "Alpha");
    choose(chooser.TypeBox(), 3);
    EXPECT_EQ(f.opening.deployRequests.size(), 1u) << "the same type again deploys nothing";
    choose(chooser.SchemeBox(), 1);
    ASSERT_EQ(f.opening.deployRequests.size(), 2u);
    // None of these requests is answered; the current template follows the choice alone.
    EXPECT_EQ(f.templates.Current()->name, "Beta.xml");

    choose(chooser.TypeBox(), 4);
    EXPECT_EQ(entries(), (QStringList{"Narrow", "Wide (too big) [off]"}));
    ASSERT_EQ(f.opening.deployRequests.size(), 3u);
    EXPECT_EQ(f.templates.Linked()->TemplateNames(), QStringList{"Beta.xml"});

    choose(chooser.TypeBox(), 0);
    EXPECT_EQ(f.templates.Linked(), nullptr) << "another type ends template mode";
    EXPECT_EQ(f.templates.Current(), nullptr);
}

TEST_F(SceneTemplates, ACropInTheSmartCropWindowReachesTheOtherFramesOfTheGroup)
{
    // Two frames of one group hold the same picture, 3 by 2 inches in frames 2 by 2: each shows it cropped square.
    WriteTemplate("Pair", FrameList(Frame(0.5f, 0.5f, 2, 2, 0), Frame(3, 0.5f, 2, 2, 0)));
    const Cv10Region* background = Deploy("Pair").at(0);
    f.scene->Templates().PlaceImageInTemplate(Picture(3, 2));
    Cv10Region* first = background->TemplateFrames()->frames[0]->region;
    const Cv10Region* second = background->TemplateFrames()->frames[1]->region;
    ASSERT_TRUE(first && second);
    first->MakeCurrent(0);
    // The preview arrives later, and the window is opened only once there is a picture to show.
    ASSERT_TRUE(wait_for([&] { return !first->Pictures().preview.isNull(); }));

    f.scene->SmartCrop().Open(*first, nullptr);
    CSmartCropWnd* window = f.scene->SmartCrop().Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Palette(), nullptr) << "a framed picture keeps its frame's proportions";
    EXPECT_FALSE(AspectIsFree(window->Aspect()));
    // The square frame moved to the picture's right edge.
    const QPoint from = window->Frame().center();
    // A whole drag as Qt reports it: hover, press, move with the left button held, release. A move
    // has no button of its own and tells of the held one in `held`, while the release no longer
    // counts its button as held.
    for (const auto& [type, at, button, held] :
         {std::tuple{QEvent::MouseMove, from, Qt::NoButton, Qt::MouseButtons()},
          std::tuple{QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::MouseButtons(Qt::LeftButton)},
          std::tuple{QEvent::MouseMove, from + QPoint(100, 0), Qt::NoButton, Qt::MouseButtons(Qt::LeftButton)},
          std::tuple{QEvent::MouseButtonRelease, from + QPoint(100, 0), Qt::LeftButton, Qt::MouseButtons()}}) {
        QMouseEvent event(type, at, at, window->mapToGlobal(at), button, held, Qt::NoModifier);
        // sendEvent handles the event before it returns, so the event can live on the stack and
        // the crop can be read right after the loop.
        QApplication::sendEvent(window, &event);
    }
    double left = 0, top = 0, width = 0, height = 0;
    first->GetCrop(left, top, width, height);
    // The drag of 100 pixels goes further than the frame can move. A square out of 3 × 2 inches
    // keeps 2 / 3 of the width, so at the right edge the left side is near 1 / 3 and the sum near
    // 1; the tolerance leaves room for whole pixels.
    EXPECT_NEAR(left + width, 1, 0.05) << "the frame stops at the right edge";
    double other_left = 0, other_top = 0, other_width = 0, other_height = 0;
    second->GetCrop(other_left, other_top, other_width, other_height);
    // The second picture was never touched by the mouse, so the same left and width can only have
    // come through the group.
    EXPECT_NEAR(other_left, left, 1e-6);
    EXPECT_NEAR(other_width, width, 1e-6);
    window->close();
}

} // namespace
} // namespace ov::app
