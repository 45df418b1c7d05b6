#include "hosts/quiet_region_host.h"
#include "layout/model/region/cv10_region.h"
#include "layout/model/region/region_text.h"
#include "layout/model/templates/template_data.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QUndoCommand>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace ov::app {
namespace {

/// One letter page; the boundary lookup answers what a test puts in `within`.
class KindsHost : public testing::QuietRegionHost {
public:
    KindsHost()
    {
        // 8.5 by 11 inches in thousandths. Both inner rectangles are inset by a quarter inch on
        // all sides, so their centre stays at (4250, 5500), which the centring test relies on.
        const QRectF scene(0, 0, 8500, 11000);
        frames.push_back({0, 0, 0, scene, scene.adjusted(250, 250, -250, -250), scene.adjusted(250, 250, -250, -250)});
    }

    std::vector<PageFrame> PageFrames() const override { return frames; }
    void ShowMessage(RegionMessage, const QString& text) override { messages.push_back(text); }
    // The boundary passed in is ignored: no geometry is computed here, so a test decides by hand
    // what counts as enclosed and must change `within` itself before it asks for a refresh.
    QList<QPointer<Cv10Region>> RegionsWithin(Cv10Region&) override { return within; }

    std::vector<PageFrame> frames;
    std::vector<QString> messages;
    // Guarded pointers: an entry turns null when its region is destroyed, so a test may delete a
    // region that is still listed here.
    QList<QPointer<Cv10Region>> within;
};

/// `width` by `height` inches at 10 pixels an inch, each pixel's three bytes its column, its row and 7.
CImageDescription picture(double width, double height, double x = 1, double y = 1)
{
    CImageDescription description;
    description.filePath = "/pictures/dune.tif";
    description.widthInches = width;
    description.heightInches = height;
    // Preview and full raster get the same size, so no test has to reckon with a reduced preview.
    // A width of 3 inches gives 30 columns; rounding instead of truncating keeps a product that
    // lands just under a whole number from losing a column.
    description.previewColumns = description.pixelColumns = static_cast<int>(std::lround(width * 10));
    description.previewRows = description.pixelRows = static_cast<int>(std::lround(height * 10));
    description.channels = 3;
    description.bytesPerSample = 1;
    description.posX = x;
    description.posY = y;
    // Rows from the top, three interleaved bytes a pixel, so pixel (column, row) starts at byte
    // (row * columns + column) * 3. Tests read a pixel's origin back from its first two bytes,
    // which works as plain `char` while columns and rows stay below 128.
    for (int row = 0; row < description.previewRows; ++row)
        for (int column = 0; column < description.previewColumns; ++column)
            description.previewPixels.append(static_cast<char>(column)).append(static_cast<char>(row)).append('\7');
    return description;
}

// Runs this thread's events until `done` holds or 30 seconds have passed. Merely sleeping would
// starve calls queued to this thread, and the condition might then not come true.
bool wait_for(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Asked once more after the loop, so a condition met by the last batch of events still counts
    // even if the time has run out.
    return done();
}

// The four extras are inches added outside the picture, in the order left, top, right, bottom.
// Tests for other background types start from these settings and overwrite `type`.
CBackgroundSettings solid(QColor colour, float left, float top, float right, float bottom)
{
    CBackgroundSettings settings;
    settings.type = static_cast<std::int32_t>(BackgroundType::Solid);
    settings.colour = colour;
    settings.extraLeft = left;
    settings.extraTop = top;
    settings.extraRight = right;
    settings.extraBottom = bottom;
    return settings;
}

/// An attribute of the groups that hold the SVG's rectangles, where it paints.
QStringList svg_attributes(const QByteArray& svg, const QString& name)
{
    // The paint attributes are looked up on each rectangle's parent element, not on the rectangle.
    // A group without the attribute, or with "none", adds nothing, so a list of exactly one value
    // means that one rectangle is painted that way. An SVG that does not parse fails the
    // expectation and yields an empty list.
    QDomDocument document;
    EXPECT_TRUE(document.setContent(svg));
    QStringList values;
    const QDomNodeList rects = document.elementsByTagName("rect");
    for (int i = 0; i < rects.size(); ++i) {
        const QString value = rects.at(i).parentNode().toElement().attribute(name);
        if (!value.isEmpty() && value != "none")
            values << value;
    }
    return values;
}

TEST(RegionKinds, EachKindHasItsNameFlagsLayerAndDisplayName)
{
    KindsHost host;
    // Sharpening is switched on by default so that the text region's `false` below shows that kind
    // opting out, instead of merely echoing the default.
    host.setup.DefaultSharpeningOn = true;
    const CImageDescription description = picture(3, 2);
    CTemplateData data;
    const Cv10Region image(host, description);
    const Cv10Region framed(host, description, CBackgroundSettings{}, "/borders/gold.psd");
    const Cv10Region text(host, description, CTextSettings{});
    // BoundaryKind is an empty tag: it selects the constructor, since the other arguments alone
    // would not tell a boundary from a region in a template frame.
    const Cv10Region boundary(host, description, CBackgroundSettings{}, Cv10Region::BoundaryKind{});
    const Cv10Region background(host, description, data);
    const Cv10Region copy(host, framed);
    struct Case {
        // A reference, so the regions above have to outlive the loop over the cases.
        const Cv10Region& region;
        QString name;
        // The bits add up by role: the framed picture's 0x101 is the plain picture's 0x1 plus
        // 0x100 for standing in a template frame. The copy is taken from that framed region and
        // comes out as 0x1 again.
        std::uint32_t flags;
        // Graphics items with a higher z value are painted later, so boundaries and template
        // backgrounds at 3 lie beneath pictures and text at 5.
        qreal z;
        QString display;
        bool sharpened;
    };
    for (const Case& c : {Case{image, "Cv10Region", 0x1, 5, "dune.tif", true},
                          Case{framed, "Cv10RegionInTemplateFrame", 0x101, 5, "dune.tif", true},
                          Case{text, "Cv10RegionText", 0x2, 5, "Text", false},
                          Case{boundary, "Cv10RegionMeta", 0x10, 3, "Boundary", true},
                          Case{background, "Cv10RegionTemplateBackground", 0x200, 3, "Template Background", true},
                          // A copy is in no frame until a template links it.
                          Case{copy, "Cv10RegionDeepCopy", 0x1, 5, "dune.tif", true}}) {
        EXPECT_EQ(c.region.objectName(), c.name);
        EXPECT_EQ(c.region.State().flags.bits, c.flags) << c.name.toStdString();
        EXPECT_EQ(c.region.zValue(), c.z) << c.name.toStdString();
        EXPECT_EQ(c.region.State().source.displayName, c.display) << c.name.toStdString();
        EXPECT_EQ(c.region.State().corrections.sharpenOn, c.sharpened) << c.name.toStdString();
    }
    // The border is held as a pending path after construction; the file name given to the
    // constructor is kept as it came.
    EXPECT_EQ(framed.State().framing.pendingBorderPath, "/borders/gold.psd");
    EXPECT_TRUE(text.State().colour.useEmbeddedProfile);
    EXPECT_EQ(boundary.State().colour.useBackgroundEmbeddedProfile, 1);
    ASSERT_NE(background.TemplateFrames(), nullptr);
    // The region keeps template data of its own rather than pointing at the caller's, so a change
    // to `data` after construction does not reach it. Tests that need frames in a region must
    // therefore put them into TemplateFrames().
    EXPECT_NE(background.TemplateFrames(), &data);
}

TEST(RegionKinds, ACopyOfEveryKindEqualsItsSourceButForItsLinks)
{
    KindsHost host;
    const CImageDescription description = picture(3, 2);
    CTextSettings words;
    words.text = "Sale";
    words.size = QSizeF(2, 1);
    CTemplateData data;
    data.background = solid(Qt::blue, 0, 0, 0, 0);
    // One source of each kind, declared after the host so that they are destroyed before it.
    std::vector<std::unique_ptr<Cv10Region>> sources;
    sources.push_back(std::make_unique<Cv10Region>(host, description));
    sources.back()->SetBackground(solid(Qt::red, 0.5, 0.5, 0.5, 0.5));
    sources.push_back(std::make_unique<Cv10Region>(host, description, CBackgroundSettings{}, "/borders/gold.psd"));
    sources.push_back(std::make_unique<Cv10Region>(host, description, words));
    sources.back()->SetTextSettings(words);
    sources.push_back(
        std::make_unique<Cv10Region>(host, description, solid(Qt::green, 0, 0, 0, 0), Cv10Region::BoundaryKind{}));
    sources.push_back(std::make_unique<Cv10Region>(host, description, data));
    // One byte a pixel: 600 bytes fill the 30 x 20 raster set below exactly, so no padding comes
    // into play here.
    Cv10Region::SeparationPlane plane{.index = 1, .name = "Black", .pixels = QByteArray(600, 'k')};
    plane.params.width = 30;
    plane.params.height = 20;
    sources.push_back(std::make_unique<Cv10Region>(host, *sources.front(), description, plane));
    for (const auto& source : sources) {
        // The copy is taken once the source's preparation has finished, so that the two states are
        // compared at rest and not while one of them is still being filled.
        source->Tasks().Wait(RegionTasks::Slot::Preparation);
        const Cv10Region copy(host, *source);
        const RegionState& a = copy.State();
        const RegionState& b = source->State();
        const std::string kind = source->objectName().toStdString();
        // The one flag a copy is expected to lose. For kinds that do not have it, clearing changes
        // nothing and the flags must match bit for bit.
        RegionFlags unlinked = b.flags;
        unlinked.clear(RegionFlag::InTemplateFrame);
        EXPECT_EQ(a.flags, unlinked) << kind;
        EXPECT_EQ(a.placement, b.placement) << kind;
        EXPECT_EQ(copy.pos(), source->pos()) << kind;
        EXPECT_EQ(copy.boundingRect(), source->boundingRect()) << kind;
        EXPECT_EQ(a.source.textSettings, b.source.textSettings) << kind;
        EXPECT_EQ(a.source.textSvg, b.source.textSvg) << kind;
        EXPECT_EQ(a.source.description.previewPixels, b.source.description.previewPixels) << kind;
        EXPECT_EQ(a.framing.background, b.framing.background) << kind;
        EXPECT_EQ(a.framing.geometry, b.framing.geometry) << kind;
        EXPECT_EQ(a.framing.pendingBorderPath, b.framing.pendingBorderPath) << kind;
        EXPECT_EQ(a.separation.separationName, b.separation.separationName) << kind;
        EXPECT_EQ(a.separation.separationIndex, b.separation.separationIndex) << kind;
        // Compares whether there is a template at all, not the pointers: a copy has to own
        // separate template data, so equal pointers would be wrong.
        EXPECT_EQ(copy.TemplateFrames() != nullptr, source->TemplateFrames() != nullptr) << kind;
    }
}

TEST(RegionKinds, OnlyAFramedPictureStandsExactlyWhereItsDescriptionSays)
{
    KindsHost host;
    host.preferences.DoPrintCropMarks = true;
    // The four lengths are sums of powers of two, so the positions below come out exact and can be
    // compared without a tolerance. Across: 1 + (0.5 - 0.25) + 0.0625 = 1.3125 inches. Down: 1 +
    // (0.5 - 0.25) + 0.125 = 1.375 inches.
    host.preferences.CropLength = 0.5;
    host.preferences.CropCut = 0.25;
    host.preferences.CropDistance = 0.125;
    host.preferences.CropDistanceLeftRight = 0.0625;
    const CImageDescription description = picture(3, 2, 1, 1);
    const Cv10Region image(host, description);
    const Cv10Region framed(host, description, CBackgroundSettings{}, QString());
    // Mark length less its cut, plus the mark's distance on each axis.
    EXPECT_EQ(image.pos(), QPointF(1312.5, 1375));
    // A picture in a template frame takes no allowance for crop marks: the 1 inch of its
    // description becomes 1000 on both axes, even though the marks are switched on.
    EXPECT_EQ(framed.pos(), QPointF(1000, 1000));
}

TEST(RegionKinds, ACopiedTemplateBackgroundOwnsItsOwnTemplate)
{
    KindsHost host;
    CTemplateData data;
    data.frames.push_back(std::make_unique<STemplateFrame>());
    data.frames.back()->width = 2;
    auto background = std::make_unique<Cv10Region>(host, picture(6, 8), data);
    auto copy = std::make_unique<Cv10Region>(host, *background);
    ASSERT_NE(copy->TemplateFrames(), nullptr);
    EXPECT_NE(copy->TemplateFrames(), background->TemplateFrames());
    // Destroys the copy first, on purpose. Frames are held by unique pointers, so if the two
    // regions shared their template data, the original would be left with frames that are gone.
    copy.reset();
    ASSERT_EQ(background->TemplateFrames()->frames.size(), 1u);
    EXPECT_EQ(background->TemplateFrames()->frames.front()->width, 2);
}

TEST(RegionKinds, ASeparationPlaneShowsItsPlaneAsItsSourceLies)
{
    KindsHost host;
    Cv10Region source(host, picture(3, 2));
    // The turn is meant to carry over to the plane, but the position is not: the source moves to
    // (2, 2) while the separation must stand at the (4, 5) of its own description.
    source.RotateQuarter(true);
    source.SetPosition(2, 2);
    Cv10Region::SeparationPlane plane;
    plane.index = 2;
    plane.name = "Spot 1";
    plane.params.width = 30;
    plane.params.height = 20;
    // Short of one row: the plane is padded, not read beyond.
    plane.pixels = QByteArray(30 * 19, '\x40');
    CImageDescription placed = picture(3, 2, 4, 5);
    const Cv10Region separation(host, source, placed, plane);
    const CImageDescription& shown = separation.State().source.description;
    EXPECT_EQ(separation.objectName(), "Cv10RegionSeparation");
    EXPECT_TRUE(separation.State().flags.has(RegionFlag::SeparationPlane));
    // These are the graphics item's own flags from Qt, not the region's State().flags checked one
    // step earlier.
    EXPECT_FALSE(separation.flags() & QGraphicsItem::ItemIsFocusable);
    EXPECT_FALSE(separation.acceptDrops());
    EXPECT_EQ(separation.State().separation.separationIndex, 2);
    EXPECT_EQ(separation.State().separation.separationName, "Spot 1");
    EXPECT_EQ(separation.State().placement.rotation, 1);
    // Turned a quarter: the plane's 30 x 20 raster shows 20 across and 30 down.
    EXPECT_EQ(shown.pixelColumns, 30);
    EXPECT_EQ(shown.pixelRows, 20);
    EXPECT_EQ(shown.previewColumns, 20);
    EXPECT_EQ(shown.previewRows, 30);
    EXPECT_EQ(shown.channels, 1);
    // 570 bytes were supplied for a raster of 600, so the last row of 30 is filled with zeros. The
    // size is asserted because the next two checks read the first and last byte.
    ASSERT_EQ(shown.previewPixels.size(), 600);
    // Tells the direction of the turn as well. Counterclockwise, the padded bottom row becomes the
    // right-hand column, so the preview ends in a zero and starts with a supplied byte. Turned
    // clockwise, the padding would be the left-hand column and the two values would be exchanged.
    EXPECT_EQ(shown.previewPixels.back(), '\0');
    EXPECT_EQ(shown.previewPixels.front(), '\x40');
    EXPECT_EQ(separation.pos(), QPointF(4000, 5000));

    // The source's description decides, as the plane takes it over.
    CImageDescription lying = picture(3, 2);
    // The same plane and the same `placed` description as above, so only the source differs. With
    // its orientation at 1 the result has 20 pixel columns and 30 preview columns, where the first
    // separation had 30 and 20.
    lying.orientation = 1;
    Cv10Region lying_source(host, lying);
    lying_source.RotateQuarter(true);
    const Cv10Region exchanged(host, lying_source, placed, plane);
    EXPECT_EQ(exchanged.State().source.description.pixelColumns, 20);
    EXPECT_EQ(exchanged.State().source.description.previewColumns, 30);
}

TEST(RegionBackground, ASolidBackgroundSurroundsThePictureAndGoesAgainWithoutTrace)
{
    KindsHost host;
    Cv10Region region(host, picture(3, 2));
    region.SetTileCountX(2);
    region.SetTileSpacingX(0.5);
    // A copy by value, to compare with after the background has gone. `framing` further down is a
    // reference and follows the region's state as it changes.
    const RegionState before = region.State();
    const QPointF before_pos = region.pos();
    const QRectF before_rect = region.boundingRect();
    region.SetBackground(solid(QColor(200, 10, 20), 0.5, 0.25, 0.5, 0.75));
    const RegionFraming& framing = region.State().framing;
    // Two copies of 3 inches half an inch apart, with the extras around them.
    EXPECT_DOUBLE_EQ(framing.description.widthInches, 7.5);
    EXPECT_DOUBLE_EQ(framing.description.heightInches, 3);
    EXPECT_EQ(region.pos(), QPointF(500, 750));
    EXPECT_EQ(region.boundingRect(), QRectF(0, 0, 7500, 3000));
    // The picture's place is kept as fractions of the background, and covers the whole row of
    // tiles with the gap between them: 6.5 of 7.5 inches, not a single tile of 3.
    EXPECT_FLOAT_EQ(framing.geometry.imageX, 0.5f / 7.5f);
    EXPECT_FLOAT_EQ(framing.geometry.imageY, 0.25f / 3);
    EXPECT_FLOAT_EQ(framing.geometry.imageWidth, 6.5f / 7.5f);
    EXPECT_FLOAT_EQ(framing.geometry.imageHeight, 2.0f / 3);
    EXPECT_EQ(framing.description.valid, 1);
    EXPECT_EQ(framing.description.embeddedProfile.size(), 3144);
    EXPECT_TRUE(region.State().flags.has(RegionFlag::Background));
    // QColor(200, 10, 20) in hexadecimal: c8, 0a, 14. The list holds one entry, so nothing else in
    // the drawing is filled.
    EXPECT_EQ(svg_attributes(framing.generatedPicture, "fill"), QStringList{"#c80a14"});
    EXPECT_EQ(region.Pictures().backgroundSvg, framing.generatedPicture);
    EXPECT_DOUBLE_EQ(region.Pictures().backgroundGeometry.imageHeight, 2.0f / 3);

    // A background refuses crops and scales.
    region.SetCrop(0.1, 0.1, 0.5, 0.5);
    region.SetScale(2, 2);
    // Both calls leave the placement as it was, yet the host has received one message in all, not
    // one for each call.
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_FALSE(region.State().placement.cropped);
    EXPECT_EQ(region.State().placement.scaleX, 1);

    region.RemoveBackground();
    EXPECT_FALSE(region.State().flags.has(RegionFlag::Background));
    EXPECT_EQ(region.pos(), before_pos);
    EXPECT_EQ(region.boundingRect(), before_rect);
    // Compares the entire placement, so tiles and spacing set before the background must have come
    // through it unchanged too.
    EXPECT_EQ(region.State().placement, before.placement);
}

TEST(RegionBackground, AFrameBackgroundStrokesItsColourOverItsMatte)
{
    KindsHost host;
    Cv10Region region(host, picture(2, 2));
    // For a frame the main colour goes to the stroke and the matte colour to the fill, so the blue
    // given here must turn up as the stroke and the yellow as a fill.
    CBackgroundSettings frame = solid(QColor(0, 0, 255), 0.5, 0.5, 0.5, 0.5);
    frame.type = static_cast<std::int32_t>(BackgroundType::Frame);
    frame.matteColour = QColor(255, 255, 0);
    frame.frameWidth = 0.25;
    region.SetBackground(frame);
    const QByteArray& svg = region.State().framing.generatedPicture;
    EXPECT_TRUE(svg_attributes(svg, "fill").contains("#ffff00"));
    EXPECT_EQ(svg_attributes(svg, "stroke"), QStringList{"#0000ff"});
    // The frame width of 0.25 inch in the drawing's thousandths. A non-scaling stroke would keep
    // its width when the drawing is scaled, so the frame would no longer fit the picture it
    // surrounds.
    EXPECT_EQ(svg_attributes(svg, "stroke-width"), QStringList{"250"});
    EXPECT_FALSE(svg.contains("non-scaling-stroke"));
}

TEST(RegionBackground, AGalleryWrapMirrorsThePictureIntoItsMarginsAsThePrintDoes)
{
    // numpy's pad(mode="symmetric"): the picture mirrored outwards, and again where a margin is wider than it.
    const auto symmetric = [](int i, int n) {
        // C++ gives a negative remainder for a negative `i`, hence the added period before the
        // second remainder. With n = 40, i = -1 gives 79 and so column 0, i = -10 gives 70 and so
        // column 9, and i = 40 gives column 39: the edge pixel appears twice, once on each side of
        // the edge.
        const int m = ((i % (2 * n)) + 2 * n) % (2 * n);
        return m < n ? m : 2 * n - 1 - m;
    };
    struct Case {
        // Extras in inches, then the expected wrap and its margins in pixels at 10 an inch. For
        // the first case 40 + 2 * 10 = 60 columns and 20 + 2 * 5 = 30 rows; for the second 40 + 2
        // * 80 = 200 and 20 + 2 * 40 = 100.
        double extra_x;
        double extra_y;
        int width;
        int height;
        int margin_x;
        int margin_y;
    };
    // A quarter of the width on each side; then margins of twice the picture.
    for (const Case c : {Case{1, 0.5, 60, 30, 10, 5}, Case{8, 4, 200, 100, 80, 40}}) {
        SCOPED_TRACE(c.width);
        KindsHost host;
        Cv10Region region(host, picture(4, 2));
        region.SetBackground([&] {
            CBackgroundSettings wrap = solid(QColor(), c.extra_x, c.extra_y, c.extra_x, c.extra_y);
            wrap.type = static_cast<std::int32_t>(BackgroundType::GalleryWrap);
            return wrap;
        }());
        const RegionFraming& framing = region.State().framing;
        const CImageDescription& wrap = framing.description;
        ASSERT_EQ(wrap.previewColumns, c.width);
        ASSERT_EQ(wrap.previewRows, c.height);
        // These sizes are asserted, not just expected, because the loop below indexes the bytes on
        // the strength of them.
        ASSERT_EQ(wrap.previewPixels.size(), c.width * c.height * 3);
        int wrong = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const int i = (y * c.width + x) * 3;
                // The picture's pixels carry their column and row.
                const std::pair<int, int> got(wrap.previewPixels[i], wrap.previewPixels[i + 1]);
                // Subtracting the margin turns a wrap pixel into a picture coordinate, which is
                // negative in the left and top margins. Mismatches are counted so that a broken
                // wrap gives one failure instead of up to 20000.
                wrong += got != std::pair(symmetric(x - c.margin_x, 40), symmetric(y - c.margin_y, 20));
            }
        EXPECT_EQ(wrong, 0);
        region.Tasks().Wait(RegionTasks::Slot::Preparation);
    }
}

