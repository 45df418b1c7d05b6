/*
 * Paints a title and a changeable description on one line, and reports a size hint measured from
 * the same text.
 */
#include "shell/ui/panel/item_header.h"

#include "shell/records/painting_helpers.h"

#include <QPainter>

namespace ov::app {

namespace {
constexpr int kMinimumWidth = 50;
constexpr int kTitleIndent = 5;
constexpr int kDescriptionGap = 3;
constexpr int kBoldWeight = 75;
} // namespace

CItemHeader::CItemHeader(const QString& title, int number, QWidget* parent)
    : QWidget(parent), title_(title), description_(tr("Description")), number_(number)
{
    setObjectName(QStringLiteral("itemHeader"));
    setAutoFillBackground(true);
    setMinimumWidth(kMinimumWidth);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

// The hint depends on the text, so the layout must ask for it again as well as the widget being
// repainted.
void CItemHeader::SetDescription(const QString& text)
{
    description_ = text;
    updateGeometry();
    update();
}

// Measured as one line at the bold weight.
QSize CItemHeader::sizeHint() const
{
    QFont bold = font();
    bold.setWeight(kBoldWeight);
    return QFontMetrics(bold).size(Qt::TextSingleLine, QStringLiteral("%1: %2").arg(title_, description_));
}

void CItemHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QString title = QStringLiteral("%1: ").arg(title_);
    QRect area = rect().adjusted(kTitleIndent, 0, 0, 0);
    painter.setPen(palette().color(QPalette::WindowText));
    QRect used;
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, title, &used);
    // The description starts where the drawn title ended: a title whose right edge is 60 puts it
    // at 63.
    area.setLeft(used.right() + kDescriptionGap);
    painter.setPen(HighlightColor());
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, description_);
}

} // namespace ov::app
