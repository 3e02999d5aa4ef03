/*
 * Synchronises the game records held by the repository with a cloud service, for a signed-in
 * account with a verified email. A run (sync, then runSync) reads this account's stored base,
 * fetches the cloud snapshot, merges base, local and cloud through GameSyncMerge, uploads in
 * size-limited chunks only the records that differ from the cloud, and then writes the merged
 * lists locally and as the new base. A 409 answer restarts the loop with a fresh snapshot, up to
 * three attempts. Conflicts stop the run and keep the snapshot, merged list and revision until
 * resolveConflicts supplies one choice per key. m_syncing and m_pending serialise runs, and each
 * await is followed by a QPointer check so that a destroyed service ends the run instead of
 * touching its members.
 */
#include "services/game_sync_service.h"

#include "data/game_repository.h"
#include "data/preferences_store.h"
#include "services/network_reply.h"
#include "services/oracle_auth_service.h"
#include "utils/errors.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcessEnvironment>
#include <QTimer>
#include <QSet>
#include <limits>

namespace questory {

namespace {

// User-facing error texts; they become the messages of the exceptions thrown here, which runSync
// and runResolution copy into m_lastError through failure.message().
const QString kTooManyClashes = QStringLiteral("I dati cambiano spesso su un altro dispositivo. Riprova tra poco.");
const QString kInvalidSyncAnswer = QStringLiteral("Risposta di sincronizzazione non valida.");
const QString kRecordNotObject = QStringLiteral("Record cloud non valido.");
const QString kRecordIncomplete = QStringLiteral("Record cloud incompleto.");
const QString kBaseInvalid = QStringLiteral("Copia locale di sincronizzazione non valida.");
const QString kLocalCopyInvalid = QStringLiteral("Copia locale per account non valida.");
const QString kLocalCopyNotSaved = QStringLiteral("Impossibile salvare la copia locale dell’account.");
const QString kOwnerNotSaved = QStringLiteral("Impossibile associare i dati locali all’account.");
const QString kBaseNotSaved = QStringLiteral("Impossibile salvare la revisione locale sincronizzata.");
const QString kResponseInvalid = QStringLiteral("Risposta del servizio di sincronizzazione non valida.");
const QString kRecordTooLarge = QStringLiteral("Un record di gioco è troppo grande per la sincronizzazione cloud.");
const QString kChoicesIncomplete = QStringLiteral("La risoluzione dei conflitti non è completa.");
const QString kNeedsVerifiedAccount = QStringLiteral("Accedi con l’account verificato prima di sincronizzare.");
const QString kTimedOut = QStringLiteral("Il servizio di sincronizzazione non ha risposto in tempo.");
const QString kUnreachable = QStringLiteral("Impossibile contattare il servizio di sincronizzazione: %1");
const QString kNotConfigured = QStringLiteral(
    "Il servizio di sincronizzazione non è configurato. Avvia il programma con l’impostazione ORACLE_IMAGE_API_URL.");
const QString kPlainHttp = QStringLiteral(
    "Il servizio di sincronizzazione deve usare HTTPS (HTTP è ammesso solo sulla macchina locale): ");

// Thrown when the service went away while a step was waiting; the run just ends.
struct Abandoned
{
};

// The five sync types in a fixed order: gameSyncRecordFromJson rejects any other type, and
// _localRecords walks them in this order, so local lists hold campaigns first and custom monsters
// last.
const QStringList &syncTypes()
{
    static const QStringList types = {QStringLiteral("campaigns"), QStringLiteral("characters"),
                                      QStringLiteral("sessions"), QStringLiteral("encounters"),
                                      QStringLiteral("customMonsters")};
    return types;
}

// Compares record data exactly as the merge does, by canonical equality, so a tombstone and a
// missing record count as the same.
bool sameData(const Json &a, const Json &b)
{
    return GameSyncMerge::sameData(a, b);
}

// UTF-8 length of a record's compact JSON text inside an upload body.
qsizetype encodedSize(const GameSyncRecord &record)
{
    // Measured with invalid UTF-8 replaced instead of throwing, so measuring a record for chunking
    // never fails.
    return qsizetype(gameSyncRecordToJson(record).dump(-1, ' ', false, Json::error_handler_t::replace).size());
}

// {"baseRevision":0,"changes":[ ... ]} around the records, which are joined by commas.
constexpr qsizetype kBodyFrame = qsizetype(sizeof(R"({"baseRevision":0,"changes":[]})") - 1);

// Any parse error, non-array text or malformed record is reported as the single message given in
// failure, so the caller learns which stored copy was bad, not the detail.
QList<GameSyncRecord> readRecordList(const QString &text, const QString &failure)
{
    Json list;
    try {
        list = json::parse(text);
    } catch (const QuestoryError &) {
        throw FormatError(failure);
    }
    if (!list.is_array())
        throw FormatError(failure);
    QList<GameSyncRecord> records;
    records.reserve(qsizetype(list.size()));
    try {
        for (const Json &item : list)
            records.append(gameSyncRecordFromJson(item));
    } catch (const FormatError &) {
        throw FormatError(failure);
    }
    return records;
}

// Inverse of readRecordList: tombstones are written with data null and so come back as tombstones.
QString writeRecordList(const QList<GameSyncRecord> &records)
{
    Json list = Json::array();
    for (const auto &record : records)
        list.push_back(gameSyncRecordToJson(record));
    return json::dumpCompact(list);
}

// Key to record; with duplicate keys the later record wins, since QHash::insert replaces the
// earlier value.
QHash<QString, GameSyncRecord> indexRecords(const QList<GameSyncRecord> &records)
{
    QHash<QString, GameSyncRecord> index;
    index.reserve(records.size());
    for (const auto &record : records)
        index.insert(record.key(), record);
    return index;
}

// Every sync type gets an entry even when it has no live record; tombstones are left out, so a
// deleted record is simply absent from the lists.
SyncData recordsToSyncData(const QList<GameSyncRecord> &records)
{
    SyncData data;
    for (const QString &type : syncTypes())
        data[type] = {};
    for (const auto &record : records) {
        if (!record.isTombstone())
            data[record.type()].append(record.data());
    }
    return data;
}

// Only these three literal host spellings count as the local machine; any other name or address is
// treated as remote.
bool isLoopback(const QUrl &url)
{
    const QString host = url.host();
    return host == QStringLiteral("localhost") || host == QStringLiteral("127.0.0.1") || host == QStringLiteral("::1");
}

} // namespace

// A record needs a known sync type and a non-empty string id; missing or null data makes a
// tombstone and any other non-object data is rejected. Example: {"type":"sessions","id":"s1"}
// gives a sessions tombstone with key sessions:s1.
GameSyncRecord gameSyncRecordFromJson(const Json &value)
{
    if (!value.is_object())
        throw FormatError(kRecordNotObject);
    const auto type = value.find("type");
    const auto id = value.find("id");
    if (type == value.end() || !type->is_string() || !syncTypes().contains(json::toQString(*type)))
        throw FormatError(kRecordIncomplete);
    if (id == value.end() || !id->is_string() || id->get_ref<const std::string &>().empty())
        throw FormatError(kRecordIncomplete);
    const auto data = value.find("data");
    if (data == value.end() || data->is_null())
        return GameSyncRecord(json::toQString(*type), json::toQString(*id));
    if (!data->is_object())
        throw FormatError(kRecordIncomplete);
    return GameSyncRecord(json::toQString(*type), json::toQString(*id), *data);
}

// Always writes all three members, with data null for a tombstone, the form gameSyncRecordFromJson
// reads back.
Json gameSyncRecordToJson(const GameSyncRecord &record)
{
    Json object = Json::object();
    object["type"] = record.type().toStdString();
    object["id"] = record.id().toStdString();
    object["data"] = record.isTombstone() ? Json(nullptr) : record.data();
    return object;
}

// "name" is looked for on local, cloud and base before any "title" is tried, and the first
// non-empty string wins, else the id. So a record whose cloud side has a name while the local side
// has only a title shows the cloud name.
QString GameSyncConflict::label() const
{
    for (const char *member : {"name", "title"}) {
        for (const Json *side : {&localData, &cloudData, &baseData}) {
            if (!side->is_object())
                continue;
            const auto it = side->find(member);
            if (it != side->end() && it->is_string() && !it->get_ref<const std::string &>().empty())
                return json::toQString(*it);
        }
    }
    return id;
}

// Only the base URL comes from the environment; the other options keep their defaults.
GameSyncOptions GameSyncOptions::fromEnvironment()
{
    GameSyncOptions options;
    options.baseUrl = QProcessEnvironment::systemEnvironment().value(QStringLiteral("ORACLE_IMAGE_API_URL"));
    return options;
}

// Status and raw body of one answer, kept together so that decodeResponse can turn an error status
// into the server's message.
struct GameSyncService::Response
{
    int status = 0;
    QByteArray body;
};

GameSyncService::GameSyncService(OracleAuthService &auth, PreferencesStore &preferences, GameRepository &repository,
                                 QNetworkAccessManager *network, GameSyncOptions options, QObject *parent)
    : QObject(parent)
    , m_auth(auth)
    , m_preferences(preferences)
    , m_repository(repository)
    , m_options(std::move(options))
{
    // One trailing slash is dropped so that appending /api/game-sync does not double it.
    if (m_options.baseUrl.endsWith(QLatin1Char('/')))
        m_options.baseUrl.chop(1);
    // Without a given manager the service owns one; m_network points at whichever is used.
    if (!network) {
        m_ownNetwork = std::make_unique<QNetworkAccessManager>();
        network = m_ownNetwork.get();
    }
    m_network = network;
    connect(&m_repository, &GameRepository::changed, this, &GameSyncService::_scheduleSync);
}

GameSyncService::~GameSyncService() = default;

// Starts a run without awaiting it; the outcome shows only through status and changed().
void GameSyncService::start()
{
    [[maybe_unused]] auto running = sync();
}

// The timer is created on first use; restarting it on each call pushes the run back until calls
// stop for the debounce interval, so a burst of repository changes leads to one sync.
void GameSyncService::_scheduleSync()
{
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setSingleShot(true);
        connect(m_timer, &QTimer::timeout, this, [this] { [[maybe_unused]] auto running = sync(); });
    }
    m_timer->start(m_options.debounce);
}

