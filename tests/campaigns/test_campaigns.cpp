/*
 * Checks the campaign and session layer over an in-memory preferences store. Each Fixture chains
 * preferences into a GameRepository, that into a GameStore, and the store plus a MessageHub into
 * the GameFacade, which the models and the facade's save and delete calls are given. Tests change
 * data either straight on the store, blocking on the coroutine with QCoro::waitFor, or through the
 * facade. They then inspect the list models, the lookup, the JSON stored under the repository keys
 * and the messages shown. Facade outcomes are observed through a JS callback from recorder, which
 * writes its argument into the global "seen". Effects that may arrive later are awaited with QTRY_
 * macros, and a short qWait comes before asserting that something did not happen.
 */
#include "app/campaigns/campaign_list_model.h"
#include "app/campaigns/campaign_lookup.h"
#include "app/game_facade.h"
#include "app/message_hub.h"
#include "app/campaigns/session_list_model.h"
#include "data/game_repository.h"
#include "l10n/translations.h"
#include "state/game_store.h"
#include "support/memory_preferences_store.h"
#include "utils/json.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QJSEngine>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QCoro/QCoroTask>

using namespace questory;

namespace {

// Field order matters: preferences, repository, store, messages and game are built in that order,
// and each later one is handed an earlier one. Reordering the fields would pass a constructor an
// object that is not built yet.
struct Fixture
{
    Fixture()
        : repository(preferences)
        , store(repository, {})
        , game(store, messages)
    {
        // Loads before any test adds data, so each test starts from the fresh in-memory
        // preferences rather than an unloaded store.
        store.load();
    }

    Campaign addCampaign(const QString &name)
    {
        // Blocks until the store's coroutine finishes, so the returned Campaign already has its
        // store-given id. The edition is always dnd5e, with empty DM name and description.
        return QCoro::waitFor(store.addCampaign(name, GameEdition::dnd5e, {}, {}));
    }
    Session addSession(const QString &campaignId, const QString &title)
    {
        // Dates the session now; the three empty arguments sit between the date and the title.
        return QCoro::waitFor(store.addSession(campaignId, DateTime::now(), {}, {}, {}, title));
    }
    void addCharacter(const QString &campaignId)
    {
        // Only id and campaignId are set; every other field keeps its default, which is enough for
        // the per-campaign counts.
        Character character;
        character.id = store.newId();
        character.campaignId = campaignId;
        QCoro::waitFor(store.addCharacter(character));
    }
    // The stored list under key, as JSON.
    Json stored(const QString &key) const { return json::parse(preferences.getString(key).value_or(QStringLiteral("[]"))); }

    test::MemoryPreferencesStore preferences;
    GameRepository repository;
    GameStore store;
    // The hub is built with a null argument, and the tests spy on its shown signal.
    MessageHub messages{nullptr};
    GameFacade game;
    // Hosts the callbacks made by recorder and the global "seen" that seen() reads.
    QJSEngine js;
};

// A JS callback that records its argument in the engine's global "seen".
QJSValue recorder(QJSEngine &js)
{
    // Resets "seen" to undefined, so seen() reports "<not called>" until the callback actually
    // runs.
    js.globalObject().setProperty(QStringLiteral("seen"), QJSValue(QJSValue::UndefinedValue));
    // An undefined argument is stored as the empty string, so a call without a value still differs
    // from no call at all.
    return js.evaluate(QStringLiteral("(function (value) { seen = value === undefined ? '' : value; })"));
}

// A stored JSON text value as QString, for readable comparisons.
QString text(const Json &value)
{
    // Non-string values become a marker text, so a failed QCOMPARE still prints something
    // readable.
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QStringLiteral("<not a text>");
}

QString seen(QJSEngine &js)
{
    const QJSValue value = js.globalObject().property(QStringLiteral("seen"));
    // Undefined means the callback never ran; any other value is compared as text.
    return value.isUndefined() ? QStringLiteral("<not called>") : value.toString();
}

} // namespace

