/*
 * Exercises templates, which are pages of frames that can each hold a picture region, together
 * with the regions placed in them. The tests build frames by hand, apply one operation such as a
 * turn, a background, a crop shared by a group or a copy, and read back the geometry and the
 * region pointers. Sizes are in inches, while item positions and artwork are in thousandths of an
 * inch. One turn finishes only through the event loop, and one test needs the external
 * rsvg-convert tool.
 */
#include "hosts/quiet_region_host.h"
#include "layout/model/region/cv10_region.h"
#include "layout/model/templates/template_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ov::app {
namespace {

using NoHost = testing::QuietRegionHost;

// A group of -1 stands for no group. The region is passed as a plain pointer and stays owned by
// the caller's unique_ptr, so a null pointer makes an empty frame.
std::unique_ptr<STemplateFrame> frame(float x, float y, float w, float h, int group = -1, Cv10Region* region = nullptr,
                                      bool marked = false)
{
    auto made = std::make_unique<STemplateFrame>();
    made->x = x;
    made->y = y;
    made->width = w;
    made->height = h;
    made->groupReference = group;
    made->region = region;
    made->dropTargetMark = marked;
    return made;
}

// Makes a region of 4 by 6 inches without pixels. Tests declare the host before their regions, so
// it is destroyed after them.
std::unique_ptr<Cv10Region> region(NoHost& host)
{
    CImageDescription description;
    description.widthInches = 4;
    description.heightInches = 6;
    return std::make_unique<Cv10Region>(host, description);
}

TEST(TemplateData, ANewTemplateIsSixByEightWithoutFrames)
{
    const CTemplateData data;
    EXPECT_EQ(data.width, 6.0f);
    EXPECT_EQ(data.height, 8.0f);
    EXPECT_TRUE(data.frames.empty());
    EXPECT_FALSE(data.hasBackground);
}

TEST(TemplateData, CountsTheFramesTheNextPictureFills)
{
    NoHost host;
    const auto filled = region(host);
    struct Case {
        const char* name;
        std::vector<std::tuple<bool, int, bool>> frames; // filled, group, marked
        int count;
    };
    // In the first case all four frames share group 2, but the filled one is not counted, which
    // leaves three. An empty frame without a group counts alone: the third case gives 1 although
    // another empty frame follows.
    const Case cases[] = {
        {"group of three", {{true, 2, false}, {false, 2, false}, {false, 2, true}, {false, 2, false}}, 3},
        {"marked frame first", {{false, -1, false}, {false, 2, true}}, 1},
        {"first empty without group", {{false, -1, false}, {false, 2, false}}, 1},
        {"all filled", {{true, -1, false}, {true, 2, false}}, 0},
        {"none", {}, 0},
    };
    for (const Case& c : cases) {
        FrameList frames;
        for (const auto& [full, group, marked] : c.frames)
            frames.push_back(frame(0, 0, 1, 1, group, full ? filled.get() : nullptr, marked));
        EXPECT_EQ(FramesInNextGroup(frames), c.count) << c.name;
    }
}

TEST(TemplateData, TurningClockwiseMovesFramesAndTheirExtents)
{
    CTemplateData data;
    data.frames.push_back(frame(1, 2, 3, 1));
    data.frames[0]->backgroundExtraLeft = 0.1f;
    data.frames[0]->backgroundExtraTop = 0.2f;
    data.frames[0]->backgroundExtraRight = 0.3f;
    data.frames[0]->backgroundExtraBottom = 0.4f;
    data.Rotate(false, {});
    EXPECT_EQ(data.width, 8.0f);
    EXPECT_EQ(data.height, 6.0f);
    const STemplateFrame& turned = *data.frames[0];
    // A clockwise turn makes the distance to the old bottom edge the new x, 8 - 2 - 1 = 5, and the
    // old x the new y, 1; width and height change places.
    EXPECT_EQ(std::tie(turned.x, turned.y, turned.width, turned.height), std::make_tuple(5.0f, 1.0f, 1.0f, 3.0f));
    // The extents go round with the sides: left becomes top, top becomes right, right becomes
    // bottom and bottom becomes left.
    EXPECT_EQ(turned.backgroundExtraTop, 0.1f);
    EXPECT_EQ(turned.backgroundExtraRight, 0.2f);
    EXPECT_EQ(turned.backgroundExtraBottom, 0.3f);
    EXPECT_EQ(turned.backgroundExtraLeft, 0.4f);
    // The opposite turn must undo the first. The reference taken above is read again afterwards,
    // so a turn has to change the frame in place and not replace it.
    data.Rotate(true, {});
    EXPECT_EQ(std::tie(turned.x, turned.y, turned.width, turned.height), std::make_tuple(1.0f, 2.0f, 3.0f, 1.0f));
    EXPECT_EQ(turned.backgroundExtraLeft, 0.1f);
}

TEST(TemplateData, ATurnedTemplatePutsAFramedPicturesOwnBackgroundAtItsFrame)
{
    NoHost host;
    const auto framed = region(host);
    CBackgroundSettings background;
    background.type = static_cast<std::int32_t>(BackgroundType::Solid);
    // Four different extents, so that a mix-up of sides would show in the positions below.
    background.extraLeft = 0.25f;
    background.extraTop = 0.5f;
    background.extraRight = 0.125f;
    background.extraBottom = 0.75f;
    framed->SetBackground(background);
    CTemplateData data;
    data.frames.push_back(frame(1, 2, 3, 1, -1, framed.get()));
    bool turned = false;
    // Connected before the turn starts, so that the signal cannot be missed.
    QObject::connect(framed.get(), &Cv10Region::TurnApplied, [&] { turned = true; });
    data.Rotate(false, {10, 20});
    // The frame now lies at (5, 1) of the template at (10, 20); the background's corner stays there once turned.
    EXPECT_DOUBLE_EQ(framed->State().placement.positionX, 15.25);
    // Right after the call the picture is still inset by the extents as they were set: 10 + 5 +
    // 0.25 across and 20 + 1 + 0.5 down.
    EXPECT_DOUBLE_EQ(framed->State().placement.positionY, 21.5);
    QElapsedTimer waited;
    waited.start();
    // The turn is completed by events, so they have to be processed here. The limit of 30 seconds
    // makes a signal that never comes fail the test instead of hanging it.
    while (!turned && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(turned);
    // The item's position is in thousandths of an inch: the frame's corner at (10 + 5, 20 + 1)
    // becomes (15000, 21000).
    EXPECT_NEAR(framed->pos().x(), 15000, 1e-6);
    EXPECT_NEAR(framed->pos().y(), 21000, 1e-6);
}

TEST(TemplateData, AGroupSharesItsCropAlikeOrTurned)
{
    NoHost host;
    const auto source = region(host);
    const auto alike = region(host);
    const auto turned = region(host);
    const auto other = region(host);
    source->SetCropFractions(0.1f, 0.2f, 0.5f, 0.6f);
    // The source frame's ratio is 4 / 6 = 0.667. The second frame, 4 / 6.1 = 0.656, is close
    // enough to count as alike; the third is the same shape on its side; the fourth, 4 / 6.5 =
    // 0.615, is too far off and must stay uncropped although it is in the group.
    FrameList frames;
    frames.push_back(frame(0, 0, 4, 6, 1, source.get()));
    frames.push_back(frame(0, 0, 4, 6.1f, 1, alike.get()));
    frames.push_back(frame(0, 0, 6, 4, 1, turned.get()));
    frames.push_back(frame(0, 0, 4, 6.5f, 1, other.get()));
    SyncGroupCrop(frames, *source, 4.0f / 6.0f, 1);
    double l, t, w, h;
    alike->GetCrop(l, t, w, h);
    EXPECT_NEAR(l, 0.1, 1e-6);
    EXPECT_NEAR(h, 0.6, 1e-6);
    turned->GetCrop(l, t, w, h);
    // The crop is turned a quarter counter-clockwise: the old top becomes the left, the new top is
    // what remained to the right of the crop, 1 - 0.1 - 0.5 = 0.4, and width and height change
    // places.
    EXPECT_NEAR(l, 0.2, 1e-6);
    EXPECT_NEAR(t, 1 - 0.1 - 0.5, 1e-6);
    EXPECT_NEAR(w, 0.6, 1e-6);
    EXPECT_NEAR(h, 0.5, 1e-6);
    EXPECT_FALSE(other->State().flags.has(RegionFlag::Cropped));
}

TEST(TemplateData, ABackgroundAddedAndRemovedRestoresTheTemplate)
{
    CTemplateData data;
    data.frames.push_back(frame(1, 2, 3, 1));
    CBackgroundSettings settings;
    settings.extraLeft = 0.5f;
    settings.extraTop = 0.25f;
    settings.extraRight = 0.75f;
    settings.extraBottom = 1;
    data.SetBackground(settings);
    // The page grows by both side extents, 6 + 0.5 + 0.75, and the frame moves right by the left
    // one. The extents are exact binary fractions, so the floats can be compared for equality here
    // and after the removal.
    EXPECT_EQ(data.width, 7.25f);
    EXPECT_EQ(data.frames[0]->x, 1.5f);
    data.RemoveBackground();
    EXPECT_EQ(data.width, 6.0f);
    EXPECT_EQ(data.height, 8.0f);
    EXPECT_EQ(data.frames[0]->y, 2.0f);
}

TEST(TemplateData, CopiesOwnTheirRegionsAndLinkedCopiesHaveEmptyFrames)
{
    NoHost host;
    auto held = region(host);
    CTemplateData data;
    data.frames.push_back(frame(0, 0, 1, 1, -1, held.get()));
    data.frames.push_back(frame(1, 1, 1, 1));
    {
        // The inner scope destroys the copy before the original is checked again: the original's
        // frame must still point to its own region.
        CTemplateData copy(data);
        ASSERT_TRUE(copy.frames[0]->region);
        EXPECT_NE(copy.frames[0]->region.data(), held.get());
        EXPECT_EQ(copy.frames[0]->region->State().placement, held->State().placement);
    }
    EXPECT_EQ(data.frames[0]->region.data(), held.get());

    CLinkedTemplateData linked;
    // This copy has its first frame filled, as shown above, so the empty frames found below come
    // from copying the linked template and not from the input.
    linked.templates.push_back(std::make_unique<CTemplateData>(data));
    const CLinkedTemplateData copy(linked);
    // A linked copy takes a new name of its own, and its templates must carry that name as their
    // link.
    EXPECT_NE(copy.name, linked.name);
    EXPECT_TRUE(copy.name.startsWith("LinkedTmpl_{"));
    EXPECT_TRUE(AllFramesEmpty(copy.templates[0]->frames));
    EXPECT_EQ(copy.templates[0]->linkName, copy.name);
}

TEST(TemplateData, DeletingAFramedRegionEmptiesItsSlot)
{
    NoHost host;
    auto background = region(host);
    auto data = std::make_unique<CTemplateData>();
    // Ownership moves to the background region on the next line, so this plain pointer is valid
    // only while that region lives.
    CTemplateData* frames = data.get();
    background->SetTemplateFrames(std::move(data));
    auto held = region(host);
    frames->frames.push_back(frame(0, 0, 1, 1, -1, held.get()));
    held->SetTemplateBackground(background.get());
    EXPECT_TRUE(held->State().flags.is_framed_content());
    // Nothing in the test clears the slot, so the region's destruction itself must empty it;
    // otherwise the frame would keep a dangling pointer.
    held.reset();
    EXPECT_TRUE(AllFramesEmpty(frames->frames));
}

/// The colour at a point of an SVG drawn by an independent renderer.
QImage rendered(const QByteArray& svg, const QString& tool)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("art.svg"));
    file.open(QIODevice::WriteOnly);
    file.write(svg);
    // Closing flushes the bytes before the other process reads the file. If the tool fails, no
    // picture is written and the caller gets a null image, which it checks.
    file.close();
    QProcess::execute(tool, {"-o", dir.filePath("art.png"), file.fileName()});
    return QImage(dir.filePath("art.png")).convertToFormat(QImage::Format_ARGB32);
}