// Emits changed() on every call, even when the status is unchanged.
void GameSyncService::_setStatus(Status status)
{
    m_status = status;
    Q_EMIT changed();
}

// Builds records from the repository's current export; object.at throws when an object has no id
// member, and that id becomes the record id.
QList<GameSyncRecord> GameSyncService::_localRecords() const
{
    const SyncData data = m_repository.exportSyncData();
    QList<GameSyncRecord> records;
    for (const QString &type : syncTypes()) {
        const auto it = data.find(type);
        if (it == data.end())
            continue;
        for (const Json &object : it->second)
            records.append(GameSyncRecord(type, json::toQString(object.at("id")), object));
    }
    return records;
}

// No stored text means an empty base, so the first sync sees every record as added on both sides.
// A cache keyed by preference key and exact text skips reparsing when nothing changed since the
// last read or save.
QList<GameSyncRecord> GameSyncService::_readBaseSnapshot(const QString &uid) const
{
    const QString key = baseSnapshotPrefix + uid;
    const auto text = m_preferences.getString(key);
    if (!text)
        return {};
    if (key == m_baseCacheKey && *text == m_baseCacheText)
        return m_baseCacheRecords;
    auto records = readRecordList(*text, kBaseInvalid);
    m_baseCacheKey = key;
    m_baseCacheText = *text;
    m_baseCacheRecords = records;
    return records;
}

