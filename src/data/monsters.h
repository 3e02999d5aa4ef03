#pragma once

#include "utils/json.h"

#include <QList>
#include <QObject>
#include <QCoro/QCoroTask>

namespace questory {

// A stat block from which monster combatants are made: an SRD catalogue entry or one
// of the user's own monsters.
class MonsterTemplate
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int ac MEMBER ac)
    Q_PROPERTY(int hp MEMBER hp)
    Q_PROPERTY(int dexMod MEMBER dexMod)
    Q_PROPERTY(QString challengeRating MEMBER challengeRating)
    Q_PROPERTY(QString size MEMBER size)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(bool isCustom MEMBER isCustom)

public:
    QString id;
    QString name;
    int ac = 10;
    int hp = 1;
    int dexMod = 0;
    QString challengeRating;
    QString size;
    QString type;
    bool isCustom = false;

    // The challenge rating comes from "challengeRating", else from "cr".
    static MonsterTemplate fromJson(const Json &object);
    Json toJson() const;

    // Names, types and sizes as shown in the interface language.
    QString displayName(bool italian) const;
    QString displayType(bool italian) const;
    QString displaySize(bool italian) const;

    friend bool operator==(const MonsterTemplate &, const MonsterTemplate &) = default;
};

inline const QString srdCatalogResource = QStringLiteral(":/assets/data/srd_monsters.json");

// Reads the catalogue text: a JSON array of template objects, in file order.
// Throws FormatError "Il catalogo SRD dei mostri non è valido." when the text is not an
// array and "Voce non valida nel catalogo SRD." for an element that is not an object.
QList<MonsterTemplate> parseSrdMonsterCatalog(const QByteArray &text);

// Loads the bundled SRD catalogue (or the file at path).
[[nodiscard]] QCoro::Task<QList<MonsterTemplate>> loadSrdMonsterCatalog(QString path = srdCatalogResource);

} // namespace questory

Q_DECLARE_METATYPE(questory::MonsterTemplate)