TEST(RegionBackground, AGalleryWrapIsSharpenedWithItsPicture)
{
    KindsHost host;
    // Squares of 4 pixels, whose edges sharpening shows.
    CImageDescription squares = picture(4, 2);
    for (int i = 0; i < squares.previewPixels.size(); ++i) {
        const int pixel = i / 3;
        // Divides the 40 columns and 20 rows by 4 and adds the two square numbers; odd sums are
        // light, even ones dark. Pixel 4 is in square 1 + 0 and gets 200, while the pixel at
        // column 4, row 4 is in square 1 + 1 and gets 40. All three channels are the same, so the
        // picture is grey.
        squares.previewPixels[i] = static_cast<char>((pixel % 40 / 4 + pixel / 40 / 4) % 2 ? 200 : 40);
    }
    Cv10Region region(host, squares);
    region.SetSharpening(true, 3, 2.0f);
    CBackgroundSettings wrap = solid(QColor(), 1, 0.5, 1, 0.5);
    wrap.type = static_cast<std::int32_t>(BackgroundType::GalleryWrap);
    region.SetBackground(wrap);
    // Waits on both sides of the event run: calls that the first preparation queued to this thread
    // are delivered in between, and a preparation started by them is finished before the pictures
    // are read.
    region.Tasks().Wait(RegionTasks::Slot::Preparation);
    QCoreApplication::processEvents();
    region.Tasks().Wait(RegionTasks::Slot::Preparation);

    const QImage& shown = region.Pictures().preview;
    const QImage& wrapped = region.Pictures().background;
    ASSERT_EQ(shown.size(), QSize(40, 20));
    ASSERT_EQ(wrapped.size(), QSize(60, 30));
    // Away from the picture's edges, where the wrap's mirrored margins and the picture's own edge differ, the wrap
    // shows the picture's pixels.
    int different = 0;
    // The picture sits 10 pixels in and 5 down in its wrap, so picture pixel (3, 3) is compared
    // with wrap pixel (13, 8). A rim of three pixels is left out on each side.
    for (int y = 3; y < 17; ++y)
        for (int x = 3; x < 37; ++x)
            different += shown.pixel(x, y) != wrapped.pixel(x + 10, y + 5);
    EXPECT_EQ(different, 0);
}