// Skips the write only when the cache and the stored text both already match what would be
// written.
void GameSyncService::_saveBaseSnapshot(const QString &uid, const QList<GameSyncRecord> &records)
{
    const QString key = baseSnapshotPrefix + uid;
    const QString text = writeRecordList(records);
    if (key == m_baseCacheKey && text == m_baseCacheText && m_preferences.getString(key) == text)
        return; // already stored as it is
    // Clearing the cache key first means a failed write cannot leave the cache claiming text that
    // is not stored.
    m_baseCacheKey.clear();
    if (!m_preferences.setString(key, text))
        throw StateError(kBaseNotSaved);
    m_baseCacheKey = key;
    m_baseCacheText = text;
    m_baseCacheRecords = records;
}

// The copy of an account's local data set aside when another account signed in; nullopt means none
// was kept.
std::optional<QList<GameSyncRecord>> GameSyncService::_readLocalSnapshot(const QString &uid) const
{
    const auto text = m_preferences.getString(localSnapshotPrefix + uid);
    if (!text)
        return std::nullopt;
    return readRecordList(*text, kLocalCopyInvalid);
}

// Overwrites any earlier set-aside copy for uid.
void GameSyncService::_saveLocalSnapshot(const QString &uid, const QList<GameSyncRecord> &records)
{
    if (!m_preferences.setString(localSnapshotPrefix + uid, writeRecordList(records)))
        throw StateError(kLocalCopyNotSaved);
}

