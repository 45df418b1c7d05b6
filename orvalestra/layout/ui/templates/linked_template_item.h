// One template of a linked template's chain: a rounded box with the template's name, which a drag takes back out of
// the chain.
#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QString>

namespace ov::app {

class CLinkedTemplate : public QGraphicsItem {
public:
    explicit CLinkedTemplate(QString name, QGraphicsItem* parent = nullptr);

    const QString& Name() const { return name_; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QString name_;
    QColor colour_;
    QPointF pressPosition_;
};

} // namespace ov::app
