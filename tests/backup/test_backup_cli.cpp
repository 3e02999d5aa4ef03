// "questory backup" and "questory restore" through the built program, each run with a
// data folder of its own (QUESTORY_DATA_DIR) and a home of its own (the documents folder).
#include "data/game_repository.h"
#include "data/sqlite_preferences_store.h"
#include "support/await.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace questory;
using questory::test::await;

namespace {

struct Outcome
{
    // -1 remains when run gives back a default Outcome because the program did not start or did
    // not finish.
    int exitCode = -1;
    QString out;
    QString err;
};

// The lists of a data folder as the repository reads them, as one JSON text.
std::string dumpFolder(const QString &dataFolder)
{
    // Opens the SQLite file that the program itself uses in that folder, so the dump sees what the
    // separate process wrote.
    const auto store = SqlitePreferencesStore::open(QDir(dataFolder).filePath(QStringLiteral("preferences.sqlite")));
    const GameRepository repository(*store);
    Json all = Json::object();
    // Each sync key becomes one member holding the array of its records. Two folders therefore
    // dump to the same text only when every list matches, record for record and in order.
    for (const auto &[syncKey, list] : repository.exportSyncData()) {
        Json array = Json::array();
        for (const Json &object : list)
            array.push_back(object);
        all[syncKey.toStdString()] = array;
    }
    return all.dump();
}

// Writes one campaign list and one character directly into a folder's store, as that folder's data
// before the program runs.
void storeCampaigns(const QString &dataFolder, const QString &json)
{
    const auto store = SqlitePreferencesStore::open(QDir(dataFolder).filePath(QStringLiteral("preferences.sqlite")));
    QVERIFY(store->setString(QStringLiteral("campaigns"), json));
    QVERIFY(store->setString(QStringLiteral("characters"),
                             QStringLiteral(R"([{"id":"c1","campaignId":"a","name":"Brunilde","level":3}])")));
}

} // namespace

