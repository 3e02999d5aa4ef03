/*
 * Implements JSON conversion for ability scores and characters, plus hit point changes.
 * Character::fromJson passes the nested abilities value to AbilityScores::fromJson, or a null Json
 * when the key is absent. toJson writes the same keys back and writes absent avatars as JSON null.
 * damage and heal both go through clampedHp, so these two calls keep currentHp between 0 and
 * maxHp.
 */
#include "models/character.h"

#include <algorithm>
#include <limits>

namespace questory {

namespace {

// Adds without overflowing, then keeps the result between 0 and maxHp. A record
// read with a negative maximum (never written by the program) settles at 0.
int clampedHp(int current, qint64 delta, int maxHp)
{
    // Example with maxHp 20: current 15 and delta 12 give 27, which is clamped to 20; current 5
    // and delta -8 give -3, which is clamped to 0.
    const qint64 next = qint64(current) + delta;
    return int(std::clamp<qint64>(next, 0, std::max(maxHp, 0)));
}

} // namespace

AbilityScores AbilityScores::fromJson(const Json &objectOrNull)
{
    AbilityScores a;
    if (objectOrNull.is_null())
        return a;
    json::requireObject(objectOrNull, "abilities");
    a.str = json::readInt(objectOrNull, "str", 10);
    a.dex = json::readInt(objectOrNull, "dex", 10);
    a.con = json::readInt(objectOrNull, "con", 10);
    a.intel = json::readInt(objectOrNull, "int", 10);
    a.wis = json::readInt(objectOrNull, "wis", 10);
    a.cha = json::readInt(objectOrNull, "cha", 10);
    return a;
}

Json AbilityScores::toJson() const
{
    Json o = Json::object();
    o["str"] = str;
    o["dex"] = dex;
    o["con"] = con;
    o["int"] = intel;
    o["wis"] = wis;
    o["cha"] = cha;
    return o;
}

int AbilityScores::modifier(int score)
{
    // Rounds towards minus infinity: 9 gives -1, not 0.
    const qint64 diff = qint64(score) - 10;
    // Example: score 7 gives diff -3, and -((3 + 1) / 2) = -2, the floor of -1.5; score 15 gives 5
    // / 2 = 2. The 64-bit diff keeps the negation from overflowing at INT_MIN.
    return int(diff >= 0 ? diff / 2 : -((-diff + 1) / 2));
}

Character Character::fromJson(const Json &object)
{
    json::requireObject(object, "character");
    Character c;
    c.id = json::readId(object);
    c.campaignId = json::readString(object, "campaignId", QString());
    c.name = json::readString(object, "name", defaultRecordName);
    c.race = json::readString(object, "race", QString());
    c.className = json::readString(object, "className", QString());
    c.subclass = json::readString(object, "subclass", QString());
    c.level = json::readInt(object, "level", 1);
    c.maxHp = json::readInt(object, "maxHp", 10);
    c.currentHp = json::readInt(object, "currentHp", 10);
    c.armorClass = json::readInt(object, "armorClass", 10);
    c.speed = json::readInt(object, "speed", 30);
    const auto abilities = object.find("abilities");
    // A missing key is passed on as null Json, which AbilityScores::fromJson turns into all tens;
    // a value that is present but not an object is rejected by requireObject there.
    c.abilities = AbilityScores::fromJson(abilities == object.end() ? Json() : *abilities);
    c.inspiration = json::readBool(object, "inspiration", false);
    c.isNpc = json::readBool(object, "isNpc", false);
    c.notes = json::readString(object, "notes", QString());
    c.avatarPath = json::readOptionalString(object, "avatarPath");
    c.avatarData = json::readOptionalString(object, "avatarData");
    return c;
}

Json Character::toJson() const
{
    Json o = Json::object();
    o["id"] = id.toStdString();
    o["campaignId"] = campaignId.toStdString();
    o["name"] = name.toStdString();
    o["race"] = race.toStdString();
    o["className"] = className.toStdString();
    o["subclass"] = subclass.toStdString();
    o["level"] = level;
    o["maxHp"] = maxHp;
    o["currentHp"] = currentHp;
    o["armorClass"] = armorClass;
    o["speed"] = speed;
    o["abilities"] = abilities.toJson();
    o["inspiration"] = inspiration;
    o["isNpc"] = isNpc;
    o["notes"] = notes.toStdString();
    // An absent avatar is written as JSON null rather than as an empty string, so
    // readOptionalString reads it back as nullopt.
    o["avatarPath"] = avatarPath ? Json(avatarPath->toStdString()) : Json();
    o["avatarData"] = avatarData ? Json(avatarData->toStdString()) : Json();
    return o;
}

void Character::damage(int amount)
{
    // The amount is negated in 64 bits so that negating INT_MIN cannot overflow; a negative amount
    // therefore heals.
    currentHp = clampedHp(currentHp, -qint64(amount), maxHp);
}

void Character::heal(int amount)
{
    currentHp = clampedHp(currentHp, amount, maxHp);
}

} // namespace questory
