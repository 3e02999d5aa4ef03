/*
 * Converts a Session log entry to and from JSON: fromJson requires an object and reads each field
 * with a fallback value, and toJson writes every field back with the date as ISO text.
 */
#include "models/session.h"

#include "models/record_dates.h"

namespace questory {

Session Session::fromJson(const Json &object)
{
    json::requireObject(object, "session");
    Session s;
    s.id = json::readId(object);
    s.campaignId = json::readString(object, "campaignId", QString());
    s.number = json::readInt(object, "number", 1);
    s.title = json::readString(object, "title", QString());
    // An unparsable date is not kept: it is replaced by the current time, so saving the record
    // again stores that new time.
    s.date = readRecordDate(object, "date");
    s.summary = json::readString(object, "summary", QString());
    s.notes = json::readString(object, "notes", QString());
    s.loot = json::readString(object, "loot", QString());
    return s;
}

Json Session::toJson() const
{
    Json o = Json::object();
    o["id"] = id.toStdString();
    o["campaignId"] = campaignId.toStdString();
    o["number"] = number;
    o["title"] = title.toStdString();
    o["date"] = date.toIsoString().toStdString();
    o["summary"] = summary.toStdString();
    o["notes"] = notes.toStdString();
    o["loot"] = loot.toStdString();
    return o;
}

} // namespace questory
