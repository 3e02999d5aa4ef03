/*
 * Checks the translation catalogues at each stage, from the .ts source files through the compiled
 * catalogues embedded as resources to a catalogue installed on the running application. The
 * helpers read message ids from the sources, look texts up in a private QTranslator, collect
 * placeholders and fill arguments the way callers do, and the test slots combine them. Each X_data
 * slot fills rows that QtTest feeds one by one to slot X, which fetches the columns. The last slot
 * installs and removes a translator on the application, so it changes global state that qtTrId
 * reads.
 */
#include "l10n/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace questory;

namespace {

// Expected verbatim after the localised labels in the third block of the attribution notice.
const QString srdSource = QStringLiteral("https://dnd.wizards.com/resources/systems-reference-document");
const QString ccByLicence = QStringLiteral("https://creativecommons.org/licenses/by/4.0/");

// Message ids of a catalogue source file, in file order.
QStringList tsKeys(const QString &language)
{
    // QUESTORY_L10N_DIR is a string literal joined to the pattern at compile time, so "de" names
    // questory_de.ts in that directory; a missing file gives an empty list, which then fails the
    // comparison with English instead of crashing.
    QFile file(QStringLiteral(QUESTORY_L10N_DIR "/questory_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList keys;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // Only message elements count, in document order; a message without an id attribute adds
        // an empty string, which the uniqueness check in everyLanguageHasTheSameKeys can catch.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("message"))
            keys << xml.attributes().value(QLatin1String("id")).toString();
    }
    // A parse error drops the partial list, so a truncated file cannot pass as a file whose keys
    // were simply fewer.
    return xml.hasError() ? QStringList() : keys;
}

// Returns the placeholder tokens of a text, sorted, so that two texts compare equal when they hold
// the same tokens in any order.
QStringList placeholders(const QString &text)
{
    // Matches a percent sign followed by digits or by n; captured(0) keeps the sign, so "Round %2
    // of %1" yields ["%1", "%2"] after sorting.
    static const QRegularExpression pattern(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (const auto &match : pattern.globalMatch(text))
        found << match.captured(0);
    found.sort();
    return found;
}

// The compiled catalogue of a language, as the program embeds it.
struct Catalogue
{
    // Loads the compiled catalogue from the resource path, so the test reads what the program
    // ships and not the source file; loaded records whether that worked.
    explicit Catalogue(const QString &language)
    {
        loaded = translator.load(QStringLiteral(":/i18n/questory_%1.qm").arg(language));
    }
    QString text(const QString &key) const
    {
        // Looks the key up with a null context, as qtTrId ids are stored; a key the catalogue
        // lacks comes back as an empty string, which the checks below rely on.
        return translator.translate(nullptr, key.toUtf8().constData());
    }
    // Owned by this object and never installed on the application, so these lookups leave the
    // global translation state untouched.
    QTranslator translator;
    bool loaded = false;
};

// Applies the arguments in the catalogue's documented order, as callers do.
QString format(QString text, const QVariantList &args)
{
    // Integers go through arg(int), other values through their string form, one argument per call:
    // range {-5, 30} turns "between %1 and %2" into "between -5 and %2", then "between -5 and 30".
    for (const QVariant &arg : args)
        text = arg.typeId() == QMetaType::Int ? text.arg(arg.toInt()) : text.arg(arg.toString());
    return text;
}

} // namespace

// QtTest runs these private slots in declaration order, so installingSwitchesTheLanguage comes
// last and the earlier slots see no installed catalogue.
class CatalogueTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The English source is the reference key list: it must hold at least 298 ids, none repeated,
    // since a duplicate would make the set smaller than the list.
    void everyLanguageHasTheSameKeys()
    {
        const QStringList english = tsKeys(QStringLiteral("en"));
        // The 298 texts the screens started with, plus those the program added since.
        QVERIFY2(english.size() >= 298, qPrintable(QString::number(english.size())));
        QCOMPARE(QSet<QString>(english.begin(), english.end()).size(), english.size());
        // Each supported language must list the same ids in the same order, so a catalogue with a
        // missing, extra or moved message fails here.
        for (const QString &language : supportedLanguages())
            QCOMPARE(tsKeys(language), english);
    }

    void everyKeyTranslatedWithTheSamePlaceholders_data()
    {
        QTest::addColumn<QString>("language");
        // One row per supported language, named after it.
        for (const QString &language : supportedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyKeyTranslatedWithTheSamePlaceholders()
    {
        QFETCH(QString, language);
        const Catalogue english(QStringLiteral("en"));
        const Catalogue catalogue(language);
        QVERIFY(english.loaded);
        QVERIFY(catalogue.loaded);

        int parametrised = 0;
        // Iterates the English source ids, so a key present only in another language's file is not
        // checked here.
        for (const QString &key : tsKeys(QStringLiteral("en"))) {
            const QString text = catalogue.text(key);
            // An empty text means the compiled catalogue lacks the key or holds it untranslated.
            QVERIFY2(!text.isEmpty(), qPrintable(key));
            const QStringList expected = placeholders(english.text(key));
            // Sorted lists make word order free: English "%1 of %2" and a translation "%2 / %1"
            // both give ["%1", "%2"], while a dropped or extra placeholder fails.
            QVERIFY2(placeholders(text) == expected, qPrintable(key + QStringLiteral(": ") + text));
            // QString::arg fills the lowest number first, so the numbers must run 1..n.
            for (int i = 0; i < expected.size(); ++i)
                QCOMPARE(expected.at(i), QStringLiteral("%%1").arg(i + 1));
            // Counts keys with at least one placeholder, checked against the minimum of 23 below.
            parametrised += expected.isEmpty() ? 0 : 1;
        }
        // The 23 parametrised texts the screens started with, plus those added since.
        QVERIFY2(parametrised >= 23, qPrintable(QString::number(parametrised)));
        // The application name stays the same in every language, and an unknown id returns an
        // empty string rather than the id.
        QCOMPARE(catalogue.text(QStringLiteral("appName")), QStringLiteral("Questory"));
        QCOMPARE(catalogue.text(QStringLiteral("noSuchKey")), QString());
    }

    void formattedMessages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QString>("expected");

        // The row name joins language, key and expected text, so a failing row identifies its case
        // in the output.
        const auto row = [](const char *language, const char *key, const QVariantList &args,
                            const QString &expected) {
            QTest::addRow("%s %s %s", language, key, qPrintable(expected))
                << QString::fromLatin1(language) << QString::fromLatin1(key) << args << expected;
        };
        const QVariantList aria{QStringLiteral("Aria")};
        const QVariantList goblin{QStringLiteral("Goblin")};
        const QVariantList campaign{QStringLiteral("Phandelver")};
        // Integers, so format uses arg(int); the negative bound checks that the minus sign
        // survives.
        const QVariantList range{-5, 30};
        const QVariantList summary{2, 5, 1};
        // The same Italian phrase serves in every language, showing that a text argument passes
        // through untranslated.
        const QVariantList failure{QStringLiteral("Disco pieno")};

        // Zero arguments must still be filled in, not left as placeholders.
        row("en", "healthyParty", {0, 0}, QStringLiteral("0/0 healthy"));
        row("en", "encounterSummary", {1, 0, 0}, QStringLiteral("Round 1 • 0 combatants • 0 defeated"));
        row("en", "integerRangeValidation", range, QStringLiteral("Enter an integer between -5 and 30."));
        row("en", "integerRangeValidation", {1, 100000}, QStringLiteral("Enter an integer between 1 and 100000."));
        row("en", "bestiaryHeading", {322}, QStringLiteral("SRD 5.1 bestiary and custom enemies (322)"));
        row("en", "turnOf", aria, QStringLiteral("Aria's turn"));
        row("en", "removeMonsterConfirmMessage", goblin,
            QStringLiteral("Goblin will be removed from your personal bestiary."));
        row("en", "sessionNumber", {4}, QStringLiteral("Session 4"));
        row("en", "dungeonSaved", {QStringLiteral("/home/gm/Documents/dungeon.png")},
            QStringLiteral("Dungeon saved to: /home/gm/Documents/dungeon.png"));
        // A text argument is inserted as it is, even when it looks like a placeholder.
        row("en", "errorMessage", {QStringLiteral("100% of %1")}, QStringLiteral("Error: 100% of %1"));

        row("de", "turnOf", aria, QStringLiteral("Arias Zug"));
        row("es", "turnOf", aria, QStringLiteral("Turno de Aria"));
        row("fr", "turnOf", aria, QStringLiteral("Tour de Aria"));
        row("it", "turnOf", aria, QStringLiteral("Turno di Aria"));
        row("de", "deleteCharacterConfirm", aria, QStringLiteral("Aria löschen?"));
        row("es", "deleteCharacterConfirm", aria, QStringLiteral("¿Eliminar a Aria?"));
        row("fr", "deleteCharacterConfirm", aria, QStringLiteral("Supprimer Aria ?"));
        row("it", "deleteCharacterConfirm", aria, QStringLiteral("Eliminare Aria?"));
        row("de", "damageCharacter", aria, QStringLiteral("Aria Schaden zufügen"));
        row("es", "damageCharacter", aria, QStringLiteral("Dañar a Aria"));
        row("fr", "damageCharacter", aria, QStringLiteral("Blesser Aria"));
        row("it", "damageCharacter", aria, QStringLiteral("Danno a Aria"));
        row("de", "healCharacter", aria, QStringLiteral("Aria heilen"));
        row("es", "healCharacter", aria, QStringLiteral("Curar a Aria"));
        row("fr", "healCharacter", aria, QStringLiteral("Soigner Aria"));
        row("it", "healCharacter", aria, QStringLiteral("Cura Aria"));
        row("de", "dungeonMasterName", aria, QStringLiteral("SL: Aria"));
        row("es", "dungeonMasterName", aria, QStringLiteral("DM: Aria"));
        row("fr", "dungeonMasterName", aria, QStringLiteral("MJ : Aria"));
        row("it", "dungeonMasterName", aria, QStringLiteral("DM: Aria"));
        row("de", "roundNumber", {3}, QStringLiteral("Runde 3"));
        row("es", "roundNumber", {3}, QStringLiteral("Asalto 3"));
        row("fr", "roundNumber", {3}, QStringLiteral("Round 3"));
        row("it", "roundNumber", {3}, QStringLiteral("Round 3"));
        row("de", "sessionNumber", {4}, QStringLiteral("Sitzung 4"));
        row("es", "sessionNumber", {4}, QStringLiteral("Sesión 4"));
        row("fr", "sessionNumber", {4}, QStringLiteral("Session 4"));
        row("it", "sessionNumber", {4}, QStringLiteral("Sessione 4"));
        row("de", "integerRangeValidation", range,
            QStringLiteral("Gib eine ganze Zahl zwischen -5 und 30 ein."));
        row("es", "integerRangeValidation", range,
            QStringLiteral("Introduce un número entero entre -5 y 30."));
        row("fr", "integerRangeValidation", range, QStringLiteral("Saisissez un entier entre -5 et 30."));
        row("it", "integerRangeValidation", range, QStringLiteral("Inserisci un intero tra -5 e 30."));
        row("de", "addPartyDescription", campaign,
            QStringLiteral("Füge die Helden und NSC von Phandelver hinzu."));
        row("es", "addPartyDescription", campaign, QStringLiteral("Añade los héroes y PNJ de Phandelver."));
        row("fr", "addPartyDescription", campaign,
            QStringLiteral("Ajoutez les héros et les PNJ de Phandelver."));
        row("it", "addPartyDescription", campaign,
            QStringLiteral("Aggiungi gli eroi e gli NPC di Phandelver."));
        row("de", "encounterSummary", summary, QStringLiteral("Runde 2 • 5 Kämpfer • 1 besiegt"));
        row("es", "encounterSummary", summary,
            QStringLiteral("Asalto 2 • 5 combatientes • 1 derrotados"));
        row("fr", "encounterSummary", summary, QStringLiteral("Round 2 • 5 combattants • 1 vaincus"));
        row("it", "encounterSummary", summary, QStringLiteral("Round 2 • 5 combattenti • 1 sconfitti"));
        row("de", "errorMessage", failure, QStringLiteral("Fehler: Disco pieno"));
        row("es", "errorMessage", failure, QStringLiteral("Error: Disco pieno"));
        row("fr", "errorMessage", failure, QStringLiteral("Erreur : Disco pieno"));
        row("it", "errorMessage", failure, QStringLiteral("Errore: Disco pieno"));
        row("de", "removeMonsterConfirmMessage", goblin,
            QStringLiteral("Goblin wird aus deinem persönlichen Bestiarium entfernt."));
        row("es", "removeMonsterConfirmMessage", goblin,
            QStringLiteral("Goblin se quitará del bestiario personal."));
        row("fr", "removeMonsterConfirmMessage", goblin,
            QStringLiteral("Goblin sera retiré du bestiaire personnel."));
        row("it", "removeMonsterConfirmMessage", goblin,
            QStringLiteral("Goblin verrà rimosso dal bestiario personale."));

        // Plain texts whose translations are fixed by the product's wording.
        row("de", "oracleTab", {}, QStringLiteral("Orakel"));
        row("es", "oracleTab", {}, QStringLiteral("Oráculo"));
        row("it", "oracleTab", {}, QStringLiteral("L'Oracolo"));
        row("fr", "oracoloTitle", {}, QStringLiteral("Outils de l'Oracle"));
        row("en", "oracoloTitle", {}, QStringLiteral("THE ORACLE"));
        row("de", "close", {}, QStringLiteral("Schließen"));
        row("it", "combat", {}, QStringLiteral("Combattimento"));
        row("es", "copy", {}, QStringLiteral("Copiar"));
        row("it", "sessionFallback", {}, QStringLiteral("Sessione"));
        row("en", "customValue", {}, QStringLiteral("Custom..."));
        row("fr", "largeDungeon", {}, QStringLiteral("Grande · 16 salles"));
    }

    // Loads the row's catalogue afresh, then applies the arguments as callers would.
    void formattedMessages()
    {
        QFETCH(QString, language);
        QFETCH(QString, key);
        QFETCH(QVariantList, args);
        QFETCH(QString, expected);
        const Catalogue catalogue(language);
        QVERIFY(catalogue.loaded);
        QCOMPARE(format(catalogue.text(key), args), expected);
    }

    void attributionNamesTheShippedDocument_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("licence");
        // The label expected before each address; the French rows put a space before the colon.
        QTest::newRow("de") << "de" << "Quelle:" << "Lizenz:";
        QTest::newRow("en") << "en" << "Source:" << "License:";
        QTest::newRow("es") << "es" << "Fuente:" << "Licencia:";
        QTest::newRow("fr") << "fr" << "Source :" << "Licence :";
        QTest::newRow("it") << "it" << "Fonte:" << "Licenza:";
    }

    void attributionNamesTheShippedDocument()
    {
        QFETCH(QString, language);
        QFETCH(QString, source);
        QFETCH(QString, licence);
        const Catalogue catalogue(language);
        const QString notice = catalogue.text(QStringLiteral("bestiaryAttribution"));
        // The notice must consist of three blocks separated by blank lines: the document
        // statement, the republished data note and the source and licence lines.
        const QStringList blocks = notice.split(QStringLiteral("\n\n"));
        QCOMPARE(blocks.size(), 3);
        QVERIFY(blocks.at(0).startsWith(
            QStringLiteral("D&D System Reference Document v5.1, © Wizards of the Coast LLC, ")));
        QVERIFY(blocks.at(0).endsWith(QStringLiteral("(CC BY 4.0).")));
        QVERIFY(blocks.at(1).contains(QStringLiteral("Open5e")));
        QVERIFY(blocks.at(1).contains(QStringLiteral("wotc-srd")));
        // The third block must match exactly: label, space and address, a newline, then the second
        // label, space and address.
        QCOMPARE(blocks.at(2), source + u' ' + srdSource + u'\n' + licence + u' ' + ccByLicence);
        // The notice and the bestiary heading must name revision 5.1 and never 5.2.
        QVERIFY(!notice.contains(QStringLiteral("5.2")));
        const QString heading = catalogue.text(QStringLiteral("bestiaryHeading"));
        QVERIFY(heading.contains(QStringLiteral("5.1")));
        QVERIFY(!heading.contains(QStringLiteral("5.2")));
    }

    void englishAttributionInFull()
    {
        // Pins the English notice word for word, which the per-language checks above only test in
        // parts.
        const Catalogue english(QStringLiteral("en"));
        QCOMPARE(english.text(QStringLiteral("bestiaryAttribution")),
                 QStringLiteral("D&D System Reference Document v5.1, © Wizards of the Coast LLC, "
                                "distributed under the Creative Commons Attribution 4.0 "
                                "International license (CC BY 4.0).\n\n"
                                "Structured data republished by the Open5e API (document slug: "
                                "wotc-srd), also under CC BY 4.0. This app adapts the name, AC, "
                                "HP, DEX modifier, CR, size, and type fields.\n\n"
                                "Source: https://dnd.wizards.com/resources/systems-reference-document\n"
                                "License: https://creativecommons.org/licenses/by/4.0/"));
    }

    // Rows show the expected mapping: the language part is kept whether the separator is an
    // underscore or a hyphen, and unsupported, "C", empty or unparsable names give an empty
    // string.
    void catalogueLanguageOfLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("it_CH") << "it_CH" << "it";
        QTest::newRow("en_GB") << "en_GB" << "en";
        QTest::newRow("en_US") << "en_US" << "en";
        QTest::newRow("de-AT") << "de-AT" << "de";
        QTest::newRow("es-419") << "es-419" << "es";
        QTest::newRow("fr") << "fr" << "fr";
        QTest::newRow("pt") << "pt" << "";
        QTest::newRow("ja_JP") << "ja_JP" << "";
        QTest::newRow("C") << "C" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("unreadable") << "not a locale" << "";
    }

