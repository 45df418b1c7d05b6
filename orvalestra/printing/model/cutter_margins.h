// The page margins that a cutter needs when a layout is printed for print-and-cut.
#pragma once

#include "shell/records/app_preferences.h"

namespace ov::app {

/// Widens the margins (inches) to the chosen cutter's minimums while the cutter is engaged and blind cutting is off.
/// Left and right are raised to the minimum; a top or bottom below it becomes the minimum plus the old margin when
/// that was not negative. An unknown cutter model changes nothing.
void ClampMarginsToCutter(const SAppPreferences& preferences, float& left, float& top, float& right, float& bottom);

} // namespace ov::app
