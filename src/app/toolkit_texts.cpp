/*
 * Serves a small built-in table of interface strings as a QTranslator. Each id maps to one text
 * per supported language, setLanguage picks which column translate reads, and the licence count id
 * is split into a singular and a plural entry by the count n. Ids missing from the table give an
 * empty string, which the translation machinery treats as no translation from this translator.
 */
#include "app/toolkit_texts.h"

#include <QHash>

namespace questory {

namespace {

// One row of the table: the text of one id in each language, as UTF-8 literals.
struct Texts
{
    const char *de;
    const char *en;
    const char *es;
    const char *fr;
    const char *it;
};

// "%n" is filled in by the caller's count; the plural form is picked below.
const QHash<QByteArray, Texts> &table()
{
    // A function-local static, built once on first use and shared by every ToolkitTexts instance.
    static const QHash<QByteArray, Texts> texts = {
        {"toolkitViewLicenses", {"Lizenzen ansehen", "View licenses", "Ver licencias", "Afficher les licences", "Visualizza licenze"}},
        {"toolkitLicenses", {"Lizenzen", "Licenses", "Licencias", "Licences", "Licenze"}},
        {"toolkitLicenseCountOne", {"1 Lizenz", "1 license", "1 licencia", "1 licence", "1 licenza"}},
        {"toolkitLicenseCountMany", {"%n Lizenzen", "%n licenses", "%n licencias", "%n licences", "%n licenze"}},
        {"toolkitOk", {"OK", "OK", "Aceptar", "OK", "OK"}},
        {"toolkitSelectDate", {"Datum auswählen", "Select date", "Seleccionar fecha", "Sélectionner une date", "Seleziona data"}},
        {"toolkitSelectYear", {"Jahr auswählen", "Select year", "Seleccionar año", "Sélectionner une année", "Seleziona anno"}},
        {"toolkitPreviousMonth", {"Vorheriger Monat", "Previous month", "Mes anterior", "Mois précédent", "Mese precedente"}},
        {"toolkitNextMonth", {"Nächster Monat", "Next month", "Mes siguiente", "Mois suivant", "Mese successivo"}},
        {"toolkitBack", {"Zurück", "Back", "Atrás", "Retour", "Indietro"}},
        {"toolkitVersion", {"Version %1", "Version %1", "Versión %1", "Version %1", "Versione %1"}},
    };
    return texts;
}

} // namespace

ToolkitTexts::ToolkitTexts(QObject *parent)
    : QTranslator(parent)
{
}

void ToolkitTexts::setLanguage(const QString &languageCode)
{
    static const QStringList known = {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"),
                                      QStringLiteral("fr"), QStringLiteral("it")};
    // Unknown codes fall back to English, so "pt" or an empty code selects the English column.
    m_language = known.contains(languageCode) ? languageCode : QStringLiteral("en");
}

// Context and disambiguation are ignored: the id alone selects the text.
QString ToolkitTexts::translate(const char *, const char *sourceText, const char *, int n) const
{
    if (!sourceText)
        return {};
    QByteArray id(sourceText);
    // The one plural id: n == 1 picks the singular row; any other n, including 0 and the default
    // -1, picks the %n row.
    if (id == "toolkitLicenseCount")
        id = n == 1 ? "toolkitLicenseCountOne" : "toolkitLicenseCountMany";
    const auto it = table().constFind(id);
    if (it == table().constEnd())
        return {};
    const Texts &t = *it;
    // Any language but de, es, fr and it reads the English column; setLanguage only ever stores
    // one of the five codes.
    const char *text = m_language == QLatin1String("de")   ? t.de
                       : m_language == QLatin1String("es") ? t.es
                       : m_language == QLatin1String("fr") ? t.fr
                       : m_language == QLatin1String("it") ? t.it
                                                            : t.en;
    // The literals are UTF-8, so umlauts and accents survive the conversion.
    return QString::fromUtf8(text);
}

} // namespace questory
