// A page template's own background as the templates editor draws it, behind the frames.
#pragma once

#include "layout/model/drawing/svg_drawing.h"
#include "layout/records/region/background_settings.h"

#include <QGraphicsItem>
#include <QImage>

namespace ov::app {

class CBGFrameOutline : public QGraphicsItem {
public:
    CBGFrameOutline(const CBackgroundSettings& settings, QSizeF size, QGraphicsItem* parent = nullptr);

    enum { Type = UserType + 8 };
    int type() const override { return Type; }

    void SetSize(QSizeF size);
    /// A picture background's image, drawn from its centre so that it fills the outline undistorted.
    void SetImage(const QImage& image);
    QRect SourceRect() const { return source_; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    CBackgroundSettings settings_;
    SvgDrawing drawing_;
    QSizeF size_;
    QImage image_;
    QRect source_;
};

} // namespace ov::app