// One request to the sync endpoint: only PUT carries a body, any other method goes out as GET. The
// configuration and the scheme are checked before the token is asked for.
QCoro::Task<GameSyncService::Response> GameSyncService::send(QByteArray method, QByteArray body)
{
    // Watches the service across the awaits; a destroyed service makes the step throw Abandoned.
    QPointer<GameSyncService> self(this);
    if (m_options.baseUrl.trimmed().isEmpty())
        throw StateError(kNotConfigured);
    const QUrl url(m_options.baseUrl + QStringLiteral("/api/game-sync"));
    // The request carries the account's token: never over plain HTTP to another machine.
    if (url.scheme() != QStringLiteral("https") && !(url.scheme() == QStringLiteral("http") && isLoopback(url)))
        throw StateError(kPlainHttp + url.toString());

    const QString token = co_await m_auth.getIdToken();
    if (!self)
        throw Abandoned{};

    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    request.setTransferTimeout(int(m_options.requestTimeout.count()));
    // A snapshot of a large library compresses very well (repeated records and pictures);
    // Qt's guard against decompression bombs would otherwise drop it past 10 MB.
    request.setDecompressedSafetyCheckThreshold(qint64(1) << 30);
    QNetworkReply *raw = nullptr;
    if (method == "PUT") {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        raw = m_network->put(request, body);
    } else {
        raw = m_network->get(request);
    }
    const ReplyGuard reply(raw);
    co_await reply.get();
    if (!self || !reply)
        throw Abandoned{};
    const int status = httpStatusOf(*reply.get(), kTimedOut, kUnreachable);
    // A transfer that broke off after the headers (for example a body that could not be
    // decompressed) is a network failure, not an empty answer.
    if (reply->error() != QNetworkReply::NoError && reply->error() < QNetworkReply::ContentAccessDenied)
        throw StateError(kUnreachable.arg(reply->errorString()));
    // The body is returned whatever the status; each caller decides how to read it.
    co_return Response{status, reply->readAll()};
}

namespace {

// Every answer must be a JSON object, error answers included. A 2xx status returns it; otherwise a
// string "error" member becomes the message, else a generic text with the status, for example 503
// gives "Sincronizzazione non riuscita (503).".
Json decodeResponse(int status, const QByteArray &body)
{
    const Json object = parseJsonObject(body, kResponseInvalid);
    if (status >= 200 && status <= 299)
        return object;
    const auto error = object.find("error");
    if (error != object.end() && error->is_string())
        throw StateError(json::toQString(*error));
    throw StateError(QStringLiteral("Sincronizzazione non riuscita (%1).").arg(status));
}

} // namespace

// The revision must be a non-negative integer that fits in qint64. Any malformed record makes the
// whole snapshot fail, so a merge never runs on part of the cloud data.
QCoro::Task<GameSyncService::CloudSnapshot> GameSyncService::_getCloudSnapshot()
{
    const Response response = co_await send("GET", {});
    const Json object = decodeResponse(response.status, response.body);
    const auto revision = object.find("revision");
    const auto records = object.find("records");
    if (revision == object.end() || !revision->is_number_integer() || revision->get<qint64>() < 0
        || (revision->is_number_unsigned() && revision->get<quint64>() > quint64(std::numeric_limits<qint64>::max())))
        throw FormatError(kInvalidSyncAnswer);
    if (records == object.end() || !records->is_array())
        throw FormatError(kInvalidSyncAnswer);
    CloudSnapshot snapshot;
    snapshot.revision = revision->get<qint64>();
    snapshot.records.reserve(qsizetype(records->size()));
    for (const Json &item : *records)
        snapshot.records.append(gameSyncRecordFromJson(item));
    co_return snapshot;
}