TEST(RegionBackground, AMirroredPicturesGalleryWrapMirrorsTheMirroredPicture)
{
    KindsHost host;
    Cv10Region region(host, picture(4, 2));
    CBackgroundSettings wrap = solid(QColor(), 1, 0.5, 1, 0.5);
    wrap.type = static_cast<std::int32_t>(BackgroundType::GalleryWrap);
    region.SetBackground(wrap);
    region.Tasks().Wait(RegionTasks::Slot::Preparation);
    // Kept by value, since the region replaces its wrap when it is mirrored.
    const QImage before = region.Pictures().background;
    region.Mirror(true);
    region.Tasks().Wait(RegionTasks::Slot::Preparation);
    QCoreApplication::processEvents();
    region.Tasks().Wait(RegionTasks::Slot::Preparation);

    const CImageDescription& framed = region.State().framing.description;
    ASSERT_EQ(framed.previewColumns, 60);
    // The picture's pixels carry their column, now from the right.
    const int column = framed.previewPixels[(2 * 60 + 10) * 3];
    EXPECT_EQ(column, 39) << "the wrap's first picture column";
    // Mirroring the finished wrap equals wrapping the mirrored picture because the left and right
    // margins are equally wide; with unequal extras this comparison would not hold.
    EXPECT_EQ(region.Pictures().background, before.mirrored(true, false)) << "the shown wrap is the mirrored one";
}

