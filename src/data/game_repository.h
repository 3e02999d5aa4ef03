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
#include <functional>
#include <future>
#include <map>
#include <memory>

namespace questory {

// All lists under their sync keys: "campaigns", "characters", "sessions",
// "encounters", "customMonsters".
using SyncData = std::map<QString, QList<Json>>;

class GameRepository;

// One whole list to write with GameRepository::saveLists().
struct ListWrite
{
    // Record: Campaign, Character, Session, Encounter or MonsterTemplate.
    template<typename Record>
    static ListWrite of(const QString &key, QList<Record> list);

    struct Encoder;
    QString key;
    // Builds the list's text; runs on the store's writer thread.
    std::function<QString(Encoder &)> encode;
    // The records exactly as reading the text back would give them.
    std::shared_ptr<const void> records;
};

// Keeps all game data of the machine in the preferences store, one JSON list per kind
// of record, and announces every change on changed().
//
// Lists are encoded, written and committed on the store's writer thread; the calling
// thread goes on meanwhile and a save completes once its write is committed. A list
// written here is remembered with its records, so the reload after a save reads what was
// just written without parsing it again, and a save that is still on its way is already
// what the loads return.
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
    ~GameRepository() override;
    // Also starts reading and parsing the stored lists on the store's writer thread; the
    // first load waits for that instead of parsing on its own.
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
    // Writes several lists together (all or nothing, one transaction), then announces one
    // change per list in the given order; a failure throws as above and announces nothing.
    [[nodiscard]] QCoro::Task<> saveLists(QList<ListWrite> lists);

    SyncData exportSyncData() const;
    // Replaces all five lists, all or nothing, with one change announced at the end.
    // alongside: other entries committed in the same transaction (such as whose data the
    // lists now are), so no crash can separate them from the lists.
    [[nodiscard]] QCoro::Task<> replaceSyncData(SyncData data, QList<PreferencesWrite> alongside = {});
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
    void announceChange();
    void startPreload();

public:
    // Shared with jobs on the writer thread, which may outlive a step of this object.
    struct Shared;

private:
    // A save issued and not yet committed: loads of its key return its records.
    struct Pending
    {
        quint64 serial = 0;
        std::shared_ptr<const void> records;
    };

    PreferencesStore &m_store;
    std::shared_ptr<Shared> m_shared;
    QHash<QString, QList<Pending>> m_pending;
    quint64 m_serial = 0;
    mutable std::shared_future<void> m_preload;
};

} // namespace questory
