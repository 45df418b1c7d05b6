// Lays out a page and pictures from a JSON description through the layout scene and its canvas painting, and draws
// the scene at 100 pixels an inch, for the test that holds the painting to a model of its own. Reads on standard
// input:
//   {"page": [width, length] inches, "margins": [left, top, right, bottom] inches (negative widens the page),
//    "regions": [{"x", "y", "width", "height": inches, "colour": [r, g, b], "preview_dpi": the preview's pixels an
//                 inch, "copies": [across, down], "spacing": [across, down] inches, "selected": true}, ...],
//    "out": the PNG to write}
// Writes the drawing, the scene's rectangle at its top left, and prints {"scene": [x, y, width, height],
// "pages": [[x, y], ...], "regions": [[x, y, width, height], ...]} in scene units (thousandths of an inch): where
// the scene put each page item and each region item.
#include "canvas/tests/scene_fixture.h"
#include "layout/ui/canvas_fonts.h"
#include "layout/ui/page_item.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace ov::app {
namespace {

QJsonArray Rect(const QRectF& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

int Run()
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return 2;
    const QJsonObject request = QJsonDocument::fromJson(in.readAll()).object();

    testing::SceneFixture f;
    Cv10RegionsScene& scene = *f.scene;
    scene.SetRegionPainter(&scene.CanvasPainter());
    SAppPreferences& prefs = f.settings.Preferences;
    prefs.DoPrintCropMarks = false;
    prefs.PrintAnnotation = false;
    prefs.DoUseGrid = false;
    const QJsonArray page = request["page"].toArray();
    const QJsonArray margins = request["margins"].toArray();
    ScenePageSize size;
    size.width = static_cast<float>(page[0].toDouble());
    size.length = static_cast<float>(page[1].toDouble());
    size.margins = {static_cast<float>(margins[0].toDouble()), static_cast<float>(margins[1].toDouble()),
                    static_cast<float>(margins[2].toDouble()), static_cast<float>(margins[3].toDouble())};
    size.printerMargins = size.margins;
    scene.SetPageSize(size);

    QJsonArray placed;
    for (const QJsonValue& value : request["regions"].toArray()) {
        const QJsonObject r = value.toObject();
        const double dpi = r["preview_dpi"].toDouble(100);
        CImageDescription description;
        description.filePath = QStringLiteral("/pictures/p%1.tif").arg(placed.size());
        description.posX = r["x"].toDouble();
        description.posY = r["y"].toDouble();
        description.widthInches = r["width"].toDouble();
        description.heightInches = r["height"].toDouble();
        description.previewColumns = description.pixelColumns = static_cast<int>(description.widthInches * dpi);
        description.previewRows = description.pixelRows = static_cast<int>(description.heightInches * dpi);
        Cv10Region* region = scene.AddRegion(description);
        const QJsonArray c = r["colour"].toArray();
        RegionPictures pictures;
        pictures.preview =
            QImage(description.previewColumns, description.previewRows, QImage::Format_ARGB32_Premultiplied);
        pictures.preview.fill(QColor(c[0].toInt(), c[1].toInt(), c[2].toInt()));
        region->SetPictures(std::move(pictures));
        if (r.contains("copies")) {
            const QJsonArray copies = r["copies"].toArray();
            const QJsonArray spacing = r["spacing"].toArray();
            region->SetTileSpacingX(spacing[0].toDouble());
            region->SetTileSpacingY(spacing[1].toDouble());
            region->SetTileCountX(copies[0].toDouble());
            region->SetTileCountY(copies[1].toDouble());
        }
        placed.append(Rect(region->sceneBoundingRect()));
    }
    // Selected once all are placed: a new region takes the selection and becomes the current one.
    scene.SetActiveRegion(nullptr);
    const QJsonArray described = request["regions"].toArray();
    for (int i = 0; i < described.size(); ++i)
        scene.SetSelected(*scene.Regions()[i], described[i].toObject()["selected"].toBool());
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
    for (QGraphicsItem* item : scene.items())
        if (item->type() == Cv10Page::kType)
            pages.append(QJsonArray{item->scenePos().x(), item->scenePos().y()});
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