TEST(RegionBackground, APictureBackgroundFitsOrFillsItsArea)
{
    struct Case {
        // Mode 0 keeps the area at the region's 4 inches, so 4 of the background picture's 8
        // inches show: scale 4 / 8 = 0.5, starting at 2 / 8 = 0.25 to stay centred. Mode 1 widens
        // the area to the full 8 inches, so all of the background shows and the region's own
        // picture takes up 4 / 8 = 0.5 of it.
        std::int32_t fill_mode;
        double area_width;
        float image_width;
        float picture_scale_x;
        float picture_offset_x;
        bool letterboxed;
    };
    // A 4 x 2 region and a 4 x 1 picture: drawn twice as large to cover the height, it is 8 inches wide.
    for (const Case c : {Case{0, 4, 1, 0.5f, 0.25f, true}, Case{1, 8, 0.5f, 1, 0, false}}) {
        KindsHost host;
        Cv10Region region(host, picture(4, 2, 0, 0));
        Cv10Region::BackgroundPicture settings{.path = "/pictures/sky.jpg", .fillMode = c.fill_mode};
        region.SetBackgroundImage(settings, picture(4, 1));
        const RegionFraming& framing = region.State().framing;
        EXPECT_EQ(framing.background.imagePath, "/pictures/sky.jpg");
        EXPECT_DOUBLE_EQ(framing.description.widthInches, c.area_width);
        EXPECT_DOUBLE_EQ(framing.description.scaleX, 2);
        EXPECT_FLOAT_EQ(framing.geometry.imageWidth, c.image_width);
        EXPECT_FLOAT_EQ(framing.geometry.pictureScaleX, c.picture_scale_x);
        EXPECT_FLOAT_EQ(framing.geometry.pictureOffsetX, c.picture_offset_x);
        EXPECT_FLOAT_EQ(framing.geometry.pictureScaleY, 1);
        EXPECT_EQ(region.State().flags.has(RegionFlag::Letterboxed), c.letterboxed);
        EXPECT_EQ(region.boundingRect().width(), c.area_width * 1000);
    }
    KindsHost host;
    // A picture in a template frame takes no background picture of its own; the call leaves it
    // without the flag.
    Cv10Region framed(host, picture(4, 2), CBackgroundSettings{}, QString());
    framed.SetBackgroundImage({.path = "/pictures/sky.jpg"}, picture(4, 1));
    EXPECT_FALSE(framed.State().flags.has(RegionFlag::Background));
    // A picture that measures nothing would be drawn at an infinite scale.
    Cv10Region plain(host, picture(4, 2));
    plain.SetBackgroundImage({.path = "/pictures/empty.jpg"}, picture(0, 0));
    EXPECT_FALSE(plain.State().flags.has(RegionFlag::Background));
}

