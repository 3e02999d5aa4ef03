/*
 * Fills the session list from the store for the campaign the base class holds, and maps each
 * session field to a QML role. The rows keep the order that sessionsOf returns.
 */
#include "app/campaigns/session_list_model.h"

#include "app/game_facade.h"
#include "state/game_store.h"

namespace questory {

SessionListModel::SessionListModel(QObject *parent)
    : CampaignScopedListModel(parent)
{
}

void SessionListModel::refill(const GameStore *store, const QString &campaignId)
{
    // A null store, passed while no store or campaign is set, leaves the list empty.
    m_sessions = store ? store->sessionsOf(campaignId) : QList<Session>();
}

QVariant SessionListModel::data(const QModelIndex &index, int role) const
{
    // Invalid, out-of-range or child indexes give an empty QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Session &session = m_sessions.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return session.title;
    case SessionIdRole:
        return session.id;
    case NumberRole:
        return session.number;
    case DateRole:
        // DateRole gives the value of session.dateTime() rather than a stored field.
        return session.dateTime();
    case SummaryRole:
        return session.summary;
    case NotesRole:
        return session.notes;
    case LootRole:
        return session.loot;
    case SessionRole:
        return QVariant::fromValue(session);
    default:
        return {};
    }
}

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