TEST(TemplateData, FrameArtworkHasItsStrokeOutsideAndMatteInside)
{
    const QString tool = QStandardPaths::findExecutable("rsvg-convert");
    if (tool.isEmpty())
        FAIL() << "rsvg-convert is not installed (scripts/bootstrap tests installs it)";
    CTemplateData data;
    data.width = 1;
    data.height = 0.5f;
    data.background.type = static_cast<int>(BackgroundType::Frame);
    data.background.frameWidth = 0.1f;
    data.background.colour = Qt::red;
    data.background.matteColour = Qt::blue;
    data.RenderBackgroundSvg();
    EXPECT_EQ(data.background.pictureSize, QSize(1000, 500));
    // The stroke uses the same unit as the picture size: 0.1 inch gives 100, on a picture of 1000
    // by 500.
    EXPECT_NEAR(data.background.strokeWidth, 100, 1e-4);
    const QImage image = rendered(data.background.pictureData, tool);
    ASSERT_FALSE(image.isNull());
    // Takes fractions of the image, so the points hold whatever pixel size the renderer chose; the
    // -1 keeps a fraction of 1 inside the image.
    const auto at = [&](double fx, double fy) {
        return image.pixelColor(static_cast<int>(fx * (image.width() - 1)),
                                static_cast<int>(fy * (image.height() - 1)));
    };
    // Two hundredths of the width is about 20 units from the left edge, well inside the stroke of
    // 100; the centre lies in the matte.
    EXPECT_EQ(at(0.02, 0.5), QColor(Qt::red));
    EXPECT_EQ(at(0.5, 0.5), QColor(Qt::blue));
}

