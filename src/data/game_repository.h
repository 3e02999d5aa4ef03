#pragma once

#include "data/monsters.h"
#include "data/preferences_store.h"
#include "models/campaign.h"
#include "models/character.h"
#include "models/encounter.h"
#include "models/session.h"
#include "utils/json.h"

#include <QObject>
#include <QCoro/QCoroTask>
#include <QHash>
#include <map>
#include <memory>

namespace questory {

// All lists under their sync keys: "campaigns", "characters", "sessions",
// "encounters", "customMonsters".
using SyncData = std::map<QString, QList<Json>>;

// Keeps all game data of the machine in the preferences store, one JSON list per kind
// of record, and announces every change on changed().
class GameRepository : public QObject
{
    Q_OBJECT

public:
    static inline const QString campaignsKey = QStringLiteral("campaigns");
    static inline const QString charactersKey = QStringLiteral("characters");
    static inline const QString sessionsKey = QStringLiteral("sessions");
    static inline const QString encountersKey = QStringLiteral("encounters");
    static inline const QString customMonstersKey = QStringLiteral("custom_monsters");

    explicit GameRepository(PreferencesStore &store, QObject *parent = nullptr);
    [[nodiscard]] static QCoro::Task<std::unique_ptr<GameRepository>> create(PreferencesStore &store);

    PreferencesStore &store() const { return m_store; }

    // Each reads its entry afresh; an absent, empty or unreadable entry gives an empty list.
    QList<Campaign> loadCampaigns() const;   // newest createdAt first
    QList<Character> loadCharacters() const; // as stored
    QList<Session> loadSessions() const;     // highest number first
    QList<Encounter> loadEncounters() const; // as stored
    QList<MonsterTemplate> loadCustomMonsters() const; // as stored

    // Each writes the whole list and announces one change; a failed write throws
    // StateError "Impossibile salvare i dati locali." and announces nothing.
    [[nodiscard]] QCoro::Task<> saveCampaigns(QList<Campaign> list);
    [[nodiscard]] QCoro::Task<> saveCharacters(QList<Character> list);
    [[nodiscard]] QCoro::Task<> saveSessions(QList<Session> list);
    [[nodiscard]] QCoro::Task<> saveEncounters(QList<Encounter> list);
    [[nodiscard]] QCoro::Task<> saveCustomMonsters(QList<MonsterTemplate> list);

    SyncData exportSyncData() const;
    // Replaces all five lists, all or nothing, with one change announced at the end.
    [[nodiscard]] QCoro::Task<> replaceSyncData(SyncData data);
    // Stores the picture of characters that only name a local file (older versions) in
    // the record itself; one write, no change announced (legacy_avatars.cpp).
    [[nodiscard]] QCoro::Task<> embedLegacyCharacterAvatars();

    // The sync data keys in their fixed order, with their preference entries.
    static const QList<std::pair<QString, QString>> &syncKeys();

    // Writes a raw JSON array under key (no records involved); throws on failure.
    void _writeJsonList(const QString &key, const QList<Json> &list, bool notify = true);

Q_SIGNALS:
    // One per save or replacement, delivered after the writing step has finished.
    void changed();

private:
    template<typename Record>
    QList<Record> _readList(const QString &key) const;
    template<typename Record>
    void _writeList(const QString &key, const QList<Record> &list, bool notify = true);
    void writeText(const QString &key, const QString &text, bool notify);
    void announceChange();

    // The last text read or written under each key with the records it holds, so that
    // reading back an unchanged entry (every reload after a save) skips the parse.
    struct CachedList
    {
        QString text;
        std::shared_ptr<const void> records;
    };

    // The compact JSON text of each record last written under a key, by id, so that a
    // save re-encodes only the records that changed since.
    struct RecordText
    {
        std::shared_ptr<const void> record;
        QString text;
    };
    template<typename Record>
    QString encodeList(const QString &key, const QList<Record> &list);

    PreferencesStore &m_store;
    mutable QHash<QString, CachedList> m_cache;
    QHash<QString, QHash<QString, RecordText>> m_recordTexts;
};

} // namespace questory
