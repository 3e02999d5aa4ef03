/*
 * Keeps one campaign's gallery of PNG images. The files sit in a folder named by a Base64 token of
 * the campaign id, and a JSON index of entries, newest first, sits in the preferences store under
 * keys built from the same token. Saving and deleting change the file and the index under an index
 * lock that is handed on in arrival order, and undo one step when the other fails. Deleting also
 * records the id in a pending list, which the cloud synchronisation sends as DELETE requests
 * before it uploads local-only images, downloads missing files and rewrites the index. Overlapping
 * syncWithCloud calls share one run that repeats while new calls arrive, and the first read of a
 * campaign without an index migrates a single legacy image.
 */
#include "services/oracle_image_gallery_service.h"

#include "data/preferences_store.h"
#include "services/oracle_auth_service.h"
#include "utils/errors.h"
#include "utils/uuid.h"

#include <QCoroSignal>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>
#include <algorithm>

namespace questory {

namespace {

// Error text used when a coroutine resumes and its QPointer shows the service was destroyed during
// the wait.
const QString kCancelled = QStringLiteral("Richiesta annullata.");

// True only when the key is present and holds a JSON string; a null or a number under the key
// counts as missing.
bool isString(const Json &object, const char *key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_string();
}

bool isValidFileName(const QString &fileName)
{
    // Anchored, so the whole name must be letters, digits, dots, underscores or hyphens ending in
    // .png. A slash never matches, so an accepted name always points directly into the campaign
    // folder: "ab.png" passes and "x/ab.png" fails.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9._-]+\\.png$"));
    return pattern.match(fileName).hasMatch();
}

void sortNewestFirst(QList<OracleImageGalleryEntry> &entries)
{
    // Stable, so entries with equal createdAt keep their order; saveImage prepends the new entry
    // before sorting, which keeps it ahead of an entry with the same time.
    std::stable_sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) {
        return b.createdAt < a.createdAt;
    });
}

QString missingImageMessage(const OracleImageGalleryEntry &entry)
{
    return QStringLiteral("Immagine mancante nella galleria: ") + entry.title + QLatin1Char('.');
}

// Writes bytes to path whole or not at all, flushed to disk.
void writeFile(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and renames it on commit, so a failed open, short write
    // or commit leaves any earlier file at path untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw StateError(QStringLiteral("Impossibile scrivere l’immagine: ") + file.errorString());
}

QString indexText(const QList<OracleImageGalleryEntry> &entries)
{
    // Serialises entries in the given order; callers sort before writing, so the stored index is
    // already newest first.
    Json list = Json::array();
    for (const OracleImageGalleryEntry &entry : entries)
        list.push_back(entry.toJson());
    return json::dumpCompact(list);
}

// Holds the gallery's index lock for one change and hands it on at the end.
class IndexGuard
{
public:
    explicit IndexGuard(std::function<void()> release) : m_release(std::move(release)) {}
    // Runs on every exit from the owning coroutine's scope, including an exception, so a failed
    // save or delete still hands the lock on.
    ~IndexGuard() { m_release(); }
    IndexGuard(const IndexGuard &) = delete;
    IndexGuard &operator=(const IndexGuard &) = delete;

private:
    std::function<void()> m_release;
};

} // namespace

QString OracleImageGalleryEntry::fileIn(const QString &folder) const
{
    return QDir(folder).filePath(fileName);
}

Json OracleImageGalleryEntry::toJson() const
{
    Json object = Json::object();
    object["id"] = id.toStdString();
    object["fileName"] = fileName.toStdString();
    object["title"] = title.toStdString();
    object["fileNamePrefix"] = fileNamePrefix.toStdString();
    object["createdAt"] = createdAt.toIsoString().toStdString();
    // A missing description is stored as null, which fromJson reads back as empty; a missing
    // request is stored as null and handed to OracleImageRequest::fromStoredJson on reading.
    object["description"] = description ? Json(description->toStdString()) : Json(nullptr);
    object["request"] = request ? request->toStoredJson() : Json(nullptr);
    return object;
}

