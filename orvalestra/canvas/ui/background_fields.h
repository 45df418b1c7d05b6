// The fields that the background and boundary dialogs share: extents typed in the display unit, and the picker that
// takes a colour from the canvas.
#pragma once

#include "shell/core/units.h"

#include <QString>

class QLineEdit;
class QToolButton;
class QWidget;

namespace ov::app {

/// A field of 0 to 100 with three decimals.
QLineEdit* MakeExtentField(QWidget* parent, const char* name);
/// A checkable, raised-on-hover button with the sampler's icon.
QToolButton* MakePickerButton(QWidget* parent, const char* name);

/// "%L1" of `inches` in the unit, fixed with three decimals.
QString ExtentText(double inches, DisplayUnit unit);
/// The shortest text of `inches` in the unit, in the user's locale.
QString ShortestExtentText(float inches, DisplayUnit unit);
/// A length typed in the unit, read in the user's locale, in inches; 0 for a text that is no number.
double ExtentInches(const QLineEdit& field, DisplayUnit unit);

} // namespace ov::app
