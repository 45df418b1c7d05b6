#include "canvas/ui/background_fields.h"

#include <QDoubleValidator>
#include <QIcon>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>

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

QString ShortestExtentText(double inches, DisplayUnit unit)
{
    return QLocale().toString(InchesToUserUnits(inches, unit), 'g', QLocale::FloatingPointShortest);
}

double ExtentInches(const QLineEdit& field, DisplayUnit unit)
{
    return UserUnitsToInches(QLocale().toDouble(field.text()), unit);
}

} // namespace ov::app
