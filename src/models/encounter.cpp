/*
 * Implements JSON conversion for combatants and encounters, plus the turn bookkeeping. Each nested
 * combatant is read through Combatant::fromJson, so one unreadable combatant makes the whole
 * encounter unreadable. turnIndex counts positions in the initiative order, not in the stored
 * list. current() sorts a copy on each call and indexes into it, nextTurn() only compares against
 * the list size, and sortByInitiative() stores that order so both views agree.
 */
#include "models/encounter.h"

#include <QRegularExpression>
#include <algorithm>

namespace questory {

Combatant Combatant::fromJson(const Json &object)
{
    json::requireObject(object, "combatant");
    Combatant c;
    c.id = json::readId(object);
    c.name = json::readString(object, "name", QString());
    c.initiative = json::readInt(object, "initiative", 0);
    c.maxHp = json::readInt(object, "maxHp", 1);
    c.currentHp = json::readInt(object, "currentHp", 1);
    c.armorClass = json::readInt(object, "armorClass", 10);
    c.dexMod = json::readInt(object, "dexMod", 0);
    c.isPlayer = json::readBool(object, "isPlayer", false);
    c.characterId = json::readOptionalString(object, "characterId");
    const auto conditions = object.find("conditions");
    // A missing or null list leaves no conditions; any other value that is not an array throws.
    if (conditions != object.end() && !conditions->is_null()) {
        if (!conditions->is_array())
            throw FormatError(QStringLiteral("Campo \"conditions\": attesa una lista."));
        for (const auto &item : *conditions)
            c.conditions.append(item.is_string() ? json::toQString(item) : QString::fromStdString(item.dump()));
    }
    return c;
}

Json Combatant::toJson() const
{
    Json o = Json::object();
    o["id"] = id.toStdString();
    o["name"] = name.toStdString();
    o["initiative"] = initiative;
    o["maxHp"] = maxHp;
    o["currentHp"] = currentHp;
    o["armorClass"] = armorClass;
    o["dexMod"] = dexMod;
    o["isPlayer"] = isPlayer;
    o["characterId"] = characterId ? Json(characterId->toStdString()) : Json();
    Json list = Json::array();
    for (const auto &condition : conditions)
        list.push_back(condition.toStdString());
    o["conditions"] = std::move(list);
    return o;
}

QString Encounter::_datedDefaultName(const QString &name)
{
    // Built once as a function-local static. Group 1 holds the word for the slash-dated names, and
    // group 2 holds the word for the dotted Kampf form.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(Combattimento|Combat|Combate)\s+\d{1,2}/\d{1,2}$|^(Kampf)\s+\d{1,2}\.\d{1,2}$)"));
    const auto match = pattern.match(name);
    if (!match.hasMatch())
        return name;
    // Only one alternative can match, so an empty group 1 means the dotted form matched.
    return match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
}

Encounter Encounter::fromJson(const Json &object)
{
    json::requireObject(object, "encounter");
    Encounter e;
    e.id = json::readId(object);
    e.campaignId = json::readString(object, "campaignId", QString());
    e.name = _datedDefaultName(json::readString(object, "name", QStringLiteral("Combattimento")));
    const auto combatants = object.find("combatants");
    if (combatants != object.end() && !combatants->is_null()) {
        if (!combatants->is_array())
            throw FormatError(QStringLiteral("Campo \"combatants\": attesa una lista."));
        for (const auto &item : *combatants)
            e.combatants.append(Combatant::fromJson(item));
    }
    e.round = json::readInt(object, "round", 1);
    e.turnIndex = json::readInt(object, "turnIndex", 0);
    return e;
}

Json Encounter::toJson() const
{
    Json o = Json::object();
    o["id"] = id.toStdString();
    o["campaignId"] = campaignId.toStdString();
    o["name"] = name.toStdString();
    o["round"] = round;
    o["turnIndex"] = turnIndex;
    Json list = Json::array();
    for (const auto &combatant : combatants)
        list.push_back(combatant.toJson());
    o["combatants"] = std::move(list);
    return o;
}

QList<Combatant> Encounter::initiativeOrder() const
{
    QList<Combatant> order = combatants;
    // stable_sort keeps the stored order among combatants tied on both keys. For example,
    // initiatives 12, 18, 12 with DEX 1, 0, 3 give 18 first, then the 12 with DEX 3, then the 12
    // with DEX 1.
    std::stable_sort(order.begin(), order.end(), [](const Combatant &a, const Combatant &b) {
        if (a.initiative != b.initiative)
            return a.initiative > b.initiative;
        return a.dexMod > b.dexMod;
    });
    return order;
}

std::optional<Combatant> Encounter::current() const
{
    if (combatants.isEmpty())
        return std::nullopt;
    const auto order = initiativeOrder();
    // The range check lets a negative or stale index from a loaded record fall back to the top of
    // the order.
    if (turnIndex >= 0 && turnIndex < order.size())
        return order.at(turnIndex);
    return order.first();
}

void Encounter::sortByInitiative()
{
    combatants = initiativeOrder();
    turnIndex = 0;
}

void Encounter::nextTurn()
{
    if (combatants.isEmpty())
        return;
    // Widened to 64 bits so that turnIndex + 1 cannot overflow at INT_MAX. Example with 3
    // combatants: index 1 moves to 2, while index 2 wraps to 0 and round goes up by one.
    if (qint64(turnIndex) + 1 < combatants.size()) {
        ++turnIndex;
    } else {
        turnIndex = 0;
        ++round;
    }
}

} // namespace questory
