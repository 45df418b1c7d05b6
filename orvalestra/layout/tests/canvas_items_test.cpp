#include "canvas/ui/annotation.h"
#include "hosts/canvas_item_hosts.h"
#include "layout/ui/canvas_fonts.h"
#include "layout/ui/page_number_label.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace ov::app {
namespace {

using testing::CanvasRegionHost;

QImage render(QGraphicsScene& scene, const QRectF& source, double pixels_per_inch = 100)
{
    QImage image(static_cast<int>(std::lround(source.width() * pixels_per_inch / 1000)),
                 static_cast<int>(std::lround(source.height() * pixels_per_inch / 1000)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(50, 50, 50));
    QPainter p(&image);
    scene.render(&p, QRectF(image.rect()), source, Qt::IgnoreAspectRatio);
    return image;
}

TEST(CropMark, ShapeSizeAndAnchorFollowLengthAndCut)
{
    struct Case {
        double length, cut;
        int corner;
        int shape;
        double size;
        QPointF anchor;
    };
    const Case cases[] = {
        // A cut of 0: an outside mark as long as the length; the anchor is the square's inner corner.
        {0.25, 0, 1, CCropMark::Outside, 250, {250, 250}},
        {0.25, 0, 3, CCropMark::Outside, 250, {0, 0}},
        // A cut below 0 leaves a gap: 0.35 inch for a length of 0.25 and a cut of -0.1.
        {0.25, -0.1, 0, CCropMark::Outside, 350, {0, 350}},
        // Crossing: the lines reach the cut into the picture.
        {0.25, 0.1, 2, CCropMark::Crossing, 250, {150, 100}},
        // Inside: a cut equal to the length starts the lines at the corner, half a pen from the edges.
        {0.25, 0.25, 1, CCropMark::Inside, 250, {10, 10}},
    };
    for (const Case& c : cases) {
        CCropMark mark;
        mark.Configure(c.corner, c.length, c.cut, 0.02);
        EXPECT_EQ(mark.MarkShape(), c.shape) << c.length << " " << c.cut;
        EXPECT_DOUBLE_EQ(mark.Size(), c.size);
        EXPECT_NEAR(mark.Anchor().x(), c.anchor.x(), 1e-9) << c.length << " " << c.cut << " " << c.corner;
        EXPECT_NEAR(mark.Anchor().y(), c.anchor.y(), 1e-9) << c.length << " " << c.cut << " " << c.corner;
    }
}

TEST(CropMark, TheDrawingHasNoSizeAndDrawsItsLinesOutsideThePicture)
{
    CCropMark mark;
    mark.Configure(1, 0.25, 0, 0.02);
    QDomDocument document;
    ASSERT_TRUE(document.setContent(mark.Svg()));
    const QDomElement root = document.documentElement();
    EXPECT_FALSE(root.hasAttribute("width"));
    EXPECT_FALSE(root.hasAttribute("height"));
    EXPECT_FALSE(root.hasAttribute("viewBox"));

    // At 1000 pixels an inch the top-left mark's lines run along x, y = 250 - 10 (half the pen outward), from 0
    // to 250, and leave the picture's quarter (beyond the anchor) empty.
    QGraphicsScene scene;
    scene.addItem(&mark);
    const QImage image = render(scene, QRectF(0, 0, 250, 250), 1000);
    scene.removeItem(&mark);
    EXPECT_EQ(image.pixelColor(240, 100), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(100, 240), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(252, 100).isValid(), false);
    EXPECT_EQ(image.pixelColor(100, 100), QColor(50, 50, 50));
    EXPECT_EQ(image.pixelColor(225, 100), QColor(50, 50, 50));
}

TEST(Decorations, LabelsAreTwelfthsOfAnInchAtTwelvePointsOnA96DpiScreen)
{
    MapCanvasFonts();
    CanvasRegionHost host;
    SAppPreferences& prefs = host.preferences;
    prefs.PrintAnnotationName = true;
    prefs.PrintAnnotationDate = false;
    prefs.AnnotationFont = 1;
    const QDateTime when(QDate(2026, 3, 5), QTime(9, 7));
    const AnnotationPicture one = host.decorator.BuildAnnotationSvg({"boat", "boat", "boat"}, 4, prefs, when);
    EXPECT_NEAR(one.size.height(), 125, 1e-9);
    // Three names that do not share a line under a 2-inch picture, 1.8 inches of 12-point text.
    const AnnotationPicture three =
        host.decorator.BuildAnnotationSvg({"harbour.tif", "lighthouse.tif", "seagulls.tif"}, 2, prefs, when);
    EXPECT_NEAR(three.size.height(), 375, 1e-9);
    prefs.AnnotationFont = 2;
    prefs.PrintAnnotationName = false;
    prefs.PrintAnnotationDate = true;
    prefs.PrintAnnotationTime = true;
    const AnnotationPicture dated = host.decorator.BuildAnnotationSvg({"boat"}, 4, prefs, when);
    EXPECT_NEAR(dated.size.height(), 8000.0 / 96, 1e-9);
    EXPECT_TRUE(dated.svg.contains("March 5 2026, 09:07"));
    prefs.PrintAnnotationDate = false;
    EXPECT_TRUE(host.decorator.BuildAnnotationSvg({"boat"}, 4, prefs, when).svg.isEmpty());
}

TEST(Decorations, TheFootprintHoldsTheMarksAndTheTallerOfLabelAndMarks)
{
    CanvasRegionHost host;
    host.SetPages(1, 20, 20, 0);
    SAppPreferences& prefs = host.preferences;
    prefs.DoPrintCropMarks = true;
    prefs.CropDistance = 0.25;
    prefs.CropDistanceLeftRight = 0.125;
    prefs.CropDistanceBottom = 0.25;
    prefs.CropLength = 0.5;
    prefs.CropCut = 0.125;
    prefs.CropThickness = 0.02;
    prefs.PrintAnnotation = false;
    CImageDescription description;
    description.filePath = "/pictures/boat.tif";
    description.widthInches = 4;
    description.heightInches = 3;
    auto* region = new Cv10Region(host, description);
    host.scene.addItem(region);
    region->SetPosition(5, 5);
    const QRectF item(5000, 5000, 4000, 3000);
    EXPECT_EQ(host.decorator.FootprintRect(*region), item.adjusted(-500, -625, 500, 625));

    // The marks stand at the corners moved out by the distances.
    host.decorator.UpdateCropMarks(*region);
    const std::vector<const CCropMark*> marks = host.decorator.CropMarksOf(*region);
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_EQ(marks[0]->Corner(), 1);
    EXPECT_EQ(marks[0]->pos() + marks[0]->Anchor(), QPointF(5000 - 125, 5000 - 250));
    EXPECT_EQ(marks[3]->pos() + marks[3]->Anchor(), QPointF(9000 + 125, 8000 + 250));

    prefs.PrintAnnotation = true;
    prefs.PrintAnnotationName = true;
    prefs.AnnotationFont = 0;
    host.decorator.UpdateAnnotation(*region);
    const CAnnotation* label = host.decorator.AnnotationOf(*region);
    ASSERT_NE(label, nullptr);
    // The label sits below the lower marks' distance.
    EXPECT_EQ(label->pos(), QPointF(5000, 8250));
    const double label_height = label->boundingRect().height();
    EXPECT_NEAR(label_height, 18000.0 / 96, 1e-9);
    EXPECT_EQ(host.decorator.FootprintRect(*region).bottom(), 8000 + std::max(label_height, 375.0) + 250);
}

TEST(Decorations, ABoundaryHeldInATemplateFrameLeavesItsLabelToTheTemplate)
{
    CanvasRegionHost host;
    host.SetPages(1, 20, 20, 0);
    SAppPreferences& prefs = host.preferences;
    prefs.PrintAnnotation = true;
    prefs.PrintAnnotationName = true;
    prefs.PrintAnnotationDate = false;
    CImageDescription description;
    description.filePath = "/pictures/boat.tif";
    description.widthInches = 4;
    description.heightInches = 3;
    auto* picture = new Cv10Region(host, description);
    host.scene.addItem(picture);
    auto* boundary = new Cv10Region(host, description, CBackgroundSettings{}, Cv10Region::BoundaryKind{});
    host.scene.addItem(boundary);
    boundary->SetEnclosedRegions({picture});
    host.decorator.UpdateAnnotation(*boundary);
    EXPECT_NE(host.decorator.AnnotationOf(*boundary), nullptr);

    // Held in a frame, the template background's label already names what the boundary holds.
    auto* owner = new Cv10Region(host, description);
    host.scene.addItem(owner);
    boundary->SetTemplateBackground(owner);
    host.decorator.UpdateAnnotation(*boundary);
    EXPECT_EQ(host.decorator.AnnotationOf(*boundary), nullptr);
}

TEST(PageItem, PaintsPaperMarginsAndOverhang)
{
    struct Case {
        const char* name;
        double left, right, top, bottom;
        // Colours at points of the item, scene units.
        std::vector<std::pair<QPointF, QColor>> samples;
    };
    const QColor white(255, 255, 255);
    const Case cases[] = {
        // No margins: the paper is white to its edge, outlined in black.
        {"none", 0, 0, 0, 0, {{{1000, 1000}, white}, {{30, 1000}, white}, {{0, 1000}, QColor(0, 0, 0)}}},
        // Positive margins: the hatch shows only in them.
        {"margins", 500, 500, 500, 500, {{{1000, 1000}, white}, {{3000, 5000}, white}}},
        // An overhang on the left widens the item: the band beyond the paper stays clear, and the margins line,
        // red, runs round the whole item.
        {"overhang", -500, 0, 0, 0, {{{200, 1000}, QColor(50, 50, 50)}, {{1000, 1000}, white}}},
    };
    for (const Case& c : cases) {
        testing::TestPageHost host;
        QGraphicsScene scene;
        auto* page = new Cv10Page(host);
        scene.addItem(page);
        page->SetGeometry(4000, 6000, c.left, c.right, c.top, c.bottom);
        const QRectF bounds = page->boundingRect();
        EXPECT_EQ(bounds.width(), 4000 + std::max(0.0, -c.left)) << c.name;
        const QImage image = render(scene, bounds);
        for (const auto& [point, colour] : c.samples) {
            EXPECT_EQ(image.pixelColor(static_cast<int>(point.x() / 10), static_cast<int>(point.y() / 10)), colour)
                << c.name << " at " << point.x() << ", " << point.y();
        }
        if (std::string_view(c.name) == "margins") {
            // Inside the margin the hatch's pink lines cross the paper.
            int pink = 0;
            for (int x = 0; x < 50; ++x)
                for (int y = 0; y < 50; ++y) {
                    const QColor px = image.pixelColor(x, 100 + y);
                    pink += px.red() > px.green() + 20;
                }
            EXPECT_GT(pink, 20) << c.name;
        }
        if (std::string_view(c.name) == "overhang") {
            EXPECT_EQ(image.pixelColor(0, 300).red(), 255);
        }
    }
}

TEST(PageItem, ADropGoesToTheOpenerWithThePageIndex)
{
    testing::TestPageHost host;
    Cv10Page page(host);
    page.SetPlace(3, 1, 0);
    QMimeData accepted;
    accepted.setData("quillmere/pdf_drag", "/a.pdf;0;1");
    QMimeData refused;
    refused.setData("application/x-other", "x");
    EXPECT_TRUE(Cv10Page::IsAcceptedDrag(accepted));
    EXPECT_FALSE(Cv10Page::IsAcceptedDrag(refused));
    page.UpdateToolTip();
    EXPECT_EQ(page.toolTip(), "Page 4 (2, 1)");
}

TEST(GuideItem, ABandOf240UnitsWhoseLineShowsOnlyWhenASmartGuideSnaps)
{
    testing::TestGuideHost host;
    QGraphicsScene scene;
    scene.setSceneRect(0, 0, 10000, 10000);
    auto* guide = new Cv10Guide(host, true);
    scene.addItem(guide);
    guide->SetLine(5005);
    EXPECT_EQ(guide->boundingRect(), QRectF(0, 0, 240, 10000));
    EXPECT_EQ(guide->x(), 4885);
    const QRectF source(0, 0, 10000, 10000);
    EXPECT_EQ(render(scene, source).pixelColor(500, 300), QColor(0, 0, 255));
    guide->SetSmart(true);
    EXPECT_FALSE(guide->isVisible());
    guide->SetSnapped(true);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(render(scene, source).pixelColor(500, 300), QColor(255, 0, 0));
    // The scene grows: the band grows with it.
    scene.setSceneRect(0, 0, 10000, 20000);
    EXPECT_EQ(guide->boundingRect().height(), 20000);
}

TEST(PageNumberLabel, ShowsThePageNumberFaintly)
{
    MapCanvasFonts();
    testing::TestPageHost host;
    QGraphicsScene scene;
    Cv10Page page(host);
    auto* label = new CPageNumberLabel(page, 96);
    scene.addItem(label);
    QImage image(400, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    scene.render(&p, QRectF(image.rect()), QRectF(0, 0, 4000, 1000));
    p.end();
    int marked = 0;
    for (int x = 0; x < 400; ++x)
        for (int y = 0; y < 100; ++y)
            marked += image.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_GT(marked, 200);
    // Faint: alpha 47 over white leaves light greys only.
    for (int x = 0; x < 400; ++x)
        for (int y = 0; y < 100; ++y)
            EXPECT_GE(image.pixelColor(x, y).red(), 200);
}

} // namespace
} // namespace ov::app
