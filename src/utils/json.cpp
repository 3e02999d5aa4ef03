#include "utils/json.h"

#include <limits>

namespace questory::json {

namespace {

[[noreturn]] void wrongType(const char *key, const char *expected)
{
    throw FormatError(QStringLiteral("Campo \"%1\": atteso %2.").arg(QString::fromUtf8(key), QString::fromUtf8(expected)));
}

const Json *field(const Json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

} // namespace

QString toQString(const Json &value)
{
    const auto &text = value.get_ref<const std::string &>();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

Json fromQString(const QString &text)
{
    return Json(text.toStdString());
}

Json parse(const QByteArray &utf8)
{
    try {
        return Json::parse(utf8.constBegin(), utf8.constEnd());
    } catch (const Json::exception &e) {
        throw FormatError(QStringLiteral("JSON non valido: %1").arg(QString::fromUtf8(e.what())));
    }
}

Json parse(const QString &text)
{
    return parse(text.toUtf8());
}

QString dumpCompact(const Json &value)
{
    // Invalid UTF-8 cannot come from a QString, but replace rather than throw if it ever does.
    return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

QString dumpPretty(const Json &value)
{
    return QString::fromStdString(value.dump(2, ' ', false, Json::error_handler_t::replace));
}

QString readString(const Json &object, const char *key, const QString &fallback)
{
    const Json *v = field(object, key);
    if (!v)
        return fallback;
    if (!v->is_string())
        wrongType(key, "un testo");
    return toQString(*v);
}

std::optional<QString> readOptionalString(const Json &object, const char *key)
{
    const Json *v = field(object, key);
    if (!v)
        return std::nullopt;
    if (!v->is_string())
        wrongType(key, "un testo");
    return toQString(*v);
}

int readInt(const Json &object, const char *key, int fallback)
{
    const Json *v = field(object, key);
    if (!v)
        return fallback;
    // Values beyond 32 bits would silently wrap in the records; treat them as unreadable.
    if (v->is_number_unsigned()) {
        if (v->get<quint64>() <= quint64(std::numeric_limits<int>::max()))
            return int(v->get<quint64>());
    } else if (v->is_number_integer()) {
        const auto n = v->get<qint64>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return int(n);
    }
    wrongType(key, "un intero");
}

bool readBool(const Json &object, const char *key, bool fallback)
{
    const Json *v = field(object, key);
    if (!v)
        return fallback;
    if (!v->is_boolean())
        wrongType(key, "vero o falso");
    return v->get<bool>();
}

QString readId(const Json &object)
{
    const auto it = object.find("id");
    if (it == object.end() || !it->is_string())
        throw FormatError(QStringLiteral("Campo \"id\" mancante o non testuale."));
    return toQString(*it);
}

void requireObject(const Json &value, const char *what)
{
    if (!value.is_object())
        throw FormatError(QStringLiteral("%1: atteso un oggetto JSON.").arg(QString::fromUtf8(what)));
}

} // namespace questory::json