class TestCampaigns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void campaignModelFollowsTheStore();
    void sessionModelListsOneCampaignHighestFirst();
    void lookupNoticesADeletedCampaign();
    void blankCampaignNameIsRefused_data();
    void blankCampaignNameIsRefused();
    void newCampaignIsTrimmedAndReported();
    void editingOnlyTheEditionStoresIt();
    void deletingACampaignCascades();
    void failedWriteBecomesAnErrorMessage();
    void sessionTitleFallsBackToTheCatalogueWord_data();
    void sessionTitleFallsBackToTheCatalogueWord();
    void untouchedSessionDateIsKeptExactly();
    void pickedSessionDayIsStoredAtMidnight();
    void deletingASessionKeepsTheOtherNumbers();

private:
    // Installed into the application in initTestCase, so it must live as long as the test object.
    QTranslator m_catalogue;
};

void TestCampaigns::initTestCase()
{
    // English is installed once for the whole run, so the message texts below compare against
    // English wording.
    QVERIFY(installCatalogue(*QCoreApplication::instance(), QStringLiteral("en"), m_catalogue));
}

void TestCampaigns::campaignModelFollowsTheStore()
{
    // The model is attached before any data exists, so rows can only appear through the store's
    // change notifications.
    Fixture f;
    CampaignListModel model;
    // Re-checks the model's consistency on every change and reports problems as QtTest failures.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setGame(&f.game);
    QCOMPARE(model.rowCount(), 0);

    const Campaign older = f.addCampaign(QStringLiteral("Older"));
    // The 2 ms pause keeps the two creation times apart; the asserts below expect "Newer" in row 0
    // and "Older" in row 1.
    QTest::qWait(2);
    const Campaign newer = f.addCampaign(QStringLiteral("Newer"));
    f.addCharacter(newer.id);
    f.addCharacter(newer.id);
    f.addSession(newer.id, QStringLiteral("One"));
    f.addSession(older.id, QStringLiteral("Other"));
    // QTRY because the model may pick up the store's changes after the adding calls return.
    QTRY_COMPARE(model.rowCount(), 2);

    const auto row = [&](int r, int role) { return model.data(model.index(r, 0), role); };
    QCOMPARE(row(0, CampaignListModel::NameRole).toString(), QStringLiteral("Newer"));
    // Counts are per campaign: "Newer" has two characters and one session, while the "Other"
    // session belongs to "Older".
    QCOMPARE(row(0, CampaignListModel::CharacterCountRole).toInt(), 2);
    QCOMPARE(row(0, CampaignListModel::SessionCountRole).toInt(), 1);
    QCOMPARE(row(0, CampaignListModel::EditionLabelRole).toString(), QStringLiteral("D&D 5e"));
    QCOMPARE(row(1, CampaignListModel::CampaignIdRole).toString(), older.id);
    QCOMPARE(row(1, CampaignListModel::CharacterCountRole).toInt(), 0);
    QCOMPARE(row(1, CampaignListModel::CampaignRole).value<Campaign>().name, QStringLiteral("Older"));
    // The role names expose "sessionCount", the name QML uses to read the count.
    QVERIFY(model.roleNames().values().contains("sessionCount"));
}

void TestCampaigns::sessionModelListsOneCampaignHighestFirst()
{
    Fixture f;
    // Sessions are added before the model exists, so setCampaignId must build the rows from the
    // current store.
    const Campaign campaign = f.addCampaign(QStringLiteral("A"));
    const Campaign other = f.addCampaign(QStringLiteral("B"));
    f.addSession(campaign.id, QStringLiteral("First"));
    f.addSession(campaign.id, QStringLiteral("Second"));
    f.addSession(other.id, QStringLiteral("Elsewhere"));
    f.addSession(campaign.id, QStringLiteral("Third"));

    SessionListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setGame(&f.game);
    // Without a campaign id the model lists nothing, even though four sessions exist.
    QCOMPARE(model.rowCount(), 0); // no campaign chosen yet
    model.setCampaignId(campaign.id);
    // Only three of the four sessions belong to this campaign; "Elsewhere" is filtered out.
    QCOMPARE(model.rowCount(), 3);
    QList<int> numbers;
    for (int r = 0; r < model.rowCount(); ++r)
        numbers.append(model.data(model.index(r, 0), SessionListModel::NumberRole).toInt());
    // Numbers count per campaign in insertion order. "Third" is 3, not 4, even though "Elsewhere"
    // was added before it. The rows come highest number first.
    QCOMPARE(numbers, (QList<int>{3, 2, 1}));
    QCOMPARE(model.data(model.index(0, 0), SessionListModel::TitleRole).toString(), QStringLiteral("Third"));

    f.addSession(campaign.id, QStringLiteral("Fourth"));
    // A session added later appears at the top with the next number, 4.
    QTRY_COMPARE(model.rowCount(), 4);
    QCOMPARE(model.data(model.index(0, 0), SessionListModel::NumberRole).toInt(), 4);
}

