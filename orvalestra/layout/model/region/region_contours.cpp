#include "contours/core/contour_pass.h"
#include "contours/records/contour_readers.h"
#include "import/core/converter_runs.h"
#include "import/core/pdf_raster_request.h"
#include "layout/model/region/cv10_region.h"
#include "shell/records/painting_helpers.h"
#include "svg_outlines/svg_outlines.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include <cmath>

namespace ov::app {
namespace {

/// The description's source kinds of an SVG drawing and of a contour document.
constexpr std::int32_t kSvgSourceKind = 2;
constexpr std::int32_t kContourSourceKind = 7;
/// No more contours than this are read from a picture file.
constexpr std::size_t kMostFileContours = 8;

/// Turns a set read from the unturned file by a region's count of counter-clockwise quarter turns, as its pixels
/// were turned; the contouring data's size turns along.
void TurnLikePicture(CContourSet& contours, SContouringData& data, int rotation)
{
    const int turns = ((rotation % 4) + 4) % 4;
    if (turns == 0 || contours.count() == 0)
        return;
    const bool counter_clockwise = turns != 3;
    for (int turn = 0; turn < (turns == 2 ? 2 : 1); ++turn) {
        contours.Rotate90(contours.RefWidth, contours.RefHeight, counter_clockwise);
        std::swap(data.ContourWidth, data.ContourHeight);
    }
}

} // namespace

void Cv10Region::MakeVectorContourRegion()
{
    const CImageDescription& description = state_.source.description;
    if (description.sourceKind != kSvgSourceKind && description.sourceKind != kContourSourceKind)
        return;
    const SizeIn size = cropped_size(state_.placement);
    const QSizeF mils(size.width * 1000.0, size.height * 1000.0);
    QByteArray svg;
    // A drawing prints itself; a contour document prints nothing but its cut.
    if (description.sourceKind == kSvgSourceKind) {
        QFile file(description.filePath);
        if (file.open(QIODevice::ReadOnly))
            svg = file.readAll();
        if (!QSvgRenderer(svg).isValid())
            svg.clear();
    }
    if (svg.isEmpty()) {
        QBuffer buffer(&svg);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setResolution(ScreenLogicalDpi());
        QPainter painter(&generator);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.fillRect(QRectF(QPointF(0, 0), mils), Qt::transparent);
        painter.end();
    }
    CBackgroundSettings& background = state_.framing.background;
    background.type = static_cast<std::int32_t>(BackgroundType::Solid);
    background.colour = QColor(Qt::transparent);
    background.pictureData = svg;
    background.pictureSize = mils.toSize();
    const QString path = description.filePath;
    if (description.sourceKind == kSvgSourceKind) {
        if (AssignSvgContour(path)) {
            // The cut follows the outlines where the drawing, which fills the picture, draws them.
            state_.cut.svgContourFrame = svg::read_svg_outlines(path.toStdString()).frame;
            state_.cut.contourRotated = 0;
        }
    } else {
        AssignContour(path);
    }
    state_.flags.set(RegionFlag::VectorContour);
}

void Cv10Region::ReadImageContours()
{
    const RegionFlags& flags = state_.flags;
    if (flags.has(RegionFlag::Text) || flags.has(RegionFlag::Boundary) || flags.has(RegionFlag::TemplateBackground))
        return;
    const CImageDescription& description = state_.source.description;
    const bool pdf = description.sourceKind == kPdfPageSourceKind;
    if (!pdf && description.sourceKind != kBorderSourceKind)
        return;
    // The file is read as it lies; the description's pixel size is that of the picture as turned.
    const bool across = state_.placement.rotation % 2 != 0;
    const std::int32_t width = across ? description.pixelRows : description.pixelColumns;
    const std::int32_t height = across ? description.pixelColumns : description.pixelRows;
    const std::filesystem::path folder = host_.FiltersFolder();
    const CPDFRasterRequest request(description.filePath.toStdString(), description.pageNumber, {});
    const QString path = QString::fromStdString(request.path());
    const int page = request.pages().empty() ? -1 : request.pages().front();
    tasks_.Abandon(RegionTasks::Slot::Contour);
    tasks_.RestartStoppable(
        RegionTasks::Slot::Contour, {}, [this, pdf, folder, path, page, width, height](const Interrupter& stop) {
            CContourSet contours;
            const ContourReadResult result =
                pdf ? ReadContoursViaPdfraster(folder, path, page, width, height, contours, kMostFileContours, &stop)
                    : ReadContoursViaPsdraster(folder, path, width, height, contours, kMostFileContours, &stop);
            if (result != ContourReadResult::Read)
                return RegionTasks::Completion{};
            return RegionTasks::Completion([this, contours = std::move(contours)] {
                // A turn in the preparation slot turns the contours that were there when it began.
                tasks_.AfterApplied(RegionTasks::Slot::Preparation, this,
                                    [this, contours] { ApplyImageContours(contours); });
            });
        });
}

void Cv10Region::ApplyImageContours(CContourSet contours)
{
    RegionCutData& cut = state_.cut;
    // A copy, a rebuilt job's region or the user has given the region its cut already.
    if (cut.contours.count() > 0)
        return;
    SContouringData data = cut.contouringData;
    if (contours.AnyMarked()) {
        data.ContourWidth = contours.RefWidth;
        data.ContourHeight = contours.RefHeight;
    } else {
        data = SContouringData{};
        contours.RefWidth = contours.RefHeight = -1;
    }
    TurnLikePicture(contours, data, state_.placement.rotation);
    // The cutting rule judges the set by its own parameters, and the contouring window by the region's, with which it
    // opens the set: both take the set's smallest contour and interiors and the resolution that the set lies at.
    data.MinimalContourDiameter = contours.contouringData.MinimalContourDiameter;
    data.ExcludeInteriors = contours.contouringData.ExcludeInteriors;
    AdoptTracedResolution(data, state_.placement.naturalWidth, state_.placement.naturalHeight);
    contours.contouringData.TracedPixelsPerInch = data.TracedPixelsPerInch;
    cut.contours = std::move(contours);
    cut.contouringData = data;
    host_.Refresh(*this, RegionChange::Decorations | RegionChange::Repaint);
    update();
}

void Cv10Region::ReadBorderContours()
{
    tasks_.Abandon(RegionTasks::Slot::Contour);
    if (!state_.border || state_.border->description.sourceKind != kBorderSourceKind)
        return;
    const CImageDescription& description = state_.border->description;
    const bool across = state_.border->geometry.window.turns % 2 != 0;
    const std::int32_t width = across ? description.previewRows : description.previewColumns;
    const std::int32_t height = across ? description.previewColumns : description.previewRows;
    const std::filesystem::path folder = host_.FiltersFolder();
    const QString path = description.filePath;
    tasks_.RestartStoppable(
        RegionTasks::Slot::Contour, {}, [this, folder, path, width, height](const Interrupter& stop) {
            CContourSet contours;
            if (ReadContoursViaPsdraster(folder, path, width, height, contours, kMostFileContours, &stop) !=
                ContourReadResult::Read)
                return RegionTasks::Completion{};
            return RegionTasks::Completion([this, path, contours = std::move(contours)] {
                tasks_.AfterApplied(RegionTasks::Slot::Preparation, this,
                                    [this, path, contours] { ApplyBorderContours(path, contours); });
            });
        });
}

void Cv10Region::ApplyBorderContours(const QString& path, CContourSet contours)
{
    // The border may have gone, or another taken its place, while its file was read.
    if (!state_.border || state_.border->description.filePath != path)
        return;
    SContouringData& data = state_.cut.borderContouringData;
    data.ContourWidth = contours.RefWidth;
    data.ContourHeight = contours.RefHeight;
    TurnLikePicture(contours, data, state_.border->geometry.window.turns);
    state_.cut.borderContours = std::move(contours);
    host_.Refresh(*this, RegionChange::Decorations | RegionChange::Repaint);
    update();
}

} // namespace ov::app
