#pragma once

#include "models/campaign.h"
#include "models/character.h"

#include "app/game_facade.h"
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace questory {

class GameStore;

// The figures of the information tab for one campaign: the tiles, the party rows and
// the campaign summary text. Recomputed whenever the store or the language changes;
// it changes no data.
class PartySummary : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(questory::GameFacade *game READ game WRITE setGame NOTIFY gameChanged)
    Q_PROPERTY(QString campaignId READ campaignId WRITE setCampaignId NOTIFY campaignIdChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)

    Q_PROPERTY(int playerCount READ playerCount NOTIFY updated)
    Q_PROPERTY(int sessionCount READ sessionCount NOTIFY updated)
    Q_PROPERTY(int encounterCount READ encounterCount NOTIFY updated)
    Q_PROPERTY(int healthyCount READ healthyCount NOTIFY updated)
    // "4.5", "3.0", or "-" without player characters.
    Q_PROPERTY(QString averageLevelText READ averageLevelText NOTIFY updated)
    // "7 / 30", or "-" when the maximum hit points add up to 0.
    Q_PROPERTY(QString partyHpText READ partyHpText NOTIFY updated)
    // [{ name, subtitle, healthy, inspiration }] for the party sheet, in stored order.
    Q_PROPERTY(QVariantList partyRows READ partyRows NOTIFY updated)
    // Rows of three texts; the first row is the heading.
    Q_PROPERTY(QVariantList referenceRows READ referenceRows NOTIFY languageChanged)

public:
    explicit PartySummary(QObject *parent = nullptr);

    GameFacade *game() const { return m_game; }
    void setGame(GameFacade *game);
    void setStore(GameStore *store);
    QString campaignId() const { return m_campaignId; }
    void setCampaignId(const QString &campaignId);
    QString language() const { return m_language; }
    void setLanguage(const QString &language);

    int playerCount() const { return int(m_players.size()); }
    int sessionCount() const { return m_sessionCount; }
    int encounterCount() const { return m_encounterCount; }
    int healthyCount() const;
    QString averageLevelText() const;
    QString partyHpText() const;
    QVariantList partyRows() const;
    QVariantList referenceRows() const;

    // Campaign, ruleset and DM lines, an empty line, "Characters:" and the characters as
    // two-space indented JSON with the display language's labels as keys.
    static QString buildSummaryText(const Campaign &campaign, const QList<Character> &characters, bool italian);
    Q_INVOKABLE QString summaryText() const;
    // Puts the summary text on the system clipboard.
    Q_INVOKABLE void copySummary() const;

Q_SIGNALS:
    void gameChanged();
    void campaignIdChanged();
    void languageChanged();
    void updated();

private:
    void rebuild();

    QPointer<GameFacade> m_game;
    QPointer<GameStore> m_store;
    QMetaObject::Connection m_connection;
    QString m_campaignId;
    QString m_language;
    QList<Character> m_players;
    int m_sessionCount = 0;
    int m_encounterCount = 0;
};

} // namespace questory
