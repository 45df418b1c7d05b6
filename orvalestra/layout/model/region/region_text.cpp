#include "layout/model/region/region_text.h"
#include "layout/model/region/cv10_region.h"
#include "printing/model/printer_state.h"
#include "qt/core/plist.h"
#include "shell/records/painting_helpers.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>

namespace ov::app {

TextDrawing text_drawing(const CTextSettings& settings, double line_height)
{
    const QSizeF box = settings.layoutSize.isValid() ? settings.layoutSize : QSizeF(settings.boxSize);
    TextDrawing drawing;
    drawing.lines = std::max(1, static_cast<int>(std::lround(box.height() / line_height)));
    drawing.size = QSizeF(box.width(), drawing.lines * line_height);
    drawing.text = QRectF(QPointF(0, 0), drawing.size);
    if (settings.shadow != 0) {
        constexpr double kRadiansPerDegree = 0.01745329251994;
        const double angle = settings.angle * kRadiansPerDegree;
        const double dx = -std::sin(angle) * settings.distance * 0.01 * line_height;
        const double dy = std::cos(angle) * settings.distance * 0.01 * line_height;
        const QSizeF text_size = drawing.size;
        drawing.size = QSizeF(text_size.width() + std::abs(dx), text_size.height() + std::abs(dy) * drawing.lines);
        const QSizeF area(drawing.size.width() - std::abs(dx), drawing.size.height() - std::abs(dy));
        drawing.shadow = QRectF(QPointF(std::max(dx, 0.0), std::max(dy, 0.0)), area);
        drawing.text = QRectF(QPointF(dx <= 0 ? std::abs(dx) : 0.0, dy <= 0 ? std::abs(dy) : 0.0), area);
    }
    return drawing;
}

namespace {

/// The text's font as its picture draws it, and where the text and its shadow go in the picture.
struct TextPicturePlan {
    QFont font;
    TextDrawing drawing;
};

TextPicturePlan PlanOf(const CTextSettings& settings)
{
    QFont font = settings.font;
    font.setPointSizeF(kTextBoxPointSize);
    return {font, text_drawing(settings, QFontMetricsF(font).height())};
}

/// The text and its shadow over the background, in the picture's units: the text box's pixels.
void PaintText(QPainter& painter, const CTextSettings& settings, const TextPicturePlan& plan)
{
    const TextDrawing& drawing = plan.drawing;
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(QRectF(QPointF(0, 0), drawing.size), QBrush(settings.backgroundColour));
    painter.setFont(plan.font);
    const int flags = settings.alignment | Qt::TextWordWrap;
    if (drawing.shadow) {
        painter.setPen(settings.shadowColour);
        painter.drawText(*drawing.shadow, flags, settings.text);
    }
    painter.setPen(settings.textColour);
    painter.drawText(drawing.text, flags, settings.text);
}

} // namespace

QByteArray render_text_picture(const CTextSettings& settings)
{
    const TextPicturePlan plan = PlanOf(settings);
    const QSizeF size = plan.drawing.size;
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(ScreenLogicalDpi());
    generator.setSize(size.toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), size));
    QPainter painter(&generator);
    PaintText(painter, settings, plan);
    painter.end();
    // Runs of spaces stay as they were typed. The generator marks each text element so itself; the document is parsed
    // and written anew only when one lacks the mark, as that takes longer than drawing the text.
    if (svg.count("<text ") != svg.count("xml:space=\"preserve\""))
        qt::PreserveSvgTextSpaces(svg);
    return svg;
}

QSizeF text_picture_size(const CTextSettings& settings)
{
    return PlanOf(settings).drawing.size;
}

SvgPicture draw_text_picture(const CTextSettings& settings, const QTransform& to_device)
{
    const TextPicturePlan plan = PlanOf(settings);
    const QTransform linear(to_device.m11(), to_device.m12(), to_device.m21(), to_device.m22(), 0, 0);
    const QRect covered = CoveredPixels(linear, plan.drawing.size);
    if (covered.isEmpty() || qint64{covered.width()} * covered.height() > SvgDrawing::kMostPicturePixels)
        return {};
    SvgPicture picture{QImage(covered.size(), QImage::Format_ARGB32_Premultiplied),
                       linear * QTransform::fromTranslate(-covered.x(), -covered.y())};
    if (picture.image.isNull())
        return {};
    picture.image.fill(Qt::transparent);
    // The font's points come to as many of the picture's units as the SVG's, which is written at the screen's
    // resolution.
    const int dots_per_metre = static_cast<int>(std::lround(ScreenLogicalDpi() / 0.0254));
    picture.image.setDotsPerMeterX(dots_per_metre);
    picture.image.setDotsPerMeterY(dots_per_metre);
    QPainter painter(&picture.image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setTransform(picture.mapping);
    PaintText(painter, settings, plan);
    return picture;
}

void Cv10Region::SetTextSettings(const CTextSettings& settings)
{
    const auto change = [this, settings] {
        const double width = settings.size.width();
        const double height = settings.size.height();
        CImageDescription& description = state_.source.description;
        description.widthInches = width;
        description.heightInches = height;
        // Until a printer is chosen, the print resolution is 360 dots an inch.
        const PrinterState* printer = host_.Printer();
        const int dpi = printer ? printer->CurrentDpi() : 360;
        description.pixelColumns = static_cast<int>(width * dpi + 0.5);
        description.pixelRows = static_cast<int>(height * dpi + 0.5);
        RegionPlacement& p = state_.placement;
        p.naturalWidth = width;
        p.naturalHeight = height;
        p.scaleX = p.scaleY = 1.0;
        RegionShape shape = state_.shape();
        update_tiled_size(shape);
        prepareGeometryChange();
        state_.set_shape(shape);
        state_.source.textSettings = settings;
    };
    // A rendering still running is applied first; the new text always renders, so that canvas and print show it. Its
    // preview draws it as the job prints it too, so that both come with one task.
    RestartPreview(change);
    host_.Refresh(*this, RegionChange::StatusText | RegionChange::Pages | RegionChange::Decorations);
}

} // namespace ov::app
