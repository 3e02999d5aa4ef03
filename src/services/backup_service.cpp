/*
 * Saves, reads and restores the program's data as one JSON document holding every game list and
 * each campaign's image gallery, optionally with the pictures in base64. buildBackup reads the
 * repository's lists and the gallery indexes from the preferences on the calling thread, then
 * assembles the document in the background, reading pictures there too; parse checks a file into
 * BackupContents. Both restores follow one order: pictures are written to disk, the gallery
 * indexes are committed as one preferences batch, and the repository lists are replaced last,
 * which a merge skips when it brings nothing; a failure at a later step undoes the earlier ones.
 * dailyBackupIfDue adds at most one file per local day and keeps a fixed number of them.
 */
#include "services/backup_service.h"

#include "data/background.h"
#include "data/preferences_store.h"
#include "models/campaign.h"
#include "models/character.h"
#include "models/encounter.h"
#include "models/session.h"
#include "services/game_sync_merge.h"
#include "services/oracle_image_gallery_service.h"
#include "utils/errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QtDebug>
#include <algorithm>
#include <exception>

namespace questory {

namespace {

// User-facing texts carried by the FormatError and StateError exceptions below; parse tells a
// foreign file, a newer format, a damaged envelope, bad records and a bad gallery apart.
const QString kNotABackup = QStringLiteral("Il file non è un backup di Questory.");
const QString kNewerVersion =
    QStringLiteral("Il backup è stato creato da una versione più recente di Questory e non può essere letto.");
const QString kDamaged = QStringLiteral("Il file di backup è danneggiato.");
const QString kBadRecords = QStringLiteral("Il file di backup contiene dati di gioco non validi.");
const QString kBadGallery = QStringLiteral("Il file di backup contiene una galleria di immagini non valida.");
const QString kUnreadable = QStringLiteral("Impossibile leggere il file di backup.");
const QString kUnwritable = QStringLiteral("Impossibile scrivere il file di backup.");
const QString kSafetyCopyFailed =
    QStringLiteral("Impossibile salvare una copia dei dati attuali: il ripristino è stato annullato.");
const QString kImagesFailed = QStringLiteral("Impossibile salvare le immagini del backup.");
const QString kGalleriesFailed = QStringLiteral("Impossibile salvare le gallerie di immagini del backup.");

// Daily files are named prefix plus ISO date, so alphabetical order is date order; safety copies
// add a local time stamp; gallery indexes are preference keys made of the prefix plus the campaign
// token.
const QString kDailyPrefix = QStringLiteral("questory-daily-");
const QString kSafetyPrefix = QStringLiteral("questory-before-restore-");
const QString kGalleryIndexPrefix = QStringLiteral("oracle_image_gallery_");

// The sync key of each list, with the reader that checks a record and gives it back in
// the program's own form (defaults filled in), the form this device's records have: a
// record differing only in members left out is then the same record when merging.
using RecordCheck = Json (*)(const Json &);
// Any exception from fromJson here is turned into kBadRecords by parse, so this one call both
// checks the record and normalises it.
template<typename Record>
Json checkRecord(const Json &value)
{
    return Record::fromJson(value).toJson();
}

// Only these five lists are read from a backup, and parse gives each of them an entry in
// contents.lists, empty when the file lacks it.
const QList<std::pair<QString, RecordCheck>> &listChecks()
{
    static const QList<std::pair<QString, RecordCheck>> checks = {
        {QStringLiteral("campaigns"), &checkRecord<Campaign>},
        {QStringLiteral("characters"), &checkRecord<Character>},
        {QStringLiteral("sessions"), &checkRecord<Session>},
        {QStringLiteral("encounters"), &checkRecord<Encounter>},
        {QStringLiteral("customMonsters"), &checkRecord<MonsterTemplate>},
    };
    return checks;
}

// The preference key under which a campaign's gallery index is kept as JSON array text.
QString galleryKey(const QString &campaignId)
{
    return kGalleryIndexPrefix + OracleImageGalleryService::_campaignToken(campaignId);
}

// The campaign id behind a gallery folder's name, or nothing for a foreign folder.
std::optional<QString> campaignIdOfToken(const QString &token)
{
    // Decodes as unpadded base64url, failing on any invalid character, then derives the token
    // again from the decoded id; only a folder name that matches exactly is accepted.
    const auto decoded = QByteArray::fromBase64Encoding(
        token.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals
                              | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    const QString id = QString::fromUtf8(*decoded);
    if (id.isEmpty() || OracleImageGalleryService::_campaignToken(id) != token)
        return std::nullopt;
    return id;
}

bool isPng(const QByteArray &bytes)
{
    // The eight-byte PNG file signature; only this prefix is checked, not the rest of the picture.
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    return bytes.startsWith(signature);
}

void sortNewestFirst(QList<Json> &entries)
{
    // Compares b before a on createdAt in microseconds, so later entries come first; stable_sort
    // keeps the stored order of entries with equal times. Each comparison parses both entries
    // again.
    std::stable_sort(entries.begin(), entries.end(), [](const Json &a, const Json &b) {
        return OracleImageGalleryEntry::fromJson(b).createdAt.toMicrosecondsSinceEpoch()
            < OracleImageGalleryEntry::fromJson(a).createdAt.toMicrosecondsSinceEpoch();
    });
}

QString entryId(const Json &entry)
{
    return json::toQString(entry["id"]);
}

QByteArray encodeFile(const Json &document)
{
    // Two-space indentation; the strict handler makes dump throw on strings that are not valid
    // UTF-8 instead of replacing bytes. The final newline ends the file.
    const std::string text = document.dump(2, ' ', false, Json::error_handler_t::strict);
    QByteArray bytes(text.data(), qsizetype(text.size()));
    bytes.append('\n');
    return bytes;
}

// Flattens the lists into sync records in the order of GameRepository::syncKeys, skipping keys the
// data lacks; each record's id is read from its object.
QList<GameSyncRecord> recordsOf(const SyncData &lists)
{
    QList<GameSyncRecord> records;
    for (const auto &[syncKey, entry] : GameRepository::syncKeys()) {
        const auto it = lists.find(syncKey);
        if (it == lists.end())
            continue;
        for (const Json &object : it->second)
            records.append(GameSyncRecord(syncKey, json::readId(object), object));
    }
    return records;
}

// The reverse of recordsOf: every known sync key gets a list, empty when no record has that type,
// and tombstones are dropped.
SyncData listsOf(const QList<GameSyncRecord> &records)
{
    SyncData lists;
    for (const auto &[syncKey, entry] : GameRepository::syncKeys())
        lists[syncKey] = {};
    for (const auto &record : records)
        if (!record.isTombstone())
            lists[record.type()].append(record.data());
    return lists;
}

// One picture to write for a restored gallery entry.
struct ImageFile
{
    QString folder;
    QString path;
    QByteArray bytes;
};

// Best effort: a file that cannot be removed is left and no error is raised.
void removeFiles(const QStringList &paths)
{
    for (const QString &path : paths)
        QFile::remove(path);
}

// Writes the pictures (each whole or not at all); on a failure removes those written.
QStringList writeImageFiles(const QList<ImageFile> &files)
{
    QStringList written;
    for (const ImageFile &file : files) {
        try {
            // mkpath also succeeds when the folder already exists.
            if (!QDir().mkpath(file.folder))
                throw StateError(kImagesFailed);
            BackupService::writeFileAtomically(file.path, file.bytes);
        } catch (const QuestoryError &) {
            // Any QuestoryError, kUnwritable from the atomic write included, is reported as
            // kImagesFailed after the files already written are removed, so the caller finds
            // either every picture or none.
            removeFiles(written);
            throw StateError(kImagesFailed);
        }
        written.append(file.path);
    }
    return written;
}

} // namespace

// The total over all lists, e.g. 3 campaigns and 5 characters give 8.
qsizetype BackupContents::recordCount() const
{
    qsizetype count = 0;
    for (const auto &[key, list] : lists)
        count += list.size();
    return count;
}

// Counts only the decoded pictures parse kept, not the gallery entries.
qsizetype BackupContents::imageCount() const
{
    qsizetype count = 0;
    for (const auto &gallery : galleries)
        count += gallery.images.size();
    return count;
}

// Without explicit preferences the repository's own store holds the gallery indexes; later code
// dereferences m_options.preferences without a check, and after this it points at a store.
BackupService::BackupService(GameRepository &repository, BackupOptions options, QObject *parent)
    : QObject(parent)
    , m_repository(repository)
    , m_options(std::move(options))
{
    if (!m_options.preferences)
        m_options.preferences = &repository.store();
}

// An injected clock, when set, replaces the UTC wall clock; every time stamp in this file goes
// through here.
QDateTime BackupService::now() const
{
    return m_options.clock ? m_options.clock() : QDateTime::currentDateTimeUtc();
}

// The folder documents/oracle-images/token; cleanPath removes doubled separators.
QString BackupService::galleryFolder(const QString &campaignId) const
{
    return QDir::cleanPath(m_options.documentsFolder + QStringLiteral("/oracle-images/")
                           + OracleImageGalleryService::_campaignToken(campaignId));
}

QStringList BackupService::galleryCampaignIds() const
{
    // The galleries of existing campaigns, and those left behind by deleted ones (their
    // folders stay, named after the campaign).
    QStringList ids;
    QSet<QString> seen;
    const auto add = [&](const QString &id) {
        // A campaign counts only when its index key exists in the preferences; the set keeps an id
        // once when a campaign also has a folder.
        if (!seen.contains(id) && m_options.preferences->contains(galleryKey(id))) {
            seen.insert(id);
            ids.append(id);
        }
    };
    for (const Campaign &campaign : m_repository.loadCampaigns())
        add(campaign.id);
    // Folders are listed by name, so galleries left by deleted campaigns follow the existing
    // campaigns in the token's alphabetical order.
    if (!m_options.documentsFolder.isEmpty()) {
        const QDir root(QDir(m_options.documentsFolder).filePath(QStringLiteral("oracle-images")));
        for (const QString &token : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            if (const auto id = campaignIdOfToken(token))
                add(*id);
    }
    return ids;
}

std::optional<QList<Json>> BackupService::localGalleryEntries(const QString &campaignId) const
{
    // Nothing when the key is absent, the text is not a JSON array, or any entry fails
    // OracleImageGalleryEntry::fromJson; entries come back as stored, not normalised.
    const auto text = m_options.preferences->getString(galleryKey(campaignId));
    if (!text)
        return std::nullopt;
    try {
        const Json array = json::parse(*text);
        if (!array.is_array())
            return std::nullopt;
        QList<Json> entries;
        for (const Json &entry : array) {
            (void)OracleImageGalleryEntry::fromJson(entry);
            entries.append(entry);
        }
        return entries;
    } catch (const QuestoryError &) {
        return std::nullopt;
    } catch (const Json::exception &) {
        return std::nullopt;
    }
}

QCoro::Task<Json> BackupService::buildBackup(bool includeImages) const
{
    // The lists and indexes are read here; the pictures, if wanted, off this thread.
    const SyncData lists = m_repository.exportSyncData();
    struct GalleryIndex
    {
        QString campaignId;
        QString folder;
        QList<Json> entries;
    };
    QList<GalleryIndex> indexes;
    for (const QString &id : galleryCampaignIds()) {
        const auto entries = localGalleryEntries(id);
        // An unreadable index drops only that gallery; the backup still goes on.
        if (!entries) {
            qWarning("Backup: the image gallery of campaign %s is unreadable and is left out.", qPrintable(id));
            continue;
        }
        indexes.append({id, galleryFolder(id), *entries});
    }
    // createdAt is the ISO text of the UTC time.
    const QString createdAt = DateTime(now().toUTC()).toIsoString();
    const QString version = QCoreApplication::applicationVersion();

    // The lambda captures copies only and no pointer to this object, so the background thread
    // touches neither the repository nor the preferences store.
    auto assemble = [lists, indexes, createdAt, version, includeImages]() {
        Json document = Json::object();
        document["format"] = formatName.toStdString();
        document["version"] = formatVersion;
        document["createdAt"] = createdAt.toStdString();
        if (!version.isEmpty())
            document["appVersion"] = version.toStdString();
        // Every sync key gets an array, empty when the repository exported none, so a backup
        // always names all lists.
        for (const auto &[syncKey, entry] : GameRepository::syncKeys()) {
            Json array = Json::array();
            const auto it = lists.find(syncKey);
            if (it != lists.end())
                for (const Json &object : it->second)
                    array.push_back(object);
            document[syncKey.toStdString()] = std::move(array);
        }
        Json galleries = Json::array();
        for (const auto &index : indexes) {
            Json gallery = Json::object();
            gallery["campaignId"] = index.campaignId.toStdString();
            Json entries = Json::array();
            for (const Json &e : index.entries)
                entries.push_back(e);
            gallery["entries"] = std::move(entries);
            // Pictures are base64 text keyed by entry id; without includeImages the gallery has no
            // images member at all, which parse reads as having no pictures.
            if (includeImages) {
                Json images = Json::object();
                for (const Json &e : index.entries) {
                    QFile file(QDir(index.folder).filePath(json::toQString(e["fileName"])));
                    if (!file.open(QIODevice::ReadOnly))
                        continue; // a picture gone from the disk is not in the backup either
                    images[entryId(e).toStdString()] = file.readAll().toBase64().toStdString();
                }
                gallery["images"] = std::move(images);
            }
            galleries.push_back(std::move(gallery));
        }
        document["galleries"] = std::move(galleries);
        return document;
    };
    co_return co_await runInBackground(std::move(assemble));
}

// QSaveFile writes to a temporary file and puts it in place of path only on commit, so an existing
// file is replaced whole or kept as it was.
void BackupService::writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning("Backup: cannot open %s: %s", qPrintable(path), qPrintable(file.errorString()));
        throw StateError(kUnwritable);
    }
    // A short write or a failed commit cancels the temporary file and throws kUnwritable.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning("Backup: cannot write %s: %s", qPrintable(path), qPrintable(file.errorString()));
        file.cancelWriting();
        throw StateError(kUnwritable);
    }
}

