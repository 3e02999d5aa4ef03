#pragma once

#include "models/character.h"

#include "app/game_facade.h"
#include "app/campaign_scoped_list_model.h"
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace questory {

class GameStore;

// The characters of one campaign as the character list shows them: player characters
// first, then non-player characters, each group by lower-case name. Rebuilt whenever
// the store changes or the display language does.
class CharacterListModel : public CampaignScopedListModel
{
    Q_OBJECT
    QML_ELEMENT
    // The display language code; "it" shows species and classes in Italian.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)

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

    QString language() const { return m_language; }
    void setLanguage(const QString &language);

    int count() const override { return int(m_characters.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Player characters before non-player characters, then by name in lower case.
    static void sortForList(QList<Character> &characters);
    // (level - 1) / 4 rounded towards zero, plus 2.
    static int proficiencyBonus(int level);
    // Species • class • "Lvl. N" • "NPC", skipping empty parts.
    static QString classLine(const Character &character, bool italian);

Q_SIGNALS:
    void languageChanged();

private:
    void refill(const GameStore *store, const QString &campaignId) override;

    QString m_language;
    QList<Character> m_characters;
    QStringList m_classLines;
};

} // namespace questory
