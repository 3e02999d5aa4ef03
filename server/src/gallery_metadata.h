#pragma once

#include <string>
#include <string_view>

namespace questory::server {

// Campaign and image ids name rows, never paths; still only plain id characters pass.
bool isValidGalleryId(std::string_view id);

// Reads the X-Oracle-Image-Metadata header (URL-safe Base64 of the entry's JSON, "=" optional),
// checks the entry as the desktop program reads it, and that its id is imageId.
// Returns the entry's JSON text to store; throws HttpError(400).
std::string parseGalleryMetadata(const std::string &header, const std::string &imageId);

bool isIsoDateTime(const std::string &text);

} // namespace questory::server