// Assembly and the write both run off the calling thread; the document is moved into the writer
// rather than copied.
QCoro::Task<> BackupService::exportTo(QString path, bool includeImages)
{
    Json document = co_await buildBackup(includeImages);
    auto write = [document = std::move(document), path]() { writeFileAtomically(path, encodeFile(document)); };
    co_await runInBackground(std::move(write));
}

// Checks run in this order: JSON syntax, format name, version, creation time, the five lists, then
// the galleries; the first failure throws FormatError with the matching text and nothing partial
// is returned.
BackupContents BackupService::parse(const QByteArray &bytes)
{
    Json document;
    try {
        document = json::parse(bytes);
    } catch (const QuestoryError &) {
        throw FormatError(kNotABackup);
    }
    if (!document.is_object() || !document.contains("format") || document["format"] != formatName.toStdString())
        throw FormatError(kNotABackup);

    const Json &version = document["version"];
    // The version must be an integer from 1 to formatVersion: 0 or 1.5 is damage, formatVersion +
    // 1 is a newer format.
    if (!version.is_number_integer() || version.get<qint64>() < 1)
        throw FormatError(kDamaged);
    if (version.get<qint64>() > formatVersion)
        throw FormatError(kNewerVersion);

    BackupContents contents;
    // A missing createdAt becomes null and fails the string test below.
    const Json &createdAt = document.contains("createdAt") ? document["createdAt"] : Json();
    if (!createdAt.is_string())
        throw FormatError(kDamaged);
    const auto when = DateTime::parse(json::toQString(createdAt));
    if (!when)
        throw FormatError(kDamaged);
    contents.createdAt = when->toQDateTime();

    // Every list: missing or null is empty; anything else must be an array of records
    // the program can read.
    for (const auto &[syncKey, check] : listChecks()) {
        QList<Json> list;
        const std::string key = syncKey.toStdString();
        // null counts as absent, so a sessions member holding null gives an empty sessions list.
        if (document.contains(key) && !document[key].is_null()) {
            const Json &array = document[key];
            if (!array.is_array())
                throw FormatError(kDamaged);
            for (const Json &object : array) {
                if (!object.is_object())
                    throw FormatError(kBadRecords);
                try {
                    // The normalised record is stored, not the raw object.
                    list.append(check(object));
                } catch (const QuestoryError &) {
                    throw FormatError(kBadRecords);
                } catch (const Json::exception &) {
                    throw FormatError(kBadRecords);
                }
            }
        }
        contents.lists[syncKey] = std::move(list);
    }

    if (document.contains("galleries") && !document["galleries"].is_null()) {
        const Json &galleries = document["galleries"];
        if (!galleries.is_array())
            throw FormatError(kDamaged);
        QSet<QString> seenGalleries;
        for (const Json &item : galleries) {
            if (!item.is_object() || !item.contains("campaignId") || !item["campaignId"].is_string())
                throw FormatError(kBadGallery);
            BackupGallery gallery;
            gallery.campaignId = json::toQString(item["campaignId"]);
            // Campaign ids must be non-empty and unique across galleries; a second gallery for the
            // same campaign is rejected, not joined.
            if (gallery.campaignId.isEmpty() || seenGalleries.contains(gallery.campaignId))
                throw FormatError(kBadGallery);
            seenGalleries.insert(gallery.campaignId);
            // An item without entries is an empty gallery.
            const Json entries = item.contains("entries") ? item["entries"] : Json::array();
            if (!entries.is_array())
                throw FormatError(kBadGallery);
            QSet<QString> ids;
            for (const Json &entry : entries) {
                try {
                    (void)OracleImageGalleryEntry::fromJson(entry);
                } catch (const QuestoryError &) {
                    throw FormatError(kBadGallery);
                }
                // Entry ids must be unique within a gallery, since pictures are keyed by id.
                if (ids.contains(entryId(entry)))
                    throw FormatError(kBadGallery);
                ids.insert(entryId(entry));
                gallery.entries.append(entry);
            }
            if (item.contains("images") && !item["images"].is_null()) {
                const Json &images = item["images"];
                if (!images.is_object())
                    throw FormatError(kBadGallery);
                for (const auto &[id, data] : images.items()) {
                    if (!data.is_string())
                        throw FormatError(kBadGallery);
                    // Standard base64, decoded strictly; every picture must decode and start with
                    // the PNG signature, even one dropped next for lacking an entry.
                    const auto decoded = QByteArray::fromBase64Encoding(
                        QByteArray::fromStdString(data.get<std::string>()), QByteArray::AbortOnBase64DecodingErrors);
                    if (!decoded || !isPng(*decoded))
                        throw FormatError(kBadGallery);
                    // A picture without its entry has nowhere to go.
                    if (ids.contains(QString::fromStdString(id)))
                        gallery.images.insert(QString::fromStdString(id), *decoded);
                }
            }
            contents.galleries.append(std::move(gallery));
        }
    }
    return contents;
}

