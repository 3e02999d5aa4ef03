/*
 * Exercises GameSyncService end to end against FakeSyncServer. Each test builds one or more Device
 * objects on a shared backend, the way several machines share one account. The helpers at the top
 * build campaigns, save them through the repository and read names back sorted, so list
 * comparisons ignore storage order. Tests steer the backend through configure() and put(), and
 * inspect what it received through requests(), count() and record(). The last test instead runs
 * the program at SYNC_ONCE_PATH in a separate process over an SQLite file and kills it at random
 * moments.
 */
#include "account/fake_sync_server.h"
#include "account/sync_test_support.h"
#include "support/await.h"
#include "utils/avatar_image.h"

#include "data/sqlite_preferences_store.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace questory;
using namespace questory::test;
using Status = GameSyncService::Status;
using WireJson = nlohmann::ordered_json;

namespace {

// Uses a fixed creation time, so two devices that create the same id and name produce equal
// records. The dereference relies on the fixed text parsing.
Campaign campaign(const QString &id, const QString &name, const QString &description = {})
{
    Campaign c;
    c.id = id;
    c.name = name;
    c.description = description;
    c.createdAt = *DateTime::parse(QStringLiteral("2025-01-01T10:00:00"));
    return c;
}

// Waits for the repository's save to finish before returning.
void saveCampaigns(Device &device, QList<Campaign> list)
{
    await(device.repository.saveCampaigns(std::move(list)));
}

// Sorted so that comparisons do not depend on the order the repository returns.
QStringList campaignNames(Device &device)
{
    QStringList names;
    for (const auto &c : device.repository.loadCampaigns())
        names.append(c.name);
    names.sort();
    return names;
}

// A campaign record in the wire form the backend stores: type, id and data, with createdAt
// carrying milliseconds.
WireJson wireCampaign(const std::string &id, const std::string &name)
{
    return {{"type", "campaigns"},
            {"id", id},
            {"data",
             {{"id", id}, {"name", name}, {"edition", "5e"}, {"dmName", ""}, {"description", ""},
              {"createdAt", "2025-01-01T10:00:00.000"}}}};
}

} // namespace

