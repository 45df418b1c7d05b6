// The arrow from one template of a linked template's chain to the next.
#pragma once

#include <QGraphicsItem>
#include <QLineF>

namespace ov::app {

class CLinkedTemplate;

class CLink : public QGraphicsItem {
public:
    CLink(CLinkedTemplate* source, CLinkedTemplate* dest);

    enum { Type = UserType + 2 };
    int type() const override { return Type; }
    QLineF Line() const { return line_; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    CLinkedTemplate* source_;
    CLinkedTemplate* dest_;
    QLineF line_;
};

} // namespace ov::app