TEST(RegionBackground, PictureBorderAndBackgroundMoveTogether)
{
    KindsHost host;
    Cv10Region region(host, picture(2, 1));
    CImageDescription border;
    border.widthInches = 3;
    border.heightInches = 2;
    // Has to succeed before `corners` runs, which dereferences the border.
    ASSERT_TRUE(region.AssignBorder(border));
    region.SetBackground(solid(Qt::white, 0.5, 0.25, 0.5, 0.25));
    // The corners of picture, border and background in inches, read afresh at each call so that
    // two readings can be subtracted.
    const auto corners = [&] {
        const RegionState& s = region.State();
        return std::tuple(QPointF(s.placement.positionX, s.placement.positionY),
                          QPointF(s.border->geometry.positionX, s.border->geometry.positionY),
                          QPointF(s.framing.description.posX, s.framing.description.posY));
    };
    const auto [picture0, border0, background0] = corners();
    // With both present, the background surrounds the border and not just the picture, and its
    // corner is the item's position.
    EXPECT_EQ(region.pos(), background0 * 1000);
    EXPECT_EQ(border0 - background0, QPointF(0.5, 0.25));

    // By palette values, which name the border's corner; by a nudge-sized step; by a drag of the item.
    region.SetPosition(border0.x() + 2, border0.y() + 1);
    // Steps here are thousandths, unlike SetPosition's inches. Together the three moves make 2 +
    // 0.5 + 1 = 3.5 inches across and 1 - 0.25 + 1 = 1.75 down, and each of the three corners must
    // have gone exactly that far.
    region.MoveBy(500, -250);
    region.CommitMoveOrResize(QRectF(region.pos() + QPointF(1000, 1000), region.boundingRect().size()), false,
                              Handle::None, false);
    const auto [picture1, border1, background1] = corners();
    const QPointF moved(3.5, 1.75);
    EXPECT_EQ(picture1 - picture0, moved);
    EXPECT_EQ(border1 - border0, moved);
    EXPECT_EQ(background1 - background0, moved);
    EXPECT_EQ(region.pos(), background1 * 1000);
}

TEST(RegionBackground, ATurnTurnsThePicturesPlaceInItsBackground)
{
    KindsHost host;
    Cv10Region region(host, picture(4, 2, 1, 1));
    // Four different extras, so that a turn which mixes up two sides is noticed. The background
    // measures 1 + 4 + 0.25 = 5.25 by 0.5 + 2 + 0 = 2.5 inches.
    region.SetBackground(solid(Qt::red, 1, 0.5, 0.25, 0));
    const BackgroundGeometry before = region.State().framing.geometry;
    region.RotateQuarter(false);
    const RegionState& turned = region.State();
    // Clockwise, the 5.25 x 2.5 background stands 2.5 x 5.25 with the picture 2 x 4 at the old top extra's place.
    EXPECT_EQ(region.boundingRect().size(), QSizeF(2500, 5250));
    // The extras travel with their sides: the bottom extra of 0 becomes the left one, and the left
    // extra of 1 inch becomes the top one, hence 0 and 1 / 5.25.
    EXPECT_NEAR(turned.framing.geometry.imageX, 0, 1e-6);
    EXPECT_NEAR(turned.framing.geometry.imageY, 1 / 5.25, 1e-6);
    EXPECT_NEAR(turned.framing.geometry.imageWidth, 2 / 2.5, 1e-6);
    EXPECT_NEAR(turned.framing.geometry.imageHeight, 4 / 5.25, 1e-6);
    // The rule that ties the two records together: the picture's offset from the background's
    // corner equals its fraction times the background's size. If a turn updated one without the
    // other, picture and background would drift apart.
    EXPECT_NEAR(turned.placement.positionX - turned.framing.description.posX,
                turned.framing.geometry.imageX * turned.framing.description.widthInches, 1e-6);
    EXPECT_NEAR(turned.placement.positionY - turned.framing.description.posY,
                turned.framing.geometry.imageY * turned.framing.description.heightInches, 1e-6);
    // Three more turns complete the circle. The fractions are recomputed each time, so they are
    // compared with a tolerance.
    for (int i = 0; i < 3; ++i)
        region.RotateQuarter(false);
    EXPECT_NEAR(region.State().framing.geometry.imageX, before.imageX, 1e-6);
    EXPECT_NEAR(region.State().framing.geometry.imageY, before.imageY, 1e-6);
    EXPECT_NEAR(region.State().framing.geometry.imageWidth, before.imageWidth, 1e-6);
}

