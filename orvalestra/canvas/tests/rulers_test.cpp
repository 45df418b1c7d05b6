#include "canvas/ui/ruler.h"
#include "canvas/ui/ruler_filler.h"
#include "layout/ui/canvas_fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QMimeData>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace ov::app {
namespace {

bool is_tick(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(192, 192, 192);
}

TEST(Ruler, TicksAndShadesStandWhereTheScaleSays)
{
    MapCanvasFonts();
    QWidget window;
    CRuler ruler(&window, false);
    ruler.resize(400, CRuler::kThickness);
    // 20 pixels an inch: a major tick and a label every second inch, from the zero moved right by the overhang.
    ruler.SetScale(20);
    ASSERT_EQ(ruler.Scale().labelStride, 4);
    RulerGeometry geometry;
    geometry.pageStarts = {10};
    geometry.pageLength = 300;
    geometry.leadingMargin = -30;
    geometry.trailingMargin = 15;
    ruler.SetGeometry(geometry, 1);
    const QImage image = ruler.grab().toImage();
    const int zero = 10 + 30;
    EXPECT_TRUE(is_tick(image, zero + 40, 20));
    EXPECT_TRUE(is_tick(image, zero + 80, 10));
    EXPECT_FALSE(is_tick(image, zero + 20, 20));
    EXPECT_FALSE(is_tick(image, zero + 60, 20));
    // The overhang before the page is shaded, as is the margin at its end.
    const QColor shaded = image.pixelColor(20, 24);
    const QColor plain = image.pixelColor(zero + 10, 24);
    EXPECT_NE(shaded, plain);
    // The trailing margin: from the zero plus the printable length (300 less the 15 of margin), 15 long.
    EXPECT_EQ(image.pixelColor(zero + 285 + 7, 24), shaded);
    EXPECT_EQ(image.pixelColor(zero + 285 - 7, 24), plain);
}

TEST(Ruler, DrawsInTheCanvasSansSerifUnasked)
{
    // As the program makes it, with nothing mapped beforehand: the system's own "Helvetica" measures otherwise.
    QWidget window;
    CRuler ruler(&window, true);
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Helvetica"))).family(), QStringLiteral("Liberation Sans"));
}

TEST(Ruler, TakesOnlyAGuideOfThisProgram)
{
    QWidget window;
    CRuler ruler(&window, true);
    QByteArray removed;
    ruler.SetGuideRemover([&](const QByteArray& identity) { removed = identity; });
    QMimeData guide;
    guide.setData("quillmere/guide_delete_drag", QByteArray(8, '\x07'));
    QMimeData file;
    file.setData("text/uri-list", "file:///tmp/a.tif\r\n");

    // A drop from outside the program has no source widget.
    QDropEvent foreign(QPointF(5, 5), Qt::MoveAction, &guide, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&ruler, &foreign);
    EXPECT_TRUE(removed.isEmpty());
    QDropEvent other_kind(QPointF(5, 5), Qt::MoveAction, &file, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&ruler, &other_kind);
    EXPECT_TRUE(removed.isEmpty());
}

void mouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

TEST(RulerFiller, ADragSetsThePageGrid)
{
    struct Case {
        bool book;
        QPoint travel;
        std::uint32_t mask;
    };
    const Case cases[] = {
        // 120 right and 80 down: three columns, two rows, growing sideways.
        {false, {120, 80}, 3 | (2 << 8) | 0x10000},
        // Book mode takes two columns, row after row.
        {true, {120, 80}, 2 | (2 << 8)},
        // No move at all.
        {false, {0, 0}, 1 | (1 << 8) | 0x10000},
        {true, {0, 0}, 2 | (1 << 8)},
        // Up and to the left: one page, never a wrapped count.
        {false, {-300, -300}, 1 | (1 << 8) | 0x10000},
    };
    for (const Case& c : cases) {
        QWidget window;
        window.resize(800, 600);
        CRulerFiller filler(&window, &window, [&] { return c.book; });
        filler.setGeometry(0, 0, 28, 28);
        std::vector<std::uint32_t> masks;
        QObject::connect(&filler, &CRulerFiller::SignalPagesLayoutChanged,
                         [&](std::uint32_t mask) { masks.push_back(mask); });
        const QPoint press(14, 14);
        mouse(filler, QEvent::MouseButtonPress, press, Qt::LeftButton);
        mouse(filler, QEvent::MouseMove, press + c.travel, Qt::LeftButton);
        EXPECT_TRUE(filler.Popup()->isVisibleTo(&window));
        mouse(filler, QEvent::MouseButtonRelease, press + c.travel, Qt::NoButton);
        ASSERT_EQ(masks.size(), 1u);
        EXPECT_EQ(masks[0], c.mask) << c.book << " " << c.travel.x();
        EXPECT_FALSE(filler.Popup()->isVisibleTo(&window));
    }
}

} // namespace
} // namespace ov::app