void TestCampaigns::lookupNoticesADeletedCampaign()
{
    Fixture f;
    const Campaign campaign = f.addCampaign(QStringLiteral("Gone soon"));
    CampaignLookup lookup;
    lookup.setGame(&f.game);
    lookup.setCampaignId(campaign.id);
    QVERIFY(lookup.found());
    QCOMPARE(lookup.campaign().value<Campaign>().name, QStringLiteral("Gone soon"));

    QCoro::waitFor(f.store.deleteCampaign(campaign.id));
    // The lookup only learns of the deletion through the store's notification, hence QTRY.
    QTRY_VERIFY(!lookup.found());
    // After the deletion campaign() gives an invalid QVariant rather than a stale copy.
    QVERIFY(!lookup.campaign().isValid());
}

void TestCampaigns::blankCampaignNameIsRefused_data()
{
    QTest::addColumn<QString>("name");
    // Each row is empty or whitespace only, so trimming leaves every one of them empty.
    QTest::newRow("empty") << QString();
    QTest::newRow("three spaces") << QStringLiteral("   ");
    QTest::newRow("tabs and newline") << QStringLiteral("\t\n ");
}

void TestCampaigns::blankCampaignNameIsRefused()
{
    QFETCH(QString, name);
    Fixture f;
    QSignalSpy shown(&f.messages, &MessageHub::shown);
    // The empty id marks a new campaign. The refusal is synchronous: saveCampaign returns false
    // before any write is started.
    QVERIFY(!f.game.saveCampaign(nullptr, QString(), name, QStringLiteral("5e"), {}, {}, recorder(f.js)));
    // Exactly one message, so the refusal is not reported twice.
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).toString(), QStringLiteral("Enter a campaign name"));
    // Gives any stray asynchronous write time to happen before asserting that nothing was stored.
    QTest::qWait(10);
    QVERIFY(f.store.campaigns().isEmpty());
    // The campaigns key was never written, not even as an empty list.
    QVERIFY(!f.preferences.contains(GameRepository::campaignsKey));
    QCOMPARE(seen(f.js), QStringLiteral("<not called>"));
}

void TestCampaigns::newCampaignIsTrimmedAndReported()
{
    Fixture f;
    // True only means the input passed validation; the write and the callback happen afterwards.
    QVERIFY(f.game.saveCampaign(nullptr, QString(), QStringLiteral("  The Sunless Citadel  "), QStringLiteral("5.5e"),
                                QStringLiteral(" Ada "), QStringLiteral("  A dark place. \n"), recorder(f.js)));
    // The callback's argument is the new campaign's id, which the next line looks up.
    QTRY_VERIFY(seen(f.js) != QStringLiteral("<not called>"));
    const auto campaign = f.store.campaignById(seen(f.js));
    QVERIFY(campaign);
    // Name, DM name and description are all trimmed at both ends, including the trailing newline.
    QCOMPARE(campaign->name, QStringLiteral("The Sunless Citadel"));
    QCOMPARE(campaign->dmName, QStringLiteral("Ada"));
    QCOMPARE(campaign->description, QStringLiteral("A dark place."));
    // The edition text "5.5e" is read as GameEdition::dnd2024.
    QCOMPARE(campaign->edition, GameEdition::dnd2024);
    // The new campaign is first in the store's list.
    QCOMPARE(f.store.campaigns().first().id, campaign->id);
}

