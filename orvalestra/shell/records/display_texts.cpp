/*
 * Byte counts are scaled by binary units, and the texts are looked up through Qt's translation
 * system, so they follow the installed translator.
 */
#include "shell/records/display_texts.h"

#include "shell/core/text_helpers.h"

#include <QCoreApplication>

namespace ov::app {
namespace {

constexpr std::int64_t kKiB = std::int64_t{1} << 10;
constexpr std::int64_t kMiB = std::int64_t{1} << 20;
constexpr std::int64_t kGiB = std::int64_t{1} << 30;
constexpr std::size_t kTranslationKeyBytes = 256;

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ov::app::DisplayTexts)
};

} // namespace

QString FormatByteSize(std::int64_t bytes)
{
    if (bytes < kKiB)
        return bytes == 1 ? Texts::tr("1 byte") : Texts::tr("%1 bytes").arg(bytes);
    if (bytes < kMiB) {
        // The shift drops the remainder: 2560 bytes show as 2 KiBs.
        const std::int64_t kib = bytes >> 10;
        return kib == 1 ? Texts::tr("1 KiB") : Texts::tr("%1 KiBs").arg(kib);
    }
    // The division is in floating point to keep a fraction: 2621440 bytes show as 2.5 MiBs.
    if (bytes < kGiB)
        return (bytes >> 20) == 1 ? Texts::tr("1 MiB")
                                  : Texts::tr("%1 MiBs").arg(static_cast<double>(bytes) / kMiB, 0, 'f', 1);
    return (bytes >> 30) == 1 ? Texts::tr("1 GiB")
                              : Texts::tr("%1 GiBs").arg(static_cast<double>(bytes) / kGiB, 0, 'f', 1);
}

QString UnitSuffix(DisplayUnit unit)
{
    switch (unit) {
    case DisplayUnit::Inches:
        return Texts::tr("\"");
    case DisplayUnit::Centimetres:
        return Texts::tr("cm");
    }
    return {};
}

QString TranslateText(const QString& text)
{
    // The string must outlive the call that reads its pointer. A text over the limit is looked up,
    // and returned if untranslated, in its cut form.
    const std::string key = CopyToLocal8Bit(text.toStdString(), kTranslationKeyBytes);
    return QCoreApplication::translate("QObject", key.c_str());
}

int Local8BitLength(const QString& text)
{
    // Counts UTF-8 bytes, not characters: "é" counts as 2.
    return static_cast<int>(text.toUtf8().size());
}

} // namespace ov::app