// Synchronous: an open or read error throws kUnreadable, content errors come from parse.
BackupContents BackupService::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Backup: cannot read %s: %s", qPrintable(path), qPrintable(file.errorString()));
        throw StateError(kUnreadable);
    }
    const QByteArray bytes = file.readAll();
    // readAll gives back what it managed to read, so the error state is checked separately.
    if (file.error() != QFileDevice::NoError)
        throw StateError(kUnreadable);
    return parse(bytes);
}

QCoro::Task<BackupContents> BackupService::readFile(QString path) const
{
    // Only the copied path is captured, so the read and the parse run wholly off the calling
    // thread.
    auto read = [path]() { return load(path); };
    co_return co_await runInBackground(std::move(read));
}

// Index writes and picture files that bring the backup's galleries in, with what undoes
// the index writes.
struct BackupService::GallerySnapshot
{
    // Gallery index texts to set, one per changed campaign.
    QList<PreferencesWrite> writes;
    // One entry per write, holding the previous text or removing a key that did not exist before.
    QList<PreferencesWrite> undo;
    // Pictures to create; files already on disk are never listed here.
    QList<ImageFile> files;
};

namespace {

// Puts back the index texts as they were; false when that failed too.
QCoro::Task<bool> undoIndexes(PreferencesStore &store, QList<PreferencesWrite> undo)
{
    // An empty undo list means no index was written, which counts as success.
    if (undo.isEmpty())
        co_return true;
    auto build = [undo]() { return PreferencesBatch{undo, {}}; };
    const BatchOutcome outcome = co_await store.commit(std::move(build));
    co_return outcome == BatchOutcome::Committed;
}

} // namespace

