/*
 * Reads typed page sizes, holds them to a printer's limits and formats sizes for display.
 * ReadCustomSize turns display units into inches and CheckCustomSizeLimits compares in inches,
 * converting the limits back just for its message. Both describe a refusal as a SizeProblem,
 * translated in the CCustomSizeDlg context.
 */
#include "printing/model/custom_size_rules.h"

#include "shell/records/display_texts.h"

#include <QCoreApplication>

namespace ov::app {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CCustomSizeDlg)
};

std::optional<float> ReadField(const QString& text, const QLocale& locale)
{
    bool ok = false;
    const float value = locale.toFloat(text.trimmed(), &ok);
    // An empty field fails the conversion as well. The locale sets the decimal sign: "8,5" reads
    // as 8.5 in a German one.
    if (!ok || value < 0)
        return std::nullopt;
    return value;
}

QString AreaText(const char* pattern, float width, float length, DisplayUnit unit, const QLocale& locale)
{
    const QString suffix = UnitSuffix(unit);
    // The pattern arrives as a variable, which the translation tools cannot collect, so the
    // callers mark their literals with QT_TRANSLATE_NOOP. Passing the four texts in one arg call
    // fills the places in a single pass.
    return Texts::tr(pattern).arg(locale.toString(static_cast<double>(InchesToUserUnits(width, unit)), 'g', 6), suffix,
                                  locale.toString(static_cast<double>(InchesToUserUnits(length, unit)), 'g', 6),
                                  suffix);
}

} // namespace

std::optional<SizeInches> ReadCustomSize(const QString& width, const QString& height, DisplayUnit unit,
                                         const QLocale& locale, SizeProblem& problem)
{
    // Both fields are read before either is judged, so that one message can name both.
    const std::optional<float> w = ReadField(width, locale);
    const std::optional<float> h = ReadField(height, locale);
    if (!w || !h) {
        problem.title = Texts::tr("Enter proper dimensions");
        problem.text = Texts::tr("Please enter correct ") + (!w && !h ? Texts::tr("width and height.")
                                                             : !w     ? Texts::tr("width.")
                                                                      : Texts::tr("height."));
        return std::nullopt;
    }
    return SizeInches{UserUnitsToInches(*w, unit), UserUnitsToInches(*h, unit)};
}

std::optional<SizeProblem> CheckCustomSizeLimits(SizeInches size, const CustomSizeLimits& limits, bool check_minimum,
                                                 DisplayUnit unit, const QLocale& locale)
{
    // A typed size went through display units and two decimals: the printer's own maximum typed back must pass.
    constexpr float kSlack = 1e-4f;
    // Comes first, so a size too wide and also too short is reported as too big.
    if (size.width > limits.max_width + kSlack || size.height > limits.max_length + kSlack)
        return SizeProblem{
            Texts::tr("Size is too big"),
            AreaText(QT_TRANSLATE_NOOP("CCustomSizeDlg",
                                       "Chosen size is bigger than maximum printable area of the current printer (%1 "
                                       "%2 by %3 %4)"),
                     limits.max_width, limits.max_length, unit, locale)};
    // The slack works downwards here: with a minimum of 8, a width of 7.99995 passes and 7.99 does
    // not.
    if (check_minimum && (size.width < limits.min_width - kSlack || size.height < limits.min_length - kSlack))
        return SizeProblem{
            Texts::tr("Size is too small"),
            AreaText(QT_TRANSLATE_NOOP("CCustomSizeDlg",
                                       "Chosen size is smaller than minimal printable area of the current printer (%1 "
                                       "%2 by %3 %4)"),
                     limits.min_width, limits.min_length, unit, locale)};
    return std::nullopt;
}

QString FormatSizeField(float inches, DisplayUnit unit, const QLocale& locale)
{
    return locale.toString(static_cast<double>(InchesToUserUnits(inches, unit)), 'f', 2);
}

} // namespace ov::app