    void catalogueLanguageOfLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QCOMPARE(catalogueLanguage(locale), expected);
    }

    // Per the rows, the first preferred entry whose language part is supported wins, with region
    // and script ignored; a list with no supported entry, including an empty one, gives "de".
    void systemLanguageResolution_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("expected");
        QTest::newRow("only Japanese") << QStringList{"ja"} << "de";
        QTest::newRow("nothing") << QStringList{} << "de";
        QTest::newRow("region ignored") << QStringList{"fr-CA", "en"} << "fr";
        QTest::newRow("first supported wins") << QStringList{"pt-BR", "it-CH", "de"} << "it";
        QTest::newRow("script and region") << QStringList{"zh-Hant-TW", "es-419"} << "es";
        QTest::newRow("English") << QStringList{"en-US", "en"} << "en";
    }

    void systemLanguageResolution()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, expected);
        QCOMPARE(resolveLanguage(preferred), expected);
    }

    // Reuses one translator object for every install, so each later install replaces the earlier
    // language on the application.
    void installingSwitchesTheLanguage()
    {
        // QTEST_GUILESS_MAIN has created the application before any slot runs, so the instance
        // exists here.
        auto &app = *QCoreApplication::instance();
        QTranslator translator;
        QVERIFY(installCatalogue(app, QStringLiteral("fr"), translator));
        QCOMPARE(qtTrId("errorMessage"), QStringLiteral("Erreur : %1"));

        // A locale name with a region is accepted and installs the Italian catalogue in place of
        // the French one.
        QVERIFY(installCatalogue(app, QStringLiteral("it_CH"), translator));
        QCOMPARE(qtTrId("errorMessage"), QStringLiteral("Errore: %1"));
        QCOMPARE(qtTrId("appName"), QStringLiteral("Questory"));

        // An unknown language leaves the current one in place.
        QVERIFY(!installCatalogue(app, QStringLiteral("pt"), translator));
        QCOMPARE(qtTrId("errorMessage"), QStringLiteral("Errore: %1"));

        // Removal succeeds only if the translator is still installed after the failed attempt;
        // afterwards qtTrId finds no translation and returns the id itself.
        QVERIFY(app.removeTranslator(&translator));
        QCOMPARE(qtTrId("errorMessage"), QStringLiteral("errorMessage"));
    }
};

// Builds a QCoreApplication without GUI support and runs the slots; the included moc file supplies
// the meta-object code for the Q_OBJECT class declared in this source file.
QTEST_GUILESS_MAIN(CatalogueTest)
#include "test_catalogue.moc"