// With no backup folder no copy is written and the empty path is returned; the restore then goes
// on without one.
QCoro::Task<QString> BackupService::writeSafetyCopy()
{
    if (m_options.backupFolder.isEmpty())
        co_return QString();
    const Json current = co_await buildBackup(false);
    // Two restores within one second must not share a name: the second copy would replace
    // the first, and with it the data from before the first restore.
    const QDir folder(m_options.backupFolder);
    // Local time with dashes in place of colons, keeping the stamp usable in a file name.
    const QString stem = kSafetyPrefix + now().toLocalTime().toString(QStringLiteral("yyyy-MM-dd'T'HH-mm-ss"));
    QString path = folder.filePath(stem + QStringLiteral(".json"));
    // A taken name gets -2, -3 and so on until a free one is found.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder.filePath(stem + QStringLiteral("-%1.json").arg(n));
    auto write = [current, folder = m_options.backupFolder, path]() {
        if (!QDir().mkpath(folder))
            throw StateError(kSafetyCopyFailed);
        try {
            writeFileAtomically(path, encodeFile(current));
        } catch (const QuestoryError &) {
            throw StateError(kSafetyCopyFailed);
        }
    };
    co_await runInBackground(std::move(write));
    co_return path;
}

QCoro::Task<QString> BackupService::restoreReplace(BackupContents contents)
{
    // The data as it is now goes to a file first: without that copy nothing is replaced.
    const QString safetyCopy = co_await writeSafetyCopy();

    // Galleries: the backup's become the indexes; those the backup lacks are emptied (their
    // files stay on disk and in the safety copy's index).
    GallerySnapshot plan;
    // Campaigns the backup brings; every other gallery on this device is emptied below.
    QSet<QString> restored;
    for (const BackupGallery &gallery : contents.galleries) {
        restored.insert(gallery.campaignId);
        const QString folder = galleryFolder(gallery.campaignId);
        QList<Json> kept;
        for (const Json &entry : gallery.entries) {
            const QString path = QDir(folder).filePath(json::toQString(entry["fileName"]));
            // Same file name, same picture: entries are named by their unique id.
            if (QFileInfo::exists(path)) {
                kept.append(entry);
            } else if (gallery.images.contains(entryId(entry))) {
                // Otherwise the backup's picture is written; an entry with neither file nor
                // picture is dropped from the index.
                plan.files.append({folder, path, gallery.images.value(entryId(entry))});
                kept.append(entry);
            }
            // Without its picture an entry would break the gallery; the cloud copy, if
            // there is one, brings it back at the next synchronisation.
        }
        // Indexes are stored newest first whatever order the backup had.
        sortNewestFirst(kept);
        Json array = Json::array();
        for (const Json &entry : kept)
            array.push_back(entry);
        plan.writes.append(PreferencesWrite::setText(galleryKey(gallery.campaignId), json::dumpCompact(array)));
    }
    // A gallery missing from the backup gets an empty array, not a removed key.
    for (const QString &id : galleryCampaignIds())
        if (!restored.contains(id))
            plan.writes.append(PreferencesWrite::setText(galleryKey(id), QStringLiteral("[]")));
    // Undo texts are read before anything is written, so they hold the state from before this
    // restore.
    for (const PreferencesWrite &write : plan.writes) {
        const auto previous = m_options.preferences->getString(write.key);
        plan.undo.append(previous ? PreferencesWrite::setText(write.key, *previous) : PreferencesWrite::removal(write.key));
    }

    // Pictures go first: when one fails, writeImageFiles has already removed the others and
    // nothing else has changed.
    auto writeImages = [files = plan.files]() { return writeImageFiles(files); };
    const QStringList written = co_await runInBackground(std::move(writeImages));

    auto indexBatch = [writes = plan.writes]() { return PreferencesBatch{writes, {}}; };
    // If the index batch fails, only the new pictures are removed; files that were already on disk
    // were never tracked.
    if (!plan.writes.isEmpty()) {
        const BatchOutcome outcome = co_await m_options.preferences->commit(std::move(indexBatch));
        if (outcome != BatchOutcome::Committed) {
            removeFiles(written);
            throw StateError(kGalleriesFailed);
        }
    }

    // A failed replacement removes the new pictures, puts the indexes back and rethrows the
    // repository's own exception.
    std::exception_ptr failure;
    try {
        co_await m_repository.replaceSyncData(contents.lists);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // (Nothing can be awaited inside a handler.)
        removeFiles(written);
        if (!co_await undoIndexes(*m_options.preferences, plan.undo))
            qWarning("Backup: the galleries could not be put back after a failed restore.");
        std::rethrow_exception(failure);
    }
    // The safety copy's path, empty when no backup folder is set.
    co_return safetyCopy;
}

