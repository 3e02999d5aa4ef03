/*
 * Exposes one campaign's sessions to QML as a flat list model. setGame hands over the game's
 * store, setStore subscribes to that store's changed signal, and each change of store, campaign id
 * or store content runs rebuild, which resets the whole model from sessionsOf. The connection
 * handle is kept so that switching stores first drops the old subscription. countChanged fires
 * only when the row count actually differs.
 */
#include "app/session_list_model.h"

#include "app/game_facade.h"
#include "state/game_store.h"

namespace questory {

SessionListModel::SessionListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

// An unchanged game returns early so no signal fires; a null game clears the store and so empties
// the list.
void SessionListModel::setGame(GameFacade *game)
{
    if (m_game == game)
        return;
    m_game = game;
    setStore(game ? &game->store() : nullptr);
    Q_EMIT gameChanged();
}

void SessionListModel::setStore(GameStore *store)
{
    if (m_store == store)
        return;
    // Disconnecting before reassigning keeps the previous store's changed signal from rebuilding
    // this model; disconnecting the default, empty connection does nothing.
    disconnect(m_connection);
    m_store = store;
    if (m_store)
        m_connection = connect(m_store, &GameStore::changed, this, &SessionListModel::rebuild);
    // The rebuild runs even for a null store, so the rows of the old store are cleared at once.
    rebuild();
}

void SessionListModel::setCampaignId(const QString &campaignId)
{
    if (m_campaignId == campaignId)
        return;
    m_campaignId = campaignId;
    // The rows are rebuilt before campaignIdChanged, so handlers of that signal already see the
    // new campaign's sessions.
    rebuild();
    Q_EMIT campaignIdChanged();
}

void SessionListModel::rebuild()
{
    // count is taken before the reset, so a rebuild that keeps the same number of rows, say 3
    // before and 3 after, emits no countChanged, though the rows themselves are reset.
    const int before = count();
    beginResetModel();
    // Without a store or with an empty campaign id the model holds no rows.
    m_sessions = (m_store && !m_campaignId.isEmpty()) ? m_store->sessionsOf(m_campaignId) : QList<Session>();
    endResetModel();
    if (before != count())
        Q_EMIT countChanged();
}

int SessionListModel::rowCount(const QModelIndex &parent) const
{
    // Only the invisible root has children; a valid parent is a row, which has none.
    return parent.isValid() ? 0 : count();
}

QVariant SessionListModel::data(const QModelIndex &index, int role) const
{
    // checkIndex rejects indexes of other models, rows out of range and child indexes, so at()
    // below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Session &session = m_sessions.at(index.row());
    switch (role) {
    // DisplayRole and TitleRole give the same value, so views that use no custom role still show
    // the title.
    case Qt::DisplayRole:
    case TitleRole:
        return session.title;
    case SessionIdRole:
        return session.id;
    case NumberRole:
        return session.number;
    case DateRole:
        return session.dateTime();
    case SummaryRole:
        return session.summary;
    case NotesRole:
        return session.notes;
    case LootRole:
        return session.loot;
    case SessionRole:
        // The whole Session as one value, for screens that need every field together.
        return QVariant::fromValue(session);
    default:
        return {};
    }
}

// The QML property names of the roles; DisplayRole gets no name here, so QML reads the title as
// title.
QHash<int, QByteArray> SessionListModel::roleNames() const
{
    return {
        {SessionIdRole, "sessionId"},
        {NumberRole, "number"},
        {TitleRole, "title"},
        {DateRole, "date"},
        {SummaryRole, "summary"},
        {NotesRole, "notes"},
        {LootRole, "loot"},
        {SessionRole, "session"},
    };
}

} // namespace questory
