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

QByteArray Convert(const QByteArray& svg, const std::optional<QSize>& size_pt)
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
        if (renderer.isValid())
            renderer.render(&painter);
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

} // namespace ov::app
