/*
 * Reads an SVG file by letting Qt's renderer paint it onto a device that records outlines instead
 * of pixels. QPainter hands transforms and shapes to OutlineEngine, which maps each path and
 * stores it as cubic curves. read_svg_outlines then takes the shapes out and works out the frame
 * and the size in inches, for which it reads the root element a second time. A drawing that paints
 * nothing gives no shapes and no failure, so callers have to tell an error by `failure`.
 */
#include "svg_outlines/svg_outlines.h"

#include <QFile>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>

namespace ov::svg {
namespace {

/// Paints nothing: it keeps each outline that the drawing paints, in the drawing's own coordinates.
class OutlineEngine : public QPaintEngine {
public:
    // Claiming all features keeps QPainter from emulating missing ones. It then leaves the mapping
    // of coordinates to the engine, which is why updateState keeps the transform.
    OutlineEngine() : QPaintEngine(AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyTransform)
            transform_ = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    void drawPath(const QPainterPath& path) override { keep(transform_.map(path)); }
    // Points come untransformed and are mapped once, in drawPath. Only a polyline stays open; the
    // other modes get a closing line back to their start.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << points[i];
        QPainterPath path;
        path.addPolygon(polygon);
        if (mode != PolylineMode)
            path.closeSubpath();
        drawPath(path);
    }

    std::vector<OutlineShape> shapes;

private:
    void keep(const QPainterPath& path)
    {
        OutlineShape shape;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element element = path.elementAt(i);
            const OutlinePoint point{element.x, element.y};
            if (element.isMoveTo()) {
                shape.paths.push_back({{point}});
                continue;
            }
            // The pieces below continue from points.back(), so a path that does not open with a
            // move starts at (0, 0).
            if (shape.paths.empty())
                shape.paths.push_back({{OutlinePoint{}}});
            std::vector<OutlinePoint>& points = shape.paths.back().points;
            if (element.isLineTo()) {
                // A line is a curve whose control points lie on it, at a third and two thirds.
                const OutlinePoint from = points.back();
                // From (0, 0) to (9, 3) this adds (3, 1), (6, 2) and (9, 3).
                points.push_back({from.x + (point.x - from.x) / 3, from.y + (point.y - from.y) / 3});
                points.push_back({from.x + 2 * (point.x - from.x) / 3, from.y + 2 * (point.y - from.y) / 3});
                points.push_back(point);
            } else if (element.isCurveTo() && i + 2 < path.elementCount()) {
                // QPainterPath spreads a curve over three elements: the first control point, then
                // the second and the end point. The two extra ones are skipped here, so the loop
                // does not meet them on their own.
                points.push_back(point);
                points.push_back({path.elementAt(i + 1).x, path.elementAt(i + 1).y});
                points.push_back({path.elementAt(i + 2).x, path.elementAt(i + 2).y});
                i += 2;
            }
        }
        // A start point and one curve make 4 points, so what goes here is a bare move.
        std::erase_if(shape.paths, [](const OutlinePath& p) { return p.points.size() < 4; });
        if (shape.paths.empty())
            return;
        // boundingRect() measures the curve itself; control points that lie outside it do not
        // widen the bounds.
        const QRectF bounds = path.boundingRect();
        shape.low = {bounds.left(), bounds.top()};
        shape.high = {bounds.right(), bounds.bottom()};
        shapes.push_back(std::move(shape));
    }

    QTransform transform_;
};

// Gives QPainter a device to paint on and owns the engine that records. The engine is mutable
// because paintEngine() is const yet returns a pointer through which the painter changes it.
class OutlineDevice : public QPaintDevice {
public:
    explicit OutlineDevice(QSize size) : size_(size) {}