TEST(TemplateData, AFrameGivesItsBackgroundOpaqueAndItsFitValuesOnlyWhenFittingToSize)
{
    STemplateFrame plain;
    plain.contentOffsetX = 0.5f;
    plain.contentOffsetY = 0.25f;
    const CBackgroundSettings none = plain.GetBackgroundParams();
    EXPECT_EQ(none.type, static_cast<int>(BackgroundType::Solid));
    EXPECT_EQ(none.fillMode, 0);
    EXPECT_TRUE(none.pictureData.isEmpty());
    EXPECT_EQ(none.alpha, 255);
    // Starting at -1 shows that the zeros were written by the call and not left over.
    float x = -1, y = -1;
    plain.ContentsModeValues(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    plain.contentsMode = 1;
    plain.ContentsModeValues(x, y);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.25f);

    STemplateFrame framed;
    framed.width = 2;
    framed.height = 3;
    framed.hasBackground = true;
    framed.backgroundExtraLeft = 0.25f;
    framed.backgroundExtraRight = 0.5f;
    framed.backgroundExtraTop = 0.0625f;
    framed.backgroundExtraBottom = 0.125f;
    framed.backgroundFrameWidth = 0;
    const CBackgroundSettings outline = framed.GetBackgroundParams();
    EXPECT_EQ(outline.type, static_cast<int>(BackgroundType::Frame));
    EXPECT_EQ(outline.fillMode, 1);
    EXPECT_EQ(outline.alpha, 255);
    // Thousandths of an inch, rounded half up; a frame of no width draws one thousandth.
    EXPECT_EQ(outline.pictureSize, QSize(2750, 3188));
    EXPECT_EQ(outline.strokeWidth, 1);
}

} // namespace
} // namespace ov::app
