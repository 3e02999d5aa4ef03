#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace questory::server {

// Standard alphabet with "=" padding.
std::string base64Encode(std::string_view bytes);
// Strict decoder of the standard alphabet; padding optional, no white space.
std::optional<std::string> base64Decode(std::string_view text);
// URL-safe alphabet ("-" and "_"); "=" padding optional.
std::optional<std::string> base64UrlDecode(std::string_view text);
std::string base64UrlEncode(std::string_view bytes); // without "="

} // namespace questory::server
