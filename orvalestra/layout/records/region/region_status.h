// The text that describes a region in its tooltip.
#pragma once

#include "layout/records/region/region_tiling.h"
#include "shell/core/units.h"

#include <QPointF>
#include <QString>

namespace ov::app {

/// "name: width x height @ x, y (page n)", lengths in `unit`; `position` is page-relative, `page_index` 0-based.
QString region_status_text(const QString& name, SizeIn size, QPointF position, int page_index, DisplayUnit unit);

} // namespace ov::app
