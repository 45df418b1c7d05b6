/*
 * Converts inch lengths to the display unit and formats them with a fixed number of decimals,
 * using the C locale's decimal point whatever the user's locale.
 */
#include "layout/records/region/region_status.h"

namespace ov::app {

QString region_status_text(const QString& name, SizeIn size, QPointF position, int page_index, DisplayUnit unit)
{
    const auto shown = [unit](double inches, int decimals) {
        return QString::number(InchesToUserUnits(inches, unit), 'f', decimals);
    };
    return QStringLiteral("%1: %2 x %3 @ %4, %5 (page %6)")
        .arg(name, shown(size.width, 2), shown(size.height, 2), shown(position.x(), 3), shown(position.y(), 3))
        .arg(page_index + 1);
}

} // namespace ov::app
