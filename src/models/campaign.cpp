/*
 * Converts a Campaign to and from its JSON record: fromJson requires an object and reads each
 * field with a fallback value, and toJson writes every field back as text, with the edition as its
 * stored id and the creation date as ISO text.
 */
#include "models/campaign.h"

#include "models/record_dates.h"

namespace questory {

Campaign Campaign::fromJson(const Json &object)
{
    json::requireObject(object, "campaign");
    Campaign c;
    c.id = json::readId(object);
    c.name = json::readString(object, "name", defaultRecordName);
    // An empty or unknown edition id becomes dnd5e through the fallback in fromId.
    c.edition = game_edition::fromId(json::readString(object, "edition", QString()));
    c.dmName = json::readString(object, "dmName", QString());
    c.description = json::readString(object, "description", QString());
    c.createdAt = readRecordDate(object, "createdAt");
    return c;
}

Json Campaign::toJson() const
{
    Json o = Json::object();
    o["id"] = id.toStdString();
    o["name"] = name.toStdString();
    o["edition"] = editionId().toStdString();
    o["dmName"] = dmName.toStdString();
    o["description"] = description.toStdString();
    o["createdAt"] = createdAt.toIsoString().toStdString();
    return o;
}

} // namespace questory
