#pragma once

#include "models/campaign.h"

#include "app/game_facade.h"
#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace questory {


class GameStore;

// All campaigns in the store's order (newest first), each with the number of its
// characters and sessions. Rebuilt whenever the store changes.
class CampaignListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(questory::GameFacade *game READ game WRITE setGame NOTIFY gameChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        CampaignIdRole = Qt::UserRole + 1,
        NameRole,
        EditionLabelRole,
        DmNameRole,
        DescriptionRole,
        CharacterCountRole,
        SessionCountRole,
        CampaignRole,
    };

    explicit CampaignListModel(QObject *parent = nullptr);

    GameFacade *game() const { return m_game; }
    void setGame(GameFacade *game);
    // For C++ users that hold the store itself.
    void setStore(GameStore *store);

    int count() const { return int(m_rows.size()); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void gameChanged();
    void countChanged();

private:
    struct Row
    {
        Campaign campaign;
        int characterCount = 0;
        int sessionCount = 0;
    };

    void rebuild();

    QPointer<GameFacade> m_game;
    QPointer<GameStore> m_store;
    QMetaObject::Connection m_connection;
    QList<Row> m_rows;
};

} // namespace questory
