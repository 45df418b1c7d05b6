// A field of hues (left to right) and saturations (top to bottom) with a cross at the chosen pair.
#pragma once

#include <QFrame>
#include <QPixmap>

namespace ov::app {

class QColorPicker : public QFrame {
    Q_OBJECT

public:
    explicit QColorPicker(QWidget* parent = nullptr);

    int Hue() const { return hue_; }
    int Saturation() const { return sat_; }

    /// The pair at a point of the field, relative to its top left. The left edge is hue 360.
    int HueAt(const QPoint& point) const;
    int SaturationAt(const QPoint& point) const;
    /// Where the cross of a pair lies, relative to the field's top left.
    QPoint Marker(int hue, int saturation) const;

public slots:
    void setCol(int h, int s);

signals:
    void newCol(int h, int s);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Pick(const QPoint& point);

    int hue_ = -1;
    int sat_ = -1;
    QPixmap field_;
};

} // namespace ov::app