// Every test runs the built executable as a child process. All data folders sit under one
// temporary directory that lasts as long as the test object.
class TestBackupCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    Outcome run(const QStringList &arguments, const QString &dataFolder)
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUESTORY_DATA_DIR"), dataFolder);
        // HOME and the XDG folders point inside the temporary directory, so the program's
        // documents and configuration stay inside the test.
        environment.insert(QStringLiteral("HOME"), m_folder.filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.filePath(QStringLiteral("home/.config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_folder.filePath(QStringLiteral("home/.local/share")));
        // A private runtime folder, so Qt has nothing to warn about on standard error.
        const QString runtime = m_folder.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        // Owner-only access is set, since a runtime folder open to others is what would draw that
        // warning.
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        program.setProcessEnvironment(environment);
        // QUESTORY_EXECUTABLE is a build-time definition that holds the program's path.
        program.start(QStringLiteral(QUESTORY_EXECUTABLE), arguments);
        // A program that fails to start or runs past 60 seconds yields exit code -1, which fails
        // every exit-code check.
        if (!program.waitForStarted() || !program.waitForFinished(60000))
            return {};
        return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
                QString::fromUtf8(program.readAllStandardError())};
    }

    // Names are relative to the shared temporary directory; for example "a" and "b" are two
    // separate data folders.
    QString path(const QString &name) const { return m_folder.filePath(name); }

private Q_SLOTS:
    // Back up one data folder and restore into a fresh one: the same data.
    void backupThenRestoreElsewhere()
    {
        storeCampaigns(path("a"), QStringLiteral(R"([{"id":"a","name":"Tomb of Ash","edition":"5e","createdAt":"2026-03-14T20:15:00"}])"));
        const QString file = path("out/backup.json");
        QVERIFY(QDir().mkpath(path("out")));

        // Folder "a" is backed up with pictures included. Standard error must be empty, which is
        // why run provides a private runtime folder.
        const Outcome backup = run({"backup", "--out", file, "--images"}, path("a"));
        QCOMPARE(backup.err, QString());
        QCOMPARE(backup.exitCode, 0);
        QVERIFY(QFileInfo::exists(file));

        const Outcome restore = run({"restore", file}, path("b"));
        QCOMPARE(restore.err, QString());
        QCOMPARE(restore.exitCode, 0);
        // The two records are the one campaign and the one character that storeCampaigns wrote.
        QVERIFY2(restore.out.contains(QStringLiteral("2 records")), qPrintable(restore.out));
        // Folder "b" started empty, so after the restore its lists must match those of "a"
        // exactly.
        QCOMPARE(dumpFolder(path("b")), dumpFolder(path("a")));
        // The (empty) data before the restore was kept.
        QCOMPARE(QDir(path("b/backups")).entryList({"questory-before-restore-*.json"}, QDir::Files).size(), 1);
    }

    // --merge keeps this device's version of a conflict and says how many there were.
    void mergeKeepsLocalVersion()
    {
        storeCampaigns(path("m1"), QStringLiteral(R"([{"id":"a","name":"In the backup","edition":"5e","createdAt":"2026-03-14T20:15:00"}])"));
        // Both folders hold campaign "a" under different names; only m2 holds "b". The characters
        // are identical, so they raise no conflict.
        storeCampaigns(path("m2"), QStringLiteral(R"([{"id":"a","name":"Here","edition":"5e","createdAt":"2026-03-14T20:15:00"},)"
                                                  R"({"id":"b","name":"Only here","edition":"5e","createdAt":"2026-03-15T20:15:00"}])"));
        const QString file = path("merge.json");
        QCOMPARE(run({"backup", "--out", file}, path("m1")).exitCode, 0);

        const Outcome merge = run({"restore", file, "--merge"}, path("m2"));
        QCOMPARE(merge.exitCode, 0);
        // Campaign "a" is the one record the two sides hold differently, so exactly one conflict
        // is reported.
        QVERIFY2(merge.out.contains(QStringLiteral("1 conflicts kept this device's version")), qPrintable(merge.out));
        const Json lists = Json::parse(dumpFolder(path("m2")));
        // Two campaigns remain, because the backup's only campaign already exists here and is
        // merged rather than added.
        QCOMPARE(int(lists["campaigns"].size()), 2);
        // The local name survives the merge; this check expects the merged record at index 1 of
        // the list.
        QVERIFY(lists["campaigns"][1]["name"] == "Here");
    }

    // Bad use and refused files: exit 2 with the usage, exit 1 with the reason; the data
    // folder stays as it was.
    void refusals_data()
    {
        // Each row gives the arguments, the exit code expected and text that standard error must
        // contain.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("err");
        // The exit 2 rows have a command line that is itself wrong.
        QTest::newRow("backup without --out") << QStringList{"backup"} << 2 << "--out is required";
        QTest::newRow("restore without file") << QStringList{"restore"} << 2 << "FILE is required";
        QTest::newRow("restore, two files") << QStringList{"restore", "x", "y"} << 2 << "unexpected argument";
        QTest::newRow("unknown option") << QStringList{"restore", "x", "--replace"} << 2 << "replace";
        // The exit 1 rows parse correctly, but the file is either unreadable or not a backup.
        QTest::newRow("missing file") << QStringList{"restore", "no-such.json"} << 1 << "Impossibile leggere il file di backup.";
        QTest::newRow("foreign file") << QStringList{"restore", "FOREIGN"} << 1 << "Il file non è un backup di Questory.";
        // --help exits 0 with an empty pattern, which every text contains. refusals then checks
        // that the usage on standard output mentions --merge.
        QTest::newRow("help") << QStringList{"restore", "--help"} << 0 << "";
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, err);
        // The folder starts with data, so an unchanged dump proves that the refused command
        // touched nothing.
        storeCampaigns(path("r"), QStringLiteral(R"([{"id":"a","name":"Kept","edition":"5e","createdAt":"2026-03-14T20:15:00"}])"));
        const std::string before = dumpFolder(path("r"));
        QFile foreign(path("foreign.json"));
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        foreign.write(R"({"format":"another-program","version":1})");
        foreign.close();
        // The placeholder FOREIGN becomes the real path of a file that is valid JSON but names
        // another format.
        arguments.replaceInStrings(QStringLiteral("FOREIGN"), foreign.fileName());

        const Outcome outcome = run(arguments, path("r"));
        QCOMPARE(outcome.exitCode, exitCode);
        QVERIFY2(outcome.err.contains(err), qPrintable(outcome.err));
        if (exitCode == 0)
            QVERIFY(outcome.out.contains(QStringLiteral("--merge")));
        QCOMPARE(dumpFolder(path("r")), before);
        // No backups folder appears, so a refused command does not even write the safety copy that
        // a real restore keeps.
        QVERIFY(!QDir(path("r/backups")).exists());
    }

    // The program's usage names both commands.
    void usageNamesCommands()
    {
        // The top-level --help must list the usage lines of both commands.
        const Outcome outcome = run({"--help"}, path("u"));
        QCOMPARE(outcome.exitCode, 0);
        QVERIFY(outcome.out.contains(QStringLiteral("questory backup --out FILE [--images]")));
        QVERIFY(outcome.out.contains(QStringLiteral("questory restore FILE [--merge]")));
    }
};

QTEST_MAIN(TestBackupCli)
#include "test_backup_cli.moc"
