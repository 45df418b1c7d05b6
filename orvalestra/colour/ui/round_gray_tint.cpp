/*
 * Draws the tint disc and turns a mouse press on it into an a/b pair. A press goes through
 * PickTint and SetAB goes through ClampTint; both end in ShowTint, which stores the pair, renews
 * the tooltip and asks for a repaint. Press and paint work out the same square from the widget's
 * size and ask for the printer's scale afresh, so pick and cross share one geometry. The colour
 * plane is built once and stretched to the square at each paint.
 */
#include "colour/ui/round_gray_tint.h"

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace ov::app {

namespace {

/// Made on the first paint of any picker, on the GUI thread, and shared by all of them.
const QImage& TintPlane()
{
    static const QImage plane = [] {
        QImage image(kTintPlaneSide, kTintPlaneSide, QImage::Format_RGB32);
        for (int row = 0; row < kTintPlaneSide; ++row) {
            // Format_RGB32 keeps a pixel in 32 bits, so a scan line can be written as QRgb values.
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
            for (int column = 0; column < kTintPlaneSide; ++column) {
                const auto [r, g, b] = TintPlaneColour(row, column);
                line[column] = qRgb(r, g, b);
            }
        }
        return image;
    }();
    return plane;
}

/// The largest size of the label font at which "100" fits a sixth of the square.
QFont LabelFont(double cell)
{
    // For a cell of 20 pixels the text may be 20 high and "100" may be 18 wide. Sizes are tried
    // from 12 points down to 4, and 3 is taken unmeasured when none fits.
    QFont font(QStringLiteral("Courier New"));
    font.setWeight(QFont::Normal);
    for (int points = 12; points >= 4; --points) {
        font.setPointSize(points);
        const QFontMetrics metrics(font);
        if (metrics.height() <= static_cast<int>(cell) &&
            metrics.horizontalAdvance(QStringLiteral("100")) <= static_cast<int>(0.9 * cell))
            return font;
    }
    font.setPointSize(3);
    return font;
}

// The values 0 to 100 run between one sixth and five sixths of the side, with 50 in the middle.
// For a side of 120 the lines lie 19, 59 and 99 pixels from the edge. The horizontal axis grows to
// the right, the vertical one upwards.
void DrawGrid(QPainter& painter, const TintSquare& square)
{
    const double l = square.left, t = square.top, s = square.side;
    painter.save();
    painter.setPen(QPen(Qt::lightGray, 1));
    painter.drawLine(QPointF(l, t + s / 2 - 1), QPointF(l + s, t + s / 2 - 1));
    painter.drawLine(QPointF(l + s / 2 - 1, t), QPointF(l + s / 2 - 1, t + s));
    const QPointF near(l + s / 6 - 1, t + s / 6 - 1);
    const QPointF far(l + 5 * s / 6 - 1, t + 5 * s / 6 - 1);
    painter.drawLine(near, QPointF(far.x(), near.y()));
    painter.drawLine(QPointF(near.x(), far.y()), far);
    painter.drawLine(near, QPointF(near.x(), far.y()));
    painter.drawLine(QPointF(far.x(), near.y()), far);

    painter.setPen(QPen(Qt::black, 1));
    painter.setFont(LabelFont(static_cast<int>(s / 6 + 0.5)));
    painter.drawText(QPointF(l + s / 6 + 1, t + s / 2 - 3), QStringLiteral("0"));
    painter.drawText(QPointF(l + s / 2 + 1, t + s / 2 - 3), QStringLiteral("50"));
    painter.drawText(QPointF(l + 5 * s / 6 + 1, t + s / 2 - 3), QStringLiteral("100"));
    painter.drawText(QPointF(l + s / 2 + 1, t + 5 * s / 6 - 3), QStringLiteral("0"));
    painter.drawText(QPointF(l + s / 2 + 1, t + s / 6 - 3), QStringLiteral("100"));
    painter.restore();
}

} // namespace

CRoundGrayTint::CRoundGrayTint(QWidget* parent) : QFrame(parent)
{
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    resize(128, 128);
    // Set here as well because ShowTint has not run yet for the starting values.
    setToolTip(QStringLiteral("%1, %2").arg(a).arg(b));
}

// Asked anew at each call, so a change of printer counts from the next pick or paint on. A scale
// other than Wide is treated as narrow.
bool CRoundGrayTint::Extended() const
{
    return scale_ && scale_() == TintScale::Wide;
}

// Takes the pair as it comes, so a caller must bring it into range first. It emits nothing, which
// keeps SetAB silent.
void CRoundGrayTint::ShowTint(TintAB tint)
{
    a = tint.a;
    b = tint.b;
    setToolTip(QStringLiteral("%1, %2").arg(a).arg(b));
    update();
}

void CRoundGrayTint::SetAB(int inA, int inB)
{
    ShowTint(ClampTint({inA, inB}, Extended()));
}

void CRoundGrayTint::mousePressEvent(QMouseEvent* event)
{
    ShowTint(PickTint(SquareIn(width(), height()), event->localPos().x(), event->localPos().y(), Extended()));
    // The disc shows the pick even when an edit is missing, but then the signal is not sent
    // either.
    if (!aEdit || !bEdit)
        return;
    aEdit->setText(QString::number(a));
    bEdit->setText(QString::number(b));
    // Sent after both edits are filled, so that a slot can read the new values from them.
    emit SignalABClicked();
}

void CRoundGrayTint::paintEvent(QPaintEvent*)
{
    const TintSquare square = SquareIn(width(), height());
    const QRect area(square.left, square.top, square.side, square.side);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath disc;
    disc.addEllipse(area);
    // The clip stays on to the end, so of the 3-pixel outline only the inner half shows.
    painter.setClipPath(disc);
    painter.drawImage(area, TintPlane());
    DrawGrid(painter, square);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawEllipse(area);
    const auto [x, y] = CrossAt(square, {a, b}, Extended());
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(x - 3, y, x + 3, y);
    painter.drawLine(x, y - 3, x, y + 3);
}

} // namespace ov::app