// Lists what must be sent so that the cloud ends up equal to merged. Keys are visited in the order
// first seen in cloud, then in merged; a key whose data differ gets the merged record, or a
// tombstone when merged lacks the key. Example: cloud {a, b}, merged {b changed, c} gives a
// tombstone for a, then b, then c. A merged tombstone against a key missing from the cloud sends
// nothing.
QList<GameSyncRecord> GameSyncService::_diffRecords(const QList<GameSyncRecord> &cloud,
                                                    const QList<GameSyncRecord> &merged)
{
    const auto cloudIndex = indexRecords(cloud);
    const auto mergedIndex = indexRecords(merged);
    QList<QString> keys;
    QSet<QString> seen;
    for (const auto &record : cloud) {
        if (!seen.contains(record.key())) {
            seen.insert(record.key());
            keys.append(record.key());
        }
    }
    for (const auto &record : merged) {
        if (!seen.contains(record.key())) {
            seen.insert(record.key());
            keys.append(record.key());
        }
    }
    QList<GameSyncRecord> changes;
    for (const QString &key : keys) {
        const auto inCloud = cloudIndex.constFind(key);
        const auto inMerged = mergedIndex.constFind(key);
        static const Json none;
        const Json &c = inCloud != cloudIndex.cend() ? inCloud->data() : none;
        const Json &m = inMerged != mergedIndex.cend() ? inMerged->data() : none;
        if (sameData(c, m))
            continue;
        if (inMerged != mergedIndex.cend())
            changes.append(GameSyncRecord(inMerged->type(), inMerged->id(), m));
        else
            changes.append(GameSyncRecord(inCloud->type(), inCloud->id()));
    }
    return changes;
}

// Packs the changes in order into request bodies of at most maxChunkRecords records and
// maxChunkBytes bytes, counting the frame, each record's text and one comma between records.
// Example: the frame is 31 bytes, so records of 10 and 20 bytes cost 31 + 10 + 1 + 20 = 62.
QList<QList<GameSyncRecord>> GameSyncService::_chunkChanges(const QList<GameSyncRecord> &changes)
{
    QList<QList<GameSyncRecord>> chunks;
    QList<GameSyncRecord> current;
    qsizetype currentBytes = kBodyFrame; // body of the current chunk
    for (const auto &change : changes) {
        const qsizetype recordBytes = encodedSize(change);
        const qsizetype candidateBytes = currentBytes + recordBytes + (current.isEmpty() ? 0 : 1);
        const qsizetype candidateCount = current.size() + 1;
        // The first record of a chunk is always taken and checked alone; later ones only while
        // both limits still hold.
        if (current.isEmpty() || (candidateCount <= maxChunkRecords && candidateBytes <= maxChunkBytes)) {
            if (candidateBytes > maxChunkBytes)
                throw StateError(kRecordTooLarge);
            current.append(change);
            currentBytes = candidateBytes;
            // A chunk full by count is closed at once, so the next record opens a fresh one.
            if (current.size() == maxChunkRecords) {
                chunks.append(current);
                current.clear();
                currentBytes = kBodyFrame;
            }
        } else {
            // The current chunk cannot take this record by bytes or count: it is closed and the
            // record opens the next one, which throws if the record exceeds the limit by itself.
            chunks.append(current);
            current = {change};
            currentBytes = kBodyFrame + recordBytes;
            if (currentBytes > maxChunkBytes)
                throw StateError(kRecordTooLarge);
        }
    }
    if (!current.isEmpty())
        chunks.append(current);
    return chunks;
}

// Each chunk is sent against the revision that the previous answer returned. A 409 on any chunk
// returns nullopt so that the caller refetches; chunks answered before it stay sent. With no
// changes nothing is sent and the given revision comes back.
QCoro::Task<std::optional<qint64>> GameSyncService::_putChanges(qint64 revision, QList<GameSyncRecord> changes)
{
    // Cut first, so that an oversized record fails before anything is sent.
    const auto chunks = _chunkChanges(changes);
    for (const auto &chunk : chunks) {
        Json body = Json::object();
        body["baseRevision"] = revision;
        Json list = Json::array();
        for (const auto &record : chunk)
            list.push_back(gameSyncRecordToJson(record));
        body["changes"] = std::move(list);
        const Response response = co_await send("PUT", json::dumpCompact(body).toUtf8());
        // Checked before decoding, so a conflict answer need not be a JSON object.
        if (response.status == 409)
            co_return std::nullopt;
        const Json object = decodeResponse(response.status, response.body);
        const auto next = object.find("revision");
        if (next == object.end() || !next->is_number_integer()
            || (next->is_number_unsigned() && next->get<quint64>() > quint64(std::numeric_limits<qint64>::max()))
            || next->get<qint64>() < revision)
            throw FormatError(kInvalidSyncAnswer);
        revision = next->get<qint64>();
    }
    co_return revision;
}