void TestCampaigns::editingOnlyTheEditionStoresIt()
{
    Fixture f;
    const Campaign campaign = QCoro::waitFor(f.store.addCampaign(QStringLiteral("Keep"), GameEdition::dnd5e,
                                                                  QStringLiteral("DM"), QStringLiteral("Story")));
    // Passing the existing id makes this an edit; only the edition text differs from the stored
    // campaign.
    QVERIFY(f.game.saveCampaign(nullptr, campaign.id, campaign.name, QStringLiteral("5.5e"), campaign.dmName,
                                campaign.description, recorder(f.js)));
    // For an edit the callback gets the existing id back.
    QTRY_COMPARE(seen(f.js), campaign.id);
    const Json stored = f.stored(GameRepository::campaignsKey);
    // Still one stored record, so the edit replaced the campaign instead of appending a second
    // one.
    QCOMPARE(int(stored.size()), 1);
    QCOMPARE(text(stored[0]["edition"]), QStringLiteral("5.5e"));
    QCOMPARE(text(stored[0]["name"]), QStringLiteral("Keep"));
    // The creation time is kept exactly as the original ISO text, so an edit does not reset it.
    QCOMPARE(text(stored[0]["createdAt"]), campaign.createdAt.toIsoString());
}

void TestCampaigns::deletingACampaignCascades()
{
    Fixture f;
    const Campaign doomed = f.addCampaign(QStringLiteral("Doomed"));
    const Campaign kept = f.addCampaign(QStringLiteral("Kept"));
    for (int i = 0; i < 3; ++i)
        f.addCharacter(doomed.id);
    f.addCharacter(kept.id);
    f.addSession(doomed.id, QStringLiteral("a"));
    f.addSession(doomed.id, QStringLiteral("b"));
    f.addSession(kept.id, QStringLiteral("c"));
    // An encounter is added too, to check that the cascade reaches encounters as well.
    QCoro::waitFor(f.store.addEncounter(doomed.id, {}, QStringLiteral("Ambush")));

    CampaignListModel model;
    model.setGame(&f.game);
    // Deletes through the facade, whose cascade also removes the campaign's characters, sessions
    // and encounters.
    f.game.deleteCampaign(nullptr, doomed.id, recorder(f.js));
    QTRY_COMPARE(seen(f.js), doomed.id);
    QTRY_COMPARE(model.rowCount(), 1);
    // The remaining row's counts are those of "Kept" alone: one character and one session.
    QCOMPARE(model.data(model.index(0, 0), CampaignListModel::CharacterCountRole).toInt(), 1);
    QCOMPARE(model.data(model.index(0, 0), CampaignListModel::SessionCountRole).toInt(), 1);
    // The persisted lists shrink to match: four characters become 1, three sessions become 1, and
    // the one encounter becomes 0.
    QCOMPARE(int(f.stored(GameRepository::charactersKey).size()), 1);
    QCOMPARE(int(f.stored(GameRepository::sessionsKey).size()), 1);
    QCOMPARE(int(f.stored(GameRepository::encountersKey).size()), 0);
}

void TestCampaigns::failedWriteBecomesAnErrorMessage()
{
    Fixture f;
    // Every write to the campaigns key now fails inside the in-memory store.
    f.preferences.failingKeys.insert(GameRepository::campaignsKey);
    QSignalSpy shown(&f.messages, &MessageHub::shown);
    // Still true: validation passed, and the write failure only shows up later as a message.
    QVERIFY(f.game.saveCampaign(nullptr, QString(), QStringLiteral("Doomed"), QStringLiteral("5e"), {}, {}, recorder(f.js)));
    // QTRY because the error message is emitted only after the asynchronous write fails.
    QTRY_COMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).toString(), QStringLiteral("Error: Impossibile salvare i dati locali."));
    QTest::qWait(10);
    // On a failed write the callback is never invoked.
    QCOMPARE(seen(f.js), QStringLiteral("<not called>"));
}

void TestCampaigns::sessionTitleFallsBackToTheCatalogueWord_data()
{
    // Each row pairs a catalogue language with the fallback title expected in it.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << "en" << "Session";
    QTest::newRow("Italian") << "it" << "Sessione";
    QTest::newRow("German") << "de" << "Sitzung";
}

