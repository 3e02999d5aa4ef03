/*
 * Validates an image-generation request body and turns it into the text prompts sent to the image
 * engine. parseImageRequest parses the JSON, reads each member through memberText, trims name and
 * description with trimText, and limits their lengths with utf16Length. The other helpers walk the
 * UTF-8 bytes one code point at a time with codePointAt. imagePrompt and negativePrompt expect a
 * request that has already passed parseImageRequest, because they fall back to a default for any
 * type or style they do not list.
 */
#include "image_request.h"

#include "http_error.h"
#include "sync_protocol.h"

#include <nlohmann/json.hpp>

namespace questory::server {
namespace {

// Decodes one UTF-8 sequence at i (input already validated by the JSON reader).
char32_t codePointAt(const std::string &text, size_t i, size_t &length)
{
    // The lead byte picks the sequence length: below 0x80 is ASCII, 110xxxxx starts a 2-byte
    // sequence and 1110xxxx a 3-byte one. For example 0xC3 0xA9 gives ((0x03 << 6) | 0x29) = 0xE9.
    const auto c = uint8_t(text[i]);
    if (c < 0x80) {
        length = 1;
        return c;
    }
    if ((c >> 5) == 0x6 && i + 1 < text.size()) {
        length = 2;
        return char32_t(((c & 0x1F) << 6) | (uint8_t(text[i + 1]) & 0x3F));
    }
    if ((c >> 4) == 0xE && i + 2 < text.size()) {
        length = 3;
        return char32_t(((c & 0x0F) << 12) | ((uint8_t(text[i + 1]) & 0x3F) << 6) | (uint8_t(text[i + 2]) & 0x3F));
    }
    // Any other lead byte with three bytes after it is read as a 4-byte sequence. A sequence cut
    // short at the end of the text is returned as its raw lead byte with length 1, so callers
    // still move forward.
    if (i + 3 < text.size()) {
        length = 4;
        return char32_t(((c & 0x07) << 18) | ((uint8_t(text[i + 1]) & 0x3F) << 12)
                        | ((uint8_t(text[i + 2]) & 0x3F) << 6) | (uint8_t(text[i + 3]) & 0x3F));
    }
    length = 1;
    return c;
}

// True for ASCII tab through carriage return, space, and the Unicode space separators, line and
// paragraph separators, and the byte-order mark.
bool isWhiteSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680
           || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F
           || c == 0x3000 || c == 0xFEFF;
}

// A member that is missing or not a string reads as empty text, so the allowed-value checks in
// parseImageRequest reject it like any other wrong value.
std::string memberText(const nlohmann::json &object, const char *key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

// The first loop skips leading spaces. The second loop records end just past the last non-space
// code point, so trailing spaces are dropped without scanning backwards through multi-byte
// sequences. For example, " ab" followed by U+00A0 gives begin 1 and end 3, and returns "ab". Text
// that is all spaces gives begin equal to end and an empty result.
std::string trimText(const std::string &text)
{
    size_t begin = 0;
    while (begin < text.size()) {
        size_t length = 1;
        if (!isWhiteSpace(codePointAt(text, begin, length)))
            break;
        begin += length;
    }
    size_t end = begin;
    size_t i = begin;
    while (i < text.size()) {
        size_t length = 1;
        const bool space = isWhiteSpace(codePointAt(text, i, length));
        i += length;
        if (!space)
            end = i;
    }
    return text.substr(begin, end - begin);
}

// Code points at or above U+10000 need a surrogate pair in UTF-16, so they count as 2 units. For
// example, "é" (2 bytes) counts 1, and a 4-byte emoji counts 2.
size_t utf16Length(const std::string &utf8)
{
    size_t units = 0;
    for (size_t i = 0; i < utf8.size();) {
        size_t length = 1;
        const char32_t c = codePointAt(utf8, i, length);
        units += c >= 0x10000 ? 2 : 1;
        i += length;
    }
    return units;
}

ImageRequest parseImageRequest(const std::string &body)
{
    // JSON nested more than 16 levels deep is not parsed and becomes a null value. A parse error
    // gives a discarded value. Both fail the object check below and lead to 400.
    const nlohmann::json request =
        jsonNestingWithin(body, 16) ? nlohmann::json::parse(body, nullptr, false) : nlohmann::json();
    if (request.is_discarded() || !request.is_object())
        throw HttpError(400, "Richiesta immagine non valida.");
    ImageRequest result;
    result.type = memberText(request, "type");
    // The type is checked first, so a bad type is reported even when name and description are also
    // missing.
    if (result.type != "npc" && result.type != "item" && result.type != "encounter" && result.type != "dungeon")
        throw HttpError(400, "Tipo di immagine non riconosciuto.");
    result.name = trimText(memberText(request, "name"));
    result.description = trimText(memberText(request, "description"));
    if (result.name.empty() || result.description.empty())
        throw HttpError(400, "Nome e descrizione sono obbligatori.");
    // The limits are measured in UTF-16 units and not bytes. A 120-character accented name can
    // take up to 240 bytes and still pass.
    if (utf16Length(result.name) > 120 || utf16Length(result.description) > 2500)
        throw HttpError(400, "Il nome può contenere al massimo 120 caratteri e la descrizione al massimo 2500.");
    result.style = memberText(request, "style");
    result.quality = memberText(request, "quality");
    if ((result.style != "epic" && result.style != "dark" && result.style != "illustrated")
        || (result.quality != "medium" && result.quality != "high"))
        throw HttpError(400, "Stile o qualità dell’immagine non validi.");
    return result;
}

// Quality is validated but does not appear in the prompt.
std::string imagePrompt(const ImageRequest &request)
{
    std::string subject;
    // Any type other than npc, item or encounter gets the dungeon map subject.
    if (request.type == "npc")
        subject = "Character portrait for a fantasy tabletop role-playing game, head and shoulders";
    else if (request.type == "item")
        subject = "A single magic item from a fantasy tabletop role-playing game, shown alone and whole";
    else if (request.type == "encounter")
        subject = "A dramatic encounter scene from a fantasy tabletop role-playing game";
    else
        subject = "Top-down dungeon battle map for a tabletop role-playing game, seen from directly above, "
                  "rooms and corridors aligned to a regular square grid, no text, no labels";
    std::string style;
    if (request.style == "epic")
        style = "epic fantasy painting, dramatic lighting, rich colours";
    else if (request.style == "dark")
        style = "dark fantasy, grim and moody atmosphere, muted colours";
    else
        style = "detailed fantasy book illustration, ink and watercolour";
    // For example, name "Aldric", description "A grey wizard" and style epic give "Character
    // portrait … shoulders. Subject: Aldric. A grey wizard. Style: epic fantasy painting, dramatic
    // lighting, rich colours."
    return subject + ". Subject: " + request.name + ". " + request.description + ". Style: " + style + ".";
}

std::string negativePrompt() { return "text, letters, watermark, signature, frame, blurry, low quality"; }

} // namespace questory::server