// For each conflicting key it records base, local and cloud data (null where a side lacks the key)
// for the dialog, and keeps the snapshot's revision and records and the merged list, which
// runResolution builds on. A conflict is not an error, so m_lastError is cleared.
void GameSyncService::_setConflicts(const QList<GameSyncRecord> &base, const QList<GameSyncRecord> &local,
                                    const QList<GameSyncRecord> &conflicting, const QList<GameSyncRecord> &merged,
                                    const CloudSnapshot &snapshot)
{
    const auto baseIndex = indexRecords(base);
    const auto localIndex = indexRecords(local);
    const auto cloudIndex = indexRecords(snapshot.records);
    const auto dataOf = [](const QHash<QString, GameSyncRecord> &index, const QString &key) {
        const auto it = index.constFind(key);
        return it == index.cend() ? Json() : it->data();
    };
    QList<GameSyncConflict> conflicts;
    for (const auto &record : conflicting) {
        const QString key = record.key();
        conflicts.append({record.type(), record.id(), dataOf(baseIndex, key), dataOf(localIndex, key),
                          dataOf(cloudIndex, key)});
    }
    m_conflicts = conflicts;
    m_conflictRevision = snapshot.revision;
    m_conflictCloudRecords = snapshot.records;
    m_conflictMergedRecords = merged;
    m_lastError.reset();
    _setStatus(conflict);
}

// The repository is replaced only when the live local records differ from merged; the base and the
// owner are written either way.
QCoro::Task<> GameSyncService::_commitLocalAndBase(QList<GameSyncRecord> merged, QString uid)
{
    QPointer<GameSyncService> self(this);
    const QList<GameSyncRecord> local = _localRecords();
    const auto mergedIndex = indexRecords(merged);
    qsizetype liveMerged = 0;
    for (const auto &record : merged)
        liveMerged += record.isTombstone() ? 0 : 1;
    // Equal counts plus each local key found in merged with equal data show that nothing needs
    // rewriting; tombstones are left out of the count because local records are never tombstones.
    bool differ = local.size() != liveMerged;
    for (qsizetype i = 0; !differ && i < local.size(); ++i) {
        const auto it = mergedIndex.constFind(local[i].key());
        differ = it == mergedIndex.cend() || !sameData(local[i].data(), it->data());
    }
    // The merged lists go in as one replacement: the repository writes them together or
    // not at all, so the local data is never half old and half new.
    if (differ) {
        co_await m_repository.replaceSyncData(recordsToSyncData(merged));
        if (!self)
            throw Abandoned{};
    }
    _saveBaseSnapshot(uid, merged);
    // The owner marks whose data the local lists are; runSync compares it with the signed-in uid
    // to detect an account switch.
    if (!m_preferences.setString(ownerKey, uid))
        throw StateError(kOwnerNotSaved);
}

// On any QuestoryError the previous account's records are written back and the first failure is
// rethrown.
QCoro::Task<> GameSyncService::_replaceAccountLocalData(QString uid, QList<GameSyncRecord> records,
                                                        QList<GameSyncRecord> previous)
{
    QPointer<GameSyncService> self(this);
    // co_await may not appear in a catch handler, so the failure is captured here and the rollback
    // awaited after the try.
    std::exception_ptr failure;
    try {
        // The owner goes in with the lists: a crash between the two would later set this
        // account's data aside as the previous account's.
        QList<PreferencesWrite> owner;
        owner.append(PreferencesWrite::setText(ownerKey, uid));
        co_await m_repository.replaceSyncData(recordsToSyncData(records), std::move(owner));
        if (!self)
            throw Abandoned{};
    } catch (const QuestoryError &) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // Put the previous account's data back (after a failed batch the repository has
    // already restored the lists; this covers a store that could not).
    co_await m_repository.replaceSyncData(recordsToSyncData(previous));
    std::rethrow_exception(failure);
}