TEST(RegionBackground, ACopyKeepsItsBackgroundAndItsSize)
{
    KindsHost host;
    Cv10Region region(host, picture(3, 2));
    region.SetBackground(solid(Qt::red, 1, 1, 1, 1));
    const Cv10Region copy(host, region);
    EXPECT_EQ(copy.boundingRect(), QRectF(0, 0, 5000, 4000));
    EXPECT_EQ(copy.pos(), region.pos());
    EXPECT_EQ(copy.State().framing.background, region.State().framing.background);
    EXPECT_EQ(copy.State().framing.geometry, region.State().framing.geometry);
    EXPECT_EQ(copy.State().framing.generatedPicture, region.State().framing.generatedPicture);
    // The four arguments are both input and output: the picture's corner and size in inches go in,
    // and come back grown by the extras of 1 inch, from (1, 1) and 3 x 2 to (0, 0) and 5 x 4.
    double x = 1, y = 1, width = 3, height = 2;
    copy.AddBackgroundExtents(x, y, width, height);
    EXPECT_EQ(std::tuple(x, y, width, height), std::tuple(0.0, 0.0, 5.0, 4.0));
}

TEST(RegionText, TheTextBoxSizesTheRegionAndANewTextAlwaysRenders)
{
    KindsHost host;
    Cv10Region region(host, picture(1, 1), CTextSettings{});
    // A scale set beforehand, to show that new text settings take the region back to 1: the text
    // box alone decides its size.
    region.SetScale(3, 3);
    CTextSettings first;
    first.text = "first words";
    first.size = QSizeF(3, 1);
    first.layoutSize = QSizeF(300, 40);
    first.textColour = Qt::black;
    first.backgroundColour = Qt::transparent;
    first.alignment = Qt::AlignLeft;
    CTextSettings second = first;
    // Two spaces between the words. SVG collapses runs of spaces unless told to preserve them, so
    // the checks for this string and for the xml:space attribute belong together.
    second.text = "second  words";
    second.size = QSizeF(4, 0.5);
    int rendered = 0;
    QObject::connect(&region.Tasks(), &RegionTasks::Finished, [&] { ++rendered; });
    region.SetTextSettings(first);
    // The first rendering still runs, or has just been applied: the second one renders all the same.
    region.SetTextSettings(second);
    // Each rendering is then shown through the region's colour plan.
    ASSERT_TRUE(wait_for([&] { return rendered >= 2 && region.Pictures().textSvg.contains("second  words"); }));
    const RegionState& state = region.State();
    EXPECT_EQ(state.source.textSettings, second);
    EXPECT_EQ(region.boundingRect(), QRectF(0, 0, 4000, 500));
    EXPECT_EQ(state.placement.scaleX, 1);
    EXPECT_EQ(state.source.description.widthInches, 4);
    // At the print resolution of no printer yet.
    EXPECT_EQ(state.source.description.pixelColumns, 1440);
    EXPECT_EQ(state.source.description.pixelRows, 180);
    EXPECT_TRUE(state.source.textSvg.contains("second  words"));
    EXPECT_TRUE(region.Pictures().textSvg.contains("xml:space=\"preserve\""));
    EXPECT_TRUE(state.source.textSvg.contains("xml:space=\"preserve\""));
}

TEST(RegionText, AShadowWidensAndLowersTheDrawing)
{
    // The height of one line. The layout box is 95 high, which holds three whole lines of 30, so
    // the drawing without a shadow is 90 high and not 95.
    const double h = 30;
    CTextSettings settings;
    settings.layoutSize = QSizeF(200, 95);
    struct Case {
        int angle;
        int distance;
        QSizeF size;
        QPointF shadow;
        QPointF text;
    };
    // Three lines; at 0 degrees the shadow falls straight down, at 90 to the left.
    for (const Case c : {Case{0, 10, QSizeF(200, 90 + 3 * 3), QPointF(0, 3), QPointF(0, 0)},
                         Case{90, 20, QSizeF(206, 90), QPointF(0, 0), QPointF(6, 0)}}) {
        settings.shadow = 1;
        settings.angle = c.angle;
        // The distance works as a percentage of the line height: 10 shifts the shadow by 3, and 20
        // by 6. A shadow falling to the left would start at -6, so the text moves right by 6
        // instead and the drawing grows from 200 to 206 with the shadow at 0.
        settings.distance = c.distance;
        const TextDrawing drawing = text_drawing(settings, h);
        EXPECT_EQ(drawing.lines, 3);
        EXPECT_NEAR(drawing.size.width(), c.size.width(), 1e-9) << c.angle;
        EXPECT_NEAR(drawing.size.height(), c.size.height(), 1e-9) << c.angle;
        ASSERT_TRUE(drawing.shadow);
        EXPECT_NEAR(drawing.shadow->x(), c.shadow.x(), 1e-9);
        EXPECT_NEAR(drawing.shadow->y(), c.shadow.y(), 1e-9);
        EXPECT_NEAR(drawing.text.x(), c.text.x(), 1e-9);
        EXPECT_NEAR(drawing.text.y(), c.text.y(), 1e-9);
    }
    // A box lower than half a line still has one.
    settings.shadow = 0;
    // A third of a line high. Without a lower limit of one line, the text would have no height at
    // all.
    settings.layoutSize = QSizeF(200, 10);
    EXPECT_EQ(text_drawing(settings, h).lines, 1);
    EXPECT_FALSE(text_drawing(settings, h).shadow);
}

TEST(RegionContours, AnSvgPictureBecomesATransparentVectorContour)
{
    // Deletes the folder with its contents when the test ends, so it is declared before the
    // regions that refer to the file in it.
    QTemporaryDir folder;
    const QString path = folder.filePath("leaf.svg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="100">)"
               R"(<path d="M 0 0 L 300 0 L 300 100 Z" fill="black"/></svg>)");
    // Closing flushes what was written, so the whole drawing is on disk when the region reads it.
    file.close();
    KindsHost host;
    CImageDescription description = picture(3, 1);
    description.filePath = path;
    description.sourceKind = 2;
    Cv10Region region(host, description);
    region.SetScale(2, 2);
    region.MakeVectorContourRegion();
    const RegionState& state = region.State();
    EXPECT_TRUE(state.flags.has(RegionFlag::VectorContour));
    EXPECT_EQ(state.framing.background.type, static_cast<std::int32_t>(BackgroundType::Solid));
    EXPECT_EQ(state.framing.background.colour.alpha(), 0);
    // The 3 x 1 inch picture at twice its scale, in thousandths: the contour takes over the size
    // the region has on the page, not that of the file.
    EXPECT_EQ(state.framing.background.pictureSize, QSize(6000, 2000));
    EXPECT_TRUE(state.framing.background.pictureData.contains("<svg"));
    EXPECT_EQ(state.cut.svgContourPath, path);
    EXPECT_FALSE(state.cut.svgContour.empty());

    // A PDF page stays a picture.
    description.sourceKind = 3;
    Cv10Region page(host, description);
    page.MakeVectorContourRegion();
    EXPECT_FALSE(page.State().flags.has(RegionFlag::VectorContour));
    EXPECT_TRUE(page.State().framing.background.pictureData.isEmpty());
}

