#include "data/game_repository.h"

#include "utils/errors.h"

#include <QMetaObject>
#include <algorithm>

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

QString encodeArray(const QList<Json> &list)
{
    Json array = Json::array();
    for (const auto &item : list)
        array.push_back(item);
    return json::dumpCompact(array);
}

} // namespace

GameRepository::GameRepository(PreferencesStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
}

QCoro::Task<std::unique_ptr<GameRepository>> GameRepository::create(PreferencesStore &store)
{
    co_return std::make_unique<GameRepository>(store);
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
    const auto text = m_store.getString(key);
    if (!text || text->isEmpty())
        return {};
    const auto cached = m_cache.constFind(key);
    if (cached != m_cache.cend() && cached->text == *text)
        return *std::static_pointer_cast<const QList<Record>>(cached->records);
    // Any fault in the stored text makes the whole list read as empty; the text
    // itself is left alone so nothing is lost before the next save.
    try {
        const Json array = json::parse(*text);
        if (!array.is_array())
            return {};
        QList<Record> records;
        records.reserve(qsizetype(array.size()));
        for (const auto &item : array) {
            if (!item.is_object())
                return {};
            records.append(Record::fromJson(item));
        }
        m_cache.insert(key, {*text, std::make_shared<const QList<Record>>(records)});
        return records;
    } catch (const QuestoryError &) {
        return {};
    } catch (const Json::exception &) {
        return {};
    }
}

void GameRepository::announceChange()
{
    // Queued, so listeners run after the step that wrote.
    QMetaObject::invokeMethod(this, &GameRepository::changed, Qt::QueuedConnection);
}

void GameRepository::writeText(const QString &key, const QString &text, bool notify)
{
    m_cache.remove(key);
    if (!m_store.setString(key, text))
        throw StateError(saveFailedMessage);
    if (notify)
        announceChange();
}

template<typename Record>
QString GameRepository::encodeList(const QString &key, const QList<Record> &list)
{
    // Same text as encoding the whole array at once: elements joined by commas.
    auto &previous = m_recordTexts[key];
    QHash<QString, RecordText> current;
    current.reserve(list.size());
    QStringList parts;
    parts.reserve(list.size());
    for (const auto &record : list) {
        const auto known = previous.constFind(record.id);
        if (known != previous.cend() && *std::static_pointer_cast<const Record>(known->record) == record) {
            parts.append(known->text);
            current.insert(record.id, *known);
        } else {
            RecordText made{std::make_shared<const Record>(record), json::dumpCompact(record.toJson())};
            parts.append(made.text);
            current.insert(record.id, std::move(made));
        }
    }
    previous = std::move(current);
    return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
}

template<typename Record>
void GameRepository::_writeList(const QString &key, const QList<Record> &list, bool notify)
{
    const QString text = encodeList(key, list);
    writeText(key, text, notify);
    m_cache.insert(key, {text, std::make_shared<const QList<Record>>(asReadBack(list))});
}

void GameRepository::_writeJsonList(const QString &key, const QList<Json> &list, bool notify)
{
    m_recordTexts.remove(key);
    writeText(key, encodeArray(list), notify);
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
    _writeList(campaignsKey, list);
    co_return;
}

QCoro::Task<> GameRepository::saveCharacters(QList<Character> list)
{
    _writeList(charactersKey, list);
    co_return;
}

QCoro::Task<> GameRepository::saveSessions(QList<Session> list)
{
    _writeList(sessionsKey, list);
    co_return;
}

QCoro::Task<> GameRepository::saveEncounters(QList<Encounter> list)
{
    _writeList(encountersKey, list);
    co_return;
}

QCoro::Task<> GameRepository::saveCustomMonsters(QList<MonsterTemplate> list)
{
    _writeList(customMonstersKey, list);
    co_return;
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

QCoro::Task<> GameRepository::replaceSyncData(SyncData data)
{
    std::vector<std::pair<QString, std::optional<QString>>> backup;
    for (const auto &[syncKey, entry] : syncKeys())
        backup.emplace_back(entry, m_store.contains(entry) ? m_store.getString(entry) : std::nullopt);

    try {
        for (const auto &[syncKey, entry] : syncKeys()) {
            const auto it = data.find(syncKey);
            _writeJsonList(entry, it == data.end() ? QList<Json>() : it->second, false);
        }
    } catch (const StateError &) {
        for (const auto &[entry, text] : backup) {
            const bool restored = text ? m_store.setString(entry, *text) : m_store.remove(entry);
            if (!restored)
                throw StateError(restoreFailedMessage);
        }
        throw;
    }
    announceChange();
    co_return;
}

} // namespace questory
