#pragma once

#include "app/combat/combat_history.h"
#include "models/encounter.h"

#include "app/game_facade.h"
#include "app/message_hub.h"

#include <QAbstractListModel>
#include <QPointer>
#include <functional>
#include <optional>
#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>

namespace questory {

class GameStore;

// The combat tracker's view of one encounter: the round banner and the combatant cards
// in initiative order, rebuilt from the store on every change, and the actions of the
// tracker (damage, healing, next turn, initiative roll, conditions, removal of a
// combatant, deletion) handed to the store. Every change but the deletion can be undone
// and redone, several steps deep, for as long as the tracker lives.
class CombatTracker : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(questory::GameFacade *game READ game WRITE setGame NOTIFY gameChanged)
    Q_PROPERTY(questory::MessageHub *messages MEMBER m_messages NOTIFY messagesChanged)
    Q_PROPERTY(QString encounterId READ encounterId WRITE setEncounterId NOTIFY encounterIdChanged)
    // False when no encounter has the id (for example once it was deleted).
    Q_PROPERTY(bool found READ found NOTIFY stateChanged)
    Q_PROPERTY(QString name READ name NOTIFY stateChanged)
    Q_PROPERTY(int round READ round NOTIFY stateChanged)
    // The acting combatant's name, "-" when there is none.
    Q_PROPERTY(QString currentName READ currentName NOTIFY stateChanged)
    // The acting combatant's initiative, 0 when there is none.
    Q_PROPERTY(int currentInitiative READ currentInitiative NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
    // The acting combatant's id, empty when there is none.
    Q_PROPERTY(QString currentId READ currentId NOTIFY stateChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY historyChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY historyChanged)

public:
    enum Role {
        CombatantIdRole = Qt::UserRole + 1,
        NameRole,
        InitiativeRole,
        CurrentHpRole,
        MaxHpRole,
        ArmorClassRole,
        IsPlayerRole,
        IsCurrentRole,
        IsFirstRole,
        IsDefeatedRole,
        // The stored condition texts (see CombatConditions for their display).
        ConditionsRole,
    };

    explicit CombatTracker(QObject *parent = nullptr);

    GameFacade *game() const { return m_game; }
    void setGame(GameFacade *game);
    void setStore(GameStore *store);
    void setMessages(MessageHub *messages) { m_messages = messages; }
    QString encounterId() const { return m_encounterId; }
    void setEncounterId(const QString &id);

    bool found() const { return m_encounter.has_value(); }
    QString name() const { return m_encounter ? m_encounter->name : QString(); }
    int round() const { return m_encounter ? m_encounter->round : 0; }
    QString currentName() const;
    int currentInitiative() const;
    int count() const { return int(m_order.size()); }
    QString currentId() const { return m_currentId; }
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    int undoDepth() const { return m_history.undoDepth(); }
    int redoDepth() const { return m_history.redoDepth(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The amount dialog's answer: 5 while the field was never edited, otherwise the whole
    // number typed (0 when it is none).
    Q_INVOKABLE static int amountFromText(const QString &text, bool edited);
    // The first key binding of a QKeySequence::StandardKey on this platform, as shown to
    // the user ("Ctrl+Z"); empty when it has none.
    Q_INVOKABLE static QString standardKeyText(int standardKey);

    // A non-zero amount goes to the store (a negative one works the other way round);
    // 0 does nothing. Failures go to the message bar.
    Q_INVOKABLE void applyDamage(const QString &combatantId, int amount);
    Q_INVOKABLE void applyHeal(const QString &combatantId, int amount);
    Q_INVOKABLE void nextTurn();
    Q_INVOKABLE void rollInitiative();
    Q_INVOKABLE void deleteCombat();
    // Adds a condition (an SRD condition by its stored key, or free text); a condition
    // the combatant already has, or blank text, changes nothing.
    Q_INVOKABLE void addCondition(const QString &combatantId, const QString &condition);
    // Removes every entry that stands for the condition.
    Q_INVOKABLE void removeCondition(const QString &combatantId, const QString &condition);
    // The combatant's stored conditions, empty when there is no such combatant.
    Q_INVOKABLE QStringList conditionsOf(const QString &combatantId) const;
    Q_INVOKABLE void removeCombatant(const QString &combatantId);
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();

    // The same actions, awaitable (true when the store accepted the change).
    [[nodiscard]] QCoro::Task<bool> damage(QString combatantId, int amount);
    [[nodiscard]] QCoro::Task<bool> heal(QString combatantId, int amount);
    [[nodiscard]] QCoro::Task<bool> advanceTurn();
    [[nodiscard]] QCoro::Task<bool> rollInitiativeForAll();
    [[nodiscard]] QCoro::Task<bool> remove();
    [[nodiscard]] QCoro::Task<bool> addConditionTo(QString combatantId, QString condition);
    [[nodiscard]] QCoro::Task<bool> removeConditionFrom(QString combatantId, QString condition);
    [[nodiscard]] QCoro::Task<bool> removeFromCombat(QString combatantId);
    // False when there is nothing to undo/redo, the step was refused because what it
    // changed was changed meanwhile elsewhere (the step is dropped and the message bar
    // says so), or the write failed.
    [[nodiscard]] QCoro::Task<bool> undoLast();
    [[nodiscard]] QCoro::Task<bool> redoLast();

Q_SIGNALS:
    void gameChanged();
    void messagesChanged();
    void encounterIdChanged();
    void stateChanged();
    void historyChanged();

private:
    void rebuild();
    CombatSnapshot snapshot() const;
    // Starts a store operation (which changes the store in memory at once), records the
    // step it made, then awaits its writes.
    QCoro::Task<bool> recorded(const std::function<QCoro::Task<>()> &start);
    QCoro::Task<bool> changeConditions(QString combatantId, const std::function<bool(QStringList &)> &change);
    // Writes the fields in which target differs from now.
    QCoro::Task<bool> restore(const CombatSnapshot &now, const CombatSnapshot &target);

    QPointer<GameFacade> m_game;
    QPointer<GameStore> m_store;
    QPointer<MessageHub> m_messages;
    QMetaObject::Connection m_connection;
    QString m_encounterId;
    std::optional<Encounter> m_encounter;
    QList<Combatant> m_order;
    QString m_currentId;
    CombatHistory m_history;
};

} // namespace questory
