// A region's context menu filled from its entries and the region's own actions.
#pragma once

#include "layout/model/interaction/region_menu.h"

#include <functional>

class QAction;
class QMenu;

namespace ov::app {

/// Adds the entries to `menu`; an action takes the entry's title. An entry whose action `actions` does not give is
/// left out.
void FillRegionMenu(QMenu& menu, const std::vector<RegionMenuEntry>& entries,
                    const std::function<QAction*(RegionAction)>& actions);

} // namespace ov::app
