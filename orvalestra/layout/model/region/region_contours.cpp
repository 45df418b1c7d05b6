#include "layout/model/region/cv10_region.h"
#include "shell/records/painting_helpers.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>

namespace ov::app {
namespace {

/// The description's source kinds of an SVG drawing and of a contour document.
constexpr std::int32_t kSvgSourceKind = 2;
constexpr std::int32_t kContourSourceKind = 7;

} // namespace

void Cv10Region::MakeVectorContourRegion()
{
    const CImageDescription& description = state_.source.description;
    if (description.sourceKind != kSvgSourceKind && description.sourceKind != kContourSourceKind)
        return;
    const SizeIn size = cropped_size(state_.placement);
    const QSizeF mils(size.width * 1000.0, size.height * 1000.0);
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(ScreenLogicalDpi());
    QPainter painter(&generator);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.fillRect(QRectF(QPointF(0, 0), mils), Qt::transparent);
    painter.end();
    CBackgroundSettings& background = state_.framing.background;
    background.type = static_cast<std::int32_t>(BackgroundType::Solid);
    background.colour = QColor(Qt::transparent);
    background.pictureData = svg;
    background.pictureSize = mils.toSize();
    const QString path = description.filePath;
    if (description.sourceKind == kSvgSourceKind)
        AssignSvgContour(path);
    else
        AssignContour(path);
    state_.flags.set(RegionFlag::VectorContour);
}

} // namespace ov::app
