/*
 * Converts monster templates between their JSON objects and C++ values, passes display names,
 * types and sizes through ItalianDndTerms, and reads the SRD catalogue. parseSrdMonsterCatalog
 * parses the whole text and builds one template per array element through fromJson.
 * loadSrdMonsterCatalog only opens the file and hands its bytes to that parser.
 */
#include "data/monsters.h"

#include "data/italian_dnd_terms.h"

#include <QFile>

namespace questory {

MonsterTemplate MonsterTemplate::fromJson(const Json &object)
{
    json::requireObject(object, "monster");
    MonsterTemplate m;
    m.id = json::readId(object);
    m.name = json::readString(object, "name", QString());
    // These defaults match the member initialisers, so a missing key leaves the same value that a
    // default-constructed template has.
    m.ac = json::readInt(object, "ac", 10);
    m.hp = json::readInt(object, "hp", 1);
    m.dexMod = json::readInt(object, "dexMod", 0);
    // Both keys are checked for their type even when the first one wins.
    const auto cr = json::readOptionalString(object, "cr");
    // "challengeRating" wins over "cr"; an object with neither gets an empty rating.
    m.challengeRating = json::readOptionalString(object, "challengeRating").value_or(cr.value_or(QString()));
    m.size = json::readString(object, "size", QString());
    m.type = json::readString(object, "type", QString());
    m.isCustom = json::readBool(object, "isCustom", false);
    return m;
}

Json MonsterTemplate::toJson() const
{
    Json o = Json::object();
    o["id"] = id.toStdString();
    o["name"] = name.toStdString();
    o["ac"] = ac;
    o["hp"] = hp;
    o["dexMod"] = dexMod;
    // The rating is written only under "challengeRating", so a template read from "cr" is saved
    // back under that key.
    o["challengeRating"] = challengeRating.toStdString();
    o["size"] = size.toStdString();
    o["type"] = type.toStdString();
    o["isCustom"] = isCustom;
    return o;
}

QString MonsterTemplate::displayName(bool italian) const
{
    // A custom monster's name is the user's own text and is shown as typed; its type and size are
    // still translated.
    return isCustom ? name : ItalianDndTerms::monsterName(name, italian);
}

QString MonsterTemplate::displayType(bool italian) const
{
    return ItalianDndTerms::monsterType(type, italian);
}

QString MonsterTemplate::displaySize(bool italian) const
{
    return ItalianDndTerms::monsterSize(size, italian);
}

QList<MonsterTemplate> parseSrdMonsterCatalog(const QByteArray &text)
{
    const Json document = json::parse(text);
    if (!document.is_array())
        throw FormatError(QStringLiteral("Il catalogo SRD dei mostri non è valido."));
    QList<MonsterTemplate> templates;
    templates.reserve(qsizetype(document.size()));
    // A single non-object element throws, so no partial list is ever returned.
    for (const auto &entry : document) {
        if (!entry.is_object())
            throw FormatError(QStringLiteral("Voce non valida nel catalogo SRD."));
        templates.append(MonsterTemplate::fromJson(entry));
    }
    return templates;
}

// path is taken by value so that the coroutine frame owns its own copy for the whole life of the
// task.
QCoro::Task<QList<MonsterTemplate>> loadSrdMonsterCatalog(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FormatError(QStringLiteral("Impossibile leggere il catalogo SRD dei mostri: %1").arg(file.errorString()));
    co_return parseSrdMonsterCatalog(file.readAll());
}

} // namespace questory
