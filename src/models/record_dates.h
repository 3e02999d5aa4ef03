#pragma once

#include "utils/date_time.h"
#include "utils/json.h"

namespace questory {

// A record's date field: the current time when missing, null or not a valid date;
// a value that is not text makes the record unreadable.
inline DateTime readRecordDate(const Json &object, const char *key)
{
    const auto text = json::readOptionalString(object, key);
    if (!text)
        return DateTime::now();
    return DateTime::parse(*text).value_or(DateTime::now());
}

} // namespace questory
