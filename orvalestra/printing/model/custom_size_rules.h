// The checks of a custom page size: the typed width and height read in the user's locale and display unit, and held
// to what the current printer can print. Every size is in inches.
#pragma once

#include "shell/core/units.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace ov::app {

struct CustomSizeLimits {
    float max_width = 0;
    float max_length = 0;
    float min_width = 0;
    float min_length = 0;
};

/// A warning box's title and text.
struct SizeProblem {
    QString title;
    QString text;

    bool operator==(const SizeProblem&) const = default;
};

struct SizeInches {
    float width = 0;
    float height = 0;
};

/// Reads the two fields; a text that is not a number, or a negative one, is refused with "Enter proper dimensions".
/// Zero passes.
std::optional<SizeInches> ReadCustomSize(const QString& width, const QString& height, DisplayUnit unit,
                                         const QLocale& locale, SizeProblem& problem);

/// "Size is too big" above the maximum printable area; with `check_minimum`, "Size is too small" below the printer's
/// minimum. Sizes equal to a limit pass.
std::optional<SizeProblem> CheckCustomSizeLimits(SizeInches size, const CustomSizeLimits& limits, bool check_minimum,
                                                 DisplayUnit unit, const QLocale& locale);

/// A size of 1 inch or less in either direction is never taken.
inline bool IsUsableCustomSize(SizeInches size)
{
    return size.width > 1.0f && size.height > 1.0f;
}

/// "%L1" with two decimals, in display units.
QString FormatSizeField(float inches, DisplayUnit unit, const QLocale& locale);

} // namespace ov::app
