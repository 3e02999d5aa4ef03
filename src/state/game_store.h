#pragma once

#include "data/game_repository.h"

#include <QObject>
#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

namespace questory {

// The in-memory state of all game data and the only writer the screens use. Every
// change notifies (changed()) right after it is made in memory, then writes the
// affected list through the repository; each repository change reloads everything
// and notifies again.
class GameStore : public QObject
{
    Q_OBJECT

public:
    struct Seams
    {
        std::function<QString()> newId;             // UUID v4 texts
        std::function<int(int, int)> randomBetween; // inclusive bounds
        std::function<DateTime()> now;
    };

    GameStore(GameRepository &repository, QList<MonsterTemplate> srdMonsters, QObject *parent = nullptr);
    GameStore(GameRepository &repository, QList<MonsterTemplate> srdMonsters, Seams seams, QObject *parent = nullptr);

    // Replaces every list by the repository's content, then notifies once.
    void load();

    // Queries; each returns a new list.
    QList<Campaign> campaigns() const { return m_campaigns; }
    std::optional<Campaign> campaignById(const QString &id) const;
    QList<Character> charactersOf(const QString &campaignId) const;
    std::optional<Character> characterById(const QString &id) const;
    QList<Session> sessionsOf(const QString &campaignId) const;
    QList<Encounter> encountersOf(const QString &campaignId) const;
    std::optional<Encounter> encounterById(const QString &id) const;
    // SRD templates in catalogue order, then the custom monsters.
    QList<MonsterTemplate> monsterTemplates() const;
    const QList<MonsterTemplate> &srdMonsters() const { return m_srdMonsters; }
    const QList<MonsterTemplate> &customMonsters() const { return m_customMonsters; }

    // Changes; each completes when its writes are done and passes on a failed write.
    [[nodiscard]] QCoro::Task<Campaign> addCampaign(QString name, GameEdition edition, QString dmName, QString description);
    [[nodiscard]] QCoro::Task<> updateCampaign(Campaign campaign);
    [[nodiscard]] QCoro::Task<> deleteCampaign(QString id);

    [[nodiscard]] QCoro::Task<Character> addCharacter(Character character);
    [[nodiscard]] QCoro::Task<> updateCharacter(Character character);
    [[nodiscard]] QCoro::Task<> deleteCharacter(QString id);
    [[nodiscard]] QCoro::Task<> damageCharacter(QString id, int amount);
    [[nodiscard]] QCoro::Task<> healCharacter(QString id, int amount);

    [[nodiscard]] QCoro::Task<Session> addSession(QString campaignId, DateTime date, QString loot, QString notes, QString summary, QString title);
    [[nodiscard]] QCoro::Task<> updateSession(Session session);
    [[nodiscard]] QCoro::Task<> deleteSession(QString id);

    [[nodiscard]] QCoro::Task<Encounter> addEncounter(QString campaignId, QList<Combatant> combatants, QString name);
    [[nodiscard]] QCoro::Task<> updateEncounter(Encounter encounter);
    [[nodiscard]] QCoro::Task<> deleteEncounter(QString id);
    [[nodiscard]] QCoro::Task<> rollInitiativeForAll(QString encounterId);
    [[nodiscard]] QCoro::Task<> damageCombatant(QString encounterId, QString combatantId, int amount);
    [[nodiscard]] QCoro::Task<> healCombatant(QString encounterId, QString combatantId, int amount);

    [[nodiscard]] QCoro::Task<> addCustomMonster(MonsterTemplate monster);
    [[nodiscard]] QCoro::Task<> deleteCustomMonster(QString id);

    // A fresh identifier from the store's generator.
    QString newId() const { return m_seams.newId(); }
    DateTime now() const { return m_seams.now(); }

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> changeCharacterHp(QString id, const std::function<void(Character &)> &change);
    QCoro::Task<> changeCombatantHp(QString encounterId, QString combatantId, qint64 delta);
    // Applies to the in-memory character the hit points its combatant now has.
    void _syncCharacterHp(const Combatant &combatant);

    GameRepository &m_repository;
    const QList<MonsterTemplate> m_srdMonsters;
    Seams m_seams;
    QList<Campaign> m_campaigns;
    QList<Character> m_characters;
    QList<Session> m_sessions;
    QList<Encounter> m_encounters;
    QList<MonsterTemplate> m_customMonsters;
};

} // namespace questory
