/*
 * Makes the length fields, the extent grid and the colour button that the dialogs embed. Outside
 * the fields a length is in inches; inside them it is text in the display unit and the user's
 * locale. ExtentFields keeps no numbers of its own: the four texts are its state, and the unit is
 * asked from the preferences at each conversion. ColourChooser writes a new colour straight into
 * the caller's variable, which has to outlive it.
 */
#include "canvas/ui/background_fields.h"

#include "corrections/ui/color_swatch.h"
#include "shell/records/app_preferences.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>

#include <array>
#include <charconv>

namespace ov::app {

QLineEdit* MakeExtentField(QWidget* parent, const char* name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    // The limits hold for the number as typed, in the display unit and not in inches, and standard
    // notation keeps out exponents such as 1e2. A text put in by setText() is not held to them.
    auto* validator = new QDoubleValidator(0.0, 100.0, 3, field);
    validator->setNotation(QDoubleValidator::StandardNotation);
    field->setValidator(validator);
    return field;
}

QToolButton* MakePickerButton(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setIcon(QIcon(QStringLiteral(":/new/prefix1/Resources/ColorSampler.svg")));
    return button;
}

QString ExtentText(double inches, DisplayUnit unit)
{
    return QStringLiteral("%L1").arg(InchesToUserUnits(inches, unit), 0, 'f', 3);
}

QString ShortestExtentText(float inches, DisplayUnit unit)
{
    // The dialogs keep lengths as floats: their own shortest digits, not a double's of the same value.
    std::array<char, 32> digits{};
    // As a float, 0.1 comes out of to_chars as "0.1"; widened to a double it would print as
    // 0.10000000149011612.
    const float value = InchesToUserUnits(inches, unit);
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    // to_chars writes a plain point and minus whatever the locale, so both are exchanged;
    // otherwise ExtentInches() would misread the text where the decimal sign is a comma.
    const QLocale locale;
    return QString::fromLatin1(digits.data(), static_cast<qsizetype>(end - digits.data()))
        .replace(QLatin1Char('.'), locale.decimalPoint())
        .replace(QLatin1Char('-'), locale.negativeSign());
}

double ExtentInches(const QLineEdit& field, DisplayUnit unit)
{
    return UserUnitsToInches(QLocale().toDouble(field.text()), unit);
}

ExtentFields::ExtentFields(QGroupBox& box, const SAppPreferences& preferences, const ExtentLabels& labels)
    : QObject(&box), prefs_(preferences)
{
    left_ = MakeExtentField(&box, "Left");
    top_ = MakeExtentField(&box, "Top");
    right_ = MakeExtentField(&box, "Right");
    bottom_ = MakeExtentField(&box, "Bottom");
    rightLabel_ = new QLabel(labels.right, &box);
    bottomLabel_ = new QLabel(labels.bottom, &box);
    symmetrical_ = new QCheckBox(labels.symmetrical, &box);
    auto* grid = new QGridLayout(&box);
    grid->addWidget(new QLabel(labels.left, &box), 0, 0);
    grid->addWidget(left_, 0, 1);
    grid->addWidget(new QLabel(labels.top, &box), 0, 2);
    grid->addWidget(top_, 0, 3);
    grid->addWidget(rightLabel_, 1, 0);
    grid->addWidget(right_, 1, 1);
    grid->addWidget(bottomLabel_, 1, 2);
    grid->addWidget(bottom_, 1, 3);
    grid->addWidget(symmetrical_, 2, 0, 1, 4);

    connect(symmetrical_, &QCheckBox::toggled, this, &ExtentFields::FollowSymmetrical);
    // The raw text is copied when editing ends with Enter or a loss of focus, not at each key.
    // Until then the mirrored field keeps its old text, which is why Read() copies again.
    connect(top_, &QLineEdit::editingFinished, this, [this] {
        if (symmetrical_->isChecked())
            bottom_->setText(top_->text());
    });
    connect(left_, &QLineEdit::editingFinished, this, [this] {
        if (symmetrical_->isChecked())
            right_->setText(left_->text());
    });
}

void ExtentFields::ChainTabOrder(QWidget* next) const
{
    // The default order would be that of creation: left, top, right, bottom. Each link starts from
    // the field where the last one ended.
    QWidget::setTabOrder(left_, right_);
    QWidget::setTabOrder(right_, top_);
    QWidget::setTabOrder(top_, bottom_);
    QWidget::setTabOrder(bottom_, next);
}

void ExtentFields::Show(const Extents& inches) const
{
    ShowLength(*left_, inches.left);
    ShowLength(*top_, inches.top);
    ShowLength(*right_, inches.right);
    ShowLength(*bottom_, inches.bottom);
}

Extents ExtentFields::Read() const
{
    // Reading can change what is shown: with left at "1.5", right at "2" and the box checked,
    // right becomes "1.5" before the four are read.
    if (symmetrical_->isChecked()) {
        bottom_->setText(top_->text());
        right_->setText(left_->text());
    }
    return {ReadLength(*left_), ReadLength(*top_), ReadLength(*right_), ReadLength(*bottom_)};
}

void ExtentFields::SetEnabled(bool enabled) const
{
    for (QLineEdit* field : {left_, top_, right_, bottom_})
        field->setEnabled(enabled);
    if (enabled && symmetrical_->isChecked()) {
        right_->setEnabled(false);
        bottom_->setEnabled(false);
    }
}

void ExtentFields::FollowSymmetrical() const
{
    const bool on = symmetrical_->isChecked();
    if (on) {
        // The value passes through inches and comes back in its shortest form, so beside a left
        // field of "1.500" the right one shows "1.5".
        right_->setText(ShortestExtentText(ReadLength(*left_), prefs_.Units()));
        bottom_->setText(ShortestExtentText(ReadLength(*top_), prefs_.Units()));
    }
    // Fields switched off with the rest stay off when the mirroring ends.
    const bool editable = !on && left_->isEnabled();
    right_->setEnabled(editable);
    bottom_->setEnabled(editable);
    rightLabel_->setEnabled(!on);
    bottomLabel_->setEnabled(!on);
}

void ExtentFields::ShowLength(QLineEdit& field, double inches) const
{
    field.setText(ExtentText(inches, prefs_.Units()));
}

float ExtentFields::ReadLength(const QLineEdit& field) const
{
    return static_cast<float>(ExtentInches(field, prefs_.Units()));
}

ColourChooser::ColourChooser(QWidget& parent, const QString& button_text, QColor& stored)
    : QObject(&parent), stored_(stored)
{
    button_ = new QPushButton(button_text, &parent);
    // A push button in a dialog is auto-default unless told otherwise, and Enter in a length field
    // could then open the colour dialog.
    button_->setAutoDefault(false);
    swatch_ = new CColorSwatch(&parent);
    swatch_->setObjectName(QStringLiteral("Swatch"));
    swatch_->setMinimumSize(48, 20);
    picker_ = MakePickerButton(&parent, "FillPicker");
    swatch_->SetColor(stored_);
    connect(button_, &QPushButton::clicked, this,
            [this] { Take(QColorDialog::getColor(swatch_->Color(), button_->window())); });
}

void ColourChooser::Take(const QColor& colour) const
{
    // Cancelling the colour dialog gives an invalid colour, which must not replace the stored one.
    if (!colour.isValid())
        return;
    swatch_->SetColor(colour);
    stored_ = colour;
}

} // namespace ov::app
