/*
 * Builds two canvas scenes from page, region and guide items, shows them in widgets and checks
 * chosen pixels of what the view has drawn. A helper adds regions with painted previews; the first
 * test sets pages, labels, guides and rulers around them, and the second shows three book pages on
 * their own. Regions take their sizes in inches and the scene counts thousandths of an inch, so
 * 8.5 and 8500 are the same page width. To check a spot, its scene point is mapped to the viewport
 * and looked up in a grab of that viewport.
 */
#include "../../canvas/tests/scene_fixture.h"
#include "canvas/ui/ruler.h"
#include "canvas/ui/ruler_filler.h"
#include "hosts/canvas_item_hosts.h"
#include "layout/ui/canvas_fonts.h"
#include "layout/ui/page_number_label.h"
#include "tests/support/qt/widgets.h"

#include <QGraphicsView>
#include <QGridLayout>

#include <gtest/gtest.h>

namespace ov::app {
namespace {

/// A picture of `width` by `height` inches whose preview shows a gradient and its name's first letter.
Cv10Region* picture(testing::CanvasRegionHost& host, const QString& name, double width, double height, QPointF at,
                    QColor colour)
{
    CImageDescription description;
    description.filePath = "/pictures/" + name + ".tif";
    description.widthInches = width;
    description.heightInches = height;
    // The preview has 60 pixels an inch and the picture counts as just as large: 3 by 2 inches
    // give 180 by 120 pixels.
    description.previewColumns = description.pixelColumns = static_cast<int>(width * 60);
    description.previewRows = description.pixelRows = static_cast<int>(height * 60);
    auto* region = new Cv10Region(host, description);
    // From here on the scene owns the region; the returned pointer is good for as long as the
    // host's scene keeps it.
    host.scene.addItem(region);
    region->SetPosition(at.x(), at.y());
    region->SetPages({0});
    QImage preview(description.previewColumns, description.previewRows, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&preview);
    QLinearGradient gradient(0, 0, preview.width(), preview.height());
    gradient.setColorAt(0, colour.lighter(160));
    gradient.setColorAt(1, colour.darker(160));
    // A QImage of a given size starts with undefined pixels, so the gradient has to cover all of
    // it before the letter is drawn.
    p.fillRect(preview.rect(), gradient);
    p.setPen(Qt::white);
    QFont font("Arial");
    font.setPixelSize(preview.height() / 2);
    p.setFont(font);
    p.drawText(preview.rect(), Qt::AlignCenter, name.left(1).toUpper());
    // Painting ends before the image is copied into the pictures, so no painter is still active on
    // it.
    p.end();
    RegionPictures pictures;
    pictures.preview = preview;
    region->SetPictures(pictures);
    // Marks and label follow the region's place and size, so they are brought up to date once
    // these are set.
    host.decorator.UpdateCropMarks(*region);
    host.decorator.UpdateAnnotation(*region);
    return region;
}

/// The canvas as the main window lays it out: the rulers' corner, the rulers and the view on a grid.
TEST(CanvasWindow, ShowsPagesRegionsMarksLabelsGuidesAndRulers)
{
    MapCanvasFonts();
    testing::CanvasRegionHost host;
    testing::TestPageHost pages;
    testing::TestGuideHost guides;
    host.SetPages(2, 8.5, 11, 0.25);
    SAppPreferences& prefs = host.preferences;
    testing::SetQuarterInchCropMarks(prefs);
    prefs.PrintAnnotation = true;
    prefs.PrintAnnotationName = true;
    prefs.PrintAnnotationExtension = true;
    prefs.PrintAnnotationDate = false;
    pages.preferences.DoUseGrid = true;
    pages.preferences.GridSpaceX = pages.preferences.GridSpaceY = 1;
    // Both pages side by side fill 0 to 17000 by 0 to 11000; the rectangle leaves at least half an
    // inch around them. Guides stretch over the scene rectangle, so it is set before they are
    // added.
    host.scene.setSceneRect(-500, -500, 18000, 12000);

    std::vector<std::unique_ptr<Cv10Page>> page_items;
    for (int i = 0; i < 2; ++i) {
        auto page = std::make_unique<Cv10Page>(pages);
        // The same page as in SetPages above, in scene units: 8.5 by 11 inches with margins of
        // 0.25. The two must agree, or the regions' host and the drawn pages would differ.
        page->SetGeometry(8500, 11000, 250, 250, 250, 250);
        page->SetPlace(i, i, 0);
        page->setPos(i * 8500, 0);
        host.scene.addItem(page.get());
        auto* label = new CPageNumberLabel(*page, 96);
        label->setPos(i * 8500 + 500, 11000 + 100);
        host.scene.addItem(label);
        // The unique_ptr keeps the page although the scene holds it too, which is why the pages
        // are taken out of the scene at the end.
        page_items.push_back(std::move(page));
    }
    Cv10Region* boat = picture(host, "boat", 3, 2, {1, 1}, QColor(40, 90, 160));
    picture(host, "harbour", 4, 3, {1, 4.5}, QColor(160, 90, 40));
    // Across the page edge: drawn in two pieces with the margins between them.
    picture(host, "lighthouse", 3, 4, {7, 1.5}, QColor(60, 140, 60));
    Cv10Region* tiles = picture(host, "shell", 1.5, 1, {10, 7}, QColor(150, 60, 150));
    tiles->SetTileCountX(2.5);
    tiles->SetTileSpacingX(0.25);
    // The helper put the region on page 0, but at 10 inches across it stands on the second page,
    // which starts at 8.5.
    tiles->SetPages({1});
    // The helper set marks and label before the region was tiled, so both are updated again.
    host.decorator.UpdateCropMarks(*tiles);
    host.decorator.UpdateAnnotation(*tiles);
    host.active = boat;
    auto* vertical = new Cv10Guide(guides, true);
    host.scene.addItem(vertical);
    vertical->SetLine(4000);
    auto* horizontal = new Cv10Guide(guides, false);
    host.scene.addItem(horizontal);
    horizontal->SetLine(4250);
    horizontal->SetSnapped(true);

    QWidget window;
    window.resize(1600, 1000);
    auto* grid = new QGridLayout(&window);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(1);
    auto* filler = new CRulerFiller(&window, &window, [] { return false; });
    auto* top = new CRuler(&window, false);
    auto* left = new CRuler(&window, true);
    auto* view = new QGraphicsView(&host.scene, &window);
    view->setBackgroundBrush(QColor("#31363b"));
    view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    grid->addWidget(filler, 0, 0);
    grid->addWidget(top, 0, 1);
    grid->addWidget(left, 1, 0);
    grid->addWidget(view, 1, 1);
    window.show();
    // The grid gives the view its real size only once the window is shown, and the fit below
    // depends on that size.
    ASSERT_TRUE(test::process_until([&] { return view->isVisible(); }));
    // Leaves 200 units beside the pages and 600 below them, where the page number labels stand.
    view->fitInView(QRectF(-200, -200, 17400, 11800), Qt::KeepAspectRatio);
    // The transform gives pixels per scene unit, and 1000 units make an inch: 0.09 becomes 90
    // pixels an inch. The aspect ratio is kept, so the one scale serves both rulers.
    const double pixels_per_inch = view->transform().m11() * 1000;
    top->SetScale(pixels_per_inch);
    left->SetScale(pixels_per_inch);
    // The rulers share the view's column and row, so the viewport position of the scene's origin
    // serves as the start of the first page on both.
    const QPoint origin = view->mapFromScene(QPointF(0, 0));
    RulerGeometry across;
    // The second page starts one page width on: at 90 pixels an inch and an origin of 20, the
    // starts are 20 and 785.
    across.pageStarts = {static_cast<double>(origin.x()), static_cast<double>(origin.x()) + 8.5 * pixels_per_inch};
    across.pageLength = 8.5 * pixels_per_inch;
    across.leadingMargin = across.trailingMargin = 0.25 * pixels_per_inch;
    top->SetGeometry(across, 2);
    RulerGeometry down;
    // The pages stand side by side, so the vertical ruler has a single start.
    down.pageStarts = {static_cast<double>(origin.y())};
    down.pageLength = 11 * pixels_per_inch;
    down.leadingMargin = down.trailingMargin = 0.25 * pixels_per_inch;
    left->SetGeometry(down, 1);
    test::screenshot(window, "canvas_window");

    // What the window shows: the boat's preview in its place, the guide line, the page outside the margins hatched.
    const QImage shown = view->viewport()->grab().toImage();
    // The boat covers 1000 to 4000 across and 1000 to 3000 down. This point is 0.3 inch in from
    // its top left corner, on the gradient and away from the centred letter.
    const QColor inside_boat = shown.pixelColor(view->mapFromScene(QPointF(1300, 1300)));
    EXPECT_GT(inside_boat.blue(), inside_boat.red());
    const QColor at_guide = shown.pixelColor(view->mapFromScene(QPointF(4000, 9000)));
    EXPECT_GT(at_guide.blue(), 128);

    // Labels refer to a page and guides to their host, and both of these are destroyed before the
    // host's scene, so the items go first. The loop runs over a list that items() returned, so
    // deleting does not disturb it.
    for (QGraphicsItem* item : host.scene.items())
        if (item->type() == Cv10Guide::kType || item->type() == CPageNumberLabel::kType)
            delete item;
    for (auto& page : page_items)
        host.scene.removeItem(page.get());
}

/// Pages of a book with a binding gap, one with an overhang, and the placement origin and placeholder cells.
TEST(CanvasWindow, ShowsBookPagesOverhangsAndPlaceholders)
{
    testing::TestPageHost host;
    host.context.bookMode = true;
    host.context.bookGap = 1000;
    host.origin = QPointF(500, 500);
    host.preferences.DoUsePlaceHolders = true;
    host.preferences.LockedWidth = 2;
    host.preferences.LockedHeight = 3;
    host.preferences.GutterLeftRight = 0.25;
    host.preferences.GutterTopBottom = 0.25;
    host.preferences.ProofMode = 3;
    QGraphicsScene scene;
    scene.setSceneRect(-500, -500, 27000, 12500);
    std::vector<std::unique_ptr<Cv10Page>> pages;
    // Left, right, top and bottom of each page. The negative values let the third page hang over
    // by 300 units on the left and at the top.
    const double margins[3][4] = {{250, 250, 250, 250}, {250, 250, 250, 250}, {-300, 250, -300, 250}};
    double x = 0;
    for (int i = 0; i < 3; ++i) {
        auto page = std::make_unique<Cv10Page>(host);
        page->SetGeometry(8500, 11000, margins[i][0], margins[i][1], margins[i][2], margins[i][3]);
        page->SetPlace(i, i, 0);
        page->setPos(x, 0);
        // Steps by the item's own width and not by 8500, because an overhang on the left widens
        // the item.
        x += page->boundingRect().width() + 200;
        scene.addItem(page.get());
        pages.push_back(std::move(page));
    }
    QGraphicsView view(&scene);
    view.setBackgroundBrush(QColor("#31363b"));
    view.resize(1600, 800);
    view.show();
    ASSERT_TRUE(test::process_until([&] { return view.isVisible(); }));
    view.fitInView(scene.sceneRect(), Qt::KeepAspectRatio);
    test::screenshot(view, "canvas_book_pages");
    // The binding gap of the left-hand page stays in the margin colour, its outer side is the printable white.
    const QImage shown = view.viewport()->grab().toImage();
    // The gap of 1000 units takes the right end of the page, from 7500 to 8500: 8000 lies in it,
    // and 7300 is still printable.
    EXPECT_NE(shown.pixelColor(view.mapFromScene(QPointF(8000, 5000))), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(view.mapFromScene(QPointF(7300, 10500))), QColor(Qt::white));
    // The right-hand page has its gap on the left.
    const double second = pages[1]->x();
    // Mirrored, the gap runs from 0 to 1000 within the page, so 700 lies in it and 7300 is well
    // past it.
    EXPECT_NE(shown.pixelColor(view.mapFromScene(QPointF(second + 700, 10500))), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(view.mapFromScene(QPointF(second + 7300, 10500))), QColor(Qt::white));
    // Gives the pages back to their unique_ptrs, which then alone delete them.
    for (auto& page : pages)
        scene.removeItem(page.get());
}

} // namespace
} // namespace ov::app
