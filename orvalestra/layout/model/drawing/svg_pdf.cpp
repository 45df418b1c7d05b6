/*
 * Renders an SVG drawing into a one-page PDF held in memory. Painting runs through two painters in
 * a row: the renderer draws on a painter over the outlining device, whose engine replays what
 * arrives on a second painter that writes the PDF page. The engine keeps that second painter in
 * step by copying changed state to it. The two painters have to end in order, the outlining one
 * first, before the bytes are returned.
 */
#include "layout/model/drawing/svg_pdf.h"

#include "qt/application.h"

#include <QBuffer>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgRenderer>

#include <cmath>
#include <optional>

namespace ov::app {
namespace {

/// Hands everything painted on to `target`, but letters as the filled outlines of their glyphs: the base engine
/// turns text into paths, so that the document embeds no font and prints without one.
class OutliningEngine : public QPaintEngine {
public:
    // AllFeatures tells QPainter that the engine handles transforms, gradients and opacity itself,
    // so they arrive here unconverted and the target applies them.
    explicit OutliningEngine(QPainter& target) : QPaintEngine(QPaintEngine::AllFeatures), target_(target) {}

    // The target painter must already be active when this engine begins, and Convert ends it, so
    // there is nothing to open or close here.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override
    {
        // Just the changed parts are copied, so the target has to keep its state between calls.
        // The transform goes first because the clips set further down are read in the coordinates
        // it defines.
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyTransform)
            target_.setTransform(state.transform());
        if (dirty & DirtyPen)
            target_.setPen(state.pen());
        if (dirty & DirtyBrush)
            target_.setBrush(state.brush());
        if (dirty & DirtyBrushOrigin)
            target_.setBrushOrigin(state.brushOrigin());
        if (dirty & DirtyBackground)
            target_.setBackground(state.backgroundBrush());
        if (dirty & DirtyBackgroundMode)
            target_.setBackgroundMode(state.backgroundMode());
        if (dirty & DirtyOpacity)
            target_.setOpacity(state.opacity());
        if (dirty & DirtyHints)
            target_.setRenderHints(state.renderHints());
        if (dirty & DirtyCompositionMode)
            target_.setCompositionMode(state.compositionMode());
        if (dirty & DirtyClipRegion)
            target_.setClipRegion(state.clipRegion(), state.clipOperation());
        if (dirty & DirtyClipPath)
            target_.setClipPath(state.clipPath(), state.clipOperation());
        // Setting a clip region or path switches clipping on in QPainter, so the enabled flag
        // comes last to have the final word.
        if (dirty & DirtyClipEnabled)
            target_.setClipping(state.isClipEnabled());
    }

    void drawPath(const QPainterPath& path) override { target_.drawPath(path); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        const QPolygonF polygon(QVector<QPointF>(points, points + count));
        // A polyline stays open and unfilled. Convex mode falls to the odd-even fill, which covers
        // a convex outline just as winding would.
        if (mode == PolylineMode)
            target_.drawPolyline(polygon);
        else
            target_.drawPolygon(polygon, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override
    {
        target_.drawPixmap(rect, pixmap, source);
    }
    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override
    {
        target_.drawImage(rect, image, source, flags);
    }

private:
    QPainter& target_;
};

/// A device of the size and resolution of the painter's own.
class OutliningDevice : public QPaintDevice {
public:
    explicit OutliningDevice(QPainter& target) : target_(*target.device()), engine_(target) {}

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        // Qt works out sizes and font scaling from these answers, so they repeat the PDF writer's
        // own; another resolution would change how large the drawing comes out.
        switch (metric) {
        case PdmWidth:
            return target_.width();
        case PdmHeight:
            return target_.height();
        case PdmWidthMM:
            return target_.widthMM();
        case PdmHeightMM:
            return target_.heightMM();
        case PdmNumColors:
            return target_.colorCount();
        case PdmDepth:
            return target_.depth();
        case PdmDpiX:
            return target_.logicalDpiX();
        case PdmDpiY:
            return target_.logicalDpiY();
        case PdmPhysicalDpiX:
            return target_.physicalDpiX();
        case PdmPhysicalDpiY:
            return target_.physicalDpiY();
        case PdmDevicePixelRatio:
            return target_.devicePixelRatio();
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(target_.devicePixelRatioF() * devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QPaintDevice& target_;
    mutable OutliningEngine engine_;
};

QByteArray Convert(const QByteArray& svg, const std::optional<QSize>& size_pt, const QRectF& shown = {0, 0, 1, 1})
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::ReadWrite))
        return {};
    {
        // The writer lives in an inner block so that it is gone before the buffer's bytes are
        // returned.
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
        // ExactMatch keeps the given size instead of swapping in a standard page of nearly the
        // same size. Size and margins are set before a painter opens the page.
        writer.setPageSize(QPageSize(page, QPageSize::Point, QStringLiteral("OVSVGCustom"), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);

        QPainter page_painter(&writer);
        OutliningDevice outlines(page_painter);
        QPainter painter(&outlines);
        if (size_pt)
            painter.setBackgroundMode(Qt::TransparentMode);
        if (renderer.isValid() && shown == QRectF(0, 0, 1, 1)) {
            renderer.render(&painter);
        } else if (renderer.isValid() && shown.width() > 0 && shown.height() > 0) {
            // This page is in device units, not points. The whole drawing is enlarged and shifted
            // until the shown part covers the page: with a page of 1000 by 800 and shown at (0.25,
            // 0.5) sized 0.5 by 0.5, it is drawn at (-500, -800) sized 2000 by 1600. A part
            // without width or height never gets here, which avoids dividing by zero.
            const QRectF page(0, 0, writer.width(), writer.height());
            const double w = page.width() / shown.width(), h = page.height() / shown.height();
            renderer.render(&painter, QRectF(-shown.x() * w, -shown.y() * h, w, h));
        }
        painter.end();
        page_painter.end();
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
