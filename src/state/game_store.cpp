/*
 * Holds in-memory lists of campaigns, characters, sessions, encounters and custom monsters. They
 * are loaded from GameRepository and reloaded whenever the repository emits changed. Reads return
 * copies filtered by id or campaign. Each change edits the in-memory list, emits changed, then
 * awaits a save of the whole list. Listeners therefore see the new state before the write
 * finishes. New ids, dice rolls and timestamps come from the Seams functions. Changes that touch
 * several lists are written through one saveLists call.
 */
#include "state/game_store.h"

#include "utils/errors.h"
#include "utils/uuid.h"

#include <QRandomGenerator>
#include <algorithm>

namespace questory {

namespace {

// The returned functions capture the shared_ptr, so the generator lives as long as any copy of
// randomBetween.
GameStore::Seams defaultSeams()
{
    // One generator per store, seeded from the system.
    auto generator = std::make_shared<QRandomGenerator>(QRandomGenerator::securelySeeded());
    return {
        &makeUuidV4,
        [generator](int low, int high) { return int(generator->bounded(low, high + 1)); },
        &DateTime::now,
    };
}

template<typename Record>
Record *findById(QList<Record> &list, const QString &id)
{
    const auto it = std::find_if(list.begin(), list.end(), [&](const Record &r) { return r.id == id; });
    // The pointer refers into the list. It stays valid only until that list is modified or
    // reassigned, for example by load().
    return it == list.end() ? nullptr : &*it;
}

template<typename Record>
std::optional<Record> findCopy(const QList<Record> &list, const QString &id)
{
    const auto it = std::find_if(list.cbegin(), list.cend(), [&](const Record &r) { return r.id == id; });
    return it == list.cend() ? std::nullopt : std::optional<Record>(*it);
}

template<typename Record>
QList<Record> ofCampaign(const QList<Record> &list, const QString &campaignId)
{
    QList<Record> result;
    // Matching records keep their stored order.
    std::copy_if(list.cbegin(), list.cend(), std::back_inserter(result), [&](const Record &r) { return r.campaignId == campaignId; });
    return result;
}

// Replaces the entry with the same id; false when there is none.
template<typename Record>
bool replaceById(QList<Record> &list, const Record &record)
{
    Record *target = findById(list, record.id);
    if (!target)
        return false;
    *target = record;
    return true;
}

template<typename Record>
void removeById(QList<Record> &list, const QString &id)
{
    // Every entry with the id is removed; an unknown id changes nothing.
    list.removeIf([&](const Record &r) { return r.id == id; });
}

} // namespace

GameStore::GameStore(GameRepository &repository, QList<MonsterTemplate> srdMonsters, QObject *parent)
    : GameStore(repository, std::move(srdMonsters), defaultSeams(), parent)
{
}

GameStore::GameStore(GameRepository &repository, QList<MonsterTemplate> srdMonsters, Seams seams, QObject *parent)
    : QObject(parent)
    , m_repository(repository)
    , m_srdMonsters(std::move(srdMonsters))
    , m_seams(std::move(seams))
{
    // Each empty seam is filled separately, so a test can replace only the functions it needs and
    // keep the defaults for the rest.
    const auto defaults = defaultSeams();
    if (!m_seams.newId)
        m_seams.newId = defaults.newId;
    if (!m_seams.randomBetween)
        m_seams.randomBetween = defaults.randomBetween;
    if (!m_seams.now)
        m_seams.now = defaults.now;
    // Any write that makes the repository emit changed replaces all five lists here. The SRD
    // monsters passed to the constructor are never reloaded.
    connect(&m_repository, &GameRepository::changed, this, &GameStore::load);
}

void GameStore::load()
{
    m_campaigns = m_repository.loadCampaigns();
    m_characters = m_repository.loadCharacters();
    m_sessions = m_repository.loadSessions();
    m_encounters = m_repository.loadEncounters();
    m_customMonsters = m_repository.loadCustomMonsters();
    Q_EMIT changed();
}

std::optional<Campaign> GameStore::campaignById(const QString &id) const
{
    return findCopy(m_campaigns, id);
}

QList<Character> GameStore::charactersOf(const QString &campaignId) const
{
    return ofCampaign(m_characters, campaignId);
}

std::optional<Character> GameStore::characterById(const QString &id) const
{
    return findCopy(m_characters, id);
}

QList<Session> GameStore::sessionsOf(const QString &campaignId) const
{
    auto list = ofCampaign(m_sessions, campaignId);
    // Highest session number first. The stable sort keeps stored order among equal numbers.
    std::stable_sort(list.begin(), list.end(), [](const Session &a, const Session &b) { return a.number > b.number; });
    return list;
}

QList<Encounter> GameStore::encountersOf(const QString &campaignId) const
{
    return ofCampaign(m_encounters, campaignId);
}

std::optional<Encounter> GameStore::encounterById(const QString &id) const
{
    return findCopy(m_encounters, id);
}

QList<MonsterTemplate> GameStore::monsterTemplates() const
{
    // SRD templates come first, then custom ones.
    return m_srdMonsters + m_customMonsters;
}

// Campaigns

QCoro::Task<Campaign> GameStore::addCampaign(QString name, GameEdition edition, QString dmName, QString description)
{
    Campaign campaign;
    campaign.id = m_seams.newId();
    campaign.name = std::move(name);
    campaign.edition = edition;
    campaign.dmName = std::move(dmName);
    campaign.description = std::move(description);
    campaign.createdAt = m_seams.now();
    // Prepending keeps the newest campaign at the front of the stored list.
    m_campaigns.prepend(campaign);
    Q_EMIT changed();
    co_await m_repository.saveCampaigns(m_campaigns);
    co_return campaign;
}

QCoro::Task<> GameStore::updateCampaign(Campaign campaign)
{
    // An unknown id is ignored: no signal and no save.
    if (!replaceById(m_campaigns, campaign))
        co_return;
    Q_EMIT changed();
    co_await m_repository.saveCampaigns(m_campaigns);
}

QCoro::Task<> GameStore::deleteCampaign(QString id)
{
    removeById(m_campaigns, id);
    // The cascade removes the campaign's characters, sessions and encounters. Custom monsters are
    // left as they are.
    const auto owned = [&](const auto &record) { return record.campaignId == id; };
    m_characters.removeIf(owned);
    m_sessions.removeIf(owned);
    m_encounters.removeIf(owned);
    Q_EMIT changed();
    // One transaction: a crash cannot leave records of a deleted campaign behind.
    QList<ListWrite> lists{ListWrite::of(GameRepository::campaignsKey, m_campaigns),
                           ListWrite::of(GameRepository::charactersKey, m_characters),
                           ListWrite::of(GameRepository::sessionsKey, m_sessions),
                           ListWrite::of(GameRepository::encountersKey, m_encounters)};
    co_await m_repository.saveLists(std::move(lists));
}

// Characters

QCoro::Task<Character> GameStore::addCharacter(Character character)
{
    // The character is stored with the id the caller gave it; no id is generated here.
    m_characters.append(character);
    Q_EMIT changed();
    co_await m_repository.saveCharacters(m_characters);
    co_return character;
}

QCoro::Task<> GameStore::updateCharacter(Character character)
{
    if (!replaceById(m_characters, character))
        co_return;
    Q_EMIT changed();
    co_await m_repository.saveCharacters(m_characters);
}

QCoro::Task<> GameStore::deleteCharacter(QString id)
{
    removeById(m_characters, id);
    Q_EMIT changed();
    co_await m_repository.saveCharacters(m_characters);
}

QCoro::Task<> GameStore::changeCharacterHp(QString id, const std::function<void(Character &)> &change)
{
    // Unlike updateCharacter, a missing character throws here. The change runs on a copy and goes
    // through updateCharacter, so the signal and save happen once.
    Character *character = findById(m_characters, id);
    if (!character)
        throw StateError(QStringLiteral("Personaggio non trovato."));
    Character copy = *character;
    change(copy);
    co_await updateCharacter(copy);
}

QCoro::Task<> GameStore::damageCharacter(QString id, int amount)
{
    co_await changeCharacterHp(std::move(id), [amount](Character &c) { c.damage(amount); });
}

QCoro::Task<> GameStore::healCharacter(QString id, int amount)
{
    co_await changeCharacterHp(std::move(id), [amount](Character &c) { c.heal(amount); });
}

// Sessions

QCoro::Task<Session> GameStore::addSession(QString campaignId, DateTime date, QString loot, QString notes, QString summary, QString title)
{
    Session session;
    session.id = m_seams.newId();
    session.campaignId = std::move(campaignId);
    // The number is one more than the sessions already stored for this campaign. With three
    // existing sessions, the new one is number 4.
    session.number = int(std::count_if(m_sessions.cbegin(), m_sessions.cend(), [&](const Session &s) { return s.campaignId == session.campaignId; })) + 1;
    session.date = date;
    session.loot = std::move(loot);
    session.notes = std::move(notes);
    session.summary = std::move(summary);
    session.title = std::move(title);
    m_sessions.append(session);
    Q_EMIT changed();
    co_await m_repository.saveSessions(m_sessions);
    co_return session;
}

QCoro::Task<> GameStore::updateSession(Session session)
{
    if (!replaceById(m_sessions, session))
        co_return;
    Q_EMIT changed();
    co_await m_repository.saveSessions(m_sessions);
}

QCoro::Task<> GameStore::deleteSession(QString id)
{
    removeById(m_sessions, id);
    Q_EMIT changed();
    co_await m_repository.saveSessions(m_sessions);
}

// Encounters

QCoro::Task<Encounter> GameStore::addEncounter(QString campaignId, QList<Combatant> combatants, QString name)
{
    Encounter encounter;
    encounter.id = m_seams.newId();
    encounter.campaignId = std::move(campaignId);
    encounter.combatants = std::move(combatants);
    encounter.name = std::move(name);
    encounter.round = 1;
    encounter.turnIndex = 0;
    // The encounter starts at round 1, turn 0, in initiative order before anyone sees it.
    encounter.sortByInitiative();
    m_encounters.append(encounter);
    Q_EMIT changed();
    co_await m_repository.saveEncounters(m_encounters);
    co_return encounter;
}

QCoro::Task<> GameStore::updateEncounter(Encounter encounter)
{
    if (!replaceById(m_encounters, encounter))
        co_return;
    Q_EMIT changed();
    co_await m_repository.saveEncounters(m_encounters);
}

QCoro::Task<> GameStore::deleteEncounter(QString id)
{
    removeById(m_encounters, id);
    Q_EMIT changed();
    co_await m_repository.saveEncounters(m_encounters);
}

QCoro::Task<> GameStore::rollInitiativeForAll(QString encounterId)
{
    Encounter *found = findById(m_encounters, encounterId);
    if (!found)
        co_return;
    Encounter encounter = *found;
    for (auto &combatant : encounter.combatants)
        combatant.initiative = combatant.dexMod + m_seams.randomBetween(1, 20);
    encounter.round = 1;
    encounter.turnIndex = 0;
    encounter.sortByInitiative();
    co_await updateEncounter(encounter);
}

QCoro::Task<> GameStore::changeCombatantHp(QString encounterId, QString combatantId, qint64 delta)
{
    Encounter *found = findById(m_encounters, encounterId);
    if (!found)
        co_return;
    Encounter encounter = *found;
    Combatant *combatant = findById(encounter.combatants, combatantId);
    if (!combatant)
        throw StateError(QStringLiteral("Combattente non trovato."));
    // The sum is done in qint64 and clamped to 0..maxHp, with a negative maxHp treated as 0. At 5
    // of 12 HP, a delta of -8 gives 0 and +20 gives 12.
    const qint64 next = combatant->currentHp + delta;
    combatant->currentHp = int(std::clamp<qint64>(next, 0, std::max(combatant->maxHp, 0)));
    // The combatant's new HP is copied onto its linked character in m_characters before the edited
    // encounter copy replaces the stored one.
    _syncCharacterHp(*combatant);
    replaceById(m_encounters, encounter);
    Q_EMIT changed();
    // The encounter and its party member are written together, so they never disagree
    // after a crash; the character list is written even when no character changed.
    QList<ListWrite> lists{ListWrite::of(GameRepository::encountersKey, m_encounters),
                           ListWrite::of(GameRepository::charactersKey, m_characters)};
    co_await m_repository.saveLists(std::move(lists));
}

QCoro::Task<> GameStore::damageCombatant(QString encounterId, QString combatantId, int amount)
{
    // Negating in qint64 keeps an amount of INT_MIN from overflowing.
    co_await changeCombatantHp(std::move(encounterId), std::move(combatantId), -qint64(amount));
}

QCoro::Task<> GameStore::healCombatant(QString encounterId, QString combatantId, int amount)
{
    co_await changeCombatantHp(std::move(encounterId), std::move(combatantId), amount);
}

void GameStore::_syncCharacterHp(const Combatant &combatant)
{
    // Combatants without a characterId are left alone, and so are ids with no matching character.
    if (!combatant.characterId)
        return;
    if (Character *character = findById(m_characters, *combatant.characterId))
        character->currentHp = combatant.currentHp;
}

// Custom monsters

QCoro::Task<> GameStore::addCustomMonster(MonsterTemplate monster)
{
    if (!monster.isCustom)
        throw ArgumentError(QStringLiteral("Valore non valido (isCustom): false"));
    // The checks run in order: the isCustom flag, then name, AC and HP, then the id. The id is
    // compared only with other custom monsters.
    if (monster.name.trimmed().isEmpty() || monster.ac < 0 || monster.hp <= 0)
        throw ArgumentError(QStringLiteral("Dati del nemico personalizzato non validi."));
    if (findById(m_customMonsters, monster.id))
        throw StateError(QStringLiteral("Esiste già un nemico personalizzato con questo ID."));
    m_customMonsters.append(monster);
    Q_EMIT changed();
    co_await m_repository.saveCustomMonsters(m_customMonsters);
}

QCoro::Task<> GameStore::deleteCustomMonster(QString id)
{
    const auto removed = m_customMonsters.removeIf([&](const MonsterTemplate &m) { return m.id == id; });
    // When nothing was removed, no signal is emitted and nothing is saved.
    if (removed == 0)
        co_return;
    Q_EMIT changed();
    co_await m_repository.saveCustomMonsters(m_customMonsters);
}

} // namespace questory
