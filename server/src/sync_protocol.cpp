/*
 * Turns game-data sync bodies into SyncUpload values and Storage snapshots back into JSON text.
 * parseSyncUpload first bounds nesting with jsonNestingWithin, then parses and checks every field,
 * throwing HttpError(400), so one bad record refuses the whole upload before anything reaches
 * storage. snapshotJson streams records out of Storage::readSnapshot and writes the answer by
 * hand, reusing stored record text as is and escaping ids and types through appendJsonString.
 */
#include "sync_protocol.h"

#include "http_error.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace questory::server {
namespace {

const char *const badUpload = "Richiesta di sincronizzazione non valida.";
const char *const badRecord = "Record di gioco non valido nella richiesta.";
constexpr size_t maxIdLength = 256;
constexpr int maxNesting = 64;

// Printable ASCII without a quote or backslash needs no escaping and is wrapped in quotes
// directly; any other text goes through nlohmann::json, which escapes it.
void appendJsonString(std::string &out, std::string_view text)
{
    // Ids and types are plain ASCII nearly always: copy those, escape the rest properly.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F && c != '"' && c != '\\';
    });
    if (plain) {
        out += '"';
        out.append(text);
        out += '"';
        return;
    }
    out += nlohmann::json(std::string(text)).dump();
}

} // namespace

bool isSyncType(std::string_view type)
{
    return type == "campaigns" || type == "characters" || type == "sessions" || type == "encounters"
           || type == "customMonsters";
}

// Counts brackets in the raw text without validating it: brackets inside strings are ignored, and
// a backslash skips the next character so an escaped quote does not end the string. For example,
// [{"a":"[["}] reaches depth 2. The parser still decides whether the text is JSON.
bool jsonNestingWithin(std::string_view text, int maxDepth)
{
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Returns at the first bracket past the limit: with a limit of 64, a body of 200000
            // "[" is refused at the 65th.
            if (++depth > maxDepth)
                return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

SyncUpload parseSyncUpload(const std::string &body)
{
    if (!jsonNestingWithin(body, maxNesting))
        throw HttpError(400, badUpload);
    // ordered_json keeps each record's member order as the device wrote it.
    const nlohmann::ordered_json request = nlohmann::ordered_json::parse(body, nullptr, false);
    if (request.is_discarded() || !request.is_object())
        throw HttpError(400, badUpload);
    const auto base = request.find("baseRevision");
    const auto changes = request.find("changes");
    // A real number is no revision, even when it is whole.
    if (base == request.end() || !(base->is_number_integer()) || changes == request.end() || !changes->is_array())
        throw HttpError(400, badUpload);
    // nlohmann stores non-negative integers as unsigned and negative ones as signed, so unsigned
    // values are checked against INT64_MAX and signed ones for being negative; both rules keep the
    // get<int64_t> below exact.
    if (base->is_number_unsigned() ? base->get<uint64_t>() > uint64_t(INT64_MAX) : base->get<int64_t>() < 0)
        throw HttpError(400, badUpload);

    SyncUpload upload;
    upload.baseRevision = base->get<int64_t>();
    upload.changes.reserve(changes->size());
    for (const auto &record : *changes) {
        if (!record.is_object())
            throw HttpError(400, badRecord);
        const auto type = record.find("type");
        const auto id = record.find("id");
        const auto data = record.find("data");
        if (type == record.end() || !type->is_string() || !isSyncType(type->get_ref<const std::string &>()))
            throw HttpError(400, badRecord);
        // The length limit counts bytes of the id text, not characters.
        if (id == record.end() || !id->is_string() || id->get_ref<const std::string &>().empty()
            || id->get_ref<const std::string &>().size() > maxIdLength)
            throw HttpError(400, badRecord);
        SyncChange change{type->get<std::string>(), id->get<std::string>(), std::nullopt};
        // Absent or null data leaves a tombstone; an object is re-serialised compactly by dump(),
        // and arrays, strings or numbers are refused.
        if (data != record.end() && !data->is_null()) {
            if (!data->is_object())
                throw HttpError(400, badRecord);
            change.data = data->dump();
        }
        upload.changes.push_back(std::move(change));
    }
    return upload;
}

std::string snapshotJson(Storage &storage, const std::string &uid)
{
    // Stored record texts are already JSON: they are spliced in, not parsed again.
    std::string records;
    size_t count = 0;
    const int64_t revision =
        storage.readSnapshot(uid, [&](std::string_view type, std::string_view id, const std::optional<std::string_view> &data) {
            // The counter puts a comma before every record but the first. The revision is known
            // only once readSnapshot returns, so the header is written afterwards around the
            // collected records; two records at revision 2 give
            // {"revision":2,"records":[{…},{…}]}.
            records += count++ == 0 ? "{\"type\":" : ",{\"type\":";
            appendJsonString(records, type);
            records += ",\"id\":";
            appendJsonString(records, id);
            records += ",\"data\":";
            if (data)
                records.append(*data);
            else
                records += "null";
            records += '}';
        });
    std::string out = "{\"revision\":" + std::to_string(revision) + ",\"records\":[";
    out += records;
    out += "]}";
    return out;
}

} // namespace questory::server
