#include "data/game_repository.h"

#include "utils/errors.h"

#include <QMetaObject>
#include <algorithm>
#include <mutex>

namespace questory {

namespace {

const QString saveFailedMessage = QStringLiteral("Impossibile salvare i dati locali.");
const QString restoreFailedMessage = QStringLiteral("Impossibile ripristinare i dati locali dopo una sincronizzazione non riuscita.");

template<typename Record>
QList<Json> toJsonList(const QList<Record> &records)
{
    QList<Json> list;
    list.reserve(records.size());
    for (const auto &record : records)
        list.append(record.toJson());
    return list;
}

// The records exactly as reading back their own JSON would give them. Only an
// encounter's dated default name changes on the way.
template<typename Record>
QList<Record> asReadBack(const QList<Record> &list)
{
    return list;
}

template<>
QList<Encounter> asReadBack(const QList<Encounter> &list)
{
    QList<Encounter> result = list;
    for (auto &encounter : result)
        encounter.name = Encounter::_datedDefaultName(encounter.name);
    return result;
}

// The records a stored text holds; an empty list when any part of it is unreadable.
template<typename Record, typename Items>
QList<Record> recordsOf(const Items &items)
{
    QList<Record> records;
    records.reserve(qsizetype(items.size()));
    try {
        for (const auto &item : items) {
            if (!item.is_object())
                return {};
            records.append(Record::fromJson(item));
        }
    } catch (const QuestoryError &) {
        return {};
    } catch (const Json::exception &) {
        return {};
    }
    return records;
}

template<typename Record>
QList<Record> parseList(const QString &text)
{
    // Any fault in the stored text makes the whole list read as empty; the text itself
    // is left alone so nothing is lost before the next save.
    try {
        const Json array = json::parse(text);
        if (!array.is_array())
            return {};
        return recordsOf<Record>(array);
    } catch (const QuestoryError &) {
        return {};
    } catch (const Json::exception &) {
        return {};
    }
}

// The records of the list stored under one of the five keys, type-erased.
std::shared_ptr<const void> recordsFor(const QString &key, const QList<Json> &items)
{
    if (key == GameRepository::campaignsKey)
        return std::make_shared<const QList<Campaign>>(recordsOf<Campaign>(items));
    if (key == GameRepository::charactersKey)
        return std::make_shared<const QList<Character>>(recordsOf<Character>(items));
    if (key == GameRepository::sessionsKey)
        return std::make_shared<const QList<Session>>(recordsOf<Session>(items));
    if (key == GameRepository::encountersKey)
        return std::make_shared<const QList<Encounter>>(recordsOf<Encounter>(items));
    if (key == GameRepository::customMonstersKey)
        return std::make_shared<const QList<MonsterTemplate>>(recordsOf<MonsterTemplate>(items));
    return nullptr;
}

bool sameText(const QString &a, const QString &b)
{
    // Texts this repository wrote share their data with the store's copy.
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

QString encodeArray(const QList<Json> &list)
{
    Json array = Json::array();
    for (const auto &item : list)
        array.push_back(item);
    return json::dumpCompact(array);
}

} // namespace


// The compact JSON text of each record last encoded under a key, by id, so that a save
// re-encodes only the records that changed since.
struct ListWrite::Encoder
{
    struct RecordText
    {
        std::shared_ptr<const void> record;
        QString text;
    };
    QHash<QString, RecordText> texts;
};

struct GameRepository::Shared
{
    // The last texts read or written under each key with the records they hold (the
    // two newest per key, so that a reader holding the text before a commit still finds it).
    struct CachedList
    {
        QString text;
        std::shared_ptr<const void> records;
    };
    std::mutex cacheMutex;
    QHash<QString, QList<CachedList>> cache;

    // Used by the jobs that encode, one at a time.
    std::mutex encodeMutex;
    QHash<QString, ListWrite::Encoder> encoders;

    std::shared_ptr<const void> cached(const QString &key, const QString &text)
    {
        std::lock_guard lock(cacheMutex);
        for (const auto &entry : cache.value(key))
            if (sameText(entry.text, text))
                return entry.records;
        return nullptr;
    }

