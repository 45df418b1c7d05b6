#include "layout/model/drawing/svg_drawing.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace ov::app {
namespace {

/// Two lines of text over a disc and a bar, in a view box of 200 by 100: letters, curves and straight edges.
const QByteArray kDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">
<circle cx="150" cy="50" r="40" fill="#3060c0"/>
<rect x="10" y="70" width="120" height="12" fill="#c03020"/>
<text x="10" y="30" font-family="DejaVu Sans" font-size="22" fill="#000000">Harbour line</text>
<text x="10" y="58" font-family="DejaVu Sans" font-size="14" fill="#208040">the second, smaller</text>
</svg>)";

QImage blank(QSize size, double ratio = 1)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

int differing(const QImage& a, const QImage& b, int tolerance = 0)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            count += std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                     std::abs(qBlue(p) - qBlue(q)) > tolerance;
        }
    return count;
}

/// The pixels that are not white.
QRect inked(const QImage& image)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                r |= QRect(x, y, 1, 1);
    return r;
}

struct Placement {
    double scale;
    /// Counter-clockwise quarter turns.
    int turns;
    QPointF at;
};

/// The drawing stretched over a 400 by 200 target, placed and turned as `place` says, rendered or drawn from a
/// picture made ahead at `ahead`'s scale and turn.
QImage paint(const SvgDrawing& drawing, const Placement& place, const Placement* ahead = nullptr)
{
    QImage image = blank(QSize(500, 500));
    QPainter p(&image);
    const auto placed = [](QPainter& painter, const Placement& at) {
        painter.translate(at.at);
        painter.scale(at.scale, at.scale);
        painter.rotate(-90.0 * at.turns);
    };
    placed(p, place);
    const QRectF target(0, 0, 400, 200);
    const QTransform to_device = drawing.ToDevice(p, target);
    if (!ahead) {
        drawing.Render(p, target);
        return image;
    }
    QImage elsewhere = blank(QSize(1, 1));
    QPainter q(&elsewhere);
    placed(q, *ahead);
    const SvgPicture picture = drawing.Picture(drawing.ToDevice(q, target));
    EXPECT_FALSE(picture.IsNull());
    SvgDrawing::Draw(p, picture, to_device);
    return image;
}

TEST(SvgDrawing, APictureMadeAheadIsCopiedPixelForPixelAsTheDrawingRendersThere)
{
    const SvgDrawing drawing(kDrawing);
    ASSERT_FALSE(drawing.IsEmpty());
    const Placement places[] = {
        {1.0, 0, {20, 30}},    {0.37, 0, {41, 7}}, {0.6, 1, {60, 460}}, // a quarter turn
        {0.55, 2, {480, 300}},                                          // a half turn
        {1.1, 3, {250, 20}},                                            // three quarters
    };
    for (const Placement& place : places) {
        const QImage rendered = paint(drawing, place);
        const QImage copied = paint(drawing, place, &place);
        EXPECT_GT(inked(rendered).width(), 50) << place.scale;
        EXPECT_EQ(differing(rendered, copied), 0) << place.scale << " " << place.turns;
        // Elsewhere on the device by a fraction of a pixel, it lands on the nearest whole pixel.
        const Placement moved{place.scale, place.turns, place.at + QPointF(0.3, -0.2)};
        const QRect shifted = inked(paint(drawing, moved, &place));
        EXPECT_EQ(shifted, inked(rendered)) << place.scale;
    }
}

TEST(SvgDrawing, APictureOfAnotherScaleStandsInStretchedOverTheSamePixels)
{
    const SvgDrawing drawing(kDrawing);
    const struct {
        Placement shown;
        Placement made;
    } cases[] = {
        {{0.6, 0, {20, 30}}, {0.5, 0, {0, 0}}},  // zoomed in
        {{0.4, 0, {20, 30}}, {0.5, 0, {0, 0}}},  // zoomed out
        {{0.5, 1, {30, 400}}, {0.5, 0, {0, 0}}}, // turned since
    };
    for (const auto& c : cases) {
        const QImage rendered = paint(drawing, c.shown);
        const QImage stretched = paint(drawing, c.shown, &c.made);
        const QRect a = inked(rendered), b = inked(stretched);
        EXPECT_LE(std::abs(a.left() - b.left()), 1) << c.shown.scale;
        EXPECT_LE(std::abs(a.top() - b.top()), 1) << c.shown.scale;
        EXPECT_LE(std::abs(a.right() - b.right()), 1) << c.shown.scale;
        EXPECT_LE(std::abs(a.bottom() - b.bottom()), 1) << c.shown.scale;
        // Blurred by the stretch, the same picture all the same.
        EXPECT_LT(differing(rendered, stretched, 96), a.width() * a.height() / 10) << c.shown.scale;
    }
}

TEST(SvgDrawing, ItRendersAtTheScreensOwnPixelsOnAScreenOfTwoPixelsAPoint)
{
    const SvgDrawing drawing(kDrawing);
    const QRectF target(10, 10, 200, 100);
    QImage doubled = blank(QSize(250, 150), 2);
    {
        QPainter p(&doubled);
        drawing.Render(p, target);
    }
    QImage plain = blank(QSize(500, 300));
    {
        QPainter p(&plain);
        p.scale(2, 2);
        drawing.Render(p, target);
    }
    doubled.setDevicePixelRatio(1);
    EXPECT_EQ(differing(doubled, plain), 0);
}

TEST(SvgDrawing, NoPictureIsMadeOfADrawingShownLargerThanTheLimitOrOfNone)
{
    const SvgDrawing drawing(kDrawing);
    // 200 by 100 units: at 290 pixels a unit, 1.7 billion pixels.
    const QTransform huge = QTransform::fromScale(290, 290);
    EXPECT_FALSE(SvgDrawing::Pictured(huge, drawing.Extent()));
    EXPECT_TRUE(drawing.Picture(huge).IsNull());
    EXPECT_TRUE(SvgDrawing::Pictured(QTransform::fromScale(2, 2), drawing.Extent()));
    EXPECT_TRUE(SvgDrawing(QByteArray("<svg")).Picture(QTransform()).IsNull());
}

} // namespace
} // namespace ov::app
