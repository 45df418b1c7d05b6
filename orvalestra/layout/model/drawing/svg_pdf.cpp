#include "layout/model/drawing/svg_pdf.h"

#include "qt/application.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>

#include <cmath>
#include <optional>

namespace ov::app {
namespace {

QByteArray Convert(const QByteArray& svg, const std::optional<QSize>& size_pt, const QRectF& shown = {0, 0, 1, 1})
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::ReadWrite))
        return {};
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Orvalestra %1").arg(QLatin1String(qt::kOrganisation)));
        writer.setTitle(QStringLiteral("Converted SVG data"));
        if (size_pt)
            writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);

        QSvgRenderer renderer(svg);
        QSizeF page;
        if (size_pt) {
            page = QSizeF(size_pt->width(), size_pt->height());
        } else {
            const QRectF box = renderer.viewBoxF();
            page = QSizeF(std::round(box.width()), std::round(box.height()));
        }
        writer.setPageSize(QPageSize(page, QPageSize::Point, QStringLiteral("OVSVGCustom"), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);

        QPainter painter(&writer);
        if (size_pt)
            painter.setBackgroundMode(Qt::TransparentMode);
        if (renderer.isValid() && shown == QRectF(0, 0, 1, 1)) {
            renderer.render(&painter);
        } else if (renderer.isValid() && shown.width() > 0 && shown.height() > 0) {
            const QRectF page(0, 0, writer.width(), writer.height());
            const double w = page.width() / shown.width(), h = page.height() / shown.height();
            renderer.render(&painter, QRectF(-shown.x() * w, -shown.y() * h, w, h));
        }
        painter.end();
    }
    return pdf;
}

} // namespace

QByteArray ConvertSvgToPdf(const QByteArray& svg)
{
    return Convert(svg, std::nullopt);
}

QByteArray ConvertSvgToPdfSized(const QByteArray& svg, int width_pt, int height_pt)
{
    return Convert(svg, QSize(width_pt, height_pt));
}

QByteArray ConvertSvgToPdfSized(const QByteArray& svg, int width_pt, int height_pt, const QRectF& shown)
{
    return Convert(svg, QSize(width_pt, height_pt), shown);
}

} // namespace ov::app
