#include "layout/records/region/region_decorations.h"

namespace ov::app {

QPointF annotation_place(const QRectF& item, bool crop_marks, double bottom_distance)
{
    return {item.x(), item.y() + item.height() + (crop_marks ? bottom_distance : 0)};
}

std::optional<QPointF> crop_mark_place(int corner, const QRectF& item, QSizeF mark, const CropDistances& d)
{
    const double right = item.x() + item.width() - mark.width() + d.side;
    const double left = item.x() - mark.width() - d.side;
    const double top = item.y() - mark.height() - d.top;
    const double bottom = item.y() + item.height() - mark.height() + d.bottom;
    switch (corner) {
    case 0:
        return QPointF{right, top};
    case 1:
        return QPointF{left, top};
    case 2:
        return QPointF{left, bottom};
    case 3:
        return QPointF{right, bottom};
    default:
        return std::nullopt;
    }
}

} // namespace ov::app
