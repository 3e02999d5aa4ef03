/*
 * Encodes bytes as Base64 and decodes them back, with the standard and URL-safe alphabets sharing
 * one encoder and one decoder that take the alphabet as a parameter. The standard encoder pads
 * with "=" and the URL-safe one does not. Both decoders accept text with or without padding and
 * are strict: any character outside the alphabet, an impossible length or non-zero leftover bits
 * gives std::nullopt instead of a partial result.
 */
#include "base64.h"

#include <array>
#include <cstdint>

namespace questory::server {
namespace {

constexpr char standardAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char urlAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string encode(std::string_view bytes, const char *alphabet, bool pad)
{
    std::string out;
    // Four characters for every started group of three bytes, e.g. 4 bytes reserve (4 + 2) / 3 * 4
    // = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Three bytes become one 24-bit value, which is then cut into four 6-bit alphabet indices,
        // high bits first.
        const uint32_t v = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8) | uint8_t(bytes[i + 2]);
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += alphabet[(v >> 6) & 63];
        out += alphabet[v & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        // A tail of 1 byte gives 2 characters plus "==", and a tail of 2 bytes gives 3 characters
        // plus "=", e.g. "M" encodes to "TQ==".
        uint32_t v = uint8_t(bytes[i]) << 16;
        if (rest == 2)
            v |= uint8_t(bytes[i + 1]) << 8;
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        if (rest == 2)
            out += alphabet[(v >> 6) & 63];
        if (pad)
            out.append(rest == 1 ? "==" : "=");
    }
    return out;
}

std::optional<std::string> decode(std::string_view text, const char *alphabet)
{
    // Reverse lookup from character to 6-bit value; -1 marks every character outside the alphabet,
    // "=" included.
    std::array<int8_t, 256> table;
    table.fill(-1);
    for (int i = 0; i < 64; ++i)
        table[uint8_t(alphabet[i])] = int8_t(i);

    // Padding is optional, but when present it must complete the last group.
    size_t length = text.size();
    // "=" is stripped only from a length that is a multiple of 4, so an unpadded text that still
    // holds "=" fails the table lookup below; e.g. "TQ==" is read as "TQ".
    if (length % 4 == 0 && length >= 4) {
        if (text[length - 1] == '=')
            --length;
        if (text[length - 1] == '=')
            --length;
    }
    // A single character left over carries only 6 bits, which is less than one byte, so no text of
    // that length is valid.
    if (length % 4 == 1)
        return std::nullopt;

    std::string out;
    out.reserve(length / 4 * 3 + 2);
    uint32_t buffer = 0;
    int bits = 0;
    for (size_t i = 0; i < length; ++i) {
        const int8_t value = table[uint8_t(text[i])];
        if (value < 0)
            return std::nullopt;
        buffer = (buffer << 6) | uint32_t(value);
        bits += 6;
        // A byte is emitted as soon as 8 bits have gathered; the mask keeps only the newest bits,
        // so older bits shifted out of the 32-bit buffer do not matter.
        if (bits >= 8) {
            bits -= 8;
            out += char((buffer >> bits) & 0xFF);
        }
    }
    // Leftover bits must be zero, so each text has one decoding.
    if (bits > 0 && (buffer & ((1u << bits) - 1)) != 0)
        return std::nullopt;
    // Example: "TQ" gives 12 bits, the first 8 form "M" and the 4 leftover bits are 0000, so it is
    // accepted; "TR" leaves 0001 and is refused.
    return out;
}

} // namespace

// The public entry points differ only in alphabet and, for encoding, in padding.
std::string base64Encode(std::string_view bytes) { return encode(bytes, standardAlphabet, true); }
std::optional<std::string> base64Decode(std::string_view text) { return decode(text, standardAlphabet); }
std::optional<std::string> base64UrlDecode(std::string_view text) { return decode(text, urlAlphabet); }
std::string base64UrlEncode(std::string_view bytes) { return encode(bytes, urlAlphabet, false); }

} // namespace questory::server
