// A frame filled with a gray ramp, the axis of a curve graph: white to black from left to right, or black to white
// from top to bottom.
#pragma once

#include <QFrame>

namespace ov::app {

class CGradientFrame : public QFrame {
    Q_OBJECT

public:
    explicit CGradientFrame(bool vertical, QWidget* parent = nullptr);

    bool Vertical() const { return vertical_; }
    QSize sizeHint() const override { return {256, 256}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool vertical_;
};

} // namespace ov::app
