// Lays out pages and pictures from a JSON description through the layout scene and its canvas painting, and draws
// the scene at 100 pixels an inch, for the test that holds the painting to a model of its own. Reads on standard
// input:
//   {"page": [width, length] inches, "margins": [left, top, right, bottom] inches (negative widens the page),
//    "grid": [columns, rows] filled row by row, "book": the binding gap in inches (pages form spreads),
//    "overlap": [across, down] inches of the pages' overlap,
//    "crop_marks": {"length", "cut", "thickness", "distance", "distance_bottom", "distance_left_right"} inches,
//    "labels": {"font": 0 large, 1 medium, 2 small} (each picture's name),
//    "guides": [{"vertical": bool, "at": inches, "snapped": bool, "smart": bool}, ...],
//    "regions": [{"x", "y", "width", "height": inches, "colour": [r, g, b], or "quadrants": four colours top left,
//                 top right, bottom left, bottom right, "preview_dpi": the preview's pixels an inch,
//                 "crop": [left, top, width, height] fractions, "copies": [across, down] (fractions allowed),
//                 "spacing": [across, down] inches, "tile_mode": 0 tile, 1 half drop, 2 slide,
//                 "text": true for a text region drawn as the quadrants, "turns": counter-clockwise quarter turns
//                 of the picture or text,
//                 "selected": true, "tool_bar": texts of the main tool bar's buttons pressed in turn with the
//                 region current, once all are placed}, ...],
//    "out": the PNG to write}
// Writes the drawing, the scene's rectangle at its top left, and prints {"scene": [x, y, width, height],
// "pages": [[x, y], ...], "regions": [[x, y, width, height], ...]} in scene units (thousandths of an inch): where
// the scene put each page item and each region item.
//
// With {"ruler": {"vertical": bool, "length": pixels, "scale": pixels a display unit, "page_starts": [pixels],
// "page_length", "leading_margin", "trailing_margin": pixels}, "out": the PNG} it draws one ruler instead and prints
// {"line_height": the ruler font's line height in pixels}.
#include "canvas/tests/scene_fixture.h"
#include "canvas/ui/canvas_guides.h"
#include "canvas/ui/canvas_painting.h"
#include "canvas/ui/canvas_selection.h"
#include "canvas/ui/canvas_tools.h"
#include "canvas/ui/main_toolbar.h"
#include "canvas/ui/ruler.h"
#include "layout/ui/canvas_fonts.h"
#include "layout/ui/page_item.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>

#include <cmath>
#include <cstdio>

