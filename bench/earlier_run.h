// The settings that a benchmark's window starts from, as an earlier run of the program left them.
#pragma once

#include "shell/records/global_settings.h"

#include <QString>

#include <functional>

namespace ov::app {

/// Saves, in the data root of the environment, an earlier run's choice of the roll printer "Roll" at a page of
/// `width` x `height` inches with crop marks on, no grid, in the free layout; `more` sets the benchmark's own choices.
inline void SaveEarlierRollRun(double width, double height, const std::function<void(SAppPreferences&)>& more)
{
    CGlobalSettings earlier;
    earlier.SetCurrentPrinter(QStringLiteral("Roll"));
    earlier.PrintSetup.PaperSizeSelected = CPrintSetup::kCustomPageSize;
    earlier.PrintSetup.CustomSizeWidthSelected = width;
    earlier.PrintSetup.CustomSizeHeightSelected = height;
    SAppPreferences& prefs = earlier.Preferences;
    prefs.DoPrintCropMarks = true;
    prefs.CropDistance = prefs.CropDistanceBottom = prefs.CropDistanceLeftRight = 0.125;
    prefs.CropLength = 0.25;
    prefs.CropCut = 0;
    prefs.DoUseGrid = false;
    prefs.LayoutMode = 0;
    more(prefs);
    earlier.Save();
}

} // namespace ov::app
