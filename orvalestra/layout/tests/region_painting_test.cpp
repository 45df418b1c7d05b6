#include "contours/core/contour_geometry.h"
#include "hosts/canvas_item_hosts.h"
#include "layout/model/templates/template_data.h"
#include "shell/core/text_helpers.h"

#include <QBuffer>
#include <QSvgGenerator>

#include <gtest/gtest.h>

namespace ov::app {
namespace {

using testing::CanvasRegionHost;

const QColor kIdentity(30, 160, 90);

CImageDescription picture(double width_in, double height_in)
{
    CImageDescription description;
    description.filePath = "/pictures/boat.tif";
    description.widthInches = width_in;
    description.heightInches = height_in;
    description.previewColumns = description.pixelColumns = static_cast<int>(width_in * 100);
    description.previewRows = description.pixelRows = static_cast<int>(height_in * 100);
    return description;
}

/// Left half red, right half blue.
QImage halves(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::blue);
    QPainter p(&image);
    p.fillRect(0, 0, width / 2, height, Qt::red);
    return image;
}

/// An SVG of `width` by `height` units, left half red and right half blue.
QByteArray halves_svg(int width, int height)
{
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2' viewBox='0 0 %1 %2'>"
                          "<rect x='0' y='0' width='%3' height='%2' fill='#ff0000'/>"
                          "<rect x='%3' y='0' width='%3' height='%2' fill='#0000ff'/></svg>")
        .arg(width)
        .arg(height)
        .arg(width / 2)
        .toUtf8();
}

/// The colour at a scene point of a rendering whose top-left corner is `origin`, at 100 pixels an inch.
QColor at(const QImage& image, QPointF origin, double x, double y)
{
    return image.pixelColor(static_cast<int>((x - origin.x()) / 10), static_cast<int>((y - origin.y()) / 10));
}

Cv10Region* add_region(CanvasRegionHost& host, const CImageDescription& description, QPointF position_in)
{
    auto* region = new Cv10Region(host, description);
    host.scene.addItem(region);
    region->SetIdentityColour(kIdentity);
    region->SetPosition(position_in.x(), position_in.y());
    region->SetPages({0});
    return region;
}

TEST(RegionPainting, APictureAcrossAPageEdgeSkipsTheBandThatDoesNotPrint)
{
    // Two 4 x 3 inch pages with quarter-inch margins; a 2 x 1 inch picture from x = 3 inches crosses the edge at 4,
    // so the canvas shows 0.75 inch on the first page and the rest after both margins.
    CanvasRegionHost host;
    host.SetPages(2, 4, 3, 0.25);
    const QRectF source(2000, 0, 4000, 3000);
    Cv10Region* region = add_region(host, picture(2, 1), {3, 1});
    ASSERT_EQ(region->Pages().columnSplits.size(), 1u);
    RegionPictures pictures;
    pictures.preview = halves(200, 100);
    region->SetPictures(pictures);

    struct Case {
        double x;
        QColor colour;
    };
    const Case cases[] = {
        {3050, Qt::red}, {3700, Qt::red},  {3800, Qt::white}, {4200, Qt::white},
        {4300, Qt::red}, {4550, Qt::blue}, {5450, Qt::blue},  {5550, Qt::white},
    };
    const QImage image = host.Render(source);
    for (const Case& c : cases)
        EXPECT_EQ(at(image, source.topLeft(), c.x, 1500), c.colour) << "at x " << c.x;

    // While dragged the region is one piece.
    region->SetDragActive(true);
    const QImage dragged = host.Render(source);
    EXPECT_EQ(at(dragged, source.topLeft(), 3800, 1500), QColor(Qt::red));
    EXPECT_EQ(at(dragged, source.topLeft(), 4100, 1500), QColor(Qt::blue));
    EXPECT_EQ(at(dragged, source.topLeft(), 5100, 1500), QColor(Qt::white));
}

TEST(RegionPainting, WithoutAPreviewTheIdentityColourFillsEachPrintedPiece)
{
    CanvasRegionHost host;
    host.SetPages(2, 4, 3, 0.25);
    add_region(host, picture(2, 1), {3, 1});
    const QRectF source(2000, 0, 4000, 3000);
    const QImage image = host.Render(source);
    EXPECT_EQ(at(image, source.topLeft(), 3400, 1500), kIdentity);
    EXPECT_EQ(at(image, source.topLeft(), 4000, 1500), QColor(Qt::white));
    EXPECT_EQ(at(image, source.topLeft(), 4800, 1500), kIdentity);
    EXPECT_EQ(at(image, source.topLeft(), 3400, 2150), QColor(Qt::white));
}

