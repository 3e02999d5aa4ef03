#pragma once

#include <string>

namespace questory::server {

// A validated illustration request, name and description trimmed.
struct ImageRequest
{
    std::string type; // npc, item, encounter, dungeon
    std::string name;
    std::string description;
    std::string style;   // epic, dark, illustrated
    std::string quality; // medium, high
};

// Checks the body as the desktop program checks a request before sending it (same texts);
// throws HttpError(400).
ImageRequest parseImageRequest(const std::string &body);

// White space removed at both ends (ASCII and the Unicode spaces).
std::string trimText(const std::string &text);
// Length as the desktop program counts it (UTF-16 code units).
size_t utf16Length(const std::string &utf8);

// What the image engine is asked to draw.
std::string imagePrompt(const ImageRequest &request);
std::string negativePrompt();

} // namespace questory::server
