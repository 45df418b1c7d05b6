// Draws a picture's crop marks as the canvas shows them and tells where the engine prints them, for the crop-mark
// tests. Reads one JSON request on standard input:
//   {"length", "cut", "thickness", "distance", "distance_bottom", "distance_left_right": inches,
//    "picture": [x, y, width, height] inches, "dpi": pixels an inch, "folder": where files go}
// Writes "marks.png" (the canvas's four marks on white, the picture left out, the page's top left at pixel 0),
// "corner0.svg" to "corner3.svg" (each mark's own drawing) with "corner0.png" to "corner3.png" (the canvas's
// picture of that mark's square alone) and prints {"engine": [[x0, x1, y0, y1], ...]}, the
// dots that the engine's lines cover, end-exclusive.
#include "canvas/ui/crop_mark.h"
#include "layout/tests/hosts/canvas_item_hosts.h"
#include "layout/ui/canvas_fonts.h"
#include "ovbatch/engine/geometry.h"
#include "ovbatch/engine/page/crop_marks.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ov::app::MapCanvasFonts();
    QFile input;
    input.open(stdin, QIODevice::ReadOnly);
    const QJsonObject request = QJsonDocument::fromJson(input.readAll()).object();
    const QJsonArray picture = request["picture"].toArray();
    const double x = picture[0].toDouble(), y = picture[1].toDouble();
    const double width = picture[2].toDouble(), height = picture[3].toDouble();
    const int dpi = request["dpi"].toInt();
    const QDir folder(request["folder"].toString());

    ov::app::testing::CanvasRegionHost host;
    host.SetPages(1, 20, 20, 0);
    ov::app::SAppPreferences& prefs = host.preferences;
    prefs.DoPrintCropMarks = true;
    prefs.PrintAnnotation = false;
    prefs.CropLength = request["length"].toDouble();
    prefs.CropCut = request["cut"].toDouble();
    prefs.CropThickness = request["thickness"].toDouble();
    prefs.CropDistance = request["distance"].toDouble();
    prefs.CropDistanceBottom = request["distance_bottom"].toDouble();
    prefs.CropDistanceLeftRight = request["distance_left_right"].toDouble();

    ov::app::CImageDescription description;
    description.filePath = QStringLiteral("/pictures/marked.tif");
    description.widthInches = width;
    description.heightInches = height;
    auto* region = new ov::app::Cv10Region(host, description);
    host.scene.addItem(region);
    region->SetPosition(x, y);
    region->SetPages({0});
    host.decorator.UpdateCropMarks(*region);
    host.decorator.PlaceDecorations(*region);
    region->hide();
    // The page's top left up to an inch beyond the picture holds every mark.
    const QImage marks = host.Render(QRectF(0, 0, (x + width + 1) * 1000, (y + height + 1) * 1000), dpi);
    marks.save(folder.filePath(QStringLiteral("marks.png")));
    for (const ov::app::CCropMark* mark : host.decorator.CropMarksOf(*region)) {
        QFile svg(folder.filePath(QStringLiteral("corner%1.svg").arg(mark->Corner())));
        if (svg.open(QIODevice::WriteOnly))
            svg.write(mark->Svg());
        host.Render(mark->sceneBoundingRect(), dpi)
            .save(folder.filePath(QStringLiteral("corner%1.png").arg(mark->Corner())));
    }

    ov::JobCropMarks job;
    job.length = static_cast<float>(prefs.CropLength);
    job.cut = static_cast<float>(prefs.CropCut);
    job.thickness = static_cast<float>(prefs.CropThickness);
    job.distance = static_cast<float>(prefs.CropDistance);
    job.distance_bottom = static_cast<float>(prefs.CropDistanceBottom);
    job.distance_left_right = static_cast<float>(prefs.CropDistanceLeftRight);
    const ov::imaging::Area extent{{ov::engine::to_dots(x, dpi), ov::engine::to_dots(x + width, dpi)},
                                   {ov::engine::to_dots(y, dpi), ov::engine::to_dots(y + height, dpi)}};
    QJsonArray lines;
    for (const ov::imaging::Area& line : ov::engine::crop_mark_lines(job, extent, false, dpi))
        lines.append(QJsonArray{line.columns.begin, line.columns.end, line.rows.begin, line.rows.end});
    std::fputs(QJsonDocument(QJsonObject{{"engine", lines}}).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}
