// The background or frame around a picture, which regions, page templates and template frames share.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>

#include <cstdint>

namespace ov::app {

enum class BackgroundType : std::int32_t { Frame = 0, Solid = 1, Image = 2, GalleryWrap = 3 };

struct CBackgroundSettings {
    /// The generated picture of a frame or solid background, as SVG.
    QByteArray pictureData;
    /// How far the background reaches beyond the picture on each side, in inches.
    float extraLeft = 0;
    float extraTop = 0;
    float extraRight = 0;
    float extraBottom = 0;
    /// Of a frame background, in inches.
    float frameWidth = 0;
    /// 0 to 255.
    std::int32_t alpha = 0;
    std::int32_t type = static_cast<std::int32_t>(BackgroundType::Solid);
    QString imagePath;
    QColor colour;
    QColor matteColour;
    /// Image backgrounds: 0 fits the picture inside the area, any other value fills the area.
    std::int32_t fillMode = 0;
    std::int32_t rotationCount = 0;
    QSize pictureSize;
    /// Of a frame background's generated picture, in scene units.
    double strokeWidth = 0;

    bool operator==(const CBackgroundSettings&) const = default;
};

} // namespace ov::app
