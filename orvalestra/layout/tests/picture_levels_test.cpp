#include "layout/ui/picture_levels.h"

#include "layout/ui/picture_drawing.h"

#include <QGraphicsRectItem>
#include <QPainter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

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

/// Whether `region`'s rectangles lie as a region keeps them: bands from the top down that do not overlap, each of
/// rectangles of the band's height from the left that neither overlap nor touch. The region's own operations, and
/// `Showing`, take that for granted.
bool Banded(const QRegion& region)
{
    const QRect* last = nullptr;
    for (const QRect& r : region) {
        if (r.isEmpty())
            return false;
        if (last && r.top() == last->top()) {
            if (r.bottom() != last->bottom() || r.left() <= last->right() + 1)
                return false;
        } else if (last && r.top() <= last->bottom()) {
            return false;
        }
        last = &r;
    }
    return true;
}

/// Pictures piled up, and pictures in a grid with gaps between them, as frames give them.
std::vector<std::pair<const char*, std::vector<QRect>>> FramesCovers()
{
    QRandomGenerator random(7);
    std::vector<QRect> piled, grid;
    for (int i = 0; i < 150; ++i)
        piled.emplace_back(random.bounded(-50, 900), random.bounded(-50, 600), random.bounded(1, 300),
                           random.bounded(1, 300));
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 20; ++x)
            grid.emplace_back(x * 40 + (y % 2) * 7, y * 31, 36, 27 + x % 3);
    return {{"piled", piled}, {"grid", grid}};
}

TEST(UnitedRects, GivesTheRegionThatUnitingOneRectangleAtATimeGivesInBandsOfItsOwnKind)
{
    std::vector<std::pair<const char*, std::vector<QRect>>> cases = {
        {"none", {}},
        {"one", {QRect(3, 4, 10, 5)}},
        {"empty ones left out", {QRect(3, 4, 0, 5), QRect(1, 1, 4, 4), QRect(9, 9, 5, 0)}},
        {"overlapping", {QRect(0, 0, 10, 10), QRect(5, 5, 10, 10), QRect(2, 8, 3, 20)}},
        {"side by side, touching", {QRect(0, 0, 10, 10), QRect(10, 0, 10, 10), QRect(20, 2, 5, 4)}},
        {"one below the other, touching", {QRect(0, 0, 10, 10), QRect(0, 10, 10, 10)}},
        {"nested", {QRect(0, 0, 30, 30), QRect(5, 5, 5, 5), QRect(0, 0, 30, 30)}},
        {"apart", {QRect(0, 0, 4, 4), QRect(10, 20, 4, 4), QRect(-30, -5, 2, 100)}},
    };
    for (auto& frame : FramesCovers())
        cases.push_back(std::move(frame));
    for (const auto& [name, rects] : cases) {
        QRegion expected;
        for (const QRect& r : rects)
            expected += r;
        const QRegion united = UnitedRects(rects);
        EXPECT_TRUE(Banded(united)) << name;
        EXPECT_TRUE((united - expected).isEmpty() && (expected - united).isEmpty()) << name;
        EXPECT_EQ(united.rectCount(), expected.rectCount()) << name;
        EXPECT_EQ(united.boundingRect(), expected.boundingRect()) << name;
        // What a frame then does with it.
        const QRect pixels(100, 80, 300, 200);
        EXPECT_EQ(Showing(pixels, &united), Showing(pixels, &expected)) << name;
    }
}

TEST(WhollyHidden, AgreesWithTakingTheCoversAwayForSmallItemsAcrossBandsAndGaps)
{
    auto covers = FramesCovers();
    covers.emplace_back("two that touch, below one another", std::vector{QRect(0, 0, 60, 30), QRect(10, 30, 40, 30)});
    covers.emplace_back("two with a row between them", std::vector{QRect(0, 0, 60, 30), QRect(0, 31, 60, 30)});
    covers.emplace_back("none", std::vector<QRect>{});
    QRandomGenerator random(11);
    for (const auto& [name, rects] : covers) {
        const QRegion hidden = UnitedRects(rects);
        const QRect area = hidden.isEmpty() ? QRect(0, 0, 100, 100) : hidden.boundingRect().adjusted(-20, -20, 20, 20);
        int wholly = 0, partly = 0;
        for (int i = 0; i < 3000; ++i) {
            const QRect item(random.bounded(area.left(), area.right()), random.bounded(area.top(), area.bottom()),
                             random.bounded(1, 33), random.bounded(1, 33));
            const bool expected = (QRegion(item) - hidden).isEmpty();
            ASSERT_EQ(WhollyHidden(item, &hidden), expected)
                << name << " " << item.x() << "," << item.y() << " " << item.width() << "x" << item.height();
            (expected ? wholly : partly) += 1;
        }
        // The items fall both ways wherever there is anything to hide them.
        if (!rects.empty()) {
            EXPECT_TRUE(wholly > 0 && partly > 0) << name << ": " << wholly << " hidden, " << partly << " not";
        }
        EXPECT_FALSE(WhollyHidden(QRect(5, 5, 4, 4), nullptr)) << name;
    }
}

} // namespace
} // namespace ov::app
