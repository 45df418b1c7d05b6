#include "qt/translation.h"

#include "qt/application.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>

namespace ov::qt {
namespace {

constexpr const char* kStore = "localization";
constexpr const char* kLanguageKey = "OrvalestraLocalizationName";

} // namespace

QString stored_language()
{
    return QSettings(kOrganisation, kStore).value(kLanguageKey).toString();
}

void store_language(const QString& name)
{
    QSettings(kOrganisation, kStore).setValue(kLanguageKey, name);
}

void LoadTranslation(const QString& program, QTranslator& translator)
{
    const QString wanted = stored_language();
    for (const Language& language : kLanguages)
        if (wanted.compare(language.name, Qt::CaseInsensitive) == 0 &&
            translator.load(QString(":/%1_%2.qm").arg(program, language.code)))
            QCoreApplication::installTranslator(&translator);
}

} // namespace ov::qt
