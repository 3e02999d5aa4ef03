// Backups to a file and back: round trips, merging with conflicts, refused files, failing
// writes and the automatic daily copies.
#include "app/campaigns/backup_controller.h"
#include "app/message_hub.h"
#include "data/game_repository.h"
#include "services/backup_service.h"
#include "services/oracle_image_gallery_service.h"
#include "state/game_store.h"
#include "support/await.h"
#include "support/memory_preferences_store.h"
#include "utils/errors.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJSEngine>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace questory;
using questory::test::await;
using questory::test::MemoryPreferencesStore;

namespace {

QByteArray pngBytes(QColor colour)
{
    // An 8x8 picture of a single colour gives real PNG data for the gallery to store and for later
    // byte comparisons.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives empty bytes. The tests use this both to prove a picture
    // exists and to compare its content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failing QVERIFY here returns only from this helper; the calling test records the failure
    // and carries on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// All five lists as the repository gives them back, as one JSON text.
std::string dump(const GameRepository &repository)
{
    Json all = Json::object();
    for (const auto &[syncKey, list] : repository.exportSyncData()) {
        Json array = Json::array();
        for (const Json &object : list)
            array.push_back(object);
        all[syncKey.toStdString()] = array;
    }
    return all.dump();
}

// One machine: a preferences store, the repository and store over it, a documents
// folder for the galleries and a data folder for the automatic backups.
struct Machine
{
    // Every path below lies inside this temporary folder, so each Machine is separate from the
    // others and is removed with it.
    QTemporaryDir folder;
    MemoryPreferencesStore preferences;
    // Member order matters: preferences are built before the repository that uses them, and the
    // repository before the store and the service.
    GameRepository repository{preferences};
    GameStore store{repository, {}};
    // A fixed UTC time makes the names of daily backups and safety copies depend only on what a
    // test sets; dailyBackupsRotate moves it one day at a time.
    QDateTime clock = QDateTime(QDate(2026, 3, 14), QTime(20, 15), Qt::UTC);
    // options() stores a lambda that captures this, so the service reads the clock member at each
    // call and later changes to clock take effect.
    BackupService service{repository, options()};

    BackupOptions options()
    {
        BackupOptions o;
        o.preferences = &preferences;
        // The gallery options below use the same documents folder, so the backup service finds the
        // pictures the gallery service wrote.
        o.documentsFolder = folder.filePath(QStringLiteral("documents"));
        o.backupFolder = folder.filePath(QStringLiteral("data/backups"));
        o.clock = [this] { return clock; };
        return o;
    }

    OracleImageGalleryOptions galleryOptions()
    {
        OracleImageGalleryOptions o;
        o.preferences = &preferences;
        o.documentsFolder = folder.filePath(QStringLiteral("documents"));
        return o;
    }

    // A campaign with a character, a session and an encounter, a custom monster, and a
    // picture in the campaign's gallery. Returns the gallery entry.
    OracleImageGalleryEntry fill()
    {
        // fill leaves six list records: one campaign, one character, two sessions, one encounter
        // and one custom monster. That is the recordCount of 6 checked in dailyBackupsRotate.
        const Campaign campaign = await(store.addCampaign(QStringLiteral("Tomb of Ash"), GameEdition::dnd5e,
                                                          QStringLiteral("Ada"), QStringLiteral("Città sommersa")));
        Character hero;
        hero.id = store.newId();
        hero.campaignId = campaign.id;
        hero.name = QStringLiteral("Brunilde");
        hero.level = 4;
        await(store.addCharacter(hero));
        await(store.addSession(campaign.id, DateTime::now(), QStringLiteral("50 mo"), {}, {}, QStringLiteral("Uno")));
        await(store.addSession(campaign.id, DateTime::now(), {}, {}, {}, QStringLiteral("Due")));
        await(store.addEncounter(campaign.id, {}, QStringLiteral("Agguato")));
        MonsterTemplate monster = MonsterTemplate::fromJson(
            Json::parse(R"({"id":"m1","name":"Ghoul di palude","ac":12,"hp":22,"isCustom":true})"));
        await(store.addCustomMonster(monster));
        OracleImageGalleryService gallery(nullptr, campaign.id, galleryOptions());
        // The picture is saved through the gallery service, which writes the index into
        // preferences and the file under the documents folder.
        return await(gallery.saveImage(pngBytes(Qt::red), QStringLiteral("Ghoul"), QStringLiteral("ghoul")));
    }

    QString galleryKey(const QString &campaignId) const
    {
        // This builds the same key the gallery service uses, so a test can read or remove the
        // index directly.
        return QStringLiteral("oracle_image_gallery_") + OracleImageGalleryService::_campaignToken(campaignId);
    }
    QString imagePath(const QString &campaignId, const OracleImageGalleryEntry &entry) const
    {
        return entry.fileIn(folder.filePath(QStringLiteral("documents/oracle-images/"))
                            + OracleImageGalleryService::_campaignToken(campaignId));
    }

    void wipe()
    {
        // Replacing with empty data clears every list, and load() re-reads so the store's cached
        // campaigns are empty at once.
        await(repository.replaceSyncData({}));
        store.load();
    }
};

} // namespace

class TestBackupService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode sends the standard locations to test-only places, so these tests do not write
        // into the user's real folders.
        QStandardPaths::setTestModeEnabled(true);
    }

    // Export, wipe, restore by replacement: the same data, the same gallery, the same
    // picture (from the backup itself when it carries the pictures).
    void roundTrip_data()
    {
        // Both rows must end with the same picture bytes; they differ only in where the restore
        // takes the bytes from.
        QTest::addColumn<bool>("images");
        QTest::newRow("index only, pictures still on disk") << false;
        QTest::newRow("pictures embedded, gone from disk") << true;
    }
    void roundTrip()
    {
        QFETCH(bool, images);
        Machine machine;
        const OracleImageGalleryEntry entry = machine.fill();
        const QString campaignId = machine.store.campaigns().constFirst().id;
        const std::string before = dump(machine.repository);
        const auto indexBefore = machine.preferences.getString(machine.galleryKey(campaignId));
        const QString picture = machine.imagePath(campaignId, entry);
        const QByteArray pictureBytes = fileBytes(picture);
        // A non-empty read proves the gallery wrote the picture at the path imagePath computes.
        QVERIFY(!pictureBytes.isEmpty());

        const QString file = machine.folder.filePath(QStringLiteral("backup.json"));
        await(machine.service.exportTo(file, images));
        const Json written = Json::parse(fileBytes(file).toStdString());
        QVERIFY(written["format"] == "questory-backup");
        QVERIFY(written["version"] == 1);
        // The images member is present only for an export with pictures, and then it holds one
        // picture for the one entry.
        QCOMPARE(written["galleries"][0].contains("images"), images);
        if (images)
            QCOMPARE(int(written["galleries"][0]["images"].size()), 1);

        machine.wipe();
        // The wipe clears the lists but not the gallery index, so the index is removed by hand to
        // prove that the restore writes it back.
        QVERIFY(machine.preferences.remove(machine.galleryKey(campaignId)));
        if (images)
            QVERIFY(QFile::remove(picture));
        QVERIFY(machine.store.campaigns().isEmpty());
        // The wipe's changed signal is delivered now, so it is not counted by the spy created
        // below.
        QCoreApplication::processEvents(); // the wipe's change event

        QSignalSpy changes(&machine.repository, &GameRepository::changed);
        // restoreReplace returns the path of the safety copy it writes before replacing the data.
        const QString safetyCopy = await(machine.service.restoreReplace(machine.service.load(file)));
        QCOMPARE(dump(machine.repository), before);
        QCOMPARE(machine.preferences.getString(machine.galleryKey(campaignId)), indexBefore);
        QCOMPARE(fileBytes(picture), pictureBytes);
        // QTRY is used because the store picks up the repository's change only after events run.
        QTRY_COMPARE(machine.store.campaigns().size(), 1);
        // The whole restore emits a single changed signal, not one for each list.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(machine.store.customMonsters().size(), 1);
        // The wiped state was kept before it was replaced.
        QVERIFY(safetyCopy.startsWith(machine.folder.filePath(QStringLiteral("data/backups/questory-before-restore-"))));
        QCOMPARE(BackupService::load(safetyCopy).recordCount(), 0);
        // A second restore right after (often within the same second) keeps its own copy.
        const QString secondCopy = await(machine.service.restoreReplace(machine.service.load(file)));
        // Two restores within the same second must still get distinct names, so the first copy is
        // not overwritten.
        QVERIFY(secondCopy != safetyCopy);
        QCOMPARE(BackupService::load(safetyCopy).recordCount(), 0);
        // The second copy holds the data that the first restore brought back.
        QVERIFY(BackupService::load(secondCopy).recordCount() > 0);
    }

    // A backup without pictures restored where the pictures are gone: the entries
    // without a file are left out, so the gallery stays readable.
    void entriesWithoutPicturesAreLeftOut()
    {
        Machine machine;
        const OracleImageGalleryEntry entry = machine.fill();
        const QString campaignId = machine.store.campaigns().constFirst().id;
        const QString file = machine.folder.filePath(QStringLiteral("backup.json"));
        await(machine.service.exportTo(file, false));
        // The export left the pictures out and the file is now deleted, so the restored index
        // names a picture that is missing.
        QVERIFY(QFile::remove(machine.imagePath(campaignId, entry)));

        await(machine.service.restoreReplace(machine.service.load(file)));
        OracleImageGalleryService gallery(nullptr, campaignId, machine.galleryOptions());
        // The entry whose file is missing is dropped, which leaves no images.
        QCOMPARE(await(gallery.getImages()).size(), 0);
    }

    // Merging: records on one side only are kept; a record both sides hold differently
    // is a conflict with this device's data and the backup's, settled per key.
    void mergeWithConflict_data()
    {
        QTest::addColumn<bool>("keepLocal");
        QTest::newRow("keep this device's") << true;
        QTest::newRow("take the backup's") << false;
    }
    void mergeWithConflict()
    {
        QFETCH(bool, keepLocal);
        Machine machine;
        const Campaign shared = await(machine.store.addCampaign(QStringLiteral("Shared"), GameEdition::dnd5e, {}, {}));
        const QString file = machine.folder.filePath(QStringLiteral("backup.json"));
        // The backup: the shared campaign renamed and one more campaign.
        Campaign renamed = shared;
        renamed.name = QStringLiteral("Renamed in backup");
        await(machine.store.updateCampaign(renamed));
        const Campaign onlyInBackup = await(machine.store.addCampaign(QStringLiteral("Backup only"), GameEdition::dnd5e, {}, {}));
        // The backup holds the renamed shared campaign and the campaign that exists only in the
        // backup.
        await(machine.service.exportTo(file, false));
        // This device: the shared campaign under its first name, the other one gone, a new one.
        await(machine.store.deleteCampaign(onlyInBackup.id));
        // Updating with the earlier copy brings back the shared campaign's first name on this
        // device.
        await(machine.store.updateCampaign(shared));
        const Campaign onlyHere = await(machine.store.addCampaign(QStringLiteral("Here only"), GameEdition::dnd5e, {}, {}));
        machine.store.load();

        // The conflict as the conflict dialog receives it.
        MessageHub messages(nullptr);
        BackupController controller(&machine.service, messages);
        const BackupContents contents = machine.service.load(file);
        const auto conflicts = machine.service.mergeConflicts(contents);
        // Only the shared campaign is held differently on both sides. The backup-only campaign
        // counts as an addition, and the local-only one is simply kept.
        QCOMPARE(conflicts.size(), 1);
        // A conflict key is the list name, a colon and the record id.
        QCOMPARE(conflicts.first().key(), QStringLiteral("campaigns:") + shared.id);
        QCOMPARE(conflicts.first().label(), QStringLiteral("Shared"));
        QCOMPARE(json::toQString(conflicts.first().cloudData["name"]), QStringLiteral("Renamed in backup"));
        // A file gives no common base, so baseData is null while cloudData carries the backup's
        // version.
        QVERIFY(conflicts.first().baseData.is_null());

        // The decisions map each conflict key to keepLocal, where true keeps this device's record.
        const auto outcome = await(machine.service.restoreMerge(contents, {{conflicts.first().key(), keepLocal}}));
        // The one addition is the backup-only campaign.
        QCOMPARE(outcome.added, 1);
        QCOMPARE(outcome.conflicts, 1);
        QCOMPARE(outcome.takenFromBackup, keepLocal ? 0 : 1);
        QTRY_COMPARE(machine.store.campaigns().size(), 3);
        QCOMPARE(machine.store.campaignById(shared.id)->name,
                 keepLocal ? QStringLiteral("Shared") : QStringLiteral("Renamed in backup"));
        QVERIFY(machine.store.campaignById(onlyInBackup.id));
        QVERIFY(machine.store.campaignById(onlyHere.id));
        // This device's version, replaced, is kept in a safety copy first.
        const QStringList copies = QDir(machine.folder.filePath(QStringLiteral("data/backups")))
                                       .entryList({QStringLiteral("questory-before-restore-*.json")}, QDir::Files);
        // Keeping the local version replaces nothing, and no safety copy appears. Taking the
        // backup's version writes one.
        QCOMPARE(copies.size(), keepLocal ? 0 : 1);
    }

    // The controller hands the opened backup's conflicts to the conflict dialog.
    void controllerListsConflicts()
    {
        Machine machine;
        const Campaign campaign = await(machine.store.addCampaign(QStringLiteral("Old"), GameEdition::dnd5e, {}, {}));
        const QString file = machine.folder.filePath(QStringLiteral("backup.json"));
        await(machine.service.exportTo(file, false));
        Campaign changed = campaign;
        changed.name = QStringLiteral("New");
        // The backup holds the campaign as "Old" and this device now holds it as "New", so opening
        // the file raises one conflict.
        await(machine.store.updateCampaign(changed));

        MessageHub messages(nullptr);
        BackupController controller(&machine.service, messages);
        QJSEngine engine;
        BackupController::setInstance(&controller);
        BackupController::create(nullptr, &engine);
        QObject context;
        controller.open(&context, QUrl::fromLocalFile(file).toString(), engine.evaluate(QStringLiteral("(function(s) { return s })")));
        // open finishes asynchronously, so the test waits until busy turns false.
        QTRY_VERIFY(!controller.busy());
        const QVariantList conflicts = controller.conflicts();
        QCOMPARE(conflicts.size(), 1);
        const QVariantMap item = conflicts.first().toMap();
        QCOMPARE(item.value(QStringLiteral("label")).toString(), QStringLiteral("New"));
        // The label shows the local name, while cloudText shows the backup's field as a "name:
        // Old" line.
        QVERIFY(item.value(QStringLiteral("cloudText")).toString().contains(QStringLiteral("name: Old")));
        // The instance is cleared so that no later test reaches the controller destroyed at the
        // end of this one.
        BackupController::setInstance(nullptr);
    }

    // Damaged or foreign files are refused with a clear message before anything is touched.
    void refusedFiles_data()
    {
        // Each row is a file's content and the exact message that readFile must throw as a
        // FormatError.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        const QString foreign = QStringLiteral("Il file non è un backup di Questory.");
        const QString damaged = QStringLiteral("Il file di backup è danneggiato.");
        const QString records = QStringLiteral("Il file di backup contiene dati di gioco non validi.");
        const QString gallery = QStringLiteral("Il file di backup contiene una galleria di immagini non valida.");
        const QByteArray head = R"("format":"questory-backup","version":1,"createdAt":"2026-03-14T20:15:00Z")";
        // with() wraps the given members in a valid header, so each row breaks only one thing.
        const auto with = [&](const QByteArray &rest) { return "{" + head + "," + rest + "}"; };
        const QByteArray entry =
            R"({"id":"e1","fileName":"e1.png","title":"T","fileNamePrefix":"t","createdAt":"2026-03-14T20:15:00Z","description":null,"request":null})";
        QTest::newRow("empty file") << QByteArray() << foreign;
        QTest::newRow("not JSON") << QByteArray("campaigns: none") << foreign;
        // Text that is cut short counts as foreign even with a valid header, like anything that
        // does not parse as a JSON object.
        QTest::newRow("cut short") << with(R"("campaigns":[{"id":"a","name":"X")") << foreign;
        QTest::newRow("a JSON list") << QByteArray("[]") << foreign;
        QTest::newRow("another format") << QByteArray(R"({"format":"tracker-export","version":1})") << foreign;
        QTest::newRow("no format") << QByteArray(R"({"version":1,"campaigns":[]})") << foreign;
        QTest::newRow("newer version")
            << QByteArray(R"({"format":"questory-backup","version":2,"createdAt":"2030-01-01T00:00:00Z"})")
            << QStringLiteral("Il backup è stato creato da una versione più recente di Questory e non può essere letto.");
        // The version must be an integer: 1.0 and "1" give the damaged message, not the foreign
        // one.
        QTest::newRow("version as a real")
            << QByteArray(R"({"format":"questory-backup","version":1.0,"createdAt":"2026-03-14T20:15:00Z"})") << damaged;
        QTest::newRow("version as text")
            << QByteArray(R"({"format":"questory-backup","version":"1","createdAt":"2026-03-14T20:15:00Z"})") << damaged;
        QTest::newRow("no creation time") << QByteArray(R"({"format":"questory-backup","version":1})") << damaged;
        QTest::newRow("list as an object") << with(R"("campaigns":{})") << damaged;
        // Faults inside records, such as a non-object, a missing id or a level given as text, give
        // the records message.
        QTest::newRow("record not an object") << with(R"("sessions":[3])") << records;
        QTest::newRow("record without id") << with(R"("campaigns":[{"name":"X"}])") << records;
        QTest::newRow("level as text") << with(R"("characters":[{"id":"c","level":"3"}])") << records;
        // A galleries member of the wrong type counts as damaged, while faults inside a gallery
        // give the gallery message.
        QTest::newRow("galleries as text") << with(R"("galleries":"none")") << damaged;
        QTest::newRow("gallery without campaign") << with(R"("galleries":[{"entries":[]}])") << gallery;
        QTest::newRow("entry leaving its folder")
            << with(R"("galleries":[{"campaignId":"c","entries":[)" + QByteArray(entry).replace("\"e1.png\"", "\"../e1.png\"") + "]}]")
            << gallery;
        QTest::newRow("picture not Base64")
            << with(R"("galleries":[{"campaignId":"c","entries":[)" + entry + R"(],"images":{"e1":"***"}}])") << gallery;
        // Valid Base64 whose bytes are not a PNG is refused, just like text that is not Base64.
        QTest::newRow("picture not a PNG")
            << with(R"("galleries":[{"campaignId":"c","entries":[)" + entry + R"(],"images":{"e1":"aGVsbG8="}}])") << gallery;
    }
    void refusedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        Machine machine;
        machine.fill();
        const std::string before = dump(machine.repository);
        const QString file = machine.folder.filePath(QStringLiteral("foreign.json"));
        writeBytes(file, content);
        // Pending change events from fill are delivered now, so the spy sees only what readFile
        // does.
        QCoreApplication::processEvents(); // the fill's own change events

        QSignalSpy changes(&machine.repository, &GameRepository::changed);
        try {
            await(machine.service.readFile(file));
            QFAIL("the file was accepted");
        } catch (const FormatError &error) {
            QCOMPARE(error.message(), message);
        }
        QCOMPARE(dump(machine.repository), before);
        // No backups folder exists, so the refusal comes before any safety copy is written.
        QVERIFY(!QDir(machine.folder.filePath(QStringLiteral("data/backups"))).exists());
        QCoreApplication::processEvents();
        QCOMPARE(changes.count(), 0);
    }

    // A file that cannot be written is reported, and nothing half-written is left.
    void failedExportLeavesNoFile()
    {
        Machine machine;
        machine.fill();
        const QString missingFolder = machine.folder.filePath(QStringLiteral("no/such/folder/backup.json"));
        try {
            // The target's folder does not exist, so exportTo throws a StateError and must leave
            // no file behind.
            await(machine.service.exportTo(missingFolder, true));
            QFAIL("the export succeeded");
        } catch (const StateError &error) {
            QCOMPARE(error.message(), QStringLiteral("Impossibile scrivere il file di backup."));
        }
        QVERIFY(!QFileInfo::exists(missingFolder));

        // Over an existing backup: the old file stays whole when the new one cannot be made.
        const QString target = machine.folder.filePath(QStringLiteral("existing.json"));
        writeBytes(target, "old backup");
        // A folder stands at the target path, so writing the backup there fails.
        QVERIFY(QDir().mkpath(target + QStringLiteral(".dir")));
        try {
            await(machine.service.exportTo(target + QStringLiteral(".dir"), false));
            QFAIL("writing over a folder succeeded");
        } catch (const StateError &) {
        }
        // The neighbouring old backup still holds its original bytes.
        QCOMPARE(fileBytes(target), QByteArray("old backup"));
    }

    // A restore whose write fails leaves the lists, the gallery and the pictures as they were.
    void failedRestoreChangesNothing()
    {
        Machine source;
        const OracleImageGalleryEntry entry = source.fill();
        const QString campaignId = source.store.campaigns().constFirst().id;
        const QString file = source.folder.filePath(QStringLiteral("backup.json"));
        // The source exports with pictures, so a successful restore would also write the gallery
        // index and the picture.
        await(source.service.exportTo(file, true));

        Machine target;
        await(target.store.addCampaign(QStringLiteral("Mine"), GameEdition::dnd5e, {}, {}));
        const std::string before = dump(target.repository);
        // The store refuses the sessions key, so the restore fails partway through writing the
        // lists.
        target.preferences.failingKeys = {QStringLiteral("sessions")};
        QCoreApplication::processEvents(); // the addition's own change event
        QSignalSpy changes(&target.repository, &GameRepository::changed);
        try {
            await(target.service.restoreReplace(target.service.load(file)));
            QFAIL("the restore succeeded");
        } catch (const StateError &error) {
            QCOMPARE(error.message(), QStringLiteral("Impossibile salvare i dati locali."));
        }
        // The lists, the gallery index and the picture file are all as they were before the
        // restore: none of its writes remains.
        QCOMPARE(dump(target.repository), before);
        QVERIFY(!target.preferences.contains(target.galleryKey(campaignId)));
        QVERIFY(!QFileInfo::exists(target.imagePath(campaignId, entry)));
        QCoreApplication::processEvents();
        // The failed restore emits no changed signal either.
        QCOMPARE(changes.count(), 0);
    }

    // One automatic backup a day, none of an empty program, the newest seven kept.
    void dailyBackupsRotate()
    {
        Machine machine;
        // With no data at all, no daily backup is written and the call yields an empty optional.
        QVERIFY(!await(machine.service.dailyBackupIfDue()));
        QVERIFY(machine.service.dailyBackups().isEmpty());

        machine.fill();
        QStringList written;
        // Ten consecutive days at noon, each expected to produce exactly one backup.
        for (int day = 1; day <= 10; ++day) {
            machine.clock = QDateTime(QDate(2026, 3, day), QTime(12, 0), Qt::UTC);
            const auto path = await(machine.service.dailyBackupIfDue());
            QVERIFY(path);
            written.append(*path);
            QVERIFY(!await(machine.service.dailyBackupIfDue())); // at most one a day
        }
        // mid(3) drops the three oldest of the ten written files, so the seven newest are kept and
        // dailyBackups lists them oldest first.
        QCOMPARE(machine.service.dailyBackups(), written.mid(3));
        QVERIFY(written.last().endsWith(QStringLiteral("questory-daily-2026-03-10.json")));
        // The six records are the ones fill created.
        QCOMPARE(BackupService::load(written.last()).recordCount(), 6);

        // A new start on a day that already has its backup writes nothing.
        BackupService again(machine.repository, machine.options());
        // A new service over the same repository and options still sees that today's backup exists
        // and writes nothing.
        QVERIFY(!await(again.dailyBackupIfDue()));
        // This compares with dailyBackupsKept, which equals the seven files left after ten days.
        QCOMPARE(machine.service.dailyBackups().size(), BackupService::dailyBackupsKept);
    }
};

QTEST_MAIN(TestBackupService)
#include "test_backup_service.moc"