void TestCampaigns::sessionTitleFallsBackToTheCatalogueWord()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QTranslator translator;
    // A second translator is installed over the English one for this row, and it is removed at the
    // end so it does not leak into later rows.
    QVERIFY(installCatalogue(*QCoreApplication::instance(), language, translator));

    Fixture f;
    const Campaign campaign = f.addCampaign(QStringLiteral("A"));
    // A title of three spaces trims to empty and is replaced by the catalogue word. Summary, notes
    // and loot are trimmed to single letters.
    f.game.saveSession(nullptr, campaign.id, QString(), QStringLiteral("   "), f.game.now(), QStringLiteral(" s "),
                       QStringLiteral(" n "), QStringLiteral(" l "), recorder(f.js));
    QTRY_COMPARE(f.store.sessionsOf(campaign.id).size(), 1);
    const Session session = f.store.sessionsOf(campaign.id).first();
    QCOMPARE(session.title, title);
    QCOMPARE(session.summary, QStringLiteral("s"));
    QCOMPARE(session.notes, QStringLiteral("n"));
    QCOMPARE(session.loot, QStringLiteral("l"));
    // The first session of a campaign is numbered 1.
    QCOMPARE(session.number, 1);
    QCoreApplication::removeTranslator(&translator);
}

void TestCampaigns::untouchedSessionDateIsKeptExactly()
{
    Fixture f;
    const Campaign campaign = f.addCampaign(QStringLiteral("A"));
    // The date carries microseconds, which is more precision than a QDateTime keeps.
    const DateTime precise = *DateTime::parse(QStringLiteral("2025-03-14T20:15:07.532118"));
    const Session session = QCoro::waitFor(f.store.addSession(campaign.id, precise, {}, {}, {}, QStringLiteral("Old")));

    // The session's own dateTime() is passed back unchanged, as a form does when its date is left
    // untouched.
    f.game.saveSession(nullptr, campaign.id, session.id, QStringLiteral("New title"), session.dateTime(), {}, {}, {},
                       recorder(f.js));
    QTRY_COMPARE(seen(f.js), session.id);
    const Json stored = f.stored(GameRepository::sessionsKey);
    QCOMPARE(text(stored[0]["title"]), QStringLiteral("New title"));
    // The stored text keeps all six fractional digits, so an unchanged date is not rounded to
    // milliseconds.
    QCOMPARE(text(stored[0]["date"]), QStringLiteral("2025-03-14T20:15:07.532118"));
}

void TestCampaigns::pickedSessionDayIsStoredAtMidnight()
{
    Fixture f;
    const Campaign campaign = f.addCampaign(QStringLiteral("A"));
    const Session session = f.addSession(campaign.id, QStringLiteral("Old"));
    // Builds local midnight of the leap day 29 February 2024.
    const QDateTime picked = f.game.startOfDay(2024, 2, 29);
    QCOMPARE(picked, QDateTime(QDate(2024, 2, 29), QTime(0, 0), Qt::LocalTime));

    f.game.saveSession(nullptr, campaign.id, session.id, QStringLiteral("Old"), picked, {}, {}, {}, recorder(f.js));
    QTRY_COMPARE(seen(f.js), session.id);
    // A picked day is stored as midnight with a three-digit fraction, unlike the untouched date
    // above.
    QCOMPARE(text(f.stored(GameRepository::sessionsKey)[0]["date"]), QStringLiteral("2024-02-29T00:00:00.000"));
}

void TestCampaigns::deletingASessionKeepsTheOtherNumbers()
{
    Fixture f;
    const Campaign campaign = f.addCampaign(QStringLiteral("A"));
    f.addSession(campaign.id, QStringLiteral("1"));
    const Session second = f.addSession(campaign.id, QStringLiteral("2"));
    f.addSession(campaign.id, QStringLiteral("3"));

    SessionListModel model;
    model.setGame(&f.game);
    model.setCampaignId(campaign.id);
    // Deletes the middle session, numbered 2.
    f.game.deleteSession(nullptr, second.id, recorder(f.js));
    QTRY_COMPARE(seen(f.js), second.id);
    QTRY_COMPARE(model.rowCount(), 2);
    // The remaining sessions keep numbers 3 and 1, with no renumbering, still highest first.
    QCOMPARE(model.data(model.index(0, 0), SessionListModel::NumberRole).toInt(), 3);
    QCOMPARE(model.data(model.index(1, 0), SessionListModel::NumberRole).toInt(), 1);
}

QTEST_MAIN(TestCampaigns)
#include "test_campaigns.moc"
