// The cast panel's colour wheel: hues around, saturation outward from a white centre. A click switches between the
// table for all colours and the one for pastels, whose wheel reaches only half saturation at the rim.
#pragma once

#include <QFrame>
#include <QImage>

namespace ov::app {

class CColorWheel : public QFrame {
    Q_OBJECT

public:
    explicit CColorWheel(QWidget* parent = nullptr);

    bool Pastel() const { return pastel_; }
    void SetPastel(bool pastel);
    QSize sizeHint() const override { return {128, 128}; }

signals:
    void WheelWasClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool pastel_ = false;
    /// Made again at the next paint when null.
    QImage wheel_;
};

} // namespace ov::app
