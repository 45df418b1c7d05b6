// A layout described in JSON, laid out the same way onto any region host, and the print jobs written for it. The
// window's job tool lays it out on the window's canvas; the layout job tool on layout pages alone. A request:
//   {"out": folder for the jobs, "job_name": text, "crop_marks": true to print them,
//    "pictures": [{"path", "columns", "rows": a grey picture of 10 pixels an inch, "x", "y", "width", "height": inches,
//                  "turns": counter-clockwise quarter turns, "mirror": true, "crop": [left, top, width, height]
//                  fractions, "steps", "repeats", "spacing": [across, down] inches, "opacity": 0 to 255}, ...]}
// The jobs go to "job-<n>.txt" in the folder, each side file to "job-<n>-side-<k>.txt"; standard output gets
// {"jobs": [{"name", "printer", "host", "images": [...], "profile"}, ...], "stop": why the print stopped}.
#pragma once

#include "canvas/model/print_pages.h"
#include "import/model/opening_operations.h"
#include "import/records/image_description.h"
#include "layout/model/region/cv10_region.h"
#include "layout/model/region/region_tasks.h"
#include "printing/model/job_writer.h"
#include "printing/model/printer_state.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <functional>
#include <vector>

namespace ov::app::layout_request {

inline QJsonObject Read()
{
    QFile input;
    input.open(stdin, QIODevice::ReadOnly);
    return QJsonDocument::fromJson(input.readAll()).object();
}

inline void Write(const QJsonObject& object)
{
    std::fputs(QJsonDocument(object).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

inline int Fail(const QString& why)
{
    Write({{"failure", why}});
    return 1;
}

inline bool WaitFor(const std::function<bool()>& condition, int milliseconds)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

/// A grey picture as the opening thread describes one, standing at the request's place.
inline CImageDescription Picture(const QJsonObject& picture)
{
    const int columns = picture["columns"].toInt(40);
    const int rows = picture["rows"].toInt(30);
    CImageDescription d;
    d.valid = 1;
    d.previewColumns = d.pixelColumns = columns;
    d.previewRows = d.pixelRows = rows;
    d.widthInches = d.placedWidthInches = columns / 10.0;
    d.heightInches = d.placedHeightInches = rows / 10.0;
    d.channels = 3;
    d.bytesPerSample = 1;
    d.previewPixels = QByteArray(columns * rows * 3, static_cast<char>(90));
    d.filePath = picture["path"].toString();
    d.posX = picture["x"].toDouble();
    d.posY = picture["y"].toDouble();
    return d;
}

/// The picture sized, turned, mirrored, cropped, stepped and faded as the user does it, and moved last, so that it
/// stands where asked whatever the changes did to its box. False when its preview did not come.
inline bool Arrange(Cv10Region& region, const QJsonObject& picture)
{
    const auto prepared = [&region] {
        return WaitFor([&] { return !region.Tasks().IsRunning(RegionTasks::Slot::Preparation); }, 30000);
    };
    if (picture.contains("width"))
        region.SetImageWidth(picture["width"].toDouble());
    if (picture.contains("height"))
        region.SetImageHeight(picture["height"].toDouble());
    if (!prepared())
        return false;
    for (int turn = 0; turn < picture["turns"].toInt(); ++turn)
        region.RotateQuarter(true);
    if (picture["mirror"].toBool()) {
        region.Mirror(true);
        if (!prepared())
            return false;
    }
    if (picture.contains("crop")) {
        const QJsonArray crop = picture["crop"].toArray();
        region.SetCropFractions(crop[0].toDouble(), crop[1].toDouble(), crop[2].toDouble(), crop[3].toDouble());
    }
    if (const QJsonArray spacing = picture["spacing"].toArray(); !spacing.isEmpty()) {
        region.SetTileSpacingX(spacing[0].toDouble());
        region.SetTileSpacingY(spacing[1].toDouble());
    }
    if (picture.contains("steps") || picture.contains("repeats")) {
        region.SetTileCountX(picture["steps"].toDouble(1));
        region.SetTileCountY(picture["repeats"].toDouble(1));
    }
    if (picture.contains("opacity"))
        region.SetOpacity(static_cast<std::uint8_t>(picture["opacity"].toInt()));
    region.SetPosition(picture["x"].toDouble(), picture["y"].toDouble());
    return prepared();
}

/// The settings that the print takes from the printer state and the print setup, as the print action does without
/// a panel, under the request's job name.
inline PrintJobSettings JobSettings(const QJsonObject& request, const QString& printer, const CPrintSetup& setup,
                                    const PrinterState& state)
{
    PrintJobSettings settings;
    settings.jobName = request["job_name"].toString();
    settings.printer = printer;
    settings.autoCut = setup.AutoCutRollPaper;
    settings.inkedArea = setup.InkedArea;
    settings.paperSource = setup.PaperTray;
    settings.mediaType = state.CurrentQualityIndex();
    settings.inkSet = state.CurrentInksetIndex();
    settings.mediaNames = state.GetQualityNames();
    return settings;
}

inline int WriteJobs(const QJsonObject& request, const std::vector<SSubmitJobRequest>& jobs, const QString& stop)
{
    const QDir out(request["out"].toString());
    QJsonArray written;
    for (std::size_t n = 0; n < jobs.size(); ++n) {
        const spool::PrintJobRequest& job = jobs[n].job;
        const auto save = [&out](const QString& name, const std::string& bytes) {
            QFile file(out.filePath(name));
            return file.open(QIODevice::WriteOnly) &&
                   file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
        };
        if (!save(QStringLiteral("job-%1.txt").arg(n), job.description))
            return Fail(QStringLiteral("job %1 could not be saved").arg(n));
        for (std::size_t k = 0; k < job.texts.size(); ++k)
            if (!save(QStringLiteral("job-%1-side-%2.txt").arg(n).arg(k),
                      std::string(job.texts[k].begin(), job.texts[k].end())))
                return Fail(QStringLiteral("a side file of job %1 could not be saved").arg(n));
        QJsonArray images;
        for (const std::filesystem::path& image : job.images)
            images.append(QString::fromStdString(image.string()));
        written.append(QJsonObject{{"name", QString::fromStdString(job.job_name)},
                                   {"printer", QString::fromStdString(job.printer)},
                                   {"host", QString::fromStdString(job.printer_host)},
                                   {"images", images},
                                   {"profile", QString::fromStdString(job.profile_name)}});
    }
    Write({{"jobs", written}, {"stop", stop}});
    return 0;
}

} // namespace ov::app::layout_request
