#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace questory::server {

struct RgbaImage
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; // 4 bytes per pixel, rows top to bottom
};

// Pictures larger than this are refused before their pixels are allocated.
constexpr int64_t maxImagePixels = 8192LL * 8192LL;

bool hasPngSignature(const std::string &bytes);
bool hasJpegSignature(const std::string &bytes);

// Decodes the whole file, so a truncated or damaged one is refused.
std::optional<RgbaImage> decodePng(const std::string &bytes);
std::optional<RgbaImage> decodeJpeg(const std::string &bytes);
std::string encodePng(const RgbaImage &image);

// The desktop program lays a 24-column square grid over dungeon pictures: the height must be
// a whole number of cells (within 0.01 px).
bool fitsDungeonGrid(int width, int height);
// The centred crop (width a multiple of 24, height a multiple of the cell) that fits the grid.
RgbaImage cropToDungeonGrid(const RgbaImage &image);

} // namespace questory::server