TEST(RegionBoundary, ABoundaryAsksItsHostWhatItEncloses)
{
    KindsHost host;
    Cv10Region boundary(host, picture(6, 6), CBackgroundSettings{}, Cv10Region::BoundaryKind{});
    Cv10Region inside(host, picture(1, 1, 2, 2));
    auto gone = std::make_unique<Cv10Region>(host, picture(1, 1, 3, 3));
    // Set by hand, as the host does not look at positions. One of the two regions is deleted
    // further down to leave a dead entry among the enclosed ones.
    host.within = {&inside, gone.get()};
    boundary.RefreshEnclosedRegions();
    EXPECT_EQ(inside.EnclosingBoundary(), &boundary);
    EXPECT_EQ(gone->EnclosingBoundary(), &boundary);
    gone.reset();
    // By now one of the enclosed regions no longer exists. The move has to pass over it and still
    // shift the other by 1 inch, from (2, 2) to (3, 2).
    boundary.MoveEnclosedRegions(1000, 0);
    EXPECT_EQ(inside.pos(), QPointF(3000, 2000));
    // A region moved out is enclosed no more.
    host.within = {};
    boundary.RefreshEnclosedRegions();
    EXPECT_EQ(inside.EnclosingBoundary(), nullptr);
    // Only a boundary encloses.
    inside.RefreshEnclosedRegions();
    EXPECT_TRUE(inside.EnclosedRegions().isEmpty());
}

TEST(TemplateFrames, ReleasedRegionsStayAndMayTakeTheirFramesBackground)
{
    for (const bool detach : {false, true}) {
        KindsHost host;
        CTemplateData data;
        Cv10Region owner(host, picture(6, 8), data);
        // The region's own template data. Frames added to `data` after the owner was built would
        // not reach it.
        CTemplateData& frames = *owner.TemplateFrames();
        auto frame = std::make_unique<STemplateFrame>();
        frame->width = 2;
        frame->height = 3;
        frame->hasBackground = true;
        frame->backgroundSolid = true;
        frame->backgroundColor = Qt::green;
        frame->backgroundExtraLeft = frame->backgroundExtraTop = 0.25;
        Cv10Region held(host, picture(2, 3), CBackgroundSettings{}, QString());
        held.SetTemplateBackground(&owner);
        // The link runs both ways, from region to owner and from frame to region, and both have to
        // be set by hand here.
        frame->region = &held;
        frames.frames.push_back(std::move(frame));
        frames.ReleaseFrameRegions(detach);
        // The frame lets go of its region in either case; `detach` decides whether the region also
        // loses its owner and takes over the frame's background.
        EXPECT_TRUE(frames.frames.front()->region.isNull());
        EXPECT_EQ(held.OwnerTemplateBackground() == nullptr, detach);
        EXPECT_EQ(held.State().flags.has(RegionFlag::Background), detach);
        if (detach) {
            EXPECT_EQ(held.State().framing.background.colour, QColor(Qt::green));
            // The frame's 2 x 3 inches plus its left and top extras of 0.25 each, in thousandths.
            EXPECT_EQ(held.State().framing.background.pictureSize, QSize(2250, 3250));
        }
    }
}

TEST(TemplateFrames, ALinkedTemplateFindsAFreeFrameAndKeepsACopyOfAGoneBackground)
{
    KindsHost host;
    CTemplateData data;
    data.frames.push_back(std::make_unique<STemplateFrame>());
    auto full = std::make_unique<Cv10Region>(host, picture(6, 8), data);
    Cv10Region free_one(host, picture(6, 8), data);
    Cv10Region held(host, picture(2, 2));
    // Fills the only frame of the first background, so the search has to go on to the second one.
    full->TemplateFrames()->frames.front()->region = &held;
    CLinkedTemplateData linked;
    EXPECT_EQ(linked.BackgroundWithFreeFrame(), nullptr);
    linked.deployedBackgrounds = {full.get(), &free_one};
    EXPECT_EQ(linked.BackgroundWithFreeFrame(), &free_one);
    // This region is not among the deployed backgrounds, so the list must stay as it is.
    linked.ReplaceWithCopy(&held);
    EXPECT_EQ(linked.deployedBackgrounds.front(), full.get());
    // Called while the background still exists, since the copy is made from it. The copy takes the
    // same place in the list, and destroying the original afterwards must not disturb it.
    linked.ReplaceWithCopy(full.get());
    Cv10Region* copy = linked.deployedBackgrounds.front();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, full.get());
    full.reset();
    EXPECT_EQ(linked.deployedBackgrounds.front(), copy);
    EXPECT_TRUE(copy->State().flags.has(RegionFlag::TemplateBackground));
    // The copy's frames hold copies of the pictures, linked to the copy.
    Cv10Region* framed = copy->TemplateFrames()->frames.front()->region;
    ASSERT_NE(framed, nullptr);
    EXPECT_NE(framed, &held);
    EXPECT_EQ(framed->OwnerTemplateBackground(), copy);
}

TEST(TemplateFrames, MovingAFramedRegionMovesItsTemplateWithEveryFrame)
{
    KindsHost host;
    CTemplateData data;
    Cv10Region owner(host, picture(6, 8, 1, 1), data);
    Cv10Region held(host, picture(2, 2, 2, 3), CBackgroundSettings{}, QString());
    Cv10Region other(host, picture(2, 2, 4, 6), CBackgroundSettings{}, QString());
    for (Cv10Region* region : {&held, &other}) {
        owner.TemplateFrames()->frames.push_back(std::make_unique<STemplateFrame>());
        owner.TemplateFrames()->frames.back()->region = region;
        region->SetTemplateBackground(&owner);
    }
    // The point is where the framed picture itself should go, in inches. From (2, 3) to (4, 4) is
    // a step of (2, 1), which the owner at (1, 1) and the other picture at (4, 6) make as well.
    held.MoveOwnerTemplate(QPointF(4, 4));
    EXPECT_EQ(owner.pos(), QPointF(3000, 2000));
    EXPECT_EQ(held.pos(), QPointF(4000, 4000));
    EXPECT_EQ(other.pos(), QPointF(6000, 7000));
    // Moves the pictures in the frames but not the template background, which leaves the held
    // picture straight below the owner's left edge.
    owner.MoveTemplateFrames(-1000, 0);
    EXPECT_EQ(owner.pos(), QPointF(3000, 2000));
    EXPECT_EQ(held.pos(), QPointF(3000, 4000));

    // Centring a framed picture centres its template, which takes the picture along.
    owner.SetPages({0});
    held.SetPages({0});
    held.CenterOnPage();
    const QRectF printable = host.frames[0].printable;
    // Half of the 6 x 8 inch template is taken off the page centre: 4250 - 3000 = 1250 and 5500 -
    // 4000 = 1500. The framed picture keeps its offset of 2000 down and ends at (1250, 3500), so
    // it is not centred itself.
    EXPECT_EQ(owner.pos(), QPointF(printable.center().x() - 3000, printable.center().y() - 4000));
    EXPECT_EQ(held.pos() - owner.pos(), QPointF(0, 2000));
}

