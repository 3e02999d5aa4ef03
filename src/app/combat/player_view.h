#pragma once

#include "models/encounter.h"

#include "app/combat/player_view_hub.h"
#include "app/game_facade.h"

#include <QAbstractListModel>
#include <QPointer>
#include <optional>
#include <QtQml/qqmlregistration.h>

namespace questory {

class GameStore;

// How a monster looks to the players: a word, never its numbers.
enum class MonsterState {
    Unhurt,   // full hit points (or more)
    Wounded,  // below full, above half
    Bloodied, // at half or below, above 0
    Down,     // 0 or below
};

MonsterState monsterState(int currentHp, int maxHp);
// "unhurt", "wounded", "bloodied", "down": the screens turn these into words.
QString monsterStateKey(MonsterState state);

// What the players' screen shows of one encounter: its name, round and whose turn it
// is, and the combatants the game master has not hidden, in initiative order. Party
// members carry their hit points; monsters only their state word. Follows the store
// and the hidden sets live. With includeHidden, the hidden ones are listed too (marked
// "hidden"), which is the game master's list for showing and hiding them.
class PlayerView : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(questory::GameFacade *game READ game WRITE setGame NOTIFY gameChanged)
    Q_PROPERTY(questory::PlayerViewHub *hub READ hub WRITE setHub NOTIFY hubChanged)
    Q_PROPERTY(QString encounterId READ encounterId WRITE setEncounterId NOTIFY encounterIdChanged)
    Q_PROPERTY(bool includeHidden READ includeHidden WRITE setIncludeHidden NOTIFY includeHiddenChanged)
    Q_PROPERTY(bool found READ found NOTIFY stateChanged)
    Q_PROPERTY(QString name READ name NOTIFY stateChanged)
    Q_PROPERTY(int round READ round NOTIFY stateChanged)
    // The acting combatant's name; empty when there is none or the players may not see it.
    Q_PROPERTY(QString currentName READ currentName NOTIFY stateChanged)
    // The row of the acting combatant, -1 when it is not listed.
    Q_PROPERTY(int currentRow READ currentRow NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)

public:
    enum Role {
        CombatantIdRole = Qt::UserRole + 1,
        NameRole,
        IsPlayerRole,
        IsCurrentRole,
        IsDefeatedRole,
        // Party members only; 0 for monsters, whose numbers never leave this model.
        CurrentHpRole,
        MaxHpRole,
        // Monsters only ("unhurt", "wounded", "bloodied", "down"); empty for party members.
        StateRole,
        ConditionsRole,
        HiddenRole,
    };

    explicit PlayerView(QObject *parent = nullptr);

    GameFacade *game() const { return m_game; }
    void setGame(GameFacade *game);
    void setStore(GameStore *store);
    PlayerViewHub *hub() const { return m_hub; }
    void setHub(PlayerViewHub *hub);
    QString encounterId() const { return m_encounterId; }
    void setEncounterId(const QString &id);
    bool includeHidden() const { return m_includeHidden; }
    void setIncludeHidden(bool include);

    bool found() const { return m_found; }
    QString name() const { return m_name; }
    int round() const { return m_round; }
    QString currentName() const { return m_currentName; }
    int currentRow() const { return m_currentRow; }
    int count() const { return int(m_rows.size()); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The keys that switch the player view into and out of full screen: F11 and the
    // platform's own full-screen keys, each once (a key bound twice would be ambiguous).
    Q_INVOKABLE static QStringList fullScreenKeys();

Q_SIGNALS:
    void gameChanged();
    void hubChanged();
    void encounterIdChanged();
    void includeHiddenChanged();
    void stateChanged();

private:
    struct Row
    {
        Combatant combatant;
        bool current = false;
        bool hidden = false;
    };

    void rebuild();

    QPointer<GameFacade> m_game;
    QPointer<GameStore> m_store;
    QPointer<PlayerViewHub> m_hub;
    QMetaObject::Connection m_storeConnection;
    QMetaObject::Connection m_hubConnection;
    QString m_encounterId;
    bool m_includeHidden = false;
    bool m_found = false;
    QString m_name;
    int m_round = 0;
    QString m_currentName;
    int m_currentRow = -1;
    QList<Row> m_rows;
};

} // namespace questory
