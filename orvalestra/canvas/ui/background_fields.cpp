#include "canvas/ui/background_fields.h"

#include <QDoubleValidator>
#include <QIcon>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>

#include <array>
#include <charconv>

namespace ov::app {

QLineEdit* MakeExtentField(QWidget* parent, const char* name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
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
    const float value = InchesToUserUnits(inches, unit);
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    const QLocale locale;
    return QString::fromLatin1(digits.data(), static_cast<qsizetype>(end - digits.data()))
        .replace(QLatin1Char('.'), locale.decimalPoint())
        .replace(QLatin1Char('-'), locale.negativeSign());
}

double ExtentInches(const QLineEdit& field, DisplayUnit unit)
{
    return UserUnitsToInches(QLocale().toDouble(field.text()), unit);
}

} // namespace ov::app