// Called when the stored owner differs from the signed-in uid; the previous owner's data is set
// aside under its uid first. A set-aside copy for uid is restored and nullopt returned, so runSync
// fetches and merges as usual. Otherwise the cloud snapshot becomes both base and local data and
// is returned, so the loop reuses it without a second fetch.
QCoro::Task<std::optional<GameSyncService::CloudSnapshot>> GameSyncService::_switchAccount(QString previous,
                                                                                            QString uid)
{
    QPointer<GameSyncService> self(this);
    const QList<GameSyncRecord> previousRecords = _localRecords();
    _saveLocalSnapshot(previous, previousRecords);
    const auto setAside = _readLocalSnapshot(uid);
    if (setAside) {
        co_await _replaceAccountLocalData(uid, *setAside, previousRecords);
        co_return std::nullopt;
    }
    CloudSnapshot snapshot;
    // Captured rather than handled in the catch, since the recovery below must await.
    std::exception_ptr failure;
    try {
        snapshot = co_await _getCloudSnapshot();
    } catch (const QuestoryError &) {
        failure = std::current_exception();
    }
    if (!self)
        throw Abandoned{};
    if (failure) {
        // The new account starts from an empty copy; its cloud data arrives with the
        // next synchronisation that reaches the backend.
        _saveBaseSnapshot(uid, {});
        co_await _replaceAccountLocalData(uid, {}, previousRecords);
        std::rethrow_exception(failure);
    }
    _saveBaseSnapshot(uid, snapshot.records);
    co_await _replaceAccountLocalData(uid, snapshot.records, previousRecords);
    co_return snapshot;
}

// A call during a run only sets m_pending; finishRun then schedules one more run through the
// debounce timer, so requests made meanwhile collapse into one.
QCoro::Task<> GameSyncService::sync()
{
    if (m_syncing) {
        m_pending = true;
        co_return;
    }
    m_syncing = true;
    QPointer<GameSyncService> self(this);
    co_await runSync();
    // When the service is gone its members are too, so finishRun is skipped.
    if (self)
        finishRun();
}

void GameSyncService::finishRun()
{
    m_syncing = false;
    if (m_pending) {
        m_pending = false;
        _scheduleSync();
    }
}

QCoro::Task<> GameSyncService::runSync()
{
    QPointer<GameSyncService> self(this);
    try {
        _setStatus(syncing);
        const auto user = co_await m_auth.currentUser();
        if (!self)
            co_return;
        // Signing out drops pending conflicts; an unverified email only changes the status and
        // keeps them.
        if (!user || user->isAnonymous) {
            m_conflicts.clear();
            m_conflictRevision.reset();
            _setStatus(signedOut);
            co_return;
        }
        if (!user->emailVerified) {
            _setStatus(waitingForAccount);
            co_return;
        }
        const QString uid = user->uid;
        co_await m_repository.embedLegacyCharacterAvatars();
        if (!self)
            co_return;

        std::optional<CloudSnapshot> snapshot;
        const auto owner = m_preferences.getString(ownerKey);
        // With no stored owner no switch happens: the local data is merged as this account's.
        if (owner && *owner != uid)
            snapshot = co_await _switchAccount(*owner, uid);

        // The base is read once, after any switch has rewritten it, and stays fixed across
        // retries; only the cloud snapshot and the local records are read again.
        const QList<GameSyncRecord> base = _readBaseSnapshot(uid);
        for (int attempt = 0; attempt < 3; ++attempt) {
            // A snapshot from _switchAccount serves the first attempt; after a 409 it is reset and
            // fetched again.
            if (!snapshot)
                snapshot = co_await _getCloudSnapshot();
            const QList<GameSyncRecord> local = _localRecords();
            const auto result = GameSyncMerge::merge(base, local, snapshot->records);
            // Any conflict stops the run before anything is uploaded.
            if (!result.conflicts.isEmpty()) {
                _setConflicts(base, local, result.conflicts, result.merged, *snapshot);
                co_return;
            }
            // Only the difference from the cloud is sent, against the snapshot's revision; nullopt
            // means the cloud moved on.
            const auto revision = co_await _putChanges(snapshot->revision, _diffRecords(snapshot->records, result.merged));
            if (!revision) {
                snapshot.reset();
                continue;
            }
            // Local data and base are written only after every chunk was accepted.
            co_await _commitLocalAndBase(result.merged, uid);
            m_conflicts.clear();
            m_conflictRevision.reset();
            m_lastError.reset();
            _setStatus(synced);
            co_return;
        }
        // Reached only when all three attempts got a 409.
        throw StateError(kTooManyClashes);
    } catch (const Abandoned &) {
        co_return;
    } catch (const QuestoryError &failure) {
        // Status and signals belong to the destroyed object, so the failure is dropped.
        if (!self)
            co_return;
        m_lastError = failure.message();
        _setStatus(error);
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        m_lastError = QString::fromUtf8(failure.what());
        _setStatus(error);
    }
}