    QPaintEngine* paintEngine() const override { return &engine_; }
    OutlineEngine& engine() { return engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        // At 72 dots an inch a dot is 25.4 / 72 mm, kept in whole numbers: 720 dots give 254 mm.
        case PdmWidthMM:
            return size_.width() * 254 / 720;
        case PdmHeightMM:
            return size_.height() * 254 / 720;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 72;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize size_;
    mutable OutlineEngine engine_;
};

constexpr double kUnitsPerInch = 72;

/// A length of the root element in inches; 0 for one that is not given or relative to something outside the
/// drawing. A length without a unit, and one in pixels, is a 72nd of an inch, as the converters count it.
double length_in_inches(QStringView text)
{
    // A sign other than plus does not match and counts as not given. "2.54cm" gives 1, "36px"
    // gives 0.5, and "50%" matches but ends at the last return with 0.
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*([+]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)\s*([a-zA-Z%]*)\s*$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return 0;
    const double value = match.captured(1).toDouble();
    const QString unit = match.captured(2).toLower();
    if (unit.isEmpty() || unit == QLatin1String("px") || unit == QLatin1String("pt"))
        return value / kUnitsPerInch;
    if (unit == QLatin1String("in"))
        return value;
    if (unit == QLatin1String("cm"))
        return value / 2.54;
    if (unit == QLatin1String("mm"))
        return value / 25.4;
    if (unit == QLatin1String("pc"))
        return value / 6;
    return 0;
}

/// The root element's width and height in inches, 0 where not given.
std::array<double, 2> given_size(const QByteArray& document)
{
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The first start element is the root, so the loop ends with it. A missing attribute reads
        // as empty text and becomes 0.
        const QXmlStreamAttributes attributes = reader.attributes();
        return {length_in_inches(attributes.value(QLatin1String("width"))),
                length_in_inches(attributes.value(QLatin1String("height")))};
    }
    return {0, 0};
}

} // namespace

SvgOutlines read_svg_outlines(const std::filesystem::path& path)
{
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString().toStdString()};
    const QByteArray document = file.readAll();
    QSvgRenderer renderer(document);
    if (!renderer.isValid())
        return {{}, "it is no SVG drawing"};
    // The drawing's own units: each shape is stretched to the box anyway, so only their proportions count.
    const QRectF view = renderer.viewBoxF();
    const QSize size = view.isEmpty() ? renderer.defaultSize() : view.size().toSize().expandedTo({1, 1});
    OutlineDevice device(size.isEmpty() ? QSize(1, 1) : size);
    {
        // The view box is drawn at its exact, unrounded size, so the scale stays 1 and only its
        // origin moves: with a view box from (10, 20), that point lands on (0, 0). The scope ends
        // the painter before the shapes are moved out.
        QPainter painter(&device);
        renderer.render(&painter, QRectF(QPointF(0, 0), view.isEmpty() ? QSizeF(size) : view.size()));
    }
    SvgOutlines outlines{std::move(device.engine().shapes), ""};
    const auto [width, height] = given_size(document);
    if (!view.isEmpty()) {
        outlines.frame = {view.width(), view.height()};
    } else {
        // Without a view box the drawing's units are a 72nd of an inch, and it shows what it draws from its origin.
        for (const OutlineShape& shape : outlines.shapes)
            outlines.frame = {std::max(outlines.frame.x, shape.high.x), std::max(outlines.frame.y, shape.high.y)};
        // A given side replaces the measured one: 2 inches make 144 units.
        if (width > 0)
            outlines.frame.x = width * kUnitsPerInch;
        if (height > 0)
            outlines.frame.y = height * kUnitsPerInch;
    }
    const OutlinePoint shown = outlines.frame;
    // With a frame of 200 by 100 and only a width of 4 inches, the height becomes 100 * 4 / 200 =
    // 2. The checks on `shown` keep the division from meeting a zero side.
    if (width > 0 && height > 0) {
        outlines.widthInches = width;
        outlines.heightInches = height;
    } else if (width > 0 && shown.x > 0) {
        outlines.widthInches = width;
        outlines.heightInches = shown.y * width / shown.x;
    } else if (height > 0 && shown.y > 0) {
        outlines.widthInches = shown.x * height / shown.y;
        outlines.heightInches = height;
    } else {
        outlines.widthInches = shown.x / kUnitsPerInch;
        outlines.heightInches = shown.y / kUnitsPerInch;
    }
    return outlines;
}

} // namespace ov::svg
