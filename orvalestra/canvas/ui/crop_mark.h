// One crop mark at one corner of a region: two short lines that show where to cut, drawn from a small SVG that the
// mark makes from the crop-mark settings.
#pragma once

#include "layout/ui/device_picture.h"

#include <QByteArray>

#include <QGraphicsItem>
#include <QLineF>
#include <QPointF>
#include <array>
#include <functional>

namespace ov::app {

class CCropMark : public QGraphicsItem {
public:
    static constexpr int kType = QGraphicsItem::UserType + 4;

    /// Where the lines lie against the picture's corner.
    enum Shape { Outside = 0, Inside = 1, Crossing = 2 };

    explicit CCropMark(QGraphicsItem* parent = nullptr);

    /// Corner 0 top right, 1 top left, 2 bottom left, 3 bottom right; lengths in inches.
    void Configure(int corner, double length, double cut, double thickness);

    QRectF boundingRect() const override { return {0, 0, size_, size_}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override { return kType; }

    int Corner() const { return corner_; }
    int MarkShape() const { return shape_; }
    /// The settings the mark was configured with, in inches.
    double Length() const { return length_; }
    double Cut() const { return cut_; }
    double Thickness() const { return thickness_; }
    /// The side of the square, in scene units.
    double Size() const { return size_; }
    /// The point of the item that lies on the picture's corner, in scene units.
    QPointF Anchor() const { return anchor_; }
    /// The drawing, made when first asked for: the canvas draws the lines themselves, and a rebuild of the marks of
    /// hundreds of pictures makes no drawings.
    const QByteArray& Svg() const;
    /// Draws the mark into `target` in the painter's coordinates: the drawing's two lines, made once.
    void RenderInto(QPainter& painter, const QRectF& target) const;

    /// The drawing in points, without size or view box: a transparent square of `side` inches and the two lines.
    static QByteArray GenerateSvg(int corner, int shape, double side, double length, double cut, double thickness);
    /// The two lines of that drawing, in its units, shifted as it shifts them.
    static std::array<QLineF, 2> Lines(int corner, int shape, double side, double length, double cut, double thickness);

private:
    double size_ = 90.0;
    double extent_ = 0.09;
    int corner_ = 1;
    int shape_ = Outside;
    double length_ = 0;
    double cut_ = 0;
    double thickness_ = 0;
    QPointF anchor_;
    mutable QByteArray svg_;
    /// The drawing's lines and pen, in its units (points), and the side of its square.
    std::array<QLineF, 2> lines_;
    /// Draws those lines, made at the first paint after they change.
    std::function<void(QPainter&)> draw_;
    DevicePicture picture_;
    double penWidth_ = 0;
    double side_ = 0;
};

} // namespace ov::app
