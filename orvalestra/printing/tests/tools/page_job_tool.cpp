// Lays out pictures on a Letter page as the canvas holds them, writes the page's job as Print does, and draws the
// page as the canvas shows it, for the tests that print the job and hold the print to the layout. Reads one JSON
// request on standard input:
//   {"picture": TIFF path, "width", "height": its pixels, "pixels": its RGB bytes in Base64, "preview_step": the
//    preview's pixels are every n-th of the picture's,
//    "source_profile", "printer_profile": paths, "print_to": folder, "folder": where files go,
//    "regions": [{"x", "y", "width", "height": inches, "crop": [left, top, width, height] fractions,
//                 "turns": counter-clockwise quarter turns, "mirror": true for left to right,
//                 "steps", "repeats", "spacing": [across, down] inches, "opacity": 0 to 255, "picture" and
//                 "pixels": another picture of the same size,
//                 "svg_contour": an SVG drawing's path, "triangle_contour": true for a traced right angle at the
//                 picture's top left, "file_contours": true for the cut lines its "picture", a Photoshop document,
//                 keeps, "background": {"colour": [r, g, b], "extra": inches on each side} for a
//                 solid background, or {"type": "wrap", "solid" or "frame", "extras": [left, top, right, bottom]
//                 inches, "colour", "matte": [r, g, b], "frame_width": inches}, "shadow_point": the source's flare,
//                 0 for none, "border": {"picture": TIFF path, "width", "height": its pixels, "pixels": its bytes
//                 in Base64, "inches": [width, height], "channels", "bytes"}}, ...],
//    "channels": 1, 3 or 4 samples a pixel, "bytes": 1 or 2 a sample (native order), "lab": true for CIELAB
//    samples (L* 0 to full, a* and b* about half of full), all three also a region's own for its own "picture",
//    with "source_profile" its own too;
//    "proofer_profile", "proofer_intent": the printer's proofer;
//    a region's "curves": {"master", "red", "green", "blue", "black": [[x, y], ...] 0 to 1}, "cast" and "pastel":
//    three rows of six hue shares, "saturation", "toning": [L, a, b of the shadow, L, a, b of the highlight],
//    "blend", "sharpening": [kernel, amount];
//    "cutter": {"connection", "model"} to engage the cutter, "crop_marks": true to print them, "dpi", "sheet": [width,
//    length] inches, "margin"}
// Writes "job.txt" (the page's job description), "side-0", "side-1", ... (its side files, in block order),
// "layout.png" (the printable area at 360 dpi, its top left at pixel 0) and each region's preview and background
// and border picture as the region made them ("preview-<n>.png", "background-<n>.png", "border-<n>.png"), and
// prints {"blocks": [[left, top, width,
// height], ...], "extents": [...]} with each block's position and the dots that all its copies cover.
#include "contours/core/contour_set.h"
#include "import/core/converter_runs.h"
#include "layout/tests/hosts/canvas_item_hosts.h"
#include "layout/ui/canvas_fonts.h"
#include "printing/model/job_regions.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ov::app {
namespace {

/// A traced right angle at the top left corner of a reference picture of 100 x 100 pixels, whose y grows upward.
CContourSet Triangle()
{
    CContourSet set;
    set.RefWidth = set.RefHeight = 100;
    CContourEntry entry;
    for (const auto& [x, y] : {std::pair{0.0f, 100.0f}, {100, 100}, {0, 0}})
        entry.segments.push_back({.x1 = x, .y1 = y});
    entry.area = 5000;
    set.entries = {entry};
    set.contouringData.MinimalContourDiameter = 0;
    return set;
}

CProfileInfo Profile(const QString& path)
{
    CProfileInfo profile;
    profile.path = path.toStdString();
    profile.fileName = QFileInfo(path).fileName().toStdString();
    profile.description = profile.fileName;
    profile.valid = profile.ReadFromFile(profile.path);
    return profile;
}

int Run()
{
    QFile input;
    input.open(stdin, QIODevice::ReadOnly);
    const QJsonObject request = QJsonDocument::fromJson(input.readAll()).object();
    const QDir folder(request["folder"].toString());

    const int kDpi = request["dpi"].toInt(360);
    const double kMargin = request["margin"].toDouble(0.117);
    const QJsonArray sheet = request["sheet"].toArray();
    const double sheet_width = sheet.isEmpty() ? 8.5 : sheet[0].toDouble();
    const double sheet_length = sheet.isEmpty() ? 11 : sheet[1].toDouble();
    testing::CanvasRegionHost host;
    host.SetPages(1, sheet_width, sheet_length, kMargin);
    host.preferences.PrintAnnotation = false;
    host.preferences.DoPrintCropMarks = request["crop_marks"].toBool();

    CImageDescription picture;
    picture.valid = 1;
    picture.filePath = request["picture"].toString();
    picture.sourceKind = 1;
    picture.pixelColumns = request["width"].toInt();
    picture.pixelRows = request["height"].toInt();
    // The preview keeps every n-th pixel of every n-th row, as a reader's smaller preview does.
    const int step = std::max(request["preview_step"].toInt(1), 1);
    const auto set_pixels = [&](const QString& base64) {
        const QByteArray pixels = QByteArray::fromBase64(base64.toLatin1());
        const int size = picture.channels * picture.bytesPerSample;
        picture.previewColumns = picture.pixelColumns / step;
        picture.previewRows = picture.pixelRows / step;
        picture.previewPixels.clear();
        for (int y = 0; y < picture.previewRows; ++y)
            for (int x = 0; x < picture.previewColumns; ++x)
                picture.previewPixels.append(pixels.mid((y * step * picture.pixelColumns + x * step) * size, size));
    };
    const QString default_path = picture.filePath;
    const QString default_pixels = request["pixels"].toString();
    const QString default_source = request["source_profile"].toString();
    Cv10Region::PrinterColour printer{.printer = Profile(request["printer_profile"].toString())};
    if (request.contains("proofer_profile")) {
        printer.proofer = Profile(request["proofer_profile"].toString());
        printer.prooferIntent = request["proofer_intent"].toInt();
    }
    const auto curve_of = [](const QJsonValue& value) {
        imaging::ToneCurve curve;
        curve.knots.clear();
        for (const QJsonValue knot : value.toArray())
            curve.knots.push_back(
                {static_cast<float>(knot.toArray()[0].toDouble()), static_cast<float>(knot.toArray()[1].toDouble())});
        return curve;
    };
    const auto cast_of = [](const QJsonValue& value) {
        imaging::CastTable table{};
        const QJsonArray rows = value.toArray();
        for (int c = 0; c < 3 && c < rows.size(); ++c)
            for (int k = 0; k < imaging::kHueSlotCount; ++k)
                table[c][k] = static_cast<float>(rows[c].toArray()[k].toDouble());
        return table;
    };

    std::vector<const Cv10Region*> regions;
    for (const QJsonValue value : request["regions"].toArray()) {
        const QJsonObject r = value.toObject();
        // A region may show a picture of its own, of the same size in pixels.
        picture.filePath = r["picture"].toString(default_path);
        picture.channels = r["channels"].toInt(request["channels"].toInt(3));
        picture.bytesPerSample = r["bytes"].toInt(request["bytes"].toInt(1));
        picture.rasterFlags = r["lab"].toBool(request["lab"].toBool()) ? 0x100 : 0;
        set_pixels(r["pixels"].toString(default_pixels));
        picture.widthInches = r["width"].toDouble();
        picture.heightInches = r["height"].toDouble();
        // A Photoshop document is read for the cut lines it keeps, as its placement reads them.
        picture.sourceKind = r["file_contours"].toBool() ? kBorderSourceKind : 1;
        auto* region = new Cv10Region(host, picture);
        host.scene.addItem(region);
        const auto wait = [&] { region->Tasks().Wait(RegionTasks::Slot::Preparation); };
        const QString source = r["source_profile"].toString(default_source);
        if (!source.isEmpty())
            region->SetAssignedProfile(Profile(source));
        region->RefreshProfilesAndPrepare(printer);
        wait();
        if (r.contains("curves") || r.contains("cast") || r.contains("pastel") || r.contains("saturation")) {
            imaging::CCorrectionParams corrections;
            const QJsonObject curves = r["curves"].toObject();
            for (const auto& [name, index] : {std::pair{"master", imaging::kGradCurve},
                                              {"red", imaging::kRedCurve},
                                              {"green", imaging::kGreenCurve},
                                              {"blue", imaging::kBlueCurve},
                                              {"black", imaging::kBlackCurve}})
                if (curves.contains(QLatin1String(name)))
                    corrections.tone.curves[index] = curve_of(curves[QLatin1String(name)]);
            corrections.cast.ColorData = cast_of(r["cast"]);
            corrections.cast.PastelData = cast_of(r["pastel"]);
            corrections.cast.Saturation = static_cast<float>(r["saturation"].toDouble(1));
            region->SetCorrections(corrections);
            wait();
        }
        if (r.contains("toning")) {
            const QJsonArray values = r["toning"].toArray();
            std::array<float, 6> toning{};
            for (int i = 0; i < 6; ++i)
                toning[i] = static_cast<float>(values[i].toDouble());
            region->SetGlobalToning(toning, r["blend"].toInt(50));
            wait();
        }
        if (r.contains("sharpening")) {
            const QJsonArray sharpening = r["sharpening"].toArray();
            region->SetSharpening(true, sharpening[0].toInt(), static_cast<float>(sharpening[1].toDouble()));
            wait();
        }
        for (int turn = 0; turn < r["turns"].toInt(); ++turn)
            region->RotateQuarter(true);
        if (r["mirror"].toBool()) {
            region->Mirror(true);
            wait();
        }
        if (r.contains("crop")) {
            const QJsonArray crop = r["crop"].toArray();
            region->SetCropFractions(crop[0].toDouble(), crop[1].toDouble(), crop[2].toDouble(), crop[3].toDouble());
        }
        if (r.contains("svg_contour") && !region->AssignSvgContour(r["svg_contour"].toString()))
            return 1;
        if (r["file_contours"].toBool()) {
            region->ReadImageContours();
            wait();
            region->Tasks().Wait(RegionTasks::Slot::Contour);
            QCoreApplication::processEvents();
            if (region->State().cut.contours.count() == 0)
                return 1;
        }
        if (r["triangle_contour"].toBool())
            region->SetContour({}, Triangle(), {});
        const QJsonArray spacing = r["spacing"].toArray();
        if (!spacing.isEmpty()) {
            region->SetTileSpacingX(spacing[0].toDouble());
            region->SetTileSpacingY(spacing[1].toDouble());
        }
        region->SetTileCountX(r["steps"].toDouble(1));
        region->SetTileCountY(r["repeats"].toDouble(1));
        if (r.contains("opacity"))
            region->SetOpacity(static_cast<std::uint8_t>(r["opacity"].toInt()));
        region->SetPosition(r["x"].toDouble(), r["y"].toDouble());
        if (r.contains("shadow_point"))
            region->SetShadowPoint(static_cast<std::uint16_t>(r["shadow_point"].toInt()));
        // Another picture of the layout's, for a background or a border.
        const auto picture_of = [](const QJsonObject& b) {
            const QJsonArray inches = b["inches"].toArray();
            CImageDescription other;
            other.valid = 1;
            other.filePath = b["picture"].toString();
            other.sourceKind = 1;
            other.channels = b["channels"].toInt(3);
            other.bytesPerSample = b["bytes"].toInt(1);
            other.pixelColumns = other.previewColumns = b["width"].toInt();
            other.pixelRows = other.previewRows = b["height"].toInt();
            other.previewPixels = QByteArray::fromBase64(b["pixels"].toString().toLatin1());
            other.widthInches = inches[0].toDouble();
            other.heightInches = inches[1].toDouble();
            return other;
        };
        if (r.contains("background") && r["background"].toObject()["type"].toString() == QLatin1String("picture")) {
            const QJsonObject b = r["background"].toObject();
            const QJsonArray extras = b["extras"].toArray();
            const CImageDescription other = picture_of(b);
            region->SetBackgroundImage({.path = other.filePath,
                                        .fillMode = 1,
                                        .extraLeft = static_cast<float>(extras[0].toDouble()),
                                        .extraTop = static_cast<float>(extras[1].toDouble()),
                                        .extraRight = static_cast<float>(extras[2].toDouble()),
                                        .extraBottom = static_cast<float>(extras[3].toDouble()),
                                        .alpha = 255},
                                       other);
            wait();
        } else if (r.contains("background")) {
            const QJsonObject b = r["background"].toObject();
            const QString type = b["type"].toString();
            const auto colour_of = [](const QJsonValue& value) {
                const QJsonArray c = value.toArray();
                return c.size() == 3 ? QColor(c[0].toInt(), c[1].toInt(), c[2].toInt()) : QColor();
            };
            CBackgroundSettings background;
            background.type = static_cast<std::int32_t>(type == QLatin1String("wrap")    ? BackgroundType::GalleryWrap
                                                        : type == QLatin1String("frame") ? BackgroundType::Frame
                                                                                         : BackgroundType::Solid);
            background.colour = colour_of(b["colour"]);
            background.matteColour = colour_of(b["matte"]);
            background.frameWidth = static_cast<float>(b["frame_width"].toDouble());
            background.alpha = 255;
            const auto extra = static_cast<float>(b["extra"].toDouble());
            const QJsonArray extras = b["extras"].toArray({extra, extra, extra, extra});
            background.extraLeft = static_cast<float>(extras[0].toDouble());
            background.extraTop = static_cast<float>(extras[1].toDouble());
            background.extraRight = static_cast<float>(extras[2].toDouble());
            background.extraBottom = static_cast<float>(extras[3].toDouble());
            region->SetBackground(background);
            wait();
        }
        if (r.contains("border")) {
            const CImageDescription border = picture_of(r["border"].toObject());
            if (!region->AssignBorder(border))
                return 1;
            wait();
        }
        region->SetPages({0});
        region->PreparePreview();
        wait();
        // The canvas places a region's crop marks once it stands where it prints.
        if (host.preferences.DoPrintCropMarks) {
            host.decorator.UpdateCropMarks(*region);
            host.decorator.PlaceDecorations(*region);
        }
        // The previews themselves, as the region made them, before the canvas scales them onto the page.
        const QString number = QString::number(regions.size());
        region->Pictures().preview.save(folder.filePath(QStringLiteral("preview-%1.png").arg(number)));
        if (!region->Pictures().border.isNull())
            region->Pictures().border.save(folder.filePath(QStringLiteral("border-%1.png").arg(number)));
        if (!region->Pictures().background.isNull())
            region->Pictures().background.save(folder.filePath(QStringLiteral("background-%1.png").arg(number)));
        regions.push_back(region);
    }

    PrintContext context;
    context.jobName = "layout";
    context.hostName = "127.0.0.1";
    context.dpi = kDpi;
    context.mediaMargins = {static_cast<float>(kMargin), static_cast<float>(kMargin), static_cast<float>(kMargin),
                            static_cast<float>(kMargin)};
    context.sheetPaper = true;
    context.paperSizeSelected = 1;
    context.pageWidth = context.mediaWidth = sheet_width;
    context.pageHeight = context.mediaHeight = sheet_length;
    if (request.contains("cutter")) {
        const QJsonObject cutter = request["cutter"].toObject();
        context.cutter = JobCutterSettings{.model = cutter["model"].toInt(1),
                                           .connection = cutter["connection"].toString().toStdString()};
    }
    if (host.preferences.DoPrintCropMarks) {
        const SAppPreferences& p = host.preferences;
        context.cropMarks =
            JobCropMarks{static_cast<float>(p.CropDistance),       static_cast<float>(p.CropThickness),
                         static_cast<float>(p.CropLength),         static_cast<float>(p.CropCut),
                         static_cast<float>(p.CropDistanceBottom), static_cast<float>(p.CropDistanceLeftRight)};
    }
    context.printToFolder = request["print_to"].toString().toStdString();
    const std::vector<JobRegionSource> sources = PageRegionSources(regions, host.frames[0], false, FillDrawnContent);
    const PageJob job = WritePageJob(sources, context);
    if (!job.failure.empty()) {
        std::fprintf(stderr, "%s\n", job.failure.c_str());
        return 1;
    }
    QFile text(folder.filePath(QStringLiteral("job.txt")));
    if (!text.open(QIODevice::WriteOnly) || text.write(job.text.data(), job.text.size()) < 0)
        return 1;
    text.close();
    for (std::size_t i = 0; i < job.sideFiles.size(); ++i) {
        QFile side(folder.filePath(QStringLiteral("side-%1").arg(i)));
        if (!side.open(QIODevice::WriteOnly) || side.write(job.sideFiles[i]) < 0)
            return 1;
    }
    host.Render(host.frames[0].printable, kDpi).save(folder.filePath(QStringLiteral("layout.png")));

    QJsonArray blocks;
    QJsonArray extents;
    for (const JobRegionRecord& block : job.description.regions) {
        const JobPlacement& placement = block.placement;
        const JobBox& box = placement.position;
        blocks.append(QJsonArray{box.left, box.top, box.width, box.height});
        extents.append(QJsonArray{box.left, box.top, static_cast<int>(std::lround(placement.across.extent * kDpi)),
                                  static_cast<int>(std::lround(placement.down.extent * kDpi))});
    }
    const QJsonObject answer{{"blocks", blocks}, {"extents", extents}};
    std::printf("%s\n", QJsonDocument(answer).toJson(QJsonDocument::Compact).constData());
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
