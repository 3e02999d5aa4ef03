/*
 * Declares the session list. count and refill are the base class's hooks, so rowCount, store
 * wiring and resets come from CampaignScopedListModel, while this class holds only the sessions
 * and their roles.
 */
#pragma once

#include "models/session.h"

#include "app/game_facade.h"
#include "app/campaign_scoped_list_model.h"
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace questory {


class GameStore;

// The sessions of one campaign, highest number first. Rebuilt whenever the store changes.
class SessionListModel : public CampaignScopedListModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Role {
        // Roles start after Qt::UserRole, so they never collide with Qt's own roles.
        SessionIdRole = Qt::UserRole + 1,
        NumberRole,
        TitleRole,
        DateRole,
        SummaryRole,
        NotesRole,
        LootRole,
        SessionRole,
    };

    explicit SessionListModel(QObject *parent = nullptr);


    int count() const override { return int(m_sessions.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void refill(const GameStore *store, const QString &campaignId) override;

    QList<Session> m_sessions;
};

} // namespace questory