// Every slot builds its own server and devices, so no backend state carries over between tests.
class TestGameSyncService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Tries three user states in turn: no user, the uid "guest" with the last flag set, and an
    // unverified e-mail account. None of them may reach the backend or claim the local data.
    void onlyVerifiedAccountsSync()
    {
        FakeSyncServer server;
        Device device(server.baseUrl());
        saveCampaigns(device, {campaign(QStringLiteral("c1"), QStringLiteral("Strahd"))});

        // auth.user is still empty at this point.
        await(device.sync->sync());
        QCOMPARE(device.sync->status(), Status::signedOut);

        device.auth.user = OracleSignedInUser{QStringLiteral("guest"), QString(), false, true};
        await(device.sync->sync());
        QCOMPARE(device.sync->status(), Status::signedOut);

        device.auth.user = OracleSignedInUser{QStringLiteral("u1"), QStringLiteral("a@b.it"), false, false};
        await(device.sync->sync());
        // An unverified e-mail account waits for verification instead of counting as signed out.
        QCOMPARE(device.sync->status(), Status::waitingForAccount);
        QCOMPARE(server.requests().size(), size_t(0));
        QVERIFY(!device.preferences.contains(GameSyncService::ownerKey));
    }

    void identicalDataOnBothSidesUploadsNothing()
    {
        FakeSyncServer server;
        // The cloud already holds the same campaign c1, so the merge finds nothing to move in
        // either direction.
        server.put({wireCampaign("c1", "Strahd")});
        Device device(server.baseUrl());
        saveCampaigns(device, {campaign(QStringLiteral("c1"), QStringLiteral("Strahd"))});
        device.auth.user = verifiedUser(QStringLiteral("u1"));
        QCoreApplication::processEvents(); // the save's own change event
        // Clearing after the save's own writes leaves only the sync's writes in the log.
        device.preferences.writeLog.clear();

        QSignalSpy repositoryChanged(&device.repository, &GameRepository::changed);
        await(device.sync->sync());
        QCOMPARE(device.sync->status(), Status::synced);
        QCOMPARE(server.count("PUT"), size_t(0));
        // The first request is the GET, carrying FixedAuth's default token.
        QCOMPARE(server.requests().at(0).authorization, std::string("Bearer test-token"));
        // Base snapshot and owner written; the local lists were not rewritten.
        QCOMPARE(device.preferences.writeLog,
                 QStringList({GameSyncService::baseSnapshotPrefix + "u1", GameSyncService::ownerKey}));
        QCOMPARE(device.preferences.getString(GameSyncService::ownerKey), QStringLiteral("u1"));
        // Lets any queued change signal arrive before it is counted.
        QTest::qWait(0);
        QCOMPARE(repositoryChanged.count(), 0);
    }

    // A uploads x; B uploads y and takes x; A then takes y, so both devices end with both
    // campaigns.
    void twoDevicesMergeTheirEdits()
    {
        FakeSyncServer server;
        Device a(server.baseUrl());
        Device b(server.baseUrl());
        a.auth.user = verifiedUser(QStringLiteral("u1"));
        b.auth.user = verifiedUser(QStringLiteral("u1"));

        saveCampaigns(a, {campaign(QStringLiteral("x"), QStringLiteral("Xanathar"))});
        await(a.sync->sync());
        QVERIFY2(a.sync->status() == Status::synced, qPrintable(a.sync->lastErrorText()));
        saveCampaigns(b, {campaign(QStringLiteral("y"), QStringLiteral("Yawning Portal"))});
        await(b.sync->sync());
        QCOMPARE(b.sync->status(), Status::synced);
        QCOMPARE(campaignNames(b), QStringList({"Xanathar", "Yawning Portal"}));
        await(a.sync->sync());
        QCOMPARE(campaignNames(a), QStringList({"Xanathar", "Yawning Portal"}));

        // Different records edited on each side both survive.
        auto listA = a.repository.loadCampaigns();
        for (auto &c : listA)
            if (c.id == QLatin1String("x"))
                c.name = QStringLiteral("Xanathar's Lair");
        saveCampaigns(a, listA);
        auto listB = b.repository.loadCampaigns();
        for (auto &c : listB)
            if (c.id == QLatin1String("y"))
                c.name = QStringLiteral("Yawning Portal Inn");
        saveCampaigns(b, listB);
        // Three syncs are needed: A uploads its rename, B merges it and uploads its own, and A
        // takes B's.
        await(a.sync->sync());
        await(b.sync->sync());
        await(a.sync->sync());
        QCOMPARE(a.sync->status(), Status::synced);
        QCOMPARE(b.sync->status(), Status::synced);
        QCOMPARE(campaignNames(a), QStringList({"Xanathar's Lair", "Yawning Portal Inn"}));
        QCOMPARE(campaignNames(b), campaignNames(a));
    }

    // Both devices edit the same two records from the same base (empty description), A first. B's
    // sync must then stop with one conflict per record and overwrite neither side.
    void conflictIsShownAndResolved()
    {
        FakeSyncServer server;
        Device a(server.baseUrl());
        Device b(server.baseUrl());
        a.auth.user = verifiedUser(QStringLiteral("u1"));
        b.auth.user = verifiedUser(QStringLiteral("u1"));
        saveCampaigns(a, {campaign(QStringLiteral("x"), QStringLiteral("Strahd")),
                          campaign(QStringLiteral("z"), QStringLiteral("Zhentarim"))});
        await(a.sync->sync());
        await(b.sync->sync());

        saveCampaigns(a, {campaign(QStringLiteral("x"), QStringLiteral("Strahd"), QStringLiteral("from A")),
                          campaign(QStringLiteral("z"), QStringLiteral("Zhentarim"), QStringLiteral("from A"))});
        await(a.sync->sync());
        saveCampaigns(b, {campaign(QStringLiteral("x"), QStringLiteral("Strahd"), QStringLiteral("from B")),
                          campaign(QStringLiteral("z"), QStringLiteral("Zhentarim"), QStringLiteral("from B"))});
        const auto putsBefore = server.count("PUT");
        await(b.sync->sync());
        QCOMPARE(b.sync->status(), Status::conflict);
        QCOMPARE(b.sync->lastError(), std::nullopt);
        // No PUT is sent while conflicts wait.
        QCOMPARE(server.count("PUT"), putsBefore);
        const auto conflicts = b.sync->conflicts();
        QCOMPARE(conflicts.size(), 2);
        // Each conflict is keyed "type:id", labelled with the record's name, and carries the
        // local, cloud and base data.
        QCOMPARE(conflicts[0].key(), QStringLiteral("campaigns:x"));
        QCOMPARE(conflicts[0].label(), QStringLiteral("Strahd"));
        QVERIFY(conflicts[0].localData["description"] == WireJson("from B"));
        QVERIFY(conflicts[0].cloudData["description"] == WireJson("from A"));
        QVERIFY(conflicts[0].baseData["description"] == WireJson(""));
        // Local data untouched while the conflict waits.
        for (const auto &c : b.repository.loadCampaigns())
            QCOMPARE(c.description, QStringLiteral("from B"));

        // Every conflict needs a choice.
        QVERIFY_THROWS_EXCEPTION(StateError, await(b.sync->resolveConflicts({{QStringLiteral("campaigns:x"), true}})));
        // A refused partial choice leaves the conflict state unchanged.
        QCOMPARE(b.sync->status(), Status::conflict);

        // true keeps the local side, so x stays "from B". false takes the cloud side, so z becomes
        // "from A". The chosen local value then reaches the cloud.
        await(b.sync->resolveConflicts({{QStringLiteral("campaigns:x"), true}, {QStringLiteral("campaigns:z"), false}}));
        QCOMPARE(b.sync->status(), Status::synced);
        QCOMPARE(b.sync->conflicts().size(), 0);
        QMap<QString, QString> descriptions;
        for (const auto &c : b.repository.loadCampaigns())
            descriptions[c.id] = c.description;
        QCOMPARE(descriptions.value("x"), QStringLiteral("from B"));
        QCOMPARE(descriptions.value("z"), QStringLiteral("from A"));
        QVERIFY((*server.record("campaigns", "x"))["description"] == WireJson("from B"));

        // A then receives B's choice for x, so both devices hold the same descriptions.
        await(a.sync->sync());
        QCOMPARE(a.sync->status(), Status::synced);
        for (const auto &c : a.repository.loadCampaigns())
            QCOMPARE(c.description, descriptions.value(c.id));
    }

    // Removing x on A must upload a record with null data, not just leave x out, so that B deletes
    // it too.
    void deletionTravelsAsTombstone()
    {
        FakeSyncServer server;
        Device a(server.baseUrl());
        Device b(server.baseUrl());
        a.auth.user = verifiedUser(QStringLiteral("u1"));
        b.auth.user = verifiedUser(QStringLiteral("u1"));
        saveCampaigns(a, {campaign(QStringLiteral("x"), QStringLiteral("Strahd")),
                          campaign(QStringLiteral("y"), QStringLiteral("Tomb"))});
        await(a.sync->sync());
        await(b.sync->sync());
        QCOMPARE(campaignNames(b).size(), 2);

        saveCampaigns(a, {campaign(QStringLiteral("y"), QStringLiteral("Tomb"))});
        // Cleared so that the requests below are exactly this sync's GET and PUT.
        server.clearRequests();
        await(a.sync->sync());
        const auto puts = server.requests();
        QCOMPARE(puts.size(), size_t(2));
        const auto body = WireJson::parse(puts[1].body);
        // Only x changed, so the PUT carries just its tombstone.
        QVERIFY(body["changes"] == WireJson::parse(R"([{"type":"campaigns","id":"x","data":null}])"));
        QCOMPARE(puts[1].contentType, std::string("application/json"));
        QVERIFY(server.record("campaigns", "x")->is_null());
        // The base snapshot keeps the tombstone as well.
        const QString base = *a.preferences.getString(GameSyncService::baseSnapshotPrefix + "u1");
        QVERIFY(base.contains(QStringLiteral(R"({"type":"campaigns","id":"x","data":null})")));

        await(b.sync->sync());
        QCOMPARE(campaignNames(b), QStringList({"Tomb"}));
    }

    // One machine switches between two accounts, each with its own backend. The signed-in
    // account's cloud replaces the lists, and the previous owner's lists are kept aside under
    // localSnapshotPrefix plus that uid.
    void anotherAccountSwapsTheData()
    {
        FakeSyncServer serverA;
        Device device(serverA.baseUrl());
        device.auth.user = verifiedUser(QStringLiteral("alice"));
        saveCampaigns(device, {campaign(QStringLiteral("a1"), QStringLiteral("Alice's campaign"))});
        await(device.sync->sync());
        QCOMPARE(device.sync->status(), Status::synced);

        // Bob signs in on Alice's machine; his cloud copy (another backend account) holds one campaign.
        FakeSyncServer serverB;
        serverB.put({wireCampaign("b1", "Bob's campaign")});
        Device other(serverB.baseUrl());
        // Same stores, other backend: rebuild the service over the same data.
        GameSyncOptions options;
        options.baseUrl = serverB.baseUrl();
        options.debounce = std::chrono::hours(1);
        // A second service over the same preferences and repository, pointed at Bob's backend.
        GameSyncService bobSync(device.auth, device.preferences, device.repository, &device.network, options);
        device.auth.user = verifiedUser(QStringLiteral("bob"));
        await(bobSync.sync());
        QCOMPARE(bobSync.status(), Status::synced);
        QCOMPARE(campaignNames(device), QStringList({"Bob's campaign"}));
        QCOMPARE(device.preferences.getString(GameSyncService::ownerKey), QStringLiteral("bob"));
        QVERIFY(device.preferences.getString(GameSyncService::localSnapshotPrefix + "alice")->contains("Alice's campaign"));
        // Nothing of Alice's went to Bob's cloud.
        QCOMPARE(serverB.record("campaigns", "a1"), std::nullopt);

        // Alice again: her set-aside data comes back, Bob's is set aside.
        device.auth.user = verifiedUser(QStringLiteral("alice"));
        // device.sync still targets Alice's backend: it restores her lists and sets Bob's aside.
        await(device.sync->sync());
        QCOMPARE(device.sync->status(), Status::synced);
        QCOMPARE(campaignNames(device), QStringList({"Alice's campaign"}));
        QVERIFY(device.preferences.getString(GameSyncService::localSnapshotPrefix + "bob")->contains("Bob's campaign"));
        QCOMPARE(serverA.record("campaigns", "b1"), std::nullopt);
    }

    // 450 new campaigns upload as three PUTs of at most 200 records each. Each PUT is based on the
    // revision the previous one produced (0, 1, 2), which leaves revision 3.
    void largeUploadsGoInChunks()
    {
        FakeSyncServer server;
        Device device(server.baseUrl());
        device.auth.user = verifiedUser(QStringLiteral("u1"));
        QList<Campaign> list;
        for (int i = 0; i < 450; ++i)
            list.append(campaign(QStringLiteral("c%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("Campaign %1").arg(i)));
        saveCampaigns(device, list);
        await(device.sync->sync());
        QCOMPARE(device.sync->status(), Status::synced);
        std::vector<std::pair<size_t, long long>> puts;
        for (const auto &request : server.requests())
            if (request.method == "PUT")
                puts.emplace_back(request.changes, request.baseRevision);
        QCOMPARE(puts, (std::vector<std::pair<size_t, long long>>{{200, 0}, {200, 1}, {50, 2}}));
        QCOMPARE(server.revision(), 3);
    }

    void chunksStayWithinTheByteLimit()
    {
        // A record whose upload body alone is exactly `bytes` long.
        const auto sized = [](const QString &id, qsizetype bytes) {
            // sized() measures a one-record request body with empty notes, then pads notes with
            // that many fewer 'n' bytes, so the whole body is exactly bytes long; for example,
            // bytes 400000 and frame F give 400000 - F letters.
            const WireJson empty = {{"id", id.toStdString()}, {"notes", ""}};
            const GameSyncRecord probe(QStringLiteral("campaigns"), id, empty);
            const qsizetype frame = qsizetype(WireJson({{"baseRevision", 0}, {"changes", {gameSyncRecordToJson(probe)}}}).dump().size());
            WireJson data = empty;
            data["notes"] = std::string(size_t(bytes - frame), 'n');
            return GameSyncRecord(QStringLiteral("campaigns"), id, data);
        };
        // Every case below is built relative to the limit, whatever its value.
        const qsizetype limit = GameSyncService::maxChunkBytes;
        // 400 KB + 400 KB fit one request; a third starts the next.
        auto chunks = GameSyncService::_chunkChanges({sized("a", 400000), sized("b", 400000), sized("c", 400000)});
        QCOMPARE(chunks.size(), 2);
        QCOMPARE(chunks[0].size(), 2);
        // A single record of exactly the limit is allowed; one byte more is refused.
        chunks = GameSyncService::_chunkChanges({sized("a", limit), sized("b", 200)});
        QCOMPARE(chunks.size(), 2);
        // The oversized record comes second, so the check must cover every record and not just the
        // first.
        QVERIFY_THROWS_EXCEPTION(StateError, GameSyncService::_chunkChanges({sized("a", 200), sized("b", limit + 1)}));
        // Two records whose joint body is exactly the limit share a request; one byte more
        // and the second starts the next. Joint body = first + second - frame + 1 (comma).
        const qsizetype frame = qsizetype(sizeof(R"({"baseRevision":0,"changes":[]})") - 1);
        const qsizetype first = 500000;
        // With this second, the joint body is first + second - frame + 1 = limit exactly.
        const qsizetype second = limit - first + frame - 1;
        chunks = GameSyncService::_chunkChanges({sized("a", first), sized("b", second)});
        QCOMPARE(chunks.size(), 1);
        chunks = GameSyncService::_chunkChanges({sized("a", first), sized("b", second + 1)});
        QCOMPARE(chunks.size(), 2);

        // Too large a record fails the synchronisation before anything is sent.
        FakeSyncServer server;
        Device device(server.baseUrl());
        device.auth.user = verifiedUser(QStringLiteral("u1"));
        // A description of limit characters alone pushes the record's body past the limit.
        saveCampaigns(device, {campaign(QStringLiteral("big"), QStringLiteral("Big"), QString(limit, QLatin1Char('x')))});
        await(device.sync->sync());
        QCOMPARE(device.sync->status(), Status::error);
        QCOMPARE(device.sync->lastError(), QStringLiteral("Un record di gioco è troppo grande per la sincronizzazione cloud."));
        QCOMPARE(server.count("PUT"), size_t(0));
    }

    void revisionClashesRetryThenGiveUp()
    {
        FakeSyncServer server;
        Device device(server.baseUrl());
        device.auth.user = verifiedUser(QStringLiteral("u1"));
        QList<Campaign> list;
        for (int i = 0; i < 450; ++i)
            list.append(campaign(QStringLiteral("c%1").arg(i), QStringLiteral("C%1").arg(i)));
        saveCampaigns(device, list);

        // A clash on the second chunk: a fresh snapshot and a new attempt that succeeds.
        server.configure([](auto &faults) { faults.conflictOnPut = {2}; });
        // PUT 2 is refused while its base matched, so the server raises the revision. The service
        // fetches again (the second GET) and then finishes.
        await(device.sync->sync());
        QCOMPARE(device.sync->status(), Status::synced);
        QCOMPARE(server.count("GET"), size_t(2));
        QCOMPARE(campaignNames(device).size(), 450);

        // Three clashes in a row end the synchronisation.
        saveCampaigns(device, {campaign(QStringLiteral("n"), QStringLiteral("New"))});
        server.clearRequests();
        // Each of the three attempts is one GET followed by a refused PUT, so three GETs are seen
        // before the service gives up.
        server.configure([](auto &faults) { faults.conflictsLeft = 3; });
        await(device.sync->sync());
        QCOMPARE(device.sync->status(), Status::error);
        QCOMPARE(device.sync->lastError(), QStringLiteral("I dati cambiano spesso su un altro dispositivo. Riprova tra poco."));
        QCOMPARE(server.count("GET"), size_t(3));
        // The local list saved before the sync, now only "New", stays as it was.
        QCOMPARE(campaignNames(device), QStringList({"New"}));
    }

    // Each row injects one reply on the GET or the first PUT and names the exact error expected.
    // The rows cover bad revisions, bad records, bodies that are not JSON objects, and refusals
    // with and without an error text.
    void malformedAndRefusedAnswers_data()
    {
        QTest::addColumn<bool>("onPut");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("message");
        const QString invalid = QStringLiteral("Risposta di sincronizzazione non valida.");
        const QString notJson = QStringLiteral("Risposta del servizio di sincronizzazione non valida.");
        QTest::newRow("negative revision") << false << 200 << R"({"revision":-1,"records":[]})" << invalid;
        QTest::newRow("real revision") << false << 200 << R"({"revision":1.0,"records":[]})" << invalid;
        QTest::newRow("records missing") << false << 200 << R"({"revision":3})" << invalid;
        QTest::newRow("record not an object") << false << 200 << R"({"revision":3,"records":[7]})" << "Record cloud non valido.";
        QTest::newRow("unknown type") << false << 200 << R"({"revision":3,"records":[{"type":"maps","id":"m","data":{}}]})"
                                      << "Record cloud incompleto.";
        QTest::newRow("empty id") << false << 200 << R"({"revision":3,"records":[{"type":"campaigns","id":"","data":{}}]})"
                                  << "Record cloud incompleto.";
        QTest::newRow("data a list") << false << 200 << R"({"revision":3,"records":[{"type":"campaigns","id":"c","data":[]}]})"
                                     << "Record cloud incompleto.";
        QTest::newRow("HTML page") << false << 200 << "<html></html>" << notJson;
        QTest::newRow("JSON list") << false << 200 << "[]" << notJson;
        QTest::newRow("refusal with text") << false << 503 << R"({"error":"Servizio in manutenzione."})" << "Servizio in manutenzione.";
        // An error member that is not a string falls back to the generic text with the status
        // code.
        QTest::newRow("refusal without text") << false << 500 << R"({"error":{"code":1}})" << "Sincronizzazione non riuscita (500).";
        QTest::newRow("upload revision below base") << true << 200 << R"({"revision":-5})" << invalid;
        QTest::newRow("upload without revision") << true << 200 << R"({})" << invalid;
        QTest::newRow("upload refused") << true << 413 << R"({"error":"Troppo grande."})" << "Troppo grande.";
    }

    void malformedAndRefusedAnswers()
    {
        QFETCH(bool, onPut);
        QFETCH(int, status);
        QFETCH(QString, body);
        QFETCH(QString, message);
        FakeSyncServer server;
        Device device(server.baseUrl());
        device.auth.user = verifiedUser(QStringLiteral("u1"));
        saveCampaigns(device, {campaign(QStringLiteral("c1"), QStringLiteral("Mine"))});
        const std::pair<int, std::string> reply{status, body.toStdString()};
        // The injected reply is used once, so only this sync sees it and the next one succeeds.
        server.configure([&](auto &faults) { (onPut ? faults.nextPut : faults.nextGet) = reply; });
        await(device.sync->sync());
        QCOMPARE(device.sync->status(), Status::error);
        QCOMPARE(device.sync->lastError(), message);
        // Local lists and the owner key stay as they were before the failure.
        QCOMPARE(campaignNames(device), QStringList({"Mine"}));
        QVERIFY(!device.preferences.contains(GameSyncService::ownerKey));
        // The next synchronisation succeeds and clears the failure.
        await(device.sync->sync());
        QCOMPARE(device.sync->status(), Status::synced);
        QCOMPARE(device.sync->lastError(), std::nullopt);
    }

    void stalledBackendTimesOut()
    {
        FakeSyncServer server;
        server.configure([](auto &faults) { faults.stall = std::chrono::seconds(20); });
        // The backend delays every answer by 20 s while this device allows only 300 ms per
        // request.
        Device device(server.baseUrl(), std::chrono::hours(1), std::chrono::milliseconds(300));
        device.auth.user = verifiedUser(QStringLiteral("u1"));
        saveCampaigns(device, {campaign(QStringLiteral("c1"), QStringLiteral("Mine"))});
        await(device.sync->sync());
        QCOMPARE(device.sync->status(), Status::error);
        QCOMPARE(device.sync->lastError(), QStringLiteral("Il servizio di sincronizzazione non ha risposto in tempo."));
        QCOMPARE(campaignNames(device), QStringList({"Mine"}));
    }

    void failedReplacementKeepsLocalData()
    {
        FakeSyncServer server;
        server.put({wireCampaign("cloud", "From the cloud")});
        Device device(server.baseUrl());
        device.auth.user = verifiedUser(QStringLiteral("u1"));
        saveCampaigns(device, {campaign(QStringLiteral("c1"), QStringLiteral("Mine"))});
        // A copy of the local data, compared after the failed replacement.
        const auto before = device.repository.exportSyncData();
        // The third list write of the replacement fails (the restore then succeeds).
        device.preferences.failAfterWrites = 2;
        await(device.sync->sync());
        QCOMPARE(device.sync->status(), Status::error);
        QCOMPARE(device.sync->lastErrorText(), QStringLiteral("Impossibile salvare i dati locali."));
        QVERIFY(device.repository.exportSyncData() == before);
        QVERIFY(!device.preferences.contains(GameSyncService::ownerKey));
        // The base snapshot write failing leaves the owner unset as well.
        device.preferences.failingKeys = {GameSyncService::baseSnapshotPrefix + "u1"};
        await(device.sync->sync());
        QCOMPARE(device.sync->status(), Status::error);
        QCOMPARE(device.sync->lastError(), QStringLiteral("Impossibile salvare la revisione locale sincronizzata."));
        QVERIFY(!device.preferences.contains(GameSyncService::ownerKey));
    }

    // With a 700 ms debounce, twenty saves about 10 ms apart fall into one window, so a single GET
    // and a single PUT carry all twenty campaigns.
    void burstOfEditsGivesOneSync()
    {
        FakeSyncServer server;
        Device device(server.baseUrl(), std::chrono::milliseconds(700));
        device.auth.user = verifiedUser(QStringLiteral("u1"));
        QList<Campaign> list;
        for (int i = 0; i < 20; ++i) {
            list.append(campaign(QStringLiteral("c%1").arg(i), QStringLiteral("C%1").arg(i)));
            saveCampaigns(device, list);
            QTest::qWait(10);
        }
        // The sync is started by the debounce timer, not by an explicit call, so the status is
        // polled for up to 20 s.
        QTRY_COMPARE_WITH_TIMEOUT(device.sync->status(), Status::synced, 20000);
        QCOMPARE(server.count("GET"), size_t(1));
        QCOMPARE(server.count("PUT"), size_t(1));
        QCOMPARE(server.requests().back().changes, size_t(20));
    }

    void legacyAvatarsAreEmbeddedBeforeSync()
    {
        QTemporaryDir dir;
        // A 40×20 picture saved to disk, referenced by a character only through its file path.
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString file = dir.filePath(QStringLiteral("old.png"));
        QVERIFY(picture.save(file));
        const QString broken = dir.filePath(QStringLiteral("broken.png"));
        {
            QFile out(broken);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("not a picture");
        }

        FakeSyncServer server;
        Device device(server.baseUrl());
        device.auth.user = verifiedUser(QStringLiteral("u1"));
        Character fromFile;
        fromFile.id = QStringLiteral("h1");
        fromFile.avatarPath = file;
        Character preset;
        preset.id = QStringLiteral("h2");
        preset.avatarPath = QStringLiteral("preset_elf");
        Character missing;
        missing.id = QStringLiteral("h3");
        missing.avatarPath = dir.filePath(QStringLiteral("gone.png"));
        await(device.repository.saveCharacters({fromFile, preset, missing}));

        QSignalSpy repositoryChanged(&device.repository, &GameRepository::changed);
        await(device.sync->sync());
        QCOMPARE(device.sync->status(), Status::synced);
        const auto characters = device.repository.loadCharacters();
        // The encoded bytes of the original file become avatarData, while the path is kept.
        QCOMPARE(characters[0].avatarData, encodeAvatarImage([&] {
                     QFile in(file);
                     in.open(QIODevice::ReadOnly);
                     return in.readAll();
                 }()));
        QCOMPARE(characters[0].avatarPath, file);
        // A preset name and a missing file both leave avatarData empty.
        QCOMPARE(characters[1].avatarData, std::nullopt);
        QCOMPARE(characters[2].avatarData, std::nullopt);
        QVERIFY((*server.record("characters", "h1"))["avatarData"].is_string());

        // An undecodable picture ends the sync with the format error; nothing is written.
        Character bad;
        bad.id = QStringLiteral("h4");
        bad.avatarPath = broken;
        await(device.repository.saveCharacters({characters[0], bad}));
        // The stored characters text before the failing sync, kept to show it was not rewritten.
        const QString stored = *device.preferences.getString(GameRepository::charactersKey);
        await(device.sync->sync());
        QCOMPARE(device.sync->status(), Status::error);
        QCOMPARE(*device.preferences.getString(GameRepository::charactersKey), stored);
    }

    void killDuringSyncLeavesListsWhole_data()
    {
        QTest::addColumn<QString>("previousOwner");
        QTest::addColumn<QList<int>>("sizesAfter"); // campaigns, sessions, characters
        // Same account: 40 local and 40 cloud campaigns and sessions merge to 80 each, and the 40
        // local characters stay.
        QTest::newRow("same account") << QString() << QList<int>{80, 80, 40};
        // Another account's data on the device: it is set aside and the cloud copy of u1
        // replaces it, so the owner must change together with the lists.
        QTest::newRow("account switch") << QStringLiteral("u0") << QList<int>{40, 40, 0};
    }

    // A process killed at any moment of a synchronisation leaves every list either as it
    // was before or as the synchronisation left it, never some lists old and some new, and
    // the lists always belong to the account recorded as their owner.
    void killDuringSyncLeavesListsWhole()
    {
        QFETCH(QString, previousOwner);
        QFETCH(QList<int>, sizesAfter);
        FakeSyncServer server;
        // 40 cloud campaigns and 40 cloud sessions whose ids differ from the local ones.
        std::vector<WireJson> cloud;
        for (int i = 0; i < 40; ++i) {
            const std::string id = "cloud-" + std::to_string(i);
            cloud.push_back(wireCampaign(id, "Cloud " + std::to_string(i)));
            cloud.push_back({{"type", "sessions"}, {"id", id}, {"data", {{"id", id}, {"campaignId", "x"}, {"number", i}}}});
        }
        server.put(cloud);

        using IdSets = QList<QSet<QString>>;
        // Compares id sets per list, so order inside a list does not matter.
        const auto idsOf = [](GameRepository &repository) {
            QSet<QString> campaigns, sessions, characters;
            for (const auto &c : repository.loadCampaigns())
                campaigns.insert(c.id);
            for (const auto &s : repository.loadSessions())
                sessions.insert(s.id);
            for (const auto &c : repository.loadCharacters())
                characters.insert(c.id);
            return IdSets{campaigns, sessions, characters};
        };
        // Fills a fresh SQLite file with 40 campaigns, sessions and characters, and for the switch
        // row records the other owner. An empty result means that write failed, which makes the
        // later comparison with before fail.
        const auto prepare = [&](const QString &path) {
            auto store = SqlitePreferencesStore::open(path);
            GameRepository repository(*store);
            QList<Campaign> campaigns;
            QList<Session> sessions;
            QList<Character> characters;
            for (int i = 0; i < 40; ++i) {
                const QString id = QStringLiteral("local-%1").arg(i);
                campaigns.append(campaign(id, QStringLiteral("Local %1").arg(i)));
                Session session;
                session.id = id;
                session.number = i;
                sessions.append(session);
                Character character;
                character.id = id;
                character.notes = QString(2000, QLatin1Char('n'));
                characters.append(character);
            }
            await(repository.saveCampaigns(campaigns));
            await(repository.saveSessions(sessions));
            await(repository.saveCharacters(characters));
            if (!previousOwner.isEmpty() && !store->setString(GameSyncService::ownerKey, previousOwner))
                return IdSets{};
            return idsOf(repository);
        };
        // Returns the exit code, -1 for a crashed or killed process, or -2 if it never started.
        // With killAfterMs it polls in 1 ms steps and kills the process at that age, or after it
        // ends on its own.
        const auto runHelper = [&](const QString &path, std::optional<int> killAfterMs) {
            QProcess process;
            process.start(QStringLiteral(SYNC_ONCE_PATH), {path, server.baseUrl()});
            if (!process.waitForStarted(30000))
                return -2;
            if (killAfterMs) {
                QElapsedTimer clock;
                clock.start();
                while (process.state() == QProcess::Running && clock.elapsed() < *killAfterMs)
                    process.waitForFinished(1);
                process.kill();
            }
            process.waitForFinished(60000);
            return process.exitStatus() == QProcess::CrashExit ? -1 : process.exitCode();
        };

        // One whole run tells what "after" looks like and how long a run takes.
        QTemporaryDir first;
        const QString firstPath = first.filePath(QStringLiteral("preferences.sqlite"));
        const IdSets before = prepare(firstPath);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(runHelper(firstPath, std::nullopt), 0);
        // Floored at 20 ms so the random kill range below stays wide enough.
        const int duration = int(std::max<qint64>(clock.elapsed(), 20));
        IdSets after;
        {
            auto store = SqlitePreferencesStore::open(firstPath);
            GameRepository repository(*store);
            after = idsOf(repository);
        }
        QCOMPARE((QList<int>{int(after[0].size()), int(after[1].size()), int(after[2].size())}), sizesAfter);

        int sawBefore = 0;
        int sawAfter = 0;
        // 25 runs, each on a fresh copy of the same starting data.
        for (int run = 0; run < 25; ++run) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("preferences.sqlite"));
            QCOMPARE(prepare(path), before);
            // Most of a run is the process starting; the kills cluster around its end.
            runHelper(path, duration / 2 + int(QRandomGenerator::global()->bounded(duration / 2 + 20)));
            auto store = SqlitePreferencesStore::open(path);
            GameRepository repository(*store);
            const IdSets seen = idsOf(repository);
            QVERIFY2(seen == before || seen == after, qPrintable(QStringLiteral("run %1: lists mixed").arg(run)));
            // With a previous owner, lists still as before must keep that owner and lists as after
            // must carry u1, so the owner key never disagrees with the data.
            if (!previousOwner.isEmpty() && seen != after) {
                QCOMPARE(store->getString(GameSyncService::ownerKey), previousOwner);
            } else if (!previousOwner.isEmpty()) {
                QCOMPARE(store->getString(GameSyncService::ownerKey), QStringLiteral("u1"));
            }
            (seen == before ? sawBefore : sawAfter) += 1;
        }
        // The counts are only reported; the test does not require both outcomes to appear.
        qInfo("kills that left the data before: %d, after: %d", sawBefore, sawAfter);
    }
};

QTEST_GUILESS_MAIN(TestGameSyncService)
#include "test_game_sync_service.moc"