// true takes the local side and false the cloud side, with exactly one choice per conflicting key.
// Allowed only in the conflict state with no run in progress; unlike sync it throws instead of
// queueing.
QCoro::Task<> GameSyncService::resolveConflicts(QHash<QString, bool> choices)
{
    bool complete = m_status == conflict && m_conflictRevision && choices.size() == m_conflicts.size();
    for (const auto &conflict : std::as_const(m_conflicts))
        complete = complete && choices.contains(conflict.key());
    if (!complete)
        throw StateError(kChoicesIncomplete);
    if (m_syncing)
        throw StateError(kChoicesIncomplete);
    m_syncing = true;
    QPointer<GameSyncService> self(this);
    co_await runResolution(std::move(choices));
    if (self)
        finishRun();
}

QCoro::Task<> GameSyncService::runResolution(QHash<QString, bool> choices)
{
    QPointer<GameSyncService> self(this);
    try {
        // The local side is read now, so edits made while the dialog was open count.
        const auto localIndex = indexRecords(_localRecords());
        const auto cloudIndex = indexRecords(m_conflictCloudRecords);
        // Starts from the merge's non-conflicting result and overlays each choice, replacing the
        // record at its key's place or appending it.
        QList<GameSyncRecord> resolved = m_conflictMergedRecords;
        QHash<QString, qsizetype> position;
        for (qsizetype i = 0; i < resolved.size(); ++i)
            position.insert(resolved[i].key(), i);
        for (const auto &conflict : std::as_const(m_conflicts)) {
            const auto &side = choices.value(conflict.key()) ? localIndex : cloudIndex;
            const auto chosen = side.constFind(conflict.key());
            // A chosen side that lacks the key yields a tombstone, so choosing a deletion deletes.
            const GameSyncRecord record = chosen == side.cend()
                ? GameSyncRecord(conflict.type, conflict.id)
                : GameSyncRecord(conflict.type, conflict.id, chosen->data());
            const auto at = position.constFind(record.key());
            if (at != position.cend()) {
                resolved[*at] = record;
            } else {
                position.insert(record.key(), resolved.size());
                resolved.append(record);
            }
        }
        const QList<GameSyncRecord> cloudRecords = m_conflictCloudRecords;
        const qint64 revision = *m_conflictRevision;
        _setStatus(syncing);

        // Uploads against the revision of the snapshot that produced the conflicts; a 409 means
        // that snapshot is stale.
        const auto uploaded = co_await _putChanges(revision, _diffRecords(cloudRecords, resolved));
        if (!self)
            co_return;
        if (!uploaded) {
            // The cloud moved on meanwhile: merge again with a fresh snapshot.
            m_conflicts.clear();
            m_conflictRevision.reset();
            // No error is set: m_pending makes finishRun schedule a fresh sync, which fetches and
            // merges again.
            m_pending = true;
            Q_EMIT changed();
            co_return;
        }
        // The account is read again because the commit needs the uid; a signed-out or unverified
        // user stops before local data is touched.
        const auto user = co_await m_auth.currentUser();
        if (!self)
            co_return;
        if (!user || user->isAnonymous || !user->emailVerified)
            throw StateError(kNeedsVerifiedAccount);
        co_await _commitLocalAndBase(resolved, user->uid);
        m_conflicts.clear();
        m_conflictRevision.reset();
        m_lastError.reset();
        _setStatus(synced);
    } catch (const Abandoned &) {
        co_return;
    } catch (const QuestoryError &failure) {
        if (!self)
            co_return;
        m_lastError = failure.message();
        _setStatus(error);
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        m_lastError = QString::fromUtf8(failure.what());
        _setStatus(error);
    }
}

} // namespace questory
