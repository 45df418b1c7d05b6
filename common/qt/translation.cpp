/*
 * Keeps the chosen language in a settings store that does not depend on the running program, and
 * turns it into installed translators. LoadTranslation looks the stored name up in kLanguages, so
 * a new choice shows only once it is called again.
 */
#include "qt/translation.h"

#include "qt/application.h"

#include <QCoreApplication>
#include <QLibraryInfo>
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
    for (const Language& language : kLanguages) {
        if (wanted.compare(language.name, Qt::CaseInsensitive) != 0 ||
            !translator.load(QString(":/%1_%2.qm").arg(program, language.code)))
            continue;
        // The application keeps only a pointer, so the caller's translator has to live as long as
        // its texts are wanted. For Sample in German the catalogue is ":/Sample_de.qm".
        QCoreApplication::installTranslator(&translator);
        // Qt's own texts, such as those of the standard buttons, follow; it leaves with the program's catalogue.
        auto* own_texts = new QTranslator(&translator);
        if (own_texts->load(QString("qt_%1").arg(language.code),
                            QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(own_texts);
    }
}

} // namespace ov::qt
