#include "layout/ui/picture_levels.h"

#include <QGraphicsRectItem>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace ov::app {
namespace {

/// Four quadrants of distinct colours, so that a copy drawn shifted, flipped or from a stale picture shows.
QImage quadrants(int side, QColor a, QColor b, QColor c, QColor d)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.fillRect(0, 0, side / 2, side / 2, a);
    p.fillRect(side / 2, 0, side - side / 2, side / 2, b);
    p.fillRect(0, side / 2, side / 2, side - side / 2, c);
    p.fillRect(side / 2, side / 2, side - side / 2, side - side / 2, d);
    return image;
}

/// Paints `source` of `image` over `target` at `scale`, through the levels or straight.
QImage paint(PictureLevels* levels, const QGraphicsItem& owner, const QImage& image, const QRectF& target,
             const QRectF& source, double scale)
{
    QImage canvas(200, 200, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    if (!levels || !levels->Draw(owner, p, image, target, source))
        p.drawImage(target, image, source);
    return canvas;
}

/// Pixels that differ by more than `tolerance` in any channel.
int differing(const QImage& a, const QImage& b, int tolerance)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                std::abs(qBlue(p) - qBlue(q)) > tolerance)
                ++count;
        }
    return count;
}

TEST(PictureLevels, APictureShownSmallerLooksAsDrawnStraightAndIsRemadeWhenItChanges)
{
    PictureLevels levels;
    QGraphicsRectItem owner;
    const QImage first = quadrants(1000, Qt::red, Qt::green, Qt::blue, Qt::yellow);
    const struct {
        QRectF target;
        QRectF source;
        double scale;
    } cases[] = {
        {{100, 100, 1500, 1500}, {0, 0, 1000, 1000}, 0.1},   // whole picture, 150 pixels
        {{205, 95, 1333, 1777}, {250, 100, 500, 800}, 0.1},  // a crop, at fractional device edges
        {{0, 0, 3000, 3000}, {0, 0, 1000, 1000}, 0.05},      // another zoom
        {{40, 40, 1200, 1200}, {500, 500, 500, 500}, 0.125}, // one quadrant
    };
    for (const auto& c : cases) {
        const QImage straight = paint(nullptr, owner, first, c.target, c.source, c.scale);
        const QImage through = paint(&levels, owner, first, c.target, c.source, c.scale);
        // Only the edges may move, by the half pixel to which a copy's corner is rounded.
        const QRectF shown = QTransform::fromScale(c.scale, c.scale).mapRect(c.target);
        const int edge_pixels = static_cast<int>(2 * (shown.width() + shown.height())) + 8;
        EXPECT_LE(differing(straight, through, 8), edge_pixels) << c.scale;
        const QPoint inside = (shown.topLeft() + (shown.center() - shown.topLeft()) / 2).toPoint();
        EXPECT_EQ(through.pixel(inside), straight.pixel(inside)) << c.scale;
    }
    EXPECT_GT(levels.Bytes(), 0);

    // A new picture under the same owner and size is not drawn from the old one's copy.
    const QImage second = quadrants(1000, Qt::black, Qt::cyan, Qt::magenta, Qt::gray);
    const QImage again = paint(&levels, owner, second, {40, 40, 1200, 1200}, {500, 500, 500, 500}, 0.125);
    EXPECT_EQ(again.pixel(80, 80), QColor(Qt::gray).rgb());

    // Shown at or above its own size, a picture is drawn as it stands, and an owner that goes takes its copies.
    PictureLevels fresh;
    QPainter probe;
    QImage canvas(10, 10, QImage::Format_ARGB32_Premultiplied);
    probe.begin(&canvas);
    EXPECT_FALSE(fresh.Draw(owner, probe, first, {0, 0, 1000, 1000}, {0, 0, 1000, 1000}));
    probe.save();
    probe.scale(0.008, 0.008); // 800 of 1000 pixels a side: a copy would be nearly as large as the picture
    EXPECT_FALSE(fresh.Draw(owner, probe, first, {0, 0, 100000, 100000}, {0, 0, 1000, 1000}));
    probe.restore();
    EXPECT_EQ(fresh.Bytes(), 0);
    probe.rotate(90);
    probe.scale(0.01, 0.01);
    EXPECT_FALSE(fresh.Draw(owner, probe, first, {0, 0, 1000, 1000}, {0, 0, 1000, 1000}));
    probe.end();
    levels.Forget(owner);
    EXPECT_EQ(levels.Bytes(), 0);
}

} // namespace
} // namespace ov::app
