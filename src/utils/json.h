#pragma once

#include "utils/errors.h"

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>

namespace questory {

// Stored and wire forms keep their members in the order they were written.
using Json = nlohmann::ordered_json;

namespace json {

QString toQString(const Json &value);
Json fromQString(const QString &text);

// Parses text as JSON; throws FormatError on malformed input.
Json parse(const QString &text);
Json parse(const QByteArray &utf8);

// Compact text, non-ASCII written as itself.
QString dumpCompact(const Json &value);
// Two-space indented text.
QString dumpPretty(const Json &value);

// Field readers for records. A missing key or JSON null yields the fallback; a value
// of the wrong JSON type (including a real where an integer is expected) throws
// FormatError naming the key.
QString readString(const Json &object, const char *key, const QString &fallback);
std::optional<QString> readOptionalString(const Json &object, const char *key);
int readInt(const Json &object, const char *key, int fallback);
bool readBool(const Json &object, const char *key, bool fallback);
// Reads a required textual "id".
QString readId(const Json &object);
// Throws FormatError unless value is an object.
void requireObject(const Json &value, const char *what);

} // namespace json
} // namespace questory
