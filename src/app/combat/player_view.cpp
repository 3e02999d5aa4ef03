/*
 * Builds the players' list for one encounter from the store. rebuild reads the encounter, asks the
 * hub which combatants are hidden, and resets the model with one row per listed combatant in
 * initiative order, keeping the name, round and acting row alongside. Every setter, the store's
 * changed signal and the hub's visibilityChanged for this encounter all end in rebuild, so the
 * rows follow the latest state. data hands out party members' hit points but reduces monsters to
 * the state key from monsterState.
 */
#include "app/combat/player_view.h"

#include "app/combat/player_view_hub.h"
#include "state/game_store.h"

#include <QKeySequence>

namespace questory {

// The checks run from the ends inward: 0 or less is Down even when maxHp is 0 or negative, and
// full or above is Unhurt. With maxHp 10, a currentHp of 5 gives 10 <= 10, which is Bloodied; 6
// gives 12 > 10, which is Wounded.
MonsterState monsterState(int currentHp, int maxHp)
{
    if (currentHp <= 0)
        return MonsterState::Down;
    if (currentHp >= maxHp)
        return MonsterState::Unhurt;
    // Exactly half counts as bloodied; 64 bits so that no doubling overflows.
    if (2 * qint64(currentHp) <= qint64(maxHp))
        return MonsterState::Bloodied;
    return MonsterState::Wounded;
}

QString monsterStateKey(MonsterState state)
{
    switch (state) {
    case MonsterState::Unhurt:
        return QStringLiteral("unhurt");
    case MonsterState::Wounded:
        return QStringLiteral("wounded");
    case MonsterState::Bloodied:
        return QStringLiteral("bloodied");
    case MonsterState::Down:
        return QStringLiteral("down");
    }
    // Reached only for a value outside the four named states; it gives an empty key.
    return {};
}

PlayerView::PlayerView(QObject *parent)
    : QAbstractListModel(parent)
{
}

void PlayerView::setGame(GameFacade *game)
{
    if (m_game == game)
        return;
    m_game = game;
    // The store comes from the facade, so clearing the game also detaches the store and empties
    // the rows.
    setStore(game ? &game->store() : nullptr);
    Q_EMIT gameChanged();
}

void PlayerView::setStore(GameStore *store)
{
    if (m_store == store)
        return;
    // The old connection goes first, so changes in a previous store no longer rebuild this view.
    disconnect(m_storeConnection);
    m_store = store;
    if (m_store)
        m_storeConnection = connect(m_store, &GameStore::changed, this, &PlayerView::rebuild);
    rebuild();
}

void PlayerView::setHub(PlayerViewHub *hub)
{
    if (m_hub == hub)
        return;
    disconnect(m_hubConnection);
    m_hub = hub;
    if (m_hub) {
        // m_encounterId is read when the signal arrives, so only changes to the encounter shown at
        // that moment cause a rebuild.
        m_hubConnection = connect(m_hub, &PlayerViewHub::visibilityChanged, this, [this](const QString &encounterId) {
            if (encounterId == m_encounterId)
                rebuild();
        });
    }
    rebuild();
    Q_EMIT hubChanged();
}

void PlayerView::setEncounterId(const QString &id)
{
    if (m_encounterId == id)
        return;
    m_encounterId = id;
    rebuild();
    Q_EMIT encounterIdChanged();
}

void PlayerView::setIncludeHidden(bool include)
{
    if (m_includeHidden == include)
        return;
    m_includeHidden = include;
    rebuild();
    Q_EMIT includeHiddenChanged();
}

void PlayerView::rebuild()
{
    const std::optional<Encounter> encounter =
        (m_store && !m_encounterId.isEmpty()) ? m_store->encounterById(m_encounterId) : std::nullopt;
    // Nothing is shown before the hidden sets are known: without them a spoiler could
    // flash by.
    const bool shown = encounter.has_value() && m_hub;
    // follow makes the hub track this encounter if it does not yet, so isHidden below has sets to
    // consult.
    if (shown)
        m_hub->follow(m_encounterId);

    // A full reset rather than row inserts and removals: the list is rebuilt from scratch on every
    // change.
    beginResetModel();
    m_rows.clear();
    m_currentName.clear();
    m_currentRow = -1;
    m_found = shown;
    m_name = shown ? encounter->name : QString();
    m_round = shown ? encounter->round : 0;
    if (shown) {
        const std::optional<Combatant> current = encounter->current();
        for (const Combatant &combatant : encounter->initiativeOrder()) {
            const bool hidden = m_hub->isHidden(m_encounterId, combatant.id);
            if (hidden && !m_includeHidden)
                continue;
            const bool isCurrent = current && current->id == combatant.id;
            if (isCurrent) {
                // The acting combatant's row is kept even when it is hidden and listed through
                // includeHidden, but its name stays out of currentName. When it is hidden and not
                // listed, currentRow stays -1.
                m_currentRow = int(m_rows.size());
                if (!hidden)
                    m_currentName = combatant.name;
            }
            m_rows.append(Row{combatant, isCurrent, hidden});
        }
    }
    endResetModel();
    // A single signal covers found, name, round, currentName, currentRow and count, and it is
    // emitted after every rebuild even when nothing differs.
    Q_EMIT stateChanged();
}

int PlayerView::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant PlayerView::data(const QModelIndex &index, int role) const
{
    // Rejects indexes from another model, rows out of range and child indexes before m_rows is
    // read.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    const Combatant &combatant = row.combatant;
    const MonsterState state = monsterState(combatant.currentHp, combatant.maxHp);
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return combatant.name;
    case CombatantIdRole:
        return combatant.id;
    case IsPlayerRole:
        return combatant.isPlayer;
    case IsCurrentRole:
        return row.current;
    case IsDefeatedRole:
        return combatant.currentHp <= 0;
    case CurrentHpRole:
        // Monsters report 0 here so their numbers never reach the screen, while IsDefeatedRole
        // still uses the real value.
        return combatant.isPlayer ? combatant.currentHp : 0;
    case MaxHpRole:
        return combatant.isPlayer ? combatant.maxHp : 0;
    case StateRole:
        return combatant.isPlayer ? QString() : monsterStateKey(state);
    case ConditionsRole: {
        // As stored: the window translates SRD conditions itself, so a language switch
        // shows at once.
        return combatant.conditions;
    }
    case HiddenRole:
        return row.hidden;
    default:
        return {};
    }
}

QHash<int, QByteArray> PlayerView::roleNames() const
{
    return {
        {CombatantIdRole, "combatantId"},
        {NameRole, "name"},
        {IsPlayerRole, "isPlayer"},
        {IsCurrentRole, "isCurrent"},
        {IsDefeatedRole, "isDefeated"},
        {CurrentHpRole, "currentHp"},
        {MaxHpRole, "maxHp"},
        {StateRole, "monsterState"},
        {ConditionsRole, "conditions"},
        {HiddenRole, "hidden"},
    };
}

QStringList PlayerView::fullScreenKeys()
{
    QStringList keys{QStringLiteral("F11")};
    // Platform bindings are added as portable text, skipping empty ones and any already listed, so
    // F11 appears once even when the platform binds it too.
    for (const QKeySequence &sequence : QKeySequence::keyBindings(QKeySequence::FullScreen)) {
        const QString text = sequence.toString(QKeySequence::PortableText);
        if (!text.isEmpty() && !keys.contains(text))
            keys.append(text);
    }
    return keys;
}

} // namespace questory
