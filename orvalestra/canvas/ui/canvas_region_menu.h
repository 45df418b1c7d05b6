// A region's context menu on the canvas: what it offers on the current printer, its entries as actions, and the
// action chosen, carried out once the menu and the event that opened it are done.
#pragma once

#include "layout/model/interaction/region_menu.h"

#include <QMenu>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QPoint;

namespace ov::app {

class Cv10Region;
class Cv10RegionsScene;

class CanvasRegionMenu {
public:
    explicit CanvasRegionMenu(Cv10RegionsScene& scene) : scene_(scene) {}

    /// What the region's context menu offers on the current printer.
    std::vector<RegionMenuEntry> RegionMenu(const Cv10Region& region) const;
    /// The region's context menu as it shows: its entries as actions, those the region cannot carry out now disabled.
    /// Each action holds its `RegionAction` as its data.
    std::unique_ptr<QMenu> BuildRegionMenu(const Cv10Region& region) const;
    /// Carries out an action chosen in the region's menu, as its menu entry does.
    void CarryOutMenuAction(Cv10Region& region, RegionAction action);
    /// Shows a menu at a screen position and gives the action chosen, none when it was closed; tests choose
    /// themselves.
    using MenuRunner = std::function<QAction*(QMenu& menu, const QPoint& screen_pos)>;
    void SetMenuRunner(MenuRunner runner) { runner_ = std::move(runner); }
    /// Runs the region's menu at a screen position.
    void Run(Cv10Region& region, const QPoint& screen_pos);

private:
    Cv10RegionsScene& scene_;
    MenuRunner runner_;
};

} // namespace ov::app
