#include "l10n/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>

namespace questory {

QStringList supportedLanguages()
{
    return {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"),
            QStringLiteral("fr"), QStringLiteral("it")};
}

QString catalogueLanguage(const QString &localeName)
{
    if (localeName.trimmed().isEmpty())
        return {};
    // QLocale parses both "fr_CA" and "fr-CA" and maps deprecated codes ("iw" -> Hebrew);
    // a name it cannot read becomes the C locale, which matches nothing below.
    const QLocale locale(localeName);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return {};
    const QString code = QLocale::languageToCode(locale.language());
    return supportedLanguages().contains(code) ? code : QString();
}

QString resolveLanguage(const QStringList &preferredLanguages)
{
    for (const QString &name : preferredLanguages) {
        const QString code = catalogueLanguage(name);
        if (!code.isEmpty())
            return code;
    }
    return QStringLiteral("de");
}

QString systemLanguage()
{
    return resolveLanguage(QLocale::system().uiLanguages());
}

bool installCatalogue(QCoreApplication &app, const QString &languageCode, QTranslator &translator)
{
    const QString code = catalogueLanguage(languageCode);
    if (code.isEmpty())
        return false;
    const QString path = QStringLiteral(":/i18n/questory_%1.qm").arg(code);
    // Check first: load() empties the translator even when it fails.
    if (!QFile::exists(path))
        return false;
    app.removeTranslator(&translator);
    if (!translator.load(path))
        return false;
    return app.installTranslator(&translator);
}

} // namespace questory
