#include "layout/ui/page_number_label.h"

#include "layout/ui/page_item.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>

namespace ov::app {
namespace {

/// Three quarters of an inch: 750 points at the screen's resolution, measured on the canvas in scene units.
constexpr int kPointSize = 750;

} // namespace

CPageNumberLabel::CPageNumberLabel(const Cv10Page& page, int screen_dpi, QGraphicsItem* parent)
    : QGraphicsItem(parent), page_(&page), screen_dpi_(screen_dpi)
{
    setZValue(10.0);
}

void CPageNumberLabel::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!page_)
        return;
    painter->save();
    painter->setPen(QColor(159, 159, 159, 47));
    painter->setBackgroundMode(Qt::TransparentMode);
    QFont font(QStringLiteral("Arial"));
    // The size in scene units, as a point size on a screen of this resolution gives it, whatever the device.
    font.setPixelSize(static_cast<int>(std::lround(kPointSize * screen_dpi_ / 72.0)));
    painter->setFont(font);
    painter->drawText(boundingRect().bottomLeft(),
                      QCoreApplication::translate("CPageNumberLabel", "Page %1").arg(page_->PageIndex() + 1));
    painter->restore();
}

} // namespace ov::app