    void remember(const QString &key, const QString &text, std::shared_ptr<const void> records)
    {
        std::lock_guard lock(cacheMutex);
        auto &entries = cache[key];
        entries.append({text, std::move(records)});
        while (entries.size() > 2)
            entries.removeFirst();
    }
};

template<typename Record>
ListWrite ListWrite::of(const QString &key, QList<Record> list)
{
    ListWrite write;
    write.key = key;
    write.records = std::make_shared<const QList<Record>>(asReadBack(list));
    write.encode = [list = std::move(list)](Encoder &encoder) {
        // Same text as encoding the whole array at once: elements joined by commas.
        QHash<QString, Encoder::RecordText> current;
        current.reserve(list.size());
        QStringList parts;
        parts.reserve(list.size());
        for (const auto &record : list) {
            const auto known = encoder.texts.constFind(record.id);
            if (known != encoder.texts.cend() && *std::static_pointer_cast<const Record>(known->record) == record) {
                parts.append(known->text);
                current.insert(record.id, *known);
            } else {
                Encoder::RecordText made{std::make_shared<const Record>(record), json::dumpCompact(record.toJson())};
                parts.append(made.text);
                current.insert(record.id, std::move(made));
            }
        }
        encoder.texts = std::move(current);
        return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
    };
    return write;
}

template ListWrite ListWrite::of(const QString &, QList<Campaign>);
template ListWrite ListWrite::of(const QString &, QList<Character>);
template ListWrite ListWrite::of(const QString &, QList<Session>);
template ListWrite ListWrite::of(const QString &, QList<Encounter>);
template ListWrite ListWrite::of(const QString &, QList<MonsterTemplate>);

GameRepository::GameRepository(PreferencesStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_shared(std::make_shared<Shared>())
{
}

GameRepository::~GameRepository() = default;

QCoro::Task<std::unique_ptr<GameRepository>> GameRepository::create(PreferencesStore &store)
{
    auto repository = std::make_unique<GameRepository>(store);
    repository->startPreload();
    co_return repository;
}

void GameRepository::startPreload()
{
    auto done = std::make_shared<std::promise<void>>();
    m_preload = done->get_future().share();
    m_store.runInOrder([shared = m_shared, store = &m_store, done] {
        const auto preload = [&]<typename Record>(const QString &key) {
            const auto text = store->getString(key);
            if (text && !text->isEmpty() && !shared->cached(key, *text))
                shared->remember(key, *text, std::make_shared<const QList<Record>>(parseList<Record>(*text)));
        };
        try {
            preload.template operator()<Campaign>(campaignsKey);
            preload.template operator()<Character>(charactersKey);
            preload.template operator()<Session>(sessionsKey);
            preload.template operator()<Encounter>(encountersKey);
            preload.template operator()<MonsterTemplate>(customMonstersKey);
        } catch (...) {
            // The loads read for themselves and report what went wrong.
        }
        done->set_value();
    });
}

const QList<std::pair<QString, QString>> &GameRepository::syncKeys()
{
    static const QList<std::pair<QString, QString>> keys = {
        {QStringLiteral("campaigns"), campaignsKey},
        {QStringLiteral("characters"), charactersKey},
        {QStringLiteral("sessions"), sessionsKey},
        {QStringLiteral("encounters"), encountersKey},
        {QStringLiteral("customMonsters"), customMonstersKey},
    };
    return keys;
}

template<typename Record>
QList<Record> GameRepository::_readList(const QString &key) const
{
    // A save on its way is what the store will hold once it is committed.
    const auto pending = m_pending.constFind(key);
    if (pending != m_pending.cend() && !pending->isEmpty())
        return *std::static_pointer_cast<const QList<Record>>(pending->last().records);
    if (m_preload.valid()) {
        m_preload.wait();
        m_preload = {};
    }
    const auto text = m_store.getString(key);
    if (!text || text->isEmpty())
        return {};
    if (const auto records = m_shared->cached(key, *text))
        return *std::static_pointer_cast<const QList<Record>>(records);
    auto records = std::make_shared<const QList<Record>>(parseList<Record>(*text));
    m_shared->remember(key, *text, records);
    return *records;
}

void GameRepository::announceChange()
{
    // Queued, so listeners run after the step that wrote.
    QMetaObject::invokeMethod(this, &GameRepository::changed, Qt::QueuedConnection);
}

void GameRepository::_writeJsonList(const QString &key, const QList<Json> &list, bool notify)
{
    const QString text = encodeArray(list);
    auto records = recordsFor(key, list);
    if (!m_store.setString(key, text))
        throw StateError(saveFailedMessage);
    if (records)
        m_shared->remember(key, text, std::move(records));
    if (notify)
        announceChange();
}

QList<Campaign> GameRepository::loadCampaigns() const
{
    auto list = _readList<Campaign>(campaignsKey);
    std::stable_sort(list.begin(), list.end(), [](const Campaign &a, const Campaign &b) { return b.createdAt < a.createdAt; });
    return list;
}

QList<Character> GameRepository::loadCharacters() const
{
    return _readList<Character>(charactersKey);
}

QList<Session> GameRepository::loadSessions() const
{
    auto list = _readList<Session>(sessionsKey);
    std::stable_sort(list.begin(), list.end(), [](const Session &a, const Session &b) { return a.number > b.number; });
    return list;
}

QList<Encounter> GameRepository::loadEncounters() const
{
    return _readList<Encounter>(encountersKey);
}

QList<MonsterTemplate> GameRepository::loadCustomMonsters() const
{
    return _readList<MonsterTemplate>(customMonstersKey);
}

QCoro::Task<> GameRepository::saveCampaigns(QList<Campaign> list)
{
    QList<ListWrite> lists{ListWrite::of(campaignsKey, std::move(list))};
    co_await saveLists(std::move(lists));
}

QCoro::Task<> GameRepository::saveCharacters(QList<Character> list)
{
    QList<ListWrite> lists{ListWrite::of(charactersKey, std::move(list))};
    co_await saveLists(std::move(lists));
}

QCoro::Task<> GameRepository::saveSessions(QList<Session> list)
{
    QList<ListWrite> lists{ListWrite::of(sessionsKey, std::move(list))};
    co_await saveLists(std::move(lists));
}

QCoro::Task<> GameRepository::saveEncounters(QList<Encounter> list)
{
    QList<ListWrite> lists{ListWrite::of(encountersKey, std::move(list))};
    co_await saveLists(std::move(lists));
}

QCoro::Task<> GameRepository::saveCustomMonsters(QList<MonsterTemplate> list)
{
    QList<ListWrite> lists{ListWrite::of(customMonstersKey, std::move(list))};
    co_await saveLists(std::move(lists));
}

namespace {

// Runs on the writer thread: encodes the lists and remembers them once committed.
// (Built outside the coroutines: g++ 12 mishandles lambdas captured in a co_await.)
std::function<PreferencesBatch()> saveBatch(std::shared_ptr<GameRepository::Shared> shared, QList<ListWrite> lists)
{
    return [shared = std::move(shared), lists = std::move(lists)] {
        auto texts = std::make_shared<QStringList>();
        PreferencesBatch batch;
        {
            std::lock_guard lock(shared->encodeMutex);
            for (const auto &list : lists) {
                texts->append(list.encode(shared->encoders[list.key]));
                batch.writes.append(PreferencesWrite::setText(list.key, texts->last()));
            }
        }
        // Remembered before any reader can see the new texts.
        batch.committed = [shared, lists, texts] {
            for (qsizetype i = 0; i < lists.size(); ++i)
                shared->remember(lists.at(i).key, texts->at(i), lists.at(i).records);
        };
        return batch;
    };
}

// Runs on the writer thread: encodes the raw lists, reads their records and remembers
// both once committed.
std::function<PreferencesBatch()> replaceBatch(std::shared_ptr<GameRepository::Shared> shared, QList<std::pair<QString, QList<Json>>> lists)
{
    return [shared = std::move(shared), lists = std::move(lists)] {
        auto remembered = std::make_shared<QList<GameRepository::Shared::CachedList>>();
        PreferencesBatch batch;
        for (const auto &[entry, items] : lists) {
            remembered->append({encodeArray(items), recordsFor(entry, items)});
            batch.writes.append(PreferencesWrite::setText(entry, remembered->last().text));
        }
        batch.committed = [shared, remembered, keys = batch.writes] {
            for (qsizetype i = 0; i < keys.size(); ++i)
                shared->remember(keys.at(i).key, remembered->at(i).text, remembered->at(i).records);
        };
        return batch;
    };
}

} // namespace

QCoro::Task<> GameRepository::saveLists(QList<ListWrite> lists)
{
    const quint64 serial = ++m_serial;
    QStringList keys;
    for (const auto &list : lists) {
        m_pending[list.key].append({serial, list.records});
        keys.append(list.key);
    }

    auto build = saveBatch(m_shared, std::move(lists));
    const BatchOutcome outcome = co_await m_store.commit(std::move(build));

    for (const auto &key : keys) {
        auto &pending = m_pending[key];
        pending.removeIf([serial](const Pending &p) { return p.serial == serial; });
        if (pending.isEmpty())
            m_pending.remove(key);
    }
    if (outcome != BatchOutcome::Committed)
        throw StateError(saveFailedMessage);
    for (qsizetype i = 0; i < keys.size(); ++i)
        announceChange();
}

SyncData GameRepository::exportSyncData() const
{
    return {
        {QStringLiteral("campaigns"), toJsonList(loadCampaigns())},
        {QStringLiteral("characters"), toJsonList(loadCharacters())},
        {QStringLiteral("sessions"), toJsonList(loadSessions())},
        {QStringLiteral("encounters"), toJsonList(loadEncounters())},
        {QStringLiteral("customMonsters"), toJsonList(loadCustomMonsters())},
    };
}

QCoro::Task<> GameRepository::replaceSyncData(SyncData data, QList<PreferencesWrite> alongside)
{
    // The objects are stored as given (fields this program does not know included); the
    // five lists are committed together, and their records read on the writer thread.
    QList<std::pair<QString, QList<Json>>> lists;
    for (const auto &[syncKey, entry] : syncKeys()) {
        const auto it = data.find(syncKey);
        lists.append({entry, it == data.end() ? QList<Json>() : it->second});
    }
    data.clear();

    auto build = [lists = replaceBatch(m_shared, std::move(lists)), alongside = std::move(alongside)] {
        PreferencesBatch batch = lists();
        batch.writes.append(alongside);
        return batch;
    };
    const BatchOutcome outcome = co_await m_store.commit(std::move(build));
    if (outcome == BatchOutcome::RestoreFailed)
        throw StateError(restoreFailedMessage);
    if (outcome != BatchOutcome::Committed)
        throw StateError(saveFailedMessage);
    announceChange();
}

} // namespace questory
