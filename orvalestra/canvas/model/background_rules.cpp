#include "canvas/model/background_rules.h"

#include "layout/model/region/cv10_region.h"

#include <algorithm>
#include <cmath>

namespace ov::app {
namespace {

constexpr double kMilsPerInch = 1000.0;

int eight_bits(const SColourSample& sample, int channel)
{
    const auto at = static_cast<std::size_t>(channel);
    if (sample.bytesPerSample == 2)
        return static_cast<int>(std::lround(sample.colour16[at] / 257.0));
    return sample.colour8[at];
}

} // namespace

QColor ColourOfSample(const SColourSample& sample)
{
    switch (sample.colourModel) {
    case 1: {
        const int grey = eight_bits(sample, 0);
        return QColor(grey, grey, grey);
    }
    case 3:
        return QColor(eight_bits(sample, 0), eight_bits(sample, 1), eight_bits(sample, 2));
    case 4:
        return QColor::fromCmyk(eight_bits(sample, 0), eight_bits(sample, 1), eight_bits(sample, 2),
                                eight_bits(sample, 3));
    default:
        return {};
    }
}

BackgroundControls BackgroundControlsFor(BackgroundType type)
{
    switch (type) {
    case BackgroundType::Frame:
        return {.fillGroup = true,
                .thickness = true,
                .matte = true,
                .colour = true,
                .symmetrical = true,
                .transparency = true};
    case BackgroundType::Solid:
        return {.fillGroup = true, .colour = true, .symmetrical = true, .transparency = true};
    case BackgroundType::Image:
        return {.image = true, .symmetrical = true, .transparency = true};
    case BackgroundType::GalleryWrap:
        return {.forceSymmetrical = true};
    }
    return {};
}

CBackgroundSettings DrawnBackground(BackgroundType type, QSizeF picture, const Extents& extents, double thickness_in,
                                    const QColor& colour, const QColor& matte)
{
    CBackgroundSettings record;
    record.type = static_cast<std::int32_t>(type);
    record.extraLeft = static_cast<float>(extents.left);
    record.extraTop = static_cast<float>(extents.top);
    record.extraRight = static_cast<float>(extents.right);
    record.extraBottom = static_cast<float>(extents.bottom);
    record.colour = colour;
    record.alpha = colour.alpha();
    const double width = (picture.width() + extents.left + extents.right) * kMilsPerInch;
    const double height = (picture.height() + extents.top + extents.bottom) * kMilsPerInch;
    record.pictureSize = QSize(static_cast<int>(width + 0.5), static_cast<int>(height + 0.5));
    if (type == BackgroundType::Frame) {
        record.frameWidth = static_cast<float>(thickness_in);
        record.strokeWidth = std::max(thickness_in * kMilsPerInch, 1.0);
        record.matteColour = matte;
        record.pictureData = ColourFillSvg(record, width, height, record.pictureSize);
    } else {
        record.pictureData = ColourFillSvg(record, width, height);
    }
    return record;
}

QRectF BoundaryAround(const QRectF& base, const std::optional<QSizeF>& size, const Extents& extents)
{
    if (size) {
        QRectF area(QPointF(), *size);
        area.moveCenter(base.center());
        return area;
    }
    return base.adjusted(-extents.left, -extents.top, extents.right, extents.bottom);
}

bool BoundaryTakeable(QSizeF size)
{
    return size.width() > kSmallestBoundarySide && size.height() > kSmallestBoundarySide;
}

CBackgroundSettings BoundaryBackground(QSizeF size, const Extents& extents, const QColor& colour)
{
    CBackgroundSettings record;
    record.type = static_cast<std::int32_t>(BackgroundType::Solid);
    record.extraLeft = static_cast<float>(extents.left);
    record.extraTop = static_cast<float>(extents.top);
    record.extraRight = static_cast<float>(extents.right);
    record.extraBottom = static_cast<float>(extents.bottom);
    record.alpha = 255;
    record.colour = colour;
    const double width = size.width() * kMilsPerInch;
    const double height = size.height() * kMilsPerInch;
    record.pictureSize = QSize(static_cast<int>(width), static_cast<int>(height));
    record.pictureData = ColourFillSvg(record, width, height);
    return record;
}

} // namespace ov::app