TEST(RegionPainting, CopiesFollowTheTileModes)
{
    // One 1 x 1 inch copy, left half red and right half blue, spaced 0.5 inch apart.
    struct Case {
        const char* name;
        int mode;
        double steps, repeats;
        // (x, y) in scene units from the region's corner and the colour expected there.
        std::vector<std::tuple<double, double, QColor>> samples;
    };
    const Case cases[] = {
        {"tile", 0, 2, 2, {{250, 250, Qt::red}, {1750, 250, Qt::red}, {1250, 250, Qt::white}, {1750, 1750, Qt::red}}},
        // Odd rows move left by half a copy: the second row starts with the blue half of a copy.
        {"slide", 2, 2, 2, {{250, 1750, Qt::blue}, {1250, 1750, Qt::red}, {250, 250, Qt::red}}},
        // Odd columns move up by half a copy: the second column's top copy shows from its middle.
        {"half drop", 1, 2, 2, {{1750, 250, Qt::red}, {1750, 750, Qt::white}, {1750, 1250, Qt::red}}},
    };
    for (const Case& c : cases) {
        CanvasRegionHost host;
        host.SetPages(1, 8, 8, 0);
        Cv10Region* region = add_region(host, picture(1, 1), {1, 1});
        region->SetTileSpacingX(0.5);
        region->SetTileSpacingY(0.5);
        region->SetTileCountX(c.steps);
        region->SetTileCountY(c.repeats);
        CStepAndRepeatState state;
        region->GetStepAndRepeat(state);
        state.mode = c.mode;
        region->ApplyStepAndRepeatData(state);
        region->SetPages({0});
        RegionPictures pictures;
        pictures.preview = halves(100, 100);
        region->SetPictures(pictures);
        const QRectF source(0, 0, 8000, 8000);
        const QImage image = host.Render(source);
        for (const auto& [x, y, colour] : c.samples)
            EXPECT_EQ(at(image, source.topLeft(), 1000 + x, 1000 + y), colour) << c.name << " at " << x << ", " << y;
    }
}

TEST(RegionPainting, ATurnedDrawingStaysTurnedAcrossAPageEdge)
{
    CanvasRegionHost host;
    host.SetPages(2, 4, 3, 0.25);
    CBackgroundSettings fill;
    auto* boundary = new Cv10Region(host, picture(2, 1), fill, Cv10Region::BoundaryKind{});
    host.scene.addItem(boundary);
    boundary->RotateQuarter(true);
    boundary->SetPosition(3.5, 0.5);
    boundary->SetPages({0});
    ASSERT_EQ(boundary->State().placement.rotation, 1);
    ASSERT_EQ(boundary->Pages().columnSplits.size(), 1u);
    RegionPictures pictures;
    pictures.shapeSvg = halves_svg(200, 100);
    boundary->SetPictures(pictures);

    // A quarter turn counter-clockwise puts the drawing's left (red) half at the bottom, on both pages.
    const QRectF source(2000, 0, 4000, 3000);
    const QImage image = host.Render(source);
    for (double x : {3600.0, 4400.0, 4900.0}) {
        EXPECT_EQ(at(image, source.topLeft(), x, 900), QColor(Qt::blue)) << x;
        EXPECT_EQ(at(image, source.topLeft(), x, 2100), QColor(Qt::red)) << x;
    }
    EXPECT_EQ(at(image, source.topLeft(), 4000, 1500), QColor(Qt::white));
}

TEST(RegionPainting, TheSelectionFrameIsAtLeastOneDevicePixel)
{
    CanvasRegionHost host;
    host.SetPages(1, 44, 10, 0);
    Cv10Region* region = add_region(host, picture(2, 1), {1, 1});
    host.active = region;
    // A 44-inch roll across 400 pixels: an inverse zoom factor of 10 scene units would be under a pixel.
    const QRectF source(0, 0, 44000, 10000);
    const QImage image = host.Render(source, 400.0 / 44);
    // The left edge lies at pixel 9.1; a frame of a tenth of a pixel would leave it the identity colour.
    int reddest = -255;
    for (int x = 8; x <= 10; ++x)
        reddest = std::max(reddest, image.pixelColor(x, 13).red() - image.pixelColor(x, 13).green());
    EXPECT_GT(reddest, 50);
}

