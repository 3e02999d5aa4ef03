/*
 * Checks the start-up of AppServices end to end. A successful create yields services whose game
 * store, language, translations and licence registry are already loaded, and a failing step
 * surfaces as a message instead of services. Preferences come from a fresh in-memory store per
 * run, seeded by an optional callback, and the system language list is fixed so results do not
 * depend on the machine.
 */
#include "app/app_services.h"
#include "app/game_facade.h"
#include "app/licenses.h"
#include "data/game_repository.h"
#include "data/sqlite_preferences_store.h"
#include "state/game_store.h"
#include "support/memory_preferences_store.h"
#include "utils/errors.h"

#include <QTemporaryDir>
#include <QTest>
#include <QCoro/QCoroTask>

using namespace questory;

namespace {

// Result of one start-up: on success services is set and error stays empty; on a QuestoryError
// services stays null and error holds its message.
struct Outcome
{
    std::unique_ptr<AppServices> services;
    QString error;
};

// The start-up sequence, with a failed step turned into its message (as main does).
QCoro::Task<Outcome> startUp(AppServices::Options options)
{
    Outcome outcome;
    try {
        // Only QuestoryError is caught here; any other exception type is not turned into a
        // message.
        outcome.services = co_await AppServices::create(std::move(options));
    } catch (const QuestoryError &error) {
        outcome.error = error.message();
    }
    co_return outcome;
}

AppServices::Options inMemory(std::function<void(test::MemoryPreferencesStore &)> prepare = {})
{
    AppServices::Options options;
    // The opener builds a new store on each call and runs prepare on it before handing it over, so
    // seeded entries already exist when create reads them.
    options.openPreferences = [prepare] {
        auto store = std::make_unique<test::MemoryPreferencesStore>();
        if (prepare)
            prepare(*store);
        return std::unique_ptr<PreferencesStore>(std::move(store));
    };
    options.app.systemLanguages = [] { return QStringList{QStringLiteral("fr-FR")}; };
    return options;
}

} // namespace

class TestAppServices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsWithEverythingLoaded();
    void failedStepsBecomeMessages_data();
    void failedStepsBecomeMessages();
};

void TestAppServices::startsWithEverythingLoaded()
{
    Outcome outcome = QCoro::waitFor(startUp(inMemory([](test::MemoryPreferencesStore &store) {
        // Seeds one campaign as stored JSON plus a saved interface language, both read during
        // create.
        QVERIFY(store.setString(GameRepository::campaignsKey,
                                QStringLiteral(R"([{"id":"c1","name":"Stored","edition":"5.5e","createdAt":"2025-03-14T20:15:00.000"}])")));
        QVERIFY(store.setString(QStringLiteral("preferred_locale"), QStringLiteral("it")));
    })));
    QVERIFY2(outcome.services, qPrintable(outcome.error));
    AppServices &services = *outcome.services;
    // The store holds every stored record before any screen exists.
    QCOMPARE(services.gameStore().campaigns().size(), 1);
    QCOMPARE(services.gameStore().campaigns().first().name, QStringLiteral("Stored"));
    QVERIFY(!services.gameStore().srdMonsters().isEmpty());
    // The edition code stored in the JSON is turned into its display label by the loaded campaign.
    QCOMPARE(services.game().campaignById(QStringLiteral("c1")).value<Campaign>().editionLabel(), QStringLiteral("D&D 5.5e (2024)"));
    // The saved language is in effect from the start.
    QCOMPARE(services.app().language(), QStringLiteral("it"));
    // qtTrId goes through the globally installed translator, so this shows the Italian catalogue
    // was loaded during start-up.
    QCOMPARE(qtTrId("cancel"), QStringLiteral("Annulla"));
    // Both licence sources are registered; their texts are read on demand.
    QVERIFY(services.licenses().entries().size() > 2);
}

void TestAppServices::failedStepsBecomeMessages_data()
{
    QTest::addColumn<bool>("badStore");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("message");
    // Each row breaks one step: a catalogue path that cannot be read, or a preferences store whose
    // folder cannot be created; message is the expected prefix.
    QTest::newRow("unreadable monster catalogue") << false << "/nonexistent/srd.json" << "Impossibile leggere il catalogo SRD dei mostri";
    QTest::newRow("preferences cannot be opened") << true << QString() << "Impossibile creare la cartella dei dati";
}

void TestAppServices::failedStepsBecomeMessages()
{
    QFETCH(bool, badStore);
    QFETCH(QString, catalogue);
    QFETCH(QString, message);

    QTemporaryDir dir;
    AppServices::Options options = inMemory();
    options.monsterCatalogPath = catalogue;
    if (badStore) {
        // A file where the data folder should be.
        const QString blocker = dir.filePath(QStringLiteral("blocker"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        options.openPreferences = [blocker] {
            return std::unique_ptr<PreferencesStore>(SqlitePreferencesStore::open(blocker + QStringLiteral("/sub/preferences.sqlite")));
        };
    }
    const Outcome outcome = QCoro::waitFor(startUp(options));
    QVERIFY(!outcome.services);
    // Compared by prefix, so any text after the expected part is accepted.
    QVERIFY2(outcome.error.startsWith(message), qPrintable(outcome.error));
}

QTEST_MAIN(TestAppServices)
#include "test_app_services.moc"
