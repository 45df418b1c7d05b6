// The language of the user interface: one setting for all programs, one catalogue per program and language.
#pragma once

#include <QString>

class QTranslator;

namespace ov::qt {

struct Language {
    const char* name; ///< as it is stored
    const char* code; ///< ends a catalogue's name
};

/// The languages besides English.
inline constexpr Language kLanguages[] = {
    {"Spanish", "es"}, {"French", "fr"}, {"German", "de"}, {"Russian", "ru"}, {"Swedish", "sv"},
};

/// Empty when none was chosen.
QString stored_language();
void store_language(const QString& name);

/// Installs `translator` with the program's catalogue for the stored language, and with it Qt's own. Without the
/// program's catalogue the texts stay English.
void LoadTranslation(const QString& program, QTranslator& translator);

} // namespace ov::qt
