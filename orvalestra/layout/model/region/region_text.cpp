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

QByteArray render_text_picture(const CTextSettings& settings)
{
    QFont font = settings.font;
    font.setPointSizeF(kTextBoxPointSize);
    const TextDrawing drawing = text_drawing(settings, QFontMetricsF(font).height());
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(ScreenLogicalDpi());
    generator.setSize(drawing.size.toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), drawing.size));
    QPainter painter(&generator);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(QRectF(QPointF(0, 0), drawing.size), QBrush(settings.backgroundColour));
    painter.setFont(font);
    const int flags = settings.alignment | Qt::TextWordWrap;
    if (drawing.shadow) {
        painter.setPen(settings.shadowColour);
        painter.drawText(*drawing.shadow, flags, settings.text);
    }
    painter.setPen(settings.textColour);
    painter.drawText(drawing.text, flags, settings.text);
    painter.end();
    // Runs of spaces stay as they were typed. The generator marks each text element so itself; the document is parsed
    // and written anew only when one lacks the mark, as that takes longer than drawing the text.
    if (svg.count("<text ") != svg.count("xml:space=\"preserve\""))
        qt::PreserveSvgTextSpaces(svg);
    return svg;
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
    // A rendering still running is applied first; the new text always renders, so that canvas and print show it.
    tasks_.Restart(RegionTasks::Slot::Preparation, change, [this, settings]() -> RegionTasks::Completion {
        QByteArray picture = render_text_picture(settings);
        return [this, picture = std::move(picture)] {
            // The job prints the text's own colours; the canvas shows them as they print.
            state_.source.textSvg = picture;
            PreparePreview();
            host_.Refresh(*this, RegionChange::Repaint);
        };
    });
    host_.Refresh(*this, RegionChange::StatusText | RegionChange::Pages | RegionChange::Decorations);
}

} // namespace ov::app
