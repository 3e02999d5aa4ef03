/*
 * Exercises SagabinderApp's interface language handling and its helpers: restoring the language at
 * start, switching it with setLocale, persisting or removing the preferred-locale entry,
 * tolerating failed writes and rejecting unsupported codes. It also covers date formatting,
 * version text and the licence registry. Fixture wires an in-memory preferences store into a
 * GameRepository, a GameStore and the app, with the system language list injected per test. Tests
 * call initState before checking the language so the stored or system choice is applied, and check
 * translations through qtTrId because setLocale swaps the translator it reads.
 */
#include "app/licenses.h"
#include "app/sagabinder_app.h"
#include "data/game_repository.h"
#include "state/game_store.h"
#include "support/memory_preferences_store.h"

#include <QSignalSpy>
#include <QTest>
#include <algorithm>

using namespace questory;

namespace {

// A root object over an in-memory store, with the system languages a test decides.
struct Fixture
{
    // Members are built in declaration order, so preferences exists before repository takes it and
    // repository before store; app is created last in the body and, declared last, destroyed
    // first.
    explicit Fixture(QStringList systemLanguages = {QStringLiteral("en-US")})
        : repository(preferences)
        , store(repository, {})
    {
        SagabinderApp::Options options;
        // Captured by value so the callable keeps its own copy after the constructor returns.
        options.systemLanguages = [systemLanguages] { return systemLanguages; };
        options.version = QStringLiteral("1.4.0");
        app = std::make_unique<SagabinderApp>(store, preferences, licenses, options);
    }

    test::MemoryPreferencesStore preferences;
    GameRepository repository;
    GameStore store;
    LicenseRegistry licenses;
    std::unique_ptr<SagabinderApp> app;
};

} // namespace

class TestSagabinderApp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void restoresLanguage_data();
    void restoresLanguage();
    void choosingLanguageSwitchesAtOnceAndPersists();
    void deviceLanguageRemovesTheEntry();
    void failedWriteOnlyLogs();
    void unsupportedChoiceIsIgnored();
    void titleIsQuestoryInEveryLanguage();
    void datesUseTheLanguagesNames_data();
    void datesUseTheLanguagesNames();
    void versionText();
    void licencePageListsTheProgramsEntriesFirst();
    void licenceSourcesAreReadOnlyWhenAsked();
};

void TestSagabinderApp::restoresLanguage_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: no entry
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("chosen");

    const QStringList english{QStringLiteral("en-US")};
    QTest::newRow("stored Italian wins over the system") << QVariant("it") << english << "it" << "it";
    // A code outside the supported set is treated like no entry: the system language decides and
    // chosenLocale stays empty.
    QTest::newRow("stored pt is ignored") << QVariant("pt") << english << "en" << "";
    // Only the bare code is accepted, so the underscore form falls through to the system's fr-FR,
    // reduced to fr.
    QTest::newRow("stored en_US is ignored") << QVariant("en_US") << QStringList{"fr-FR"} << "fr" << "";
    QTest::newRow("stored code is case-sensitive") << QVariant("IT") << english << "en" << "";
    QTest::newRow("no entry follows the system") << QVariant() << QStringList{"es-MX", "en"} << "es" << "";
    // With no supported system language the result is de, not en.
    QTest::newRow("unsupported system falls back to German") << QVariant() << QStringList{"ja-JP"} << "de" << "";
    // The system list is searched in order: ja is unsupported, and it-CH is reduced to it before
    // en is reached.
    QTest::newRow("first supported system language") << QVariant() << QStringList{"ja", "it-CH", "en"} << "it" << "";
}

void TestSagabinderApp::restoresLanguage()
{
    QFETCH(QVariant, stored);
    QFETCH(QStringList, system);
    QFETCH(QString, language);
    QFETCH(QString, chosen);

    Fixture f(system);
    if (stored.isValid())
        QVERIFY(f.preferences.setString(SagabinderApp::preferredLocaleKey, stored.toString()));
    // Seeding itself wrote to the log; clearing it leaves only writes made by initState for the
    // check below.
    f.preferences.writeLog.clear();

    f.app->initState();
    QCOMPARE(f.app->language(), language);
    QCOMPARE(f.app->chosenLocale(), chosen);
    // Restoring never writes, and leaves an unusable entry where it is.
    QVERIFY(f.preferences.writeLog.isEmpty());
    if (stored.isValid())
        QCOMPARE(f.preferences.getString(SagabinderApp::preferredLocaleKey), stored.toString());
}

