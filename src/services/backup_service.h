#pragma once

#include "data/game_repository.h"
#include "services/game_sync_service.h"
#include "utils/json.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

namespace questory {

class PreferencesStore;

// One campaign's Oracle gallery as a backup carries it.
struct BackupGallery
{
    QString campaignId;
    // The index entries (OracleImageGalleryEntry JSON forms), as stored.
    QList<Json> entries;
    // Entry id -> PNG bytes, for the entries whose picture the backup holds.
    QHash<QString, QByteArray> images;
};

// A whole backup file, read and checked.
struct BackupContents
{
    QDateTime createdAt;
    // The five lists under their sync keys ("customMonsters" in camel case).
    SyncData lists;
    QList<BackupGallery> galleries;

    qsizetype recordCount() const;
    qsizetype imageCount() const;
};

struct BackupOptions
{
    // Where the galleries' indexes live (not owned); usually the repository's store.
    PreferencesStore *preferences = nullptr;
    // The user's documents folder: the galleries' pictures are under "oracle-images".
    QString documentsFolder;
    // Where the automatic backups go (the data folder's "backups"); empty: none are made.
    QString backupFolder;
    // The current time; the system clock when empty.
    std::function<QDateTime()> clock;
};

// Writes all game data (the five lists and the Oracle galleries' indexes, optionally with
// their pictures) to one JSON file, and puts such a file back: replacing everything, or
// merging it with the data here the way a first synchronisation does. A file is read and
// checked whole before anything is touched; every write goes through a temporary file
// that replaces the target only once complete.
class BackupService : public QObject
{
    Q_OBJECT

public:
    static inline const QString formatName = QStringLiteral("questory-backup");
    static constexpr int formatVersion = 1;
    // Automatic daily backups kept in the backup folder.
    static constexpr int dailyBackupsKept = 7;

    // What a merge did.
    struct MergeOutcome
    {
        int added = 0;            // records only the backup had
        int conflicts = 0;        // records both sides had in different versions
        int takenFromBackup = 0;  // conflicts settled for the backup's version
        int imagesAdded = 0;      // gallery pictures the backup brought
    };

    BackupService(GameRepository &repository, BackupOptions options, QObject *parent = nullptr);

    const BackupOptions &options() const { return m_options; }

    // The backup file's JSON for the data stored now. Pictures missing on disk are left out.
    [[nodiscard]] QCoro::Task<Json> buildBackup(bool includeImages) const;
    // Writes the backup to path, whole or not at all.
    [[nodiscard]] QCoro::Task<> exportTo(QString path, bool includeImages);

    // Reads and checks a backup file; throws FormatError (or StateError when it cannot
    // be read) and touches nothing.
    [[nodiscard]] QCoro::Task<BackupContents> readFile(QString path) const;
    static BackupContents load(const QString &path);
    static BackupContents parse(const QByteArray &bytes);

    // Replaces all game data and the galleries' indexes by the backup's, after keeping the
    // data as it was in the backup folder; returns that safety copy's path (empty without
    // a backup folder). All or nothing.
    [[nodiscard]] QCoro::Task<QString> restoreReplace(BackupContents contents);

    // The records both here and in the backup with different contents, as conflicts of
    // the sync (the backup on the cloud's side, no base).
    QList<GameSyncConflict> mergeConflicts(const BackupContents &contents) const;
    // Merges the backup into the data here: records on one side only are kept, equal ones
    // stay, and a conflict takes the backup's version when keepLocal maps its key to
    // false (after a safety copy of the data as it is), otherwise this device's. Gallery
    // entries are joined, this device's winning.
    [[nodiscard]] QCoro::Task<MergeOutcome> restoreMerge(BackupContents contents, QHash<QString, bool> keepLocal = {});

    // Writes today's automatic backup unless there is one already or there is nothing to
    // keep, and removes all but the newest seven. Returns the written file's path.
    [[nodiscard]] QCoro::Task<std::optional<QString>> dailyBackupIfDue();
    // The automatic daily backups in the backup folder, oldest first.
    QStringList dailyBackups() const;

    // Writes bytes to path through a temporary file; throws StateError on any failure and
    // leaves no partial file behind.
    static void writeFileAtomically(const QString &path, const QByteArray &bytes);

private:
    struct GallerySnapshot;
    QDateTime now() const;
    // The data as it is now, in the backup folder; its path (empty without a folder).
    [[nodiscard]] QCoro::Task<QString> writeSafetyCopy();
    QStringList galleryCampaignIds() const;
    QString galleryFolder(const QString &campaignId) const;
    std::optional<QList<Json>> localGalleryEntries(const QString &campaignId) const;

    GameRepository &m_repository;
    BackupOptions m_options;
    QString m_lastDailyDate;
};

} // namespace questory
