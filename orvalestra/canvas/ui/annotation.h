// The annotation label under a region: its file name, region name and date, as an SVG picture that the region makes.
#pragma once

#include "layout/model/drawing/svg_drawing.h"
#include "layout/ui/device_picture.h"

#include <QByteArray>
#include <QGraphicsItem>
#include <QPainterPath>

#include <functional>
#include <optional>

namespace ov::app {

class CAnnotation : public QGraphicsItem {
public:
    static constexpr int kType = QGraphicsItem::UserType + 6;

    explicit CAnnotation(const QByteArray& svg, QGraphicsItem* parent = nullptr);

    void GetSize(double& width, double& height) const;
    /// In scene units. The scene learns of it when the label is next placed.
    void SetSize(double width, double height);

    QRectF boundingRect() const override { return {0, 0, width_, height_}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override { return kType; }

    const QByteArray& Svg() const { return svg_; }
    /// The text's outlines in the drawing's units, which span `extent`: drawn in place of the drawing, whose text
    /// would be laid out anew at every paint.
    void SetOutlines(const QPainterPath& outlines, const QSizeF& extent);

private:
    QByteArray svg_;
    /// Parsed at the first paint that needs it: a label with outlines never does.
    mutable std::optional<SvgDrawing> drawing_;
    QPainterPath outlines_;
    /// Draws the outlines at the label's size, made at the first paint after either changes.
    std::function<void(QPainter&)> draw_;
    DevicePicture picture_;
    QSizeF extent_;
    double width_ = 100.0;
    double height_ = 100.0;
};

} // namespace ov::app