TEST(RegionPainting, ABorderIsDrawnOverThePictureInItsWindow)
{
    CanvasRegionHost host;
    host.SetPages(1, 8, 8, 0);
    Cv10Region* region = add_region(host, picture(2, 2), {1, 1});
    ASSERT_TRUE(region->AssignBorder(picture(4, 4)));
    region->SetPages({0});
    const RegionShape shape = region->State().shape();
    ASSERT_TRUE(shape.border);
    const BorderWindow& window = shape.border->window;
    const double side = shape.border->width() * 1000;
    RegionPictures pictures;
    pictures.preview = halves(200, 200);
    // The border: a green frame a tenth of its side wide, open inside.
    QImage border(400, 400, QImage::Format_ARGB32_Premultiplied);
    border.fill(QColor(0, 200, 0));
    {
        QPainter p(&border);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(QRectF(40, 40, 320, 320), Qt::transparent);
    }
    pictures.border = border;
    region->SetPictures(pictures);
    const QRectF source(0, 0, 8000, 8000);
    const QImage image = host.Render(source);
    const QPointF corner = region->pos();
    EXPECT_EQ(at(image, source.topLeft(), corner.x() + side * 0.05, corner.y() + side / 2), QColor(0, 200, 0));
    // Inside the frame, the picture's halves where its window puts them.
    const double left = corner.x() + side * window.offsetX;
    const double width = side * window.zoomX;
    const double middle = corner.y() + side * (window.offsetY + window.zoomY / 2);
    EXPECT_EQ(at(image, source.topLeft(), std::max(left + width / 4, corner.x() + side * 0.15), middle),
              QColor(Qt::red));
    EXPECT_EQ(at(image, source.topLeft(), std::min(left + width * 3 / 4, corner.x() + side * 0.85), middle),
              QColor(Qt::blue));
}

TEST(RegionPainting, ACutShapeWithASpreadIsLeftToTheCutLineItemOneOnTheEdgeIsTheRegions)
{
    // The cut line item draws the shape around the picture (its own tests place it); the region draws it a second
    // time no more. Along the picture's own edge, where no item stands, the region draws it.
    for (const double spread : {0.1, 0.0}) {
        CanvasRegionHost host;
        host.SetPages(1, 8, 8, 0);
        host.preferences.EngageCutter = true;
        host.preferences.CutBoundariesAndContours = true;
        host.preferences.SpaceBetweenCutAndImage = spread;
        Cv10Region* region = add_region(host, picture(2, 1), {2, 2});
        const QRectF source(0, 0, 8000, 8000);
        const QImage image = host.Render(source);
        const QPointF corner = region->pos();
        const QColor outside = at(image, source.topLeft(), corner.x() - 100, corner.y() + 500);
        EXPECT_EQ(outside, QColor(Qt::white)) << spread;
        const QColor edge = at(image, source.topLeft(), corner.x(), corner.y() + 500);
        EXPECT_EQ(edge.blue() > 200 && edge.green() < 150, spread == 0) << spread;
    }
}

/// Whether a cut line, violet however blended, passes within two pixels of a scene point of a rendering at 100 pixels
/// an inch.
bool VioletNear(const QImage& image, QPointF origin, double x, double y)
{
    const int cx = static_cast<int>((x - origin.x()) / 10), cy = static_cast<int>((y - origin.y()) / 10);
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QColor c = image.pixelColor(cx + dx, cy + dy);
            if (c.blue() > c.green() + 50)
                return true;
        }
    return false;
}

