/*
 * Tests GameRepository over two preference stores: the in-memory test store, which can refuse
 * given keys or fail after a count of writes, and the SQLite store on a temporary file. Raw SQLite
 * helpers read rows through a second connection and install triggers that abort writes of one key.
 * This lets tests check what reached disk apart from what the store itself reports. Covered are
 * tolerant parsing of stored lists, sort orders, the compact JSON text, the timing of the changed
 * signal, error messages, replacing sync data with restore on failure, and all-or-nothing
 * multi-list writes.
 */
#include "data/game_repository.h"
#include "data/sqlite_preferences_store.h"
#include "support/memory_preferences_store.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include "support/await.h"
#include <QCoro/QCoroTask>
#include <sqlite3.h>

using namespace questory;
using questory::test::MemoryPreferencesStore;

namespace {

// The text under key as another connection sees it on disk; nullopt when absent.
std::optional<QString> committedText(const QString &path, const QString &key)
{
    // Opens a separate read-only connection, so it sees only committed data. It returns nullopt
    // when the open fails or no row matches. The handle is closed whether or not the open
    // succeeded.
    sqlite3 *db = nullptr;
    std::optional<QString> text;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = ?1", -1, &stmt, nullptr);
        const QByteArray k = key.toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy of the key bytes.
        sqlite3_bind_text(stmt, 1, k.constData(), int(k.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(stmt) == SQLITE_ROW)
            text = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return text;
}

// Makes every write of key fail inside its transaction, as a full disk would.
void failWritesOf(const QString &path, const char *key)
{
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    // Both events are covered, because a write of the key may insert a new row or update an
    // existing one. RAISE(ABORT) fails that statement.
    for (const char *event : {"INSERT", "UPDATE"}) {
        // The key is spliced into the SQL text, so callers pass a plain literal without quotes.
        const QByteArray sql = QByteArray("CREATE TRIGGER fail_") + event + " BEFORE " + event + " ON preferences WHEN NEW.key = '" + key
                               + "' BEGIN SELECT RAISE(ABORT, 'disk full'); END";
        QCOMPARE(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    sqlite3_close(db);
}

Campaign campaignAt(const QString &id, const QString &time)
{
    Campaign c;
    c.id = id;
    // The time must parse; the result is dereferenced unchecked.
    c.createdAt = *DateTime::parse(time);
    return c;
}

} // namespace

class GameRepositoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every row must load as an empty list and leave the stored text untouched. One bad record,
    // here a level stored as a string, discards the whole list.
    void emptyAndUnreadableLists_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty array") << "[]";
        QTest::newRow("empty text") << "";
        QTest::newRow("not json") << "[{";
        QTest::newRow("not an array") << R"({"id":"a"})";
        QTest::newRow("element not an object") << R"([{"id":"a"}, 3])";
        QTest::newRow("one unreadable record") << R"([{"id":"a","level":3},{"id":"b","level":"3"}])";
    }
    void emptyAndUnreadableLists()
    {
        QFETCH(QString, stored);
        MemoryPreferencesStore store;
        QVERIFY(store.setString(QStringLiteral("characters"), stored));
        GameRepository repository(store);
        QVERIFY(repository.loadCharacters().isEmpty());
        QCOMPARE(store.getString(QStringLiteral("characters")), stored); // left untouched
    }

    void absentEntryIsEmpty()
    {
        MemoryPreferencesStore store;
        GameRepository repository(store);
        QVERIFY(repository.loadCampaigns().isEmpty());
        const auto data = repository.exportSyncData();
        // The export always holds all five keys, each empty when nothing is stored.
        QCOMPARE(data.size(), size_t(5));
        for (const auto &key : {"campaigns", "characters", "sessions", "encounters", "customMonsters"}) {
            QVERIFY2(data.count(QString::fromLatin1(key)), key);
            QVERIFY(data.at(QString::fromLatin1(key)).isEmpty());
        }
    }

    // Campaigns come back newest createdAt first, and sessions by number from highest to lowest,
    // whatever the saved order.
    void sortOrders()
    {
        MemoryPreferencesStore store;
        GameRepository repository(store);
        test::await(repository.saveCampaigns({campaignAt("10", "2025-01-01T10:00:00"), campaignAt("12", "2025-01-01T12:00:00"),
                                                 campaignAt("11", "2025-01-01T11:00:00")}));
        QStringList ids;
        for (const auto &c : repository.loadCampaigns())
            ids << c.id;
        QCOMPARE(ids, QStringList({"12", "11", "10"}));

        QList<Session> sessions;
        for (int n : {1, 3, 2}) {
            Session s;
            s.id = QString::number(n);
            s.number = n;
            sessions << s;
        }
        test::await(repository.saveSessions(sessions));
        QList<int> numbers;
        for (const auto &s : repository.loadSessions())
            numbers << s.number;
        QCOMPARE(numbers, QList<int>({3, 2, 1}));
    }

    void compactTextWithUnicode()
    {
        MemoryPreferencesStore store;
        GameRepository repository(store);
        Character c;
        c.id = QStringLiteral("x");
        c.name = QStringLiteral("Élodie “Ombra” 龍");
        test::await(repository.saveCharacters({c}));
        const QString text = *store.getString(QStringLiteral("characters"));
        // The JSON is written with Unicode characters kept literally and fields in a fixed order
        // starting id, campaignId, name, race.
        QVERIFY(text.startsWith(QStringLiteral(R"([{"id":"x","campaignId":"","name":"Élodie “Ombra” 龍","race":"")")));
        // No space follows commas or colons, so the text is compact.
        QVERIFY(!text.contains(QStringLiteral("\", ")) && !text.contains(QStringLiteral("\": ")));
        QCOMPARE(repository.loadCharacters().first().name, c.name);
    }

    void oneEventPerSaveAfterTheWrite()
    {
        MemoryPreferencesStore store;
        GameRepository repository(store);
        QSignalSpy spy(&repository, &GameRepository::changed);
        test::await(repository.saveEncounters({}));
        // changed is posted rather than emitted inside the save.
        QCOMPARE(spy.count(), 0); // delivered later, from the event loop
        QTRY_COMPARE(spy.count(), 1);
        // The wait shows that no second signal follows.
        QTest::qWait(20);
        QCOMPARE(spy.count(), 1);
    }

    void failedSaveRaisesAndStaysQuiet()
    {
        MemoryPreferencesStore store;
        // Every write of sessions is refused, so the save must throw StateError with the fixed
        // message and never signal changed.
        store.failingKeys.insert(QStringLiteral("sessions"));
        GameRepository repository(store);
        QSignalSpy spy(&repository, &GameRepository::changed);
        try {
            test::await(repository.saveSessions({}));
            QFAIL("the failed write must be reported");
        } catch (const StateError &e) {
            QCOMPARE(e.message(), QStringLiteral("Impossibile salvare i dati locali."));
        }
        QTest::qWait(20);
        QCOMPARE(spy.count(), 0);
    }

    void replaceSyncDataWritesRawObjectsOnce()
    {
        MemoryPreferencesStore store;
        QVERIFY(store.setString(QStringLiteral("encounters"), QStringLiteral(R"([{"id":"old"}])")));
        GameRepository repository(store);
        QSignalSpy spy(&repository, &GameRepository::changed);
        SyncData data;
        // Objects are written as given, unknown fields such as "future" included.
        data[QStringLiteral("campaigns")] = {Json::parse(R"({"id":"c","name":"N","future":1})")};
        data[QStringLiteral("customMonsters")] = {Json::parse(R"({"id":"m","isCustom":true})")};
        test::await(repository.replaceSyncData(data));
        QCOMPARE(*store.getString(QStringLiteral("campaigns")), QStringLiteral(R"([{"id":"c","name":"N","future":1}])"));
        QCOMPARE(*store.getString(QStringLiteral("encounters")), QStringLiteral("[]")); // missing key empties it
        // customMonsters in sync data is stored under the key custom_monsters.
        QCOMPARE(*store.getString(QStringLiteral("custom_monsters")), QStringLiteral(R"([{"id":"m","isCustom":true}])"));
        // The whole replace raises a single changed signal.
        QTRY_COMPARE(spy.count(), 1);
        QTest::qWait(20);
        QCOMPARE(spy.count(), 1);
    }

    void replaceSyncDataRestoresOnFailure()
    {
        MemoryPreferencesStore store;
        QVERIFY(store.setString(QStringLiteral("campaigns"), QStringLiteral(R"([{"id":"c"}])")));
        // Unparseable text is kept so the test can check that the restore puts it back word for
        // word.
        QVERIFY(store.setString(QStringLiteral("sessions"), QStringLiteral("garbage")));
        GameRepository repository(store);
        store.failAfterWrites = 2; // the third write fails, once
        QSignalSpy spy(&repository, &GameRepository::changed);
        SyncData data;
        data[QStringLiteral("campaigns")] = {Json::parse(R"({"id":"new"})")};
        data[QStringLiteral("characters")] = {Json::parse(R"({"id":"ch"})")};
        try {
            test::await(repository.replaceSyncData(data));
            QFAIL("the failed write must be reported");
        } catch (const StateError &e) {
            QCOMPARE(e.message(), QStringLiteral("Impossibile salvare i dati locali."));
        }
        // After the failure, each key gets back its earlier text, and keys that were absent are
        // removed again.
        QCOMPARE(*store.getString(QStringLiteral("campaigns")), QStringLiteral(R"([{"id":"c"}])"));
        QVERIFY(!store.contains(QStringLiteral("characters"))); // was absent, is absent again
        QCOMPARE(*store.getString(QStringLiteral("sessions")), QStringLiteral("garbage"));
        QVERIFY(!store.contains(QStringLiteral("encounters")));
        QVERIFY(!store.contains(QStringLiteral("custom_monsters")));
        QTest::qWait(20);
        QCOMPARE(spy.count(), 0);
    }

    void replaceSyncDataReportsFailedRestore()
    {
        MemoryPreferencesStore store;
        GameRepository repository(store);
        // A failed restore gets its own message, so callers can tell it from a failed save.
        store.failAfterWrites = 1; // second write fails, then the first restoring step fails too
        store.failingKeys.insert(QStringLiteral("characters"));
        try {
            test::await(repository.replaceSyncData({}));
            QFAIL("must fail");
        } catch (const StateError &e) {
            QCOMPARE(e.message(), QStringLiteral("Impossibile ripristinare i dati locali dopo una sincronizzazione non riuscita."));
        }
    }

    void sqliteStoreRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prefs.sqlite"));
        {
            auto store = SqlitePreferencesStore::open(path);
            // Non-ASCII text and a list item holding a quote both survive closing and reopening
            // the file.
            QVERIFY(store->setString(QStringLiteral("a"), QStringLiteral("ümlaut")));
            QVERIFY(store->setStringList(QStringLiteral("l"), {QStringLiteral("x"), QStringLiteral("y\"z")}));
            QVERIFY(store->setString(QStringLiteral("gone"), QStringLiteral("1")));
            QVERIFY(store->remove(QStringLiteral("gone")));
            // Removing a key that never existed still reports success.
            QVERIFY(store->remove(QStringLiteral("never-there")));
        }
        auto store = SqlitePreferencesStore::open(path);
        QCOMPARE(store->getString(QStringLiteral("a")), QStringLiteral("ümlaut"));
        QCOMPARE(store->getStringList(QStringLiteral("l")), QStringList({"x", "y\"z"}));
        QVERIFY(!store->getString(QStringLiteral("l"))); // a list is not a text
        QVERIFY(!store->contains(QStringLiteral("gone")));
    }