OracleImageGalleryEntry OracleImageGalleryEntry::fromJson(const Json &value)
{
    if (!value.is_object())
        throw FormatError(QStringLiteral("Metadati della galleria non validi."));
    const auto description = value.find("description");
    // The description may be missing, null or a string; any other type rejects the whole entry.
    const bool descriptionOk = description == value.end() || description->is_null() || description->is_string();
    // fileName is also checked against the name pattern, so every entry built from stored or cloud
    // JSON has a bare .png name.
    if (!isString(value, "id") || !isString(value, "fileName") || !isValidFileName(json::toQString(value["fileName"]))
        || !isString(value, "title") || !isString(value, "fileNamePrefix") || !isString(value, "createdAt")
        || !descriptionOk)
        throw FormatError(QStringLiteral("Metadati della galleria incompleti."));
    // createdAt must parse as a date, not only be a string.
    const std::optional<DateTime> createdAt = DateTime::parse(json::toQString(value["createdAt"]));
    if (!createdAt)
        throw FormatError(QStringLiteral("Data dell’immagine non valida."));

    OracleImageGalleryEntry entry;
    entry.id = json::toQString(value["id"]);
    entry.fileName = json::toQString(value["fileName"]);
    entry.title = json::toQString(value["title"]);
    entry.fileNamePrefix = json::toQString(value["fileNamePrefix"]);
    entry.createdAt = *createdAt;
    if (description != value.end() && description->is_string())
        entry.description = json::toQString(*description);
    const auto request = value.find("request");
    // A missing request key is passed on as null, the same as an explicit null.
    entry.request = OracleImageRequest::fromStoredJson(request == value.end() ? Json(nullptr) : *request);
    return entry;
}

OracleImageGalleryService::OracleImageGalleryService(OracleAuthService *auth, QString campaignId,
                                                     OracleImageGalleryOptions options, QObject *parent)
    : QObject(parent)
    , m_auth(auth)
    , m_campaignId(std::move(campaignId))
    , m_token(_campaignToken(m_campaignId))
    , m_options(std::move(options))
{
    // Only one slash is removed, so a base ending in two slashes keeps one; _galleryUri appends a
    // path that starts with a slash.
    if (m_options.baseUrl.endsWith(QLatin1Char('/')))
        m_options.baseUrl.chop(1);
}

OracleImageGalleryService::~OracleImageGalleryService() = default;

