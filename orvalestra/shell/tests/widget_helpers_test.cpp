/*
 * Checks small widget and painting helpers by reading back what they leave behind: item flags,
 * palette colours, layout margins, and the pixels of an image drawn in memory. Each test builds
 * its own objects, so none depends on another having run. The expected values for arrows and text
 * widths follow from geometry and font metrics, not from a stored picture.
 */
#include "shell/records/painting_helpers.h"
#include "shell/ui/widget_helpers.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <gtest/gtest.h>

namespace ov::app {
namespace {

TEST(WidgetHelpers, ADisabledComboItemIsRedAndCannotBeChosen)
{
    QComboBox combo;
    combo.addItems({"Roll", "Sheet", "Cut sheet"});
    // A combo box starts with a QStandardItemModel, so the cast succeeds here; with another kind
    // of model it would give null.
    auto* model = qobject_cast<QStandardItemModel*>(combo.model());
    QStandardItem* sheet = model->item(1);
    sheet->setFlags(sheet->flags() | Qt::ItemIsDragEnabled);

    SetComboItemDisabled(combo, 1, true);
    EXPECT_FALSE(sheet->flags() & Qt::ItemIsEnabled);
    EXPECT_FALSE(sheet->flags() & Qt::ItemIsSelectable);
    EXPECT_TRUE(sheet->flags() & Qt::ItemIsDragEnabled) << "other flags stay";
    EXPECT_EQ(sheet->foreground().color(), QColor(255, 0, 0));

    SetComboItemDisabled(combo, 1, false);
    // Exact equality: disabling removes two flags and keeps the rest, but enabling sets just these
    // two, so the drag flag from above is gone.
    EXPECT_EQ(sheet->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // No colour is stored at all, rather than black, so the item takes the view's own text colour
    // again.
    EXPECT_FALSE(sheet->data(Qt::ForegroundRole).isValid());
    // The rows are 0 to 2, so row 7 has no item, and the call must cope with that.
    SetComboItemDisabled(combo, 7, true);
}

TEST(WidgetHelpers, SmallSettings)
{
    QPushButton button;
    // A button outside a dialog has both settings off, so they are switched on first to give the
    // helper something to clear.
    button.setDefault(true);
    button.setAutoDefault(true);
    ClearDefaultButton(button);
    EXPECT_FALSE(button.isDefault());
    EXPECT_FALSE(button.autoDefault());

    QHBoxLayout layout;
    SetCompactLayout(layout);
    EXPECT_EQ(layout.spacing(), 8);
    EXPECT_EQ(layout.contentsMargins(), QMargins(2, 2, 2, 2));

    QLabel label;
    SetWidgetTextColor(label, QColor(1, 2, 3));
    // A palette keeps a colour for each group; setting the active one alone would leave a disabled
    // label in its old colour.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(label.palette().color(group, QPalette::WindowText), QColor(1, 2, 3));
    EXPECT_EQ(HighlightColor(), QColor(102, 204, 255));
}

TEST(PaintingHelpers, AnArrowHasItsHeadAtTheEnd)
{
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends this painter before another is opened on the same image, which
        // takes one at a time.
        QPainter painter(&image);
        DrawArrow(painter, {10, 50}, {90, 50}, 20, true);
        DrawArrow(painter, {5, 5}, {5, 5}, 20, true);
    }
    // The head: a red triangle from the tip back to x = 90 - 20 cos 30° between y = 40 and 60.
    EXPECT_EQ(image.pixelColor(82, 50), QColor(255, 0, 0));
    // At x = 80, 10 behind the tip, the head reaches 10 tan 30° = 5.8 either side of y = 50, so 47
    // and 53 are inside and 42 is outside.
    EXPECT_EQ(image.pixelColor(80, 47), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(80, 53), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(80, 42), QColor(Qt::white));
    // The head's base is at x = 72.7, so at 70 there is only the shaft, and y = 45 is clear of it.
    EXPECT_EQ(image.pixelColor(70, 45), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(95, 50), QColor(Qt::white));
    // The shaft: dark red.
    EXPECT_EQ(image.pixelColor(30, 50), QColor(128, 0, 0));
    EXPECT_EQ(image.pixelColor(30, 53), QColor(Qt::white));
    // No line of no length.
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));

    // Pointing up: the head lies below the tip.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        DrawArrow(painter, {50, 90}, {50, 10}, 20, true);
    }
    EXPECT_EQ(image.pixelColor(50, 20), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(50, 5), QColor(Qt::white));
}

TEST(PaintingHelpers, TextWidthInInches)
{
    const QFont font("DejaVu Sans", 40);
    const QFontMetricsF metrics(font);
    const QRectF box = metrics.boundingRect(QRectF(), Qt::AlignLeft | Qt::AlignTop, "Sample");
    const float width = TextWidthForPointSize("Sample", metrics, 36);
    // 36 points are half an inch, taken as the height of the text's box; a box of 160 by 40 would
    // give 0.5 * 160 / 40 = 2 inches. The font's own size cancels out.
    EXPECT_NEAR(width, 0.5 * box.width() / box.height(), 1e-6);
    // Twice the text, about twice the width.
    EXPECT_NEAR(TextWidthForPointSize("SampleSample", metrics, 36), 2 * width, 0.02 * width);
    EXPECT_EQ(TextWidthForPointSize("", metrics, 36), 0);
    EXPECT_EQ(ScreenLogicalDpi(), 96);
}

} // namespace
} // namespace ov::app
