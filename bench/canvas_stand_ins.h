// What the canvas benchmarks share: pictures that stand in for photographs, and a view left to paint.
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

namespace ov::bench {

/// A smooth photograph-like stand-in: a gradient and `discs` translucent discs.
inline QImage stand_in_photograph(int width, int height, QRandomGenerator& random, int discs)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QLinearGradient sky(0, 0, width, height);
    sky.setColorAt(0, QColor::fromHsv(random.bounded(360), 120, 230));
    sky.setColorAt(1, QColor::fromHsv(random.bounded(360), 200, 90));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < discs; ++i) {
        p.setBrush(QColor::fromHsv(random.bounded(360), 160, 200, 160));
        const int r = random.bounded(width / 10 + 1, width / 3 + 2);
        p.drawEllipse(QPoint(random.bounded(width), random.bounded(height)), r, r);
    }
    return image;
}

/// Lets the view paint what the last change asked for.
inline void settle()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

} // namespace ov::bench