void TestSagabinderApp::choosingLanguageSwitchesAtOnceAndPersists()
{
    Fixture f;
    f.app->initState();
    QCOMPARE(qtTrId("cancel"), QStringLiteral("Cancel"));
    // Created after initState so only the emission caused by setLocale is counted.
    QSignalSpy changed(f.app.get(), &SagabinderApp::languageChanged);

    f.app->setLocale(QStringLiteral("fr"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.app->language(), QStringLiteral("fr"));
    QCOMPARE(qtTrId("cancel"), QStringLiteral("Annuler"));
    QCOMPARE(qtTrId("toolkitOk"), QStringLiteral("OK"));
    QCOMPARE(f.preferences.getString(SagabinderApp::preferredLocaleKey), QStringLiteral("fr"));

    // The next start restores it, whatever the system says.
    Fixture next(QStringList{"de-DE"});
    // A second fixture stands for the next start: only the persisted value is carried over, and
    // its de-DE system language must not win.
    QVERIFY(next.preferences.setString(SagabinderApp::preferredLocaleKey, *f.preferences.getString(SagabinderApp::preferredLocaleKey)));
    next.app->initState();
    QCOMPARE(next.app->language(), QStringLiteral("fr"));
}

void TestSagabinderApp::deviceLanguageRemovesTheEntry()
{
    Fixture f(QStringList{"es-ES"});
    QVERIFY(f.preferences.setString(SagabinderApp::preferredLocaleKey, QStringLiteral("it")));
    f.app->initState();
    QCOMPARE(f.app->language(), QStringLiteral("it"));

    // An empty code means follow the device: the entry is removed and the language comes from
    // es-ES.
    f.app->setLocale(QString());
    QCOMPARE(f.app->chosenLocale(), QString());
    QCOMPARE(f.app->language(), QStringLiteral("es"));
    QVERIFY(!f.preferences.contains(SagabinderApp::preferredLocaleKey));
    QCOMPARE(qtTrId("cancel"), QStringLiteral("Cancelar"));
}

void TestSagabinderApp::failedWriteOnlyLogs()
{
    Fixture f;
    f.app->initState();
    // Writes to this key now fail, and so does the removal made by the empty choice below; each
    // failure gives one warning while the language still switches.
    f.preferences.failingKeys.insert(SagabinderApp::preferredLocaleKey);

    // ignoreMessage must be registered before the call that emits the warning.
    QTest::ignoreMessage(QtWarningMsg, "Could not persist the selected app language.");
    f.app->setLocale(QStringLiteral("de"));
    QCOMPARE(f.app->language(), QStringLiteral("de"));
    QCOMPARE(qtTrId("cancel"), QStringLiteral("Abbrechen"));

    QTest::ignoreMessage(QtWarningMsg, "Could not persist the selected app language.");
    f.app->setLocale(QString());
    // Back to following the system, en-US here.
    QCOMPARE(f.app->language(), QStringLiteral("en"));
}

void TestSagabinderApp::unsupportedChoiceIsIgnored()
{
    Fixture f;
    f.app->initState();
    // A supported choice is made first so a rejected one can be seen leaving it in place; the log
    // is cleared afterwards so only the second call's writes count.
    f.app->setLocale(QStringLiteral("it"));
    f.preferences.writeLog.clear();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unsupported interface language")));
    f.app->setLocale(QStringLiteral("pt"));
    QCOMPARE(f.app->language(), QStringLiteral("it"));
    // A rejected code neither switches the language nor writes to the store.
    QVERIFY(f.preferences.writeLog.isEmpty());
}

void TestSagabinderApp::titleIsQuestoryInEveryLanguage()
{
    Fixture f;
    f.app->initState();
    // The supported set is exactly these five codes, in this order.
    QCOMPARE(f.app->supportedLanguages(), (QStringList{"de", "en", "es", "fr", "it"}));
    for (const QString &language : f.app->supportedLanguages()) {
        f.app->setLocale(language);
        QCOMPARE(f.app->language(), language);
        // The program name is the same string in every catalogue.
        QCOMPARE(qtTrId("appName"), QStringLiteral("Questory"));
    }
}

void TestSagabinderApp::datesUseTheLanguagesNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");

    QTest::newRow("German long") << "de" << "dddd d MMMM yyyy" << "Freitag 14 März 2025";
    QTest::newRow("German short") << "de" << "d MMM yyyy" << "14 März 2025";
    QTest::newRow("English short") << "en" << "d MMM yyyy" << "14 Mar 2025";
    QTest::newRow("Italian long") << "it" << "dddd d MMMM yyyy" << "venerdì 14 marzo 2025";
    QTest::newRow("French long") << "fr" << "dddd d MMMM yyyy" << "vendredi 14 mars 2025";
    QTest::newRow("Spanish long") << "es" << "dddd d MMMM yyyy" << "viernes 14 marzo 2025";
}

