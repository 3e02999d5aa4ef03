#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

namespace questory {

// The interface languages with a bundled catalogue, in the order the app offers them:
// "de", "en", "es", "fr", "it".
QStringList supportedLanguages();

// The supported language of a locale name, ignoring region and script ("it_CH" and "it"
// give "it", "en-GB" gives "en"); deprecated codes are mapped first. Empty when the
// locale's language has no catalogue.
QString catalogueLanguage(const QString &localeName);

// The first of the preferred languages (most preferred first, as in
// QLocale::uiLanguages()) that has a catalogue; German when none has.
QString resolveLanguage(const QStringList &preferredLanguages);

// resolveLanguage() applied to the operating system's preferred languages.
QString systemLanguage();

// Loads the catalogue of languageCode (a code or locale name, see catalogueLanguage) from
// ":/i18n/questory_<code>.qm" into translator and (re)installs it in app, so the previous
// language of that translator stops applying. Returns false, leaving the installed
// catalogue as it was, when the language has no catalogue. Installing posts a
// LanguageChange event; QML texts follow once the engine is retranslated.
bool installCatalogue(QCoreApplication &app, const QString &languageCode, QTranslator &translator);

} // namespace questory