namespace ov::app {
namespace {

QJsonArray Rect(const QRectF& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

QColor ColourOf(const QJsonValue& value)
{
    const QJsonArray c = value.toArray();
    return QColor(c[0].toInt(), c[1].toInt(), c[2].toInt());
}

std::array<QColor, 4> Quadrants(const QJsonObject& r)
{
    std::array<QColor, 4> colours;
    const QJsonArray given = r["quadrants"].toArray();
    for (int i = 0; i < 4; ++i)
        colours[i] = given.isEmpty() ? ColourOf(r["colour"]) : ColourOf(given[i]);
    return colours;
}

/// A picture of `width` by `height` pixels in four quadrants, split at whole pixels.
QImage QuadrantImage(int width, int height, const std::array<QColor, 4>& colours)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    const int w = width / 2, h = height / 2;
    p.fillRect(0, 0, w, h, colours[0]);
    p.fillRect(w, 0, width - w, h, colours[1]);
    p.fillRect(0, h, w, height - h, colours[2]);
    p.fillRect(w, h, width - w, height - h, colours[3]);
    return image;
}

/// The same as a drawing of `width` by `height` units.
QByteArray QuadrantSvg(int width, int height, const std::array<QColor, 4>& colours)
{
    QString svg = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2' viewBox='0 0 %1 %2'>")
                      .arg(width)
                      .arg(height);
    const int w = width / 2, h = height / 2;
    const int xs[] = {0, w, 0, w}, ys[] = {0, 0, h, h};
    const int ws[] = {w, width - w, w, width - w}, hs[] = {h, h, height - h, height - h};
    for (int i = 0; i < 4; ++i)
        svg += QStringLiteral("<rect x='%1' y='%2' width='%3' height='%4' fill='%5'/>")
                   .arg(xs[i])
                   .arg(ys[i])
                   .arg(ws[i])
                   .arg(hs[i])
                   .arg(colours[i].name());
    return (svg + "</svg>").toUtf8();
}

int DrawRuler(const QJsonObject& request)
{
    const QJsonObject r = request["ruler"].toObject();
    const bool vertical = r["vertical"].toBool();
    QWidget window;
    CRuler ruler(&window, vertical);
    const int length = r["length"].toInt(400);
    if (vertical)
        ruler.resize(CRuler::kThickness, length);
    else
        ruler.resize(length, CRuler::kThickness);
    ruler.SetScale(r["scale"].toDouble());
    RulerGeometry geometry;
    geometry.pageStarts.clear();
    for (const QJsonValue& start : r["page_starts"].toArray())
        geometry.pageStarts.push_back(start.toDouble());
    geometry.pageLength = r["page_length"].toDouble();
    geometry.leadingMargin = r["leading_margin"].toDouble();
    geometry.trailingMargin = r["trailing_margin"].toDouble();
    ruler.SetGeometry(geometry, static_cast<int>(geometry.pageStarts.size()));
    if (!ruler.grab().toImage().save(request["out"].toString()))
        return 3;
    const QJsonObject answer{{"line_height", ruler.LineHeight()}};
    std::fputs(QJsonDocument(answer).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}

Cv10Region* AddText(Cv10RegionsScene& scene, const QJsonObject& r)
{
    CTextSettings text;
    text.text = QStringLiteral("Text");
    text.size = QSizeF(r["width"].toDouble(), r["height"].toDouble());
    text.textColour = Qt::black;
    text.backgroundColour = Qt::transparent;
    Cv10Region* region = nullptr;
    scene.AddTextRegion(region, text, QPointF(r["x"].toDouble() * 1000, r["y"].toDouble() * 1000));
    // The text's own rendering is applied first; the drawing given here takes its place.
    region->Tasks().Wait(RegionTasks::Slot::Preparation);
    for (int i = 0; i < r["turns"].toInt(); ++i)
        region->RotateQuarter(true);
    region->SetPosition(r["x"].toDouble(), r["y"].toDouble());
    RegionPictures pictures = region->Pictures();
    pictures.textSvg = QuadrantSvg(static_cast<int>(text.size.width() * 100),
                                   static_cast<int>(text.size.height() * 100), Quadrants(r));
    region->SetPictures(std::move(pictures));
    return region;
}

Cv10Region* AddPicture(Cv10RegionsScene& scene, const QJsonObject& r, int number)
{
    const double dpi = r["preview_dpi"].toDouble(100);
    CImageDescription description;
    description.filePath = QStringLiteral("/pictures/p%1.tif").arg(number);
    description.posX = r["x"].toDouble();
    description.posY = r["y"].toDouble();
    description.widthInches = r["width"].toDouble();
    description.heightInches = r["height"].toDouble();
    description.previewColumns = description.pixelColumns = static_cast<int>(description.widthInches * dpi);
    description.previewRows = description.pixelRows = static_cast<int>(description.heightInches * dpi);
    Cv10Region* region = scene.AddRegion(description);
    RegionPictures pictures;
    pictures.preview = QuadrantImage(description.previewColumns, description.previewRows, Quadrants(r));
    region->SetPictures(std::move(pictures));
    for (int i = 0; i < r["turns"].toInt(); ++i)
        region->RotateQuarter(true);
    if (r.contains("crop")) {
        const QJsonArray c = r["crop"].toArray();
        region->SetCrop(c[0].toDouble(), c[1].toDouble(), c[2].toDouble(), c[3].toDouble());
    }
    if (r.contains("copies")) {
        const QJsonArray copies = r["copies"].toArray();
        const QJsonArray spacing = r["spacing"].toArray();
        region->SetTileSpacingX(spacing[0].toDouble());
        region->SetTileSpacingY(spacing[1].toDouble());
        region->SetTileCountX(copies[0].toDouble());
        region->SetTileCountY(copies[1].toDouble());
    }
    if (r.contains("tile_mode")) {
        CStepAndRepeatState tiles;
        region->GetStepAndRepeat(tiles);
        tiles.mode = r["tile_mode"].toInt();
        region->ApplyStepAndRepeatData(tiles);
    }
    return region;
}

int Run()
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return 2;
    const QJsonObject request = QJsonDocument::fromJson(in.readAll()).object();
    if (request.contains("ruler"))
        return DrawRuler(request);

    testing::SceneFixture f;
    Cv10RegionsScene& scene = *f.scene;
    scene.Painting().SetRegionPainter(&scene.Painting().CanvasPainter());
    SAppPreferences& prefs = f.settings.Preferences;
    prefs.DoPrintCropMarks = false;
    prefs.PrintAnnotation = false;
    prefs.DoUseGrid = false;
    prefs.UsePagesOverlap = false;
    if (request.contains("overlap")) {
        const QJsonArray overlap = request["overlap"].toArray();
        prefs.UsePagesOverlap = true;
        prefs.PagesOverlapX = static_cast<float>(overlap[0].toDouble());
        prefs.PagesOverlapY = static_cast<float>(overlap[1].toDouble());
    }
    if (request.contains("crop_marks")) {
        const QJsonObject marks = request["crop_marks"].toObject();
        prefs.DoPrintCropMarks = true;
        prefs.CropLength = marks["length"].toDouble();
        prefs.CropCut = marks["cut"].toDouble();
        prefs.CropThickness = marks["thickness"].toDouble();
        prefs.CropDistance = marks["distance"].toDouble();
        prefs.CropDistanceBottom = marks["distance_bottom"].toDouble();
        prefs.CropDistanceLeftRight = marks["distance_left_right"].toDouble();
    }
    if (request.contains("labels")) {
        prefs.PrintAnnotation = true;
        prefs.PrintAnnotationName = true;
        prefs.PrintAnnotationExtension = false;
        prefs.PrintAnnotationDate = false;
        prefs.AnnotationFont = request["labels"].toObject()["font"].toInt(2);
    }
    const QJsonArray page = request["page"].toArray();
    const QJsonArray margins = request["margins"].toArray();
    LayoutPageSize size;
    size.page.width = static_cast<float>(page[0].toDouble());
    size.page.length = static_cast<float>(page[1].toDouble());
    size.SetMargins({static_cast<float>(margins[0].toDouble()), static_cast<float>(margins[1].toDouble()),
                     static_cast<float>(margins[2].toDouble()), static_cast<float>(margins[3].toDouble())});
    size.printerMargins = size.Margins();
    scene.PageLayout().SetPageSize(size);
    if (request.contains("grid")) {
        const QJsonArray grid = request["grid"].toArray();
        scene.PageLayout().RebuildPageGrid(static_cast<std::uint8_t>(grid[0].toInt()),
                                           static_cast<std::uint8_t>(grid[1].toInt()), false);
    }
    if (request.contains("book")) {
        scene.PageLayout().SetBindingGap(request["book"].toDouble() * 1000);
        scene.Tools().SetMode(SceneMode::Book, true);
    }

    QJsonArray placed;
    const QJsonArray described = request["regions"].toArray();
    for (const QJsonValue& value : described) {
        const QJsonObject r = value.toObject();
        Cv10Region* region = r["text"].toBool() ? AddText(scene, r) : AddPicture(scene, r, placed.size());
        // Where the description says, whatever room the placement of new pictures would leave for marks.
        region->SetPosition(r["x"].toDouble(), r["y"].toDouble());
        scene.PageLayout().UpdateRegionPages(*region);
        scene.Decorator().PlaceDecorations(*region);
        placed.append(Rect(region->sceneBoundingRect()));
    }
    QMainWindow window;
    CMainToolbar toolbar(&window, scene, [](bool) {});
    for (int i = 0; i < described.size(); ++i) {
        Cv10Region* region = scene.Regions()[i];
        for (const QJsonValue& text : described[i].toObject()["tool_bar"].toArray()) {
            scene.SetActiveRegion(region);
            for (QAction* action : toolbar.actions())
                if (action->text() == text.toString())
                    action->trigger();
            region->Tasks().Wait(RegionTasks::Slot::Preparation);
        }
    }
    // Selected once all are placed: a new region takes the selection and becomes the current one.
    scene.SetActiveRegion(nullptr);
    for (int i = 0; i < described.size(); ++i)
        scene.Selection().SetSelected(*scene.Regions()[i], described[i].toObject()["selected"].toBool());

    for (const QJsonValue& value : request["guides"].toArray()) {
        const QJsonObject g = value.toObject();
        scene.Guides().SlotAddGuideFromDrag(QPointF(0, 0), g["vertical"].toBool());
        Cv10Guide* guide = scene.Guides().All().last();
        guide->SetLine(g["at"].toDouble() * 1000);
        guide->SetSmart(g["smart"].toBool());
        guide->SetSnapped(g["snapped"].toBool());
    }
    QCoreApplication::processEvents();

    const QRectF shown = scene.sceneRect();
    QImage image(static_cast<int>(std::ceil(shown.width() / 10)), static_cast<int>(std::ceil(shown.height() / 10)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.scale(0.1, 0.1);
        p.translate(-shown.topLeft());
        scene.render(&p, shown, shown, Qt::IgnoreAspectRatio);
    }
    if (!image.save(request["out"].toString()))
        return 3;

    QJsonArray pages;
    for (int i = 0; i < scene.PageLayout().PageCount(); ++i)
        pages.append(QJsonArray{scene.PageItem(i)->scenePos().x(), scene.PageItem(i)->scenePos().y()});
    const QJsonObject answer{{"scene", Rect(shown)}, {"pages", pages}, {"regions", placed}};
    std::fputs(QJsonDocument(answer).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}

} // namespace
} // namespace ov::app

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ov::app::MapCanvasFonts();
    return ov::app::Run();
}