TEST(RegionKinds, OverlayContentIsWordsArtworkOrABoundary)
{
    KindsHost host;
    CTextSettings words;
    words.text = "Sale";
    CTemplateData drawn;
    drawn.background.pictureData = "<svg/>";
    struct Case {
        std::unique_ptr<Cv10Region> region;
        bool overlay;
    };
    // The regions are held by unique pointers, which cannot be copied out of an initializer list;
    // an array builds the cases in place, and the loop goes over them by reference.
    Case cases[] = {
        {std::make_unique<Cv10Region>(host, picture(1, 1), words), true},
        {std::make_unique<Cv10Region>(host, picture(1, 1), CTextSettings{}), false},
        {std::make_unique<Cv10Region>(host, picture(1, 1), drawn), true},
        {std::make_unique<Cv10Region>(host, picture(1, 1), CTemplateData{}), false},
        {std::make_unique<Cv10Region>(host, picture(1, 1), CBackgroundSettings{}, Cv10Region::BoundaryKind{}), true},
        {std::make_unique<Cv10Region>(host, picture(1, 1)), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.region->HasOverlayContent(), c.overlay) << c.region->objectName().toStdString();
}

TEST(RegionKinds, AContentPlacementSetsTheBorderWindowAndThePicturesScale)
{
    KindsHost host;
    Cv10Region region(host, picture(2, 1, 1, 1));
    CImageDescription border;
    border.widthInches = 4;
    border.heightInches = 2;
    ASSERT_TRUE(region.AssignBorder(border));
    // The first two values place the window's corner and the last two its size, all as fractions
    // of the border. In inches the corner is 0.25 * 4 = 1 across and 0.125 * 2 = 0.25 down from
    // the border's corner.
    region.SetContentPlacement(0.25, 0.125, 0.5, 0.5);
    const RegionState& state = region.State();
    EXPECT_EQ(state.border->geometry.window, (BorderWindow{0.25f, 0.125f, 0.5f, 0.5f, 0}));
    // Half the border's 4 inches over the picture's 2; half its 2 inches over 1.
    EXPECT_DOUBLE_EQ(state.placement.scaleX, 1);
    EXPECT_DOUBLE_EQ(state.placement.scaleY, 1);
    EXPECT_DOUBLE_EQ(state.placement.positionX, state.border->geometry.positionX + 1);
    EXPECT_DOUBLE_EQ(state.placement.positionY, state.border->geometry.positionY + 0.25);
    float x = 0, y = 0, zoom_x = 0, zoom_y = 0;
    region.GetContentPlacement(x, y, zoom_x, zoom_y);
    // Exact comparison is possible because all four fractions are powers of two and survive the
    // way through `float` unchanged.
    EXPECT_EQ(std::tuple(x, y, zoom_x, zoom_y), std::tuple(0.25f, 0.125f, 0.5f, 0.5f));
    Cv10Region plain(host, picture(2, 1));
    // Without a border there is no window to place the picture in, and the scale stays at 1.
    plain.SetContentPlacement(0.25, 0.125, 0.5, 0.5);
    EXPECT_EQ(plain.State().placement.scaleX, 1);
}

TEST(RegionPicker, OnlyThePictureItselfIsPickedAndItsColourAveraged)
{
    KindsHost host;
    Cv10Region region(host, picture(4, 2));
    region.SetBackground(solid(Qt::white, 1, 1, 1, 1));
    struct Case {
        QPointF point;
        // What MapToImagePixel is expected to return: true when the point is not on the picture,
        // in which case the pixel is not checked.
        bool elsewhere;
        QPoint pixel;
    };
    // The 6 x 4 inch item holds the 40 x 20 pixel picture an inch in from each side.
    for (const Case c : {Case{{500, 500}, true, {}}, Case{{5500, 2000}, true, {}}, Case{{3000, 2000}, false, {20, 10}},
                         Case{{1010, 1010}, false, {0, 0}}, Case{{4999, 2999}, false, {39, 19}}}) {
        QPoint image, border;
        bool inside = false;
        EXPECT_EQ(region.MapToImagePixel(c.point, image, border, inside), c.elsewhere) << c.point.x();
        // The pixel is the point's share of the picture, rounded down: (3000 - 1000) / 4000 * 40 =
        // 20 across, and 4999 gives 39.99 and so column 39, the last one. Rounding to nearest
        // would step outside the raster there.
        if (!c.elsewhere) {
            EXPECT_EQ(image, c.pixel) << c.point.x();
            EXPECT_TRUE(inside);
        }
    }
    Cv10Region bordered(host, picture(2, 1));
    CImageDescription frame;
    frame.widthInches = 3;
    frame.heightInches = 2;
    ASSERT_TRUE(bordered.AssignBorder(frame));
    QPoint image, border;
    bool inside = false;
    // The middle of the 3 x 2 inch border still counts as elsewhere: on a bordered region the
    // point is not taken for the picture.
    EXPECT_TRUE(bordered.MapToImagePixel({1500, 1000}, image, border, inside));

    struct Sample {
        QPoint pixel;
        std::array<std::uint8_t, 4> colour;
    };
    // Each pixel holds its column, its row and 7; windows are cut at the picture's edges.
    for (const Sample c :
         {Sample{{5, 5}, {5, 5, 7, 0}}, Sample{{0, 0}, {0, 0, 7, 0}}, Sample{{39, 19}, {38, 18, 7, 0}}}) {
        SColourSample sample;
        // Averages a window of 3 x 3 pixels around the point, and the mean is rounded down. At (0,
        // 0) the window is cut to columns 0 and 1, whose mean of 0.5 gives 0; at (39, 19) columns
        // 38 and 39 give 38. The fourth value stays 0, as the picture has three channels.
        region.SampleColourAt(sample, c.pixel, 3);
        EXPECT_EQ(sample.colour8, c.colour) << c.pixel.x();
    }
    // Two 16-bit samples near the upper limit. Their sum, 131069, does not fit in 16 bits, so the
    // average has to be taken in a wider type; the mean of 65534.5 is then rounded down to 65534.
    CImageDescription deep;
    deep.previewColumns = 2;
    deep.previewRows = 1;
    deep.channels = 1;
    deep.bytesPerSample = 2;
    for (const std::uint16_t value : {std::uint16_t(65535), std::uint16_t(65534)})
        deep.previewPixels.append(reinterpret_cast<const char*>(&value), 2);
    SColourSample sample{.colourModel = 1, .bytesPerSample = 2};
    sample_colour_at(sample, deep, {0, 0}, 3);
    EXPECT_EQ(sample.colour16[0], 65534);
    // Samples of two bytes go to the 16-bit values and leave the 8-bit ones untouched.
    EXPECT_EQ(sample.colour8[0], 0);
}

} // namespace
} // namespace ov::app
