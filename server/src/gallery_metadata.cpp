/*
 * Validates the metadata a client sends with a gallery image and checks gallery ids. The header is
 * decoded from URL-safe Base64, parsed as JSON, checked for its required string fields, its
 * optional description and its optional request object, and then matched against the image id
 * given separately. Every refusal is an HttpError with status 400 and one of three fixed messages.
 * On success the entry's JSON text is returned.
 */
#include "gallery_metadata.h"

#include "base64.h"
#include "http_error.h"
#include "sync_protocol.h"

#include <nlohmann/json.hpp>

#include <regex>

namespace questory::server {
namespace {

const char *const missingMetadata = "Metadati dell’immagine mancanti.";
const char *const badMetadata = "Metadati dell’immagine non validi.";
const char *const idMismatch = "L’identificativo dell’immagine non corrisponde ai metadati.";

} // namespace

bool isValidGalleryId(std::string_view id)
{
    // "." and ".." are made only of allowed characters, so they are refused by name; the length is
    // capped at 128.
    if (id.empty() || id.size() > 128 || id == "." || id == "..")
        return false;
    for (const char c : id) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.'
                           || c == '_' || c == '-';
        if (!plain)
            return false;
    }
    return true;
}

bool isIsoDateTime(const std::string &text)
{
    // Accepts a date with an optional time joined by "T" or a space, optional seconds with a 1 to
    // 9 digit fraction, and an optional "Z" or numeric offset; the pattern is compiled once.
    static const std::regex pattern(
        R"((\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,]\d{1,9})?)?)?(?:Z|[+-]\d{2}(?::?\d{2})?)?)");
    std::smatch match;
    if (!std::regex_match(text, match, pattern))
        return false;
    const int month = std::stoi(match[2].str());
    const int day = std::stoi(match[3].str());
    // Each field is range-checked on its own and the day is not compared with the month's length.
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    // Group 5 (minutes) always matches when group 4 (hours) does. Hours up to 24 and seconds up to
    // 60 are allowed.
    if (match[4].matched && (std::stoi(match[4].str()) > 24 || std::stoi(match[5].str()) > 59))
        return false;
    if (match[6].matched && std::stoi(match[6].str()) > 60)
        return false;
    return true;
}

std::string parseGalleryMetadata(const std::string &header, const std::string &imageId)
{
    if (header.empty())
        throw HttpError(400, missingMetadata);
    const auto text = base64UrlDecode(header);
    if (!text)
        throw HttpError(400, badMetadata);
    // Nesting depth is checked on the raw text before parsing, so a deeply nested document is
    // refused before it is built.
    if (!jsonNestingWithin(*text, 16))
        throw HttpError(400, badMetadata);
    // ordered_json keeps the client's key order in the dump below; with exceptions off, bad JSON
    // comes back as a discarded value rather than throwing.
    const nlohmann::ordered_json entry = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (entry.is_discarded() || !entry.is_object())
        throw HttpError(400, badMetadata);

    const auto isString = [&](const nlohmann::ordered_json &object, const char *key) {
        return object.contains(key) && object[key].is_string();
    };
    // The file name must be plain characters ending in ".png", e.g. "map_1.png" passes and "map
    // 1.png" or "map.jpg" does not.
    static const std::regex fileNamePattern(R"([A-Za-z0-9._-]+\.png)");
    if (!isString(entry, "id") || !isString(entry, "fileName") || !isString(entry, "title")
        || !isString(entry, "fileNamePrefix") || !isString(entry, "createdAt"))
        throw HttpError(400, badMetadata);
    if (!std::regex_match(entry["fileName"].get<std::string>(), fileNamePattern))
        throw HttpError(400, badMetadata);
    // "description" may be missing, null or a string.
    if (entry.contains("description") && !entry["description"].is_null() && !entry["description"].is_string())
        throw HttpError(400, badMetadata);
    if (!isIsoDateTime(entry["createdAt"].get<std::string>()))
        throw HttpError(400, badMetadata);
    // "request" is optional, but when present all five keys must be strings and the type must be
    // one of four values.
    if (entry.contains("request") && !entry["request"].is_null()) {
        const auto &request = entry["request"];
        if (!request.is_object())
            throw HttpError(400, badMetadata);
        for (const char *key : {"type", "name", "description", "style", "quality"}) {
            if (!isString(request, key))
                throw HttpError(400, badMetadata);
        }
        const std::string type = request["type"].get<std::string>();
        if (type != "npc" && type != "item" && type != "encounter" && type != "dungeon")
            throw HttpError(400, badMetadata);
    }
    // The id is compared last, so a malformed entry gets the generic message before the mismatch
    // one.
    if (entry["id"].get<std::string>() != imageId)
        throw HttpError(400, idMismatch);
    // dump() gives compact JSON in the received key order, and that text is what gets stored.
    return entry.dump();
}

} // namespace questory::server
