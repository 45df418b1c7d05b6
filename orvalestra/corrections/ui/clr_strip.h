// A strip of colours side by side, stretched over the frame: what one cast slider does to the picked colour.
#pragma once

#include <QFrame>
#include <QImage>

#include <cstdint>
#include <span>

namespace ov::app {

class CClrStrip : public QFrame {
    Q_OBJECT

public:
    explicit CClrStrip(QWidget* parent = nullptr);

    /// Display colours, three bytes each, left to right.
    void SetColors(std::span<const std::uint8_t> rgb);
    const QImage& Strip() const { return strip_; }
    QSize sizeHint() const override { return {128, 8}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage strip_;
};

} // namespace ov::app
