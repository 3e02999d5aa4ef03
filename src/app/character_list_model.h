#pragma once

#include "models/character.h"

#include "app/game_facade.h"
#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace questory {

class GameStore;

// The characters of one campaign as the character list shows them: player characters
// first, then non-player characters, each group by lower-case name. Rebuilt whenever
// the store changes or the display language does.
class CharacterListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(questory::GameFacade *game READ game WRITE setGame NOTIFY gameChanged)
    Q_PROPERTY(QString campaignId READ campaignId WRITE setCampaignId NOTIFY campaignIdChanged)
    // The display language code; "it" shows species and classes in Italian.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        CharacterIdRole = Qt::UserRole + 1,
        NameRole,
        ClassLineRole,
        ProficiencyBonusRole,
        PassivePerceptionRole,
        CurrentHpRole,
        MaxHpRole,
        ArmorClassRole,
        InspirationRole,
        IsNpcRole,
        AvatarPathRole,
        AvatarDataRole,
        AbilitiesRole,
        CharacterRole,
    };

    explicit CharacterListModel(QObject *parent = nullptr);

    GameFacade *game() const { return m_game; }
    void setGame(GameFacade *game);
    void setStore(GameStore *store);
    QString campaignId() const { return m_campaignId; }
    void setCampaignId(const QString &campaignId);
    QString language() const { return m_language; }
    void setLanguage(const QString &language);

    int count() const { return int(m_characters.size()); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Player characters before non-player characters, then by name in lower case.
    static void sortForList(QList<Character> &characters);
    // (level - 1) / 4 rounded towards zero, plus 2.
    static int proficiencyBonus(int level);
    // Species • class • "Lvl. N" • "NPC", skipping empty parts.
    static QString classLine(const Character &character, bool italian);

Q_SIGNALS:
    void gameChanged();
    void campaignIdChanged();
    void languageChanged();
    void countChanged();

private:
    void rebuild();

    QPointer<GameFacade> m_game;
    QPointer<GameStore> m_store;
    QMetaObject::Connection m_connection;
    QString m_campaignId;
    QString m_language;
    QList<Character> m_characters;
    QStringList m_classLines;
};

} // namespace questory