QString OracleImageGalleryService::_campaignToken(const QString &campaignId)
{
    // Base64 of the UTF-8 bytes in the URL alphabet, without padding, so the token contains no
    // slash and can serve as a folder name and in preference keys; "ab" encodes to "YWI=" and
    // becomes "YWI".
    return QString::fromLatin1(
        campaignId.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// The three keys share the campaign token, so each campaign's index, pending deletions and legacy
// metadata are stored apart.
QString OracleImageGalleryService::_galleryKey() const
{
    return QStringLiteral("oracle_image_gallery_") + m_token;
}

QString OracleImageGalleryService::_deletedKey() const
{
    return QStringLiteral("oracle_image_gallery_deleted_") + m_token;
}

QString OracleImageGalleryService::_legacyKey() const
{
    return QStringLiteral("oracle_last_image_") + m_token;
}

PreferencesStore &OracleImageGalleryService::_prefs() const
{
    // Every index read or write goes through here, so a missing store fails at the first such
    // call, not at construction.
    if (!m_options.preferences)
        throw StateError(QStringLiteral("Archivio delle preferenze non disponibile."));
    return *m_options.preferences;
}

QString OracleImageGalleryService::campaignDirectory() const
{
    return _campaignDirectory();
}

QString OracleImageGalleryService::_campaignDirectory() const
{
    // cleanPath collapses repeated or trailing slashes before native separators are applied.
    return QDir::toNativeSeparators(
        QDir::cleanPath(m_options.documentsFolder + QStringLiteral("/oracle-images/") + m_token));
}

void OracleImageGalleryService::_ensureDirectory() const
{
    // mkpath also succeeds when the folder already exists, so it is called before writes without
    // checking first.
    if (!QDir().mkpath(_campaignDirectory()))
        throw StateError(QStringLiteral("Impossibile creare la cartella delle immagini: ") + _campaignDirectory());
}

QDateTime OracleImageGalleryService::_now() const
{
    // The injected clock replaces the system time when set; either way the result is UTC, so
    // createdAt values compare on one scale.
    return (m_options.clock ? m_options.clock() : QDateTime::currentDateTime()).toUTC();
}

void OracleImageGalleryService::_writeIndex(const QList<OracleImageGalleryEntry> &entries, const QString &failure)
{
    // failure is the caller's own message, so each operation reports its own text when the store
    // rejects the write.
    if (!_prefs().setString(_galleryKey(), indexText(entries)))
        throw StateError(failure);
}

QList<OracleImageGalleryEntry> OracleImageGalleryService::_readGalleryEntries()
{
    const std::optional<QString> stored = _prefs().getString(_galleryKey());
    // A missing index means a first read for this campaign; the migration stores an index, so this
    // branch is taken again only if that store failed.
    if (!stored)
        return _migrateLegacyImage();
    Json list;
    try {
        list = json::parse(*stored);
    } catch (const FormatError &) {
        throw FormatError(QStringLiteral("El catalogo della galleria non è valido."));
    }
    if (!list.is_array())
        throw FormatError(QStringLiteral("El catalogo della galleria non è valido."));
    QList<OracleImageGalleryEntry> entries;
    entries.reserve(qsizetype(list.size()));
    // One malformed element throws from fromJson and fails the whole read; nothing is skipped.
    for (const Json &element : list)
        entries.append(OracleImageGalleryEntry::fromJson(element));
    // Sorted on reading as well, so an index written in another order still comes back newest
    // first.
    sortNewestFirst(entries);
    return entries;
}

QList<OracleImageGalleryEntry> OracleImageGalleryService::_migrateLegacyImage()
{
    _ensureDirectory();
    const QString folder = _campaignDirectory();
    const QString latest = QDir(folder).filePath(QStringLiteral("latest.png"));
    const std::optional<QString> legacy = _prefs().getString(_legacyKey());

    QList<OracleImageGalleryEntry> entries;
    // Migration needs both the old metadata and the old latest.png; with either missing, the
    // gallery starts empty.
    if (legacy && QFileInfo::exists(latest)) {
        Json object;
        try {
            object = json::parse(*legacy);
        } catch (const FormatError &) {
            throw FormatError(QStringLiteral("Metadati immagine precedenti non validi."));
        }
        if (!object.is_object())
            throw FormatError(QStringLiteral("Metadati immagine precedenti non validi."));
        if (!isString(object, "title") || !isString(object, "fileNamePrefix"))
            throw FormatError(QStringLiteral("Metadati immagine precedenti incompleti."));
        OracleImageGalleryEntry entry;
        // A fresh id, so the copy never collides with latest.png; the old metadata carries no
        // date, so the entry is dated now.
        entry.id = QStringLiteral("legacy-") + makeUuidV4();
        entry.fileName = entry.id + QStringLiteral(".png");
        entry.title = json::toQString(object["title"]);
        entry.fileNamePrefix = json::toQString(object["fileNamePrefix"]);
        entry.createdAt = DateTime(_now());
        const auto request = object.find("request");
        entry.request = OracleImageRequest::fromStoredJson(request == object.end() ? Json(nullptr) : *request);
        const QString copy = entry.fileIn(folder);
        if (!QFile::copy(latest, copy))
            throw StateError(QStringLiteral("Impossibile inizializzare la galleria immagini."));
        entries.append(entry);
    }
    // The index is stored even when empty, so the next read finds it and does not migrate again;
    // if storing fails, the copies are removed so no unindexed file stays, and latest.png is left
    // in place.
    if (!_prefs().setString(_galleryKey(), indexText(entries))) {
        for (const OracleImageGalleryEntry &entry : entries)
            QFile::remove(entry.fileIn(folder));
        throw StateError(QStringLiteral("Impossibile inizializzare la galleria immagini."));
    }
    return entries;
}

QList<OracleImageGalleryEntry> OracleImageGalleryService::_checkedEntries()
{
    // Checks that every listed file exists; the first missing one aborts, with that entry's title
    // in the message.
    const QList<OracleImageGalleryEntry> entries = _readGalleryEntries();
    const QString folder = _campaignDirectory();
    for (const OracleImageGalleryEntry &entry : entries) {
        if (!QFileInfo::exists(entry.fileIn(folder)))
            throw StateError(missingImageMessage(entry));
    }
    return entries;
}

QCoro::Task<QList<OracleImageGalleryEntry>> OracleImageGalleryService::getImages()
{
    co_return _checkedEntries();
}

QCoro::Task<QByteArray> OracleImageGalleryService::readImage(OracleImageGalleryEntry entry)
{
    // Reads by file name alone, without the index or the lock, so an entry already removed from
    // the index still reads while its file exists.
    QFile file(entry.fileIn(_campaignDirectory()));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        throw StateError(QStringLiteral("L’immagine non è più presente sul dispositivo."));
    co_return file.readAll();
}

bool OracleImageGalleryService::IndexLock::await_ready() const noexcept
{
    // A free lock is taken at once, without suspending; a held one returns false, so the coroutine
    // suspends and await_suspend queues it.
    if (service->m_indexLocked)
        return false;
    service->m_indexLocked = true;
    return true;
}

void OracleImageGalleryService::IndexLock::await_suspend(std::coroutine_handle<> waiter)
{
    // Waiters join at the back and _unlockIndex resumes from the front, so the lock is granted in
    // arrival order.
    service->m_indexWaiters.push_back(waiter);
}

void OracleImageGalleryService::_unlockIndex()
{
    // The flag is cleared only when nobody waits; on a hand-over it stays set, so a new caller
    // cannot slip in before the resumed waiter.
    if (m_indexWaiters.empty()) {
        m_indexLocked = false;
        return;
    }
    // The lock passes straight to the next waiter, which resumes from the event loop rather
    // than inside the change finishing now.
    const std::coroutine_handle<> next = m_indexWaiters.front();
    m_indexWaiters.pop_front();
    QMetaObject::invokeMethod(this, [next] { next.resume(); }, Qt::QueuedConnection);
}

QCoro::Task<OracleImageGalleryEntry> OracleImageGalleryService::saveImage(QByteArray bytes, QString title,
                                                                          QString fileNamePrefix,
                                                                          std::optional<QString> description,
                                                                          std::optional<OracleImageRequest> request)
{
    // Input is checked before taking the lock, so a bad call fails at once without waiting behind
    // other changes.
    if (bytes.isEmpty())
        throw ArgumentError(QStringLiteral("L’immagine è vuota."));
    if (title.trimmed().isEmpty() || fileNamePrefix.trimmed().isEmpty())
        throw ArgumentError(QStringLiteral("Titolo e nome file sono obbligatori."));

    // A QPointer, so the guard skips the unlock when the service was destroyed while this
    // coroutine was suspended.
    QPointer<OracleImageGalleryService> self(this);
    co_await _lockIndex();
    IndexGuard guard([self] {
        if (self)
            self->_unlockIndex();
    });

    // Read under the lock, so the list includes every change that finished earlier; a missing file
    // aborts the save before anything is written.
    QList<OracleImageGalleryEntry> entries = _checkedEntries();
    OracleImageGalleryEntry entry;
    entry.id = makeUuidV4();
    entry.fileName = entry.id + QStringLiteral(".png");
    entry.title = title.trimmed();
    entry.fileNamePrefix = fileNamePrefix.trimmed();
    entry.createdAt = DateTime(_now());
    // A blank or whitespace-only description is dropped rather than stored empty.
    if (description && !description->trimmed().isEmpty())
        entry.description = description->trimmed();
    entry.request = std::move(request);

    _ensureDirectory();
    const QString path = entry.fileIn(_campaignDirectory());
    // The file is written before the index, so the index never lists an unwritten file; if the
    // index update throws, the catch removes the new file.
    writeFile(path, bytes);
    try {
        entries.prepend(entry);
        sortNewestFirst(entries);
        _writeIndex(entries, QStringLiteral("Impossibile salvare la galleria delle immagini."));
    } catch (...) {
        QFile::remove(path);
        throw;
    }
    co_return entry;
}

QCoro::Task<> OracleImageGalleryService::deleteImage(OracleImageGalleryEntry entry)
{
    QPointer<OracleImageGalleryService> self(this);
    co_await _lockIndex();
    IndexGuard guard([self] {
        if (self)
            self->_unlockIndex();
    });

    QList<OracleImageGalleryEntry> entries = _checkedEntries();
    // Matches by id only, so the caller's entry may carry stale metadata; zero matches means
    // another change already removed it.
    const qsizetype removed = entries.removeIf([&entry](const auto &e) { return e.id == entry.id; });
    if (removed == 0)
        throw StateError(QStringLiteral("L’immagine non è presente nella galleria."));

    PreferencesStore &prefs = _prefs();
    // The stored text is kept so it can be put back if recording the pending deletion fails,
    // keeping the index and the pending list in step.
    const std::optional<QString> previousIndex = prefs.getString(_galleryKey());
    _writeIndex(entries, QStringLiteral("Impossibile aggiornare la galleria delle immagini."));

    // An id already pending is not added twice, for example after an earlier delete whose later
    // steps failed.
    QStringList pending = prefs.getStringList(_deletedKey()).value_or(QStringList());
    if (!pending.contains(entry.id))
        pending.append(entry.id);
    if (!prefs.setStringList(_deletedKey(), pending)) {
        // Restores the old text, or removes the key when there was none; the two messages tell
        // whether that rollback worked.
        const bool restored = previousIndex ? prefs.setString(_galleryKey(), *previousIndex) : prefs.remove(_galleryKey());
        if (restored)
            throw StateError(QStringLiteral("Impossibile salvare l’eliminazione dell’immagine."));
        throw StateError(QStringLiteral("Impossibile ripristinare la galleria dopo un’eliminazione non riuscita."));
    }

    const QString path = entry.fileIn(_campaignDirectory());
    // The file goes last, after both records are stored, so a failure above leaves the image in
    // place; the result of remove is not checked.
    if (QFileInfo::exists(path))
        QFile::remove(path);
    co_return;
}

QCoro::Task<> OracleImageGalleryService::syncWithCloud()
{
    std::shared_ptr<SyncRun> run;
    // A run is in progress: this caller joins it and sets m_runAgain, which makes _runCloudSync do
    // one more pass, so this call's changes are covered.
    if (m_running) {
        m_runAgain = true;
        run = m_running;
    } else {
        run = std::make_shared<SyncRun>();
        m_running = run;
        // The run reports its end through run and the cloudSyncFinished signal, which the loop
        // below waits on, not through the returned task.
        auto started = _runCloudSync(run);
    }
    QPointer<OracleImageGalleryService> self(this);
    // The signal fires at any run's end, so this run's done flag is checked; a run that already
    // finished skips the wait.
    while (!run->done) {
        co_await qCoro(this, &OracleImageGalleryService::cloudSyncFinished);
        if (!self && !run->done)
            throw StateError(kCancelled);
    }
    // Every caller that shared this run receives the same error.
    if (run->error)
        std::rethrow_exception(run->error);
}

QCoro::Task<> OracleImageGalleryService::_runCloudSync(std::shared_ptr<SyncRun> run)
{
    QPointer<OracleImageGalleryService> self(this);
    try {
        do {
            // Cleared before each pass, so a call arriving during the pass sets it again; two
            // calls during pass one still lead to a single pass two.
            m_runAgain = false;
            co_await _syncWithCloud();
            if (!self)
                throw StateError(kCancelled);
        } while (m_runAgain);
    } catch (...) {
        run->error = std::current_exception();
        // After an error any queued pass is dropped; callers that joined get this run's error, and
        // the next call starts a new run.
        if (self)
            m_runAgain = false;
    }
    run->done = true;
    if (self) {
        // Cleared before the signal, so a caller woken by it that calls again starts a fresh run.
        m_running.reset();
        Q_EMIT cloudSyncFinished();
    }
}

QCoro::Task<> OracleImageGalleryService::_syncWithCloud()
{
    // Without an auth service there is no account, so the sync ends successfully; the early return
    // below does the same for unusable accounts.
    if (!m_auth)
        co_return;
    QPointer<OracleImageGalleryService> self(this);
    // Without a readable keyring no session can exist, so there is no account to mirror
    // for: the gallery stays local and quiet (the account button reports the keyring).
    std::optional<OracleSignedInUser> user;
    bool keyringReadable = true;
    try {
        user = co_await m_auth->currentUser();
    } catch (const StateError &) {
        keyringReadable = false;
    }
    if (!self)
        throw StateError(kCancelled);
    // Only a signed-in, non-anonymous account with a verified email is mirrored; otherwise the
    // index is left untouched.
    if (!keyringReadable || !user || user->isAnonymous || !user->emailVerified)
        co_return;
    const QString token = co_await m_auth->getIdToken();
    if (!self)
        throw StateError(kCancelled);
    const QByteArray authorization = "Bearer " + token.toUtf8();

    // Taken after the auth calls, so the lock is not held while waiting on the auth service.
    co_await _lockIndex();
    // Unlocked by hand on every way out: the work below waits on the network, and the
    // lock has to stay held across those waits.
    try {
        // Deletions first, so an image deleted here is never fetched back.
        QStringList pending = _prefs().getStringList(_deletedKey()).value_or(QStringList());
        // Iterates a copy because pending shrinks in the loop; storing after each DELETE means a
        // failure midway leaves only the ids not yet deleted.
        const QStringList toDelete = pending;
        for (const QString &id : toDelete) {
            // A failing DELETE stops the whole sync through _ensureCloudSuccess; its id stays
            // pending and is retried on the next run.
            const BackendResponse response = co_await _send(_galleryUri(id), QByteArray("DELETE"), authorization);
            if (!self)
                throw StateError(kCancelled);
            _ensureCloudSuccess(response);
            pending.removeAll(id);
            if (!_prefs().setStringList(_deletedKey(), pending))
                throw StateError(QStringLiteral("Impossibile aggiornare le eliminazioni cloud."));
        }

        QList<OracleImageGalleryEntry> cloud = co_await _getCloudImages(authorization);
        if (!self)
            throw StateError(kCancelled);
        // Maps each id to its position in cloud, so membership checks and the final merge address
        // entries in place.
        QHash<QString, qsizetype> cloudIndex;
        for (qsizetype i = 0; i < cloud.size(); ++i)
            cloudIndex.insert(cloud.at(i).id, i);

        // Read without the missing-file check; a missing file fails below only when that entry has
        // to be uploaded.
        const QList<OracleImageGalleryEntry> local = _readGalleryEntries();
        _ensureDirectory();
        const QString folder = _campaignDirectory();

        for (const OracleImageGalleryEntry &entry : local) {
            // Entries the cloud already has are not uploaded again even if the metadata differs;
            // the merge below keeps the local metadata.
            if (cloudIndex.contains(entry.id))
                continue;
            QFile file(entry.fileIn(folder));
            if (!file.exists() || !file.open(QIODevice::ReadOnly))
                throw StateError(missingImageMessage(entry));
            const QByteArray bytes = file.readAll();
            file.close();
            // The entry's JSON travels in a header, so it is Base64 URL-encoded without padding.
            const QByteArray metadata = json::dumpCompact(entry.toJson()).toUtf8().toBase64(
                QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
            QList<std::pair<QByteArray, QByteArray>> headers;
            headers.append({QByteArray("Content-Type"), QByteArray("image/png")});
            headers.append({QByteArray("X-Oracle-Image-Metadata"), metadata});
            const BackendResponse response =
                co_await _send(_galleryUri(entry.id), QByteArray("PUT"), authorization, bytes, std::move(headers));
            if (!self)
                throw StateError(kCancelled);
            _ensureCloudSuccess(response);
            // Recorded in cloud and cloudIndex so the download loop skips it, since its file
            // exists, and the merge finds its position.
            cloudIndex.insert(entry.id, cloud.size());
            cloud.append(entry);
        }

        for (const OracleImageGalleryEntry &entry : std::as_const(cloud)) {
            const QString path = entry.fileIn(folder);
            // Only absent files are fetched; an existing file with that name is kept as it is.
            if (QFileInfo::exists(path))
                continue;
            const BackendResponse response = co_await _send(_galleryUri(entry.id), QByteArray("GET"), authorization);
            if (!self)
                throw StateError(kCancelled);
            _ensureCloudSuccess(response);
            if (response.body.isEmpty())
                throw StateError(QStringLiteral("Il cloud ha restituito un’immagine vuota."));
            writeFile(path, response.body);
        }

        // Local metadata wins over the cloud's.
        for (const OracleImageGalleryEntry &entry : local)
            cloud[cloudIndex.value(entry.id)] = entry;
        sortNewestFirst(cloud);
        _writeIndex(cloud, QStringLiteral("Impossibile salvare la galleria sincronizzata."));
    } catch (...) {
        // Unlocks only while the service exists, since the lock state lives in it; the exception
        // then reaches _runCloudSync.
        if (self)
            _unlockIndex();
        throw;
    }
    if (self)
        _unlockIndex();
}

QCoro::Task<QList<OracleImageGalleryEntry>> OracleImageGalleryService::_getCloudImages(QByteArray authorization)
{
    const BackendResponse response = co_await _send(_galleryUri(), QByteArray("GET"), authorization);
    _ensureCloudSuccess(response);
    Json object;
    try {
        object = json::parse(response.body);
    } catch (const FormatError &) {
        throw FormatError(QStringLiteral("Elenco immagini cloud non valido."));
    }
    // The body must be an object with an images array; {"images":[]} yields an empty list.
    const auto images = object.is_object() ? object.find("images") : object.end();
    if (!object.is_object() || images == object.end() || !images->is_array())
        throw FormatError(QStringLiteral("Elenco immagini cloud non valido."));
    QList<OracleImageGalleryEntry> entries;
    QHash<QString, qsizetype> seen;
    for (const Json &element : *images) {
        // Each element passes the same validation as stored entries, so one bad element fails the
        // whole listing.
        OracleImageGalleryEntry entry = OracleImageGalleryEntry::fromJson(element);
        // One entry per id, the later one winning, as a map from id to entry would.
        if (const auto it = seen.constFind(entry.id); it != seen.cend()) {
            entries[*it] = std::move(entry);
        } else {
            seen.insert(entry.id, entries.size());
            entries.append(std::move(entry));
        }
    }
    co_return entries;
}

QUrl OracleImageGalleryService::_galleryUri(const std::optional<QString> &imageId) const
{
    if (m_options.baseUrl.trimmed().isEmpty())
        throw StateError(QStringLiteral("Il backend immagini non è configurato. Imposta ORACLE_IMAGE_API_URL."));
    QString text = m_options.baseUrl + QStringLiteral("/api/oracle-gallery/")
        + QString::fromLatin1(QUrl::toPercentEncoding(m_campaignId));
    if (imageId)
        text += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(*imageId));
    const QUrl url(text, QUrl::StrictMode);
    // Any scheme but https is rejected before a request carrying the bearer token is built.
    if (url.scheme() != QStringLiteral("https"))
        throw StateError(QStringLiteral("Il backend immagini deve usare HTTPS fuori dallo sviluppo locale."));
    return url;
}

QCoro::Task<BackendResponse> OracleImageGalleryService::_send(QUrl url, QByteArray verb, QByteArray authorization,
                                                              QByteArray body,
                                                              QList<std::pair<QByteArray, QByteArray>> headers)
{
    if (!m_options.network)
        throw StateError(QStringLiteral("Client HTTP non disponibile."));
    QNetworkRequest request(url);
    // Extra headers are set afterwards, and setRawHeader replaces a header of the same name, so an
    // extra Authorization would override this one.
    request.setRawHeader("Authorization", authorization);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    // The response comes back whatever its status; callers check it with _ensureCloudSuccess.
    co_return co_await sendBackendRequest(*m_options.network, request, verb, body, m_options.requestTimeout);
}

void OracleImageGalleryService::_ensureCloudSuccess(const BackendResponse &response)
{
    if (response.isSuccess())
        return;
    // The default text carries the status, so 500 gives "(500)"; a JSON body with a non-empty
    // string "error" replaces it.
    QString message = QStringLiteral("Sincronizzazione immagini non riuscita (%1).").arg(response.status);
    try {
        // Parse errors are swallowed so a body that is not JSON still yields the status message.
        const Json object = Json::parse(response.body.constData(), response.body.constData() + response.body.size());
        if (object.is_object() && isString(object, "error") && !object["error"].get_ref<const std::string &>().empty())
            message = json::toQString(object["error"]);
    } catch (const Json::exception &) {
    }
    throw StateError(message);
}

} // namespace questory
