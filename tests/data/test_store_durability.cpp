// Kills a process that keeps writing to a data store at random moments, many times over,
// and checks after each kill that the store opens, every stored list reads, no write the
// process saw completed is lost, and writes of several lists are all or nothing.
#include "data/game_repository.h"
#include "data/sqlite_preferences_store.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace questory;

namespace {

// Id of the character the test looks up after each reopen; its currentHp must match the first
// combatant of the encounter named Fight.
const QString heroId = QStringLiteral("a0000000-0000-4000-8000-000000000000");

// What the writer process reported on standard output before it was killed.
struct Acknowledged
{
    // Stays -1 when no "hp " line was seen, which keeps it below any value read back from the
    // store.
    int hp = -1;
    // Campaign ids from "deleted " lines; none of them may still be in the store after the kill.
    QStringList deleted;
};

// Goes through the output line by line and ignores lines with neither prefix. hp keeps the largest
// number reported, so "hp 3\nhp 4\ndeleted c7\n" gives hp 4 and deleted [c7].
Acknowledged parse(const QByteArray &output)
{
    Acknowledged seen;
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith("hp "))
            seen.hp = std::max(seen.hp, line.mid(3).toInt());
        else if (line.startsWith("deleted "))
            seen.deleted << QString::fromUtf8(line.mid(8));
    }
    return seen;
}

} // namespace

class StoreDurabilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // All 100 runs share one store file, so each new writer starts from whatever the previous kill
    // left behind; storedHp carries that state from one run to the next.
    void killedWriterLosesNothingAcknowledged()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preferences.sqlite"));
        // Seeded from the global generator, so each execution of the test kills at different
        // points.
        QRandomGenerator rng(QRandomGenerator::global()->generate());
        int storedHp = -1;
        int totalAcks = 0;
        const int runs = 100;
        for (int run = 0; run < runs; ++run) {
            QProcess writer;
            // Standard error is kept apart so that only acknowledgement lines are counted on
            // standard output.
            writer.setProcessChannelMode(QProcess::SeparateChannels);
            writer.start(QStringLiteral(STORE_WRITER_HELPER), {path});
            QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));

            // Kill after a random number of completed writes plus a random part of the next.
            const int acksBeforeKill = int(rng.bounded(6));
            // Collects standard output across polls; each complete line counts as one acknowledged
            // write.
            QByteArray output;
            const auto readyToKill = [&] {
                output += writer.readAllStandardOutput();
                // Also becomes true if the writer exits on its own, so the wait ends; the state
                // check on the next line then fails with the writer's standard error.
                return output.count('\n') >= acksBeforeKill || writer.state() == QProcess::NotRunning;
            };
            QTRY_VERIFY_WITH_TIMEOUT(readyToKill(), 30000);
            QVERIFY2(writer.state() == QProcess::Running, writer.readAllStandardError().constData());
            bool killed = false;
            // The kill comes 0 to 24 ms later, from a timer, so it usually falls inside the next
            // write; QTRY keeps the event loop running so the timer can fire.
            QTimer::singleShot(int(rng.bounded(25)), &writer, [&] {
                writer.kill();
                killed = true;
            });
            QTRY_VERIFY_WITH_TIMEOUT(killed, 10000);
            QVERIFY(writer.state() == QProcess::NotRunning || writer.waitForFinished(10000));
            const QByteArray problems = writer.readAllStandardError();
            // Any write the writer saw fail fails the test, even when the store itself reads back
            // fine.
            QVERIFY2(!problems.contains("write failed"), problems.constData());
            // Reads the lines the writer printed before it died, so they count as acknowledged
            // too.
            output += writer.readAllStandardOutput();
            const Acknowledged seen = parse(output);
            totalAcks += output.count('\n');

            // The store opens and every list reads.
            std::unique_ptr<SqlitePreferencesStore> prefs;
            // open throws QuestoryError when the store cannot be opened; QFAIL reports which run
            // broke it.
            try {
                prefs = SqlitePreferencesStore::open(path);
            } catch (const QuestoryError &e) {
                QFAIL(qPrintable(QStringLiteral("run %1: %2").arg(run).arg(e.message())));
            }
            GameRepository repository(*prefs);
            const auto campaigns = repository.loadCampaigns();
            const auto characters = repository.loadCharacters();
            const auto sessions = repository.loadSessions();
            const auto encounters = repository.loadEncounters();
            // A list that loads empty while its stored text is neither absent, empty nor "[]"
            // means the reader rejected what was stored.
            for (const auto &[key, count] : {std::pair{GameRepository::campaignsKey, campaigns.size()},
                                             std::pair{GameRepository::charactersKey, characters.size()},
                                             std::pair{GameRepository::sessionsKey, sessions.size()},
                                             std::pair{GameRepository::encountersKey, encounters.size()}}) {
                const QString text = prefs->getString(key).value_or(QString());
                QVERIFY2(count > 0 || text.isEmpty() || text == QLatin1String("[]"), qPrintable(QStringLiteral("run %1: %2 unreadable").arg(run).arg(key)));
            }
            // An empty campaign list is accepted only when this run acknowledged no hp write, and
            // then the characters and encounters must be empty too.
            if (campaigns.isEmpty()) {
                QCOMPARE(seen.hp, -1); // killed before the first write completed
                QVERIFY(characters.isEmpty() && encounters.isEmpty());
                continue;
            }

            // The combatant and its character were written together.
            const auto hero = std::find_if(characters.cbegin(), characters.cend(), [](const Character &c) { return c.id == heroId; });
            QVERIFY2(hero != characters.cend(), qPrintable(QStringLiteral("run %1").arg(run)));
            const auto fight = std::find_if(encounters.cbegin(), encounters.cend(), [](const Encounter &e) { return e.name == QLatin1String("Fight"); });
            QVERIFY(fight != encounters.cend());
            const int hp = fight->combatants.first().currentHp;
            QCOMPARE(hero->currentHp, hp);
            // Nothing acknowledged lost; at most the one write under way when killed added.
            QVERIFY2(hp >= storedHp && hp >= seen.hp, qPrintable(QStringLiteral("run %1: %2 < %3/%4").arg(run).arg(hp).arg(storedHp).arg(seen.hp)));
            // Example: storedHp 7 and seen.hp 9 give known 9, so the stored hp must be 9 or 10.
            // With both at -1, the floor of 0 allows only 0 or 1.
            const int known = std::max({storedHp, seen.hp, 0});
            QVERIFY2(hp <= known + 1, qPrintable(QStringLiteral("run %1: %2 > %3 + 1").arg(run).arg(hp).arg(known)));
            // Becomes the lower bound for the next run, since a later kill must not lose it.
            storedHp = hp;

            // A deleted campaign is gone with everything in it, and nothing is left of a
            // campaign without the campaign itself.
            QSet<QString> campaignIds;
            for (const auto &c : campaigns)
                campaignIds.insert(c.id);
            for (const QString &id : seen.deleted)
                QVERIFY2(!campaignIds.contains(id), qPrintable(id));
            for (const auto &c : characters)
                QVERIFY2(campaignIds.contains(c.campaignId), qPrintable(QStringLiteral("run %1: orphan character").arg(run)));
            for (const auto &s : sessions)
                QVERIFY2(campaignIds.contains(s.campaignId), qPrintable(QStringLiteral("run %1: orphan session").arg(run)));
            for (const auto &e : encounters)
                QVERIFY2(campaignIds.contains(e.campaignId), qPrintable(QStringLiteral("run %1: orphan encounter").arg(run)));
        }
        // At least one write must have reached the store over all the runs, or the test never
        // exercised anything.
        QVERIFY(storedHp > 0);
        qInfo("%d runs, %d acknowledged writes, final hit points %d", runs, totalAcks, storedHp);
    }
};

QTEST_GUILESS_MAIN(StoreDurabilityTest)
#include "test_store_durability.moc"