void TestSagabinderApp::datesUseTheLanguagesNames()
{
    QFETCH(QString, language);
    QFETCH(QString, format);
    QFETCH(QString, expected);

    Fixture f;
    // A fixed local time; each row gives the weekday and month names its language should produce.
    const QDateTime date(QDate(2025, 3, 14), QTime(20, 15), Qt::LocalTime);
    // An explicit language argument already works before initState has run.
    QCOMPARE(f.app->formatDate(date, format, language), expected);
    // Without a language, the interface language applies.
    f.app->initState();
    f.app->setLocale(language);
    // Without the third argument the interface language chosen by setLocale is used, giving the
    // same text.
    QCOMPARE(f.app->formatDate(date, format), expected);
}

void TestSagabinderApp::versionText()
{
    // A non-empty build number is appended after a plus sign, and an empty one leaves the version
    // unchanged.
    QCOMPARE(SagabinderApp::composeVersionText(QStringLiteral("1.4.0"), QStringLiteral("12")), QStringLiteral("1.4.0+12"));
    QCOMPARE(SagabinderApp::composeVersionText(QStringLiteral("1.4.0"), QString()), QStringLiteral("1.4.0"));
}

void TestSagabinderApp::licencePageListsTheProgramsEntriesFirst()
{
    LicenseRegistry registry;
    // Registration order is listing order: program entries come first, then the bundled ones.
    registerProgramLicenses(registry);
    registerBundledLicenses(registry);

    const QList<LicenseEntry> entries = registry.entries();
    QVERIFY(entries.size() >= 2);
    QCOMPARE(entries.at(0).packages, QStringList{"MediaPipe Tasks Vision Image Generator"});
    QVERIFY(entries.at(0).paragraphs.first().startsWith(QStringLiteral("Apache License")));
    QCOMPARE(entries.at(1).packages, (QStringList{"Stable Diffusion 1.5 for MediaPipe", "CreativeML OpenRAIL-M"}));
    QVERIFY(entries.at(1).paragraphs.join(QLatin1Char(' ')).contains(QStringLiteral("CreativeML Open RAIL-M")));

    QStringList names;
    // packagesForDisplay yields one map per package name in entry order, so the second entry's two
    // packages occupy positions two and three.
    for (const QVariant &item : registry.packagesForDisplay())
        names.append(item.toMap().value(QStringLiteral("name")).toString());
    QCOMPARE(names.mid(0, 3), (QStringList{"MediaPipe Tasks Vision Image Generator", "Stable Diffusion 1.5 for MediaPipe",
                                           "CreativeML OpenRAIL-M"}));
    for (const char *bundled : {"Qt", "QCoro", "QtKeychain", "JSON for Modern C++", "SQLite", "Cinzel Decorative",
                                "System Reference Document 5.1", "System Reference Document 5.2.1"})
        QVERIFY2(names.contains(QString::fromLatin1(bundled)), bundled);
    // The bestiary is SRD 5.1; SRD 5.2.1 is credited for the encounter difficulty's XP budget.
    const auto srd521 = std::find_if(entries.cbegin(), entries.cend(), [](const LicenseEntry &entry) {
        return entry.packages == QStringList{QStringLiteral("System Reference Document 5.2.1")};
    });
    // Checked before the iterator is dereferenced.
    QVERIFY(srd521 != entries.cend());
    const QString credit = srd521->paragraphs.join(QLatin1Char(' '));
    for (const char *part : {"Wizards of the Coast LLC", "https://www.dndbeyond.com/srd", "XP budget per character",
                             "https://creativecommons.org/licenses/by/4.0/legalcode"})
        QVERIFY2(credit.contains(QString::fromLatin1(part)), part);
}

void TestSagabinderApp::licenceSourcesAreReadOnlyWhenAsked()
{
    LicenseRegistry registry;
    int evaluated = 0;
    // The source counts each time it is evaluated.
    registry.addSource([&evaluated] {
        ++evaluated;
        return QList<LicenseEntry>{{{QStringLiteral("A")}, licenseParagraphs(QStringLiteral("one\nline\n\n  \ntwo"))}};
    });
    // Registering a source does not evaluate it.
    QCOMPARE(evaluated, 0);
    const QList<LicenseEntry> entries = registry.entries();
    QCOMPARE(evaluated, 1);
    // licenseParagraphs joins single line breaks with a space, so one and line merge into one
    // paragraph; the empty and the whitespace-only line end it, and two starts the next.
    QCOMPARE(entries.at(0).paragraphs, (QStringList{"one line", "two"}));
}

QTEST_MAIN(TestSagabinderApp)
#include "test_sagabinder_app.moc"
