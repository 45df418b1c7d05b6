// The faint "Page N" caption that the scene places near each page.
#pragma once

#include <QGraphicsItem>
#include <QPointer>

namespace ov::app {

class Cv10Page;

class CPageNumberLabel : public QGraphicsItem {
public:
    static constexpr int kType = QGraphicsItem::UserType + 10;

    /// `screen_dpi` is the screen's logical resolution, which sets the size of printed-looking text on the canvas.
    CPageNumberLabel(const Cv10Page& page, int screen_dpi, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override { return {0, 0, 4 * 1000, 1000}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override { return kType; }

private:
    QPointer<const Cv10Page> page_;
    int screen_dpi_;
};

} // namespace ov::app