    void sqliteStoreReportsFailures()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prefs.sqlite"));
        SqlitePreferencesStore::Options options;
        // The busy timeout bounds how long a write waits on another connection's lock.
        options.busyTimeout = std::chrono::milliseconds(50);
        auto store = SqlitePreferencesStore::open(path, options);
        QVERIFY(store->setString(QStringLiteral("a"), QStringLiteral("1")));

        // Another process holds the write lock: the write reports failure instead of hanging.
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
        // The exclusive transaction holds the write lock until the rollback below.
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        QVERIFY(!store->setString(QStringLiteral("a"), QStringLiteral("2")));
        QVERIFY(!store->remove(QStringLiteral("a")));
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        // Both refused writes left the first value in place.
        QCOMPARE(store->getString(QStringLiteral("a")), QStringLiteral("1"));

        // Opening a file at a path that cannot be created throws StateError.
        QVERIFY_THROWS_EXCEPTION(StateError, SqlitePreferencesStore::open(QStringLiteral("/proc/questory/nope.sqlite")));
    }

    void sqliteStoreRefusesToRunWithoutWal()
    {
        // An in-memory database has no write-ahead journal.
        try {
            // Opening refuses a database without a write-ahead journal, and the message names WAL.
            SqlitePreferencesStore::open(QStringLiteral(":memory:"));
            QFAIL("must refuse");
        } catch (const StateError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("WAL")), qPrintable(e.message()));
        }
    }

    void sqliteSavesCompleteWhenCommittedInOrder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prefs.sqlite"));
        auto store = SqlitePreferencesStore::open(path);
        GameRepository repository(*store);
        QSignalSpy spy(&repository, &GameRepository::changed);

        // Three saves issued at once: each load already returns the latest one.
        std::vector<QCoro::Task<>> saves;
        // Each save is visible to loadCampaigns as soon as it is issued, before any of them has
        // been awaited.
        for (const char *id : {"a", "b", "c"}) {
            saves.push_back(repository.saveCampaigns({campaignAt(QString::fromLatin1(id), "2025-01-01T10:00:00")}));
            QCOMPARE(repository.loadCampaigns().first().id, QString::fromLatin1(id));
        }
        // A small write queued behind the three saves must complete and report success too.
        auto small = store->setStringAsync(QStringLiteral("game_sync_owner_uid"), QStringLiteral("u1"));
        for (auto &save : saves)
            test::await(std::move(save));
        QVERIFY(test::await(std::move(small)));

        // Completed means committed: another connection reads the last texts from disk.
        QVERIFY(committedText(path, QStringLiteral("campaigns"))->contains(QStringLiteral(R"("id":"c")")));
        QCOMPARE(committedText(path, QStringLiteral("game_sync_owner_uid")), QStringLiteral("u1"));
        // One changed signal arrives per save, three in all.
        QTRY_COMPARE(spy.count(), 3);
        QCOMPARE(repository.loadCampaigns().size(), 1);
        QCOMPARE(repository.loadCampaigns().first().id, QStringLiteral("c"));

        // A fresh store reads what was written.
        store.reset();
        auto reopened = SqlitePreferencesStore::open(path);
        QCOMPARE(GameRepository(*reopened).loadCampaigns().first().id, QStringLiteral("c"));
        QCOMPARE(reopened->getString(QStringLiteral("game_sync_owner_uid")), QStringLiteral("u1"));
    }

    void sqliteMultiListWritesAreAllOrNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prefs.sqlite"));
        auto store = SqlitePreferencesStore::open(path);
        GameRepository repository(*store);
        test::await(repository.saveCampaigns({campaignAt("old", "2025-01-01T10:00:00")}));
        QVERIFY(store->setString(QStringLiteral("sessions"), QStringLiteral("garbage")));
        // Every later insert or update of sessions is aborted by the trigger.
        failWritesOf(path, "sessions");
        QSignalSpy spy(&repository, &GameRepository::changed);
        // Lets the changed signal from the setup save arrive before the spy is cleared.
        spy.wait(20);
        spy.clear();

        const auto expectFailure = [](QCoro::Task<> &&task) {
            try {
                test::await(std::move(task));
                return QStringLiteral("no error");
            } catch (const StateError &e) {
                return e.message();
            }
        };
        SyncData data;
        data[QStringLiteral("campaigns")] = {Json::parse(R"({"id":"new"})")};
        data[QStringLiteral("characters")] = {Json::parse(R"({"id":"ch"})")};
        // Sessions are absent from the data, so the replace must write them empty, and the trigger
        // aborts that write.
        QCOMPARE(expectFailure(repository.replaceSyncData(data)), QStringLiteral("Impossibile salvare i dati locali."));
        // The campaigns write in the same call must fail along with the sessions write.
        QCOMPARE(expectFailure(repository.saveLists({ListWrite::of(GameRepository::campaignsKey, QList<Campaign>{campaignAt("x", "2025-01-01T11:00:00")}),
                                                     ListWrite::of(GameRepository::sessionsKey, QList<Session>{})})),
                 QStringLiteral("Impossibile salvare i dati locali."));

        // Nothing of either operation reached the disk or the store's readers.
        QVERIFY(committedText(path, QStringLiteral("campaigns"))->contains(QStringLiteral(R"("id":"old")")));
        QVERIFY(!committedText(path, QStringLiteral("characters")));
        QCOMPARE(committedText(path, QStringLiteral("sessions")), QStringLiteral("garbage"));
        QCOMPARE(repository.loadCampaigns().first().id, QStringLiteral("old"));
        QVERIFY(!store->contains(QStringLiteral("characters")));
        // Neither failed operation raises changed.
        QVERIFY(!spy.wait(50));
    }
};

// Runs with QCoreApplication only, since nothing here needs a GUI.
QTEST_GUILESS_MAIN(GameRepositoryTest)
#include "test_game_repository.moc"
