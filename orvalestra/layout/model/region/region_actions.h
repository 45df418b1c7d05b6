// The actions that a region has, what the corrections actions open, and which of them the region carries out itself.
// The canvas makes the menu's actions from this table; what needs a dialog, the editor, the clipboard, the stacking
// order or an undo command goes to the host, and is offered only while the host can carry it out.
#pragma once

#include "layout/model/interaction/region_menu.h"

#include <optional>
#include <vector>

namespace ov::app {

/// The actions of a region of these flags, in the order in which it has them.
std::vector<RegionAction> RegionActionsOf(const RegionFlags& flags, bool pdf_page);

/// The corrections window's tab that an action opens (0 tone, 1 cast, 2 histograms, 3 gamut, 4 sharpening); a printer
/// driven through the system's driver has only the first two, so gamut opens 0 and sharpening 1. Nothing for an
/// action that opens no tab.
std::optional<int> CorrectionsTabOf(RegionAction action, bool os_driver_printer);

/// Carried out by the region itself, with no dialog and no undo command.
bool IsOwnRegionAction(RegionAction action);

} // namespace ov::app
