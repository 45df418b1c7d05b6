// The rules of the image-import options: which lock code the locked sides give in each layout type, what choosing a
// layout type loads, and the layout types themselves.
#pragma once

#include <QString>

namespace ov::app {

struct SAppPreferences;

enum class LayoutType { AsIs = 0, RotateToFit = 1, FitToSize = 2, Template = 3, LinkedTemplate = 4 };
inline constexpr int kLayoutTypeCount = 5;

/// English, translated in the context "CLayoutsChooser".
const char* LayoutTypeName(int type);
/// The type box's tooltip while `type` is chosen; a type restored from the settings says it a little otherwise.
const char* LayoutTypeTooltip(int type, bool restored);

/// A side counts as locked when its stored length is above a tenth of an inch.
bool IsLockedLength(float inches);

/// The lock code for the locked sides in `type`; the template types keep `current`.
int LockCode(int type, bool width_locked, bool height_locked, int current);

/// Loads what choosing `type` starts from. The thumbnails, oversized and crop-to-page options are left alone.
void LoadLayoutTypePreset(int type, SAppPreferences& preferences);

} // namespace ov::app