// Runs the same baseless merge as restoreMerge without writing anything; a conflict record carries
// this device's version, as restoreMerge assumes when keeping it, and the backup's version is
// looked up by key.
QList<GameSyncConflict> BackupService::mergeConflicts(const BackupContents &contents) const
{
    const QList<GameSyncRecord> local = recordsOf(m_repository.exportSyncData());
    const QList<GameSyncRecord> backup = recordsOf(contents.lists);
    const auto result = GameSyncMerge::merge({}, local, backup);
    QHash<QString, Json> backupData;
    for (const auto &record : backup)
        backupData.insert(record.key(), record.data());
    QList<GameSyncConflict> conflicts;
    for (const auto &record : result.conflicts)
        conflicts.append({record.type(), record.id(), Json(), record.data(), backupData.value(record.key())});
    return conflicts;
}

// keepLocal maps a record key to the user's choice; the safety copy is written only when a backup
// version replaces a local one.
QCoro::Task<BackupService::MergeOutcome> BackupService::restoreMerge(BackupContents contents, QHash<QString, bool> keepLocal)
{
    MergeOutcome outcome;
    const QList<GameSyncRecord> local = recordsOf(m_repository.exportSyncData());
    const QList<GameSyncRecord> backup = recordsOf(contents.lists);
    // No common base: a record on one side only is kept, one on both sides in different
    // versions is a conflict, exactly as on a device's first synchronisation.
    const auto result = GameSyncMerge::merge({}, local, backup);

    QHash<QString, GameSyncRecord> backupByKey;
    for (const auto &record : backup)
        backupByKey.insert(record.key(), record);
    // Keys already on this device, used to count what the merge adds.
    QSet<QString> localKeys;
    for (const auto &record : local)
        localKeys.insert(record.key());

    QList<GameSyncRecord> resolved = result.merged;
    for (const auto &record : result.conflicts) {
        ++outcome.conflicts;
        // A conflict with no answer keeps this device's version.
        if (keepLocal.value(record.key(), true)) {
            resolved.append(record);
        } else {
            ++outcome.takenFromBackup;
            resolved.append(backupByKey.value(record.key()));
        }
    }
    // Records whose key was not here, e.g. 2 campaigns found only in the backup give added = 2;
    // replaced conflicts count in takenFromBackup instead.
    for (const auto &record : resolved)
        if (!localKeys.contains(record.key()))
            ++outcome.added;
    // Versions of this device that the backup's replace are kept in a safety copy first.
    if (outcome.takenFromBackup > 0)
        co_await writeSafetyCopy();

    // Galleries: joined by entry id, this device's entries winning.
    GallerySnapshot plan;
    for (const BackupGallery &gallery : contents.galleries) {
        const QString folder = galleryFolder(gallery.campaignId);
        // An unreadable local index counts as empty, so the backup's entries take its place
        // instead of being joined to it.
        const auto present = localGalleryEntries(gallery.campaignId);
        QList<Json> entries = present.value_or(QList<Json>());
        QSet<QString> ids;
        for (const Json &entry : entries)
            ids.insert(entryId(entry));
        bool changed = false;
        for (const Json &entry : gallery.entries) {
            // An entry already here by id is kept as this device has it.
            if (ids.contains(entryId(entry)))
                continue;
            const QString path = QDir(folder).filePath(json::toQString(entry["fileName"]));
            if (QFileInfo::exists(path)) {
                entries.append(entry);
                changed = true;
            } else if (gallery.images.contains(entryId(entry))) {
                // A picture missing from disk is taken from the backup; an entry with neither is
                // skipped.
                plan.files.append({folder, path, gallery.images.value(entryId(entry))});
                entries.append(entry);
                changed = true;
            }
        }
        // Untouched galleries are neither rewritten nor given an undo entry.
        if (!changed)
            continue;
        sortNewestFirst(entries);
        Json array = Json::array();
        for (const Json &entry : entries)
            array.push_back(entry);
        const QString key = galleryKey(gallery.campaignId);
        plan.writes.append(PreferencesWrite::setText(key, json::dumpCompact(array)));
        const auto previous = m_options.preferences->getString(key);
        plan.undo.append(previous ? PreferencesWrite::setText(key, *previous) : PreferencesWrite::removal(key));
    }
    // Counted from the plan; if writing them fails, the exception arrives before any outcome is
    // returned.
    outcome.imagesAdded = int(plan.files.size());

    auto writeImages = [files = plan.files]() { return writeImageFiles(files); };
    const QStringList written = co_await runInBackground(std::move(writeImages));

    if (!plan.writes.isEmpty()) {
        auto indexBatch = [writes = plan.writes]() { return PreferencesBatch{writes, {}}; };
        const BatchOutcome committed = co_await m_options.preferences->commit(std::move(indexBatch));
        if (committed != BatchOutcome::Committed) {
            removeFiles(written);
            throw StateError(kGalleriesFailed);
        }
    }

    // The lists are written only when the merge brings something.
    if (outcome.added > 0 || outcome.takenFromBackup > 0) {
        std::exception_ptr failure;
        try {
            // Conflicts resolved as chosen, tombstones dropped, every list present.
            co_await m_repository.replaceSyncData(listsOf(resolved));
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            removeFiles(written);
            if (!co_await undoIndexes(*m_options.preferences, plan.undo))
                qWarning("Backup: the galleries could not be put back after a failed merge.");
            std::rethrow_exception(failure);
        }
    }
    co_return outcome;
}

