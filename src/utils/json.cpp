#include "utils/json.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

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

namespace {

// Stored lists carry pictures as long Base64 texts, and the general-purpose parser walks
// every string one character at a time. Long plain strings (printable ASCII, no escapes)
// are therefore lifted out of the text before parsing and put back afterwards; the result
// is the same document. Anything unusual falls back to the plain parse.
constexpr std::ptrdiff_t liftedStringMinLength = 256;
constexpr char placeholderMark = '\0';

bool isPlainPrintable(const char *begin, const char *end)
{
    bool plain = true;
    for (const char *c = begin; c < end; ++c)
        plain &= (static_cast<unsigned char>(*c) >= 0x20) & (static_cast<unsigned char>(*c) < 0x7f);
    return plain;
}

const char *skipSpace(const char *p, const char *end)
{
    while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
        ++p;
    return p;
}

// Returns the text with long value strings replaced by "\u0000<index>" placeholders, or
// nullopt when the text cannot be split safely (the plain parse then reports any fault).
std::optional<std::string> liftLongStrings(const char *begin, const char *end, std::vector<std::string_view> &lifted)
{
    std::string reduced;
    reduced.reserve(size_t(std::min<std::ptrdiff_t>(end - begin, 1 << 20)));
    const char *p = begin;
    while (p < end) {
        const char *quote = static_cast<const char *>(std::memchr(p, '"', size_t(end - p)));
        if (!quote) {
            reduced.append(p, size_t(end - p));
            break;
        }
        reduced.append(p, size_t(quote - p));
        const char *body = quote + 1;
        const char *close = nullptr;
        bool escaped = false;
        for (const char *r = body; r < end;) {
            const char *q = static_cast<const char *>(std::memchr(r, '"', size_t(end - r)));
            if (!q)
                return std::nullopt;
            const char *backslash = static_cast<const char *>(std::memchr(r, '\\', size_t(q - r)));
            if (!backslash) {
                close = q;
                break;
            }
            escaped = true;
            r = backslash + 2;
        }
        if (!close)
            return std::nullopt;
        const char *next = skipSpace(close + 1, end);
        const bool isKey = next < end && *next == ':';
        if (!escaped && !isKey && close - body >= liftedStringMinLength && isPlainPrintable(body, close)) {
            reduced += "\"\\u0000";
            reduced += std::to_string(lifted.size());
            reduced += '"';
            lifted.emplace_back(body, size_t(close - body));
        } else {
            reduced.append(quote, size_t(close + 1 - quote));
        }
        p = close + 1;
    }
    return reduced;
}

void restoreLongStrings(Json &document, const std::vector<std::string_view> &lifted)
{
    std::vector<Json *> pending{&document};
    while (!pending.empty()) {
        Json *value = pending.back();
        pending.pop_back();
        if (value->is_structured()) {
            for (auto &child : *value)
                pending.push_back(&child);
        } else if (value->is_string()) {
            auto &text = value->get_ref<std::string &>();
            if (!text.empty() && text.front() == placeholderMark)
                text.assign(lifted.at(std::stoul(text.substr(1))));
        }
    }
}

} // namespace

Json parse(const QByteArray &utf8)
{
    try {
        // An escaped NUL in the text could be mistaken for a placeholder: plain parse then.
        if (utf8.size() >= 4 * liftedStringMinLength && !utf8.contains("\\u0000")) {
            std::vector<std::string_view> lifted;
            if (auto reduced = liftLongStrings(utf8.constBegin(), utf8.constEnd(), lifted)) {
                Json document = Json::parse(*reduced);
                if (!lifted.empty())
                    restoreLongStrings(document, lifted);
                return document;
            }
        }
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
