#pragma once

#include "app/combat/bestiary_model.h"
#include "models/character.h"
#include "models/encounter.h"
#include "state/encounter_difficulty.h"

#include "app/game_facade.h"
#include "app/message_hub.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>

namespace questory {

class GameStore;

// What the new-encounter sheet holds while it is open: the encounter's name, the party
// members ticked (in ticking order), the copies of each monster (in the order they were
// first added) and the bestiary with its search. Starting the combat turns this into
// combatants and creates the encounter through the store.
class NewEncounterSheet : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(questory::GameFacade *game READ game WRITE setGame NOTIFY gameChanged)
    Q_PROPERTY(questory::MessageHub *messages READ messages WRITE setMessages NOTIFY messagesChanged)
    Q_PROPERTY(QString campaignId READ campaignId WRITE setCampaignId NOTIFY campaignIdChanged)
    // Whether names, types and sizes of the catalogue are shown in Italian.
    Q_PROPERTY(bool italian READ italian WRITE setItalian NOTIFY italianChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    // [{ characterId, name, subtitle, selected }] for every character of the campaign.
    Q_PROPERTY(QVariantList party READ party NOTIFY partyChanged)
    Q_PROPERTY(QStringList selectedCharacterIds READ selectedCharacterIds NOTIFY partyChanged)
    Q_PROPERTY(questory::BestiaryModel *bestiary READ bestiary CONSTANT)
    // The encounter's XP against the ticked party's budget (see difficultySummary).
    Q_PROPERTY(QVariantMap difficulty READ difficulty NOTIFY difficultyChanged)

public:
    explicit NewEncounterSheet(QObject *parent = nullptr);

    GameFacade *game() const { return m_game; }
    void setGame(GameFacade *game);
    // For C++ users that hold the store itself.
    void setStore(GameStore *store);
    MessageHub *messages() const { return m_messages; }
    void setMessages(MessageHub *messages);
    QString campaignId() const { return m_campaignId; }
    void setCampaignId(const QString &campaignId);
    bool italian() const { return m_italian; }
    void setItalian(bool italian);
    QString name() const { return m_name; }
    void setName(const QString &name);
    QString searchText() const { return m_bestiary->query(); }
    void setSearchText(const QString &text) { m_bestiary->setQuery(text); }
    QVariantList party() const;
    QStringList selectedCharacterIds() const { return m_selected; }
    BestiaryModel *bestiary() const { return m_bestiary; }

    // Ticks or unticks a party member; ticking again puts it last.
    Q_INVOKABLE void toggleCharacter(const QString &characterId);
    Q_INVOKABLE int copies(const QString &templateId) const;
    Q_INVOKABLE void addCopy(const QString &templateId);
    // Drops the template's entry when its last copy goes.
    Q_INVOKABLE void removeCopy(const QString &templateId);
    // Template ids with at least one copy, in the order they were added.
    QStringList countedTemplateIds() const;

    // The combatants the sheet would create: party members in ticking order, then the
    // monsters in the order they were added, several copies numbered 1..n.
    QList<Combatant> buildCombatants() const;
    // The ticked party members' levels against the copies of each monster.
    EncounterDifficulty assessDifficulty() const;
    QVariantMap difficulty() const;

    // The encounter's name: the trimmed field, else the language's word for "Combat".
    QString encounterName() const;

    // Starts the combat. Without combatants it shows "Select at least one combatant" and
    // returns false. Otherwise it creates the encounter and returns true at once; once
    // saved, onCreated(encounterId) runs, provided context still exists.
    Q_INVOKABLE bool startCombat(QObject *context, const QJSValue &onCreated = QJSValue());
    // The creation itself: nullopt (and the message) without combatants, else the
    // encounter once the store has saved it.
    [[nodiscard]] QCoro::Task<std::optional<Encounter>> create();

    // A template made by the custom monster dialog goes into the store; a refusal is
    // reported on the message bar.
    Q_INVOKABLE void addCustomMonster(const QVariant &monster);
    [[nodiscard]] QCoro::Task<bool> addCustomMonsterTask(MonsterTemplate monster);
    // The custom monster's name, for the removal question.
    Q_INVOKABLE QString templateName(const QString &templateId) const;
    Q_INVOKABLE void removeCustomMonster(const QString &templateId);
    [[nodiscard]] QCoro::Task<bool> removeCustomMonsterTask(QString templateId);

    // A fresh UUID version 4 for a new custom monster.
    Q_INVOKABLE QString newMonsterId() const;

Q_SIGNALS:
    void gameChanged();
    void messagesChanged();
    void campaignIdChanged();
    void italianChanged();
    void nameChanged();
    void searchTextChanged();
    void partyChanged();
    void difficultyChanged();

private:
    void rebuild();
    void rebuildBestiary(bool always);
    void show(const QString &text);
    QCoro::Task<> runCreation(QPointer<QObject> context, QJSValue onCreated, bool hasContext);

    QPointer<GameFacade> m_game;
    QPointer<GameStore> m_store;
    QPointer<MessageHub> m_messages;
    QMetaObject::Connection m_connection;
    QString m_campaignId;
    bool m_italian = false;
    QString m_name;
    QList<Character> m_characters;
    QStringList m_selected;
    QStringList m_customIds;
    // Insertion-ordered copy counts: ids in order, counts by id.
    QStringList m_countOrder;
    QHash<QString, int> m_counts;
    BestiaryModel *m_bestiary;
};

} // namespace questory
