// The page margins that a cutter needs when a layout is printed for print-and-cut.
#pragma once

#include "shell/records/app_preferences.h"

namespace ov::app {

/// Widens the margins (inches) to the chosen cutter's minimums while the cutter is engaged. The cutter's model table
/// comes with the printing of layouts; until then every cutter takes the printer's margins as they are.
void ClampMarginsToCutter(const SAppPreferences& preferences, float& left, float& top, float& right, float& bottom);

} // namespace ov::app