TEST(RegionPainting, AVectorContourRegionDrawsTheContoursThatAreCutAndNoOther)
{
    CanvasRegionHost host;
    host.SetPages(1, 8, 8, 0);
    host.preferences.EngageCutter = true;
    host.preferences.SpaceBetweenCutAndImage = 0;
    CImageDescription description = picture(2, 2);
    description.sourceKind = kFileContour;
    description.filePath = "/contours/none.ovcontour";
    Cv10Region* region = add_region(host, description, {2, 2});
    region->MakeVectorContourRegion();
    ASSERT_TRUE(region->State().flags.has(RegionFlag::VectorContour));

    // Squares over the left, middle and right of a 100 x 100 raster, of which the cutting rule cuts the first alone:
    // the second encloses a negative area and the third is rejected.
    CContourSet set;
    set.RefWidth = set.RefHeight = 100;
    std::vector<ContourPolyline> squares;
    for (const float left : {5.0f, 37.5f, 70.0f}) {
        ContourPolyline square;
        for (const auto& [x, y] : {std::pair{left, 30.0f}, {left + 25, 30.0f}, {left + 25, 70.0f}, {left, 70.0f}})
            square.vertices.push_back({x, y});
        square.vertices.push_back(square.vertices.front());
        squares.push_back(std::move(square));
    }
    BuildContourSet(std::move(squares), kKeepInteriors, set);
    ASSERT_EQ(set.count(), 3);
    std::ranges::sort(set.entries, {}, [](const CContourEntry& e) { return e.segments.front().x1; });
    set.entries[1].area = -set.entries[1].area;
    set.entries[2].active = 0;
    set.contouringData.MinimalContourDiameter = 0.01f;
    // The region's record would leave every contour out: the set's own parameters judge, as the job's do.
    SContouringData record;
    record.MinimalContourDiameter = 10;
    region->SetContour(record, set, {});
    EXPECT_EQ(region->CutContourCount(), 1);

    const QRectF source(0, 0, 8000, 8000);
    const QImage image = host.Render(source);
    // Each square's left side, halfway down the 2-inch picture at (2, 2) inches.
    EXPECT_TRUE(VioletNear(image, source.topLeft(), 2100, 3000));
    EXPECT_FALSE(VioletNear(image, source.topLeft(), 2750, 3000));
    EXPECT_FALSE(VioletNear(image, source.topLeft(), 3400, 3000));
}

TEST(RegionPainting, ATemplateFrameShowsItsBorderFromTheThumbnailsAtTheFirstPaint)
{
    CanvasRegionHost host;
    host.SetPages(1, 8, 8, 0);
    // The border's picture: a magenta frame, open in its middle.
    QImage border(100, 100, QImage::Format_ARGB32_Premultiplied);
    border.fill(Qt::transparent);
    {
        QPainter p(&border);
        p.fillRect(0, 0, 100, 20, Qt::magenta);
        p.fillRect(0, 80, 100, 20, Qt::magenta);
    }
    host.borderThumbnails.insert("/borders/gold.psd", border);

    auto* owner = new Cv10Region(host, picture(6, 6), CTemplateData{});
    host.scene.addItem(owner);
    owner->SetPosition(1, 1);
    owner->SetPages({0});
    for (const QString& name : {QStringLiteral("/borders/gold.psd"), QStringLiteral("/borders/unknown.psd")}) {
        auto frame = std::make_unique<STemplateFrame>();
        frame->x = owner->TemplateFrames()->frames.empty() ? 0.5f : 3.5f;
        frame->y = 0.5f;
        frame->width = frame->height = 2;
        frame->borderImageName = name;
        owner->TemplateFrames()->frames.push_back(std::move(frame));
    }

    const QRectF source(0, 0, 8000, 8000);
    const QImage image = host.Render(source);
    // The first frame at (1.5, 1.5) inches: its border's top and bottom bars, clear between them.
    EXPECT_EQ(at(image, source.topLeft(), 2500, 1700), QColor(Qt::magenta));
    EXPECT_EQ(at(image, source.topLeft(), 2500, 3300), QColor(Qt::magenta));
    EXPECT_NE(at(image, source.topLeft(), 2500, 2500), QColor(Qt::magenta));
    // The picture stays with the frame; the frame whose border the thumbnails lack shows none.
    EXPECT_FALSE(owner->TemplateFrames()->frames[0]->image.isNull());
    EXPECT_TRUE(owner->TemplateFrames()->frames[1]->image.isNull());
    EXPECT_NE(at(image, source.topLeft(), 5500, 1700), QColor(Qt::magenta));
}

} // namespace
} // namespace ov::app
