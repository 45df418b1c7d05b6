// A swatch of a colour that can be dragged out as a colour and takes colours dropped on it.
#pragma once

#include <QColor>
#include <QFrame>

namespace ov::app {

class QColorShowLabel : public QFrame {
    Q_OBJECT

public:
    explicit QColorShowLabel(QWidget* parent = nullptr);

    void SetColor(const QColor& colour) { colour_ = colour; }
    QColor Color() const { return colour_; }

signals:
    void colorDropped(QRgb rgb);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QColor colour_;
    bool pressed_ = false;
    QPoint pressPosition_;
};

} // namespace ov::app
