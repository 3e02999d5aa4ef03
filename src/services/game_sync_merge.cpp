#include "services/game_sync_merge.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

namespace questory {

namespace {

using Member = std::pair<const std::string, Json>;

// Member names sort by UTF-16 code unit, as the other platforms' string comparison does.
// For ASCII names that is plain byte order; only other names pay for decoding. The
// comparison stays one total order (decoded text, then bytes) even for malformed UTF-8.
struct SortedMember
{
    const Member *member;
    bool ascii;
};

bool isAscii(const std::string &name)
{
    return std::all_of(name.begin(), name.end(),
                       [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

bool memberLess(const SortedMember &a, const SortedMember &b)
{
    const std::string &x = a.member->first;
    const std::string &y = b.member->first;
    if (a.ascii && b.ascii)
        return x < y;
    const int order = QString::compare(QString::fromUtf8(x.data(), qsizetype(x.size())),
                                       QString::fromUtf8(y.data(), qsizetype(y.size())),
                                       Qt::CaseSensitive);
    return order != 0 ? order < 0 : x < y;
}

// Bytes that JSON text must escape: the quote, the backslash and control characters.
constexpr std::array<bool, 256> kMustEscape = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 0x20; ++c)
        table[size_t(c)] = true;
    table['"'] = true;
    table['\\'] = true;
    return table;
}();

void appendString(std::string &out, const std::string &text)
{
    static const char hex[] = "0123456789abcdef";
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    const size_t size = text.size();
    out += '"';
    size_t plainFrom = 0;
    for (size_t i = 0; i < size; ++i) {
        if (!kMustEscape[bytes[i]])
            continue;
        out.append(text, plainFrom, i - plainFrom);
        plainFrom = i + 1;
        switch (const unsigned char c = bytes[i]) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    out.append(text, plainFrom, size - plainFrom);
    out += '"';
}

template<typename Integer>
void appendInteger(std::string &out, Integer value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void appendCanonical(std::string &out, const Json &value)
{
    switch (value.type()) {
    case Json::value_t::object: {
        std::vector<SortedMember> members;
        members.reserve(value.size());
        for (const Member &member : value.get_ref<const Json::object_t &>())
            members.push_back({&member, isAscii(member.first)});
        std::sort(members.begin(), members.end(), memberLess);
        out += '{';
        bool first = true;
        for (const SortedMember &sorted : members) {
            if (!first)
                out += ',';
            first = false;
            appendString(out, sorted.member->first);
            out += ':';
            appendCanonical(out, sorted.member->second);
        }
        out += '}';
        break;
    }
    case Json::value_t::array: {
        out += '[';
        bool first = true;
        for (const Json &element : value) {
            if (!first)
                out += ',';
            first = false;
            appendCanonical(out, element);
        }
        out += ']';
        break;
    }
    case Json::value_t::string:
        appendString(out, value.get_ref<const std::string &>());
        break;
    case Json::value_t::number_integer:
        appendInteger(out, value.get<Json::number_integer_t>());
        break;
    case Json::value_t::number_unsigned:
        appendInteger(out, value.get<Json::number_unsigned_t>());
        break;
    case Json::value_t::boolean:
        out += value.get<bool>() ? "true" : "false";
        break;
    case Json::value_t::number_float:
        // The library writes reals with a decimal point or exponent ("1.0"), so they
        // never read like integers.
        out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
        break;
    case Json::value_t::null:
    case Json::value_t::discarded:
    case Json::value_t::binary:
        out += "null";
        break;
    }
}

// Everything whose canonical text is "null". The library writes a real that is not finite
// as null too, although no JSON reader produces one.
bool writesAsNull(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
    case Json::value_t::binary:
        return true;
    case Json::value_t::number_float:
        return !std::isfinite(value.get<double>());
    default:
        return false;
    }
}

// Whether two values have the same canonical text, decided without writing either text:
// the merge compares three versions of every record, and nearly all are equal with their
// members in the same order. Each branch mirrors one row of appendCanonical.
bool sameCanonical(const Json &a, const Json &b)
{
    const bool aNull = writesAsNull(a);
    const bool bNull = writesAsNull(b);
    if (aNull || bNull)
        return aNull && bNull;

    // The reader keeps non-negative integers unsigned; a program may build them signed.
    // Both write the same digits, while a real always has a point or an exponent.
    if (a.is_number_integer() || b.is_number_integer()) { // signed or unsigned
        if (!a.is_number_integer() || !b.is_number_integer())
            return false;
        const bool aNegative = a.is_number_unsigned() ? false : a.get<Json::number_integer_t>() < 0;
        const bool bNegative = b.is_number_unsigned() ? false : b.get<Json::number_integer_t>() < 0;
        if (aNegative || bNegative)
            return aNegative && bNegative && a.get<Json::number_integer_t>() == b.get<Json::number_integer_t>();
        return a.get<Json::number_unsigned_t>() == b.get<Json::number_unsigned_t>();
    }

    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    case Json::value_t::boolean:
        return a.get<bool>() == b.get<bool>();
    case Json::value_t::string:
        return a.get_ref<const std::string &>() == b.get_ref<const std::string &>();
    case Json::value_t::number_float: {
        // Reals write their shortest exact form: equal texts mean equal bits (0.0 and
        // -0.0 differ in both).
        const double x = a.get<double>();
        const double y = b.get<double>();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    case Json::value_t::array: {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (!sameCanonical(a[i], b[i]))
                return false;
        }
        return true;
    }
    case Json::value_t::object: {
        // Member names are unique within an object, so equal sizes plus every name of a
        // found in b with the same value means the same set of members.
        const auto &x = a.get_ref<const Json::object_t &>();
        const auto &y = b.get_ref<const Json::object_t &>();
        if (x.size() != y.size())
            return false;
        auto ix = x.begin();
        auto iy = y.begin();
        for (; ix != x.end() && ix->first == iy->first; ++ix, ++iy) {
            if (!sameCanonical(ix->second, iy->second))
                return false;
        }
        for (; ix != x.end(); ++ix) {
            const auto found = y.find(ix->first);
            if (found == y.end() || !sameCanonical(ix->second, found->second))
                return false;
        }
        return true;
    }
    default:
        return false; // every other kind was handled above
    }
}

// The three sides of one key; a missing side is nullptr.
struct Sides
{
    const GameSyncRecord *base = nullptr;
    const GameSyncRecord *local = nullptr;
    const GameSyncRecord *cloud = nullptr;
};

const Json &dataOf(const GameSyncRecord *record)
{
    static const Json null;
    return record ? record->data() : null;
}

} // namespace

GameSyncRecord::GameSyncRecord(QString type, QString id, Json data)
    : m_type(std::move(type))
    , m_id(std::move(id))
    , m_key(m_type + QLatin1Char(':') + m_id)
    , m_data(data.is_null() ? nullptr : std::make_shared<const Json>(std::move(data)))
{
}

const Json &GameSyncRecord::data() const
{
    static const Json null;
    return m_data ? *m_data : null;
}

std::string GameSyncMerge::_canonicalJson(const Json &value)
{
    std::string out;
    appendCanonical(out, value);
    return out;
}

bool GameSyncMerge::sameData(const Json &a, const Json &b)
{
    return sameCanonical(a, b);
}

GameSyncMerge::Result GameSyncMerge::merge(const QList<GameSyncRecord> &base,
                                           const QList<GameSyncRecord> &local,
                                           const QList<GameSyncRecord> &cloud)
{
    // One insertion-ordered index over the three lists: a key keeps the place where it was
    // first seen (base, then local, then cloud), and a later duplicate replaces its record.
    const qsizetype total = base.size() + local.size() + cloud.size();
    QHash<QString, size_t> positions;
    positions.reserve(total);
    std::vector<Sides> sides;
    sides.reserve(size_t(total));
    auto index = [&](const QList<GameSyncRecord> &records, const GameSyncRecord *Sides::*side) {
        for (const GameSyncRecord &record : records) {
            size_t &position = positions[record.key()];
            if (position == 0) {
                sides.emplace_back();
                position = sides.size(); // stored one-based: 0 is "not seen yet"
            }
            sides[position - 1].*side = &record;
        }
    };
    index(base, &Sides::base);
    index(local, &Sides::local);
    index(cloud, &Sides::cloud);

    Result result;
    for (const Sides &key : sides) {
        const Json &b = dataOf(key.base);
        const Json &l = dataOf(key.local);
        const Json &c = dataOf(key.cloud);
        const bool localChanged = !sameCanonical(l, b);
        const bool cloudChanged = !sameCanonical(c, b);

        if (localChanged && cloudChanged && !sameCanonical(l, c)) {
            // Records share their data, so taking the local one whole copies no JSON.
            if (key.local)
                result.conflicts.append(*key.local);
            else
                result.conflicts.append(GameSyncRecord(key.cloud->type(), key.cloud->id()));
            continue;
        }

        if (localChanged) {
            if (key.local)
                result.merged.append(*key.local);
            else // a local deletion leaves a tombstone under the base record's name
                result.merged.append(GameSyncRecord(key.base->type(), key.base->id()));
        } else {
            // A record the cloud lost without a tombstone is kept and sent again.
            const GameSyncRecord *chosen = key.cloud ? key.cloud : key.base;
            if (chosen)
                result.merged.append(*chosen);
        }
    }
    return result;
}

} // namespace questory