// Full paths, oldest first since the names carry ISO dates; empty without a backup folder.
QStringList BackupService::dailyBackups() const
{
    if (m_options.backupFolder.isEmpty())
        return {};
    const QDir folder(m_options.backupFolder);
    QStringList files = folder.entryList({kDailyPrefix + QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (QString &file : files)
        file = folder.filePath(file);
    return files;
}

QCoro::Task<std::optional<QString>> BackupService::dailyBackupIfDue()
{
    if (m_options.backupFolder.isEmpty())
        co_return std::nullopt;
    const QString today = now().toLocalTime().date().toString(Qt::ISODate);
    // At most one attempt per local day for each service object: the date is set before building,
    // so a failed or empty build is not tried again that day.
    if (m_lastDailyDate == today)
        co_return std::nullopt;
    const QString path = QDir(m_options.backupFolder).filePath(kDailyPrefix + today + QStringLiteral(".json"));
    // A file already there, from an earlier run, counts as done.
    if (QFileInfo::exists(path)) {
        m_lastDailyDate = today;
        co_return std::nullopt;
    }
    m_lastDailyDate = today;

    Json document = co_await buildBackup(false);
    // An empty program (a first start, or data that could not be read) is not worth a
    // file: it would push real backups out of the seven kept.
    bool empty = document["galleries"].empty();
    // empty stays true only if the galleries and every list are empty arrays.
    for (const auto &[syncKey, entry] : GameRepository::syncKeys())
        empty = empty && document[syncKey.toStdString()].empty();
    if (empty)
        co_return std::nullopt;

    auto write = [document = std::move(document), folder = m_options.backupFolder, path]() {
        if (!QDir().mkpath(folder))
            throw StateError(kUnwritable);
        writeFileAtomically(path, encodeFile(document));
        // The newest seven stay; names sort by date.
        const QDir dir(folder);
        QStringList files = dir.entryList({kDailyPrefix + QStringLiteral("*.json")}, QDir::Files, QDir::Name);
        // A file that cannot be removed still leaves the list, so the loop always ends at
        // dailyBackupsKept names.
        while (files.size() > dailyBackupsKept) {
            const QString oldest = dir.filePath(files.takeFirst());
            if (!QFile::remove(oldest))
                qWarning("Backup: could not remove the old backup %s", qPrintable(oldest));
        }
    };
    co_await runInBackground(std::move(write));
    co_return path;
}

} // namespace questory
