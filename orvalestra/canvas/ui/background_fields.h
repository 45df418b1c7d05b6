// The fields that the background and boundary dialogs share: extents typed in the display unit, the four extents
// with their symmetrical mirroring, the colour button with its swatch, and the picker that takes a colour from the
// canvas.
#pragma once

#include "canvas/model/background_rules.h"
#include "shell/core/units.h"

#include <QColor>
#include <QObject>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace ov::app {

class CColorSwatch;
struct SAppPreferences;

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

/// The labels of the extent fields, translated by the dialog that shows them.
struct ExtentLabels {
    QString left;
    QString top;
    QString right;
    QString bottom;
    QString symmetrical;
};

/// Left, top, right and bottom extents laid out in a grid in `box`, with the box that makes right follow left and
/// bottom follow top. Owned by `box`.
class ExtentFields : public QObject {
public:
    ExtentFields(QGroupBox& box, const SAppPreferences& preferences, const ExtentLabels& labels);

    QLineEdit& Left() const { return *left_; }
    QLineEdit& Top() const { return *top_; }
    QLineEdit& Right() const { return *right_; }
    QLineEdit& Bottom() const { return *bottom_; }
    QCheckBox& Symmetrical() const { return *symmetrical_; }

    /// Tab goes left, right, top, bottom, then to `next`.
    void ChainTabOrder(QWidget* next) const;
    void Show(const Extents& inches) const;
    /// The four extents in inches, each as a float holds it; a symmetrical pair takes the left and top texts.
    Extents Read() const;
    /// All four fields on or off; the mirrored two stay off while the extents are symmetrical.
    void SetEnabled(bool enabled) const;
    /// Brings the fields in line with the box, as checking it does: while it is checked, right and bottom show left
    /// and top and are off.
    void FollowSymmetrical() const;

private:
    void ShowLength(QLineEdit& field, double inches) const;
    float ReadLength(const QLineEdit& field) const;

    const SAppPreferences& prefs_;
    QLineEdit* left_;
    QLineEdit* top_;
    QLineEdit* right_;
    QLineEdit* bottom_;
    QLabel* rightLabel_;
    QLabel* bottomLabel_;
    QCheckBox* symmetrical_;
};

/// The colour button, its swatch and the canvas picker beside it, for the colour kept in `stored`. Owned by `parent`.
class ColourChooser : public QObject {
public:
    ColourChooser(QWidget& parent, const QString& button_text, QColor& stored);

    QPushButton& Button() const { return *button_; }
    CColorSwatch& Swatch() const { return *swatch_; }
    QToolButton& Picker() const { return *picker_; }

    /// Shows `colour` and keeps it, unless it is no colour.
    void Take(const QColor& colour) const;

private:
    QColor& stored_;
    QPushButton* button_;
    CColorSwatch* swatch_;
    QToolButton* picker_;
};

} // namespace ov::app
