// Small settings of widgets that many windows share.
#pragma once

class QColor;
class QComboBox;
class QLayout;
class QPushButton;
class QWidget;

namespace ov::app {

/// A disabled item can be neither chosen nor selected and is shown red; enabling makes it a plain item again.
void SetComboItemDisabled(QComboBox& combo, int index, bool disable);

/// Return no longer presses the button.
void ClearDefaultButton(QPushButton& button);

/// Margin 2, spacing 8.
void SetCompactLayout(QLayout& layout);

/// The widget's text in `colour`, whatever its state.
void SetWidgetTextColor(QWidget& widget, const QColor& colour);

} // namespace ov::app
