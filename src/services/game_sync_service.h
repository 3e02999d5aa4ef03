#pragma once

#include "services/game_sync_merge.h"
#include "utils/json.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <chrono>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QTimer;

namespace questory {

class GameRepository;
class OracleAuthService;
class PreferencesStore;

// A cloud record read from its JSON form {"type", "id", "data"}. Throws FormatError
// "Record cloud non valido." when it is not an object and "Record cloud incompleto." when
// the type is not a sync type, the id is not a non-empty text or the data is not an object.
GameSyncRecord gameSyncRecordFromJson(const Json &value);
Json gameSyncRecordToJson(const GameSyncRecord &record);

// A record both this device and the cloud changed differently since the last sync.
struct GameSyncConflict
{
    QString type;
    QString id;
    Json baseData;  // null: no record on that side
    Json localData;
    Json cloudData;

    QString key() const { return type + QLatin1Char(':') + id; }
    // The first non-empty "name" (local, cloud, base), then "title" likewise, else the id.
    QString label() const;
};

struct GameSyncOptions
{
    // The backend; "/api/game-sync" is appended. One trailing "/" is removed.
    QString baseUrl;
    // Transfer time-out of each request: a stalled answer fails the synchronisation.
    std::chrono::milliseconds requestTimeout{std::chrono::seconds(120)};
    // Quiet time after the last local change before a synchronisation starts.
    std::chrono::milliseconds debounce{700};

    // ORACLE_IMAGE_API_URL from the environment.
    static GameSyncOptions fromEnvironment();
};

// Keeps the five game-data lists of this device in step with the backend's copy for the
// signed-in, verified account: fetch the cloud snapshot, merge three ways with the local
// data and the last synchronised state, upload the differences in chunks guarded by the
// cloud revision, and write the merged lists back in one replacement. Never loses local
// data: a failed step leaves the lists as they were.
class GameSyncService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Status status READ status NOTIFY changed)
    Q_PROPERTY(QString lastError READ lastErrorText NOTIFY changed)

public:
    enum Status { signedOut, waitingForAccount, syncing, synced, conflict, error };
    Q_ENUM(Status)

    static inline const QString ownerKey = QStringLiteral("game_sync_owner_uid");
    static inline const QString baseSnapshotPrefix = QStringLiteral("game_sync_base_snapshot_");
    static inline const QString localSnapshotPrefix = QStringLiteral("game_sync_local_snapshot_");
    // A request carries at most this many records and this many bytes of JSON.
    static constexpr int maxChunkRecords = 200;
    static constexpr qsizetype maxChunkBytes = 921600;

    GameSyncService(OracleAuthService &auth, PreferencesStore &preferences, GameRepository &repository,
                    QNetworkAccessManager *network = nullptr,
                    GameSyncOptions options = GameSyncOptions::fromEnvironment(), QObject *parent = nullptr);
    ~GameSyncService() override;

    // Begins the first synchronisation without waiting for it.
    void start();
    // One synchronisation. Never fails: a failure ends in status error with lastError.
    [[nodiscard]] QCoro::Task<> sync();
    // choices: conflict key -> true keeps this device's version, false takes the cloud's.
    // Throws StateError "La risoluzione dei conflitti non è completa." unless every
    // conflict has a choice.
    [[nodiscard]] QCoro::Task<> resolveConflicts(QHash<QString, bool> choices);

    Status status() const { return m_status; }
    const std::optional<QString> &lastError() const { return m_lastError; }
    QString lastErrorText() const { return m_lastError.value_or(QString()); }
    QList<GameSyncConflict> conflicts() const { return m_conflicts; }
    bool isSyncing() const { return m_syncing; }

    // The change list cut into requests (exposed for tests and the benchmark).
    static QList<QList<GameSyncRecord>> _chunkChanges(const QList<GameSyncRecord> &changes);
    static QList<GameSyncRecord> _diffRecords(const QList<GameSyncRecord> &cloud,
                                              const QList<GameSyncRecord> &merged);

Q_SIGNALS:
    // Status, lastError or conflicts changed.
    void changed();

private:
    struct CloudSnapshot
    {
        qint64 revision = 0;
        QList<GameSyncRecord> records;
    };

    void _scheduleSync();
    void _setStatus(Status status);
    QList<GameSyncRecord> _localRecords() const;
    QList<GameSyncRecord> _readBaseSnapshot(const QString &uid) const;
    void _saveBaseSnapshot(const QString &uid, const QList<GameSyncRecord> &records);
    std::optional<QList<GameSyncRecord>> _readLocalSnapshot(const QString &uid) const;
    void _saveLocalSnapshot(const QString &uid, const QList<GameSyncRecord> &records);
    [[nodiscard]] QCoro::Task<std::optional<CloudSnapshot>> _switchAccount(QString previous, QString uid);
    [[nodiscard]] QCoro::Task<> _replaceAccountLocalData(QString uid, QList<GameSyncRecord> records,
                                                         QList<GameSyncRecord> previous);
    [[nodiscard]] QCoro::Task<CloudSnapshot> _getCloudSnapshot();
    // The revision after the last chunk, or nullopt when the cloud answered 409.
    [[nodiscard]] QCoro::Task<std::optional<qint64>> _putChanges(qint64 revision, QList<GameSyncRecord> changes);
    void _setConflicts(const QList<GameSyncRecord> &base, const QList<GameSyncRecord> &local,
                       const QList<GameSyncRecord> &conflicting, const QList<GameSyncRecord> &merged,
                       const CloudSnapshot &snapshot);
    [[nodiscard]] QCoro::Task<> _commitLocalAndBase(QList<GameSyncRecord> merged, QString uid);
    [[nodiscard]] QCoro::Task<> runSync();
    [[nodiscard]] QCoro::Task<> runResolution(QHash<QString, bool> choices);
    struct Response;
    [[nodiscard]] QCoro::Task<Response> send(QByteArray method, QByteArray body);
    void finishRun();

    OracleAuthService &m_auth;
    PreferencesStore &m_preferences;
    GameRepository &m_repository;
    QNetworkAccessManager *m_network = nullptr;
    std::unique_ptr<QNetworkAccessManager> m_ownNetwork;
    GameSyncOptions m_options;

    Status m_status = signedOut;
    std::optional<QString> m_lastError;
    QList<GameSyncConflict> m_conflicts;
    std::optional<qint64> m_conflictRevision;
    QList<GameSyncRecord> m_conflictCloudRecords;
    QList<GameSyncRecord> m_conflictMergedRecords;
    bool m_syncing = false;
    bool m_pending = false;
    QTimer *m_timer = nullptr;

    // The base snapshot last read or written, by its stored text, so that a sync with
    // nothing changed does not parse the whole snapshot again.
    mutable QString m_baseCacheKey;
    mutable QString m_baseCacheText;
    mutable QList<GameSyncRecord> m_baseCacheRecords;
};

} // namespace questory
