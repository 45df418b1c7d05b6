// Which of a printer's quality names belong with a favourite's or a profile's quality.
#include "colour/ui/add_fav_profile_dlg.h"
#include "shell/core/text_helpers.h"

#include <cstdlib>

namespace ov::app {

namespace {

constexpr int kRelatedPrefix = 4;

/// The number a text begins with, read as the C library reads it.
int LeadingNumber(const QByteArray& text)
{
    return std::atoi(text.constData());
}

} // namespace

bool IsRelatedQuality(const QString& name, const QString& reference, bool ignore_case)
{
    const QByteArray a = name.toLatin1();
    const QByteArray b = reference.toLatin1();
    if (const int number = LeadingNumber(b); number != 0 && LeadingNumber(a) == number)
        return true;
    const std::string_view left(a.constData(), static_cast<std::size_t>(a.size()));
    const std::string_view right(b.constData(), static_cast<std::size_t>(b.size()));
    return (ignore_case ? CommonPrefixLengthNoCase(left, right) : CommonPrefixLength(left, right)) > kRelatedPrefix;
}

} // namespace ov::app
